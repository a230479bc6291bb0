// Pirates and traders: raids, the link clean-up, the removal of destroyed ships, the pirates'
// decisions, new pirates and the traders' wanderings.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/kleine_galaxie.h"
#include "support/ziehungen.h"

namespace talvoran::test {
namespace {

// The small galaxy, all explored; the traders far on their way.
struct Piraten : KleineGalaxie {
    // Planets 11 to 40 get a positive Produktion, which these tests treat as explored; the
    // residents test sets it to 0 for unexplored ones. The traders are kept travelling for 100
    // rounds because a resting trader draws a random number, which would shift the draw counts
    // checked in the tests.
    void SetUp() override {
        KleineGalaxie::SetUp();
        for (int s = 11; s <= 40; ++s) f.Sterne(s).Produktion = 10;
        for (int h = ErsterHaendler; h <= LetzterHaendler; ++h) {
            f.Schiffe(h).ZielStern = 11;
            f.Schiffe(h).Zustand = ZustandUnterwegs;
            f.Schiffe(h).Restdauer = 100;
        }
    }
    // The reference goes straight to the ship's record, so a test can chain a field onto the call,
    // as in Neu(...).Restdauer = 3. Without a zustand the ship stands parked at the planet.
    Schiff& Neu(int n, const char* kuerzel, Integer besitzer, Integer planet, Integer zustand = ZustandGelandet) {
        return Testschiff(n, kuerzel, besitzer, planet, zustand);
    }
    // The link is set on both sides, but only the station changes its state. The freighter stays
    // parked or travelling as it was created, and that state decides whether the station shares
    // its fate when it is destroyed.
    void Koppeln(int frachter, int station) {
        f.Schiffe(frachter).Partner = Integer(station);
        f.Schiffe(station).Partner = Integer(frachter);
        f.Schiffe(station).Zustand = ZustandGekoppelt;
    }
    // Seeding directly before the step makes draw 0 of the seed the first number the step takes.
    // The predicates given to SaatFuer count their indices from there.
    void Danach(std::uint32_t saat) {
        f.Zufallsgenerator.Saeen(saat);
        f.NACH_DER_SCHIFFSSCHLEIFE();
    }
    // A seed whose draws from index `ab` on bring no new pirate (the spawn's first draw).
    static bool OhneNeuenPiraten(const std::vector<float>& r, int ab) { return r[ab] >= 0.2f; }
    // Here index is the number of draws the step should have used. The next number from the
    // generator must equal that entry of the seed's sequence, so one draw too many or too few
    // shows up. The check takes a draw itself and so belongs at the end of a case.
    void NaechsteZiehungIst(std::uint32_t saat, int index) {
        EXPECT_EQ(f.Rnd(), Ziehungen(saat, index + 1)[index]) << "the steps took another number of draws";
    }
};

TEST_F(Piraten, AnArrivingPirateTakesTheWholeStockOfAtLeastOneTon) {
    // One journey step of a pirate bound for planet 15. The field bestand is in hundredths of a
    // ton, and zeilen holds the exact report lines, empty when no raid is expected.
    struct Fall {
        const char* was;
        Long bestand;
        Integer restdauer;
        bool kommtAn;
        std::vector<std::string> zeilen;
        Long bestandDanach;
    };
    const Fall faelle[] = {
        {"250 hundredths: 2 t reported, all 250 taken",
         250,
         1,
         true,
         {"Überfall! Piraten erbeuten 2t "_a, "     G-Stahl auf Ankor V"},
         0},
        {"99 hundredths: no raid", 99, 1, true, {}, 99},
        {"an unexplored planet has nothing", 0, 1, true, {}, 0},
        {"back at the planet it left",
         4000,
         0,
         true,
         {"Überfall! Piraten erbeuten 40t "_a, "     G-Stahl auf Ankor V"},
         0},
        {"still on its way", 4000, 2, false, {}, 4000},
    };
    // The loot is checked in the single player's statistics column, so the game is set to one
    // player.
    f.AnzahlSpieler = 1;
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        // A remaining time of 0 is a valid start too: it is counted down to -1 and the pirate
        // still lands. The step therefore has to accept values below zero as arrival, not just an
        // exact 0.
        Neu(6, "FSS ", BesitzerPiraten, 15, ZustandUnterwegs).Restdauer = c.restdauer;
        f.Sterne(15).Bestand = c.bestand;
        // Starting at 7 instead of 0 shows that the loot is added to the statistic and does not
        // replace it.
        f.Statistik(GeraubteWaren, EinzelspielerSpalte) = 7;
        f.MeldungAnzahl = 0;
        f.PIRAT_REISE(6);
        EXPECT_EQ(f.Schiffe(6).Zustand, c.kommtAn ? ZustandGelandet : ZustandUnterwegs);
        EXPECT_EQ(f.Schiffe(6).Restdauer, c.restdauer - 1);
        EXPECT_EQ(Meldungen(), c.zeilen);
        for (int i = 1; i <= f.MeldungAnzahl; ++i) {
            EXPECT_EQ(f.MeldungFarbe(i), Rot);
            EXPECT_EQ(f.MeldungStern(i), 15) << "the raid lines link the planet";
        }
        EXPECT_EQ(f.Sterne(15).Bestand, c.bestandDanach);
        // Whole tons are counted by integer division: 250 hundredths give 7 + 2 = 9, although the
        // odd 50 are taken as well. With 99 nothing is taken and the statistic stays at 7.
        EXPECT_EQ(f.Statistik(GeraubteWaren, EinzelspielerSpalte), 7 + (c.bestand - c.bestandDanach) / 100);
    }

