// The coupling, combat and service orders, called directly with the selected ship: which ships the
// choices offer, what each order changes, what it prints and how it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fleet/flotte.h"
#include "platform/keymap.h"
#include "support/flotte.h"
#include "support/kleine_galaxie.h"

namespace talvoran::test {
namespace {

// Three star systems: planets 11..20 and 31..40 lie 35 apart, planets 21..30 far from both. The
// pirates' headquarters stands at planet 35.
struct Spiel : Befehlsspiel {
    // Several tests predict the order's random draws by copying f.Zufallsgenerator once this
    // constructor has run. Any set-up added later that draws must come before such a copy, or the
    // prediction drifts from the order.
    explicit Spiel(const std::string& tasten = "", std::uint32_t saat = 1) : Befehlsspiel(tasten) {
        f.VORBELEGUNG_VARIABLEN();
        f.Zufallsgenerator.Saeen(saat);
        f.AnzahlSpieler = 3;
        f.AktuellerSpieler = 1;
        SpielerNamen(f, 3);
        // With these coordinates system 2 lies about 112 from system 1 and about 82 from system 3.
        // The traders' limit of 41 therefore lets through 35 but neither of the other two.
        SystemeSetzen(f, {{"System1", 0, 50}, {"System2", 100, 0}, {"System3", 35, 50}});
        WareUeberall(f, 1);
        f.Schiffe(Piratenhauptquartier).ZielStern = 35;
        // Ship 12 of Kampfbild has the highest number a test gives to a ship here. A picture that
        // needs more ships must raise this count too.
        f.AnzahlSchiffe = 12;
    }

    // A ship with its type's name (none for a code of no type) and a full tank of 30.
    Schiff& Neu(int nr, const char* kuerzel, Integer besitzer, Integer stern, Integer zustand = ZustandGelandet) {
        const int typ = TypVonKuerzel(kuerzel);
        // The reference leads into the game's own ship table. Tests keep it and read it again
        // after the order has run to see what changed.
        return SchiffMitVollemTank(f, nr, typ ? f.SchiffTypName(typ) : "", kuerzel, besitzer, stern, zustand);
    }

    // The placeholder turns an empty position into a readable mismatch, where front() on an empty
    // vector would be undefined behaviour.
    std::string ErsterText(int x, int y) const {
        const auto v = Texte(x, y);
        return v.empty() ? "(nothing)" : v.front();
    }
    // Serves positions that are printed twice in one order, such as the trader's offer and the
    // later thanks on row 600.
    std::string LetzterText(int x, int y) const {
        const auto v = Texte(x, y);
        return v.empty() ? "(nothing)" : v.back();
    }
};

// ---- Order 10: coupling -------------------------------------------------------------------------

// Station 2 at planet 12; the empty uncoupled freighters of player 1 there are 4 and 9.
void Kopplungsbild(Spiel& s) {
    // Ships 5 to 8, 10 and 11 each miss one condition of the choice. If the order stops checking
    // that condition, the ship's number turns up in Panels() and the stepping cases fail.
    s.Neu(2, "TSR ", 1, 12).Laderaum = 90;
    s.Neu(4, "SST ", 1, 12);
    s.Neu(9, "SST ", 1, 12);
    s.Neu(5, "SST ", 2, 12);                     // another owner's
    s.Neu(6, "SST ", 1, 12).Beladung = 3;        // loaded
    s.Neu(7, "XXL ", 1, 12);                     // large freighters cannot tow
    s.Neu(8, "SST ", 1, 13);                     // another planet
    s.Neu(10, "SST ", 1, 12, ZustandUnterwegs);  // bound for the planet
    s.Neu(11, "SST ", 1, 12).Partner = 3;        // tows station 3 already
    // A coupling is held on both sides: 3 names 11 and 11 names 3. Only the station carries
    // ZustandGekoppelt, while its freighter keeps its own state.
    s.Neu(3, "TSR ", 1, 12, ZustandGekoppelt).Partner = 11;
}

// Each step draws the panel of the ship it reaches, so Panels() records the path through the
// choice. With two candidates both directions wrap to the other one: three times Down gives 4, 9,
// 4, 9, and Enter then couples 9.
TEST(Ankoppeln, TheChoiceStepsThroughTheEmptyFreightersOfThePlayerAndCouplesTheOneConfirmed) {
    struct Fall {
        const char* tasten;
        std::vector<int> panels;
        int frachter;  // 0: nothing coupled
    };
    const Fall faelle[] = {
        {"key enter\n", {4}, 4},
        {"key up\nkey enter\n", {4, 9}, 9},
        {"key up\nkey up\nkey enter\n", {4, 9, 4}, 4},
        {"key down\nkey enter\n", {4, 9}, 9},
        {"key down\nkey down\nkey down\nkey enter\n", {4, 9, 4, 9}, 9},
        {"key X\nkey space\nkey 5\nkey enter\n", {4}, 4},  // other keys are dropped
        {"key up\nkey esc\n", {4, 9}, 0},
    };
    for (const Fall& c : faelle) {
        Spiel s(c.tasten);
        Kopplungsbild(s);
        // A copy of the whole ship table. Comparing it later also catches a change to a ship that
        // has no part in the coupling.
        const auto vorher = s.f.Schiffe;

        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_ANKOPPELN, 2), Befehlsende::Fertig) << c.tasten;

