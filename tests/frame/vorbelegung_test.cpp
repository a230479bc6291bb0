// The reset of every game: the constant tables, the home market, the countdowns and invention costs
// drawn in their order, and the players' research balances.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "support/spiel.h"

namespace talvoran::test {
namespace {

TEST(Vorbelegung, TextsHaveTheirPaddedLengthsAndCharacters) {
    TestSpiel t;
    auto& f = t.f();
    f.VORBELEGUNG_VARIABLEN();

    // The accessors count from 1. The exact sizes matter because these texts carry their own
    // trailing blanks: "DTW-Filter-Einbau" has 17 characters and is stored with three more to make
    // 20.
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(f.WerftAuftrag(j).size(), 20u) << j;
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(f.MenueTexte(m).size(), 27u) << m;
    // Type 1 is one character shorter than the others, 8 letters and 3 blanks, so it is compared
    // as a whole and the loop for 12 characters starts at 2.
    EXPECT_EQ(f.SchiffTypName(1), "Frachter   ");
    for (int s = 2; s <= 6; ++s) EXPECT_EQ(f.SchiffTypName(s).size(), 12u) << s;
    EXPECT_EQ(f.MeldungText(1), "    -- keine aktuellen Meldungen --    ");
    EXPECT_EQ(f.MeldungText(1).size(), 39u);

    // Umlauts are one character each.
    EXPECT_EQ(f.SchiffTypName(6), "Großfrachter"_a);
    EXPECT_EQ(f.RangTitel(6), "Großherr"_a);
    EXPECT_EQ(f.WarenName(4), "Gewürze"_a);
    EXPECT_EQ(f.MenueTexte(1), "Weiter zum nächsten Spieler"_a);

    EXPECT_EQ(f.WerftAuftrag(5), "DTW-Filter-Einbau   ");
    EXPECT_EQ(f.MenueTexte(7), "Kredit aufnehmen/abzahlen  ");
    EXPECT_EQ(f.MenueTexte(12), "Spiel beenden              ");
    EXPECT_EQ(f.WarenName(1), "Getreide");
    EXPECT_EQ(f.WarenName(16), "Flopse");
    EXPECT_EQ(f.WarenName(20), "Golgo-Pelze");
    EXPECT_EQ(f.RangTitel(1), "Spieler");
    EXPECT_EQ(f.RangTitel(9), "Gott");
    EXPECT_EQ(f.SchiffTypKuerzel(4), "XS");

    // Joining the twelve shortcuts into one string checks each letter and its menu position in a
    // single comparison.
    std::string kuerzel;
    for (int m = 1; m <= 12; ++m) kuerzel += f.MenueKuerzel(m);
    EXPECT_EQ(kuerzel, "WRDVLFKSUAIE");
    std::string zahlen;
    // The comma keeps neighbours apart; without it "I" then "II" would read the same as "II" then
    // "I". Index 0 holds X, so the last digit of a number from 1 to 10 picks its numeral.
    for (int r = 0; r <= 9; ++r) zahlen += f.RoemischeZahl(r) + ",";
    EXPECT_EQ(zahlen, "X,I,II,III,IV,V,VI,VII,VIII,IX,");
}

TEST(Vorbelegung, NumbersOfTheConstantTables) {
    TestSpiel t;
    auto& f = t.f();
    f.VORBELEGUNG_VARIABLEN();
    const Integer preise[6] = {1000, 900, 750, 400, 2000, 10000};
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(f.SchiffPreis(s), preise[s - 1]) << s;
    const Long schwellen[9] = {10000, 30000, 70000, 120000, 200000, 300000, 500000, 1000000, 3000000};
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(f.RangSchwelle(r), schwellen[r - 1]) << r;
    const Integer grund[20] = {10, 15, 18, 22, 38, 40, 45, 60, 65, 80, 90, 95, 105, 115, 130, 135, 145, 155, 160, 170};
    for (int g = 1; g <= 20; ++g) EXPECT_EQ(f.Grundpreis(g), grund[g - 1]) << g;
}

TEST(Vorbelegung, ResetsMarketQueueFlagsAndClicksButNotTheRestOfTheGame) {
    TestSpiel t;
    auto& f = t.f();
    // Every value set here differs from what the reset must leave, so no later check can pass on a
    // value that was simply left alone.
    for (int g = 1; g <= 20; ++g) {
        f.MarktPreis(g) = 999;
        f.AltPreis(g) = 5;
        f.Bedarf(g) = -150;
    }
    f.Jahr = 2345;
    f.MeldungAnzahl = 17;
    f.SpeichernAmRundenende = f.BeendenNachSpeichern = An;
    f.DTWStufe = 4;
    f.KlickTreffer = An;
    f.KlickSchiff = f.KlickStern = f.KlickKarte = 12;
    f.StatusSpalte = 14;
    f.StatusSortierung = 2;
    f.MenueTexte(1) = "Weiter zum nächsten Jahr   "_a;
    // Not the reset's business:
    f.Geld(1) = 4321;
    f.Schiffe(Piratenhauptquartier).ZielStern = 57;
    // The reset draws costs for inventions 1 to 11, so 12 is the first one that has to keep its
    // value.
    f.ErfindungKosten(12) = 77;
    f.AussetzenJahre = 3;

    f.VORBELEGUNG_VARIABLEN();

    for (int g = 1; g <= 20; ++g) {
        // Comparing with the base price is enough here, since the test above pins the base prices
        // to their numbers.
        EXPECT_EQ(f.MarktPreis(g), f.Grundpreis(g)) << g;
        EXPECT_EQ(f.AltPreis(g), -1) << g;
        EXPECT_EQ(f.Bedarf(g), 0) << g;
    }
    EXPECT_EQ(f.Jahr, 2000);
    EXPECT_EQ(f.SpielerName(7), "Piraten");
    // The reset writes the owner of this ship record but not its target, which is checked for its
    // old 57 below.
    EXPECT_EQ(f.Schiffe(Piratenhauptquartier).Besitzer, 7);
    // The queue ends with one entry, not none: the "keine aktuellen Meldungen" line pinned in the
    // first test, shown in red.
    EXPECT_EQ(f.MeldungAnzahl, 1);
    EXPECT_EQ(f.MeldungFarbe(1), Rot);
    EXPECT_EQ(f.SpeichernAmRundenende, Aus);
    EXPECT_EQ(f.BeendenNachSpeichern, Aus);
    EXPECT_EQ(f.DTWStufe, 0);
    EXPECT_EQ(f.KlickTreffer, Aus);
    EXPECT_EQ(f.KlickSchiff, -1);
    EXPECT_EQ(f.KlickStern, -1);
    EXPECT_EQ(f.KlickKarte, -1);
    EXPECT_EQ(f.StatusSpalte, 10);
    EXPECT_EQ(f.StatusSortierung, 0);
    EXPECT_EQ(f.MenueTexte(1), "Weiter zum nächsten Spieler"_a);

    EXPECT_EQ(f.Geld(1), 4321);
    EXPECT_EQ(f.Schiffe(Piratenhauptquartier).ZielStern, 57);
    EXPECT_EQ(f.ErfindungKosten(12), 77);
    EXPECT_EQ(f.AussetzenJahre, 3);
}

TEST(Vorbelegung, CountdownsThenCostsAreDrawnInTheirOrder) {
    TestSpiel t("", 4711);
    auto& f = t.f();
    f.Randomize();
    f.VORBELEGUNG_VARIABLEN();

    // The same seed, drawn by hand in the order of the game.
    Zufall z;
    z.Saeen(4711);
    // Gives a whole number from b to b + a - 1: wurf(7, 17) with a draw of 0.5 is floor(3.5) + 17
    // = 20. Each call advances z, so the checks below must stay in the order in which the reset
    // draws.
    auto wurf = [&](long a, long b) { return long(std::floor(double(z.Rnd()) * double(a))) + b; };
    // The first countdown is fixed and uses up no random number; the first draw belongs to
    // countdown 2.
    EXPECT_EQ(f.EreignisJahre(1), 19);
    EXPECT_EQ(f.EreignisJahre(2), wurf(7, 17));
    EXPECT_EQ(f.EreignisJahre(3), wurf(12, 5));
    EXPECT_EQ(f.EreignisJahre(4), wurf(16, 5));
    EXPECT_EQ(f.EreignisJahre(5), wurf(11, 5));
    // Each pair is the span and the lowest cost, so invention 1 lies between 8000 and 27999.
    const long kosten[11][2] = {{20000, 8000},   {30000, 8000},    {50000, 10000},  {70000, 10000},
                                {100000, 15000}, {80000, 70000},   {80000, 70000},  {130000, 70000},
                                {70000, 70000},  {400000, 200000}, {800000, 600000}};
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(f.ErfindungKosten(n), wurf(kosten[n - 1][0], kosten[n - 1][1])) << n;
    // Nothing else is drawn.
    Zufall danach = z;
    // Both generators agree here after 15 draws each, four countdowns and eleven costs. An extra
    // or missing draw in the reset would shift the game's sequence.
    EXPECT_EQ(f.Rnd(), danach.Rnd());
}

TEST(Vorbelegung, TaxIsAlways19AndEveryCountdownAndCostStaysInItsRange) {
    TestSpiel t;
    auto& f = t.f();
    // Collects the distinct values of countdown 2, so the last check can show that the whole range
    // from 17 to 23 is reached, both ends included.
    std::set<int> hafen;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        f.Zufallsgenerator.Saeen(seed);
        f.VORBELEGUNG_VARIABLEN();
        ASSERT_EQ(f.EreignisJahre(1), 19);
        ASSERT_GE(f.EreignisJahre(2), 17);
        ASSERT_LE(f.EreignisJahre(2), 23);
        hafen.insert(f.EreignisJahre(2));
        ASSERT_GE(f.EreignisJahre(3), 5);
        ASSERT_LE(f.EreignisJahre(3), 16);
        ASSERT_GE(f.EreignisJahre(4), 5);
        ASSERT_LE(f.EreignisJahre(4), 20);
        ASSERT_GE(f.EreignisJahre(5), 5);
        ASSERT_LE(f.EreignisJahre(5), 15);
        ASSERT_GE(f.ErfindungKosten(1), 8000);
        ASSERT_LE(f.ErfindungKosten(1), 27999);
        ASSERT_GE(f.ErfindungKosten(11), 600000);
        ASSERT_LE(f.ErfindungKosten(11), 1399999);
        for (int n = 12; n <= 15; ++n) ASSERT_EQ(f.ErfindungKosten(n), 0);
    }
    EXPECT_EQ(hafen, (std::set<int>{17, 18, 19, 20, 21, 22, 23}));
}

TEST(Vorbelegung, ResearchBalancesOfAThreePlayerGame) {
    TestSpiel t;
    auto& f = t.f();
    f.AnzahlSpieler = 3;
    // Players 4 to 6 take no part in a game of three, and these marks show that the reset leaves
    // their balances alone.
    f.ForschungRest(4) = 111;
    f.ForschungRest(5) = 222;
    f.ForschungRest(6) = 333;
    f.VORBELEGUNG_VARIABLEN();

    // The starting balance is the cheapest of inventions 1 to 5. Inventions 6 to 11 cost at least
    // 70000 and invention 1 at most 27999, so they could not lower it; 12 to 15 stand at 0 in a
    // new game and must stay out of the minimum.
    Long billigste = f.ErfindungKosten(1);
    for (int n = 2; n <= 5; ++n) billigste = std::min(billigste, f.ErfindungKosten(n));
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(f.ForschungRest(p), billigste) << p;
    EXPECT_EQ(f.ForschungRest(4), 111);
    EXPECT_EQ(f.ForschungRest(5), 222);
    EXPECT_EQ(f.ForschungRest(6), 333);
}

}  // namespace
}  // namespace talvoran::test
