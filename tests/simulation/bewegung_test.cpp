// The ship loop: parked stations, travel and landing, unloading at home, first landings and the
// spacedock jobs; and a long seeded game that keeps the ship table sound.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "fleet/flotte.h"
#include "support/kleine_galaxie.h"
#include "support/ziehungen.h"

namespace talvoran::test {
namespace {

// A seed whose first n draws bring no wear.
std::uint32_t OhneAbnutzung(int n) {
    // Tries seeds 1, 2, 3 and so on and returns the first whose n draws are all at least 0.01, so
    // the same n gives the same seed in every run. Callers pass at least as many draws as the
    // round can make; a smaller n would let a later draw bring wear and add damage the test does
    // not expect.
    for (std::uint32_t s = 1;; ++s) {
        bool gut = true;
        for (float r : Ziehungen(s, n)) gut = gut && r >= 0.01f;
        if (gut) return s;
    }
}

// The small galaxy in 2001; both players have 1000 in cash.
struct Bewegung : KleineGalaxie {
    // The base galaxy must be set up first, since the values below overwrite parts of it. The
    // price of 12 is what the purchase test multiplies by. A production other than 0 marks a
    // planet as explored, so landings there pay no premium and make no draws for first figures.
    void SetUp() override {
        KleineGalaxie::SetUp();
        f.Geld(1) = 1000;
        f.Geld(2) = 1000;
        f.Jahr = 2001;
        for (int s = 11; s <= 40; ++s) {
            f.Sterne(s).Preis = 12;
            f.Sterne(s).Produktion = 10;  // explored unless a test says otherwise
        }
    }
    // Type codes are four characters wide including blanks ("TSR ", " XS "), so the comparison
    // needs the trailing blank; a code written without it falls through to a hold of 10. The
    // result refers to the record in the ship table, and callers change it further through that
    // reference.
    Schiff& Neu(int n, const char* kuerzel, Integer besitzer, Integer planet) {
        Schiff& s = Testschiff(n, kuerzel, besitzer, planet);
        s.Laderaum = std::string(kuerzel) == "TSR " ? 90 : std::string(kuerzel) == "XXL " ? 200 : 10;
        return s;
    }
    // The origin 11 is positive, which means an ordinary flight; a negative origin stands for a
    // teleport.
    Schiff& Unterwegs(int n, const char* kuerzel, Integer besitzer, Integer ziel, Integer restdauer) {
        Schiff& s = Neu(n, kuerzel, besitzer, ziel);
        s.Zustand = ZustandUnterwegs;
        s.HerkunftStern = 11;
        s.Restdauer = restdauer;
        return s;
    }
    // Seeding directly before the round makes its draws start at element 0 of Ziehungen(saat, n).
    // A test can then count the draws used: if the next f.Rnd() equals element k, the round took
    // exactly k.
    void Bewegen(std::uint32_t saat) {
        f.Zufallsgenerator.Saeen(saat);
        f.SCHIFFE_BEWEGEN();
    }
    // The target star is a parameter because it differs by the kind of loss: SOL III after a
    // crash, 0 after running out of fuel. Partner and Schaden are left to the callers, since a
    // freed record may still hold both at this point.
    void Frei(int n, Integer zielStern) {
        const Schiff& s = f.Schiffe(n);
        EXPECT_EQ(s.TypKuerzel, "") << n;
        EXPECT_EQ(s.TypName, "") << n;
        EXPECT_EQ(s.Besitzer, 0) << n;
        EXPECT_EQ(s.Zustand, 0) << n;
        EXPECT_EQ(s.Restdauer, 0) << n;
        EXPECT_EQ(s.ZielStern, zielStern) << n;
    }
};

// The burn is 0.25 a round, the warning comes strictly below 1 and the crash strictly below 0. So
// 0.25 ends at 0.0 and only warns, 1.25 ends at exactly 1.0 and stays silent, and 0.2 would end at
// -0.05 and crashes.
TEST_F(Bewegung, AParkedStationBurnsAQuarterUnitAndCrashesOnlyBelowZero) {
    struct Fall {
        Single treibstoff, danach;
        bool warnt;
    };
    // The expected 1.2f - 0.25f is worked out in single precision like the fuel itself, because
    // the comparison below is exact and a rounded 0.95 might differ in the last bit.
    for (const Fall& c : {Fall{0.25f, 0.0f, true}, Fall{1.2f, 1.2f - 0.25f, true}, Fall{1.25f, 1.0f, false}}) {
        Neu(4, "TSR ", 1, 15).Treibstoff = c.treibstoff;
        // Messages pile up across rounds, so the count is reset before each case to leave only
        // this round's lines in the comparison.
        f.MeldungAnzahl = 0;
        Bewegen(OhneAbnutzung(1));
        EXPECT_EQ(f.Schiffe(4).Treibstoff, c.danach);
        EXPECT_EQ(Meldungen(),
                  c.warnt ? std::vector<std::string>{"TSR 4: Absturz droht!"} : std::vector<std::string>{});
        if (c.warnt) {
            EXPECT_EQ(f.MeldungFarbe(1), Cyan);
        }
    }

    // With 0.2 it crashes: at the headquarters' planet it takes no fire and no wear any more.
    f.AnzahlSpieler = 1;
    // Puts the headquarters on the station's own planet, so that a station still judged after its
    // crash would come under fire.
    f.Schiffe(Piratenhauptquartier).ZielStern = 15;
    Schiff& s = Neu(4, "TSR ", 1, 15);
    s.Treibstoff = 0.2f;
    s.Partner = 9;
    s.Schaden = 100;  // a freed record is not judged for its damage either
    f.MeldungAnzahl = 0;
    // An arbitrary seed is enough here, since the round is expected to draw nothing; the last
    // check compares the next draw with the first of seed 5.
    Bewegen(5);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"TSR 4 abgestürzt!"_a});
    EXPECT_EQ(f.MeldungFarbe(1), Rot);
    Frei(4, SolIII);
    EXPECT_EQ(s.Partner, 0);
    EXPECT_EQ(s.Schaden, 100);
    EXPECT_EQ(f.Statistik(VerloreneSchiffe, EinzelspielerSpalte), 1);
    EXPECT_EQ(f.Rnd(), Ziehungen(5, 1)[0]) << "a crashed station draws nothing";
}

