// The ship panel: its text lines by type and state, the type pictures, the fuel gauge, the cargo
// grid, the equipment icons, a station's fuel units and the portal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/flotte.h"
#include "support/kleine_galaxie.h"

namespace talvoran::test {
namespace {

// Planets 11..20 lie in "Alpha" at (0, 40), 21..30 in "Beta" at (30, 0); SOL III at (0, 0).
struct Panel {
    // f refers into t, and members are built in the order they are declared, so t must stay in
    // front of f.
    TestSpiel t;
    frmTalvoran& f;

    Panel() : f(t.f()) {
        // SOL III at (0, 0) is 40 away from Alpha and 30 from Beta; Alpha and Beta are 50 apart.
        // The travelling case below expects the 40.
        HandgemachteGalaxie(f, {{"Alpha", 0, 40}, {"Beta", 30, 0}});
        WareUeberall(f, 1);
        f.AnzahlSpieler = 2;
        f.AktuellerSpieler = 1;
        f.AnzahlSchiffe = 20;
    }
    // A ship of the given type (1..6) with a full tank of 30.
    Schiff& Neu(int nr, int typ, Integer ziel = SolIII, Integer zustand = ZustandGelandet) {
        return SchiffVomTyp(f, nr, typ, 1, ziel, zustand);
    }
    void Zeigen(int nr) {
        // An ASSERT in a helper leaves only the helper: after a failed drawing the calling test
        // goes on and checks whatever the window holds.
        ASSERT_TRUE(t.Ausfuehren([&] { f.SCHIFF_ANZEIGEN(Integer(nr)); }));
    }

