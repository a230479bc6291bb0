// The three input fields, driven by scripted keys: results, what is shown, and the key flag.
#include <gtest/gtest.h>

#include "support/spiel.h"

namespace talvoran::test {
namespace {

// The texts printed by the field at its position, in order.
std::vector<std::string> Gezeigt(const TestSpiel& t, const std::string& anfang) {
    return t.TexteNach(anfang);
}

// Each case starts the field on a given answer and plays its keys. Up goes to yes and Down to no,
// without wrapping, so two Downs from no stay on no. J and N only move the answer and Enter still
// has to confirm it. X and 5 change nothing.
TEST(JaNeinAbfrage, KeysGiveTheirResults) {
    struct Fall {
        Flag vorgabe;
        const char* tasten;
        // 1 is yes, 2 is no and -1 is Esc, which ends the field with whatever answer was showing.
        Long ergebnis;
        const char* zuletzt;
    };
    const Fall faelle[] = {
        {Aus, "key enter\n", 2, "nein"},           {Aus, "key up\nkey enter\n", 1, "  ja"},
        {An, "key esc\n", -1, "  ja"},             {Aus, "key esc\n", -1, "nein"},
        {An, "key N\nkey enter\n", 2, "nein"},     {Aus, "key J\nkey enter\n", 1, "  ja"},
        {Aus, "key down\nkey down\nkey enter\n", 2, "nein"},
        {An, "key X\nkey 5\nkey enter\n", 1, "  ja"},
    };
    for (const Fall& f : faelle) {
        TestSpiel t(f.tasten);
        Flag vorgabe = f.vorgabe;
        // Ausfuehren gives true when the field has returned and false when it still waits after
        // the script has run out, as the "still waiting" checks below use it.
        ASSERT_TRUE(t.Ausfuehren([&] { t.f().JA_NEIN_ABFRAGE(vorgabe, 300, 230, 15, Rot); })) << f.tasten;
        EXPECT_EQ(t.f().Ergebnis, f.ergebnis) << f.tasten;
        // The prefix is size, x, y and colour of the print, so only the field's own texts count.
        // Both answers are four characters wide, since a print blanks no more than its own box and
        // a shorter "ja" would leave part of "nein" standing.
        EXPECT_EQ(Gezeigt(t, "15 300 230 FF0000 ").back(), f.zuletzt) << f.tasten;
        EXPECT_EQ(t.f().TasteGedrueckt, An) << "the flag stays set when the field ends";
        // The caller's flag is written back for a confirmed answer. After Esc the test asks
        // nothing of it.
        if (f.ergebnis > 0) {
            EXPECT_EQ(vorgabe, f.ergebnis == 1 ? An : Aus);
        }
    }
}

TEST(JaNeinAbfrage, AKeyArrivingWhileTheAnswerIsShownIsDropped) {
    TestSpiel t("key up\n");
    Flag vorgabe = Aus;
    // The hook runs during the print, so this Enter arrives after Up was taken but before the
    // field waits again. Were it kept, the field would end with 1 and Ausfuehren would give true.
    t.fenster->printHook = [&](const std::string& text) {
        if (text == "  ja") t.f().Form_KeyDown(13, 0);
    };
    EXPECT_FALSE(t.Ausfuehren([&] { t.f().JA_NEIN_ABFRAGE(vorgabe, 300, 230, 15, Rot); })) << "still waiting";
    EXPECT_EQ(vorgabe, An);
}

// Player 1's ship 4 at SOL III behind the main screen's first click zone, which the script's
// clicks hit.
void EigenesSchiffInZone(frmTalvoran& f) {
    // The script's click at 600, 260 lies inside the zone from 510, 255 to 990, 275. The pick also
    // needs a ship of the player whose turn it is, with a planet as its place, and the screen name
    // "HAUPT".
    f.AktuellerSpieler = 1;
    f.Schiffe(4).Besitzer = 1;
    f.Schiffe(4).ZielStern = 3;
    // The last two numbers are the zone's ship and its planet, with -1 for none.
    f.KlickZonen(1) = KlickZone{510, 255, 990, 275, 4, -1};
    f.BildschirmName = "HAUPT";
}

// Three kinds of list: orders with gaps at all but 3, 7 and 12, eight numbers at 1 to 8 with two
// empty places behind them, and a full menu of twelve with one hot key each.
struct Auswahl : ::testing::Test {
    Tabelle<std::string, 1, 18> befehle;
    Tabelle<std::string, 1, 10> systeme;
    Tabelle<std::string, 1, 12> menue, kuerzel;
    void SetUp() override {
        befehle(3) = "Starten           ";
        befehle(7) = "Entladen          ";
        befehle(12) = "Angreifen         ";
        const char* s[] = {" 50", " 80", "100", "120", "150", "200", "300", "400"};
        for (int i = 0; i < 8; ++i) systeme(i + 1) = s[i];
        const char* k[] = {"W", "R", "D", "V", "L", "F", "K", "S", "U", "A", "I", "E"};
        for (int i = 0; i < 12; ++i) {
            kuerzel(i + 1) = k[i];
            // The blanks bring each entry to 27 characters (9 + 18 or 10 + 17), so that a newly
            // shown entry covers the one before it.
            menue(i + 1) = "Eintrag " + std::to_string(i + 1) + std::string(i + 1 < 10 ? 18 : 17, ' ');
        }
    }
};

// Start 1 is empty and below the range, so the field opens on 3. Up raises the index: 7, then 12,
// then 12 again at the bound. Down goes back through 7 to 3 and stays there. That makes seven
// shown entries, one at the start and one for each of the six arrow keys.
TEST_F(Auswahl, UpAndDownSkipEmptyEntriesAndStopAtTheBounds) {
    TestSpiel t("key up\nkey up\nkey up\nkey down\nkey down\nkey down\nkey enter\n");
    t.f().BuchstabenKuerzel(1) = "*";
    Long start = 1;
    ASSERT_TRUE(t.Ausfuehren(
        [&] { t.f().AUSWAHL_EINGABE(befehle, 3, 12, 50, 600, 15, Weiss, start, t.f().BuchstabenKuerzel); }));
    std::vector<std::string> gezeigt;
    // Prints of nothing but blanks are left out, so that only shown entries are compared.
    for (const auto& z : Gezeigt(t, "15 50 600 FFFFFF "))
        if (z.find_first_not_of(' ') != std::string::npos) gezeigt.push_back(Trimmen(Ansi(z)));
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"Starten", "Entladen", "Angreifen", "Angreifen", "Entladen",
                                                 "Starten", "Starten"}));
    EXPECT_EQ(t.f().Ergebnis, 3);
}

