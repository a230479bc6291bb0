// The goods sale: the chooser over the goods in stock, the amount, revenue with and without
// advertising, the fall of demand, the statistics and the goods' row on the market board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/spiel.h"

namespace talvoran::test {
namespace {

// Player 1 on turn with an empty warehouse; player 2 has stock that must never be offered.
struct Verkauf {
    // Declared before f, because the constructor binds f to t.f() and members are set up in the
    // order of declaration.
    TestSpiel t;
    frmTalvoran& f;
    explicit Verkauf(const std::string& skript, int spieler = 2, std::uint32_t saat = 1) : t(skript, saat), f(t.f()) {
        // Prices that a test does not set, such as 22 for goods 4, come from this start state. The
        // money and stock below must be set after it.
        f.VORBELEGUNG_VARIABLEN();
        SpielerEinsAmZug(f, spieler);
        f.Geld(1) = 1000;
        if (spieler > 1)
            for (int g = 1; g <= 20; ++g) f.Lager(g, 2) = 5;
    }
    // True means that the sale came to its end by itself, false that it was still waiting for
    // input.
    bool Laufen() {
        return t.Ausfuehren([&] { f.WAREN_VERKAUFEN(); });
    }
    // Unlike a plain search for lines, this cuts the prefix off: "15 50 630 " leaves the colour
    // and the text.
    std::vector<std::string> Zeilen(const std::string& anfang) const { return t.TexteNach(anfang); }
};

TEST(WarenVerkaufen, AnEmptyWarehouseOnlySaysSoForASecond) {
    Verkauf v("");
    // The script is empty, so no key can end the message. The clock of the test window must move
    // on by exactly 1000 ms.
    const auto vorher = v.t.fenster->NowMs();
    ASSERT_TRUE(v.Laufen());
    EXPECT_EQ(v.t.fenster->Log(), std::vector<std::string>{"15 50 630 FFFFFF Keine Waren auf Lager!"});
    EXPECT_EQ(v.t.fenster->NowMs() - vorher, 1000u);
}

TEST(WarenVerkaufen, TheChooserOffersExactlyTheGoodsInStockFromTheLowest) {
    // The choice starts at goods 7 and does not wrap: the second up stays at goods 15, the second
    // down at goods 7. That gives the five names below.
    Verkauf v("key up\nkey up\nkey down\nkey down\nkey esc\n");
    v.f.Lager(7, 1) = 3;
    v.f.Lager(15, 1) = 1;
    ASSERT_TRUE(v.Laufen());
    EXPECT_EQ(v.Zeilen("15 50 630 "), std::vector<std::string>{"FFFFFF Ware: "});
    std::vector<std::string> gezeigt;
    // Lines of blanks at this place only wipe the former name and are left out.
    for (const auto& z : v.Zeilen("15 120 630 FFFFFF "))
        if (z.find_first_not_of(' ') != std::string::npos) gezeigt.push_back(z);
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"Damast", "Zimol-Lampen", "Zimol-Lampen", "Damast", "Damast"}));
    EXPECT_TRUE(v.Zeilen("15 50 660 ").empty()) << "Esc asks no amount";
    EXPECT_EQ(v.f.Lager(7, 1), 3);
}

// The first Enter takes the lowest goods in stock, the second the amount offered, which is the
// whole stock.
TEST(WarenVerkaufen, EnterTwiceSellsTheWholeStockAtTheMarketPrice) {
    Verkauf v("key enter\nkey enter\n");
    v.f.Lager(4, 1) = 40;
    v.f.Statistik(4, 1) = 7;
    ASSERT_TRUE(v.Laufen());
    EXPECT_EQ(v.Zeilen("15 50 660 "), std::vector<std::string>{"FFFFFF Menge: "});
    EXPECT_EQ(v.Zeilen("15 200 660 "), std::vector<std::string>{"FFFFFF    40"});
    EXPECT_EQ(v.f.Lager(4, 1), 0);
    EXPECT_EQ(v.f.Lager(4, 2), 5);
    EXPECT_EQ(v.f.Geld(1), 1000 + 40 * 22);
    EXPECT_EQ(v.f.Statistik(4, 1), 47);
}