        EXPECT_EQ(s.Panels(), c.panels) << c.tasten;
        EXPECT_EQ(s.Texte(50, 630), std::vector<std::string>{"Bitte Frachter wählen!"});
        // The expected table is the old one plus three changes: both partner numbers and the
        // station's state. The freighter's state and the planets of both ships must stay as they
        // were.
        auto erwartet = vorher;
        if (c.frachter) {
            erwartet(c.frachter).Partner = 2;
            erwartet(2).Partner = Integer(c.frachter);
            erwartet(2).Zustand = ZustandGekoppelt;
        }
        EXPECT_TRUE(s.f.Schiffe == erwartet) << c.tasten;
        EXPECT_LT(s.dauer, 1000u) << "a silent end";
    }
}

// ---- Order 11: uncoupling -----------------------------------------------------------------------

TEST(Trennen, TheStationStaysWhereTheFreighterIsParkedNow) {
    Spiel s;
    // While coupled, the station's own ZielStern is out of date: it still says 12, although the
    // freighter that carries it is parked at 23. The order has to take the planet from the
    // freighter before it clears the partner numbers, since they are the link to it.
    Schiff& station = s.Neu(2, "TSR ", 1, 12, ZustandGekoppelt);
    station.Partner = 4;
    Schiff& frachter = s.Neu(4, "SST ", 1, 23);
    frachter.Partner = 2;

    EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_TRENNEN, 2), Befehlsende::Fertig);

    EXPECT_EQ(station.ZielStern, 23);
    EXPECT_EQ(station.Zustand, ZustandGelandet);
    EXPECT_EQ(station.Partner, 0);
    EXPECT_EQ(frachter.Partner, 0);
    EXPECT_EQ(frachter.ZielStern, 23);
    EXPECT_EQ(frachter.Zustand, ZustandGelandet);
    // Uncoupling asks nothing, prints nothing and takes no time, so no keys are scripted for it.
    EXPECT_TRUE(s.t.fenster->Log().empty());
    EXPECT_EQ(s.dauer, 0u);
}

// ---- Orders 12 and 13: attacks ------------------------------------------------------------------

TEST(Angreifen, ACruiserWithoutWeaponsIsToldSoAndNothingChanges) {
    Spiel s("key enter\n");
    // Bewaffnung stays unset here, while the other attack tests give the cruiser 5. The pirate at
    // the same planet would be a valid victim, so the weapons are all that stands in the way.
    s.Neu(2, "FSS ", 1, 25);
    s.Neu(3, "FSS ", BesitzerPiraten, 25);
    const auto vorher = s.f.Schiffe;

    EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_ANGREIFEN, 2), Befehlsende::Fertig);

    EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Kreuzer hat keine Bewaffnung!"});
    EXPECT_TRUE(s.f.Schiffe == vorher);
    EXPECT_GE(s.dauer, 1000u) << "the closing pause";
}

// Both ways of declining are covered: N moves the answer from yes to no and Enter confirms it,
// while Esc leaves the question at once. Neither may change the cruiser's state or partner.
TEST(Angreifen, AtTheHeadquartersPlanetOnlyTheHeadquartersIsOffered) {
    struct Fall {
        const char* tasten;
        bool angriff;
    };
    const Fall faelle[] = {{"key enter\n", true}, {"key N\nkey enter\n", false}, {"key esc\n", false}};
    for (const Fall& c : faelle) {
        Spiel s(c.tasten);
        s.Neu(2, "FSS ", 1, 35).Bewaffnung = 5;
        s.Neu(3, "FSS ", BesitzerPiraten, 35);  // an enemy at the planet is not asked about
        s.Neu(4, "SST ", 2, 35);

        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_ANGREIFEN, 2), Befehlsende::Fertig);

        EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Piratenhauptquartier angreifen?"});
        EXPECT_EQ(s.ErsterText(70, 690), "  ja") << "the question starts on yes";
        // Row 630 carries the prompt of the victim choice. With nothing printed there, the choice
        // was not opened, even after the headquarters was declined.
        EXPECT_TRUE(s.Texte(50, 630).empty());
        EXPECT_EQ(s.f.Schiffe(2).Zustand, c.angriff ? ZustandAngriff : ZustandGelandet) << c.tasten;
        // The headquarters is a ship record like the others, so an attack on it is stored as its
        // record number in Partner.
        EXPECT_EQ(s.f.Schiffe(2).Partner, c.angriff ? Piratenhauptquartier : 0) << c.tasten;
        EXPECT_LT(s.dauer, 1000u) << "a silent end";
    }
}