// From "100" at 3, the key 1 goes on to "120" at 4, then "150" at 5, then round to 3 again. The
// key 5 finds " 50" at 1, so the blank in front of a number doesn't count as its first character.
TEST_F(Auswahl, FirstLetterSelectionWrapsAroundAndIgnoresKeysWithoutMatch) {
    struct Fall {
        const char* tasten;
        Long ergebnis;
    };
    const Fall faelle[] = {
        {"key 1\nkey enter\n", 4},  {"key 1\nkey 1\nkey enter\n", 5}, {"key 1\nkey 1\nkey 1\nkey enter\n", 3},
        {"key 9\nkey enter\n", 3},  {"key 4\nkey enter\n", 8},        {"key 5\nkey enter\n", 1},
        {"key esc\n", -1},
    };
    for (const Fall& f : faelle) {
        TestSpiel t(f.tasten);
        t.f().BuchstabenKuerzel(1) = "*";
        Long start = 3;
        ASSERT_TRUE(t.Ausfuehren(
            [&] { t.f().AUSWAHL_EINGABE(systeme, 1, 8, 895, 130, 15, Rot, start, t.f().BuchstabenKuerzel); }));
        EXPECT_EQ(t.f().Ergebnis, f.ergebnis) << f.tasten;
    }
}

// S is the eighth hot key, so the selection goes from 1 to 8. The script holds no Enter, so the
// first run ends still waiting.
TEST_F(Auswahl, AHotKeyOnlyMovesTheSelectionAndEnterConfirmsIt) {
    TestSpiel t("key S\n");
    t.f().Ergebnis = 1;
    // Ergebnis itself is passed as the selection, which is why it shows the move although the
    // field hasn't returned.
    EXPECT_FALSE(t.Ausfuehren([&] { t.f().AUSWAHL_EINGABE(menue, 1, 12, 50, 600, 15, Weiss, t.f().Ergebnis, kuerzel); }));
    EXPECT_EQ(t.f().Ergebnis, 8) << "moved, still waiting";
    t.fenster->AddScript("key enter\n");
    t.f().Ergebnis = 8;
    ASSERT_TRUE(t.Ausfuehren([&] { t.f().AUSWAHL_EINGABE(menue, 1, 12, 50, 600, 15, Weiss, t.f().Ergebnis, kuerzel); }));
    EXPECT_EQ(t.f().Ergebnis, 8);
}