// Stock counts in hundredths of a ton and only whole tons are bought, at 12 each. The cash is set
// to 10 on purpose: 3 t cost 36 and leave -26, which shows that the purchase is not held back by a
// lack of money.
TEST_F(Bewegung, AParkedStationBuysEveryWholeTonThatFitsWhateverTheCash) {
    struct Fall {
        const char* was;
        Long bestand;
        Integer beladung;
        Integer beladungDanach, gekauft;
        Long bestandDanach;
        bool uebervoll;
    };
    // In the third row 1250 hundredths are 12 whole tons but only 90 - 85 = 5 t are free, so 5 t
    // are loaded, 750 stay behind and the hold is reported as overfull. The second row fills the
    // hold exactly and is not reported, so the message depends on goods left over and not on a
    // full hold.
    const Fall faelle[] = {
        {"3.5 t and 10 t free: 3 t bought, 50 hundredths left", 350, 80, 83, 3, 50, false},
        {"exactly what fits", 1000, 80, 90, 10, 0, false},
        {"12 t do not fit into 5 t: the 5 t are filled", 1250, 85, 90, 5, 750, true},
        {"full: reported, nothing bought", 500, 90, 90, 0, 500, true},
        {"less than a ton: nothing", 99, 0, 0, 0, 99, false},
    };
    // The statistics checked below are kept only in a game with a single player.
    f.AnzahlSpieler = 1;
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        Schiff& s = Neu(4, "TSR ", 1, 15);
        // The total load and the load per good are separate fields, so both are set to the same
        // amount; the round must then raise both by the tons bought.
        s.Beladung = c.beladung;
        s.Ladung(3) = c.beladung;
        f.Sterne(15).Bestand = c.bestand;
        f.Geld(1) = 10;
        f.Statistik(Wareneinkauf, EinzelspielerSpalte) = 0;
        f.MeldungAnzahl = 0;
        Bewegen(OhneAbnutzung(1));
        EXPECT_EQ(s.Beladung, c.beladungDanach);
        EXPECT_EQ(s.Ladung(3), c.beladung + c.gekauft);
        EXPECT_EQ(f.Geld(1), 10 - 12 * c.gekauft);
        EXPECT_EQ(f.Sterne(15).Bestand, c.bestandDanach);
        // Filling the rest of the hold is no purchase for the statistics.
        EXPECT_EQ(f.Statistik(Wareneinkauf, EinzelspielerSpalte), c.uebervoll ? 0 : 12 * c.gekauft);
        EXPECT_EQ(Meldungen(),
                  c.uebervoll ? std::vector<std::string>{"TSR 4 ist übervoll!"_a} : std::vector<std::string>{});
    }
}

// Super fuel adds a second paid step in odd years: the freighter goes from 10 units and 5 rounds
// to 8 and 3. If the first step already arrives, the second is neither flown nor paid. The large
// freighter pays half a unit a step, so two steps cost 1.0.
TEST_F(Bewegung, TravelUsesFuelAndCoversDistanceByTypeFuelAndYear) {
    struct Fall {
        const char* was;
        const char* kuerzel;
        Flag supersprit;
        Long jahr;
        Integer restdauer;
        Single treibstoffDanach;
        Integer restdauerDanach;  // 0 with the ship landed
    };
    // The scout follows its own pattern: with super fuel it covers three in both years (5 to 2),
    // but pays two units in the odd year and one in the even year.
    const Fall faelle[] = {
        {"freighter", "SST ", Aus, 2001, 5, 9.0f, 4},
        {"scout: two a round", " XS ", Aus, 2001, 5, 9.0f, 3},
        {"large freighter: half a unit", "XXL ", Aus, 2001, 5, 9.5f, 4},
        {"super fuel, odd year: two steps for two units", "SST ", An, 2001, 5, 8.0f, 3},
        {"super fuel, even year: one step for one unit", "SST ", An, 2002, 5, 9.0f, 4},
        {"super fuel, last step: one unit", "SST ", An, 2001, 1, 9.0f, 0},
        {"super fuel scout, odd year", " XS ", An, 2001, 5, 8.0f, 2},
        {"super fuel scout, even year", " XS ", An, 2002, 5, 9.0f, 2},
        {"super fuel large freighter, odd year", "XXL ", An, 2001, 5, 9.0f, 3},
        {"super fuel large freighter, even year", "XXL ", An, 2002, 5, 9.5f, 4},
        {"super fuel large freighter, last step", "XXL ", An, 2001, 1, 9.5f, 0},
        {"tanker", "TST ", Aus, 2001, 2, 9.0f, 1},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        // All rows fly to planet 25, which counts as explored, so the rows that land make no extra
        // draws and one draw free of wear is enough for the seed.
        Schiff& s = Unterwegs(2, c.kuerzel, 1, 25, c.restdauer);
        s.Treibstoff = 10;
        s.SuperspritAktiv = c.supersprit;
        f.Jahr = c.jahr;
        Bewegen(OhneAbnutzung(1));
        EXPECT_EQ(s.Treibstoff, c.treibstoffDanach);
        EXPECT_EQ(s.Restdauer, c.restdauerDanach);
        EXPECT_EQ(s.Zustand, c.restdauerDanach == 0 ? ZustandGelandet : ZustandUnterwegs);
    }
}