// Cruiser 2 of Anna at planet 25; the victims there are 3, 5, 6 and 9.
void Kampfbild(Spiel& s) {
    // The pairs 5/6 and 7/8 differ only in what the freighter does. A coupled station is where its
    // freighter is, so 5 can be attacked while 7 cannot, although both have planet 25 in their own
    // record.
    s.Neu(2, "FSS ", 1, 25).Bewaffnung = 5;
    s.Neu(1, "SST ", 1, 25);                                // Anna's own
    s.Neu(3, "FSS ", BesitzerPiraten, 25);                  // a pirate
    s.Neu(4, "SST ", 2, 25, ZustandUnterwegs);              // travelling
    s.Neu(5, "TSR ", 2, 25, ZustandGekoppelt).Partner = 6;  // its freighter is parked
    s.Neu(6, "SST ", 2, 25).Partner = 5;
    s.Neu(7, "TSR ", 2, 25, ZustandGekoppelt).Partner = 8;  // its freighter travels
    s.Neu(8, "SST ", 2, 25, ZustandUnterwegs).Partner = 7;
    // A ship that is attacking still stands at the planet and stays a possible victim. Only its
    // owner rules out ship 12, which is in the same state.
    s.Neu(9, "FSS ", 3, 25, ZustandAngriff).Partner = 1;   // attacking
    s.Neu(10, "FSS ", BesitzerPiraten, 26);                // another planet
    s.Neu(11, "SST ", 2, 25, ZustandWerftReparatur);       // in the spacedocks
    s.Neu(12, "FSS ", 1, 25, ZustandAngriff).Partner = 3;  // Anna's own, attacking
}

TEST(Angreifen, TheVictimChoiceStepsThroughOtherOwnersShipsAtThePlanet) {
    // The blanks at the end belong to the printed text, so the comparison needs exactly this many.
    // Owners 2 and 3 appear under their player names, pirates under a fixed word.
    const std::string z3 = "FSS 3 (Eigt.: Piraten)         ", z5 = "TSR 5 (Eigt.: Bert)         ",
                      z6 = "SST 6 (Eigt.: Bert)         ", z9 = "FSS 9 (Eigt.: Cleo)         ";
    struct Fall {
        const char* tasten;
        std::vector<std::string> zeilen;
        int opfer;  // 0: no attack
    };
    // The victims form a ring in number order. Four times Up from 3 gives 5, 6, 9 and 3 again, and
    // one Down then goes back over the end to 9. From the start, Down twice gives 9 and 6.
    const Fall faelle[] = {
        {"key enter\n", {z3}, 3},
        {"key up\nkey up\nkey up\nkey up\nkey down\nkey enter\n", {z3, z5, z6, z9, z3, z9}, 9},
        {"key down\nkey down\nkey enter\n", {z3, z9, z6}, 6},
        {"key X\nkey 7\nkey enter\n", {z3}, 3},
        {"key up\nkey esc\n", {z3, z5}, 0},
    };
    for (const Fall& c : faelle) {
        Spiel s(c.tasten);
        Kampfbild(s);
        const auto vorher = s.f.Schiffe;

        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_ANGREIFEN, 2), Befehlsende::Fertig);

        EXPECT_EQ(s.Texte(50, 630), std::vector<std::string>{"Bitte Angriffsopfer wählen!"});
        EXPECT_EQ(s.Texte(70, 660), c.zeilen) << c.tasten;
        // Only the attacker's record changes. The victim's record gets no mark that it is under
        // attack.
        auto erwartet = vorher;
        if (c.opfer) {
            erwartet(2).Zustand = ZustandAngriff;
            erwartet(2).Partner = Integer(c.opfer);
        }
        EXPECT_TRUE(s.f.Schiffe == erwartet) << c.tasten;
        EXPECT_LT(s.dauer, 1000u) << "a silent end";
    }
}

// The script holds only the Up key. Enter comes from the hook while the line of ship 5 is being
// printed, before the order waits for its next key. An order that threw away keys after printing
// would lose it, and one that still held the old choice would attack ship 3.
TEST(Angreifen, AnEnterArrivingWhileTheNextVictimIsShownConfirmsIt) {
    Spiel s("key up\n");
    Kampfbild(s);
    // The hook sees each printed text and reacts only to the line of ship 5, which appears after
    // the step. The first line, for ship 3, passes without a key.
    s.t.fenster->printHook = [&](const std::string& text) {
        if (text.starts_with("TSR 5")) s.f.Form_KeyDown(plat::vk::Return, 0);
    };

    s.Ausfuehren(&frmTalvoran::BEFEHL_ANGREIFEN, 2);

    EXPECT_EQ(s.f.Schiffe(2).Partner, 5);
}

