// Combat and damage: the strikes of the round, the headquarters, the attack reports, the
// headquarters' fire, wear, and what damage costs a ship.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/kleine_galaxie.h"
#include "support/ziehungen.h"

namespace talvoran::test {
namespace {

// The small galaxy; both players have 1000 in cash.
struct Kampf : KleineGalaxie {
    // The base set-up runs first, so the cash written here is what stands when a test begins;
    // later sums such as 11000 and 1500 count from it.
    void SetUp() override {
        KleineGalaxie::SetUp();
        f.Geld(1) = 1000;
        f.Geld(2) = 1000;
    }
    // Tests call this again for the same n inside their seed loops and expect damage to start at 0
    // again, so Testschiff has to reset the record. Weapons are set afterwards, and the returned
    // reference lets the caller chain a further field, such as the state or the partner.
    Schiff& Neu(int n, const char* kuerzel, Integer besitzer, Integer planet, Integer bewaffnung = 0) {
        Schiff& s = Testschiff(n, kuerzel, besitzer, planet);
        s.Bewaffnung = bewaffnung;
        return s;
    }
    // The next draw tells how many draws a step took.
    void NaechsteZiehungIst(std::uint32_t saat, int index) {
        // index is the number of draws the step should have used. After three draws the next one
        // is element 3 counted from zero, so index + 1 values are generated. The check itself uses
        // up a draw of the game's generator, so it belongs at the end of a seeded run.
        EXPECT_EQ(f.Rnd(), Ziehungen(saat, index + 1)[index]) << "the step took another number of draws";
    }
};

// Each case runs over 300 seeds. The victim's damage is checked exactly against the first draw,
// while the attacker's is checked by its range only. For 9 against 4 the lead gives 3 * 5 = 15,
// and the draw adds 0 to 4, hence 15 to 19.
TEST_F(Kampf, AStrikeDealsZeroToFourPlusThreePerWeaponsLevelAheadAndTheWeakerSideTakesCounterDamage) {
    struct Fall {
        const char* was;
        Integer angreifer, opfer;
        // With this set, ship 2 attacks as well. Ship 1 then takes a full strike of 9 against 4,
        // 15 to 19, in place of the counter of 0 to 6 from the case with the same weapons above.
        bool gegenseitig;
        int opferMin, opferMax, angreiferMin, angreiferMax;
    };
    const Fall faelle[] = {
        {"equal weapons: no counter-damage", 4, 4, false, 0, 4, 0, 0},
        {"9 against 4: five ahead, nothing back", 9, 4, false, 15, 19, 0, 0},
        {"5 against 4: one ahead, 0 or 1 back", 5, 4, false, 3, 7, 0, 1},
        {"4 against 9: behind, 0 to 6 back", 4, 9, false, 0, 4, 0, 6},
        {"7 against 4: three ahead, 0 to 3 back", 7, 4, false, 9, 13, 0, 3},
        {"attacking each other: two strikes, no counters", 4, 9, true, 0, 4, 15, 19},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        // The start values lie outside the damage expected in any case, so the first seed replaces
        // both of them.
        int opferMin = 99, opferMax = -1, angreiferMin = 99, angreiferMax = -1;
        for (std::uint32_t saat = 1; saat <= 300; ++saat) {
            // Both ships are set up anew for every seed; otherwise damage would add up from one
            // fight to the next and the ranges would mean nothing.
            Neu(1, "FSS ", 1, 15, c.angreifer);
            Neu(2, "FSS ", BesitzerPiraten, 15, c.opfer);
            Angriff(1, 2);
            if (c.gegenseitig) Angriff(2, 1);
            // Seeding comes last before the call, so that the first draw after it belongs to the
            // strike of ship 1.
            f.Zufallsgenerator.Saeen(saat);
            f.KAMPF_AUSWERTEN();

            const std::vector<float> r = Ziehungen(saat, 2);
            // Being behind gives no deduction: 4 against 9 counts as 0, not as -15.
            const int vorsprung = c.angreifer > c.opfer ? 3 * (c.angreifer - c.opfer) : 0;
            // This check also holds when both attack, because record 1 strikes first and so uses
            // the first draw. ASSERT ends the test at the first wrong seed instead of reporting
            // hundreds.
            ASSERT_EQ(f.Schiffe(2).Schaden, RundMal(r[0], 4) + vorsprung);
            opferMin = std::min<int>(opferMin, f.Schiffe(2).Schaden);
            opferMax = std::max<int>(opferMax, f.Schiffe(2).Schaden);
            angreiferMin = std::min<int>(angreiferMin, f.Schiffe(1).Schaden);
            angreiferMax = std::max<int>(angreiferMax, f.Schiffe(1).Schaden);
        }
        // Equality, rather than a bound, demands that the seeds really reach both ends of the
        // range. Fewer seeds could make these checks fail although the rule is unchanged.
        EXPECT_EQ(opferMin, c.opferMin);
        EXPECT_EQ(opferMax, c.opferMax);
        EXPECT_EQ(angreiferMin, c.angreiferMin);
        EXPECT_EQ(angreiferMax, c.angreiferMax);
    }
    // The counter is not reset between the fights, so this one check covers all cases and seeds.
    EXPECT_EQ(f.MeldungAnzahl, 0) << "combat itself writes no news";
}

// The three draws fall to the strike on 2, the counter on 1 and the strike on 4, in this order. A
// changed order of records or an extra draw shifts the values and shows in the damage.
TEST_F(Kampf, AttackersStrikeInRecordOrderEachWithItsOwnDraws) {
    // 1 strikes 2 (counter from a fresh draw), 3 strikes 4 without counter, 5 is idle.
    Neu(1, "FSS ", 1, 15, 4);
    // With 4 against 9 the attacker has no lead, so ship 2 takes only the drawn 0 to 4, and the
    // counter on ship 1 can reach 6.
    Neu(2, "FSS ", BesitzerPiraten, 15, 9);
    Neu(3, "FSS ", 2, 25, 9);
    Neu(4, "SST ", BesitzerPiraten, 25);
    // The link to ship 4 is set without calling Angriff. It must not count as an attack, or ship 4
    // would take more than the strike of ship 3.
    Neu(5, "FSS ", 1, 25, 4).Partner = 4;
    Angriff(1, 2);
    Angriff(3, 4);
    const std::uint32_t saat = 77;
    f.Zufallsgenerator.Saeen(saat);
    f.KAMPF_AUSWERTEN();
    const std::vector<float> r = Ziehungen(saat, 3);
    EXPECT_EQ(f.Schiffe(2).Schaden, RundMal(r[0], 4));
    EXPECT_EQ(f.Schiffe(1).Schaden, RundMal(r[1], 6));
    // Ship 4 has the default weapons of 0, so ship 3 is nine levels ahead: 3 * 9 = 27 on top of
    // the draw.
    EXPECT_EQ(f.Schiffe(4).Schaden, RundMal(r[2], 4) + 27);
    EXPECT_EQ(f.Schiffe(3).Schaden, 0);
    EXPECT_EQ(f.Schiffe(5).Schaden, 0);
    // Three draws in all: the strike of ship 3 takes no draw for a counter it does not cause.
    NaechsteZiehungIst(saat, 3);
}

// The damage is the whole part of (weapons + 2) * draw / 2. With weapons 4 that stays below 3, so
// 2 is the most; with 15 it stays below 8.5, so 8 is. The second half of the test takes the
// headquarters past 99 and checks the bounty and what a further attacker does.
TEST_F(Kampf, TheHeadquartersTakesUpToHalfTheWeaponsPlusTwoAndFallsPastNinetyNine) {
    // The headquarters has to stand at the attackers' planet. A 0 here is the mark of a fallen
    // one, as the end of this test shows.
    f.Schiffe(Piratenhauptquartier).ZielStern = 15;
    struct Fall {
        Integer bewaffnung;
        int hoechstens;
    };
    for (const Fall& c : {Fall{4, 2}, Fall{15, 8}}) {
        int groesster = 0;
        for (std::uint32_t saat = 1; saat <= 200; ++saat) {
            // Neu renews only the attacker, so the damage of the headquarters has to be cleared by
            // hand for each seed.
            f.Schiffe(Piratenhauptquartier).Schaden = 0;
            Neu(1, "FSS ", 1, 15, c.bewaffnung);
            Angriff(1, Piratenhauptquartier);
            f.Zufallsgenerator.Saeen(saat);
            f.KAMPF_AUSWERTEN();
            const float r = Ziehungen(saat, 1)[0];
            // The product is formed in single precision and widened only for Ganzzahl. Calculating
            // in double throughout could land on the other side of a whole number for some draws.
            ASSERT_EQ(f.Schiffe(Piratenhauptquartier).Schaden,
                      int(Ganzzahl(double(Single(c.bewaffnung + 2) * r / 2.0f))));
            EXPECT_EQ(f.Schiffe(1).Schaden, 0) << "the headquarters does not strike back in combat";
            groesster = std::max<int>(groesster, f.Schiffe(Piratenhauptquartier).Schaden);
        }
        EXPECT_EQ(groesster, c.hoechstens) << c.bewaffnung;
    }

    // 98 plus 2 makes 100: the headquarters falls, and a second attacker in the same step then
    // strikes the fallen record like a ship (weapons 0 there: four levels ahead, nothing back).
    f.Schiffe(Piratenhauptquartier).Schaden = 98;
    // The owners are crossed with the record numbers: ship 1 belongs to player 2. A bounty paid by
    // record number instead of by owner would reach the wrong player.
    Neu(1, "FSS ", 2, 15, 4);
    Neu(2, "FSS ", 1, 15, 4);
    Angriff(1, Piratenhauptquartier);
    Angriff(2, Piratenhauptquartier);
    // Weapons 4 give (4 + 2) / 2 = 3 times the draw, so the seed must have a first draw whose
    // whole part is 2. With less, the damage would stop at 99 or below and the headquarters would
    // stand.
    const std::uint32_t saat = SaatFuer(1, [](const std::vector<float>& r) { return IntMal(r[0], 3) == 2; });
    f.Zufallsgenerator.Saeen(saat);
    f.MeldungAnzahl = 0;
    f.KAMPF_AUSWERTEN();
    EXPECT_EQ(Meldungen(),
              (std::vector<std::string>{"Hauptquartier zerstört von FSS 1"_a, "   Bert erhält 10000 Prämie!"_a}));
    EXPECT_EQ(f.MeldungFarbe(1), Rot);
    EXPECT_EQ(f.MeldungFarbe(2), Rot);
    // 1000 at the start plus the bounty of 10000. Player 1, whose ship strikes only after the
    // fall, gets nothing.
    EXPECT_EQ(f.Geld(2), 11000);
    EXPECT_EQ(f.Geld(1), 1000);
    EXPECT_EQ(f.Schiffe(Piratenhauptquartier).Besitzer, BesitzerNiemand);
    EXPECT_EQ(f.Schiffe(Piratenhauptquartier).ZielStern, 0);
    // The first strike leaves 100. The second follows the rule for ships: its own draw of 0 to 4
    // plus 3 * 4 = 12 for four levels ahead.
    EXPECT_EQ(f.Schiffe(Piratenhauptquartier).Schaden, 100 + RundMal(Ziehungen(saat, 2)[1], 4) + 12);
    EXPECT_EQ(f.Schiffe(2).Schaden, 0);
    NaechsteZiehungIst(saat, 2);
}

// The colour of the first line follows the attacker's owner. A second line appears only if the
// victim is at another planet and not destroyed; the attacker's state then goes back to landed,
// while its link stays.
TEST_F(Kampf, AttackReportsNameBothSidesAndEndTheAttackWhenTheVictimHasLeft) {
    f.Schiffe(Piratenhauptquartier).ZielStern = 35;
    struct Fall {
        const char* was;
        int n;
        Integer besitzer, planet;
        int opfer;
        // opferPlanet is compared with the attacker's planet to tell a flight. A damage of 100
        // makes the difference in the last case: the victim is elsewhere there too, yet no flight
        // is reported.
        Integer opferPlanet, opferSchaden;
        std::vector<std::string> zeilen;
        Farbwert farbe;
        Integer zustandDanach;
    };
    const Fall faelle[] = {
        {"a pirate's attack is red",
         6,
         BesitzerPiraten,
         15,
         1,
         15,
         0,
         {"FSS 6: Angriff auf SST 1"},
         Rot,
         ZustandAngriff},
        {"a player's attack is cyan", 3, 1, 15, 6, 15, 0, {"FSS 3: Angriff auf FSS 6"}, Cyan, ZustandAngriff},
        {"the headquarters",
         3,
         1,
         35,
         Piratenhauptquartier,
         35,
         0,
         {"FSS 3: Angriff auf das Hauptquartier"},
         Cyan,
         ZustandAngriff},
        {"the victim has left",
         6,
         BesitzerPiraten,
         15,
         1,
         25,
         0,
         {"FSS 6: Angriff auf SST 1", "FSS 6 meldet Flucht des Opfers"},
         Rot,
         ZustandGelandet},
        {"a victim elsewhere but destroyed has not fled",
         3,
         1,
         15,
         6,
         25,
         100,
         {"FSS 3: Angriff auf FSS 6"},
         Cyan,
         ZustandAngriff},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        Neu(1, "SST ", 2, 15);
        Neu(6, "FSS ", BesitzerPiraten, 15, 5);
        // When the attacker is ship 6, this replaces the pirate set up on the line before; in the
        // other cases that pirate remains as the possible victim.
        Neu(c.n, "FSS ", c.besitzer, c.planet, 4);
        Angriff(c.n, c.opfer);
        // The victim is moved only after the attack has been linked, which is how a flight looks
        // to the report.
        f.Schiffe(c.opfer).ZielStern = c.opferPlanet;
        f.Schiffe(c.opfer).Schaden = c.opferSchaden;
        f.MeldungAnzahl = 0;
        f.ANGRIFF_MELDEN(Integer(c.n));
        EXPECT_EQ(Meldungen(), c.zeilen);
        EXPECT_EQ(f.MeldungFarbe(1), c.farbe);
        // The line about the flight is cyan even where the attack above it is red.
        if (c.zeilen.size() == 2) {
            EXPECT_EQ(f.MeldungFarbe(2), Cyan);
        }
        EXPECT_EQ(f.Schiffe(c.n).Zustand, c.zustandDanach);
        EXPECT_EQ(f.Schiffe(c.n).Partner, c.opfer) << "the link is left for the clean-up";
    }
}

// A whole movement step is run, so fire and wear both draw from the same sequence. Ships 1, 2 and
// 4 take three draws each, two for the fire and one for wear; ships 3, 5 and 6 take one each,
// which makes twelve.
TEST_F(Kampf, TheHeadquartersFiresAtPlayersShipsAtItsPlanetThatAreNotTravelling) {
    f.Schiffe(Piratenhauptquartier).ZielStern = 15;
    Neu(1, "SST ", 1, 15);                             // parked: hit
    Neu(2, "FSS ", 2, 15, 15);                         // parked, well armed: hit less
    Neu(3, "SST ", 1, 15).Zustand = ZustandUnterwegs;  // on its way there: spared
    // With five rounds left the ship is still under way after this step, so it does not count as
    // having arrived.
    f.Schiffe(3).Restdauer = 5;
    Neu(4, "TSR ", 1, 15).Zustand = ZustandGekoppelt;  // towed there: hit
    Neu(5, "FSS ", BesitzerPiraten, 15, 4);            // a pirate: spared
    Neu(6, "SST ", 2, 16);                             // another planet: spared
    // Draws: per ship its own step (none here), the headquarters' two, then wear's one.
    const std::vector<int> beschossen = {1, 2, 4};
    // Each wear draw has to be 0.01 or more. A lower one could add damage or take further draws,
    // and every index used below would then be off.
    const std::uint32_t saat = SaatFuer(14, [](const std::vector<float>& r) {
        // Ship 1 uses draws 0 to 2, ship 2 uses 3 to 5, ship 3 only 6, ship 4 uses 7 to 9, and
        // ships 5 and 6 use 10 and 11. The last draw of each group is its wear.
        for (int i : {2, 5, 6, 9, 10, 11})  // the wear draws
            if (r[i] < 0.01f) return false;
        return true;
    });
    f.Zufallsgenerator.Saeen(saat);
    f.SCHIFFE_BEWEGEN();
    const std::vector<float> r = Ziehungen(saat, 12);
    EXPECT_EQ(f.Schiffe(1).Schaden, 17 + IntMal(r[0], 7));
    // Weapons take off the whole part of 15 * draw / 2, so 0 to 7. Unarmed ships use up this
    // second draw as well, though it takes nothing off, which is why ship 2 begins at draw 3.
    EXPECT_EQ(f.Schiffe(2).Schaden, 17 + IntMal(r[3], 7) - int(Ganzzahl(double(15.0f * r[4] / 2.0f))));
    EXPECT_EQ(f.Schiffe(4).Schaden, 17 + IntMal(r[7], 7));
    for (int n : {3, 5, 6}) EXPECT_EQ(f.Schiffe(n).Schaden, 0) << n;
    // Each ship hit gets its own pair of lines, heading included, in record order.
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Piratenhauptquartier:", "   Angriff auf SST 1",
                                                     "Piratenhauptquartier:", "   Angriff auf FSS 2",
                                                     "Piratenhauptquartier:", "   Angriff auf TSR 4"}));
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(f.MeldungFarbe(i), Rot);
    NaechsteZiehungIst(saat, 12);

    // A fallen headquarters fires no more.
    f.Schiffe(Piratenhauptquartier).ZielStern = 0;
    f.MeldungAnzahl = 0;
    // Ship 1 is still at planet 15, so only the cleared planet of the headquarters can keep it
    // from firing.
    f.HAUPTQUARTIER_BESCHUSS(1);
    EXPECT_EQ(f.MeldungAnzahl, 0);
}

