// The warehouse panel: the rows of the goods in stock with their bars of pictures, the cash and
// credit lines, the empty warehouse.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/spiel.h"

namespace talvoran::test {
namespace {

// Player 2 of two is on turn; player 1's stock must not show.
void Spielstand(frmTalvoran& f) {
    // Comes first, so that nothing it sets can overwrite the values below.
    f.VORBELEGUNG_VARIABLEN();
    f.AnzahlSpieler = 2;
    f.AktuellerSpieler = 2;
    // With 50 t of all twenty goods, a panel that read the wrong player would show twenty rows
    // with bars of 7 pictures.
    for (int g = 1; g <= 20; ++g) f.Lager(g, 1) = 50;
    f.Geld(1) = 99999;
    f.Kredit(1) = 999;
}

// The copies of the goods' picture in its bar, counted from the left while they are whole.
int Bilder(TestSpiel& t, int g) {
    const plat::Picture& bild = *t.f().ImageList1.Bild(t.f().WarenName(g));
    // The top of the goods' row, the same as in its printed line: 183 for goods 1, 525 for goods
    // 20.
    const int y0 = 165 + 18 * g;
    int n = 0;
    // Goes one past the longest bar of 20, so that a bar that is too long counts as 21 and fails.
    // The copies start 10 pixels apart, the first at x 270.
    for (int k = 1; k <= 21; ++k) {
        int gleich = 0;
        for (int y = 0; y < bild.height; ++y)
            for (int x = 0; x < bild.width; ++x)
                gleich += t.flaeche().PixelAt(260 + 10 * k + x, y0 + y) == bild.At(x, y);
        // A copy counts when all its pixels match; the first that does not ends the bar.
        if (gleich != bild.width * bild.height) break;
        ++n;
    }
    return n;
}

std::vector<std::string> Zeilen(const TestSpiel& t, const std::string& anfang) {
    return t.ZeilenMit(anfang);
}

TEST(Lager, BarsOfPicturesGrowWithTheSquareRootUpTo20) {
    struct Fall {
        int ware;
        Integer tonnen;
        int bilder;
        const char* zeile;
    };
    // The number of pictures is the root of the tons, rounded down and held at 20. The pairs sit
    // on either side of a step: 3 t give 1 and 4 t give 2, 8 t give 2 and 9 t give 3, 399 t give
    // 19 and 400 t give 20. For 10000 t the root is 100, so the cap decides.
    const Fall faelle[] = {
        {1, 3, 1, "12 50 183 00FF00 Getreide      :    3"},       {2, 4, 2, "12 50 201 00FF00 Seidenstoffe  :    4"},
        {3, 399, 19, "12 50 219 00FF00 G-Stahl       :  399"},    {4, 400, 20, "12 50 237 00FF00 Gewürze       :  400"},
        {5, 10000, 20, "12 50 255 00FF00 Fluritid      :10000"},  {6, 1, 1, "12 50 273 00FF00 Alkarkotica   :    1"},
        {7, 8, 2, "12 50 291 00FF00 Damast        :    8"},       {8, 9, 3, "12 50 309 00FF00 Silizium      :    9"},
        {15, 32767, 20, "12 50 435 00FF00 Zimol-Lampen  :32767"},
    };
    TestSpiel t;
    Spielstand(t.f());
    for (const Fall& f : faelle) t.f().Lager(f.ware, 2) = f.tonnen;
    ASSERT_TRUE(t.Ausfuehren([&] { t.f().LAGER_ANZEIGEN(); }));
    std::vector<std::string> erwartet;
    for (const Fall& f : faelle) {
        EXPECT_EQ(Bilder(t, f.ware), f.bilder) << f.tonnen << " t";
        erwartet.push_back(f.zeile);
    }
    // Orders the lines from top to bottom as the panel prints them. The row number starts at
    // character 6, after "12 50 ", and stoi stops at the blank behind it.
    std::sort(erwartet.begin(), erwartet.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a.substr(6)) < std::stoi(b.substr(6));
    });
    // An exact match, so goods without stock must not print a row.
    EXPECT_EQ(Zeilen(t, "12 "), erwartet);
    EXPECT_TRUE(Zeilen(t, "15 50 190 ").empty());
}

