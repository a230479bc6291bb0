// The main-screen frame: the outlines of the regions, the headings across them, the fixed lines,
// and what the load frame leaves out.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/spiel.h"

namespace talvoran::test {
namespace {

void Spielstand(frmTalvoran& f, Long geld) {
    f.VORBELEGUNG_VARIABLEN();
    f.AnzahlSpieler = 1;
    f.AktuellerSpieler = 1;
    f.SpielerName(1) = "Anna";
    f.Rang(1) = 1;
    f.Geld(1) = geld;
}

int Farbige(TestSpiel& t, int x1, int y1, int x2, int y2, Farbwert farbe) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += t.flaeche().PixelAt(x, y) == Px(farbe);
    return n;
}

struct Bereich {
    int x1, y1, x2, y2;
    Farbwert farbe;
    int obenX;  // where the top edge is not cut by a heading
};
const Bereich kBereiche[] = {
    {20, 20, 490, 80, Blau, 200},     {20, 90, 490, 550, Blau, 200},       {20, 560, 490, 740, Blau, 200},
    {500, 20, 1000, 230, Gruen, 520}, {500, 240, 1000, 740, Magenta, 520},
};

// Two pixels wide, inside the rectangle, on all four sides.
void UmrissPruefen(TestSpiel& t, const Bereich& b) {
    const int my = (b.y1 + b.y2) / 2, mx = b.obenX;
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(t.flaeche().PixelAt(b.x1 + k, my), Px(b.farbe)) << b.x1 << "," << b.y1;
        EXPECT_EQ(t.flaeche().PixelAt(b.x2 - k, my), Px(b.farbe)) << b.x1 << "," << b.y1;
        EXPECT_EQ(t.flaeche().PixelAt(mx, b.y1 + k), Px(b.farbe)) << b.x1 << "," << b.y1;
        EXPECT_EQ(t.flaeche().PixelAt(mx, b.y2 - k), Px(b.farbe)) << b.x1 << "," << b.y1;
    }
    EXPECT_EQ(t.flaeche().PixelAt(b.x1 - 1, my), Px(Schwarz));
    EXPECT_EQ(t.flaeche().PixelAt(b.x1 + 2, my), Px(Schwarz));
    EXPECT_EQ(t.flaeche().PixelAt(b.x2 - 2, my), Px(Schwarz));
    EXPECT_EQ(t.flaeche().PixelAt(b.x2 + 1, my), Px(Schwarz));
    EXPECT_EQ(t.flaeche().PixelAt(mx, b.y2 + 1), Px(Schwarz));
}

TEST(Rahmen, NewGameFrameDrawsEveryRegionAndItsLines) {
    TestSpiel t;
    Spielstand(t.f(), 0);
    ASSERT_TRUE(t.Ausfuehren([&] { t.f().RAHMEN_NEUES_SPIEL(); }));
    EXPECT_EQ(t.flaeche().LineWidth(), 2);
    for (const Bereich& b : kBereiche) UmrissPruefen(t, b);

    const auto& log = t.fenster->Log();
    auto steht = [&](const std::string& zeile) { return std::find(log.begin(), log.end(), zeile) != log.end(); };
    EXPECT_TRUE(steht("15 550 11 00FF00 $$$  M A R K T - B Ö R S E  $$$"));
    EXPECT_TRUE(steht("15 570 232 FF00FF * * * * * * * * * * * * * * *"));
    EXPECT_TRUE(steht("15 30 28 FFFF00 Spieler  Anna"));
    EXPECT_TRUE(steht("15 30 50 FFFF00 Jahr    2000"));
    EXPECT_TRUE(steht("15 50 105 00FFFF LAGERBESTAND"));
    EXPECT_TRUE(steht("15 30 570 FFFFFF Aktion:              Bargeld:"));
    EXPECT_EQ(log.back(), "15 458 570 FFFFFF  0");
    // The market board is empty after a new game.
    EXPECT_EQ(Farbige(t, 502, 36, 998, 228, Gelb), 0);
}

