// One round: the save hook, the year, the home market, credit, production, the placeholder and
// the market board.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "support/flotte.h"
#include "support/spiel.h"
#include "support/spielstaende.h"
#include "support/ziehungen.h"

namespace talvoran::test {
namespace {

// Draws taken by the year-end steps before the market moves.
constexpr int ZiehungenVorDemMarkt = 1;

// Goods are numbered from 1 in the game and from 0 here, so goods g is entry g - 1. Grundpreise
// follows the same order.
const char* const WarenNamen[20] = {"Getreide",    "Seidenstoffe", "G-Stahl",     "Gewürze",     "Fluritid",
                                    "Alkarkotica", "Damast",       "Silizium",    "Platinholz",  "Mirellen",
                                    "Fossilien",   "Griflinge",    "Sen-Wurzel",  "Antimaterie", "Zimol-Lampen",
                                    "Flopse",      "Histarin",     "Stellariten", "Diamitrin",   "Golgo-Pelze"};
const Integer Grundpreise[20] = {10, 15, 18,  22,  38,  40,  45,  60,  65,  80,
                                 90, 95, 105, 115, 130, 135, 145, 155, 160, 170};
// The index is the last digit of the planet's record: 12 gives II, and 30 gives the entry 0, which
// is X for the tenth planet of a system.
const char* const Zahlen[10] = {"X", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
// The spaces belong to the text, because the tests compare the whole string.
const std::string Platzhalter = "    -- keine aktuellen Meldungen --    ";

// The market's draws for a seed, as the round takes them, and the first seed whose market draws
// satisfy the wish.
std::vector<float> Marktziehungen(std::uint32_t saat, int n) { return Ziehungen(saat, n, ZiehungenVorDemMarkt); }
// The wish sees the market's draws alone: its r[0] is the first market draw, after the one draw
// taken earlier in the round. If the steps before the market take a different number,
// ZiehungenVorDemMarkt must change with them.
template <class Wunsch>
std::uint32_t MarktsaatFuer(int n, Wunsch wunsch) {
    return SaatFuer(n, wunsch, ZiehungenVorDemMarkt);
}
// The price swing is a whole number from 0 to 4; a draw of 0.5 gives 2. The round subtracts 2 in
// its sum, so the swing moves the price by -2 to +2.
int Schwankung(float r) {
    return int(Ganzzahl(r * 5.0f));
}

// Sets up a quiet game with one player: no goods on the market board, no credit and no production,
// so that each test switches on just the part it examines.
struct Runde : ::testing::Test {
    TestSpiel t;
    frmTalvoran& f = t.f();

    void SetUp() override {
        for (int g = 1; g <= 20; ++g) {
            f.WarenName(g) = Ansi(WarenNamen[g - 1]);
            // An old price of -1 means that the goods is not on the board. Tests put one there by
            // setting 0, and the round then writes the previous price into the field.
            f.AltPreis(g) = -1;
            f.MarktPreis(g) = Grundpreise[g - 1];
            f.Bedarf(g) = 0;
        }
        for (int i = 0; i <= 9; ++i) f.RoemischeZahl(i) = Zahlen[i];
        for (int k = 1; k <= 5; ++k) f.EreignisJahre(k) = 100;
        f.AnzahlSpieler = 1;
        f.Rang(1) = 9;  // the rank thresholds are not filled here: no promotion in the way
        f.Geld(1) = 5000;
        f.ForschungRest(1) = 1;
        f.Nachfrage = 1;
        f.Jahr = 2000;
        f.SoundAn = An;
        f.ProduktionAn = An;
        // The queue starts as a round without news leaves it, with the placeholder as its single
        // line.
        f.MeldungAnzahl = 1;
        f.MeldungText(1) = Platzhalter;
        f.MeldungFarbe(1) = Rot;
        f.MeldungSeite = 1;
    }
    // The fatal assertion ends this helper but not the test that called it, so the checks after a
    // failed round still run.
    void Auswerten() {
        ASSERT_TRUE(t.Ausfuehren([&] { f.RUNDE_AUSWERTEN(); }));
    }
    // The log lines start with the font size, followed by x, y, colour and text. The board is
    // written in size 12 and the year in size 15, so the prefix separates them.
    std::vector<std::string> DrucktInGroesse12() const {
        std::vector<std::string> r;
        for (const std::string& zeile : t.fenster->Log())
            if (zeile.starts_with("12 ")) r.push_back(zeile);
        return r;
    }
};

TEST_F(Runde, DemandAndPriceOfAGoodsOnTheBoardFollowItsTwoDraws) {
    struct Fall {
        const char* was;
        int g;
        Integer bedarf, nachfrage, preis;
        bool waechst;  // first draw below 0.9
        int schwankung;
        Integer bedarfDanach, preisDanach;
    };
    // Demand below 450 grows by ten times Nachfrage when the first draw allows it. The price then
    // changes by the whole part of demand / 100, minus 2, plus the swing. In the first case 449 +
    // 30 = 479 pulls by 4, so 40 becomes 46. The pull uses the demand after growth and after the
    // lift to -200.
    const Fall faelle[] = {
        {"449 grows by 30 to 479", 5, 449, 3, 40, true, 4, 479, 4 + 40 - 2 + 4},
        {"450 no longer grows", 5, 450, 3, 40, true, 0, 450, 4 + 40 - 2},
        {"-200 without growth: price -4", 5, -200, 3, 40, false, 0, -200, 36},
        {"-200 without growth: price +0", 5, -200, 3, 40, false, 4, -200, 40},
        {"-150 pulls by Int(-1.5) = -2", 5, -150, 1, 40, false, 2, -150, 38},
        {"below -200 is lifted after growing", 5, -230, 1, 40, true, 2, -200, 38},
        {"Getreide at 3 falls to -1, clamped to 0", 1, -200, 1, 3, false, 0, -200, 0},
        {"Golgo-Pelze at 245 rises to 251, clamped to 245", 20, 479, 3, 245, true, 4, 479, 245},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        // This goods is the only one on the board, so the two market draws of the seed belong to
        // it.
        f.AltPreis(c.g) = 0;
        f.Bedarf(c.g) = c.bedarf;
        f.Nachfrage = c.nachfrage;
        f.MarktPreis(c.g) = c.preis;
        f.Zufallsgenerator.Saeen(MarktsaatFuer(2, [&](const std::vector<float>& r) {
            return (r[0] < 0.9f) == c.waechst && Schwankung(r[1]) == c.schwankung;
        }));
        Auswerten();
        EXPECT_EQ(f.Bedarf(c.g), c.bedarfDanach);
        EXPECT_EQ(f.MarktPreis(c.g), c.preisDanach);
        EXPECT_EQ(f.AltPreis(c.g), c.preis);
        // Taking the goods off the board again keeps it from using draws in the next case, which
        // may be about another goods.
        f.AltPreis(c.g) = -1;
    }

    // The threshold is the 32-bit 0.9: a draw of exactly that value lets nothing grow.
    const std::uint32_t saat = 16425184;
    // The test depends on this seed giving exactly the limit as its first market draw. The
    // assertion stops it if the generator or the number of earlier draws changes.
    ASSERT_EQ(Marktziehungen(saat, 1)[0], 0.9f);
    f.AltPreis(5) = 0;
    f.Bedarf(5) = 0;
    f.Zufallsgenerator.Saeen(saat);
    Auswerten();
    EXPECT_EQ(f.Bedarf(5), 0);
}

TEST_F(Runde, EveryGoodsOnTheBoardTakesBothDrawsAndTheBoardShowsThem) {
    // Getreide cannot grow (450), Fluritid is not on the board, Fossilien grows, Golgo-Pelze not.
    f.AltPreis(1) = 0;
    f.Bedarf(1) = 450;
    f.MarktPreis(1) = 5;
    // Fluritid has a demand and a price but keeps its old price of -1, so it must neither change
    // nor use any draws.
    f.Bedarf(5) = 100;
    f.MarktPreis(5) = 40;
    f.AltPreis(11) = 0;
    f.MarktPreis(11) = 100;
    f.Nachfrage = 2;
    f.AltPreis(20) = 0;
    f.MarktPreis(20) = 120;
    // Had the unused first draw of Getreide been skipped, every later goods would read the wrong one.
    f.Zufallsgenerator.Saeen(MarktsaatFuer(6, [](const std::vector<float>& r) {
        // The goods on the board take pairs in order: Getreide 0 and 1, Fossilien 2 and 3,
        // Golgo-Pelze 4 and 5. Draw 0 has a swing other than 0, so Getreide would get a different
        // price if it used that draw for its swing.
        return Schwankung(r[0]) != 0 && Schwankung(r[1]) == 0 && r[2] < 0.9f && Schwankung(r[3]) == 4 && r[4] >= 0.9f &&
               Schwankung(r[5]) == 2;
    }));
    // A white patch inside the board makes the clearing visible; on a black surface it could not
    // be told from no clearing.
    f.KastenFuellen(690, 110, 700, 120, Weiss);
    Auswerten();

    EXPECT_EQ(f.MarktPreis(1), 4 + 5 - 2 + 0);
    EXPECT_EQ(f.Bedarf(5), 100);
    EXPECT_EQ(f.MarktPreis(5), 40);
    EXPECT_EQ(f.AltPreis(5), -1);
    EXPECT_EQ(f.Bedarf(11), 20);
    // The demand of 20 is too small to pull, its whole part in hundreds being 0. The price is 100
    // - 2 + 4 = 102.
    EXPECT_EQ(f.MarktPreis(11), 102);
    EXPECT_EQ(f.Bedarf(20), 0);
    EXPECT_EQ(f.MarktPreis(20), 120);

    // Goods 1 to 10 stand in the left column and 11 to 20 in the right, 18 pixels apart: goods 20
    // is in the tenth row at 38 + 9 * 18 = 200. Goods off the board leave their row empty, and
    // prices are padded to three places.
    EXPECT_EQ(DrucktInGroesse12(), (std::vector<std::string>{
                                       "12 515 38 FFFF00 Getreide",
                                       "12 640 38 FFFF00   7 (<-  5)",
                                       "12 762 38 FFFF00 Fossilien",
                                       "12 887 38 FFFF00 102 (<-100)",
                                       "12 762 200 FFFF00 Golgo-Pelze",
                                       "12 887 200 FFFF00 120 (<-120)",
                                   }));
    EXPECT_EQ(t.flaeche().PixelAt(695, 115), 0u) << "the board's inside is cleared";
    const plat::Picture& bild = *f.ImageList1.Bild("Getreide");
    // The picture is compared pixel by pixel at x 505, ten pixels left of the name. The assertion
    // stops at the first difference instead of reporting each pixel.
    for (int y = 0; y < bild.height; ++y)
        for (int x = 0; x < bild.width; ++x) ASSERT_EQ(t.flaeche().PixelAt(505 + x, 38 + y), bild.At(x, y));
}

TEST_F(Runde, WithoutGoodsOnTheBoardPricesAndDemandStayAndTheBoardIsEmpty) {
    Auswerten();
    for (int g = 1; g <= 20; ++g) {
        EXPECT_EQ(f.Bedarf(g), 0);
        EXPECT_EQ(f.AltPreis(g), -1);
    }
    // The price is still the base price from SetUp; goods 2 stands for the others, which had no
    // reason to move either.
    EXPECT_EQ(f.MarktPreis(2), 15);
    EXPECT_TRUE(DrucktInGroesse12().empty());
}

TEST_F(Runde, PriceClampsHoldForGoodsOffTheBoardToo) {
    struct Fall {
        int g;
        Integer vorher, danach;
    };
    // The goods have their own limits: goods 1 is raised to 0, goods 8 to 35, goods 2 is lowered
    // to 35 and goods 20 to 245. Goods 15 at 80 is already within its range. None of them is on
    // the board, so the change comes from the clamp and not from a price move.
    const Fall faelle[] = {{1, -5, 0}, {2, 36, 35}, {7, 200, 85}, {8, 10, 35}, {15, 80, 80}, {20, 246, 245}};
    for (const Fall& c : faelle) f.MarktPreis(c.g) = c.vorher;
    Auswerten();
    for (const Fall& c : faelle) EXPECT_EQ(f.MarktPreis(c.g), c.danach) << c.g;
}

TEST_F(Runde, CreditCostsHalfAPercentRepaymentAndOnePercentInterestRoundedUp) {
    struct Fall {
        Integer kredit;
        Long geld, geldDanach;
        Integer kreditDanach;
    };
    // Both parts are rounded up separately. A credit of 199 costs 1 for repayment and 2 for
    // interest, so the cash falls by 3 to 997, while the credit falls by the repayment alone to
    // 198. For 10000 the parts are 50 and 100.
    const Fall faelle[] = {
        {1, 1, -1, 0},  // cash may go negative
        {199, 1000, 997, 198}, {10000, 1000, 850, 9950},
        {0, 1000, 1000, 0},    {500, 1000, 1000, 500},  // player 5 does not play
    };
    f.AnzahlSpieler = 4;
    // Player 5 gets a credit as well, although only four play, to show that the loop ends at
    // AnzahlSpieler.
    for (int p = 1; p <= 5; ++p) {
        f.Kredit(p) = faelle[p - 1].kredit;
        f.Geld(p) = faelle[p - 1].geld;
        f.Rang(p) = 1;
        f.ForschungRest(p) = 1;
    }
    Auswerten();
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(f.Geld(p), faelle[p - 1].geldDanach) << p;
        EXPECT_EQ(f.Kredit(p), faelle[p - 1].kreditDanach) << p;
    }
}

// Each case is a planet record with its stock before and after the round, in hundredths of a ton.
// The same table serves with the reports on and off, as the growth must not depend on them.
struct Produktion : Runde {
    struct Fall {
        int stern;
        Long bestand;
        Integer produktion;
        Long bestandDanach;
    };
    // Two systems, records 11 to 30; the loop runs from record 10 to 30.
    const std::vector<Fall> faelle = {
        {10, 0, 5, 5},          // the loop starts at record 10
        {12, 1990, 10, 2000},   // exactly 20 t
        {13, 8950, 100, 9050},  // 89.5 t + 1 t reports 90 t
        {14, 9450, 120, 9500},  // capped at 95 t: no multiple of 10 t passed
        {15, 950, 100, 1050},   // 10.5 t of G-Stahl
        {16, 800, 150, 950},    // 9.5 t: no multiple passed
        {17, 0, 950, 950},      // 9.5 t from nothing
        {18, 9500, 100, 9500},  // full
        {30, 2950, 100, 3050},  // the last planet of the galaxy
        {31, 2950, 100, 2950},  // past the galaxy
    };
    void SetUp() override {
        Runde::SetUp();
        f.SternAnzahl10 = 20;
        for (int s = 11; s <= 30; ++s) {
            f.Sterne(s).Name = s <= 20 ? "Ankor " : "Belun ";
            f.Sterne(s).Ware = 1;
        }
        // One planet with different goods shows that the report names the planet's own goods.
        f.Sterne(15).Ware = 3;
        // The cases are written after the general loop because records 10 and 31 lie outside it
        // and need their values too. Planets without a case keep the production they were created
        // with.
        for (const Fall& c : faelle) {
            f.Sterne(c.stern).Bestand = c.bestand;
            f.Sterne(c.stern).Produktion = c.produktion;
        }
    }
    void BestaendePruefen() {
        for (const Fall& c : faelle) EXPECT_EQ(f.Sterne(c.stern).Bestand, c.bestandDanach) << c.stern;
    }
};

TEST_F(Produktion, StocksGrowToTheCapAndReportEachPassedMultipleOfTenTons) {
    Auswerten();
    BestaendePruefen();
    struct Meldung {
        std::string text;
        Long stern;
    };
    // The report names the multiple that was passed, not the stock: 1050 hundredths are 10.5 t and
    // are reported as 10t. The lines come in the order of the records.
    const Meldung erwartet[] = {
        {"Ankor II meldet 20t Getreide", 12},
        {"Ankor III meldet 90t Getreide", 13},
        {"Ankor V meldet 10t G-Stahl", 15},
        {"Belun X meldet 30t Getreide", 30},
    };
    // Four lines and no more: the placeholder from SetUp is gone once there is real news. The
    // assertion guards the loop below, which reads four entries.
    ASSERT_EQ(f.MeldungAnzahl, 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(f.MeldungText(i), erwartet[i - 1].text);
        EXPECT_EQ(f.MeldungFarbe(i), Weiss);
        EXPECT_EQ(f.MeldungStern(i), erwartet[i - 1].stern);
    }
}

TEST_F(Produktion, WithTheReportsOffStocksStillGrowAndOnlyThePlaceholderIsLeft) {
    f.ProduktionAn = Aus;
    Auswerten();
    BestaendePruefen();
    EXPECT_EQ(f.MeldungAnzahl, 1);
    EXPECT_EQ(f.MeldungText(1), Platzhalter);
}

TEST_F(Runde, ARoundWithoutNewsEmptiesTheQueueAndLeavesTheRedPlaceholder) {
    // Three old lines with links to planets and an open second page stand for last year's news.
    f.MeldungAnzahl = 3;
    for (int i = 1; i <= 3; ++i) {
        f.MeldungText(i) = "alt";
        f.MeldungFarbe(i) = Cyan;
        f.MeldungStern(i) = 40 + i;
    }
    f.MeldungSeite = 2;
    Auswerten();
    EXPECT_EQ(f.Jahr, 2001);
    EXPECT_EQ(t.fenster->Log().front(), "15 30 50 FFFF00 RUNDE   2001");
    EXPECT_EQ(f.MeldungAnzahl, 1);
    EXPECT_EQ(f.MeldungText(1), Platzhalter);
    EXPECT_EQ(f.MeldungFarbe(1), Rot);
    // The placeholder in entry 1 must not link to a planet either, so the first entry is checked
    // along with the emptied ones.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(f.MeldungStern(i), -1) << i;
    EXPECT_EQ(f.MeldungText(2), "");
    EXPECT_EQ(f.MeldungText(3), "");
    EXPECT_EQ(f.MeldungFarbe(2), Cyan) << "colours are left to the next writer";
    EXPECT_EQ(f.MeldungSeite, 1);
}

TEST_F(Runde, SkippedYearsAdvanceTheYearButOnlyTheLastRoundDrawsTheBoard) {
    // One goods is on the board, so a board drawn in a skipped year would leave lines in the log.
    f.AltPreis(3) = 0;
    f.KastenFuellen(690, 110, 700, 120, Weiss);
    f.AussetzenJahre = 3;
    for (int i = 0; i < 3; ++i) Auswerten();
    EXPECT_EQ(f.Jahr, 2003);
    EXPECT_TRUE(DrucktInGroesse12().empty());
    // The white patch is still there: skipped years do not even clear the board.
    EXPECT_EQ(t.flaeche().PixelAt(695, 115), Px(Weiss));
    EXPECT_EQ(f.JahresMusik, 0);

    f.AussetzenJahre = 0;
    Auswerten();
    EXPECT_EQ(f.Jahr, 2004);
    ASSERT_EQ(DrucktInGroesse12().size(), 2u);
    // G-Stahl is goods 3 and stands in the third row, 38 + 2 * 18 = 74.
    EXPECT_EQ(DrucktInGroesse12()[0], "12 515 74 FFFF00 G-Stahl");
    EXPECT_EQ(t.flaeche().PixelAt(695, 115), 0u);
    EXPECT_EQ(f.JahresMusik, 0);
}

TEST_F(Runde, TheYearsTunePlaysOnceAtTheEndOnlyWithTheSoundOnAndNoYearsLeftToSkip) {
    struct Fall {
        const char* was;
        Flag sound;
        Integer aussetzen;
        bool spielt;
    };
    const std::string datei = f.ProgrammOrdner() + "Musik/DTWTalvoran.mid";
    plat::HeadlessMusic& musik = t.fenster->HeadlessAudio();
    for (const Fall& c : {Fall{"sound on", An, 0, true}, Fall{"sound off", Aus, 0, false},
                          Fall{"a skipped year follows", An, 2, false}}) {
        SCOPED_TRACE(c.was);
        // The millionaire's congratulation chooses the tune in the year-end events.
        f.Geld(1) = 2000000;
        f.Erfindung(MillionaerGemeldet, 1) = Aus;
        f.SoundAn = c.sound;
        f.AussetzenJahre = c.aussetzen;
        // Music from the previous case is stopped and its calls are dropped, so the list holds
        // just what this round does.
        f.Mci.MCI_Stop();
        musik.calls.clear();
        Auswerten();
        // Proves that the event happened in each case. Without this check, silence could also mean
        // that no tune had been chosen.
        ASSERT_EQ(f.MeldungText(2), "   Sie sind Millionär!"_a);
        if (c.spielt) {
            EXPECT_EQ(musik.calls, (std::vector<std::string>{"close " + datei, "open " + datei, "play " + datei}));
            EXPECT_EQ(f.Mci.MciUmgeleitet, Aus) << "the tune plays once";
        } else {
            for (const std::string& befehl : musik.calls) EXPECT_FALSE(befehl.starts_with("play")) << befehl;
        }
        // The choice is cleared even when nothing was played, so that a tune held back this year
        // does not sound in a later one.
        EXPECT_EQ(f.JahresMusik, 0);
    }
}

TEST_F(Runde, OnlyALonePlayerCountsTheSpacedockSlotsOfTheYear) {
    struct Fall {
        Integer spieler;
        Flag spacedocks;
        Long danach;
    };
    // A single player gains 5 slots a year, or 7 with the spacedocks, so 10 becomes 15 or 17. With
    // two players the figure stays at 10 even with the invention.
    for (const Fall& c : {Fall{1, Aus, 15}, Fall{1, An, 17}, Fall{2, An, 10}}) {
        f.AnzahlSpieler = c.spieler;
        f.Erfindung(ErfindungSpacedocks, 1) = c.spacedocks;
        f.Statistik(WerftKapazitaet, EinzelspielerSpalte) = 10;
        Auswerten();
        EXPECT_EQ(f.Statistik(WerftKapazitaet, EinzelspielerSpalte), c.danach) << c.spieler << " " << c.spacedocks;
    }
}

// The ship steps come after this year's production and combat and fly in the new year: a pirate
// raids a stock that reached a ton only by this year's production, a strike of the combat destroys
// its victim in the same round's loop, the wreck goes only after the loop, and super fuel covers two
// steps because 2000 has become the odd 2001.
TEST_F(Runde, TheShipStepsFollowProductionAndCombatInTheNewYear) {
    f.SternAnzahl10 = 20;
    for (int s = 11; s <= 30; ++s) {
        f.Sterne(s).Name = "Ankor ";
        f.Sterne(s).Ware = 1;
        f.Sterne(s).Produktion = 10;
    }
    // Planet 15 starts just under a ton: 95 + 10 = 105 hundredths. The raid reports 1t and takes
    // it all; before production there would have been nothing to raid.
    f.Sterne(15).Bestand = 95;
    f.Schiffe(Piratenhauptquartier).ZielStern = 0;
    f.SpielerName(1) = "Anna";
    // The return type must be written out. Without it the lambda would return a copy, and the
    // fields set on the result would not reach the ship's record.
    auto neu = [&](int n, const char* kuerzel, Integer besitzer, Integer planet, Integer zustand) -> Schiff& {
        return SchiffMitVollemTank(f, n, "Testschiff", kuerzel, besitzer, planet, zustand);
    };
    neu(1, "FSS ", BesitzerPiraten, 15, ZustandUnterwegs).Restdauer = 1;
    // With 90 damage, a hit of 27 or more takes the freighter past 100 in this round's combat.
    neu(2, "SST ", 1, 16, ZustandGelandet).Schaden = 90;
    Schiff& angreifer = neu(3, "FSS ", BesitzerPiraten, 16, ZustandAngriff);
    angreifer.Bewaffnung = 9;  // nine levels ahead: 27 and more, nothing back
    angreifer.Partner = 2;
    Schiff& reise = neu(4, "SST ", 1, 25, ZustandUnterwegs);
    reise.Restdauer = 5;
    reise.SuperspritAktiv = An;
    f.AnzahlSchiffe = 4;
    f.Statistik(VerloreneSchiffe, EinzelspielerSpalte) = 0;

    Auswerten();

    std::vector<std::string> meldungen;
    // Wear reports depend on chance and the seed is not fixed here, so they are filtered out
    // before the exact comparison.
    for (const std::string& z : Meldungsliste(f))
        if (z.find(" : Leichter Abnutzungsschaden") == std::string::npos) meldungen.push_back(z);
    // The lines follow the record order of the ship loop. Pirate 3 can still name SST 2 after its
    // destruction was reported, because the wreck stays in its record until the loop has ended.
    EXPECT_EQ(meldungen, (std::vector<std::string>{"Überfall! Piraten erbeuten 1t "_a, "     Getreide auf Ankor V",
                                                   "SST 2 ist völlig zerstört!"_a, "FSS 3: Angriff auf SST 2"}));
    EXPECT_EQ(f.Sterne(15).Bestand, 0);
    EXPECT_TRUE(f.Schiffe(2).TypKuerzel.empty()) << "removed after the loop";
    EXPECT_EQ(f.Statistik(VerloreneSchiffe, EinzelspielerSpalte), 1);
    EXPECT_EQ(angreifer.Partner, 0);
    // The freed pirate may rest or set out, depending on its draws, so the test only rules out
    // that it is still attacking.
    EXPECT_NE(angreifer.Zustand, ZustandAngriff);
    // Two steps in one round take the journey from 5 to 3 and the full tank of 30 down to 28.
    EXPECT_EQ(reise.Restdauer, 3);
    EXPECT_EQ(reise.Treibstoff, 28.0f);
}

TEST(RundeSichern, ARequestedSaveComesBeforeTheYearAdvancesAndOnlyOnce) {
    const std::string ordner = EigenerOrdner("runde-sichern");
    // The script answers the save dialog: it types the name Runde and confirms with Enter. The
    // separate folder keeps files of other tests from affecting the checks for the saved game.
    TestSpiel t("text Runde\nkey enter\n", 1, ordner);
    frmTalvoran& f = t.f();
    ZweiSpielerStand(f);
    f.AnzahlSpieler = 1;
    f.Jahr = 2000;
    f.SpeichernAmRundenende = An;
    f.BeendenNachSpeichern = Aus;
    ASSERT_TRUE(t.Ausfuehren([&] { f.RUNDE_AUSWERTEN(); }));
    // The round clears the request itself, which is what makes the second round below run without
    // saving.
    EXPECT_EQ(f.SpeichernAmRundenende, Aus);
    EXPECT_EQ(f.Jahr, 2001);

    // The saved game holds the year before the round: its second item, after the galaxy's number.
    const std::filesystem::path datei = std::filesystem::path(ordner) / "Daten" / "Runde.tvr";
    ASSERT_TRUE(std::filesystem::exists(datei));
    std::ifstream ein(datei, std::ios::binary);
    unsigned char b[8] = {};
    ein.read(reinterpret_cast<char*>(b), 8);
    // The year is put together from four bytes, lowest first: 2000 is stored as 208 and 7, since 7
    // * 256 + 208 = 2000. Reading 2001 here would mean that the save came after the year had
    // advanced.
    EXPECT_EQ(Long(b[4] | b[5] << 8 | b[6] << 16 | b[7] << 24), 2000);

    // The first file has to be deleted, or the check below could not tell an old save from a new
    // one.
    std::filesystem::remove(datei);
    ASSERT_TRUE(t.Ausfuehren([&] { f.RUNDE_AUSWERTEN(); }));
    EXPECT_FALSE(std::filesystem::exists(datei)) << "one request, one save";
}

}  // namespace
}  // namespace talvoran::test