// The menu starts at 6, so the 2 can only come from the click. The pick flag is used up, while the
// ship number stays set for whoever handles the orders.
TEST_F(Auswahl, AClickOnAnOwnShipEndsTheMenuWithTheShipOrders) {
    TestSpiel t("click 600 260\n");
    frmTalvoran& f = t.f();
    EigenesSchiffInZone(f);
    f.Ergebnis = 6;
    ASSERT_TRUE(t.Ausfuehren([&] { f.AUSWAHL_EINGABE(menue, 1, 12, 50, 600, 15, Weiss, f.Ergebnis, kuerzel); }));
    EXPECT_EQ(f.Ergebnis, 2);
    EXPECT_EQ(f.KlickSchiff, 4);
    EXPECT_EQ(f.KlickTreffer, Aus);
    EXPECT_EQ(f.TasteGedrueckt, An);
}

// A zone with a planet and no ship leads to entry 5 instead of 2, and the planet number stays set
// in the same way.
TEST_F(Auswahl, AClickOnAPlanetLineEndsTheMenuWithTheStarList) {
    TestSpiel t("click 600 260\n");
    frmTalvoran& f = t.f();
    f.KlickZonen(1) = KlickZone{510, 255, 990, 275, -1, 57};
    f.BildschirmName = "HAUPT";
    f.Ergebnis = 1;
    ASSERT_TRUE(t.Ausfuehren([&] { f.AUSWAHL_EINGABE(menue, 1, 12, 50, 600, 15, Weiss, f.Ergebnis, kuerzel); }));
    EXPECT_EQ(f.Ergebnis, 5);
    EXPECT_EQ(f.KlickStern, 57);
}

TEST_F(Auswahl, AKeyPostedWithAClickInOnePassGoesFirst) {
    // Equal times put both events into the same pass. Index 0 of the shown entries is the starting
    // entry 6, so index 1 shows what came first.
    TestSpiel t("at 20 key up\nat 20 click 600 260\n");
    frmTalvoran& f = t.f();
    EigenesSchiffInZone(f);
    Long start = 6;
    ASSERT_TRUE(t.Ausfuehren([&] { f.AUSWAHL_EINGABE(menue, 1, 12, 50, 600, 15, Weiss, start, kuerzel); }));
    EXPECT_EQ(Trimmen(t.EintraegeNach("15 50 600 FFFFFF ").at(1)), "Eintrag 7") << "Up was taken before the pick";
    EXPECT_EQ(f.Ergebnis, 2);
    // The caller's start variable follows the pick too, from 6 through 7 to 2.
    EXPECT_EQ(start, 2);
}

TEST_F(Auswahl, AShipPickStaysAShipPickWhenAnotherClickArrivesWhileItsEntryIsShown) {
    TestSpiel t("click 600 260\n");
    frmTalvoran& f = t.f();
    EigenesSchiffInZone(f);
    // A second click, on nothing, clears the pick while the ship orders' entry is printed.
    t.fenster->printHook = [&](const std::string& text) {
        // The point 5, 5 is outside the zone, and a miss sets the picked ship back to -1. The
        // result must therefore be settled before entry 2 is printed. With twelve entries the
        // prefix fits no other one.
        if (text.rfind("Eintrag 2", 0) == 0) f.Form_MouseUp(1, 0, 5, 5);
    };
    f.Ergebnis = 6;
    ASSERT_TRUE(t.Ausfuehren([&] { f.AUSWAHL_EINGABE(menue, 1, 12, 50, 600, 15, Weiss, f.Ergebnis, kuerzel); }));
    EXPECT_EQ(f.Ergebnis, 2);
}

// The opening print is "Starten", so the hook first fires when Up shows entry 7. X belongs to no
// entry, yet its key flag alone ends the field, with 7 and without an Enter in the script.
TEST_F(Auswahl, AKeyArrivingWhileUpShowsTheNewEntryEndsTheFieldLikeEnter) {
    TestSpiel t("key up\n");
    frmTalvoran& f = t.f();
    f.BuchstabenKuerzel(1) = "*";
    t.fenster->printHook = [&](const std::string& text) {
        if (text == "Entladen          ") f.Form_KeyDown('X', 0);
    };
    Long start = 3;
    ASSERT_TRUE(t.Ausfuehren([&] { f.AUSWAHL_EINGABE(befehle, 3, 12, 50, 600, 15, Weiss, start, f.BuchstabenKuerzel); }));
    EXPECT_EQ(f.Ergebnis, 7);
}