    // In the ship loop a travelling pirate burns no fuel and reports its attack when attacking.
    Neu(6, "FSS ", BesitzerPiraten, 15, ZustandUnterwegs).Restdauer = 3;
    // Pirate 7 stands at planet 16 with the player's ship 1 as its victim, while pirate 6 is still
    // three rounds away. The loop thus meets both kinds of pirate in one pass.
    Neu(7, "FSS ", BesitzerPiraten, 16);
    Neu(1, "SST ", 1, 16);
    Angriff(7, 1);
    f.MeldungAnzahl = 0;
    f.Zufallsgenerator.Saeen(
        SaatFuer(3, [](const std::vector<float>& r) { return r[0] >= 0.01f && r[1] >= 0.01f && r[2] >= 0.01f; }));
    f.SCHIFFE_BEWEGEN();
    EXPECT_EQ(f.Schiffe(6).Restdauer, 2);
    EXPECT_EQ(f.Schiffe(6).Treibstoff, 30.0f);
    // The whole message list is compared, so it also shows that the travelling pirate 6 writes no
    // line.
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"FSS 7: Angriff auf SST 1"});
}

TEST_F(Piraten, TheCleanUpDropsLinksToShipsGoneOrElsewhereButFreightersKeepTheirs) {
    // The state and partner expected of record n after the clean-up.
    struct Erwartung {
        int n;
        Integer zustand, partner;
    };
    Neu(1, "FSS ", 1, 15);
    Neu(2, "FSS ", BesitzerPiraten, 25, ZustandUnterwegs);  // the victim has moved on
    Angriff(1, 2);
    Neu(3, "FSS ", 1, 15);
    // Record 9 is not filled in this test, so the link points at an empty record.
    Angriff(3, 9);  // its victim's record was freed
    Neu(4, "TSR ", 1, 15);
    Neu(5, "SST ", 1, 16, ZustandUnterwegs);  // the freighter went off without its station
    // Station 4 stands at planet 15 while its freighter is bound for 16. The two sides are treated
    // differently: the station is released and parked, the freighter keeps the number 4 as its
    // partner.
    Koppeln(5, 4);
    Neu(6, "FSS ", BesitzerPiraten, 25, ZustandUnterwegs).Partner = 1;  // a travelling pirate
    Neu(7, "FSS ", 2, 16);
    Neu(8, "FSS ", BesitzerPiraten, 16);
    Angriff(7, 8);  // a sound link stays
    Angriff(8, 7);
    Neu(10, "SST ", 1, 17);
    Neu(11, "TSR ", 2, 17);
    Koppeln(10, 11);
    // Resetting the record imitates a freed ship. The two fields set afterwards are leftovers: the
    // link must be cleared, and the damage of 120 must not make the empty record count as another
    // destroyed ship.
    f.Schiffe(11) = Schiff{};    // a freighter whose station is gone keeps its link
    f.Schiffe(11).Partner = 10;  // and a freed record's leftover link is cleared
    f.Schiffe(11).Schaden = 120;
    // Pirate 8 is attacking; nothing else of the pirates draws before the spawn.
    const std::uint32_t saat = SaatFuer(1, [](const std::vector<float>& r) { return OhneNeuenPiraten(r, 0); });
    Danach(saat);
    // Records 1, 3 and 4 lose a broken link and become parked. Ships 7 and 8 attack each other at
    // the same planet, so both links hold.
    const Erwartung erwartet[] = {
        {1, ZustandGelandet, 0},  {3, ZustandGelandet, 0},   {4, ZustandGelandet, 0},
        {5, ZustandUnterwegs, 4}, {6, ZustandUnterwegs, 0},  {7, ZustandAngriff, 8},
        {8, ZustandAngriff, 7},   {10, ZustandGelandet, 11}, {11, ZustandGelandet, 0},
    };
    for (const Erwartung& e : erwartet) {
        EXPECT_EQ(f.Schiffe(e.n).Zustand, e.zustand) << e.n;
        EXPECT_EQ(f.Schiffe(e.n).Partner, e.partner) << e.n;
    }
    EXPECT_EQ(f.Schiffe(4).ZielStern, 15) << "the station stays parked at its own planet";
    EXPECT_EQ(f.Schiffe(11).Besitzer, 0) << "a freed record with damage above 99 is not removed again";
    EXPECT_EQ(f.MeldungAnzahl, 0);
    // One draw was used, the spawn's first, so the clean-up itself takes no random numbers.
    NaechsteZiehungIst(saat, 1);
}