// A sold or destroyed ship's record keeps its planet but has no owner: it is no victim.
TEST(Angreifen, AFreedRecordAtThePlanetIsNoVictim) {
    Spiel s("key up\nkey up\nkey enter\n");
    s.Neu(2, "FSS ", 1, 25).Bewaffnung = 5;
    // The freed records 1 and 4 lie before and between the real victims 3 and 5. The first search
    // has to pass 1, the step from 3 to 5 has to pass 4, and the wrap back to 3 passes 1 again.
    SchiffFreigeben(s.Neu(1, "SST ", 2, 25));
    SchiffFreigeben(s.Neu(4, "SST ", 2, 25));
    s.Neu(3, "FSS ", BesitzerPiraten, 25);
    s.Neu(5, "SST ", 3, 25);

    EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_ANGREIFEN, 2), Befehlsende::Fertig);

    EXPECT_EQ(s.Texte(70, 660),
              (std::vector<std::string>{"FSS 3 (Eigt.: Piraten)         ", "SST 5 (Eigt.: Cleo)         ",
                                        "FSS 3 (Eigt.: Piraten)         "}));
    EXPECT_EQ(s.f.Schiffe(2).Partner, 3);
}

TEST(AngriffBeenden, TheCruiserIsIdleAgain) {
    Spiel s;
    // No ship 9 is set up. Ending an attack needs only the cruiser's own record: the state and the
    // partner number are reset.
    Schiff& k = s.Neu(2, "FSS ", 1, 25, ZustandAngriff);
    k.Partner = 9;

    EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_ANGRIFF_BEENDEN, 2), Befehlsende::Fertig);

    EXPECT_EQ(k.Zustand, ZustandGelandet);
    EXPECT_EQ(k.Partner, 0);
    EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Angriff beendet!"});
    EXPECT_GE(s.dauer, 1000u) << "the closing pause";
}

// ---- Order 15: trading --------------------------------------------------------------------------

// Freighter 2 at planet 12 with 10 t of goods 1 and 20 t of goods 3; trader 1005 rests there.
// Goods 1 to 6 are on the market board, so goods 7 (Damast) is offered.
void Handelsbild(Spiel& s) {
    Schiff& fr = s.Neu(2, "SST ", 1, 12);
    fr.Laderaum = 40;
    // Beladung is stored apart from the single amounts and must equal their sum, here 10 + 20.
    // Tests that add cargo to this picture have to raise it as well.
    fr.Beladung = 30;
    fr.Ladung(1) = 10;
    fr.Ladung(3) = 20;
    // Traders live in records of their own far above the players' ships. Their printed number is
    // the record number less 1003, so 1005 appears as HSZ 2.
    Schiff& h = s.f.Schiffe(1005);
    h.ZielStern = 12;
    // The value matters only because it differs from 12: it shows later that the departure leaves
    // HerkunftStern alone.
    h.HerkunftStern = 17;
    // A price in AltPreis is what puts goods on the board. Goods 7 keeps its start value and is
    // the lowest number not on the board, so the offer is fixed without a draw.
    for (int g = 1; g <= 6; ++g) s.f.AltPreis(g) = s.f.MarktPreis(g);
}

// The trader's new target as the draws give it: the first planet closer than 41 that is not its own.
Integer ErwartetesZiel(Spiel& s, Zufall z, int warenZiehungen, Integer von) {
    // The generator comes in by value, so predicting uses up none of the game's draws. The call
    // has to come before the order runs. This loop skips the draws the order spends on choosing
    // its goods.
    for (int i = 0; i < warenZiehungen; ++i) z.Rnd();
    for (;;) {
        // With SternAnzahl10 at 30 a draw of 0.5 gives Int(0.5 * 30 + 11) = 26. From planet 12
        // that is too far, so the next number is drawn. The loop ends only if some other planet
        // lies within reach.
        const Integer t = Integer(Ganzzahl(z.Rnd() * Single(s.f.SternAnzahl10) + 11.0f));
        if (s.f.ENTFERNUNG(von, t) < 41 && t != von) return t;
    }
}