TEST_F(Kampf, TheHeadquartersDamageRangesFromTenToTwentyThreeARound) {
    f.Schiffe(Piratenhauptquartier).ZielStern = 15;
    for (Integer bewaffnung : {Integer(0), Integer(15)}) {
        int kleinster = 99, groesster = 0;
        // The low end for an armed ship needs two rare draws at once: the first below 1/7 and the
        // second at least 14/15, about one seed in 105. Hence 400 seeds.
        for (std::uint32_t saat = 1; saat <= 400; ++saat) {
            Neu(1, "FSS ", 1, 15, bewaffnung);
            f.Zufallsgenerator.Saeen(saat);
            f.HAUPTQUARTIER_BESCHUSS(1);
            kleinster = std::min<int>(kleinster, f.Schiffe(1).Schaden);
            groesster = std::max<int>(groesster, f.Schiffe(1).Schaden);
        }
        // Unarmed, the least is 17 + 0. Weapons of 15 take off up to 7 more, which gives 10.
        EXPECT_EQ(kleinster, bewaffnung == 0 ? 17 : 10);
        // The top is 17 + 6 for both, since an armed ship's reduction can also come out as 0.
        EXPECT_EQ(groesster, 23);
    }
}

// A first draw below 0.01 starts the wear. A ship in the spacedocks stops there, a pirate needs a
// second draw above 0.7, and whoever is struck takes 5 to 9 from one more draw.
TEST_F(Kampf, WearStrikesOneRoundInAHundredAndPiratesLessOften) {
    struct Fall {
        const char* was;
        const char* kuerzel;
        Integer besitzer, zustand;
        // draws: wear, then (pirates) the second chance, then the damage
        bool getroffen;
        // The number also fixes where a case ends: the spared ship in the docks uses 1 draw, the
        // pirate who escapes 2, the freighter struck 2, the pirate struck 3.
        int ziehungen;
    };
    const Fall faelle[] = {
        {"a player's freighter", "SST ", 1, ZustandGelandet, true, 2},
        {"a player's ship in the spacedocks is spared", "TST ", 2, ZustandWerftReparatur, false, 1},
        {"a pirate on the second chance", "FSS ", BesitzerPiraten, ZustandGelandet, true, 3},
        {"a pirate without it", "FSS ", BesitzerPiraten, ZustandAngriff, false, 2},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        const bool pirat = c.besitzer == BesitzerPiraten;
        // The escaping pirate's second draw lies above 0.65 and at most 0.7, so a threshold moved
        // down to 0.65 would make this case fail. For players the second draw is left open, as it
        // only sets the damage.
        const std::uint32_t saat = SaatFuer(2, [&](const std::vector<float>& r) {
            // Just below the pirates' threshold, where it matters.
            return r[0] < 0.01f && (!pirat || (c.getroffen ? r[1] > 0.7f : r[1] > 0.65f && r[1] <= 0.7f));
        });
        Neu(7, c.kuerzel, c.besitzer, 15).Zustand = c.zustand;
        // Starting from 10 shows that wear is added to earlier damage and does not replace it.
        f.Schiffe(7).Schaden = 10;
        f.MeldungAnzahl = 0;
        f.Zufallsgenerator.Saeen(saat);
        f.ABNUTZUNG(7);
        const std::vector<float> r = Ziehungen(saat, 3);
        if (c.getroffen) {
            EXPECT_EQ(Meldungen(), std::vector<std::string>{std::string(c.kuerzel) + "7 : Leichter Abnutzungsschaden"});
            EXPECT_EQ(f.MeldungFarbe(1), Cyan);
            // The pirate's second chance takes draw 1, so its damage comes from draw 2; for a
            // player's ship it comes from draw 1.
            EXPECT_EQ(f.Schiffe(7).Schaden, 10 + 5 + IntMal(r[pirat ? 2 : 1], 5));
        } else {
            EXPECT_EQ(f.MeldungAnzahl, 0);
            EXPECT_EQ(f.Schiffe(7).Schaden, 10);
        }
        NaechsteZiehungIst(saat, c.ziehungen);
    }

    // At 0.01 or above nothing happens, and nothing more is drawn.
    const std::uint32_t saat = SaatFuer(1, [](const std::vector<float>& r) { return r[0] >= 0.01f; });
    Neu(7, "SST ", 1, 15);
    f.MeldungAnzahl = 0;
    f.Zufallsgenerator.Saeen(saat);
    f.ABNUTZUNG(7);
    EXPECT_EQ(f.MeldungAnzahl, 0);
    NaechsteZiehungIst(saat, 1);
}