// Fuel is judged before arrival. The freighter needs a full unit and has 0.5, so it is lost
// although this step would have landed it. The large freighter needs only half a unit and ends at
// exactly 0, which is still enough.
TEST_F(Bewegung, AShipOutOfFuelIsLostWithItsTowedStationEvenOnItsLastStep) {
    f.AnzahlSpieler = 1;
    Unterwegs(2, "SST ", 1, 25, 1).Treibstoff = 0.5f;
    f.Schiffe(2).Schaden = 100;  // lost before its damage is judged
    f.Schiffe(2).Partner = 7;
    // The link between freighter and station is held in both records, and the two must name each
    // other for the pair to count as coupled.
    Neu(7, "TSR ", 1, 25).Zustand = ZustandGekoppelt;
    f.Schiffe(7).Partner = 2;
    Unterwegs(5, "XXL ", 1, 25, 3).Treibstoff = 0.5f;
    Bewegen(OhneAbnutzung(2));
    EXPECT_EQ(Meldungen(),
              (std::vector<std::string>{"SST 2 ist verloren: Treibstoffmangel", "TSR 7 ist ebenfalls verloren!"}));
    EXPECT_EQ(f.MeldungFarbe(1), Rot);
    EXPECT_EQ(f.MeldungFarbe(2), Rot);
    Frei(2, 0);
    Frei(7, 0);
    EXPECT_EQ(f.Schiffe(2).Partner, 7) << "the links are cleared after the loop";
    EXPECT_EQ(f.Statistik(VerloreneSchiffe, EinzelspielerSpalte), 2);
    // The large freighter reaches 0 and travels on.
    EXPECT_EQ(f.Schiffe(5).Treibstoff, 0.0f);
    EXPECT_EQ(f.Schiffe(5).Zustand, ZustandUnterwegs);
    EXPECT_EQ(f.Schiffe(5).Restdauer, 2);
    // Only the large freighter was left for wear.
    EXPECT_EQ(f.Rnd(), Ziehungen(OhneAbnutzung(2), 2)[1]);
}

TEST_F(Bewegung, ALandingIsReportedByTypeNumberOwnerAndPlanetCutAtFortyCharacters) {
    Schiff& s = Unterwegs(12, "SST ", 1, 13, 1);
    // A negative origin has to be cleared on landing just like a positive one, or the ship would
    // still look teleported while parked.
    s.HerkunftStern = -25;  // after a teleport
    s.Partner = 14;
    Schiff& station = Neu(14, "TSR ", 1, 13);
    station.Zustand = ZustandGekoppelt;
    station.Partner = 12;
    station.HerkunftStern = 25;
    // A remaining time that means nothing for a coupled station. It must still be 6 afterwards,
    // which shows that the landing changes the station's origin and nothing of its time.
    station.Restdauer = 6;
    // A scout covers two a round, so with 2 left it lands in this round together with the others.
    Unterwegs(20, " XS ", 2, 13, 2);
    f.SpielerName(2) = "Maximilian";
    for (int k = 21; k <= 30; ++k) f.Sterne(k).Name = "Kassiopeia-Nord";  // 15 characters, no blank
    Unterwegs(21, "TST ", 2, 28, 1);
    Bewegen(OhneAbnutzung(4));
    // All three lines are limited to 40 characters. " XS 20 (Maximilian) gelandet auf " takes 33,
    // which leaves 7: planet 13, shown in full as "Ankor III" in the first line, becomes "Ankor I"
    // in the second, and "Kassiopeia-Nord" becomes "Kassiop".
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{"SST 12 (Anna) gelandet auf Ankor III",
                                                     " XS 20 (Maximilian) gelandet auf Ankor I",
                                                     "TST 21 (Maximilian) gelandet auf Kassiop"}));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(f.MeldungFarbe(i), Cyan);
    EXPECT_EQ(s.Zustand, ZustandGelandet);
    EXPECT_EQ(s.Restdauer, 0);
    EXPECT_EQ(s.HerkunftStern, 0);
    EXPECT_EQ(s.Partner, 14);
    EXPECT_EQ(station.Zustand, ZustandGekoppelt) << "the station stays coupled";
    EXPECT_EQ(station.ZielStern, 13);
    EXPECT_EQ(station.HerkunftStern, 0);
    EXPECT_EQ(station.Restdauer, 6);
}

// Goods go to the owner's warehouse while devices and portals stay aboard, and the load is then
// worked out again from what is left. This covers a freighter, its coupled station and a large
// freighter; the tanker is the counterexample that keeps its goods.
TEST_F(Bewegung, FreightersLandingAtHomeUnloadTheirGoodsAndTheirStationsIntoTheWarehouse) {
    Schiff& s = Unterwegs(2, "SST ", 1, SolIII, 1);
    s.Laderaum = 90;
    s.Ladung(1) = 30;
    s.Ladung(20) = 5;
    s.Ladung(LadungTank) = 4;
    s.Ladung(LadungReparaturset) = 1;
    s.Ladung(LadungGeraete) = 3;
    // 30 t and 5 t of goods plus 3 devices of 2 t each make 41. After unloading only the 6 t of
    // devices remain.
    s.Beladung = 41;
    s.Partner = 3;
    Schiff& station = Neu(3, "TSR ", 1, SolIII);
    station.Zustand = ZustandGekoppelt;
    station.Partner = 2;
    station.Laderaum = 150;
    station.Ladung(7) = 140;
    station.Ladung(LadungPortal) = 1;
    // The 140 t of goods are part of this figure, yet it stays at 150 after they are gone, because
    // a portal takes up the whole hold by itself.
    station.Beladung = 150;
    Schiff& gross = Unterwegs(4, "XXL ", 2, SolIII, 1);
    gross.Ladung(2) = 150;
    gross.Ladung(LadungPortal) = 1;
    gross.Beladung = 200;
    Schiff& tanker = Unterwegs(5, "TST ", 2, SolIII, 1);
    tanker.Ladung(2) = 9;
    tanker.Beladung = 9;
    f.Lager(1, 1) = 32760;  // a warehouse count does not wrap
    f.Lager(7, 1) = 10;
    f.Lager(2, 2) = 1;
    Bewegen(OhneAbnutzung(4));

    // 32760 + 30 would be 32790, above the largest 16-bit value, so the count stops at 32767.
    EXPECT_EQ(f.Lager(1, 1), 32767);
    EXPECT_EQ(f.Lager(20, 1), 5);
    EXPECT_EQ(f.Lager(7, 1), 150);
    EXPECT_EQ(f.Lager(2, 2), 151) << "the tanker unloads nothing";
    EXPECT_EQ(s.Ladung(1), 0);
    EXPECT_EQ(s.Ladung(LadungTank), 4);
    EXPECT_EQ(s.Ladung(LadungReparaturset), 1);
    EXPECT_EQ(s.Ladung(LadungGeraete), 3);
    EXPECT_EQ(s.Beladung, 6) << "devices weigh 2 t";
    EXPECT_EQ(station.Ladung(7), 0);
    EXPECT_EQ(station.Beladung, 150) << "a portal fills the hold";
    EXPECT_EQ(gross.Beladung, 200);
    EXPECT_EQ(gross.Ladung(2), 0);
    EXPECT_EQ(tanker.Ladung(2), 9);
    EXPECT_EQ(tanker.Beladung, 9);
    EXPECT_EQ(f.Sterne(SolIII).Produktion, 0) << "SOL III is never explored";
    // Three landings give three lines. SOL III has a production of 0 like an unexplored planet, so
    // a premium line here would mean that it was treated as one.
    EXPECT_EQ(f.MeldungAnzahl, 3);
}

