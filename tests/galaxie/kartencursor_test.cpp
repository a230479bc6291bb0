// The map cursor: the key table in list and direction mode, initials, Tab, the full stop, and the
// markers that ring the star map's dots.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/keymap.h"
#include "support/kleine_galaxie.h"
#include "support/spiel.h"

namespace talvoran::test {
namespace {

namespace vk = plat::vk;

// One key applied to a cursor on `start`; returns the planet under the cursor afterwards.
int Taste(frmTalvoran& f, int start, Flag modus, int taste, Flag* modusDanach = nullptr) {
    // A new cursor for each call keeps the cases independent, although many of them share one
    // game.
    KartenCursor c;
    c.CursorStern = Integer(start);
    c.Richtungsmodus = modus;
    f.CURSOR_TASTE(c, Integer(taste));
    if (modusDanach) *modusDanach = c.Richtungsmodus;
    return c.CursorStern;
}

TEST(KartenCursor, ListModeStepsThroughTheRecordsAndWrapsAtSolIII) {
    TestSpiel t;
    HandgemachteGalaxie(t.f(), {{"Aldor", 10, 10}, {"Bexa", -20, 5}, {"Cyra", 30, -40}});
    struct Fall {
        int start, taste, erwartet;
    };
    // System s owns records 10 * s + 1 to 10 * s + 10, so three systems end at 40. Stepping up
    // from SOL III (3) skips to 11, and stepping past 40 comes back to 3. The remaining keys must
    // leave the cursor where it is.
    const Fall faelle[] = {
        {3, vk::Up, 11},      {40, vk::Up, 3},      {3, vk::Down, 40}, {11, vk::Down, 3},  {15, vk::Up, 16},
        {20, vk::Up, 21},     {21, vk::Down, 20},   {3, vk::Right, 3}, {27, vk::Left, 27}, {27, vk::Right, 27},
        {27, vk::Return, 27}, {27, vk::Escape, 27}, {27, '5', 27},     {27, vk::Back, 27},
    };
    for (const Fall& c : faelle)
        EXPECT_EQ(Taste(t.f(), c.start, Aus, c.taste), c.erwartet) << c.start << " key " << c.taste;
}

TEST(KartenCursor, DirectionSearchTakesTheNearestSystemStrictlyInsideTheCone) {
    struct Fall {
        std::vector<System> galaxie;
        int start, taste, erwartet;
        const char* was;
    };
    // Distances are compared squared. From (0, 60), a system at (100, 260) gives 10000 + 40000 =
    // 50000 and is refused, while (100, 259) gives 49601 and is taken. SOL III inside the cone
    // replaces that bound with its own distance: from (300, 0) it is 90000 away, so the system at
    // (50, 10) wins with 62600. In the tie from (200, 0), both SOL III and (40, 120) are 40000
    // away.
    const Fall faelle[] = {
        {{{"A", 20, -40}, {"B", -30, 10}}, 3, vk::Up, 11, "up is towards smaller Y"},
        {{{"A", 20, -40}, {"B", -30, 10}}, 3, vk::Left, 21, "left"},
        {{{"A", 20, -40}, {"B", -30, 10}}, 3, vk::Down, 3, "nothing below: the cursor stays"},
        {{{"A", 20, -40}, {"B", -30, 10}}, 11, vk::Down, 3, "SOL III is a candidate"},
        {{{"A", 50, 10}, {"B", 50, -10}}, 3, vk::Right, 11, "a tie keeps the lower system"},
        {{{"A", 50, -10}, {"B", 50, 10}}, 3, vk::Right, 11, "a tie keeps the lower system"},
        {{{"A", 200, 0}, {"B", 40, 120}}, 11, vk::Left, 3, "SOL III wins a tie with a system"},
        {{{"A", 300, 0}, {"B", 50, 10}}, 11, vk::Left, 21, "a far SOL III lets a system beyond the bound win"},
        {{{"A", 300, 0}}, 11, vk::Left, 3, "SOL III is taken beyond the bound"},
        {{{"A", 0, 60}, {"B", 0, 300}, {"C", 100, 260}}, 11, vk::Down, 11, "squared distance 50,000 or more"},
        {{{"A", 0, 60}, {"B", 100, 259}}, 11, vk::Down, 21, "just inside the bound"},
        {{{"A", 30, 30}}, 3, vk::Right, 3, "diagonal"},
        {{{"A", 30, 30}}, 3, vk::Down, 3, "diagonal"},
        {{{"A", 30, 30}}, 11, vk::Left, 11, "diagonal"},
        {{{"A", 30, 30}}, 11, vk::Up, 11, "diagonal"},
        {{{"A", 40, 0}}, 3, vk::Up, 3, "level with the cursor"},
        {{{"A", 40, 0}}, 3, vk::Right, 11, "right"},
        {{{"A", 50, 10}}, 14, vk::Left, 3, "from planet IV"},
        {{{"A", 50, 10}}, 14, vk::Right, 14, "never planet I of the own system"},
        {{{"A", 50, 10}, {"B", 50, 10}, {"C", 80, 10}},
         24,
         vk::Right,
         31,
         "a system on the same point is no candidate"},
    };
    for (const Fall& c : faelle) {
        // Each case brings its own galaxy, so each gets a new game.
        TestSpiel t;
        HandgemachteGalaxie(t.f(), c.galaxie);
        Flag modus = 0;
        EXPECT_EQ(Taste(t.f(), c.start, An, c.taste, &modus), c.erwartet) << c.was;
        EXPECT_EQ(modus, An);
    }
}

TEST(KartenCursor, SpaceSwitchesTheModeAndMovesNothing) {
    TestSpiel t;
    frmTalvoran& f = t.f();
    HandgemachteGalaxie(f, {{"A", 40, 0}});
    f.SetzeFuellungVoll(false);
    KartenCursor c;
    f.CURSOR_TASTE(c, vk::Space);
    EXPECT_EQ(c.Richtungsmodus, An);
    f.CURSOR_TASTE(c, vk::Right);
    EXPECT_EQ(c.CursorStern, 11);
    f.CURSOR_TASTE(c, vk::Space);
    EXPECT_EQ(c.Richtungsmodus, Aus);
    f.CURSOR_TASTE(c, vk::Right);
    EXPECT_EQ(c.CursorStern, 11) << "list mode again: Right does nothing";
    // The system at X = 40 is drawn at 750 + 1.25 * 40 = 800, and its marker has radius 2, so this
    // pixel is the right edge of the ring drawn by the first Right.
    EXPECT_EQ(t.flaeche().PixelAt(750 + 50 + 2, 490), Px(Weiss)) << "Space leaves the marker as it was";
}

TEST(KartenCursor, InitialsFindTheNextSystemWithThatCapitalAndWrap) {
    TestSpiel t;
    HandgemachteGalaxie(
        t.f(), {{"Aldor", 10, 0}, {"Bexa", 20, 0}, {"Arun", 30, 0}, {"elm", 40, 0}, {"Ömer", 50, 0}, {"Cyra", 60, 0}});
    struct Fall {
        int start, taste, erwartet;
        const char* was;
    };
    // The search starts with the system after the cursor's own and comes to its own last. From 35
    // it tests systems 4, 5, 6 and then 1, which is Aldor. When nothing else matches, the planet
    // number is kept too: 22 does not become 21.
    const Fall faelle[] = {
        {3, 'A', 11, "from SOL III the search starts at system 1"},
        {11, 'A', 31, "the other system with that initial"},
        {31, 'A', 11, "and back again, wrapping"},
        {35, 'A', 11, "from planet V"},
        {12, 'C', 61, "the last system is reached"},
        {61, 'B', 21, "wrapping past the last system"},
        {22, 'B', 22, "only the own system has it: the cursor stays on its planet"},
        {3, 'E', 3, "a lower-case initial is never found"},
        {3, 'O', 3, "an umlaut is never found"},
        {3, 'Z', 3, "no match from SOL III: every system tested once"},
        {45, 'Z', 45, "no match: the cursor stays on its planet"},
    };
    for (const Fall& c : faelle) {
        EXPECT_EQ(Taste(t.f(), c.start, Aus, c.taste), c.erwartet) << c.was;
        EXPECT_EQ(Taste(t.f(), c.start, An, c.taste), c.erwartet) << c.was << " (direction mode)";
    }
}

TEST(KartenCursor, TabGoesToTheNextSystemAndTheFullStopToSolIII) {
    TestSpiel t;
    HandgemachteGalaxie(t.f(), {{"A", 10, 0}, {"B", 20, 0}, {"C", 30, 0}});
    struct Fall {
        int start, taste, erwartet;
    };
    // Record 40 is planet X of system 3, not part of a system 4, so Tab wraps from there to 11
    // just as it does from 31. Tab passes over SOL III when it wraps, unlike stepping up in list
    // mode.
    const Fall faelle[] = {
        {3, vk::Tab, 11},  {15, vk::Tab, 21},   {21, vk::Tab, 31},  {40, vk::Tab, 11},
        {31, vk::Tab, 11}, {25, vk::Period, 3}, {3, vk::Period, 3},
    };
    for (const Fall& c : faelle)
        for (Flag modus : {Aus, An})
            EXPECT_EQ(Taste(t.f(), c.start, modus, c.taste), c.erwartet) << c.start << " key " << c.taste;
}

struct Marken : ::testing::Test {
    TestSpiel t;
    // Bound to the form inside t, so t has to be declared first.
    frmTalvoran& f = t.f();
    std::uint32_t P(int x, int y) { return t.flaeche().PixelAt(x, y); }
    // The ring of radius 2 around (x, y) is all in `farbe`.
    bool Ring2(int x, int y, Farbwert farbe) {
        // Eight sample points stand for the ring, four on the axes and four beside them. A ring
        // that is off by one pixel misses some of them.
        const int r[][2] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}, {2, 1}, {-2, -1}, {1, 2}, {-1, -2}};
        for (auto& d : r)
            if (P(x + d[0], y + d[1]) != Px(farbe)) return false;
        return true;
    }
};