TEST(WarenVerkaufen, ATypedAmountSellsOnlyThat) {
    // Down at the lowest goods changes nothing, so goods 2 are sold and not 9. The typed 15
    // replaces the 40 on offer.
    Verkauf v("key down\nkey enter\ntext 15\nkey enter\n");
    v.f.Lager(2, 1) = 40;
    v.f.Lager(9, 1) = 40;
    ASSERT_TRUE(v.Laufen());
    EXPECT_EQ(v.f.Lager(2, 1), 25);
    EXPECT_EQ(v.f.Lager(9, 1), 40);
    EXPECT_EQ(v.f.Geld(1), 1000 + 15 * 15);
    EXPECT_EQ(v.f.Statistik(2, 1), 15);
    // 15 t at a rate of 10 lower the demand from 0 to -150.
    EXPECT_EQ(v.f.Bedarf(2), -150);
}

TEST(WarenVerkaufen, DemandFallsByTheGoodsRateAndNeverBelowMinus200) {
    // vorher and nachher are the demand before and after tonnen of goods g are sold.
    struct Fall {
        int g;
        Integer tonnen, vorher, nachher;
    };
    // 66 t still fall by the rate: 479 - 660 = -181. Goods 16 would go from -195 to -255 and stop
    // at -200.
    std::vector<Fall> faelle = {
        // More than 66 t floods the market at once (479 - 670 would be -191); 20 t reach -200 exactly.
        {1, 67, 479, -200}, {1, 66, 479, -181},  {1, 20, 0, -200},    {20, 10, 100, -100},
        {3, 10, 0, -130},   {13, 66, 479, -200}, {16, 3, -195, -200},
    };
    // One ton of each goods shows its rate.
    const Integer rate[20] = {10, 10, 13, 13, 15, 15, 15, 15, 18, 18, 18, 18, 18, 20, 20, 20, 20, 20, 20, 20};
    // The table starts at 0 and goods at 1, hence g - 1. The minus sign makes the value an int,
    // which a braced list does not narrow without the cast.
    for (int g = 1; g <= 20; ++g) faelle.push_back({g, 1, 0, Integer(-rate[g - 1])});
    for (const Fall& c : faelle) {
        Verkauf v("key enter\nkey enter\n");
        v.f.Lager(c.g, 1) = c.tonnen;
        v.f.Bedarf(c.g) = c.vorher;
        ASSERT_TRUE(v.Laufen());
        EXPECT_EQ(v.f.Bedarf(c.g), c.nachher) << "goods " << c.g << ", " << c.tonnen << " t";
        EXPECT_EQ(v.f.Lager(c.g, 1), 0);
    }
}

TEST(WarenVerkaufen, AdvertisingAddsOneDrawOf5To10ForTheWholeSale) {
    for (std::uint32_t saat : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        Verkauf v("key enter\nkey enter\n", 2, saat);
        v.f.Erfindung(ErfindungWerbung, 1) = An;
        v.f.Lager(7, 1) = 10;
        v.f.MarktPreis(7) = 45;
        // A copy taken before the sale foretells the draw and leaves the game's own generator
        // alone. The draw gives 0 to 5, so a ton brings 45 + 5 + r, from 50 to 55.
        Zufall kopie = v.f.Zufallsgenerator;
        const long r = long(Ganzzahl(double(kopie.Rnd() * 6.0f)));
        ASSERT_TRUE(v.Laufen());
        const Long erloes = v.f.Geld(1) - 1000;
        EXPECT_EQ(erloes, (45 + 5 + r) * 10);
        // Ten tons at one price give a multiple of 10. A draw for each ton could give sums in
        // between.
        EXPECT_TRUE(erloes >= 500 && erloes <= 550 && erloes % 10 == 0) << erloes;
        EXPECT_EQ(v.f.Zufallsgenerator.Zustand(), kopie.Zustand()) << "exactly one draw";
    }

    Verkauf ohne("key enter\nkey enter\n");
    ohne.f.Lager(7, 1) = 10;
    ohne.f.MarktPreis(7) = 45;
    const auto zustand = ohne.f.Zufallsgenerator.Zustand();
    ASSERT_TRUE(ohne.Laufen());
    EXPECT_EQ(ohne.f.Geld(1), 1000 + 450);
    EXPECT_EQ(ohne.f.Zufallsgenerator.Zustand(), zustand) << "no draw without advertising";
}