// The distance from SOL III is 61, so the premium is 122 and the owner's cash goes from 1000 to
// 1122. The landing draws production, stock and price in that order before any wear is drawn.
TEST_F(Bewegung, TheFirstLandingOnAnUnexploredPlanetPaysTwiceItsDistanceAndGivesItsFirstFigures) {
    f.Sterne(24).Produktion = 0;
    f.Sterne(24).Ware = 5;
    f.Sterne(24).Orbit = 1;  // 60 + 1 from SOL III
    Unterwegs(2, "TST ", 2, 24, 1);
    Unterwegs(3, "SST ", 1, 25, 1);  // an explored planet: nothing but the line
    // Draws: the three figures, the tanker's wear, the freighter's wear.
    std::uint32_t saat = 1;
    while (Ziehungen(saat, 5)[3] < 0.01f || Ziehungen(saat, 5)[4] < 0.01f) ++saat;
    Bewegen(saat);
    const std::vector<float> r = Ziehungen(saat, 5);
    EXPECT_EQ(Meldungen(),
              (std::vector<std::string>{"TST 2 (Bert) gelandet auf Belun IV", "    Erstlandungsprämie: 122"_a,
                                        "SST 3 (Anna) gelandet auf Belun V"}));
    EXPECT_EQ(f.MeldungFarbe(2), Cyan);
    EXPECT_EQ(f.Geld(2), 1122);
    EXPECT_EQ(f.Geld(1), 1000);
    EXPECT_EQ(f.Sterne(24).Produktion, IntMal(r[0], 10) + 5);
    EXPECT_EQ(f.Sterne(24).Bestand, (IntMal(r[1], 6) + 4) * 100);
    EXPECT_EQ(f.Sterne(24).Preis, IntMal(r[2], 6) + 15 - 2);
    EXPECT_EQ(f.Sterne(25).Bestand, 0);
    // The next draw is the sixth, so the round used exactly five: three for planet 24 and one for
    // the wear of each ship. The explored planet 25 took none.
    EXPECT_EQ(f.Rnd(), Ziehungen(saat, 6)[5]);
}

// A job is stored as a negative state, -1 to -5, with the remaining time counting down. At 0 the
// ship is landed, its message appears and its queue entry goes, with later entries moving up.
TEST_F(Bewegung, SpacedockJobsCountDownAndLeaveTheQueueGapFreeWhenDone) {
    // Indexed by job - 1, so the order of the texts must match the states -1 to -5.
    const char* enden[5] = {") wurde fertig gebaut!", ") hat neuen Laderaum!", ") hat neue Bewaffnung!",
                            ") wurde repariert!", ") hat den DTW-Filter!"};
    f.AnzahlSpieler = 1;
    for (int job = 1; job <= 5; ++job) {
        SCOPED_TRACE(job);
        Schiff& s = Neu(5, "FSS ", 1, SolIII);
        s.Zustand = Integer(-job);
        s.Restdauer = 1;
        f.Werftliste(1, 1) = 5;
        f.MeldungAnzahl = 0;
        f.Statistik(WerftZeit, EinzelspielerSpalte) = 0;
        // Each job has its own counter directly after index 16, so job 1 uses 17 and job 5 uses
        // 21.
        f.Statistik(16 + job, EinzelspielerSpalte) = 0;
        Bewegen(OhneAbnutzung(1));
        EXPECT_EQ(Meldungen(), std::vector<std::string>{"FSS 5 (Anna" + std::string(enden[job - 1])});
        EXPECT_EQ(f.MeldungFarbe(1), Cyan);
        EXPECT_EQ(s.Zustand, ZustandGelandet);
        EXPECT_EQ(s.Restdauer, 0);
        EXPECT_EQ(f.Werftliste(1, 1), 0);
        EXPECT_EQ(f.Statistik(WerftZeit, EinzelspielerSpalte), 1);
        EXPECT_EQ(f.Statistik(16 + job, EinzelspielerSpalte), 1);
    }

    // Two ships of one player done in one round; one still at work; a second player unaffected.
    f.AnzahlSpieler = 2;
    // Ships 2 and 8 finish while 5 has two rounds to go. The queue 2, 5, 8 must become 5, 0, 0:
    // one entry leaves before the remaining one and one after it, which tests that removing the
    // first does not upset the removal of the second.
    for (int n : {2, 5, 8}) {
        Neu(n, "SST ", 1, SolIII).Zustand = ZustandWerftBau;
        f.Schiffe(n).Restdauer = n == 5 ? 3 : 1;
    }
    Neu(9, "SST ", 2, SolIII).Zustand = ZustandWerftLaderaum;
    f.Schiffe(9).Restdauer = 2;
    const Integer vorher[5] = {2, 5, 8, 0, 0};
    for (int k = 1; k <= 5; ++k) f.Werftliste(k, 1) = vorher[k - 1];
    f.Werftliste(1, 2) = 9;
    f.Statistik(WerftZeit, EinzelspielerSpalte) = 0;
    Bewegen(OhneAbnutzung(4));
    const Integer danach[5] = {5, 0, 0, 0, 0};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(f.Werftliste(k, 1), danach[k - 1]) << k;
    EXPECT_EQ(f.Werftliste(1, 2), 9);
    EXPECT_EQ(f.Schiffe(5).Restdauer, 2);
    EXPECT_EQ(f.Schiffe(9).Restdauer, 1);
    EXPECT_EQ(f.Statistik(WerftZeit, EinzelspielerSpalte), 0) << "only a lone player's years are counted";

    // With seven slots a ship in slot 6 leaves the queue too.
    f.Erfindung(ErfindungSpacedocks, 1) = An;
    for (int k = 1; k <= 7; ++k) {
        Neu(k, "SST ", 1, SolIII).Zustand = ZustandWerftReparatur;
        f.Schiffe(k).Restdauer = k == 6 ? 1 : 4;
        f.Werftliste(k, 1) = Integer(k);
    }
    // Empties the two records left from the previous part, so that only the seven ships queued
    // above take part in the round.
    for (int n = 8; n <= 9; ++n) f.Schiffe(n) = Schiff{};
    Bewegen(OhneAbnutzung(7));
    const Integer sieben[7] = {1, 2, 3, 4, 5, 7, 0};
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(f.Werftliste(k, 1), sieben[k - 1]) << k;
}

