// Ship creation: the first free record, the ascending spacedock queue, the type values, the price
// and the build-time rule.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/spiel.h"

namespace talvoran::test {
namespace {

// Each test starts from a fresh game in which player 2 of two is to move with 50000 in cash, calls
// SCHIFF_NEU directly and then compares the ship records, the queue, the cash or the counters. A
// record counts as taken once its TypName is filled, so the tests choose the record of the next
// ship by setting that one field. As player 2 is to move, anything written into player 1's column
// by mistake shows up.
struct Werft : ::testing::Test {
    TestSpiel t;
    frmTalvoran& f = t.f();
    void SetUp() override {
        f.VORBELEGUNG_VARIABLEN();
        f.AnzahlSpieler = 2;
        f.AktuellerSpieler = 2;
        f.Geld(2) = 50000;
    }
    // Records 1..n are taken, so the next ship goes into record n + 1.
    void Belegt(int n) {
        for (int i = 1; i <= n; ++i) f.Schiffe(i).TypName = "belegt";
    }
    // Reads all seven slots, even when only five are in use, so that a stray write into slots 6
    // and 7 is seen.
    std::vector<int> Schlange(int p) {
        std::vector<int> v;
        for (int k = 1; k <= 7; ++k) v.push_back(f.Werftliste(k, p));
        return v;
    }
};

TEST_F(Werft, TheNewRecordGoesIntoTheQueueInAscendingOrder) {
    struct Fall {
        std::vector<int> vorher;
        bool spacedocks;  // invention 7: seven slots
        int satz;
        std::vector<int> nachher;
    };
    // With record 5 and the queue 3, 8, the 8 moves up one slot and gives 3, 5, 8. A full queue
    // loses its last entry even to a higher number: 11 takes the place of 10.
    const Fall faelle[] = {
        {{3, 8, 0, 0, 0, 0, 0}, false, 5, {3, 5, 8, 0, 0, 0, 0}},
        {{0, 0, 0, 0, 0, 0, 0}, false, 12, {12, 0, 0, 0, 0, 0, 0}},
        {{3, 8, 0, 0, 0, 0, 0}, false, 9, {3, 8, 9, 0, 0, 0, 0}},
        {{3, 8, 0, 0, 0, 0, 0}, false, 1, {1, 3, 8, 0, 0, 0, 0}},
        // A full queue of five loses its last entry; slots 6 and 7 are not used without invention 7.
        {{2, 4, 6, 8, 10, 50, 60}, false, 11, {2, 4, 6, 8, 11, 50, 60}},
        {{2, 4, 6, 8, 10, 0, 0}, false, 1, {1, 2, 4, 6, 8, 0, 0}},
        {{2, 4, 6, 8, 0, 50, 60}, false, 5, {2, 4, 5, 6, 8, 50, 60}},
        // Seven slots with invention 7.
        {{2, 4, 6, 8, 10, 0, 0}, true, 11, {2, 4, 6, 8, 10, 11, 0}},
        {{2, 4, 6, 8, 10, 12, 0}, true, 5, {2, 4, 5, 6, 8, 10, 12}},
        {{2, 4, 6, 8, 10, 12, 14}, true, 1, {1, 2, 4, 6, 8, 10, 12}},
    };
    for (const Fall& c : faelle) {
        // The ship of the case before still holds its record. Without this reset the third case
        // would find records 1 to 12 taken and get 13 instead of 9.
        for (auto& s : f.Schiffe) s = Schiff{};
        Belegt(c.satz - 1);
        for (int k = 1; k <= 7; ++k) {
            f.Werftliste(k, 1) = 0;
            f.Werftliste(k, 2) = Integer(c.vorher[std::size_t(k - 1)]);
        }
        f.Erfindung(ErfindungSpacedocks, 2) = c.spacedocks ? An : Aus;

        f.SCHIFF_NEU(TypScout);

        EXPECT_EQ(Schlange(2), c.nachher) << "record " << c.satz;
        EXPECT_EQ(Schlange(1), std::vector<int>(7, 0));
        EXPECT_EQ(f.Schiffe(c.satz).Besitzer, 2);
    }
}

TEST_F(Werft, TypeValuesAndTheFlopseBuildTime) {
    struct Fall {
        Integer typ;
        const char* kuerzel;
        Integer jahre, jahreMitFlopse, laderaum, bewaffnung;
    };
    // The longer times fit a fifth added with the fraction dropped: 16 gives 19.2 and so 19, 19
    // gives 22.8 and so 22.
    const Fall faelle[] = {
        {TypFrachter, "SST ", 10, 12, 10, 0},    {TypTanker, "TST ", 10, 12, 10, 0},
        {TypKreuzer, "FSS ", 16, 19, 0, 4},      {TypScout, " XS ", 16, 19, 0, 0},
        {TypRaumstation, "TSR ", 19, 22, 90, 0}, {TypGrossfrachter, "XXL ", 25, 30, 200, 0},
    };
    for (bool flopse : {false, true}) {
        for (const Fall& c : faelle) {
            // Freeing record 1 and slot 1 sends every type into the same record. The cash is not
            // refilled, and nothing here depends on it.
            f.Schiffe(1) = Schiff{};
            f.Werftliste(1, 2) = 0;
            f.Statistik(16, 2) = flopse ? 1 : 0;
            f.SCHIFF_NEU(c.typ);
            const Schiff& s = f.Schiffe(1);
            EXPECT_EQ(s.TypKuerzel, c.kuerzel);
            EXPECT_EQ(s.TypName, f.SchiffTypName(c.typ));
            EXPECT_EQ(s.Restdauer, flopse ? c.jahreMitFlopse : c.jahre) << c.kuerzel;
            EXPECT_EQ(s.Laderaum, c.laderaum) << c.kuerzel;
            EXPECT_EQ(s.Bewaffnung, c.bewaffnung) << c.kuerzel;
            EXPECT_EQ(s.Zustand, ZustandWerftBau);
        }
    }
}

TEST_F(Werft, AReusedRecordKeepsNothingOfItsFormerShip) {
    Belegt(3);
    Schiff alt;
    alt.Zustand = 2;
    alt.Bewaffnung = 12;
    alt.Treibstoff = 3.5f;
    alt.TankGroesse = 40;
    alt.Schaden = 80;
    alt.TypKuerzel = "XXL ";
    for (int l = 1; l <= 25; ++l) alt.Ladung(l) = Integer(l);
    alt.Beladung = 150;
    alt.Laderaum = 200;
    alt.Partner = 9;
    alt.ZielStern = 245;
    alt.HerkunftStern = -33;
    alt.Restdauer = 7;
    alt.Besitzer = 5;
    alt.SuperspritAktiv = An;
    // The two types check each other's gaps: the cruiser must bring the old hold of 200 down to 0,
    // the station the old armament of 12.
    for (Integer typ : {TypKreuzer, TypRaumstation}) {
        // Records 1 and 3 stay taken, so the search must stop at the gap between them.
        f.Schiffe(2) = alt;  // freed: only the type name is empty
        f.Werftliste(1, 2) = 0;
        f.SCHIFF_NEU(typ);

        Schiff neu;
        neu.Zustand = ZustandWerftBau;
        neu.Bewaffnung = typ == TypKreuzer ? 4 : 0;
        neu.Treibstoff = 30.0f;
        neu.TankGroesse = 30;
        neu.TypName = f.SchiffTypName(typ);
        neu.TypKuerzel = typ == TypKreuzer ? "FSS " : "TSR ";
        neu.Laderaum = typ == TypKreuzer ? 0 : 90;
        neu.ZielStern = SolIII;
        neu.Restdauer = typ == TypKreuzer ? 16 : 19;
        neu.Besitzer = 2;
        // Compares the whole record, so fields not set in neu, such as cargo, damage and partner,
        // must be back at their defaults.
        EXPECT_EQ(f.Schiffe(2), neu) << typ;
    }
}

TEST_F(Werft, PriceIsChargedAndCountedOnlyInAOnePlayerGame) {
    f.Statistik(WerftZahlungen, 2) = 5;
    f.Statistik(WerftZahlungBau, 2) = 6;
    f.SCHIFF_NEU(TypScout);
    EXPECT_EQ(f.Geld(2), 49600);
    EXPECT_EQ(f.Statistik(WerftZahlungen, 2), 5);
    EXPECT_EQ(f.Statistik(WerftZahlungBau, 2), 6);

    f.AnzahlSpieler = 1;
    f.AktuellerSpieler = 1;
    f.Geld(1) = 100;
    f.SCHIFF_NEU(TypScout);
    EXPECT_EQ(f.Geld(1), -300);  // the caller checks the cash, not ship creation
    // The 5 set above plus the price of 400: a lone player's counters stand in column 2, while his
    // cash is in column 1.
    EXPECT_EQ(f.Statistik(WerftZahlungen, EinzelspielerSpalte), 405);
    EXPECT_EQ(f.Statistik(WerftZahlungBau, EinzelspielerSpalte), 406);
}

TEST_F(Werft, TheHighWaterMarkRisesButNeverFalls) {
    f.AnzahlSchiffe = 7;
    Belegt(8);
    f.SCHIFF_NEU(TypTanker);
    // The mark takes the number of the record used, 9; counting one up from 7 would give 8.
    EXPECT_EQ(f.AnzahlSchiffe, 9);
    f.Schiffe(3).TypName.clear();
    f.SCHIFF_NEU(TypTanker);
    EXPECT_EQ(f.Schiffe(3).TypKuerzel, "TST ");
    EXPECT_EQ(f.AnzahlSchiffe, 9);
}

TEST_F(Werft, WithRecords1To999TakenNothingIsCreated) {
    // The table runs to 1011, but the records above 999 are not given to new ships even while they
    // are free.
    Belegt(999);
    f.AnzahlSchiffe = 999;
    f.Werftliste(1, 2) = 4;
    auto schiffe = std::make_unique<Tabelle<Schiff, 1, 1011>>(f.Schiffe);
    const auto werft = f.Werftliste;
    const auto statistik = f.Statistik;
    const auto vorher = t.fenster->NowMs();

    f.SCHIFF_NEU(TypGrossfrachter);

    EXPECT_EQ(t.fenster->Log().back(), "15 50 630 FFFFFF Zu viele Schiffe!");
    // The message holds the game for one second on the test window's clock.
    EXPECT_EQ(t.fenster->NowMs() - vorher, 1000u);
    EXPECT_TRUE(f.Schiffe == *schiffe);
    EXPECT_TRUE(f.Werftliste == werft);
    EXPECT_TRUE(f.Statistik == statistik);
    EXPECT_EQ(f.Geld(2), 50000);
    EXPECT_EQ(f.AnzahlSchiffe, 999);
}

}  // namespace
}  // namespace talvoran::test
