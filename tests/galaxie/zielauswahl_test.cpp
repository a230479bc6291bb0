// The target chooser: its two rows in the action box, its result, and the keys that arrive while
// it reprints.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/keymap.h"
#include "support/kleine_galaxie.h"
#include "support/spiel.h"

namespace talvoran::test {
namespace {

// Systems Aldor (30, 40) and Bexa (90, 20), explored, with the ship of player 1 (record 1) on planet
// `start`.
void Stand(TestSpiel& t, Integer start) {
    frmTalvoran& f = t.f();
    HandgemachteGalaxie(f, {{"Aldor", 30, 40}, {"Bexa", 90, 20}});
    for (int s = 1; s <= 2; ++s)
        for (int k = 1; k <= 10; ++k) {
            // Records 10 * s + 1 to 10 * s + 10 belong to system s, so Aldor has 11 to 20 and Bexa
            // 21 to 30. Ware takes the planet's number, which gives each planet of a system its
            // own good in the description row.
            Stern& st = f.Sterne(10 * s + k);
            st.Ware = Integer(k);
            // Any value but 0 counts as explored here; a case below sets 0 to get the unexplored
            // text.
            st.Produktion = 100;
            // Shown as 12t: the row divides by 100 and rounds down.
            st.Bestand = 1234;
        }
    f.AktuellerSpieler = 1;
    f.AnzahlSchiffe = 1;
    f.Schiffe(1).TypKuerzel = "SST ";
    f.Schiffe(1).Besitzer = 1;
    f.Schiffe(1).ZielStern = start;
    // A marker value: the chooser has to leave the screen name as it finds it.
    f.BildschirmName = "UNBEKANNT";
    f.STERNKARTE_ZEICHNEN();
}

// One entry for each print, in order. A row printed again with the same text counts again, so the
// tests can tell how often the chooser reprinted.
std::vector<std::string> Zeilen(const TestSpiel& t, const char* kopf) {
    std::vector<std::string> out;
    for (const auto& z : t.TexteNach(kopf)) out.push_back(Ansi(z));
    return out;
}
// The log line of the description row starts with this head; the distance row differs from it only
// in 690 for 660.
std::vector<std::string> Beschreibungen(const TestSpiel& t) {
    return Zeilen(t, "15 50 660 FFFFFF ");
}
std::vector<std::string> Entfernungen(const TestSpiel& t) {
    return Zeilen(t, "15 50 690 FFFFFF ");
}
// The conversion comes before the padding, so that the 35 places are counted in ANSI characters.
// In UTF-8 the ü of Gewürze takes two bytes, and the row would come out one blank short.
std::string B(const std::string& utf8) {
    return LinksBuendig(Ansi(utf8), 35);
}

TEST(Zielauswahl, EnterAndEscGiveTheirResults) {
    struct Fall {
        const char* skript;
        Integer start;
        Long ergebnis;
        const char* was;
    };
    const Fall faelle[] = {
        {"key enter\n", 14, 14, "Enter at once: the ship's own planet"},
        {"key up\nkey down\nkey enter\n", 14, 14, "moved back"},
        {"key up\nkey enter\n", 14, 15, "the next planet"},
        {"key esc\n", 14, -1, "Esc"},
        {"key tab\nkey esc\n", 14, -1, "Esc whatever the cursor shows"},
        {"key .\nkey enter\n", 14, 3, "the full stop: SOL III"},
        {"key space\nkey right\nkey enter\n", 3, 21, "direction mode from SOL III"},
        {"key B\nkey enter\n", 3, 21, "an initial"},
    };
    for (const Fall& c : faelle) {
        TestSpiel t(c.skript);
        Stand(t, c.start);
        // No case expects 99, so a chooser that never writes its result is noticed.
        t.f().Ergebnis = 99;
        ASSERT_TRUE(t.Ausfuehren([&] { t.f().ZIELAUSWAHL(1); })) << c.was;
        EXPECT_EQ(t.f().Ergebnis, c.ergebnis) << c.was;
        EXPECT_EQ(t.f().TasteGedrueckt, An) << c.was;
        EXPECT_EQ(t.f().BildschirmName, "UNBEKANNT") << c.was;
        EXPECT_EQ(t.f().Schiffe(1).ZielStern, c.start) << c.was << ": nothing is changed";
    }
}

TEST(Zielauswahl, TheRowsShowThePlanetAndItsDistanceFromTheShip) {
    // The opening and each of the six keys print both rows once, which makes seven entries. Left
    // finds no system from Aldor and only reprints. Direction mode is still on after the full
    // stop: down goes from SOL III to Aldor I, not to a neighbouring planet of SOL.
    TestSpiel t("key up\nkey space\nkey left\nkey .\nkey down\nkey enter\n");
    Stand(t, 14);
    t.f().Sterne(14).Orbit = 1;
    t.f().Sterne(15).Orbit = 2;
    ASSERT_TRUE(t.Ausfuehren([&] { t.f().ZIELAUSWAHL(1); }));
    EXPECT_EQ(Beschreibungen(t),
              (std::vector<std::string>{B("Aldor IV (12t Gewürze)"), B("Aldor V (12t Fluritid)"),
                                        B("Aldor V (12t Fluritid)"), B("Aldor V (12t Fluritid)"), B("Sol III"),
                                        B("Aldor I (12t Getreide)"), B("Aldor I (12t Getreide)")}));
    // Within the system max(2, 1 + 2); SOL III is 50 + 1 away; Aldor I with orbit 0 is max(2, 1 + 0) from IV.
    EXPECT_EQ(Entfernungen(t),
              (std::vector<std::string>{"Entfernung:   0", "Entfernung:   3", "Entfernung:   3", "Entfernung:   3",
                                        "Entfernung:  51", "Entfernung:   2", "Entfernung:   2"}));
    EXPECT_EQ(t.f().Ergebnis, 11);
    // The fill setting of the surface outlasts the call, so the chooser has to return with solid
    // filling off.
    EXPECT_FALSE(t.f().Flaeche().FillSolid());
}

TEST(Zielauswahl, DescriptionsByKindOfPlanet) {
    struct Fall {
        const char* was;
        std::function<void(frmTalvoran&)> stand;
        std::string zeile;
    };
    const Fall faelle[] = {
        {"a full stock", [](frmTalvoran& f) { f.Sterne(12).Bestand = 9500; }, B("Aldor II (95t Seidenstoffe)")},
        {"below one ton", [](frmTalvoran& f) { f.Sterne(12).Bestand = 99; }, B("Aldor II (0t Seidenstoffe)")},
        {"whole tons rounded down", [](frmTalvoran& f) { f.Sterne(12).Bestand = 199; },
         B("Aldor II (1t Seidenstoffe)")},
        {"unexplored, even as the headquarters",
         [](frmTalvoran& f) {
             f.Sterne(12).Produktion = 0;
             // Both conditions hold for planet 12 here, which shows that the unexplored text wins
             // over the headquarters; the next case shows the headquarters winning over the stock.
             f.Schiffe(Piratenhauptquartier).ZielStern = 12;
         },
         B("Aldor II (Prod. unbek.)")},
        {"the explored headquarters", [](frmTalvoran& f) { f.Schiffe(Piratenhauptquartier).ZielStern = 12; },
         B("Aldor II (Hauptquartier)")},
        {"longer than the field: printed in full",
         [](frmTalvoran& f) {
             // Each planet record carries the name of its system, trailing blank included, so all
             // ten are renamed. The row then has 37 characters, two more than the field of 35.
             for (int k = 11; k <= 20; ++k) f.Sterne(k).Name = "Aldorandomelius ";
             f.Sterne(12).Bestand = 9500;
             f.Sterne(12).Ware = 15;
         },
         "Aldorandomelius II (95t Zimol-Lampen)"},
    };
    for (const Fall& c : faelle) {
        TestSpiel t("key up\nkey enter\n");
        Stand(t, 11);
        // Runs after Stand, which would overwrite the case's values with its own.
        c.stand(t.f());
        ASSERT_TRUE(t.Ausfuehren([&] { t.f().ZIELAUSWAHL(1); })) << c.was;
        EXPECT_EQ(Beschreibungen(t).back(), c.zeile) << c.was;
    }
}

TEST(Zielauswahl, ADistanceOfFourDigitsFollowsTheLabelWithoutBlanks) {
    struct Fall {
        int x;
        const char* zeile;
    };
    for (const Fall& c : {Fall{1029, "Entfernung: 999"}, Fall{1030, "Entfernung: 1000"}}) {
        TestSpiel t("key tab\nkey enter\n");
        Stand(t, 11);
        // With Y equal to Aldor's 40 and no orbits set, the distance is the difference in X alone:
        // 1029 - 30 = 999 and 1030 - 30 = 1000. The number is padded to three places, which 1000
        // exceeds.
        for (int k = 21; k <= 30; ++k) t.f().Sterne(k).X = Integer(c.x), t.f().Sterne(k).Y = 40;
        ASSERT_TRUE(t.Ausfuehren([&] { t.f().ZIELAUSWAHL(1); }));
        EXPECT_EQ(Entfernungen(t), (std::vector<std::string>{"Entfernung:   0", c.zeile, c.zeile}));
        EXPECT_EQ(t.f().Ergebnis, 21);
    }
}

TEST(Zielauswahl, AKeyPostedWhileTheRowsArePrintedIsLostButEnterEndsTheChooser) {
    struct Fall {
        int taste;
        const char* skript;
        Long ergebnis;
        std::size_t zeilen;
    };
    // A lost Up or B leaves the cursor on 12 until the scripted Enter reprints, which makes three
    // rows; had they counted, the result would be 13 or 21. Return and Escape end the chooser
    // without a further print, so two rows remain and the script needs no second key.
    const Fall faelle[] = {
        {plat::vk::Up, "key up\nkey enter\n", 12, 3},
        {'B', "key up\nkey enter\n", 12, 3},
        {plat::vk::Return, "key up\n", 12, 2},
        {plat::vk::Escape, "key up\n", -1, 2},
    };
    for (const Fall& c : faelle) {
        TestSpiel t(c.skript);
        Stand(t, 11);
        bool gepostet = false;
        t.fenster->printHook = [&](const std::string& text) {
            // This is the distance of planet 12, first printed after the scripted up; the opening
            // row shows 0. Enter prints the same text again, and the flag keeps the key from being
            // posted a second time.
            if (text == "Entfernung:   2" && !gepostet) {
                gepostet = true;
                t.f().Form_KeyDown(Integer(c.taste), 0);
            }
        };
        ASSERT_TRUE(t.Ausfuehren([&] { t.f().ZIELAUSWAHL(1); })) << c.taste;
        EXPECT_EQ(t.f().Ergebnis, c.ergebnis) << c.taste;
        EXPECT_EQ(Entfernungen(t).size(), c.zeilen) << c.taste;
    }
}

TEST(Zielauswahl, AClickOnTheMapChangesNothing) {
    // Bexa's dot at (862, 515).
    TestSpiel t("click 863 516\nkey enter\n");
    Stand(t, 11);
    ASSERT_TRUE(t.Ausfuehren([&] { t.f().ZIELAUSWAHL(1); }));
    EXPECT_EQ(t.f().Ergebnis, 11);
    EXPECT_EQ(t.f().KlickKarte, -1);
    // The opening and Enter account for both rows, so the click has not even caused a reprint.
    EXPECT_EQ(Beschreibungen(t).size(), 2u);
}

TEST(Zielauswahl, TheMarkerStartsOnTheShipsPlanetAndStaysOnTheChosenOne) {
    TestSpiel t("key tab\nkey enter\n");
    Stand(t, 11);
    ASSERT_TRUE(t.Ausfuehren([&] { t.f().ZIELAUSWAHL(1); }));
    // Aldor's dot (788, 540), Bexa's (862, 515).
    EXPECT_EQ(t.flaeche().PixelAt(790, 540), Px(Schwarz)) << "erased when the cursor left";
    // The marker lies around the dot: two pixels to the right it is white, while the dot's own
    // centre keeps its yellow. Enter does not erase it.
    EXPECT_EQ(t.flaeche().PixelAt(864, 515), Px(Weiss));
    EXPECT_EQ(t.flaeche().PixelAt(862, 515), Px(Gelb));
}

}  // namespace
}  // namespace talvoran::test
