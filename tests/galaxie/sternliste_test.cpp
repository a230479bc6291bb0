// The star list: its planet panel, the cursor keys and map picks while it waits, the keys that
// arrive while it redraws, and how it ends.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/keymap.h"
#include "support/kleine_galaxie.h"
#include "support/spiel.h"

namespace talvoran::test {
namespace {

// The fixture's own game starts with an empty script, and tests append their input before they run
// the list. Tests that need several runs or a script from the start build their own TestSpiel and
// pass it to Galaxie.
struct Sternliste : ::testing::Test {
    TestSpiel t{""};
    frmTalvoran& f = t.f();

    // Systems 1 to 3 in all ten records; two players; every planet unexplored.
    void SetUp() override { Galaxie(t); }
    // Static, so that it can prepare a game other than the fixture's, also from a test that does
    // not use the fixture. Aldor has records 11 to 20, Bexa 21 to 30 and Cyra 31 to 40.
    static void Galaxie(TestSpiel& spiel) {
        frmTalvoran& g = spiel.f();
        HandgemachteGalaxie(g, {{"Aldor", 30, 40}, {"Bexa", 90, 20}, {"Cyra", -60, 8}});
        WareUeberall(g, 1);
        g.AnzahlSpieler = 2;
        g.AktuellerSpieler = 1;
        SpielerNamen(g, 2);
    }
    Schiff& Ship(int i, const char* kuerzel, Integer besitzer, Integer zustand, Integer ziel) {
        Schiff& s = f.Schiffe(i);
        s.TypKuerzel = kuerzel;
        s.TypName = kuerzel;
        s.Besitzer = besitzer;
        s.Zustand = zustand;
        s.ZielStern = ziel;
        // The ship count grows to the highest record used below 1000, so the gaps in between count
        // as well. Records from 1000 on, such as 1005 to 1007 for the traders, leave it alone.
        if (i > f.AnzahlSchiffe && i < 1000) f.AnzahlSchiffe = Integer(i);
        return s;
    }
};

std::uint32_t Pixel(TestSpiel& t, int x, int y) {
    return t.flaeche().PixelAt(x, y);
}

// The prints of the last panel: from the last name line on.
std::vector<std::string> LetzteTafel(const TestSpiel& t) {
    // The print at 30, 120 is the name line that opens a panel, so the last such entry marks the
    // start of the last panel. With no name line in the log the whole log is returned.
    const auto& log = t.fenster->Log();
    std::size_t ab = 0;
    for (std::size_t i = 0; i < log.size(); ++i)
        if (log[i].rfind("15 30 120 ", 0) == 0) ab = i;
    return {log.begin() + long(ab), log.end()};
}

// The name lines in the order printed.
std::vector<std::string> Namen(const TestSpiel& t) {
    std::vector<std::string> out;
    // The prefix with position and colour is 17 characters long, and what follows it is the
    // planet's name. As each panel prints one name, the result also counts the panels drawn.
    for (const auto& z : t.fenster->Log())
        if (z.rfind("15 30 120 FF00FF ", 0) == 0) out.push_back(z.substr(17));
    return out;
}

// Compares the picture pixel by pixel with the screen from its upper left corner on; one
// difference is enough for false. The key must name a picture of ImageList1, and names with
// umlauts have to go through Ansi first.
bool ZeigtBild(TestSpiel& t, const std::string& ansiKey, int x0, int y0) {
    const plat::Picture& b = *t.f().ImageList1.Bild(ansiKey);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (Pixel(t, x0 + x, y0 + y) != b.At(x, y)) return false;
    return true;
}

// The marker ring (radius 2, or 3 on SOL III) is white around the planet's dot, which shows through.
bool Markiert(TestSpiel& t, int planet) {
    // SOL's disc of radius 2 does not cover these two pixels, so white there comes from the ring.
    if (planet == SolIII) return Pixel(t, 753, 490) == Px(Weiss) && Pixel(t, 752, 492) == Px(Weiss);
    const Stern& s = t.f().Sterne(planet);
    // The map's projection: 1.25 pixels per unit around SOL at 750, 490, halves to the even
    // neighbour. Bexa at 90, 20 gives 862.5 and 515, hence pixel 862, 515. The centre has to be
    // neither white nor black, so the star map must be drawn before the list runs; without the dot
    // the marker does not count.
    const int x = int(Runden(750 + 1.25 * s.X)), y = int(Runden(490 + 1.25 * s.Y));
    return Pixel(t, x + 2, y) == Px(Weiss) && Pixel(t, x - 1, y - 2) == Px(Weiss) && Pixel(t, x, y) != Px(Weiss) &&
           Pixel(t, x, y) != Px(Schwarz);
}

// A KlickStern of -1 means that no planet was clicked, and the list opens at SOL III. The Esc
// causes one more pass that draws the panel again before the list ends, which is why the log holds
// everything twice.
TEST_F(Sternliste, OpenedFromTheMenuItShowsSolIIIAloneAndEndsOnEsc) {
    t.fenster->AddScript("key esc\n");
    Ship(1, "SST ", 1, ZustandGelandet, SolIII);  // SOL III never lists ships
    Ship(2, "SST ", 2, ZustandWerftBau, SolIII);
    // Red is laid over the panel first, so the black corners below prove that the list clears it.
    f.KastenFuellen(22, 92, 488, 548, Rot);
    f.STERNKARTE_ZEICHNEN();
    f.KlickStern = -1;

    // Ausfuehren yields true when the list returns by itself, and false when it is still waiting
    // as the script runs out.
    ASSERT_TRUE(t.Ausfuehren([&] { f.STERNLISTE(); }));
    const std::vector<std::string> sol = {"15 30 120 FF00FF Sol III", "15 340 120 FF00FF Entf.:   0"};
    std::vector<std::string> zweimal = sol;
    zweimal.insert(zweimal.end(), sol.begin(), sol.end());
    EXPECT_EQ(t.fenster->Log(), zweimal) << "the opening, then the pass of the Esc";
    EXPECT_EQ(Pixel(t, 25, 95), Px(Schwarz));
    EXPECT_EQ(Pixel(t, 485, 545), Px(Schwarz));
    EXPECT_TRUE(Markiert(t, SolIII));
    EXPECT_EQ(f.BildschirmName, "UNKNOWN");
    EXPECT_EQ(f.KlickStern, -1);
    // The list does not consume the key that ends it; flag and code are still set for the caller.
    EXPECT_EQ(f.TasteGedrueckt, An) << "the Esc stays posted";
    EXPECT_EQ(f.TastenCode, plat::vk::Escape);
    // The list leaves filling switched off; code that fills afterwards has to switch it on for
    // itself, as the star map does.
    EXPECT_FALSE(f.Flaeche().FillSolid());
}

// Enter also ends the list, so the Return with which the menu was left has to be cleared on entry.
// Otherwise the list would close at once instead of waiting.
TEST_F(Sternliste, WaitsUnderItsScreenNameWithTheKeyFlagCleared) {
    f.TasteGedrueckt = An;  // left by the menu
    f.TastenCode = plat::vk::Return;
    EXPECT_FALSE(t.Ausfuehren([&] { f.STERNLISTE(); }));
    EXPECT_EQ(f.BildschirmName, "STERNLIST");
    EXPECT_EQ(f.TasteGedrueckt, Aus);
}

// Listed are ships idle or attacking at this very planet, then the traders there; ships 8 to 12
// are each left out for one reason. Trader record 1006 appears despite its empty type, while ship
// 12 with an empty type counts as free. Stock and production are held in hundredths: 575 prints as
// 5,75 and 900 as 9. The distance is the system's rounded distance from SOL plus the orbit: 30 and
// 40 give 50, and orbit 1 makes it 51.
TEST_F(Sternliste, ThePanelOfAPlanetWithShipsTradersAndAPortal) {
    Stern& p = f.Sterne(14);
    p.Produktion = 900;
    p.Bestand = 575;
    p.Ware = 3;
    p.Portal = An;
    p.Orbit = 1;
    Ship(1, "SST ", 1, ZustandGelandet, 14);
    Ship(2, "FSS ", BesitzerPiraten, ZustandAngriff, 14);
    Ship(3, "FSS ", 2, ZustandGelandet, 14);
    Ship(4, "TST ", 1, ZustandGelandet, 14);
    Ship(5, " XS ", 2, ZustandGelandet, 14);
    Ship(6, "TSR ", 1, ZustandGelandet, 14);
    Ship(7, "XXL ", 1, ZustandGelandet, 14);
    Ship(8, "SST ", 2, ZustandUnterwegs, 14);  // travelling there
    Ship(9, "TSR ", 2, ZustandGekoppelt, 14);  // coupled to a freighter
    Ship(10, "SST ", 1, ZustandWerftBau, 14);  // in the spacedocks
    Ship(11, "SST ", 1, ZustandGelandet, 15);  // another planet of the system
    Ship(12, "", 0, ZustandGelandet, 14);      // a freed record
    Ship(1006, "", 0, ZustandGelandet, 14);
    Ship(1007, "", 0, ZustandUnterwegs, 14);
    Ship(1005, "", 0, ZustandGelandet, 15);
    f.STERNKARTE_ZEICHNEN();
    f.KlickStern = 14;
    // The pause puts the Esc at a later instant than the opening, so that the two are handled in
    // separate passes.
    t.fenster->AddScript("wait 10\nkey esc\n");

    ASSERT_TRUE(t.Ausfuehren([&] { f.STERNLISTE(); }));
    const std::vector<std::string> tafel = {
        "15 30 120 FF00FF Aldor IV",
        "15 340 120 FF00FF Entf.:  51",
        "15 40 150 FF00FF Ware:         G-Stahl",
        "15 40 180 FF00FF Lagerbestand: 5,75",
        "15 40 210 FF00FF Produktion:   9",
        "15 40 242 FF00FF SST    1 (Eigent. Anna)",
        "15 40 264 FF00FF FSS    2 (Eigent. Piraten)",
        "15 40 286 FF00FF FSS    3 (Eigent. Bert)",
        "15 40 308 FF00FF TST    4 (Eigent. Anna)",
        "15 40 330 FF00FF  XS    5 (Eigent. Bert)",
        "15 40 352 FF00FF TSR    6 (Eigent. Anna)",
        "15 40 374 FF00FF XXL    7 (Eigent. Anna)",
        "15 40 396 FF00FF HSZ    3 (Eigent. Händler)",
    };
    std::vector<std::string> zweimal = tafel;
    zweimal.insert(zweimal.end(), tafel.begin(), tafel.end());
    EXPECT_EQ(t.fenster->Log(), zweimal) << "the first pass shows the clicked planet, the Esc redraws it";
    EXPECT_TRUE(Markiert(t, 14));

    const struct {
        const char* bild;
        int x, y;
    } bilder[] = {{"FrachterKlein", 400, 236},     {"PiratenKlein", 440, 258}, {"KreuzerKlein", 400, 280},
                  {"FrachterKlein", 440, 302},     {"ScoutKlein", 400, 324},   {"RaumstationKlein", 440, 346},
                  {"GroßfrachterKlein", 400, 368}, {"HändlerKlein", 440, 390}, {"PortalKlein", 380, 165}};
    // Rows are 22 pixels apart from 242 on; each picture starts 6 above its text and alternates
    // between 400 and 440. A pirate ship gets the pirates' picture whatever its type. A ninth row
    // would have its picture at 400, 412 and so cover the pixel checked last.
    for (const auto& b : bilder) EXPECT_TRUE(ZeigtBild(t, Ansi(b.bild), b.x, b.y)) << b.bild << " at " << b.y;
    EXPECT_EQ(Pixel(t, 420, 420), Px(Schwarz)) << "no ninth row";
}

// Row 16 stands at 242 + 15 * 22 = 572, while the panel's area ends at 548. The five lines before
// the ships are name, distance, goods, stock and production.
TEST_F(Sternliste, NothingLimitsTheRowsThatRunIntoTheActionBox) {
    f.Sterne(14).Produktion = 100;
    for (int i = 1; i <= 16; ++i) Ship(i, "SST ", 1, ZustandGelandet, 14);
    f.STERNKARTE_ZEICHNEN();
    f.KlickStern = 14;
    t.fenster->AddScript("wait 10\nkey esc\n");
    ASSERT_TRUE(t.Ausfuehren([&] { f.STERNLISTE(); }));
    const std::vector<std::string> tafel = LetzteTafel(t);
    ASSERT_EQ(tafel.size(), 5u + 16u);
    EXPECT_EQ(tafel.back(), "15 40 572 FF00FF SST   16 (Eigent. Anna)") << "the 16th row, below the panel";
    EXPECT_TRUE(ZeigtBild(t, "FrachterKlein", 440, 566));
}

TEST(SternlisteBilder, ThePicturesOfTheShipRowsDiffer) {
    // Otherwise the picture checks above could not tell them apart.
    TestSpiel t;
    const plat::Picture& frachter = *t.f().ImageList1.Bild("FrachterKlein");
    // Each picture is compared with the freighter's, not with the others.
    for (const char* k : {"KreuzerKlein", "PiratenKlein", "ScoutKlein", "RaumstationKlein", "HändlerKlein"})
        EXPECT_NE(t.f().ImageList1.Bild(Ansi(k))->pixels, frachter.pixels) << k;
}

TEST_F(Sternliste, ThePanelByKindOfPlanet) {
    struct Fall {
        const char* was;
        int planet;
        // Changes the prepared galaxy before the map is drawn and the list opens, so the map
        // already shows the altered state.
        std::function<void(frmTalvoran&)> stand;
        std::vector<std::string> tafel;
    };
    const Fall faelle[] = {
        {"SOL III opened by a click: the short panel",
         SolIII,
         [](frmTalvoran&) {},
         {"15 30 120 FF00FF Sol III", "15 340 120 FF00FF Entf.:   0"}},
        {"planet X of a system",
         20,
         [](frmTalvoran& g) {
             // Orbits count toward SOL as well: Aldor's 50 with orbit -2 gives 48. A trailing zero
             // is dropped, so 150 prints as 1,5 and 9500 as 95.
             g.Sterne(20).Produktion = 150;
             g.Sterne(20).Bestand = 9500;
             g.Sterne(20).Orbit = -2;
         },
         {"15 30 120 FF00FF Aldor X", "15 340 120 FF00FF Entf.:  48", "15 40 150 FF00FF Ware:         Getreide",
          "15 40 180 FF00FF Lagerbestand: 95", "15 40 210 FF00FF Produktion:   1,5"}},
        {"unexplored: nothing but the note, whatever stands there",
         25,
         [](frmTalvoran& g) {
             // Headquarters, portal, stock and a ship are all set here, and none of them may show
             // while the production is 0. Bexa's 92.2 is rounded to 92.
             g.Schiffe(Piratenhauptquartier).ZielStern = 25;
             g.Sterne(25).Portal = An;
             g.Sterne(25).Bestand = 700;
             g.Schiffe(1).TypKuerzel = "SST ";
             g.Schiffe(1).Besitzer = 1;
             g.Schiffe(1).ZielStern = 25;
             g.AnzahlSchiffe = 1;
         },
         {"15 30 120 FF00FF Bexa V", "15 340 120 FF00FF Entf.:  92", "15 40 150 FF00FF -- noch unerforscht --"}},
        {"the explored headquarters: no stock, no production, but its ships",
         26,
         [](frmTalvoran& g) {
             // Stock and production are set to values that would print, so their absence shows
             // that the headquarters line replaces both.
             g.Schiffe(Piratenhauptquartier).ZielStern = 26;
             g.Sterne(26).Produktion = 333;
             g.Sterne(26).Bestand = 1;
             g.Sterne(26).Ware = 4;
             g.Schiffe(1).TypKuerzel = "FSS ";
             g.Schiffe(1).Besitzer = BesitzerPiraten;
             g.Schiffe(1).ZielStern = 26;
             g.AnzahlSchiffe = 1;
         },
         {"15 30 120 FF00FF Bexa VI", "15 340 120 FF00FF Entf.:  92", "15 40 150 FF00FF Ware:         Gewürze",
          "15 40 180 FF00FF Piratenhauptquartier", "15 40 242 FF00FF FSS    1 (Eigent. Piraten)"}},
        {"small stock and odd production",
         31,
         [](frmTalvoran& g) {
             // The smallest stock keeps its leading zero, 0,01. Cyra's 60.53 rounds up to 61, so
             // the distance is not simply cut off.
             g.Sterne(31).Produktion = 333;
             g.Sterne(31).Bestand = 1;
         },
         {"15 30 120 FF00FF Cyra I", "15 340 120 FF00FF Entf.:  61", "15 40 150 FF00FF Ware:         Getreide",
          "15 40 180 FF00FF Lagerbestand: 0,01", "15 40 210 FF00FF Produktion:   3,33"}},
        {"a distance of three digits fills the field",
         32,
         [](frmTalvoran& g) {
             // All ten records are moved, because the planets of a system share its place. The
             // number is right-justified in four characters, so 999 still leaves one blank after
             // the colon.
             for (int k = 31; k <= 40; ++k) g.Sterne(k).X = 999, g.Sterne(k).Y = 0;
         },
         {"15 30 120 FF00FF Cyra II", "15 340 120 FF00FF Entf.: 999", "15 40 150 FF00FF -- noch unerforscht --"}},
        {"a distance of four digits follows the colon",
         33,
         [](frmTalvoran& g) {
             for (int k = 31; k <= 40; ++k) g.Sterne(k).X = 1000, g.Sterne(k).Y = 0;
         },
         {"15 30 120 FF00FF Cyra III", "15 340 120 FF00FF Entf.:1000", "15 40 150 FF00FF -- noch unerforscht --"}},
    };
    for (const Fall& c : faelle) {
        TestSpiel s("wait 10\nkey enter\n");
        Galaxie(s);
        c.stand(s.f());
        s.f().STERNKARTE_ZEICHNEN();
        // Painted after the map and before the list, so that whatever the list fails to clear
        // stays red.
        s.f().KastenFuellen(22, 92, 488, 548, Rot);
        s.f().KlickStern = c.planet;
        ASSERT_TRUE(s.Ausfuehren([&] { s.f().STERNLISTE(); })) << c.was;
        EXPECT_EQ(LetzteTafel(s), c.tafel) << c.was;
        EXPECT_EQ(Namen(s).size(), 2u) << c.was << ": one panel for the click, one for the Enter";
        // At X 999 or 1000 the projected dot lies far to the right of the map, whose last column
        // is 998, so there is no marker to look for.
        if (s.f().Sterne(c.planet).X < 200) {
            EXPECT_TRUE(Markiert(s, c.planet)) << c.was;
        }
        // This pixel lies where a portal picture would be. It is black only if the red was cleared
        // and no portal drawn, also for the unexplored planet that has one.
        EXPECT_EQ(Pixel(s, 420, 200), Px(Schwarz)) << c.was << ": no portal picture";
        EXPECT_EQ(s.f().TastenCode, plat::vk::Return);
    }
}

// Space switches the mode. In the first, up leads from SOL III to the first planet, record 11, and
// down from SOL III to the last, record 40. In the second, the arrows go to a neighbouring system
// on the map, Tab to the next one, a letter to the system with that initial and the dot back to
// SOL III. Each of the 12 keys draws one panel after the opening one, including the space keys and
// the last right, which leave the planet as it is.
TEST_F(Sternliste, KeysMoveTheCursorInBothModes) {
    // Bexa lies to the right of Aldor, and Aldor is the nearest system to the left of Bexa.
    f.STERNKARTE_ZEICHNEN();
    t.fenster->AddScript(
        "key up\nkey space\nkey right\nkey left\nkey tab\nkey A\nkey C\nkey .\nkey space\n"
        "key down\nkey right\nkey enter\n");
    ASSERT_TRUE(t.Ausfuehren([&] { f.STERNLISTE(); }));
    EXPECT_EQ(Namen(t),
              (std::vector<std::string>{"Sol III", "Aldor I", "Aldor I", "Bexa I", "Aldor I", "Bexa I", "Aldor I",
                                        "Cyra I", "Sol III", "Sol III", "Cyra X", "Cyra X", "Cyra X"}));
    EXPECT_TRUE(Markiert(t, 40));
    EXPECT_EQ(Pixel(t, 753, 490), Px(Schwarz)) << "the SOL III marker was erased";
}

// The click is one pixel off the dot in both directions and still picks the system, at its first
// planet. The up key would have shown a further planet, but no panel for it appears; the third
// name comes from the Esc.
TEST_F(Sternliste, AMapPickMovesTheCursorAndAKeyOfTheSameInstantIsLost) {
    // Bexa's dot at (862, 515).
    t.fenster->AddScript("at 100 click 863 516\nat 100 key up\nwait 200\nkey esc\n");
    f.STERNKARTE_ZEICHNEN();
    ASSERT_TRUE(t.Ausfuehren([&] { f.STERNLISTE(); }));
    EXPECT_EQ(Namen(t), (std::vector<std::string>{"Sol III", "Bexa I", "Bexa I"}));
    EXPECT_EQ(f.KlickKarte, -1);
    EXPECT_TRUE(Markiert(t, 21));
    EXPECT_EQ(Pixel(t, 753, 490), Px(Schwarz));
}

// No panel is drawn for the click: the two names are the opening and the Esc.
TEST_F(Sternliste, AClickBesideEverySystemChangesNothing) {
    t.fenster->AddScript("click 900 700\nkey esc\n");
    ASSERT_TRUE(t.Ausfuehren([&] { f.STERNLISTE(); }));
    EXPECT_EQ(Namen(t), (std::vector<std::string>{"Sol III", "Sol III"}));
}

// The key arrives from inside the print of "Aldor I", while the panel for the up key is being
// drawn. Up and Tab are dropped there, so those scripts need an Esc of their own to finish. Enter
// and Esc end the list without another panel, which is why their scripts stop after the first key.
TEST_F(Sternliste, AKeyPostedWhileThePanelIsRedrawnIsLostButEnterEndsTheScreen) {
    struct Fall {
        int taste;
        const char* skript;
        std::vector<std::string> namen;
    };
    const Fall faelle[] = {
        {plat::vk::Up, "key up\nkey esc\n", {"Sol III", "Aldor I", "Aldor I"}},
        {plat::vk::Tab, "key up\nkey esc\n", {"Sol III", "Aldor I", "Aldor I"}},
        {plat::vk::Return, "key up\n", {"Sol III", "Aldor I"}},
        {plat::vk::Escape, "key up\n", {"Sol III", "Aldor I"}},
    };
    for (const Fall& c : faelle) {
        TestSpiel s(c.skript);
        Galaxie(s);
        bool gepostet = false;
        s.fenster->printHook = [&](const std::string& text) {
            // Posts once only, since the pass of the Esc prints "Aldor I" again.
            if (text == "Aldor I" && !gepostet) {
                gepostet = true;
                s.f().Form_KeyDown(Integer(c.taste), 0);
            }
        };
        ASSERT_TRUE(s.Ausfuehren([&] { s.f().STERNLISTE(); })) << c.taste;
        EXPECT_EQ(Namen(s), c.namen) << c.taste;
        EXPECT_EQ(s.f().BildschirmName, "UNKNOWN");
    }
}

TEST(SternlisteImSpiel, TheMenuOpensItAtSolIIIOrAtTheClickedPlanet) {
    struct Fall {
        const char* skript;
        const char* erster;
    };
    const Fall faelle[] = {{"key L\nkey enter\nkey esc\n", "Sol III"},
                           {"click 600 260\nwait 10\nkey esc\n", "Bexa VII"}};
    for (const Fall& c : faelle) {
        TestSpiel t(c.skript);
        Sternliste::Galaxie(t);
        frmTalvoran& f = t.f();
        f.BuchstabenKuerzel(1) = "*";
        f.Rang(1) = f.Rang(2) = 1;
        // The click at 600, 260 falls inside this zone of 510 to 990 by 255 to 275, and its last
        // value is the planet: 27, the seventh of Bexa's records 21 to 30.
        f.KlickZonen(1) = KlickZone{510, 255, 990, 275, -1, 27};
        // False is the expected result: the list has ended, but the menu that called it is waiting
        // when the script runs out.
        EXPECT_FALSE(t.Ausfuehren([&] { f.SPIELZUEGE(); }));
        EXPECT_EQ(Namen(t).front(), c.erster) << c.skript;
        EXPECT_EQ(f.BildschirmName, "HAUPT") << "the menu waits again";
        // Back at -1, so the planet clicked before does not decide where the list opens next time.
        EXPECT_EQ(f.KlickStern, -1);
    }
}

}  // namespace
}  // namespace talvoran::test