TEST_F(Bewegung, TheLoopSkipsFreeRecordsAndLaterShipsSeeEarlierChanges) {
    // A free record in the middle is left alone, even with a travelling state in it.
    Schiff& frei = f.Schiffe(3);
    frei.Zustand = ZustandUnterwegs;
    frei.Restdauer = 4;
    frei.Treibstoff = 3;
    Unterwegs(2, "SST ", 1, 25, 1).Treibstoff = 0.5f;
    f.Schiffe(2).Partner = 6;
    Neu(6, "TSR ", 1, 25).Zustand = ZustandGekoppelt;  // lost with record 2 before its own turn
    f.Schiffe(6).Partner = 2;
    // A parked station would lose 0.25 and crash with this little fuel. The unchanged 0.1 and the
    // message count of 2 show that the loop did not handle the record again after its freighter
    // was lost.
    f.Schiffe(6).Treibstoff = 0.1f;
    f.AnzahlSchiffe = 8;
    Bewegen(OhneAbnutzung(1));
    EXPECT_EQ(frei.Restdauer, 4);
    EXPECT_EQ(frei.Treibstoff, 3.0f);
    EXPECT_EQ(f.MeldungAnzahl, 2);
    EXPECT_EQ(f.Schiffe(6).Treibstoff, 0.1f);
    EXPECT_EQ(f.Rnd(), Ziehungen(OhneAbnutzung(1), 1)[0]) << "no ship was left for wear";
}

// ---- a long game ------------------------------------------------------------------------------

// A seeded game on a real galaxy: the players' ships are given travel, coupling, attack, refuel and
// spacedock orders at random (as the orders set them), and after every round the ship table is
// checked.
struct Spiel {
    // Must be declared before the reference below, which is taken from it during construction;
    // members are initialised in the order of their declaration.
    TestSpiel t;
    frmTalvoran& f;
    // A generator apart from the game's own, so that choosing orders does not use up draws of the
    // round evaluation.
    std::mt19937 befehle;
    int anzahlVorher = 0;

    Spiel(std::uint32_t saat, int spieler) : t(Tasten(), saat), f(t.f()), befehle(saat) {
        f.AnzahlSpieler = Integer(spieler);
        // Planets are numbered from 11, so this gives 11 to 1010, the range that Planet() accepts
        // and the random destinations are drawn from.
        f.SternAnzahl10 = 1000;
        f.Nachfrage = 2;
        f.Zufallsgenerator.Saeen(saat);
        f.VORBELEGUNG_VARIABLEN();
        f.SoundAn = Aus;
        f.ProduktionAn = An;
        for (int p = 1; p <= spieler; ++p) {
            f.SpielerName(p) = "Spieler" + ZahlText(p);
            f.Geld(p) = 200000;
            f.Rang(p) = 1;
            // SCHIFF_NEU builds for the current player and enters the ship in the spacedock queue.
            // The state, the time and the queue entry are therefore changed together; a landed
            // ship left in the queue would fail Pruefen.
            f.AktuellerSpieler = Integer(p);
            f.SCHIFF_NEU(TypFrachter);
            f.Werftliste(1, p) = 0;
            f.Schiffe(p).Zustand = ZustandGelandet;
            f.Schiffe(p).Restdauer = 0;
        }
        // Five pirate cruisers follow directly after the players' first ships, on planets 108,
        // 205, 302, 399 and 496 and with armament 5 to 9. The ship count below must take them in
        // before more ships are added, because the next loop relies on each new ship having the
        // highest number.
        for (int i = 1; i <= 5; ++i) {
            Schiff& s = f.Schiffe(spieler + i);
            s.Besitzer = BesitzerPiraten;
            s.TypKuerzel = "FSS ";
            s.TypName = "Kreuzer    ";
            s.Bewaffnung = Integer(4 + i);
            s.ZielStern = Integer(11 + 97 * i);
        }
        f.AnzahlSchiffe = Integer(spieler + 5);
        f.STERNE_NEU();
        // More ships for everyone, ready at once, and one of each in the spacedocks.
        for (int p = 1; p <= spieler; ++p) {
            f.AktuellerSpieler = Integer(p);
            for (Integer typ : {TypFrachter, TypRaumstation, TypKreuzer, TypKreuzer, TypScout, TypTanker}) {
                f.SCHIFF_NEU(typ);
                const int n = f.AnzahlSchiffe;
                f.Schiffe(n).Zustand = ZustandGelandet;
                f.Schiffe(n).Restdauer = 0;
                for (int k = 1; k <= 7; ++k)
                    if (f.Werftliste(k, p) == n) f.Werftliste(k, p) = 0;
            }
            f.SCHIFF_NEU(TypGrossfrachter);
            f.SCHIFF_NEU(TypKreuzer);
        }
        anzahlVorher = f.AnzahlSchiffe;
    }
    // Static because the constructor calls it while the members are still being initialised.
    static std::string Tasten() {
        std::string s;
        for (int i = 0; i < 100; ++i) s += "key space\n";
        return s;
    }
    bool Zufall(double p) { return std::uniform_real_distribution<double>(0, 1)(befehle) < p; }
    int Irgendein(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(befehle); }
    // The queue has no gaps, so callers only look at the last usable slot: if that is 0, there is
    // room for one more ship.
    int Plaetze(int p) const { return f.Erfindung(ErfindungSpacedocks, p) == An ? 7 : 5; }