// Unlike after Up, a key posted during this print is cleared: even Enter doesn't end the field,
// which waits on with entry 8 selected.
TEST_F(Auswahl, AKeyArrivingWhileAHotKeyEntryIsShownIsDropped) {
    TestSpiel t("key S\n");
    frmTalvoran& f = t.f();
    t.fenster->printHook = [&](const std::string& text) {
        if (text.rfind("Eintrag 8", 0) == 0) f.Form_KeyDown(13, 0);
    };
    f.Ergebnis = 1;
    EXPECT_FALSE(t.Ausfuehren([&] { f.AUSWAHL_EINGABE(menue, 1, 12, 50, 600, 15, Weiss, f.Ergebnis, kuerzel); }));
    EXPECT_EQ(f.Ergebnis, 8);
}

// With no script at all, a field that waited would make Ausfuehren give false. Here it has to
// return by itself, with the same -1 as Esc.
TEST_F(Auswahl, AListWithoutAnyEntryReturnsAtOnceInsteadOfWaiting) {
    TestSpiel t;
    Tabelle<std::string, 1, 5> leer;
    Long start = 1;
    ASSERT_TRUE(t.Ausfuehren([&] { t.f().AUSWAHL_EINGABE(leer, 1, 5, 50, 600, 15, Weiss, start, t.f().BuchstabenKuerzel); }));
    EXPECT_EQ(t.f().Ergebnis, -1);
}

TEST_F(Auswahl, NoEntryAboveTheStartKeepsTheNearestBelow) {
    TestSpiel t("key enter\n");
    // Start 15 lies above the range 3 to 14, and 14 and 13 are empty, so the selection comes down
    // to 12.
    Long start = 15;
    ASSERT_TRUE(t.Ausfuehren([&] { t.f().AUSWAHL_EINGABE(befehle, 3, 14, 50, 600, 15, Weiss, start, kuerzel); }));
    EXPECT_EQ(t.f().Ergebnis, 12);
}

struct Zahl {
    Integer min;
    Long max;
    // The width the shown number is padded to on the left: 7 in a field of 5 is four blanks and
    // the digit.
    Integer stellen;
    Integer vorgabe;
    const char* tasten;
    Long ergebnis;
    const char* zuletzt;
};

// The first digit replaces the start value and later ones are appended. 7, 5, 0 give 750; another
// 0 would give 7500, above 1000, and is refused, so Back leaves 75. With a minimum of 10, the keys
// 5 and 1 don't give 51: the value has been raised to 10 by the time Up makes it 11. Down from 0
// also gives 10, but Space and Enter let a 0 below the minimum through.
TEST(ZahlEingabe, KeysChangeTheValueWithinItsBounds) {
    const Zahl faelle[] = {
        {0, 1000, 5, 250, "key 7\nkey enter\n", 7, "    7"},
        {0, 1000, 5, 250, "key 7\nkey 5\nkey 0\nkey enter\n", 750, "  750"},
        {0, 1000, 5, 250, "key 7\nkey 5\nkey 0\nkey 0\nkey back\nkey enter\n", 75, "   75"},
        {1, 100, 4, 0, "key space\nkey enter\n", 0, "   0"},
        {10, 100, 4, 0, "key 5\nkey 1\nkey up\nkey enter\n", 11, "  11"},
        {10, 100, 4, 0, "key down\nkey enter\n", 10, "  10"},
        {0, 5, 3, 9, "key up\nkey enter\n", 9, "  9"},  // a start value above the maximum is kept
        {0, 1000, 5, 0, "key esc\n", -1, "    0"},
        {0, 99999, 3, 12345, "key enter\n", 12345, " 12345"},  // wider than the field: unpadded
        {0, 1000, 5, 0, "key 4\nkey up\nkey 2\nkey enter\n", 2, "    2"},  // Up sets the first-digit flag
        {0, 1000, 5, 0, "key 4\nkey space\nkey 2\nkey enter\n", 2, "    2"},  // Space keeps it clear: 0*10+2
        {0, 1000, 5, 0, "key 4\nkey back\nkey 3\nkey enter\n", 3, "    3"},
        {0, 1000, 5, 0, "key M\nkey enter\n", 0, "    0"},  // no ship: M is an ordinary key
    };
    for (const Zahl& z : faelle) {
        TestSpiel t(z.tasten);
        ASSERT_TRUE(t.Ausfuehren([&] { t.f().ZAHL_EINGABE(z.min, z.max, 150, 630, 15, Weiss, z.stellen, z.vorgabe, 0); }))
            << z.tasten;
        EXPECT_EQ(t.f().Ergebnis, z.ergebnis) << z.tasten;
        EXPECT_EQ(Gezeigt(t, "15 150 630 FFFFFF ").back(), z.zuletzt) << z.tasten;
        EXPECT_EQ(t.f().TasteGedrueckt, An);
    }
}