// One call brings at most one consequence, the first that applies. An unarmed freighter at 85
// loses its hold and keeps its 20 t of cargo, although the hold is cut to 10 t; only with the hold
// already at 10 does the cargo go. Tankers and stations are spared below 100.
TEST_F(Kampf, DamageCostsWeaponsThenHoldThenCargoAndAbove99TheShip) {
    struct Fall {
        const char* was;
        const char* kuerzel;
        Integer schaden, bewaffnung, laderaum, beladung;
        const char* zeile;  // after the name; nullptr: no consequence
        // The hold falls to 10 t, not to 0. That remainder is also what keeps it from being cut a
        // second time.
        Integer bewaffnungDanach, laderaumDanach, beladungDanach;
    };
    const Fall faelle[] = {
        {"freighter destroyed", "SST ", 100, 0, 90, 20, " ist völlig zerstört!", 0, 90, 20},
        {"cruiser destroyed, weapons and all", "FSS ", 100, 4, 0, 0, " ist völlig zerstört!", 4, 0, 0},
        {"cruiser at 85 % loses its weapons", "FSS ", 85, 4, 0, 0, " hat die Bewaffnung verloren!", 0, 0, 0},
        {"unarmed cruiser at 85 % has nothing more to lose", "FSS ", 85, 0, 0, 0, nullptr, 0, 0, 0},
        {"unarmed freighter at 85 % loses its hold", "SST ", 85, 0, 90, 20, " hat den Laderaum verloren!", 0, 10, 20},
        {"a hold of 10 t is not cut again; the cargo goes", "SST ", 85, 0, 10, 20, " hat die Ladung verloren!", 0, 10,
         0},
        {"an armed freighter at 75 % loses its hold first", "SST ", 75, 2, 90, 0, " hat den Laderaum verloren!", 2, 10,
         0},
        {"at 50 % the cargo goes", "SST ", 50, 0, 90, 30, " hat die Ladung verloren!", 0, 90, 0},
        {"at 50 % an empty hold loses nothing", "SST ", 50, 0, 90, 0, nullptr, 0, 90, 0},
        {"49 % is harmless", "SST ", 49, 0, 90, 30, nullptr, 0, 90, 30},
        {"tanker at 95 % suffers nothing", "TST ", 95, 0, 90, 30, nullptr, 0, 90, 30},
        {"tanker at 100 % is destroyed", "TST ", 100, 0, 90, 30, " ist völlig zerstört!", 0, 90, 30},
        {"scout at 100 %", " XS ", 100, 0, 0, 0, " ist völlig zerstört!", 0, 0, 0},
        {"station at 99 %", "TSR ", 99, 0, 90, 90, nullptr, 0, 90, 90},
        {"large freighter at 100 %", "XXL ", 100, 0, 200, 0, " ist völlig zerstört!", 0, 200, 0},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        Schiff& s = Neu(12, c.kuerzel, 1, 15, c.bewaffnung);
        s.Schaden = c.schaden;
        s.Laderaum = c.laderaum;
        s.Beladung = c.beladung;
        // Each slot holds its own number, so a slot that is wrongly cleared, kept or moved can be
        // told from the others.
        for (int l = 1; l <= 25; ++l) s.Ladung(l) = Integer(l);
        f.MeldungAnzahl = 0;
        // A variable rather than a literal, so that the check at the end of the loop can tell
        // whether the call changed the number.
        Integer nr = 12;
        f.SCHADEN_AUSWERTEN(nr);
        if (c.zeile) {
            EXPECT_EQ(Meldungen(), std::vector<std::string>{std::string(c.kuerzel) + "12" + Ansi(c.zeile)});
            EXPECT_EQ(f.MeldungFarbe(1), Rot);
        } else {
            EXPECT_EQ(f.MeldungAnzahl, 0);
        }
        EXPECT_EQ(s.Bewaffnung, c.bewaffnungDanach);
        EXPECT_EQ(s.Laderaum, c.laderaumDanach);
        EXPECT_EQ(s.Beladung, c.beladungDanach);
        EXPECT_EQ(s.TypKuerzel, c.kuerzel) << "a destroyed ship stays until the removal";
        // The slots are expected to change only together with the total load; losing weapons, the
        // hold or even the ship leaves them as they were.
        const bool ladungWeg = c.beladung != c.beladungDanach;
        // When the cargo goes, all slots fall to 0 except LadungReparaturset, which keeps its
        // value.
        for (int l = 1; l <= 25; ++l) EXPECT_EQ(s.Ladung(l), ladungWeg && l != LadungReparaturset ? 0 : l) << l;
        EXPECT_EQ(nr, 12);
    }
}