TEST_F(Marken, AMarkerRingsTheMapDotOfItsSystemAndLeavesTheDot) {
    // Half-pixel points: the marker must land on the pixel the map rounded to.
    HandgemachteGalaxie(f, {{"A", 2, -2}, {"B", 1, 30}, {"C", -6, 50}, {"D", 30, -31}});
    f.STERNKARTE_ZEICHNEN();
    f.SetzeFuellungVoll(false);
    for (int s = 1; s <= 4; ++s) {
        // Ties round to the even pixel: X = 2 gives 752.5 and becomes 752, while X = 30 gives
        // 787.5 and becomes 788. Always rounding halves up would put the first marker one pixel
        // off its dot.
        const int x = int(std::nearbyint(750 + 1.25 * f.Sterne(10 * s + 1).X));
        const int y = int(std::nearbyint(490 + 1.25 * f.Sterne(10 * s + 1).Y));
        // Planet VII is used to show that the marker belongs to the system's dot, whichever planet
        // the cursor is on.
        f.MARKE_ZEICHNEN(Integer(10 * s + 7), Weiss);
        EXPECT_TRUE(Ring2(x, y, Weiss)) << s;
        EXPECT_EQ(P(x, y), Px(Gelb)) << "transparent: the dot shows through";
        EXPECT_EQ(P(x + 1, y), Px(Gelb));
        EXPECT_EQ(P(x + 3, y), Px(Schwarz));
        f.MARKE_ZEICHNEN(Integer(10 * s + 7), Schwarz);
        EXPECT_TRUE(Ring2(x, y, Schwarz)) << s;
        EXPECT_EQ(P(x, y), Px(Gelb));
    }
}