TEST(Rahmen, HeadingsCutTheirOutlines) {
    TestSpiel t;
    Spielstand(t.f(), 0);
    ASSERT_TRUE(t.Ausfuehren([&] { t.f().RAHMEN_NEUES_SPIEL(); }));
    t.flaeche().SetFontSize(15);
    const int markt = t.flaeche().TextWidth("$$$  M A R K T - B Ö R S E  $$$"_a);
    const int sterne = t.flaeche().TextWidth("* * * * * * * * * * * * * * *");
    // Only glyph pixels of the heading are left on the edge under it; beside it the edge is whole.
    EXPECT_LT(Farbige(t, 550, 20, 550 + markt - 1, 21, Gruen), markt / 2);
    EXPECT_EQ(Farbige(t, 550 + markt + 1, 20, 998, 21, Gruen), 2 * (998 - 550 - markt));
    EXPECT_LT(Farbige(t, 570, 240, 570 + sterne - 1, 241, Magenta), sterne / 2);
    EXPECT_EQ(Farbige(t, 502, 240, 569, 241, Magenta), 2 * (569 - 502 + 1));
}

TEST(Rahmen, TheCashOfZeroHasItsDigitAt470) {
    TestSpiel t;
    Spielstand(t.f(), 0);
    ASSERT_TRUE(t.Ausfuehren([&] { t.f().RAHMEN_NEUES_SPIEL(); }));
    // The blank in front takes x 458 to 469; the digit's cell begins at 470.
    EXPECT_EQ(Farbige(t, 400, 570, 469, 593, Weiss), 0);
    EXPECT_GT(Farbige(t, 470, 570, 481, 593, Weiss), 0);
    EXPECT_EQ(Farbige(t, 482, 570, 488, 593, Weiss), 0);
}

TEST(Rahmen, CashLineIsPlacedFrom470ByTheAmountsWidth) {
    struct Fall {
        Long geld;
        const char* zeile;
    };
    const Fall faelle[] = {
        {0, "15 458 570 FFFFFF  0"},
        {7, "15 458 570 FFFFFF  7"},
        {12345, "15 410 570 FFFFFF  12345"},
        {-250, "15 422 570 FFFFFF -250"},
        {2147483647, "15 350 570 FFFFFF  2147483647"},
    };
    for (const Fall& f : faelle) {
        TestSpiel t;
        Spielstand(t.f(), 0);
        t.f().AnzahlSpieler = 2;
        t.f().AktuellerSpieler = 2;
        t.f().Geld(2) = f.geld;
        t.flaeche().SetFontSize(20);  // the width is taken at the line's own size
        ASSERT_TRUE(t.Ausfuehren([&] { t.f().BARGELD_ANZEIGEN(); }));
        EXPECT_EQ(t.fenster->Log().back(), f.zeile);
    }
}

TEST(Rahmen, LoadFrameLeavesOutRankLineWarehouseAndMessages) {
    TestSpiel t;
    Spielstand(t.f(), 1500);
    ASSERT_TRUE(t.Ausfuehren([&] { t.f().RAHMEN_LADEN(); }));
    EXPECT_EQ(t.flaeche().LineWidth(), 2);
    for (const Bereich& b : kBereiche) UmrissPruefen(t, b);
    EXPECT_EQ(t.fenster->Log(), (std::vector<std::string>{
                                    "15 550 11 00FF00 $$$  M A R K T - B Ö R S E  $$$",
                                    "15 570 232 FF00FF * * * * * * * * * * * * * * *",
                                    "15 30 50 FFFF00 Jahr    2000",
                                    "15 30 570 FFFFFF Aktion:              Bargeld:",
                                    "15 422 570 FFFFFF  1500",
                                }));
    // The left panel and the message panel are empty inside.
    EXPECT_EQ(Farbige(t, 22, 92, 488, 548, Schwarz), 467 * 457);
    EXPECT_EQ(Farbige(t, 502, 256, 998, 738, Schwarz), 497 * 483);
}

}  // namespace
}  // namespace talvoran::test