// The attackers are gone through by record number: 2 is a pirate and passed over, 3 belongs to
// player 2 and is paid, 7 comes too late. Ship 7 is linked before ship 3 here, so the order of the
// Angriff calls does not decide.
TEST_F(Kampf, ADestroyedPirateEarnsItsFirstPlayerAttackerTheBountyOnly) {
    Neu(9, "FSS ", BesitzerPiraten, 15, 6).Schaden = 104;
    Neu(2, "FSS ", BesitzerPiraten, 15, 6);  // another pirate joins in: no bounty for pirates
    Neu(3, "FSS ", 2, 15, 4);
    Neu(7, "FSS ", 1, 15, 4);
    Neu(5, "FSS ", 1, 15, 4).Partner = 9;  // linked but no longer attacking
    Angriff(2, 9);
    Angriff(7, 9);
    Angriff(3, 9);
    Integer nr = 9;
    f.SCHADEN_AUSWERTEN(nr);
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{"FSS 9 ist völlig zerstört!"_a, "Bert erhält 500 Prämie!"_a}));
    EXPECT_EQ(f.MeldungFarbe(2), Rot);
    // 1000 plus the bounty of 500, paid once although two players' ships attack.
    EXPECT_EQ(f.Geld(2), 1500);
    EXPECT_EQ(f.Geld(1), 1000);
    EXPECT_EQ(f.Statistik(PiratenBesiegt, 2), 1);
    EXPECT_EQ(f.Statistik(PiratenBesiegt, 1), 0);

    // Without a player's attacker, and for a player's ship, nobody is paid.
    f.Schiffe(3).Zustand = ZustandGelandet;
    f.Schiffe(7).Zustand = ZustandGelandet;
    f.MeldungAnzahl = 0;
    f.SCHADEN_AUSWERTEN(nr);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"FSS 9 ist völlig zerstört!"_a});
    Neu(4, "SST ", 1, 15).Schaden = 100;
    Angriff(9, 4);
    // A player's ship attacks here too, so the missing bounty is due to the victim's owner and not
    // to a lack of attackers.
    Angriff(3, 4);
    f.MeldungAnzahl = 0;
    nr = 4;
    f.SCHADEN_AUSWERTEN(nr);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"SST 4 ist völlig zerstört!"_a});
    // Unchanged since the first bounty, so this covers both evaluations that must not pay.
    EXPECT_EQ(f.Geld(2), 1500);
}

}  // namespace
}  // namespace talvoran::test