TEST_F(Piraten, DestroyedShipsAreRemovedWithTheirTowedStationsAndReleaseTheirPartners) {
    f.AnzahlSpieler = 1;
    // Damage of exactly 100 already destroys a ship. The cases use 100, 101 and 130 to cover the
    // limit and values beyond it.
    Neu(2, "SST ", 1, 15).Schaden = 100;  // parked with a coupled station
    Neu(4, "TSR ", 1, 15);
    Koppeln(2, 4);
    // Unlike freighter 2, this one is travelling. Its station 7 is under tow and is lost with it,
    // while station 4 of the parked freighter survives.
    Neu(5, "SST ", 1, 25, ZustandUnterwegs).Schaden = 130;  // travelling, towing
    Neu(7, "TSR ", 1, 25);
    Koppeln(5, 7);
    Neu(8, "SST ", 1, 16);
    Neu(9, "TSR ", 1, 16).Schaden = 101;  // a destroyed station lets its freighter go
    Koppeln(8, 9);
    Neu(10, "FSS ", BesitzerPiraten, 17).Schaden = 100;  // a pirate, attacked by 11 and 12
    Neu(11, "FSS ", 1, 17);
    // Two ships attack the same pirate, and a record has room for one partner number. Both
    // attackers must be released, so following the victim's own link could reach at most one of
    // them.
    Angriff(11, 10);
    Neu(12, "FSS ", 1, 17);
    Angriff(12, 10);
    Neu(13, "FSS ", 1, 18).Schaden = 100;  // an attacker destroyed; its victim attacked it too
    Neu(14, "FSS ", BesitzerPiraten, 18);
    Angriff(13, 14);
    Angriff(14, 13);
    f.Schiffe(14).Bewaffnung = 12;
    // Pirate 14, idle after the removal, finds no victim and stays (two draws); then the spawn.
    const std::uint32_t saat = SaatFuer(
        3, [](const std::vector<float>& r) { return r[0] >= 0.05f && r[1] <= 0.9f && OhneNeuenPiraten(r, 2); });
    Danach(saat);

    // Freed records are checked field by field, because later steps recognise a ship by these
    // values and a leftover link or owner would make an empty record look alive.
    for (int n : {2, 5, 7, 9, 10, 13}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(f.Schiffe(n).TypKuerzel, "");
        EXPECT_EQ(f.Schiffe(n).Besitzer, 0);
        EXPECT_EQ(f.Schiffe(n).ZielStern, 0);
        EXPECT_EQ(f.Schiffe(n).Partner, 0);
    }
    // Station 4 is a normal parked ship again, without a partner and no longer in the coupled
    // state.
    EXPECT_EQ(f.Schiffe(4).Zustand, ZustandGelandet);
    EXPECT_EQ(f.Schiffe(4).ZielStern, 15) << "left where its freighter stood";
    EXPECT_EQ(f.Schiffe(4).TypKuerzel, "TSR ");
    EXPECT_EQ(f.Schiffe(4).Partner, 0);
    EXPECT_EQ(f.Schiffe(8).Partner, 0);
    for (int n : {11, 12}) {
        EXPECT_EQ(f.Schiffe(n).Zustand, ZustandGelandet) << n;
        EXPECT_EQ(f.Schiffe(n).Partner, 0) << n;
    }
    // Pirate 14 lost its victim in the removal and found none left at its planet.
    EXPECT_EQ(f.Schiffe(14).Partner, 0);
    // Freighters 2 and 5, station 7 with it, station 9, cruiser 13; not the pirate.
    EXPECT_EQ(f.Statistik(VerloreneSchiffe, EinzelspielerSpalte), 5);
    EXPECT_EQ(f.MeldungAnzahl, 0) << "the destruction lines came from the loop";
    // The count stays at 14 although six records were freed. Ships keep their record numbers, so
    // the gaps remain and nothing is moved up.
    EXPECT_EQ(f.AnzahlSchiffe, 14);
    NaechsteZiehungIst(saat, 3);
}