    // Sets the fields of each order directly in the ship table, ship by ship in ascending number.
    // Most branches end with continue, so that a ship given a new state gets no second order.
    // Loading, refuelling and ordering a new ship do not end the turn, and the ship may still
    // start afterwards.
    void Befehle() {
        for (int n = 1; n <= f.AnzahlSchiffe; ++n) {
            Schiff& s = f.Schiffe(n);
            const int p = s.Besitzer;
            // Skips free records and owners other than the players 1 to 6, so pirates get no
            // orders here.
            if (s.TypKuerzel.empty() || p < 1 || p > 6) continue;
            f.AktuellerSpieler = Integer(p);
            if (s.Zustand == ZustandGekoppelt) {
                // Uncoupling where the freighter is parked.
                Schiff& frachter = f.Schiffe(s.Partner);
                if (frachter.Zustand == ZustandGelandet && Zufall(0.1)) {
                    s.ZielStern = frachter.ZielStern;
                    frachter.Partner = 0;
                    s.Partner = 0;
                    s.Zustand = ZustandGelandet;
                }
                continue;
            }
            // A negative origin marks a teleport, which has no way back to reckon, so only
            // ordinary flights can turn round.
            if (s.Zustand == ZustandUnterwegs && s.HerkunftStern > 0 && Zufall(0.03)) {
                // Emergency call.
                std::swap(s.ZielStern, s.HerkunftStern);
                // The way back is as long as the part already flown: with a distance of 10 and 7
                // rounds left it takes 3. The swap comes first, and the distance is then taken
                // between the same two planets.
                s.Restdauer = Integer(f.ENTFERNUNG(s.HerkunftStern, s.ZielStern) - s.Restdauer);
                if (s.Restdauer <= 0) {
                    s.Restdauer = 0;
                    s.Zustand = ZustandGelandet;
                }
                if (s.Partner > 0) f.Schiffe(s.Partner).ZielStern = s.ZielStern;
                continue;
            }
            // Ships still travelling, attacking or in the spacedock have nothing more to decide;
            // everything below assumes a ship parked at s.ZielStern.
            if (s.Zustand != ZustandGelandet) continue;
            Stern& hier = f.Sterne(s.ZielStern);
            if (s.ZielStern == SolIII) {
                s.Treibstoff = Single(s.TankGroesse);
                s.SuperspritAktiv = Zufall(0.2) ? An : Aus;
                if (s.Schaden > 30 && s.Partner == 0 && f.Werftliste(Plaetze(p), p) == 0) {
                    s.Zustand = ZustandWerftReparatur;
                    // Rounds up to one round for every 5 points of damage: 31 gives 7 and 35 also
                    // gives 7. As the damage is above 30, the time can never be 0, which a queued
                    // ship must not have.
                    s.Restdauer = Integer((s.Schaden + 4) / 5);
                    s.Schaden = 0;
                    f.WERFTLISTE_EINREIHEN(Integer(n));
                    continue;
                }
                if (Zufall(0.01) && f.Werftliste(Plaetze(p), p) == 0) f.SCHIFF_NEU(Integer(Irgendein(1, 6)));
            }
            if (IstStation(s)) {
                // Coupling to an empty freighter of the owner parked here.
                for (int m = 1; m <= f.AnzahlSchiffe; ++m) {
                    // The random draw stands last in the condition, so it is made only for a
                    // freighter that fits. Demanding no partner keeps a freighter from towing two
                    // stations.
                    Schiff& k = f.Schiffe(m);
                    if (k.TypKuerzel == "SST " && k.Besitzer == p && k.Zustand == ZustandGelandet &&
                        k.ZielStern == s.ZielStern && k.Beladung == 0 && k.Partner == 0 && Zufall(0.5)) {
                        k.Partner = Integer(n);
                        s.Partner = Integer(m);
                        s.Zustand = ZustandGekoppelt;
                        break;
                    }
                }
                continue;
            }
            if (IstFrachtertyp(s) && hier.Bestand >= 100 && s.Partner == 0) {
                // Stock is in hundredths, so 350 offers 3 whole tons and leaves 50 behind. The
                // smaller of the offer and the room in the hold is taken.
                const Integer tonnen = Integer(std::min<long>(hier.Bestand / 100, s.Laderaum - s.Beladung));
                s.Ladung(hier.Ware) = Integer(s.Ladung(hier.Ware) + tonnen);
                s.Beladung = Integer(s.Beladung + tonnen);
                hier.Bestand -= 100 * tonnen;
            }
            if (IstKreuzer(s) && s.Bewaffnung > 0 && s.ZielStern != SolIII) {
                // The headquarters comes before any pirate ship at the same planet. Among the
                // ships the one with the lowest number is chosen, since the loop stops at its
                // first match.
                if (s.ZielStern == f.Schiffe(Piratenhauptquartier).ZielStern) {
                    s.Zustand = ZustandAngriff;
                    s.Partner = Piratenhauptquartier;
                    continue;
                }
                for (int m = 1; m <= f.AnzahlSchiffe; ++m) {
                    const Schiff& v = f.Schiffe(m);
                    if (v.Besitzer == BesitzerPiraten && v.ZielStern == s.ZielStern &&
                        (v.Zustand == ZustandGelandet || v.Zustand == ZustandAngriff)) {
                        s.Zustand = ZustandAngriff;
                        s.Partner = Integer(m);
                        break;
                    }
                }
                if (s.Zustand == ZustandAngriff) continue;
            }
            if (!Zufall(0.35)) continue;
            // A start (now and then a teleport) to SOL III or to a planet the fuel reaches and
            // comes back from; one trip in twenty dares more than the tank holds.
            int ziel = SolIII;
            const int heim = f.ENTFERNUNG(s.ZielStern, SolIII);
            const bool wagemutig = Zufall(0.05);
            if (IstKreuzer(s) && s.Bewaffnung > 0 && s.Treibstoff > heim + 8) {
                // Cruisers hunt: the headquarters or a resting pirate the fuel reaches.
                std::vector<int> beute = {f.Schiffe(Piratenhauptquartier).ZielStern};
                for (int m = 1; m <= f.AnzahlSchiffe; ++m)
                    if (f.Schiffe(m).Besitzer == BesitzerPiraten && f.Schiffe(m).Zustand == ZustandGelandet)
                        beute.push_back(f.Schiffe(m).ZielStern);
                // SOL III in ziel means that nothing has been chosen yet, so the first prey within
                // reach wins and the headquarters, first in the list, has precedence. The fuel
                // must exceed the way there plus the way from there to SOL III.
                for (int z : beute)
                    if (ziel == SolIII && z >= 11 &&
                        f.ENTFERNUNG(s.ZielStern, Integer(z)) + f.ENTFERNUNG(Integer(z), SolIII) < s.Treibstoff)
                        ziel = z;
            }
            // A ship away from home roams on only with more than 8 units beyond the way home;
            // otherwise ziel stays at SOL III and it flies back.
            if (ziel == SolIII && (s.ZielStern == SolIII || s.Treibstoff > heim + 8) && !Zufall(0.25)) {
                // The limit of 300 tries keeps the search from running on when the tank reaches
                // hardly any planet; the ship then heads for SOL III.
                for (int versuch = 0; versuch < 300 && ziel == SolIII; ++versuch) {
                    const int z = Irgendein(11, f.SternAnzahl10 + 10);
                    const int d = f.ENTFERNUNG(s.ZielStern, Integer(z));
                    if (wagemutig ? d <= 40 : d + f.ENTFERNUNG(Integer(z), SolIII) < s.Treibstoff) ziel = z;
                }
            }
            // Happens when a ship at SOL III found no destination; it simply stays parked.
            if (ziel == s.ZielStern) continue;
            s.Zustand = ZustandUnterwegs;
            if (Zufall(0.05)) {
                // The negated origin marks the teleport, and the trip takes one round whatever the
                // distance.
                s.HerkunftStern = Integer(-s.ZielStern);
                s.Restdauer = 1;
            } else {
                s.HerkunftStern = s.ZielStern;
                s.Restdauer = f.ENTFERNUNG(s.HerkunftStern, Integer(ziel));
            }
            // Set only now, because the origin and the distance above are still read from the old
            // planet. A towed station has to follow at once, since Pruefen demands the same
            // destination for both.
            s.ZielStern = Integer(ziel);
            if (s.Partner > 0) f.Schiffe(s.Partner).ZielStern = s.ZielStern;
        }
    }