TEST(Lager, EmptyWarehouseShowsItsNoticeAndNoRows) {
    TestSpiel t;
    Spielstand(t.f());
    t.f().Geld(2) = 1234;
    ASSERT_TRUE(t.Ausfuehren([&] { t.f().LAGER_ANZEIGEN(); }));
    // The whole log is compared, so a credit line or a goods row would fail here too.
    EXPECT_EQ(t.fenster->Log(), (std::vector<std::string>{
                                    "15 50 105 00FFFF LAGERBESTAND",
                                    "15 30 130 00FF00 Vermögen:  1234",
                                    "15 30 160 00FF00 Lagerbestand:",
                                    "15 50 190 00FF00 - Lager ist leer! -",
                                }));
}

TEST(Lager, CreditLineOnlyWhenOwedAndCashWithItsSign) {
    struct Fall {
        Long geld;
        Integer kredit;
        std::vector<std::string> zeilen;
    };
    // A credit of 1 is enough for the line, while a credit of 0 leaves it out even when the cash
    // is negative.
    const Fall faelle[] = {
        {0, 0, {"15 30 130 00FF00 Vermögen:  0"}},
        {-250, 0, {"15 30 130 00FF00 Vermögen:  -250"}},
        {-250, 10000, {"15 30 130 00FF00 Vermögen:  -250", "15 300 130 00FF00 Kredit:  10000"}},
        {40, 1, {"15 30 130 00FF00 Vermögen:  40", "15 300 130 00FF00 Kredit:  1"}},
    };
    for (const Fall& f : faelle) {
        // A new game for each case keeps the lines of the case before out of the log.
        TestSpiel t;
        Spielstand(t.f());
        t.f().Geld(2) = f.geld;
        t.f().Kredit(2) = f.kredit;
        t.f().Lager(20, 2) = 12;
        ASSERT_TRUE(t.Ausfuehren([&] { t.f().LAGER_ANZEIGEN(); }));
        // Cash lines are gathered before credit lines, so the result does not depend on the order
        // in which the panel prints them.
        std::vector<std::string> gefunden = Zeilen(t, "15 30 130 ");
        for (const auto& z : Zeilen(t, "15 300 130 ")) gefunden.push_back(z);
        EXPECT_EQ(gefunden, f.zeilen) << f.geld << " " << f.kredit;
    }
}

TEST(Lager, OnlyTheLastGoodsSitsOnTheBottomRowOverAClearedPanel) {
    TestSpiel t;
    Spielstand(t.f());
    t.f().Lager(20, 2) = 12;
    // What the ship panel left in the same place.
    t.f().KastenFuellen(22, 92, 488, 548, Magenta);
    ASSERT_TRUE(t.Ausfuehren([&] { t.f().LAGER_ANZEIGEN(); }));
    EXPECT_EQ(Zeilen(t, "12 "), (std::vector<std::string>{"12 50 525 00FF00 Golgo-Pelze   :   12"}));
    // 12 t give 3 pictures, as the root of 12 is about 3.46.
    EXPECT_EQ(Bilder(t, 20), 3);
    int rest = 0;
    for (int y = 92; y <= 548; ++y)
        for (int x = 22; x <= 488; ++x) rest += t.flaeche().PixelAt(x, y) == Px(Magenta);
    // No pixel of the old colour may be left, borders included, so the panel must clear the full
    // area and not just the rows it writes.
    EXPECT_EQ(rest, 0);
    // Rows above stay empty: nothing between the label line and the last row.
    int gezeichnet = 0;
    // From the first goods row, 183, to the line just above the last one, 525. Stock of player 1
    // would leave pixels here.
    for (int y = 183; y < 525; ++y)
        for (int x = 22; x <= 488; ++x) gezeichnet += t.flaeche().PixelAt(x, y) != Px(Schwarz);
    EXPECT_EQ(gezeichnet, 0);
}

}  // namespace
}  // namespace talvoran::test