TEST_F(Piraten, ARestingPirateAttacksThePlayersFirstShipParkedOrAttackingAtItsPlanet) {
    // Ship 3 is the candidate victim with the given state and planet; angegriffen tells whether
    // the pirates at planet 15 may choose it.
    struct Fall {
        const char* was;
        Integer zustand;
        Integer planet;
        bool angegriffen;
    };
    const Fall faelle[] = {
        {"a parked freighter", ZustandGelandet, 15, true},
        {"an attacking cruiser", ZustandAngriff, 15, true},
        {"a ship still on its way there", ZustandUnterwegs, 15, false},
        {"a towed station", ZustandGekoppelt, 15, false},
        {"a ship at another planet", ZustandGelandet, 16, false},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        // The type has to suit the state: a cruiser for an attack, a station for being towed,
        // otherwise a freighter.
        const char* kuerzel = c.zustand == ZustandAngriff ? "FSS " : c.zustand == ZustandGekoppelt ? "TSR " : "SST ";
        Neu(3, kuerzel, 1, c.planet, c.zustand);
        // An attacker needs a victim that exists at its planet, since the clean-up parks one whose
        // link is broken and the case would then test a parked ship. Pirate 4 is travelling, so it
        // takes no draws of its own.
        if (c.zustand == ZustandAngriff) {
            Neu(4, "FSS ", BesitzerPiraten, 15, ZustandUnterwegs);
            f.Schiffe(3).Partner = 4;
        }
        Neu(6, "FSS ", BesitzerPiraten, 15).Bewaffnung = 9;
        Neu(7, "FSS ", BesitzerPiraten, 15);  // another pirate is no victim
        Neu(9, "SST ", 2, 15);                // the first in record order is taken
        // Ship 9 belongs to player 2 and would be chosen too. It is moved to planet 14 when no
        // attack is expected, or it would take the place of the unsuitable ship 3.
        if (!c.angegriffen) f.Schiffe(9).ZielStern = 14;
        // Without a victim each resting pirate draws twice (no move); then the spawn.
        const int vorher = c.angegriffen ? 0 : 4;
        // The two resting pirates use draws 0 and 1, then 2 and 3. Each pair must rule out both
        // the move and the jump, and the spawn reads index 4. With a victim there are no such
        // pairs and the spawn reads index 0.
        const std::uint32_t saat = SaatFuer(vorher + 1, [&](const std::vector<float>& r) {
            for (int i = 0; i < vorher; i += 2)
                if (r[i] < 0.05f || r[i + 1] > 0.9f) return false;
            return OhneNeuenPiraten(r, vorher);
        });
        Danach(saat);
        if (c.angegriffen) {
            EXPECT_EQ(f.Schiffe(6).Zustand, ZustandAngriff);
            // Both pirates choose ship 3, so a ship already under attack can still be picked by
            // another pirate.
            EXPECT_EQ(f.Schiffe(6).Partner, 3);
            EXPECT_EQ(f.Schiffe(7).Partner, 3);
        } else {
            EXPECT_EQ(f.Schiffe(6).Zustand, ZustandGelandet);
            EXPECT_EQ(f.Schiffe(6).Partner, 0);
        }
        NaechsteZiehungIst(saat, vorher + 1);
        // All cases share one fixture, so the records are emptied here. A ship left behind could
        // become a victim or change the number of draws in the next case.
        for (int n : {3, 4, 6, 7, 9}) f.Schiffe(n) = Schiff{};
    }
}

