// The star map: SOL, the systems, and the ships' targets and routes in the colours of their owners.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "support/flotte.h"
#include "support/spiel.h"

namespace talvoran::test {
namespace {

struct Karte : ::testing::Test {
    TestSpiel t;
    frmTalvoran& f = t.f();

    // A generated galaxy of 50 systems; player 1 of two at the turn, both freighters in the spacedocks.
    void SetUp() override {
        f.SternAnzahl10 = 500;
        f.Zufallsgenerator.Saeen(4);
        f.STERNE_NEU();
        f.AnzahlSpieler = 2;
        f.AktuellerSpieler = 1;
        for (int i = 1; i <= 2; ++i) Schiff(i, "TST ", Integer(i), ZustandWerftBau, SolIII);
        f.AnzahlSchiffe = 2;
    }
    void Schiff(int i, const char* kuerzel, Integer besitzer, Integer zustand, Integer ziel, Integer herkunft = 0) {
        SchiffSetzen(f, i, kuerzel, besitzer, zustand, ziel).HerkunftStern = herkunft;
    }
    // The projected pixel of a planet's system.
    int Px_(int planet) const { return int(std::nearbyint(750 + 1.25 * t.form->Sterne(planet).X)); }
    int Py_(int planet) const { return int(std::nearbyint(490 + 1.25 * t.form->Sterne(planet).Y)); }
    std::uint32_t Punkt(int planet) { return t.flaeche().PixelAt(Px_(planet), Py_(planet)); }
    // SOL: a white disc of radius 2.
    void SolWeiss() {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (std::abs(dx) + std::abs(dy) <= 2) {
                    EXPECT_EQ(t.flaeche().PixelAt(750 + dx, 490 + dy), Px(Weiss)) << dx << ", " << dy;
                }
    }
    // Every lit pixel of the panel belongs to SOL or to a dot (radius 1) on one of the systems.
    void NurPunkte() {
        for (int y = 245; y <= 738; ++y)
            for (int x = 502; x <= 998; ++x) {
                if (t.flaeche().PixelAt(x, y) == Px(Schwarz)) continue;
                bool aufPunkt = std::abs(x - 750) + std::abs(y - 490) <= 3;
                for (int s = 1; s <= 50 && !aufPunkt; ++s)
                    aufPunkt = std::abs(x - Px_(10 * s + 1)) + std::abs(y - Py_(10 * s + 1)) <= 1;
                ASSERT_TRUE(aufPunkt) << "stray pixel at " << x << ", " << y;
            }
    }
};

TEST_F(Karte, FreshGameShowsSolTheSystemsAndThePirates) {
    const std::set<int> piratenZiele = {127, 243, 305, 418, 499};
    int i = 3;
    for (int ziel : piratenZiele) Schiff(i++, "XXL ", BesitzerPiraten, ZustandGelandet, Integer(ziel));
    f.KastenFuellen(502, 245, 998, 738, Rot);  // whatever the panel held before
    f.KastenFuellen(501, 244, 501, 244, Rot);  // just outside it
    f.SetzeLinienbreite(2);
    f.SetzeFuellungVoll(false);

    f.STERNKARTE_ZEICHNEN();

    SolWeiss();
    EXPECT_EQ(t.flaeche().PixelAt(752, 492), Px(Schwarz));
    for (int s = 1; s <= 50; ++s) {
        const bool pirat =
            std::any_of(piratenZiele.begin(), piratenZiele.end(), [&](int p) { return (p - 1) / 10 == s; });
        EXPECT_EQ(Punkt(10 * s + 1), pirat ? Px(Grau) : Px(Gelb)) << f.Sterne(10 * s + 1).Name;
    }
    NurPunkte();
    EXPECT_EQ(t.flaeche().PixelAt(501, 244), Px(Rot));
    EXPECT_EQ(t.flaeche().LineWidth(), 1);
    EXPECT_TRUE(t.flaeche().FillSolid());
    EXPECT_EQ(t.flaeche().FillColor(), Px(Grau)) << "the colour of the last dot";
}

TEST_F(Karte, OwnTravellingShipShowsItsRouteInCyan) {
    Schiff(1, "TST ", 1, ZustandUnterwegs, 334, SolIII);
    f.STERNKARTE_ZEICHNEN();

    EXPECT_EQ(Punkt(334), Px(Cyan));
    // Cyan pixels run all the way along the segment from the system to SOL, and only there.
    const double x2 = Px_(334), y2 = Py_(334);
    const double laenge = std::hypot(x2 - 750, y2 - 490);
    ASSERT_GT(laenge, 10);
    int cyan = 0;
    for (int y = 245; y <= 738; ++y)
        for (int x = 502; x <= 998; ++x) {
            if (t.flaeche().PixelAt(x, y) != Px(Cyan)) continue;
            ++cyan;
            const double abstand = std::abs((x2 - 750) * (490 - y) - (750 - x) * (y2 - 490)) / laenge;
            EXPECT_LE(abstand, 1.5) << x << ", " << y;
        }
    EXPECT_GE(cyan, std::max(std::abs(x2 - 750), std::abs(y2 - 490)));
    EXPECT_EQ(t.flaeche().FillColor(), Px(Blau)) << "player 2's freighter came last";
}

TEST_F(Karte, OtherShipsShowDotsWithoutRoutes) {
    Schiff(2, "TST ", 2, ZustandGelandet, 215);            // another player's ship idle at a planet
    Schiff(3, "FSS ", 1, ZustandUnterwegs, 472, -SolIII);  // teleporting: a dot, no line
    Schiff(4, " XS ", 2, ZustandGelandet, SolIII);         // at SOL III: no dot
    Schiff(5, "", 2, ZustandGelandet, 118);                // a free record
    Schiff(6, "SST ", 1, ZustandGelandet, 382);            // two owners at one system:
    Schiff(7, "TST ", 2, ZustandGelandet, 385);            // the higher record's colour
    f.STERNKARTE_ZEICHNEN();

    EXPECT_EQ(Punkt(215), Px(Blau));
    EXPECT_EQ(Punkt(472), Px(Cyan));
    EXPECT_EQ(Punkt(118), Px(Gelb));
    EXPECT_EQ(Punkt(382), Px(Blau));
    SolWeiss();
    NurPunkte();
}

}  // namespace
}  // namespace talvoran::test