TEST_F(Marken, SolIIIHasTheLargerMarkerAroundItsDot) {
    HandgemachteGalaxie(f, {{"A", 40, 0}});
    f.STERNKARTE_ZEICHNEN();
    f.SetzeFuellungVoll(false);
    f.MARKE_ZEICHNEN(SolIII, Weiss);
    // SOL lies at the map origin, pixel (750, 490), and its ring has radius 3 instead of 2; the
    // pixel at distance 4 must still be black.
    for (auto d : {std::pair{3, 0}, {-3, 0}, {0, 3}, {0, -3}, {2, 2}, {-2, -2}, {3, 1}})
        EXPECT_EQ(P(750 + d.first, 490 + d.second), Px(Weiss));
    EXPECT_EQ(P(750, 490), Px(Weiss)) << "SOL's own dot";
    EXPECT_EQ(P(754, 490), Px(Schwarz));
}

TEST_F(Marken, AMoveErasesTheOldMarkerInBlackOverWhateverLayThere) {
    // B's dot at (802, 490) lies on A's marker ring.
    HandgemachteGalaxie(f, {{"A", 40, 0}, {"B", 42, 0}});
    f.STERNKARTE_ZEICHNEN();
    f.SetzeFuellungVoll(false);
    KartenCursor c;
    c.CursorStern = 11;
    // Setting CursorStern draws nothing, so the first marker is drawn by hand to give the key
    // press something to erase.
    f.MARKE_ZEICHNEN(11, Weiss);
    // The centres are two pixels apart and the rings cross, so the old ring must be blackened
    // before the new one is drawn; the other way round, the black would cut gaps into the new
    // marker.
    f.CURSOR_TASTE(c, vk::Tab);
    EXPECT_EQ(c.CursorStern, 21);
    EXPECT_EQ(P(798, 490), Px(Schwarz)) << "the old marker is gone";
    EXPECT_EQ(P(800, 492), Px(Schwarz));
    EXPECT_TRUE(Ring2(802, 490, Weiss)) << "the new marker";
    EXPECT_EQ(P(802, 490), Px(Schwarz)) << "the erasing ring crossed B's dot; nothing is restored";
    EXPECT_EQ(P(801, 490), Px(Gelb));
    f.CURSOR_TASTE(c, vk::Period);
    EXPECT_EQ(c.CursorStern, 3);
    EXPECT_TRUE(Ring2(802, 490, Schwarz));
    // The right edge of SOL III's larger ring, 750 + 3.
    EXPECT_EQ(P(753, 490), Px(Weiss));
}

}  // namespace
}  // namespace talvoran::test