TEST(Handeln, TheCheapestGoodsGoFirstTonForTon) {
    Spiel s("key 1\nkey 5\nkey enter\n");
    Handelsbild(s);
    // Dearer goods behind the ones given away stay, and a device is no goods to trade.
    Schiff& fr = s.f.Schiffe(2);
    // The goods now add up to 10 + 20 + 4 = 34 t, which is the field's default. The device weighs
    // 2 t, which makes the load 36 without adding to what can be traded.
    fr.Ladung(5) = 4;
    fr.Ladung(LadungGeraete) = 1;
    fr.Beladung = 36;

    EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_HANDELN, 2), Befehlsende::Fertig);

    // The 15 t given away take all 10 t of goods 1 and then 5 of the 20 t of goods 3. Goods 5 is
    // not reached. The same 15 t come back as goods 7.
    EXPECT_EQ(fr.Ladung(1), 0);
    EXPECT_EQ(fr.Ladung(3), 15);
    EXPECT_EQ(fr.Ladung(5), 4);
    EXPECT_EQ(fr.Ladung(7), 15);
    EXPECT_EQ(fr.Ladung(LadungGeraete), 1);
    EXPECT_EQ(fr.Beladung, 36) << "ton for ton";
    EXPECT_EQ(s.Texte(50, 600), (std::vector<std::string>{"Das Schiff HSZ 2 bietet Ihnen 1t", "HSZ 2 bedankt sich!"}));
    EXPECT_EQ(s.Texte(50, 630), std::vector<std::string>{"Damast für jede Tonne Ihrer"});
    EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Ladung. Wie viel wollen Sie"});
    EXPECT_EQ(s.Texte(50, 690), std::vector<std::string>{"tauschen?"});
    EXPECT_EQ(s.ErsterText(170, 690), "  34") << "the field starts on all the goods aboard";
    EXPECT_EQ(s.Panels(), std::vector<int>{2});
    // The thanks stand alone in the box: the question and the number field are gone.
    for (int y = 630; y <= 718; y += 2)
        for (int x = 40; x <= 480; x += 2) ASSERT_EQ(s.t.flaeche().PixelAt(x, y), Px(Schwarz)) << x << "," << y;
    EXPECT_GE(s.dauer, 2000u) << "the trade's pause is 2 s";
}

TEST(Handeln, TheTraderSetsOutForAnotherPlanetCloserThan41) {
    // Counts the trips to system 3 over all seeds. Without it the test would also pass if traders
    // never left their own system.
    int nachSystem3 = 0;
    for (std::uint32_t saat = 1; saat <= 25; ++saat) {
        Spiel s("key enter\n", saat);
        Handelsbild(s);
        // No goods draws are skipped, because goods 7 is offered without one. The target is worked
        // out before the order runs, while the generator is still in the state the order will
        // find.
        const Integer erwartet = ErwartetesZiel(s, s.f.Zufallsgenerator, 0, 12);

        s.Ausfuehren(&frmTalvoran::BEFEHL_HANDELN, 2);

        const Schiff& h = s.f.Schiffe(1005);
        EXPECT_EQ(h.ZielStern, erwartet) << "seed " << saat;
        EXPECT_NE(h.ZielStern, 12);
        EXPECT_FALSE(h.ZielStern >= 21 && h.ZielStern <= 30) << "system 2 is too far";
        EXPECT_EQ(h.Zustand, ZustandUnterwegs);
        // A trip inside the system takes 2, and one to system 3 takes 35, the same number as the
        // distance.
        EXPECT_EQ(h.Restdauer, h.ZielStern <= 20 ? 2 : 35);
        nachSystem3 += h.ZielStern >= 31;
        EXPECT_EQ(h.HerkunftStern, 17) << "not changed";
        EXPECT_EQ(s.f.Schiffe(2).Ladung(7), 30);
    }
    EXPECT_GT(nachSystem3, 0) << "planets 35 away are taken too";
}

// In two cases Beladung is above zero although there is nothing to trade: a portal fills the hold
// of 10, and two devices weigh 4 t. The order therefore has to look at the goods themselves and
// not at the load.
TEST(Handeln, NoGoodsAboardIsToldAndNothingHappens) {
    struct Fall {
        const char* name;
        Integer laderaum, beladung, geraete, portal;
    };
    const Fall faelle[] = {
        {"only a portal", 10, 10, 0, 1},
        {"only devices", 40, 4, 2, 0},
        {"empty", 40, 0, 0, 0},
    };
    for (const Fall& c : faelle) {
        Spiel s;
        Handelsbild(s);
        Schiff& fr = s.f.Schiffe(2);
        fr.Ladung(1) = fr.Ladung(3) = 0;
        fr.Laderaum = c.laderaum;
        fr.Beladung = c.beladung;
        fr.Ladung(LadungGeraete) = c.geraete;
        fr.Ladung(LadungPortal) = c.portal;
        const auto vorher = s.f.Schiffe;

        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_HANDELN, 2), Befehlsende::Fertig) << c.name;

        EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Sie haben keine Waren!"}) << c.name;
        EXPECT_TRUE(s.Texte(50, 600).empty()) << c.name;
        EXPECT_TRUE(s.f.Schiffe == vorher) << c.name;
        EXPECT_GE(s.dauer, 1000u) << c.name;
        EXPECT_LT(s.dauer, 2000u) << c.name << ": the ordinary closing pause";
    }
}