    bool Planet(int z) const { return z == SolIII || (z >= 11 && z <= f.SternAnzahl10 + 10); }

    // Checks the rules that must hold between rounds. The ASSERT macros leave only this function,
    // so the caller has to ask for a fatal failure itself.
    void Pruefen(int runde) {
        SCOPED_TRACE("round " + std::to_string(runde));
        // Lost ships leave free records behind instead of closing the gap, so the count may grow
        // but never shrink.
        ASSERT_GE(f.AnzahlSchiffe, anzahlVorher);
        ASSERT_LE(f.AnzahlSchiffe, 999);
        anzahlVorher = f.AnzahlSchiffe;
        const Schiff& gesperrt = f.Schiffe(GesperrterSchiffsplatz);
        ASSERT_TRUE(gesperrt.TypName.empty() && gesperrt.TypKuerzel.empty() && gesperrt.Besitzer == 0);
        ASSERT_GE(f.MeldungAnzahl, 1);
        ASSERT_LE(f.MeldungAnzahl, 200);
        for (int n = 1; n <= f.AnzahlSchiffe; ++n) {
            const Schiff& s = f.Schiffe(n);
            SCOPED_TRACE("ship " + std::to_string(n));
            if (s.TypKuerzel.empty()) {
                ASSERT_EQ(s.Besitzer, 0);
                ASSERT_EQ(s.Partner, 0) << "the clean-up clears the links of freed records";
                continue;
            }
            ASSERT_GE(s.Besitzer, 1);
            ASSERT_LE(s.Besitzer, 7);
            ASSERT_GE(s.Schaden, 0);
            ASSERT_LE(s.Schaden, 99) << "destroyed ships are removed in their round";
            ASSERT_TRUE(Planet(s.ZielStern)) << s.ZielStern;
            // A hold cut by damage may hold more than it can for a round, until the cargo goes.
            ASSERT_GE(s.Beladung, 0);
            ASSERT_LE(s.Beladung, 200);
            if (s.Besitzer == BesitzerPiraten) {
                ASSERT_GE(s.ZielStern, 11);
                ASSERT_TRUE(s.Zustand == ZustandGelandet || s.Zustand == ZustandUnterwegs ||
                            s.Zustand == ZustandAngriff);
                if (s.Zustand == ZustandUnterwegs) {
                    ASSERT_GE(s.Restdauer, 0);
                }
            } else {
                ASSERT_GE(s.Treibstoff, 0.0f);
                ASSERT_LE(s.Treibstoff, Single(s.TankGroesse));
                // A player's ship with 0 rounds left should have landed in the round itself, so
                // one still travelling needs at least 1; for pirates 0 is allowed.
                if (s.Zustand == ZustandUnterwegs) {
                    ASSERT_GE(s.Restdauer, 1);
                }
            }
            if (s.Zustand == ZustandAngriff) {
                // The victim may have moved on after the clean-up; the next report notices it.
                ASSERT_TRUE(s.Partner == Piratenhauptquartier || (s.Partner >= 1 && s.Partner <= f.AnzahlSchiffe));
            }
            // Looks at the pair from the station's side: its partner must be a freighter that
            // names this station in return and shares its destination.
            if (s.Zustand == ZustandGekoppelt) {
                const Schiff& frachter = f.Schiffe(s.Partner);
                ASSERT_EQ(frachter.TypKuerzel, "SST ");
                ASSERT_EQ(frachter.Partner, n);
                ASSERT_EQ(frachter.ZielStern, s.ZielStern);
            }
            if (s.Zustand < 0) {
                ASSERT_GE(s.Zustand, ZustandWerftDTWFilter);
                ASSERT_GE(s.Restdauer, 1);
                bool gelistet = false;
                // Together with the queue check further down this works both ways: each ship at
                // work is listed, and each listed ship is at work and belongs to the queue's
                // owner.
                for (int k = 1; k <= 7; ++k) gelistet = gelistet || f.Werftliste(k, s.Besitzer) == n;
                ASSERT_TRUE(gelistet);
            }
        }
        for (int p = 1; p <= f.AnzahlSpieler; ++p) {
            // Holds the last ship number seen. An empty slot sets it to 1000, above the highest
            // possible number 999, so any entry after a gap fails: 2, 0, 5 breaks at 1000 < 5.
            // Starting at 0 lets any first ship pass.
            int vorige = 0;
            for (int k = 1; k <= 7; ++k) {
                const int w = f.Werftliste(k, p);
                if (w == 0) {
                    vorige = 1000;
                    continue;
                }
                ASSERT_LT(vorige, w) << "the queue is ascending and gap-free";
                ASSERT_LT(f.Schiffe(w).Zustand, 0);
                ASSERT_EQ(f.Schiffe(w).Besitzer, p);
                vorige = w;
            }
        }
        for (int h = ErsterHaendler; h <= LetzterHaendler; ++h) {
            const Schiff& s = f.Schiffe(h);
            ASSERT_TRUE(s.Zustand == ZustandGelandet || s.Zustand == ZustandUnterwegs);
            ASSERT_GE(s.ZielStern, 11);
            ASSERT_LE(s.ZielStern, f.SternAnzahl10 + 10);
            ASSERT_GE(s.Restdauer, s.Zustand == ZustandUnterwegs ? 1 : 0);
        }
        const Schiff& hq = f.Schiffe(Piratenhauptquartier);
        if (hq.ZielStern > 0) {
            ASSERT_EQ(hq.Besitzer, BesitzerPiraten);
        }
        for (int z = 11; z <= f.SternAnzahl10 + 10; ++z) {
            ASSERT_GE(f.Sterne(z).Bestand, 0);
            ASSERT_LE(f.Sterne(z).Bestand, 9500);
        }
    }
};