TEST_F(Piraten, AnOutgunnedPirateFleesToANeighbouringPlanetOfItsSystem) {
    struct Fall {
        Integer planet;
        float richtung;  // the extra draw between planets II and IX, -1 none
        Integer ziel;
    };
    // The system covers planets 11 to 20. From 20 the only neighbour is 19 and from 11 it is 12,
    // so no direction is drawn. From 15 a draw below 0.5 leads up to 16, any other down to 14.
    const Fall faelle[] = {{20, -1, 19}, {11, -1, 12}, {15, 0.3f, 16}, {15, 0.7f, 14}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.planet);
        Neu(6, "FSS ", BesitzerPiraten, c.planet).Bewaffnung = 5;
        Neu(2, "FSS ", 1, c.planet).Bewaffnung = 9;
        Angriff(6, 2);
        const bool mitte = c.richtung >= 0;
        // The pirate flees when draw 0 is below 0.1. In the middle of the system draw 1 picks the
        // direction and the spawn moves to index 2; at either end the spawn already uses index 1.
        const std::uint32_t saat = SaatFuer(3, [&](const std::vector<float>& r) {
            return r[0] < 0.1f && (!mitte || (r[1] < 0.5f) == (c.richtung < 0.5f)) &&
                   OhneNeuenPiraten(r, mitte ? 2 : 1);
        });
        Danach(saat);
        const Schiff& s = f.Schiffe(6);
        EXPECT_EQ(s.Zustand, ZustandUnterwegs);
        EXPECT_EQ(s.ZielStern, c.ziel);
        EXPECT_EQ(s.HerkunftStern, c.planet);
        EXPECT_EQ(s.Partner, 0);
        // A hop to a neighbouring planet takes two rounds, the same as the moves inside a system
        // in the next test.
        EXPECT_EQ(s.Restdauer, 2);
        NaechsteZiehungIst(saat, mitte ? 3 : 2);
    }

    // One that holds its own, or whose flight draw fails, goes on attacking.
    for (Integer bewaffnung : {Integer(9), Integer(5)}) {
        Neu(6, "FSS ", BesitzerPiraten, 15).Bewaffnung = bewaffnung;
        Neu(2, "FSS ", 1, 15).Bewaffnung = 9;
        Angriff(6, 2);
        const bool zieht = bewaffnung < 9;
        const std::uint32_t saat = SaatFuer(2, [&](const std::vector<float>& r) {
            return (!zieht || r[0] >= 0.1f) && OhneNeuenPiraten(r, zieht ? 1 : 0);
        });
        Danach(saat);
        EXPECT_EQ(f.Schiffe(6).Zustand, ZustandAngriff);
        EXPECT_EQ(f.Schiffe(6).Partner, 2);
        NaechsteZiehungIst(saat, zieht ? 2 : 1);
    }

    // A pirate that has just picked a stronger victim may flee from it in the same step.
    Neu(2, "FSS ", 1, 15).Bewaffnung = 9;
    Neu(6, "FSS ", BesitzerPiraten, 15).Bewaffnung = 5;
    // No condition is put on the spawn, because only pirate 6 is checked here and a new pirate
    // would not change its flight.
    const std::uint32_t saat = SaatFuer(3, [](const std::vector<float>& r) { return r[0] < 0.1f && r[1] < 0.5f; });
    Danach(saat);
    EXPECT_EQ(f.Schiffe(6).Zustand, ZustandUnterwegs);
    EXPECT_EQ(f.Schiffe(6).ZielStern, 16);
}