// M takes the smallest of three whole numbers: stock / 100, free hold, and cash / price. In the
// first case these are 12, 4 and 3, so 3.
TEST(ZahlEingabe, TheMKeyBuysWhatStockHoldAndCashAllow) {
    struct Fall {
        Long bestand;
        Integer beladung, laderaum, preis;
        Long geld, erwartet;
    };
    const Fall faelle[] = {
        {1250, 6, 10, 10, 35, 3},      // 12.5 t in stock, 4 t free, cash for 3 t
        {1250, 0, 100, 10, 100000, 12},
        {1250, 0, 5, 10, 100000, 5},
        {1250, 0, 100, 0, -50, 12},    // a price of 0 sets no limit, even with debts
        {1250, 0, 100, 10, -50, 0},    // debts never give a negative quantity
        {0, 0, 10, 10, 1000, 0},
    };
    for (const Fall& c : faelle) {
        TestSpiel t("key M\nkey enter\n");
        frmTalvoran& f = t.f();
        f.AktuellerSpieler = 1;
        f.Geld(1) = c.geld;
        f.Schiffe(5) = Schiff{};
        // Stock and price are those of the planet in the ship's ZielStern, here 42, so both have
        // to be set there.
        f.Schiffe(5).ZielStern = 42;
        f.Schiffe(5).Beladung = c.beladung;
        f.Schiffe(5).Laderaum = c.laderaum;
        f.Sterne(42).Bestand = c.bestand;
        f.Sterne(42).Preis = c.preis;
        // The maximum of 200 is above every expected amount, so it never hides the limit that M
        // works out. The last argument is the ship; 0 there means none.
        ASSERT_TRUE(t.Ausfuehren([&] { f.ZAHL_EINGABE(0, 200, 150, 630, 15, Weiss, 4, 0, 5); }));
        EXPECT_EQ(f.Ergebnis, c.erwartet) << c.bestand << " " << c.geld;
    }
}

// As with Up in the list, the 7 isn't typed into the value. Its key flag ends the field, and the
// result stays 1.
TEST(ZahlEingabe, AKeyArrivingWhileUpShowsTheValueEndsTheField) {
    TestSpiel t("key up\n");
    t.fenster->printHook = [&](const std::string& text) {
        if (text == "    1") t.f().Form_KeyDown('7', 0);
    };
    ASSERT_TRUE(t.Ausfuehren([&] { t.f().ZAHL_EINGABE(0, 1000, 150, 630, 15, Weiss, 5, 0, 0); }));
    EXPECT_EQ(t.f().Ergebnis, 1);
}

// Space sets 0 and Back cuts 250 to 25; a 3 arriving during either print ends the field. During
// the print of a typed 7 the 3 is dropped, so the value is neither 73 nor confirmed.
TEST(ZahlEingabe, AKeyArrivingWhileTheValueIsShownEndsTheFieldUnlessADigitWasTyped) {
    struct Fall {
        const char* tasten;
        const char* gezeigt;  // the print during which a key arrives
        bool endet;
        Long ergebnis;
    };
    const Fall faelle[] = {
        {"key space\n", "    0", true, 0},
        {"key back\n", "   25", true, 25},
        {"key 7\n", "    7", false, 7},
    };
    for (const Fall& c : faelle) {
        TestSpiel t(c.tasten);
        t.fenster->printHook = [&](const std::string& text) {
            if (text == c.gezeigt) t.f().Form_KeyDown('3', 0);
        };
        EXPECT_EQ(t.Ausfuehren([&] { t.f().ZAHL_EINGABE(0, 1000, 150, 630, 15, Weiss, 5, 250, 0); }), c.endet)
            << c.tasten;
        // This holds for the waiting case too, because Ergebnis carries the current value while
        // the field is still open.
        EXPECT_EQ(t.f().Ergebnis, c.ergebnis) << c.tasten;
    }
}

}  // namespace
}  // namespace talvoran::test