TEST(Handeln, GoodsNotYetOnTheMarketBoardAreOfferedWithoutADraw) {
    Spiel s("key enter\n");
    Handelsbild(s);
    // This replaces the board set by Handelsbild. Goods 14 alone is off it, so the search must
    // pass thirteen goods to find its offer.
    for (int g = 1; g <= 20; ++g) s.f.AltPreis(g) = g == 14 ? -1 : s.f.MarktPreis(g);
    const Integer ziel = ErwartetesZiel(s, s.f.Zufallsgenerator, 0, 12);

    s.Ausfuehren(&frmTalvoran::BEFEHL_HANDELN, 2);

    EXPECT_EQ(s.Texte(50, 630), std::vector<std::string>{"Antimaterie für jede Tonne Ihrer"});
    EXPECT_EQ(s.f.Schiffe(2).Ladung(14), 30);
    EXPECT_EQ(s.f.Schiffe(1005).ZielStern, ziel) << "only the trader's draws were taken";
}

TEST(Handeln, WithEveryGoodsOnTheBoardTheDearestGoodsIsMostlyOffered) {
    // Prices rising with the goods number (or equal: ties go to the higher number), so the offer is
    // the last goods whose draw lies below 0.9; goods 20 made cheap is never offered, but still
    // takes its draw.
    enum Preise { Steigend, Gleich, ZwanzigBillig };
    for (Preise preise : {Steigend, Gleich, ZwanzigBillig})
        for (std::uint32_t saat = 1; saat <= 12; ++saat) {
            Spiel s("key enter\n", saat);
            Handelsbild(s);
            for (int g = 1; g <= 20; ++g) {
                s.f.AltPreis(g) = s.f.MarktPreis(g);
                // AltPreis is already filled at this point and keeps the old price. Goods stay on
                // the board even though their market price now differs, because AltPreis decides
                // that.
                if (preise == Gleich) s.f.MarktPreis(g) = 50;
            }
            if (preise == ZwanzigBillig) s.f.MarktPreis(20) = 5;
            Zufall z = s.f.Zufallsgenerator;
            int w = 1;
            // Goods 1 is the starting offer and takes no draw, which leaves nineteen for goods 2
            // to 20. Rnd() stands first in the condition so that goods 20 uses up its draw even
            // when it is excluded. If goods 20 draws 0.95 and goods 19 draws 0.3, the offer is 19.
            for (int g = 2; g <= 20; ++g)
                if (z.Rnd() < 0.9f && !(preise == ZwanzigBillig && g == 20)) w = g;
            const Integer ziel = ErwartetesZiel(s, s.f.Zufallsgenerator, 19, 12);

            s.Ausfuehren(&frmTalvoran::BEFEHL_HANDELN, 2);

            EXPECT_EQ(s.Texte(50, 630), std::vector<std::string>{Utf8(s.f.WarenName(w)) + " für jede Tonne Ihrer"})
                << "prices " << preise << ", seed " << saat;
            EXPECT_EQ(s.f.Schiffe(2).Ladung(w), 30);
            EXPECT_EQ(s.f.Schiffe(1005).ZielStern, ziel) << "nineteen goods draws come first";
        }
}

TEST(Handeln, EscapeTradesNothingAndKeepsTheTraderWhileZeroTonsStillSendItAway) {
    {
        Spiel s("key esc\n");
        Handelsbild(s);
        const auto vorher = s.f.Schiffe;
        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_HANDELN, 2), Befehlsende::Fertig);
        EXPECT_TRUE(s.f.Schiffe == vorher);
        EXPECT_EQ(s.Texte(50, 600).size(), 1u) << "no thanks";
        EXPECT_LT(s.dauer, 1000u) << "a silent end";
    }
    {
        // Enter on 0 accepts the trade with nothing in it: the freighter stays the same, but the
        // trader thanks and departs. Only Esc leaves it resting at the planet.
        Spiel s("key 0\nkey enter\n");
        Handelsbild(s);
        // This has to be a copy. A reference would show the record after the order and compare it
        // with itself.
        const Schiff frachterVorher = s.f.Schiffe(2);
        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_HANDELN, 2), Befehlsende::Fertig);
        EXPECT_TRUE(s.f.Schiffe(2) == frachterVorher);
        EXPECT_EQ(s.f.Schiffe(1005).Zustand, ZustandUnterwegs);
        EXPECT_EQ(s.LetzterText(50, 600), "HSZ 2 bedankt sich!");
    }
}