TEST_F(Piraten, AResidentPirateMovesInsideItsSystemTowardsRicherPlanetsOrJumpsToANearSystem) {
    const Integer heimat = 14;
    // Two planets with different stocks give the temptation two steps: 12 holds 100 and 17 holds
    // 5000. They are met in record order, so a pirate can be drawn first to 12 and then on to 17.
    f.Sterne(17).Bestand = 5000;
    f.Sterne(12).Bestand = 100;
    // The predicate wunsch describes the pirate's own draws. A restdauer of -1 means that the
    // pirate is expected to stay.
    struct Fall {
        const char* was;
        int unerforscht;  // planets 11.. left unexplored
        std::function<bool(const std::vector<float>&)> wunsch;
        Integer ziel;
        Integer restdauer;
        int ziehungen;  // by the pirate
    };
    // Turns a draw into a planet of the home system: ten equal parts give 11 to 20, so 0.35
    // becomes 11 + 3 = 14.
    auto imSystem = [](float r) { return 11 + IntMal(r, 10); };
    // In the first case the pick is 19. Draw 2 above 0.2 changes it to 12, draw 3 above 0.2 to 17.
    // A richer planet costs a draw even when the pirate resists, hence four draws in the first
    // three cases. When the pick is already 17, nothing is richer and no such draw follows.
    const Fall faelle[] = {
        {"a move, drawn on from richer to richest", 0,
         [&](const std::vector<float>& r) {
             return r[0] < 0.05f && imSystem(r[1]) == 19 && r[2] > 0.2f && r[3] > 0.2f;
         },
         17, 2, 4},
        {"a move, tempted once", 0,
         [&](const std::vector<float>& r) {
             return r[0] < 0.05f && imSystem(r[1]) == 19 && r[2] > 0.2f && r[2] < 0.25f && r[3] <= 0.2f;
         },
         12, 2, 4},
        {"a move that resists the temptation", 0,
         [&](const std::vector<float>& r) {
             return r[0] < 0.05f && imSystem(r[1]) == 11 && r[2] <= 0.2f && r[3] <= 0.2f;
         },
         11, 2, 4},
        {"a repeated pick until it leaves its planet", 0,
         [&](const std::vector<float>& r) { return r[0] < 0.05f && imSystem(r[1]) == 14 && imSystem(r[2]) == 17; }, 17,
         2, 3},
        {"a blind pick in a mostly unexplored system may be the planet left", 4,
         [&](const std::vector<float>& r) { return r[0] < 0.05f && imSystem(r[1]) == 17 && imSystem(r[2]) == 14; }, 14,
         0, 3},
        {"three unexplored planets are no reason for a blind pick", 3,
         [&](const std::vector<float>& r) { return r[0] < 0.05f && imSystem(r[1]) == 17; }, 17, 2, 2},
        {"a jump to the next system, 30 away", 0,
         [&](const std::vector<float>& r) { return r[0] >= 0.05f && r[1] > 0.9f && IntMal(r[2], 30) + 11 == 26; }, 26,
         30, 3},
        {"a jump too far is not made", 0,
         [&](const std::vector<float>& r) { return r[0] >= 0.05f && r[1] > 0.9f && IntMal(r[2], 30) + 11 == 36; },
         heimat, -1, 3},
        {"a jump onto its own planet is not made", 0,
         [&](const std::vector<float>& r) { return r[0] >= 0.05f && r[1] > 0.9f && IntMal(r[2], 30) + 11 == 14; },
         heimat, -1, 3},
        {"mostly it stays", 0, [&](const std::vector<float>& r) { return r[0] >= 0.05f && r[1] <= 0.9f; }, heimat, -1,
         2},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        // The production is written anew for each case. With unerforscht at 4, planets 11 to 14
        // are unexplored, which is enough for the blind second pick; with 3 it is not.
        for (int k = 11; k <= 20; ++k) f.Sterne(k).Produktion = k < 11 + c.unerforscht ? 0 : 10;
        Schiff& s = Neu(6, "FSS ", BesitzerPiraten, heimat);
        // The value 99 is a marker that shows whether the step wrote the origin at all.
        s.HerkunftStern = 99;
        const std::uint32_t saat = SaatFuer(c.ziehungen + 1, [&](const std::vector<float>& r) {
            return c.wunsch(r) && OhneNeuenPiraten(r, c.ziehungen);
        });
        Danach(saat);
        EXPECT_EQ(s.ZielStern, c.ziel);
        // A remaining time of 0 counts as a journey here: the blind pick of the home planet sends
        // the pirate off to where it stands, the state from which the raid test lands it.
        if (c.restdauer >= 0) {
            EXPECT_EQ(s.Zustand, ZustandUnterwegs);
            EXPECT_EQ(s.Restdauer, c.restdauer);
            EXPECT_EQ(s.HerkunftStern, heimat);
        } else {
            EXPECT_EQ(s.Zustand, ZustandGelandet);
            // Only the case with two draws leaves the marker 99. The rejected jumps take a third
            // draw and have already stored the home planet as origin, although the pirate stays
            // parked.
            EXPECT_EQ(s.HerkunftStern, c.ziehungen == 2 ? 99 : heimat);
        }
        NaechsteZiehungIst(saat, c.ziehungen + 1);
    }
}

