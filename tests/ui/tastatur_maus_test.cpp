// Key and mouse events post into the game's variables; F3, F4 and F5 act at once.
#include <gtest/gtest.h>

#include "support/spiel.h"

namespace talvoran::test {
namespace {

// Loads the pictures itself, so it works without a started game. Every pixel has to match, so a
// picture that is shifted or partly drawn over counts as not shown.
bool ZeigtBild(TestSpiel& t, const std::string& key, int x0, int y0) {
    t.f().ImageList1.Laden(std::string(TALVORAN_PROGRAM_DIR) + "/Bilder/");
    const plat::Picture& b = *t.f().ImageList1.Bild(key);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (t.flaeche().PixelAt(x0 + x, y0 + y) != b.At(x, y)) return false;
    return true;
}

// Both corners belong to the box.
bool Schwarz(TestSpiel& t, int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (t.flaeche().PixelAt(x, y) != 0) return false;
    return true;
}

TEST(Tasten, OrdinaryKeysArePostedAndTheirCharactersKept) {
    TestSpiel t;
    frmTalvoran& f = t.f();
    f.Form_KeyDown(65, 0);
    EXPECT_EQ(f.TasteGedrueckt, An);
    EXPECT_EQ(f.TastenCode, 65);
    f.Form_KeyPress(0xE4);
    EXPECT_EQ(f.TastenZeichen, "\xE4");
    // Esc, Tab, Backspace and Enter leave no character. The text is cleared before each one, so a
    // leftover can't pass for the key's own result.
    for (Integer unsichtbar : {27, 9, 8, 13}) {
        f.TastenZeichen.clear();
        f.Form_KeyPress(unsichtbar);
        EXPECT_EQ(f.TastenZeichen, "") << unsichtbar;
    }
}

// The icon stands for silence: it appears when the sound goes off and is blanked when it comes
// back. The sound picture is 17 x 17, so it covers columns 472 to 488, and the blanked box reaches
// two rows below it.
TEST(Tasten, F5TwiceSilencesThenShowsAndErasesItsIcon) {
    TestSpiel t;
    frmTalvoran& f = t.f();
    f.Sterne(11).Ware = 1;  // a galaxy exists
    f.SoundAn = An;
    f.Form_KeyDown(116, 0);
    EXPECT_EQ(f.SoundAn, Aus);
    EXPECT_EQ(f.TasteGedrueckt, Aus) << "F5 is never posted";
    EXPECT_TRUE(ZeigtBild(t, "Sound", 472, 22));
    f.Form_KeyDown(116, 0);
    EXPECT_EQ(f.SoundAn, An);
    EXPECT_TRUE(Schwarz(t, 472, 22, 488, 40));
}

TEST(Tasten, F4AndF5BeforeAGalaxyExistsSwitchWithoutAnIcon) {
    TestSpiel t;
    frmTalvoran& f = t.f();
    f.SoundAn = An;
    f.ProduktionAn = An;
    f.Form_KeyDown(115, 0);
    f.Form_KeyDown(116, 0);
    EXPECT_EQ(f.ProduktionAn, Aus);
    EXPECT_EQ(f.SoundAn, Aus);
    // This box takes in the sound icon's place and the 18 columns to its left.
    EXPECT_TRUE(Schwarz(t, 454, 22, 488, 40));
    EXPECT_EQ(f.TasteGedrueckt, Aus);
    f.Form_KeyDown(115, 0);
    EXPECT_EQ(f.ProduktionAn, An);
}

// The same key has two meanings, and goods on planet 11 decide between them. 40 messages make
// three pages, so F3 goes 2, 3 and back to 1, while 17 fit on one page and F3 stays there.
TEST(Tasten, F3IsAnOrdinaryKeyUntilAGalaxyExistsThenItPagesTheMessages) {
    TestSpiel t;
    frmTalvoran& f = t.f();
    f.Form_KeyDown(114, 0);
    EXPECT_EQ(f.TasteGedrueckt, An);
    EXPECT_EQ(f.TastenCode, 114);

    // Clears what the first press posted, so the later check of the flag speaks only for the
    // paging presses.
    f.TasteGedrueckt = Aus;
    f.Sterne(11).Ware = 1;
    f.MeldungAnzahl = 40;
    f.MeldungSeite = 1;
    std::vector<int> seiten;
    for (int i = 0; i < 4; ++i) {
        f.Form_KeyDown(114, 0);
        seiten.push_back(f.MeldungSeite);
    }
    EXPECT_EQ(seiten, (std::vector<int>{2, 3, 1, 2}));
    EXPECT_EQ(f.TasteGedrueckt, Aus);
    f.MeldungAnzahl = 17;
    f.MeldungSeite = 1;
    f.Form_KeyDown(114, 0);
    EXPECT_EQ(f.MeldungSeite, 1);
}

struct Maus : ::testing::Test {
    TestSpiel t;
    // Has to stand after t: members are built in the order they are declared, and f refers into t.
    frmTalvoran& f = t.f();
    void SetUp() override {
        f.AktuellerSpieler = 1;
        f.Schiffe(4).Besitzer = 1;
        f.Schiffe(4).ZielStern = 27;
        f.Schiffe(9).Besitzer = 2;
        f.Schiffe(9).ZielStern = 27;
        f.Schiffe(6).Besitzer = 1;  // own, but in no planet's place
        // One zone for each outcome: another player's ship, an own ship, a planet alone, an own
        // ship with no place beside a planet, and a ship number outside the table.
        f.KlickZonen(1) = KlickZone{510, 255, 990, 275, 9, -1};
        f.KlickZonen(2) = KlickZone{510, 280, 990, 300, 4, -1};
        f.KlickZonen(3) = KlickZone{510, 305, 990, 325, -1, 57};
        f.KlickZonen(4) = KlickZone{510, 330, 990, 350, 6, 58};
        f.KlickZonen(5) = KlickZone{510, 355, 990, 375, 1500, -1};
        f.BildschirmName = "HAUPT";
    }
};

TEST_F(Maus, MainScreenPicksOwnShipsAndLinkedPlanetsStrictlyInside) {
    struct Fall {
        float x, y;
        Flag treffer;
        Long schiff, stern;
    };
    const Fall faelle[] = {
        {600, 265, Aus, -1, -1},  // another player's ship: nothing
        {600, 290, An, 4, -1},    {600, 315, An, -1, 57},
        {510, 290, Aus, -1, -1},  // on the edge: not inside
        {600, 280, Aus, -1, -1},  {600, 340, Aus, -1, -1},  // a ship zone never falls back to its planet
        {600, 365, Aus, -1, -1},  // a number beyond the ship table picks nothing
    };
    for (const Fall& c : faelle) {
        // The cases share one game, so each miss that follows a hit also shows that a click clears
        // the earlier pick.
        f.Form_MouseUp(1, 0, c.x, c.y);
        EXPECT_EQ(f.KlickTreffer, c.treffer) << c.y;
        EXPECT_EQ(f.KlickSchiff, c.schiff) << c.y;
        EXPECT_EQ(f.KlickStern, c.stern) << c.y;
        EXPECT_EQ(f.KlickKarte, -1);
    }
    // The point that picked ship 4 on the main screen picks nothing under any other of these
    // names.
    for (const char* name : {"UNBEKANNT", "UNKNOWN", ""}) {
        f.BildschirmName = name;
        f.Form_MouseUp(1, 0, 600, 290);
        EXPECT_EQ(f.KlickTreffer, Aus) << name;
    }
}

// The pick posts key 27 itself, so the status screen stops waiting as if Esc had been pressed, and
// the ship number remains for the code that runs next.
TEST_F(Maus, StatusScreenClickOnAnOwnShipEndsItLikeEsc) {
    f.BildschirmName = "STATUS";
    f.Form_MouseUp(1, 0, 600, 290);
    EXPECT_EQ(f.KlickSchiff, 4);
    EXPECT_EQ(f.TasteGedrueckt, An);
    EXPECT_EQ(f.TastenCode, 27);
    EXPECT_EQ(f.Ergebnis, -1);
}

TEST_F(Maus, StatusFiltersAndColumnsCycleTheirSortDirections) {
    f.BildschirmName = "STATUS";
    // Zone i covers x from 10i to 10i + 8, and the click lands at 10i + 4, strictly inside and
    // clear of its neighbours.
    for (int i = 1; i <= 16; ++i) f.StatusZonen(i) = StatusZone{float(10 * i), 232, float(10 * i + 8), 249, "z"};
    auto klick = [&](int zone) { f.Form_MouseUp(1, 0, float(10 * zone + 4), 240); };
    f.StatusFilter = 1;
    f.StatusSpalte = 10;
    f.StatusSortierung = 0;
    std::vector<Long> richtungen;
    for (int i = 0; i < 4; ++i) {
        klick(10);
        richtungen.push_back(f.StatusSortierung);
    }
    EXPECT_EQ(richtungen, (std::vector<Long>{1, 2, 0, 1}));
    // Changing to another column starts at direction 1. The next two clicks on it give 2 and then
    // 1, without a 0.
    klick(12);
    EXPECT_EQ(f.StatusSpalte, 12);
    EXPECT_EQ(f.StatusSortierung, 1);
    klick(12);
    klick(12);
    EXPECT_EQ(f.StatusSortierung, 1) << "other columns cycle 1, 2, 1";
    // Direction 0 belongs to filter 1: choosing filter 3 turns it into 1, choosing 3 again leaves
    // it, and going back to filter 1 restores 0.
    f.StatusSortierung = 0;
    klick(3);
    EXPECT_EQ(f.StatusFilter, 3);
    EXPECT_EQ(f.StatusSortierung, 1);
    klick(3);
    EXPECT_EQ(f.StatusSortierung, 1);
    klick(1);
    EXPECT_EQ(f.StatusSortierung, 0);
    // Makes 10 the sort column again, so that the click below turns its direction instead of
    // changing columns, which would give 1 as well.
    klick(10);
    klick(10);
    f.StatusFilter = 2;
    f.StatusSortierung = 2;
    klick(10);
    EXPECT_EQ(f.StatusSortierung, 1) << "column 10 under another filter skips the unsorted state";
    // Without a caption the zone does nothing. Otherwise this click would set the filter to 5.
    f.StatusZonen(5).Beschriftung.clear();
    klick(5);
    EXPECT_EQ(f.StatusFilter, 2) << "an inert zone";
}

// The answer is a planet's row number: the first row of the system, 11, 21 or 31, but row 3 for
// the system at the origin. At 23, 0 both neighbours are 3 units away and 11 wins. At 10, 0 the
// nearest are 10 units away, so the pick is -1.
TEST_F(Maus, StarMapPickTakesTheNearestSystemUnderFourUnits) {
    f.BildschirmName = "STERNLIST";
    f.SternAnzahl10 = 30;
    // System s fills the ten rows from 10s + 1 to 10s + 10, and all of them get the same place.
    auto system = [&](int s, Integer x, Integer y) {
        for (int r = 10 * s + 1; r <= 10 * s + 10; ++r) {
            f.Sterne(r).X = x;
            f.Sterne(r).Y = y;
        }
    };
    system(1, 20, 0);
    system(2, 26, 0);
    system(3, -100, 50);
    auto klick = [&](double mx, double my) {
        // Turns map units into screen points: the origin is at 750, 490 and a unit is 1.25 points.
        // 4 units are exactly 5 points, so the limit is tested without rounding.
        f.Form_MouseUp(1, 0, float(750 + 1.25 * mx), float(490 + 1.25 * my));
        return f.KlickKarte;
    };
    EXPECT_EQ(klick(0, 0), 3);
    EXPECT_EQ(klick(3.9, 0), 3);
    EXPECT_EQ(klick(0, 4), -1) << "exactly 4 units: nothing";
    EXPECT_EQ(klick(21, 1), 11);
    EXPECT_EQ(klick(23, 0), 11) << "a tie goes to the earlier system";
    EXPECT_EQ(klick(25, 0), 21);
    EXPECT_EQ(klick(-100, 52), 31) << "the last system of the galaxy";
    EXPECT_EQ(klick(10, 0), -1);
    EXPECT_EQ(f.KlickTreffer, Aus);
}

}  // namespace
}  // namespace talvoran::test
