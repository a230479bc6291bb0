// The message queue and its panel: rows, pages, the F3 key and the click zones of the rows.
#include <gtest/gtest.h>

#include <vector>

#include "support/spiel.h"

namespace talvoran::test {
namespace {

struct Meldungen : ::testing::Test {
    TestSpiel t;
    // f refers into t, so t has to be declared first: members are initialised in the order of
    // their declaration.
    frmTalvoran& f = t.f();

    // The default argument also makes this the default constructor that TEST_F needs; a derived
    // fixture can hand over a script of input instead.
    explicit Meldungen(const std::string& skript = "") : t(skript) {
        f.Sterne(11).Ware = 1;  // a galaxy exists: F3 pages
        f.MeldungSeite = 1;
    }
    // All 200 lines are written, those past n as empty text, so nothing from an earlier filling
    // can show. The count is set directly, without going through MELDUNG_ANHAENGEN; -1 stands for
    // no linked planet.
    void Fuellen(int n) {
        for (int i = 1; i <= 200; ++i) {
            f.MeldungText(i) = i <= n ? "Zeile " + ZahlText(i) : "";
            f.MeldungFarbe(i) = Cyan;
            f.MeldungStern(i) = -1;
        }
        f.MeldungAnzahl = Integer(n);
    }
    void Zeichnen() {
        t.fenster->ClearLog();
        // The log was cleared just before, so Gedruckt sees this drawing alone. A failing ASSERT
        // leaves only this helper, and the test itself goes on.
        ASSERT_TRUE(t.Ausfuehren([&] { f.MELDUNGEN_ANZEIGEN(); }));
    }
    // The panel's prints as "y text".
    std::vector<std::string> Gedruckt() const {
        // Size, x and colour are dropped: "15 510 255 00FFFF Zeile 1" becomes "255 Zeile 1". An
        // empty row keeps its blank, as in "655 ", which is the form Zeilen builds for it.
        std::vector<std::string> r;
        for (const std::string& zeile : t.fenster->Log()) {
            const std::size_t y = zeile.find(' ', 3) + 1;  // after "15 510 " or "15 610 "
            const std::size_t farbe = zeile.find(' ', y);
            r.push_back(zeile.substr(y, farbe - y) + zeile.substr(zeile.find(' ', farbe + 1)));
        }
        return r;
    }
    // Rows begin at y 255 and are 25 apart, with the empty ones following on. Zeilen(18, 20, 14)
    // gives 17 rows, the last at 255 + 16 * 25 = 655.
    static std::vector<std::string> Zeilen(int erste, int letzte, int leere) {
        std::vector<std::string> r;
        int y = 255;
        for (int i = erste; i <= letzte; ++i, y += 25) r.push_back(ZahlText(y) + " Zeile " + ZahlText(i));
        for (int k = 0; k < leere; ++k, y += 25) r.push_back(ZahlText(y) + " ");
        return r;
    }
    static std::vector<std::string> MitHinweis(std::vector<std::string> r) {
        r.push_back("705 < F3: Weitere Meldungen >");
        return r;
    }
    // The x values are left out, since a zone out of use may keep old ones.
    void ZoneInert(int z) {
        EXPECT_EQ(f.KlickZonen(z).Y1, 0) << z;
        EXPECT_EQ(f.KlickZonen(z).Y2, 0) << z;
        EXPECT_EQ(f.KlickZonen(z).SchiffNr, -1) << z;
        EXPECT_EQ(f.KlickZonen(z).SternNr, -1) << z;
    }
};

TEST_F(Meldungen, NineteenLinesShowOnOneScreenWithoutTheHint) {
    Fuellen(19);
    // White is painted inside the panel beforehand, so the dark pixel checked below can only come
    // from the panel clearing itself.
    f.KastenFuellen(900, 500, 910, 510, Weiss);
    Zeichnen();
    EXPECT_EQ(Gedruckt(), Zeilen(1, 19, 0));
    EXPECT_EQ(t.fenster->Log()[0], "15 510 255 00FFFF Zeile 1");
    EXPECT_EQ(t.flaeche().PixelAt(905, 505), 0u) << "the panel's inside is cleared";
    for (int r = 1; r <= 19; ++r) {
        const KlickZone& z = f.KlickZonen(r);
        EXPECT_EQ(z.X1, 510);
        EXPECT_EQ(z.Y1, 230 + 25 * r);
        EXPECT_EQ(z.X2, 990);
        EXPECT_EQ(z.Y2, 250 + 25 * r);
    }
    ZoneInert(20);

    // Below 20 lines F3 turns the page number, yet the panel still shows every line.
    t.fenster->ClearLog();
    // 114 is the key code of F3.
    f.Form_KeyDown(114, 0);
    EXPECT_EQ(f.MeldungSeite, 2);
    EXPECT_EQ(Gedruckt(), Zeilen(1, 19, 0));
}

TEST_F(Meldungen, TwentyLinesArePagedBySeventeenAndF3TurnsBackToTheFirstPage) {
    Fuellen(20);
    // Values other than the cleared ones show which fields the drawing resets: Y1, Y2 and both
    // links, but not X1.
    f.KlickZonen(19) = KlickZone{1, 2, 3, 4, 5, 6};
    Zeichnen();
    EXPECT_EQ(Gedruckt(), MitHinweis(Zeilen(1, 17, 0)));
    EXPECT_EQ(t.fenster->Log().back(), "15 610 705 FFFF00 < F3: Weitere Meldungen >");
    for (int z = 18; z <= 20; ++z) ZoneInert(z);
    EXPECT_EQ(f.KlickZonen(19).X1, 1) << "an unused zone keeps its x";

    t.fenster->ClearLog();
    f.Form_KeyDown(114, 0);
    EXPECT_EQ(f.MeldungSeite, 2);
    EXPECT_EQ(Gedruckt(), MitHinweis(Zeilen(18, 20, 14)));
    EXPECT_EQ(f.KlickZonen(17).Y1, 655);
    EXPECT_EQ(f.KlickZonen(17).SternNr, -1);

    t.fenster->ClearLog();
    // Two pages of 17 cover all 20 lines, so the next press goes back to page 1.
    f.Form_KeyDown(114, 0);
    EXPECT_EQ(f.MeldungSeite, 1);
    EXPECT_EQ(Gedruckt(), MitHinweis(Zeilen(1, 17, 0)));
}

// The first code found decides alone. If no usable number follows it, the ship is 0 and neither a
// later code nor the planet is tried: "XXL 8 (Anna) und SST 1E9 (Anna)" gives 0, not 8. Only a
// line without a code has ship -1 and takes over its planet.
TEST_F(Meldungen, ZonesLinkTheShipNamedByTheFirstCodeOfTheSearchOrderOrElseTheLinkedPlanet) {
    struct Fall {
        const char* zeile;
        Long stern;  // MeldungStern of the line
        Long schiffNr, sternNr;
    };
    const Fall faelle[] = {
        {"SST 12 (Anna) landet auf Ankor III", -1, 12, -1},
        {"TST 5 (Anna) tankt, SST 12 (Anna) wartet", -1, 12, -1},  // "SST " is searched first
        {"SST 12 (Anna) schleppt TSR 40 (Anna) ab", -1, 12, -1},
        {" XS 7 (Bert) landet auf Ankor III", -1, 7, -1},
        {"FSS 3: Angriff auf SST 12", -1, 0, -1},  // no blank after the number: nothing read
        {"Hauptquartier zerstört von FSS 14", -1, 0, -1},
        {"SST 1 2 (Anna) landet", -1, 12, -1},   // blanks inside the number are skipped
        {"SST 12.5 (Anna) landet", -1, 12, -1},  // rounded, ties to even
        {"SST 13.5 (Anna) landet", -1, 14, -1},
        {"SST x (Anna) landet", -1, 0, -1},
        {"Ernennung: SST 99999 zum Kaufmann", -1, 0, -1},  // beyond the ship table
        {"XXL 8 (Anna) und SST 1E9 (Anna)", -1, 0, -1},
        {"SST 12 (Anna) meldet", 57, 12, -1},  // a named ship wins over the planet
        {"Ankor VII meldet 90t Getreide", 57, -1, 57},
        {"sst 4 (Anna) landet", 0, -1, 0},  // codes are case-sensitive
        {"    -- keine aktuellen Meldungen --    ", -1, -1, -1},
    };
    // There are 16 cases, fewer than the 17 rows of a page, so the same rows can be compared in
    // both layouts.
    const int n = int(std::size(faelle));
    Fuellen(n);
    for (int i = 1; i <= n; ++i) {
        f.MeldungText(i) = Ansi(faelle[i - 1].zeile);
        f.MeldungStern(i) = faelle[i - 1].stern;
    }
    // On one screen or on pages, the zones read alike.
    for (int seite : {1, 0}) {
        SCOPED_TRACE(seite ? "one screen" : "pages");
        // A count of 20 is enough to switch to pages; the cases all stay on page 1.
        if (!seite) f.MeldungAnzahl = 20;
        Zeichnen();
        for (int r = 1; r <= n; ++r) {
            EXPECT_EQ(f.KlickZonen(r).SchiffNr, faelle[r - 1].schiffNr) << faelle[r - 1].zeile;
            EXPECT_EQ(f.KlickZonen(r).SternNr, faelle[r - 1].sternNr) << faelle[r - 1].zeile;
        }
    }
}

TEST_F(Meldungen, AClickOnARowPicksTheOwnShipItNames) {
    Fuellen(2);
    f.MeldungText(2) = "SST 4 (Anna) landet auf Ankor III";
    // The ship belongs to the player whose turn it is, as the click is meant to pick an own ship.
    f.Schiffe(4).Besitzer = 1;
    f.Schiffe(4).ZielStern = 13;
    f.AktuellerSpieler = 1;
    Zeichnen();
    f.BildschirmName = "HAUPT";
    // Row 2 reaches from y 280 to 300 and from x 510 to 990, so the point 600, 290 lies inside it.
    f.Form_MouseUp(1, 0, 600, 290);
    EXPECT_EQ(f.KlickSchiff, 4);
}

TEST_F(Meldungen, ThePanelNeverReadsPastTheTwoHundredLinesOfTheQueue) {
    for (int i = 1; i <= 201; ++i) f.MELDUNG_ANHAENGEN("Zeile " + ZahlText(i), Cyan, i == 201 ? 77 : -1);
    EXPECT_EQ(f.MeldungAnzahl, 200);
    EXPECT_EQ(f.MeldungText(200), "Zeile 200");

    // Page 12 would show lines 188 to 204.
    f.MeldungSeite = 12;
    f.MeldungText(189) = "SST 5 (Anna) x";  // a linked row before the end keeps its zone
    Zeichnen();
    const std::vector<std::string> gedruckt = Gedruckt();
    EXPECT_EQ(gedruckt[12], "555 Zeile 200");
    for (int r = 14; r <= 17; ++r) {
        EXPECT_EQ(gedruckt[std::size_t(r - 1)], ZahlText(230 + 25 * r) + " ");
        EXPECT_EQ(f.KlickZonen(r).Y1, 230 + 25 * r) << "the row is drawn";
        EXPECT_EQ(f.KlickZonen(r).SchiffNr, -1);
        EXPECT_EQ(f.KlickZonen(r).SternNr, -1);
    }
    EXPECT_EQ(f.KlickZonen(2).SchiffNr, 5);
}

TEST_F(Meldungen, AppendingSetsTextAndColourAndOnlyAPlanetLinkWhenGiven) {
    Fuellen(0);
    // This 0 differs from the -1 of Fuellen, so the check below can tell that appending without a
    // planet leaves the old link untouched.
    f.MeldungStern(2) = 0;  // never used since start-up
    f.MELDUNG_ANHAENGEN("Ankor III meldet 90t Getreide", Weiss, 13);
    f.MELDUNG_ANHAENGEN("SST 4 (Anna) landet", Cyan);
    EXPECT_EQ(f.MeldungAnzahl, 2);
    EXPECT_EQ(f.MeldungText(1), "Ankor III meldet 90t Getreide");
    EXPECT_EQ(f.MeldungFarbe(1), Weiss);
    EXPECT_EQ(f.MeldungStern(1), 13);
    EXPECT_EQ(f.MeldungStern(2), 0);
    EXPECT_EQ(f.MeldungFarbe(2), Cyan);
}

struct MeldungenMitF3 : Meldungen {
    // The script presses F3 at time 0, so the key is already waiting when the panel is drawn.
    MeldungenMitF3() : Meldungen("at 0 key f3\n") {}
};

TEST_F(MeldungenMitF3, AnF3DuringTheDrawingDrawsTheNextPageOnceAfterIt) {
    Fuellen(40);
    Zeichnen();
    EXPECT_EQ(f.MeldungSeite, 2);
    // The log is not cleared between the two drawings, so it must hold all of page 1 and then all
    // of page 2. A page broken off halfway or drawn twice would make the comparison fail.
    std::vector<std::string> erwartet = MitHinweis(Zeilen(1, 17, 0));
    std::vector<std::string> danach = MitHinweis(Zeilen(18, 34, 0));
    erwartet.insert(erwartet.end(), danach.begin(), danach.end());
    EXPECT_EQ(Gedruckt(), erwartet);
    EXPECT_EQ(f.KlickZonen(1).Y1, 255);
}

}  // namespace
}  // namespace talvoran::test