TEST_F(Piraten, NewPiratesComeOftenerWhileTheHeadquartersStandsAndOnlyIntoFreeRecordsBelow1000) {
    // The number of planets sets the range in which a new pirate may appear, here records 11 to
    // 1010, and it is the size against which the number of pirates is weighed.
    f.SternAnzahl10 = 1000;
    // Five pirates on their way; record 3 is free, record 9 beyond AnzahlSchiffe too.
    for (int n : {1, 2, 4, 5, 6}) Neu(n, "FSS ", BesitzerPiraten, 15, ZustandUnterwegs).Restdauer = 50;
    Neu(7, "SST ", 1, 15);
    // Record 3 counts as free but carries old values. They differ from zero so that the checks can
    // tell the fields a new pirate resets (damage, hold, cargo) from those it keeps (origin,
    // fuel).
    Schiff& frei = f.Schiffe(3);
    frei.Schaden = 120;
    frei.Partner = 0;
    frei.HerkunftStern = 44;
    frei.Restdauer = 0;
    frei.Treibstoff = 12.5f;
    frei.Laderaum = 90;
    frei.Beladung = 90;
    struct Fall {
        const char* was;
        Integer hauptquartier;
        std::function<bool(const std::vector<float>&)> wunsch;
        bool neu;
        int ziehungen;
    };
    // The draws come in a fixed order: chance, density, luck, armament, planet. With five pirates
    // the density draw must be below 2/7. The luck draw is taken even while the headquarters
    // stands, though it then decides nothing, so a success uses five draws in both situations.
    const Fall faelle[] = {
        {"one draw in five", 15, [](const std::vector<float>& r) { return r[0] >= 0.2f; }, false, 1},
        {"too many pirates for the galaxy", 15,
         [](const std::vector<float>& r) { return r[0] < 0.2f && r[1] >= 2.0f / 7.0f; }, false, 2},
        {"with the headquarters every passing spawn is made", 15,
         [](const std::vector<float>& r) { return r[0] < 0.2f && r[1] < 2.0f / 7.0f && r[2] >= 0.05f; }, true, 5},
        {"without it one in twenty", 0,
         [](const std::vector<float>& r) { return r[0] < 0.2f && r[1] < 2.0f / 7.0f && r[2] >= 0.05f; }, false, 3},
        {"without it, the lucky one", 0,
         [](const std::vector<float>& r) { return r[0] < 0.2f && r[1] < 2.0f / 7.0f && r[2] < 0.05f; }, true, 5},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        f.Schiffe(Piratenhauptquartier).ZielStern = c.hauptquartier;
        // The record must be freed again for each case, since an earlier success has filled it.
        // The damage goes back to 120 so that its reset is tested each time.
        frei.TypName.clear();
        frei.TypKuerzel.clear();
        frei.Besitzer = 0;
        frei.Schaden = 120;
        const std::uint32_t saat = SaatFuer(5, c.wunsch);
        Danach(saat);
        if (c.neu) {
            const std::vector<float> r = Ziehungen(saat, 5);
            EXPECT_EQ(frei.Besitzer, BesitzerPiraten);
            EXPECT_EQ(frei.TypKuerzel, "FSS ");
            EXPECT_EQ(frei.TypName, "Kreuzer    ");
            EXPECT_EQ(frei.Zustand, ZustandGelandet);
            // The armament runs from 4 to 12: a draw of 0.5 gives the whole part of 4.5, plus 4,
            // which is 8. The planet comes from the next draw in the same way, 500 + 11 = 511.
            EXPECT_EQ(frei.Bewaffnung, IntMal(r[3], 9) + 4);
            EXPECT_EQ(frei.ZielStern, IntMal(r[4], 1000) + 11);
            EXPECT_EQ(frei.Schaden, 0);
            EXPECT_EQ(frei.Beladung, 0);
            EXPECT_EQ(frei.Laderaum, 0);
            EXPECT_EQ(frei.HerkunftStern, 44) << "the other fields stay as they were";
            EXPECT_EQ(frei.Treibstoff, 12.5f);
        } else {
            EXPECT_EQ(frei.Besitzer, 0);
        }
        EXPECT_EQ(f.MeldungAnzahl, 0);
        // The new pirate fills a gap below the count, so the count of 7 stays right.
        EXPECT_EQ(f.AnzahlSchiffe, 7);
        NaechsteZiehungIst(saat, c.ziehungen);
    }

    // With no pirate left the density test passes.
    for (int n : {1, 2, 4, 5, 6}) f.Schiffe(n) = Schiff{};
    frei = Schiff{};
    f.Schiffe(Piratenhauptquartier).ZielStern = 15;
    // A density draw above 0.99 is the hardest to pass. The headquarters stands, so the luck draw
    // needs no condition.
    const std::uint32_t saat = SaatFuer(3, [](const std::vector<float>& r) { return r[0] < 0.2f && r[1] > 0.99f; });
    Danach(saat);
    // Record 1 is now the lowest free one and is taken before record 3, which is free as well.
    EXPECT_EQ(f.Schiffe(1).Besitzer, BesitzerPiraten);
    EXPECT_EQ(f.Schiffe(3).Besitzer, 0);
    NaechsteZiehungIst(saat, 5);

    // A cruiser made above AnzahlSchiffe waits outside every loop; with 1 to 999 taken none is made.
    f.Schiffe(1) = Schiff{};
    // A type name alone marks a record as taken. Record 999 is then cleared as the single gap, so
    // the first call must use it and the second finds none.
    for (int n = 1; n <= 999; ++n) f.Schiffe(n).TypName = "Testschiff";
    f.Schiffe(999).TypName.clear();
    const std::uint32_t erfolg = SaatFuer(1, [](const std::vector<float>& r) { return r[0] < 0.2f; });
    Danach(erfolg);
    EXPECT_EQ(f.Schiffe(999).Besitzer, BesitzerPiraten);
    // The count is not raised to 999, although the pirate stands there.
    EXPECT_EQ(f.AnzahlSchiffe, 7);
    Danach(erfolg);
    EXPECT_TRUE(f.Schiffe(GesperrterSchiffsplatz).TypName.empty());
    EXPECT_EQ(f.Schiffe(GesperrterSchiffsplatz).Besitzer, 0);
}