TEST(WarenVerkaufen, TheRevenueIsCountedOnlyInAOnePlayerGame) {
    for (int spieler : {1, 2}) {
        Verkauf v("key enter\nkey enter\n", spieler);
        v.f.Lager(10, 1) = 3;
        v.f.Statistik(Gesamterloes, EinzelspielerSpalte) = 100;
        ASSERT_TRUE(v.Laufen());
        EXPECT_EQ(v.f.Geld(1), 1000 + 240);
        EXPECT_EQ(v.f.Statistik(10, 1), 3) << "tons are counted in every game";
        // Goods 10 bring 3 x 80 = 240, added to the 100 already there in a game of one.
        EXPECT_EQ(v.f.Statistik(Gesamterloes, EinzelspielerSpalte), spieler == 1 ? 340 : 100);
    }
}

TEST(WarenVerkaufen, TheFirstSalePutsTheGoodsOnTheBoardWhereTheRoundDrawsIt) {
    struct Fall {
        int g;
        int bildX, bildY;
        const char* name;
        const char* preis;
    };
    // Rows are 18 px apart and goods 11 open the second column: goods 10 stand at 38 + 9 x 18 =
    // 200, goods 11 again at 38. The name starts 10 px to the right of the picture's left edge.
    const Fall faelle[] = {
        {11, 752, 38, "12 762 38 FFFF00 Fossilien", "12 887 38 FFFF00  90 (<- 90)"},
        {10, 505, 200, "12 515 200 FFFF00 Mirellen", "12 640 200 FFFF00  80 (<- 80)"},
    };
    for (const Fall& c : faelle) {
        Verkauf v("key enter\nkey enter\n");
        v.f.Lager(c.g, 1) = 2;
        ASSERT_TRUE(v.Laufen());
        EXPECT_EQ(v.f.AltPreis(c.g), v.f.MarktPreis(c.g));
        // Zeilen cuts off "12 ", so the same three characters are taken from the expected lines.
        EXPECT_EQ(v.Zeilen("12 "),
                  (std::vector<std::string>{std::string(c.name).substr(3), std::string(c.preis).substr(3)}));
        const plat::Picture& bild = *v.f.ImageList1.Bild(v.f.WarenName(c.g));
        for (int y = 0; y < bild.height; ++y)
            for (int x = 0; x < bild.width; ++x)
                ASSERT_EQ(v.t.flaeche().PixelAt(c.bildX + x, c.bildY + y), bild.At(x, y)) << c.g;
    }
}

// An old price is already set, so name and picture are not drawn again, and the old price of 38
// stays.
TEST(WarenVerkaufen, ALaterSaleRedrawsOnlyThePriceLine) {
    Verkauf v("key enter\nkey enter\n");
    v.f.Lager(7, 1) = 4;
    v.f.MarktPreis(7) = 45;
    v.f.AltPreis(7) = 38;
    ASSERT_TRUE(v.Laufen());
    EXPECT_EQ(v.Zeilen("12 "), std::vector<std::string>{"640 146 FFFF00  45 (<- 38)"});
    EXPECT_EQ(v.f.AltPreis(7), 38);
    EXPECT_EQ(v.f.Geld(1), 1000 + 180);
}

// The third script empties the offered amount with space and confirms 0. Advertising and the
// one-player game are on, so a draw made too early or a revenue counted too early would show.
TEST(WarenVerkaufen, EscOrZeroLeavesEverythingAsItWas) {
    for (const char* skript : {"key esc\n", "key enter\nkey esc\n", "key enter\nkey space\nkey enter\n"}) {
        Verkauf v(skript, 1);
        v.f.Erfindung(ErfindungWerbung, 1) = An;
        v.f.Lager(12, 1) = 9;
        const auto zustand = v.f.Zufallsgenerator.Zustand();
        ASSERT_TRUE(v.Laufen()) << skript;
        EXPECT_EQ(v.f.Lager(12, 1), 9);
        EXPECT_EQ(v.f.Geld(1), 1000);
        EXPECT_EQ(v.f.AltPreis(12), -1);
        EXPECT_EQ(v.f.Bedarf(12), 0);
        EXPECT_EQ(v.f.Statistik(12, 1), 0);
        EXPECT_EQ(v.f.Statistik(Gesamterloes, EinzelspielerSpalte), 0);
        EXPECT_EQ(v.f.Zufallsgenerator.Zustand(), zustand);
        EXPECT_TRUE(v.Zeilen("12 ").empty()) << "the board is not touched";
    }
}

}  // namespace
}  // namespace talvoran::test