// Plays 500 rounds each with one, three and six players. Orders are given before every evaluation
// and the table is checked after it, so a failure names the seed and the round in which the damage
// first shows.
TEST(SchiffeLangesSpiel, ManySeededRoundsKeepTheShipTableSound) {
    struct Lauf {
        std::uint32_t saat;
        int spieler;
    };
    int gelandet = 0, ueberfaelle = 0, zerstoert = 0, fertig = 0;
    for (const Lauf& lauf : {Lauf{11, 1}, Lauf{12, 3}, Lauf{13, 6}}) {
        SCOPED_TRACE("seed " + std::to_string(lauf.saat));
        Spiel spiel(lauf.saat, lauf.spieler);
        for (int runde = 1; runde <= 500; ++runde) {
            spiel.Befehle();
            bool fertigGelaufen = false;
            try {
                // The result tells whether the evaluation ran to its end; a round that did not
                // must not be checked as if it were complete.
                fertigGelaufen = spiel.t.Ausfuehren([&] { spiel.f.RUNDE_AUSWERTEN(); });
            } catch (const std::exception& e) {
                FAIL() << "round " << runde << ": " << e.what();
            }
            ASSERT_TRUE(fertigGelaufen) << "round " << runde;
            spiel.Pruefen(runde);
            // Without this the loops would carry on with a broken table and bury the first failure
            // under later ones.
            if (::testing::Test::HasFatalFailure()) return;
            for (int i = 1; i <= spiel.f.MeldungAnzahl; ++i) {
                const std::string& z = spiel.f.MeldungText(i);
                // A found text adds 1 through the conversion from bool. The counts serve the
                // checks at the end, which fail if the random orders hardly ever led to landings,
                // raids, destruction or finished spacedock jobs.
                gelandet += z.find(") gelandet auf ") != std::string::npos;
                ueberfaelle += z.starts_with(Ansi("Überfall!"));
                zerstoert += z.find(Ansi(" ist völlig zerstört!")) != std::string::npos;
                // The five spacedock messages all contain one of these two parts, and joining them
                // with || counts a line once at most.
                fertig += z.find(") wurde") != std::string::npos || z.find(") hat ") != std::string::npos;
            }
        }
    }
    // The runs did go through the steps they check.
    EXPECT_GT(gelandet, 1000);
    EXPECT_GT(ueberfaelle, 10);
    EXPECT_GT(zerstoert, 5);
    EXPECT_GT(fertig, 20);
}

}  // namespace
}  // namespace talvoran::test