TEST_F(Piraten, TradersArriveWhenTheirJourneyEndsAndSetOutForNearbyPlanetsOneRoundInFive) {
    Schiff& a = f.Schiffe(1005);
    // One round is left, so trader 1005 arrives in this step, while 1006 with three rounds still
    // has two to go.
    a.Restdauer = 1;
    Schiff& b = f.Schiffe(1006);
    b.Restdauer = 3;
    Schiff& c = f.Schiffe(1007);
    // Traders 1007 and 1008 rest at planets in different systems. The seed sends the first one off
    // and keeps the second in place.
    c.Zustand = ZustandGelandet;
    c.ZielStern = 14;
    Schiff& d = f.Schiffe(1008);
    d.Zustand = ZustandGelandet;
    d.ZielStern = 24;
    // 1009 and 1010 stay on their way.
    std::uint32_t saat = 1;
    std::vector<int> zielC;
    for (;; ++saat) {
        // The spawn's draw, then trader 1007's, its search, trader 1008's.
        const std::vector<float> r = Ziehungen(saat, 40);
        if (r[0] < 0.2f || r[1] >= 0.2f) continue;
        int i = 2;
        zielC.clear();
        for (; i < 38;) {
            // A draw gives a planet from 11 to 40, for example 0.5 gives 15 + 11 = 26. Planet 14
            // itself and planets above 30 are refused and cost another draw.
            const int x = int(Ganzzahl(double(r[i++] * 30.0f + 11.0f)));
            zielC.push_back(x);
            if (x != 14 && x <= 30) break;  // planets 11 to 30 lie within 30 of planet 14
        }
        // The seed must show at least one refused planet, end in the second system (21 to 30) and
        // give trader 1008 a draw of 0.2 or more. Stopping at 38 of 40 draws keeps r[i] inside the
        // vector.
        if (i >= 38 || zielC.size() < 2 || zielC.back() < 21 || r[i] < 0.2f) continue;
        break;
    }
    Danach(saat);
    EXPECT_EQ(a.Zustand, ZustandGelandet);
    EXPECT_EQ(a.Restdauer, 0);
    EXPECT_EQ(a.ZielStern, 11);
    EXPECT_EQ(b.Zustand, ZustandUnterwegs);
    EXPECT_EQ(b.Restdauer, 2);
    EXPECT_EQ(c.Zustand, ZustandUnterwegs);
    EXPECT_EQ(c.ZielStern, zielC.back());
    // From planet 14 to the neighbouring system is a distance of 30, which becomes the travel time
    // in rounds.
    EXPECT_EQ(c.Restdauer, 30);
    EXPECT_EQ(c.HerkunftStern, 0) << "traders keep no origin";
    EXPECT_EQ(d.Zustand, ZustandGelandet);
    EXPECT_EQ(d.ZielStern, 24);
    // The draws used are the spawn's, the decision of 1007, one for each planet tried and the
    // decision of 1008.
    NaechsteZiehungIst(saat, int(2 + zielC.size() + 1));
    EXPECT_EQ(f.MeldungAnzahl, 0);

    // A trader that stands on no planet stays and draws nothing.
    for (int h = ErsterHaendler; h <= LetzterHaendler; ++h) f.Schiffe(h) = Schiff{};
    const std::uint32_t ohne = SaatFuer(1, [](const std::vector<float>& r) { return r[0] >= 0.2f; });
    Danach(ohne);
    EXPECT_EQ(f.Schiffe(1005).Zustand, ZustandGelandet);
    NaechsteZiehungIst(ohne, 1);
}

}  // namespace
}  // namespace talvoran::test