    // The panel's lines, "y text", in the order printed.
    std::vector<std::string> Zeilen() const {
        // A log entry reads "size x y colour text". "15 30 " takes six characters, so y starts at
        // index 6 and ends at the next blank; the colour follows for six digits, and the text
        // begins 8 behind that blank. From "15 30 140 FF00FF Ziel: Alpha II" comes "140 Ziel:
        // Alpha II". An entry at another x, size or colour fails the test instead of being
        // skipped.
        std::vector<std::string> r;
        for (const std::string& z : t.fenster->Log()) {
            EXPECT_TRUE(z.starts_with("15 30 ")) << z;
            EXPECT_EQ(z.substr(z.find(' ', 6) + 1, 6), "FF00FF") << z;
            r.push_back(z.substr(6, z.find(' ', 6) - 6) + " " + z.substr(z.find(' ', 6) + 8));
        }
        return r;
    }
    // The picture of the key stands whole with its corner at (x, y).
    bool BildBei(const std::string& schluessel, int x, int y) {
        // An unknown key gives no picture and counts as not drawn. Otherwise each pixel must
        // match, so a picture that a later one partly covers fails too.
        const plat::Picture* b = f.ImageList1.Bild(schluessel);
        if (!b) return false;
        for (int v = 0; v < b->height; ++v)
            for (int u = 0; u < b->width; ++u)
                if (t.flaeche().PixelAt(x + u, y + v) != b->At(u, v)) return false;
        return true;
    }
    // Both corners belong to the area. Black is what the cleared panel shows, so this stands for
    // "nothing visible was drawn here".
    bool Schwarz_(int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (t.flaeche().PixelAt(x, y) != Px(Schwarz)) return false;
        return true;
    }
};

// Each case builds its own panel, so no ship or log line carries over. Comparing the whole list
// also checks the printing order and the absence of lines, such as the damage line of an undamaged
// ship.
TEST(SchiffAnzeigen, LinesByTypeAndState) {
    struct Fall {
        const char* was;
        std::function<void(Panel&)> aufbau;
        int nr;
        std::vector<std::string> zeilen;
    };
    const Fall faelle[] = {
        {"a tanker keeps the blanks of its name and code",
         [](Panel& p) { p.Neu(7, 2, 12); },
         7,
         {"110 Tanker         TST  7", "140 Ziel: Alpha II", "170 - gelandet -",
          "230 Treibstoff: ", "290 Bewaffnung:  0", "320 Laderaum:  0t"}},
        {"a station at its planet is in orbit; damage and weapons",
         [](Panel& p) {
             // Planet 20 is the tenth of Alpha, hence the X. With damage set, the line at y 260
             // comes in between fuel and weapons.
             Schiff& s = p.Neu(12, 5, 20);
             s.Schaden = 25;
             s.Bewaffnung = 6;
         },
         12,
         {"110 Raumstation    TSR  12", "140 Ziel: Alpha X", "170 - im Orbit -",
          "230 Treibstoff: ", "260 Schaden:  25%", "290 Bewaffnung:  6", "320 Laderaum:  0t"}},
        {"travelling: the whole trip's length, and the rounds to go",
         [](Panel& p) {
             // Distance and duration take the place of the state line. The 40 is the way from SOL
             // III to Alpha I, although only 17 rounds remain; a freighter without super fuel
             // shows its Restdauer unchanged.
             Schiff& s = p.Neu(3, 1, 11, ZustandUnterwegs);
             s.HerkunftStern = 3;
             s.Restdauer = 17;
             s.Laderaum = 0;
         },
         3,
         {"110 Frachter      SST  3", "140 Ziel: Alpha I", "170 Entfernung: 40", "200 Dauer:      17",
          "230 Treibstoff: ", "290 Bewaffnung:  0", "320 Laderaum:  0t"}},
        {"a teleport jump is 1 long",
         [](Panel& p) {
             // A negative origin marks a teleport: the ship comes from planet 11. Its distance
             // must read 1, not the 50 that lie between Alpha and Beta on the map.
             Schiff& s = p.Neu(3, 6, 21, ZustandUnterwegs);
             s.HerkunftStern = -11;
             s.Restdauer = 1;
         },
         3,
         {"110 Großfrachter   XXL  3", "140 Ziel: Beta I", "170 Entfernung: 1", "200 Dauer:      1",
          "230 Treibstoff: ", "290 Bewaffnung:  0", "320 Laderaum:  0t"}},
        {"an attack on the headquarters; the victim is no coupling",
         [](Panel& p) {
             // Partner holds the victim during an attack and the other half of the pair in a
             // coupling. The state must therefore be looked at first, or the last line would say
             // "Gekoppelt mit" instead of giving the hold.
             Schiff& s = p.Neu(4, 3, 25, ZustandAngriff);
             s.Partner = Piratenhauptquartier;
             s.Bewaffnung = 4;
         },
         4,
         {"110 Kreuzer        FSS  4", "140 Ziel: Beta V", "170 - im Angriff auf Hauptquartier -",
          "230 Treibstoff: ", "290 Bewaffnung:  4", "320 Laderaum:  0t"}},
        {"an attack on a ship names its code and number",
         [](Panel& p) {
             // The victim belongs to 7, who is neither of the two players; the line still names it
             // by code and number alone.
             p.Neu(4, 3, 25, ZustandAngriff).Partner = 15;
             p.Neu(15, 1, 25).Besitzer = 7;
         },
         4,
         {"110 Kreuzer        FSS  4", "140 Ziel: Beta V", "170 - im Angriff auf SST 15 -",
          "230 Treibstoff: ", "290 Bewaffnung:  0", "320 Laderaum:  0t"}},
        {"in a spacedock job",
         [](Panel& p) { p.Neu(9, 4, 3, ZustandWerftBewaffnung).Restdauer = 4; },
         9,
         {"110 Scout           XS  9", "140 Ziel: Sol III", "170 - in der Werft -", "200 Dauer:      4",
          "230 Treibstoff: ", "290 Bewaffnung:  0", "320 Laderaum:  0t"}},
        {"a coupled station has no state line and shows its freighter",
         [](Panel& p) {
             // The coupling line replaces the hold line, in spite of the 90 t. The 5 fuel units
             // are there to show that a coupled station leaves out its "Tankeinheiten" line as
             // well.
             Schiff& s = p.Neu(9, 5, 13, ZustandGekoppelt);
             s.Partner = 2;
             s.Laderaum = 90;
             s.Ladung(LadungTank) = 5;
             p.Neu(2, 1, 13).Partner = 9;
         },
         9,
         {"110 Raumstation    TSR  9", "140 Ziel: Alpha III", "230 Treibstoff: ", "290 Bewaffnung:  0",
          "320 Gekoppelt mit SST 2"}},
    };
    for (const Fall& c : faelle) {
        Panel p;
        c.aufbau(p);
        p.Zeigen(c.nr);
        EXPECT_EQ(p.Zeilen(), c.zeilen) << c.was;
    }
}

// The panel turns Restdauer into rounds. The expected values fit a scout covering 2 a round
// without super fuel, so 5 takes 3 rounds, and a freighter covering 1, with super fuel adding one
// more in even years. A freighter with 7 to go in 2002 then covers 2, 1, 2, 1 and 2: after four
// rounds only 6 are done, so it needs 5. With 2 to go it needs one round in 2002 but two in 2001.
TEST(SchiffAnzeigen, DurationTakesSpeedAndSuperFuelIntoAccount) {
    struct Fall {
        int typ;
        Integer restdauer;
        Flag super;
        Long jahr;
        const char* dauer;
    };
    const Fall faelle[] = {
        {4, 5, Aus, 2001, "3"}, {4, 5, An, 2001, "2"}, {4, 4, An, 2001, "2"}, {4, 1, Aus, 2001, "1"},
        {1, 2, An, 2002, "1"},  {1, 2, An, 2001, "2"}, {1, 7, An, 2002, "5"}, {1, 3, An, 2002, "2"},
        {6, 5, Aus, 2002, "5"}, {2, 1, An, 2002, "1"},
    };
    for (const Fall& c : faelle) {
        Panel p;
        p.f.Jahr = c.jahr;
        Schiff& s = p.Neu(5, c.typ, 11, ZustandUnterwegs);
        s.HerkunftStern = 3;
        s.Restdauer = c.restdauer;
        s.SuperspritAktiv = c.super;
        p.Zeigen(5);
        // For an undamaged travelling ship the lines are heading, target, distance, duration, so
        // the duration has index 3. A new line above it would shift this index.
        EXPECT_EQ(p.Zeilen().at(3), std::string("200 Dauer:      ") + c.dauer)
            << "type " << c.typ << ", R " << c.restdauer << ", super " << c.super << ", " << c.jahr;
    }
}

TEST(SchiffAnzeigen, TypePictureAndBothPicturesForACoupledPair) {
    const char* const bilder[6] = {"Frachter", "Frachter", "Kreuzer", "Scout", "Raumstation", "Großfrachter"};
    for (int typ = 1; typ <= 6; ++typ) {
        Panel p;
        p.Neu(1, typ);
        p.Zeigen(1);
        EXPECT_TRUE(p.BildBei(Ansi(bilder[typ - 1]), 400, 120)) << typ;
        // The place to the left of the type picture is kept for the partner's picture, so a single
        // ship must leave it black.
        EXPECT_TRUE(p.Schwarz_(330, 120, 397, 187)) << typ;
    }
    // The freighter of a pair shows the station too, and no cargo grid.
    Panel p;
    // The freighter gets a hold and cargo on purpose: uncoupled, it would show 3 icons and 7 empty
    // places. The black area checked at the end therefore proves that the coupling suppresses the
    // grid.
    Schiff& frachter = p.Neu(2, 1, 13);
    frachter.Partner = 9;
    frachter.Laderaum = 10;
    frachter.Ladung(1) = 3;
    frachter.Beladung = 3;
    p.Neu(9, 5, 13, ZustandGekoppelt).Partner = 2;
    p.Zeigen(2);
    EXPECT_TRUE(p.BildBei("Frachter", 400, 120));
    EXPECT_TRUE(p.BildBei("Raumstation", 330, 120));
    EXPECT_EQ(p.Zeilen().back(), "320 Gekoppelt mit TSR 9");
    EXPECT_TRUE(p.Schwarz_(22, 345, 488, 548));
}

TEST(SchiffAnzeigen, CargoGridPlacesOneIconPerTonRowByRow) {
    // A 10 t hold with 3 t of goods 1.
    {
        Panel p;
        Schiff& s = p.Neu(1, 1);
        // The number of empty places is Laderaum less Beladung, here 10 - 3 = 7. They follow the
        // goods in steps of 10 pixels, from x 80 to 140.
        s.Laderaum = 10;
        s.Ladung(1) = 3;
        s.Beladung = 3;
        p.Zeigen(1);
        for (int x : {50, 60, 70}) EXPECT_TRUE(p.BildBei(p.f.WarenName(1), x, 350)) << x;
        for (int x = 80; x <= 140; x += 10) EXPECT_TRUE(p.BildBei("Leer", x, 350)) << x;
        EXPECT_TRUE(p.Schwarz_(150, 345, 488, 548));
        EXPECT_TRUE(p.Schwarz_(22, 345, 49, 548));
    }
    // The 40th ton ends the row at x 440; the 41st begins the next at (50, 370).
    {
        Panel p;
        Schiff& s = p.Neu(1, 6);
        // A row holds 40 places of 10 pixels: the 40th is at 50 + 39 x 10 = 440. The next row is
        // 20 pixels lower.
        s.Laderaum = 41;
        p.Zeigen(1);
        EXPECT_TRUE(p.BildBei("Leer", 440, 350));
        EXPECT_TRUE(p.BildBei("Leer", 50, 370));
        EXPECT_TRUE(p.Schwarz_(60, 370, 488, 548));
    }
    // Devices take 20 pixels: the 20th at 430, the 21st at (50, 370); a gap before the goods.
    {
        Panel p;
        Schiff& s = p.Neu(1, 5);
        s.Laderaum = 150;
        s.Ladung(LadungGeraete) = 21;
        s.Ladung(20) = 1;
        // Beladung is set equal to Laderaum, far above what the listed cargo weighs, so that no
        // empty places follow. Otherwise "Leer" icons would stand behind the goods at x 70 and
        // break the last check.
        s.Beladung = 150;
        p.Zeigen(1);
        EXPECT_TRUE(p.BildBei("Geräte"_a, 50, 350));
        EXPECT_TRUE(p.BildBei("Geräte"_a, 430, 350));
        EXPECT_TRUE(p.BildBei("Geräte"_a, 50, 370));
        EXPECT_TRUE(p.BildBei(p.f.WarenName(20), 70, 370));
        EXPECT_TRUE(p.Schwarz_(80, 370, 488, 548));
    }
    // One device and one ton of goods.
    {
        Panel p;
        Schiff& s = p.Neu(1, 1);
        // A device counts 2 t and is 20 pixels wide, so device and goods fill the 3 t hold and the
        // goods start at 50 + 20 = 70.
        s.Laderaum = 3;
        s.Ladung(LadungGeraete) = 1;
        s.Ladung(7) = 1;
        s.Beladung = 3;
        p.Zeigen(1);
        EXPECT_TRUE(p.BildBei("Geräte"_a, 50, 350));
        EXPECT_TRUE(p.BildBei(p.f.WarenName(7), 70, 350));
        EXPECT_TRUE(p.Schwarz_(80, 345, 488, 548));
    }
    // A tanker: fuel units, super-fuel units, then the empty places; goods are not shown.
    {
        Panel p;
        Schiff& s = p.Neu(1, 2);
        s.Laderaum = 6;
        s.Ladung(LadungTank) = 2;
        s.Ladung(LadungSupersprit) = 1;
        // These 4 t of goods are left out of Beladung. Were they drawn, they would push the empty
        // places to the right, past x 100.
        s.Ladung(3) = 4;
        s.Beladung = 3;
        p.Zeigen(1);
        EXPECT_TRUE(p.BildBei("Tank", 50, 350));
        EXPECT_TRUE(p.BildBei("Tank", 60, 350));
        EXPECT_TRUE(p.BildBei("Supersprit", 70, 350));
        for (int x : {80, 90, 100}) EXPECT_TRUE(p.BildBei("Leer", x, 350)) << x;
        EXPECT_TRUE(p.Schwarz_(110, 345, 488, 548));
    }
    // A cruiser or a scout has no grid, whatever its hold says.
    {
        Panel p;
        // The text line and the grid are decided separately: the 10 t are printed, but no icon
        // follows.
        p.Neu(1, 4).Laderaum = 10;
        p.Zeigen(1);
        EXPECT_EQ(p.Zeilen().back(), "320 Laderaum:  10t");
        EXPECT_TRUE(p.Schwarz_(22, 345, 488, 548));
    }
}

// A bar runs from x 200 to 400, green while super fuel is active, with the unused rest in white.
// The large freighter has two bars, each for half the tank: 20 of 30 fills the first and puts 5 /
// 15 x 200 = 67 pixels into the second, so the colour changes near x 267. For the others, 15 of 30
// ends near x 300. The samples keep a pixel or two away from the change to allow for rounding.
TEST(SchiffAnzeigen, FuelGauge) {
    struct Fall {
        int typ;
        Single treibstoff;
        Flag super;
        // Expected colour of bar 1 and bar 2 at the given x; 0 = not drawn.
        std::vector<std::pair<int, Farbwert>> balken1, balken2;
    };
    const Farbwert M = Magenta, W = Weiss, G = Gruen;
    // The row with 14.5 expects the first bar to look full just below half the tank. The row with
    // 0 expects a coloured column at x 200 even with no fuel.
    const Fall faelle[] = {
        {6, 30, Aus, {{200, M}, {400, M}}, {{200, M}, {400, M}}},
        {6, 15, Aus, {{200, M}, {400, M}}, {{200, W}, {400, W}}},
        {6, 14.5f, Aus, {{200, M}, {400, M}}, {{200, W}, {400, W}}},
        {6, 20, Aus, {{200, M}, {400, M}}, {{200, M}, {266, M}, {269, W}, {400, W}}},
        {6, 20, An, {{200, G}, {400, G}}, {{200, G}, {266, G}, {269, W}, {400, W}}},
        {6, 10, Aus, {{200, M}, {332, M}, {335, W}, {400, W}}, {{200, W}, {400, W}}},
        {1, 30, Aus, {{200, M}, {400, M}}, {}},
        {1, 15, An, {{200, G}, {299, G}, {302, W}, {400, W}}, {}},
        {3, 0, Aus, {{200, M}, {202, W}, {400, W}}, {}},
    };
    for (const Fall& c : faelle) {
        Panel p;
        Schiff& s = p.Neu(1, c.typ);
        s.Treibstoff = c.treibstoff;
        s.SuperspritAktiv = c.super;
        p.Zeigen(1);
        // Bars of other types: one at y 235..245; of the large freighter two at 228..238 and 242..252.
        const bool gross = c.typ == 6;
        // Only the top and bottom edge of each bar are sampled, which pins down its height and
        // position along with its colours.
        for (auto [x, farbe] : c.balken1)
            for (int y : gross ? std::vector<int>{228, 238} : std::vector<int>{235, 245})
                EXPECT_EQ(p.t.flaeche().PixelAt(x, y), Px(farbe)) << c.typ << " " << c.treibstoff << " x " << x;
        for (auto [x, farbe] : c.balken2)
            for (int y : {242, 252})
                EXPECT_EQ(p.t.flaeche().PixelAt(x, y), Px(farbe)) << c.typ << " " << c.treibstoff << " x " << x;
        // Nothing beyond the bars.
        EXPECT_TRUE(p.Schwarz_(401, 228, 488, 252)) << c.typ << " " << c.treibstoff;
        // An empty list for bar 2 checks nothing by itself, so the missing second bar is tested
        // here, from directly below the single bar, which ends at y 245.
        if (!gross) {
            EXPECT_TRUE(p.Schwarz_(200, 246, 400, 258));
        }
        // With a full tank the white rest has no width, and not even a single white column may
        // remain at the right end. The area counted covers both layouts.
        if (c.treibstoff == 30) {
            int weiss = 0;
            for (int y = 228; y <= 252; ++y)
                for (int x = 200; x <= 400; ++x) weiss += p.t.flaeche().PixelAt(x, y) == Px(Weiss);
            EXPECT_EQ(weiss, 0) << c.typ;
        }
    }
}

// A saved game may hold a tank of size 0, which no ship of the game has: no fuel in it is a full
// tank for the large freighter and an empty gauge for the others; fuel in it runs a bar, or the
// large freighter's white rest, off the window.
TEST(SchiffAnzeigen, FuelGaugeOfATankOfSizeZero) {
    // The sample at x 201 avoids column 200, which can be coloured even when the gauge is empty.
    // The one at 401 lies directly behind a normal bar, and 1023 is the window's last column,
    // reached only by a bar that runs off the edge.
    struct Fall {
        int typ;
        Single treibstoff;
        int y;
        Farbwert bei201, bei401, bei1023;
    };
    const Fall faelle[] = {
        {1, 0, 235, Schwarz, Schwarz, Schwarz},
        {1, 5, 235, Magenta, Magenta, Magenta},
        {6, 0, 242, Magenta, Schwarz, Schwarz},
        {6, 5, 242, Magenta, Weiss, Weiss},  // the white rest runs from 400 off the window
    };
    for (const Fall& c : faelle) {
        Panel p;
        Schiff& s = p.Neu(1, c.typ);
        // This has to follow Neu, which hands out a tank of 30.
        s.TankGroesse = 0;
        s.Treibstoff = c.treibstoff;
        p.Zeigen(1);
        EXPECT_EQ(p.t.flaeche().PixelAt(201, c.y), Px(c.bei201)) << c.typ << " " << c.treibstoff;
        EXPECT_EQ(p.t.flaeche().PixelAt(401, c.y), Px(c.bei401)) << c.typ << " " << c.treibstoff;
        EXPECT_EQ(p.t.flaeche().PixelAt(1023, c.y), Px(c.bei1023)) << c.typ << " " << c.treibstoff;
    }
}

TEST(SchiffAnzeigen, EquipmentIconsAndThePortalOverTheGrid) {
    Panel p;
    Schiff& s = p.Neu(1, 1);
    // No cargo entry stands for the filter: it is the tank of 40 instead of 30 that brings up its
    // icon. The second panel keeps the 30 and shows none.
    s.TankGroesse = 40;
    s.Treibstoff = 40;
    s.Ladung(LadungReparaturset) = 1;
    s.Ladung(LadungPortal) = 1;
    s.Laderaum = 100;
    // A full hold leaves no empty places to draw, so only the portal picture stands in the grid's
    // area.
    s.Beladung = 100;
    p.Zeigen(1);
    EXPECT_TRUE(p.BildBei("DTW-Filter", 400, 300));
    EXPECT_TRUE(p.BildBei("Reparaturset", 370, 300));
    EXPECT_TRUE(p.BildBei("Portal", 140, 360));

    Panel ohne;
    // This ship has the normal tank and no equipment, so the row where the icons would stand stays
    // black.
    ohne.Neu(1, 1).Laderaum = 0;
    ohne.Zeigen(1);
    EXPECT_TRUE(ohne.Schwarz_(370, 300, 488, 340));
}

TEST(SchiffAnzeigen, StationFuelUnitLines) {
    struct Fall {
        Flag supersprit;
        Integer normal, super;
        std::vector<std::string> zeilen;  // after the hold line
    };
    // Once super fuel is invented, each kind has its own line, and the label goes with the first
    // one printed. Without normal units, "Super:" is printed behind blanks and the label is then
    // set in front of it on the same line, which makes two log entries at y 500. Before the
    // invention the super units are not mentioned, even if the station has 12.
    const Fall faelle[] = {
        {An, 5, 12, {"470 Tankeinheiten: Normal:  5", "500                Super:   12"}},
        {An, 0, 12, {"500                Super:   12", "500 Tankeinheiten:"}},
        {An, 7, 0, {"470 Tankeinheiten: Normal:  7"}},
        {Aus, 5, 12, {"470 Tankeinheiten:  5"}},
        {Aus, 0, 12, {}},
    };
    for (const Fall& c : faelle) {
        Panel p;
        p.f.Erfindung(ErfindungSupersprit, 1) = c.supersprit;
        Schiff& s = p.Neu(1, 5, 11);
        s.Laderaum = 90;
        s.Ladung(LadungTank) = c.normal;
        s.Ladung(LadungSupersprit) = c.super;
        p.Zeigen(1);
        std::vector<std::string> z = p.Zeilen();
        // Heading, target, state, fuel, weapons and hold come first: six lines for an undamaged
        // station. The number must change with them.
        z.erase(z.begin(), z.begin() + 6);
        EXPECT_EQ(z, c.zeilen) << c.normal << " " << c.super;
    }
    // The label stands in front of "Super:" on the one line.
    Panel p;
    p.f.Erfindung(ErfindungSupersprit, 1) = An;
    Schiff& s = p.Neu(1, 5, 11);
    s.Ladung(LadungSupersprit) = 12;
    p.Zeigen(1);
    // The log cannot show how two texts at the same y fit together, so the pixels are compared
    // with the line printed in one go in a second game. The text has 26 characters of 12 pixels
    // each, so x runs from 30 to 341.
    TestSpiel vergleich;
    vergleich.f().TEXT_AUSGABE("Tankeinheiten: Super:   12", 15, 30, 500, Magenta);
    for (int y = 500; y < 520; ++y)
        for (int x = 30; x < 30 + 26 * 12; ++x)
            ASSERT_EQ(p.t.flaeche().PixelAt(x, y), vergleich.flaeche().PixelAt(x, y)) << x << ", " << y;
}

TEST(SchiffAnzeigen, ClearsThePanelFirstAndOnlyThePanel) {
    Panel p;
    // The whole window is red before the drawing, so each pixel shows whether the panel cleared
    // it. The corners (22, 92) and (488, 548) still belong to the panel; their neighbours one
    // pixel further out must stay red.
    p.f.KastenFuellen(0, 0, 1023, 767, Rot);
    p.Neu(1, 3);
    p.Zeigen(1);
    EXPECT_EQ(p.t.flaeche().PixelAt(22, 92), Px(Schwarz));
    EXPECT_EQ(p.t.flaeche().PixelAt(488, 548), Px(Schwarz));
    EXPECT_EQ(p.t.flaeche().PixelAt(21, 92), Px(Rot));
    EXPECT_EQ(p.t.flaeche().PixelAt(489, 548), Px(Rot));
    EXPECT_EQ(p.t.flaeche().PixelAt(488, 549), Px(Rot));
}

}  // namespace
}  // namespace talvoran::test