TEST(Handeln, TheFirstTraderRestingAtThePlanetTrades) {
    Spiel s("key enter\n");
    Handelsbild(s);
    // The search runs through the traders in number order: 1005 is still travelling, 1006 is at
    // another planet, and 1007 is the first that fits. 1008 fits too but must not move, since one
    // order trades with one trader.
    s.f.Schiffe(1005).Zustand = ZustandUnterwegs;  // bound for planet 12, not there yet
    s.f.Schiffe(1006).ZielStern = 13;
    s.f.Schiffe(1007).ZielStern = 12;
    s.f.Schiffe(1008).ZielStern = 12;

    s.Ausfuehren(&frmTalvoran::BEFEHL_HANDELN, 2);

    EXPECT_EQ(s.Texte(50, 600), (std::vector<std::string>{"Das Schiff HSZ 4 bietet Ihnen 1t", "HSZ 4 bedankt sich!"}));
    EXPECT_EQ(s.f.Schiffe(1007).Zustand, ZustandUnterwegs);
    EXPECT_EQ(s.f.Schiffe(1008).Zustand, ZustandGelandet);
    EXPECT_EQ(s.f.Schiffe(1008).ZielStern, 12);
    EXPECT_EQ(s.f.Schiffe(1005).ZielStern, 12);
}

// ---- Orders 16 to 18: repair kit, devices, portal -----------------------------------------------

TEST(Reparieren, TheKitRepairs44To50PointsButNotBelowNothing) {
    // Damage 50 is the edge case: the weakest repair leaves 6 and the strongest leaves 0. At 30
    // each repair would go below zero and is cut to 0.
    struct Fall {
        const char* tasten;
        Integer schaden;
        bool repariert;
    };
    const Fall faelle[] = {
        {"key enter\n", 30, true},         {"key enter\n", 90, true}, {"key enter\n", 50, true},
        {"key N\nkey enter\n", 90, false}, {"key esc\n", 90, false},
    };
    for (const Fall& c : faelle)
        for (std::uint32_t saat = 1; saat <= 8; ++saat) {
            Spiel s(c.tasten, saat);
            Schiff& k = s.Neu(2, "FSS ", 1, 25);
            k.Schaden = c.schaden;
            k.Ladung(LadungReparaturset) = 1;
            Zufall z = s.f.Zufallsgenerator;
            // The draw times 7 gives 0 to 6, so between 44 and 50 points are repaired. With damage
            // 90 and a draw of 0.5 this is 90 - 50 + 3 = 43.
            const int erwartet = std::max(0, c.schaden - 50 + int(Ganzzahl(z.Rnd() * 7.0f)));

            EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_REPARIEREN, 2), Befehlsende::Fertig);

            EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Schiff reparieren?"});
            EXPECT_EQ(s.ErsterText(300, 660), "  ja");
            if (c.repariert) {
                EXPECT_EQ(k.Schaden, erwartet) << c.schaden << ", seed " << saat;
                if (c.schaden == 30) {
                    EXPECT_EQ(k.Schaden, 0);
                }
                if (c.schaden == 90) {
                    EXPECT_TRUE(k.Schaden >= 40 && k.Schaden <= 46) << k.Schaden;
                }
                EXPECT_EQ(k.Ladung(LadungReparaturset), 0);
                EXPECT_EQ(s.Panels(), std::vector<int>{2});
                EXPECT_GE(s.dauer, 1000u) << "the closing pause";
            } else {
                EXPECT_EQ(k.Schaden, c.schaden) << c.tasten;
                EXPECT_EQ(k.Ladung(LadungReparaturset), 1);
                // Declining leaves the ship's panel alone. It is redrawn only after a repair, when
                // the damage and the kit have changed.
                EXPECT_TRUE(s.Panels().empty());
                EXPECT_LT(s.dauer, 1000u) << "a silent end";
            }
        }
}

TEST(GeraetAusliefern, OneDeviceRaisesProductionBy4To7UpTo30) {
    struct Fall {
        const char* tasten;
        Integer produktion;
        bool geliefert;
    };
    const Fall faelle[] = {
        {"key enter\n", 10, true},         {"key enter\n", 28, true}, {"key enter\n", 29, true},
        {"key N\nkey enter\n", 10, false}, {"key esc\n", 10, false},
    };
    for (const Fall& c : faelle)
        for (std::uint32_t saat = 1; saat <= 6; ++saat) {
            Spiel s(c.tasten, saat);
            Schiff& fr = s.Neu(2, "SST ", 1, 25);
            fr.Laderaum = 40;
            // Three devices at 2 t each and 4 t of goods 4 make 10. Delivering one device
            // therefore lowers the load to 8.
            fr.Beladung = 10;
            fr.Ladung(LadungGeraete) = 3;
            fr.Ladung(4) = 4;
            s.f.Sterne(25).Produktion = c.produktion;
            Zufall z = s.f.Zufallsgenerator;
            // The draw adds 0 to 3 to the fixed 4. From production 10 a draw of 0.5 gives 10 + 4 +
            // 2 = 16. From 28 even the smallest rise would reach 32, so the limit of 30 applies
            // for each seed.
            const int erwartet = std::min(30, c.produktion + 4 + int(Ganzzahl(z.Rnd() * 4.0f)));

            EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_GERAET_AUSLIEFERN, 2), Befehlsende::Fertig);

            EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Einmal Geräte ausliefern?"});
            EXPECT_EQ(s.ErsterText(350, 660), "  ja");
            EXPECT_EQ(s.f.Sterne(25).Produktion, c.geliefert ? erwartet : c.produktion) << c.produktion;
            if (c.produktion >= 28 && c.geliefert) {
                EXPECT_EQ(s.f.Sterne(25).Produktion, 30);
            }
            EXPECT_EQ(fr.Ladung(LadungGeraete), c.geliefert ? 2 : 3);
            EXPECT_EQ(fr.Beladung, c.geliefert ? 8 : 10);
            EXPECT_TRUE(s.Panels().empty()) << "the panel is not redrawn";
            EXPECT_LT(s.dauer, 1000u) << "a silent end";
        }
}

TEST(GeraetAusliefern, AtProduction30TheDeviceStaysAboard) {
    // No keys are scripted, because the order checks the production before it asks. At the limit
    // it tells the player so and leaves both the device and the planet unchanged.
    Spiel s;
    Schiff& fr = s.Neu(2, "SST ", 1, 25);
    fr.Beladung = 2;
    fr.Ladung(LadungGeraete) = 1;
    s.f.Sterne(25).Produktion = 30;
    const auto vorher = s.f.Schiffe;

    EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_GERAET_AUSLIEFERN, 2), Befehlsende::Fertig);

    EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Produktion kann nicht weiter"});
    EXPECT_EQ(s.Texte(50, 690), std::vector<std::string>{"gesteigert werden!"});
    EXPECT_TRUE(s.Texte(350, 660).empty()) << "no question";
    EXPECT_TRUE(s.f.Schiffe == vorher);
    EXPECT_EQ(s.f.Sterne(25).Produktion, 30);
    EXPECT_GE(s.dauer, 1000u) << "the closing pause";
}

TEST(PortalInstallieren, YesEmptiesTheHoldAndOpensThePlanetForTeleports) {
    struct Fall {
        const char* tasten;
        bool installiert;
    };
    const Fall faelle[] = {{"key enter\n", true}, {"key N\nkey enter\n", false}, {"key esc\n", false}};
    for (const Fall& c : faelle) {
        Spiel s(c.tasten);
        Schiff& fr = s.Neu(2, "SST ", 1, 25);
        // The portal takes up the whole hold of 100, so installing it brings the load down to 0.
        // Here the load shows the portal's full weight and not a count of one.
        fr.Laderaum = fr.Beladung = 100;
        fr.Ladung(LadungPortal) = 1;

        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_PORTAL_INSTALLIEREN, 2), Befehlsende::Fertig);

        EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Portal hier installieren?"});
        EXPECT_EQ(s.ErsterText(70, 690), "  ja");
        EXPECT_EQ(fr.Ladung(LadungPortal), c.installiert ? 0 : 1) << c.tasten;
        EXPECT_EQ(fr.Beladung, c.installiert ? 0 : 100);
        EXPECT_EQ(s.f.Sterne(25).Portal, c.installiert ? An : Aus);
        EXPECT_LT(s.dauer, 1000u) << "a silent end";
    }
}

// ---- Through the order menu ---------------------------------------------------------------------

TEST(Dienstbefehle, TheOrderMenuRunsTheTradeAndTheActionEnds) {
    // Enter takes the freighter, H moves the menu from "Start" to "Handeln", Enter runs it, and
    // Enter trades all the goods aboard.
    Spiel s("key enter\nkey H\nkey enter\nkey enter\n");
    Handelsbild(s);
    s.f.BuchstabenKuerzel(1) = "*";

    // This goes through the whole ship action instead of calling one order directly. It shows that
    // the menu offers the trade for this ship, and that a completed order also ends the action.
    EXPECT_TRUE(s.t.Ausfuehren([&] { s.f.RAUMSCHIFFE_ANWEISEN(); }));

    EXPECT_EQ(s.f.Schiffe(2).Ladung(7), 30);
    EXPECT_EQ(s.f.Schiffe(1005).Zustand, ZustandUnterwegs);
    EXPECT_EQ(s.LetzterText(50, 600), "HSZ 2 bedankt sich!");
}

}  // namespace
}  // namespace talvoran::test
