// The fuel and equipment orders, called directly with the selected ship: what is offered, the
// prices and defaults, the refusals, what the ship, the station, the cash and the warehouse hold
// afterwards and how each order ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/flotte.h"
#include "support/kleine_galaxie.h"

namespace talvoran::test {
namespace {

// SOL III and one star system, planets 11..20; the ship orders' key list as start-up leaves it.
struct Spiel : Befehlsspiel {
    // The galaxy is built before ships are placed on its planets. An empty script suits an order
    // that ends without reading a key, such as a filling with too little cash. Twelve ships cover
    // the numbers used here, the highest being 9.
    explicit Spiel(const std::string& tasten = "") : Befehlsspiel(tasten) {
        HandgemachteGalaxie(f, {{"Kepler", 0, 0}});
        SpielerEinsAmZug(f);
        f.AnzahlSchiffe = 12;
    }

    // The four-character abbreviation, blanks included, is what makes the orders treat ships
    // differently; the name is the same for each. The tank starts full, so tests of refuelling
    // lower Treibstoff themselves, and cargo is set through the returned reference.
    Schiff& Neu(int nr, const char* kuerzel, Integer stern, Integer laderaum, Integer besitzer = 1) {
        Schiff& s = SchiffMitVollemTank(f, nr, "Testschiff  ", kuerzel, besitzer, stern);
        s.Laderaum = laderaum;
        return s;
    }
    void Erfinde(int erfindung) { f.Erfindung(erfindung, 1) = An; }

    // The amounts printed on the cash line.
    std::vector<std::string> Bargeld() const {
        // The x position is left open, so row and colour are searched for inside the line. That
        // piece is 12 characters long, hence the offset; the amount keeps its own leading blank,
        // as in " 0".
        std::vector<std::string> r;
        for (const std::string& z : t.fenster->Log())
            if (z.starts_with("15 ") && z.find(" 570 FFFFFF ") != std::string::npos)
                r.push_back(z.substr(z.find(" 570 FFFFFF ") + 12));
        return r;
    }
    // The refusal texts and other messages on a row.
    std::vector<std::string> Meldungen(int y) const {
        // The same row also carries questions and prices, so only texts that begin with Nicht,
        // Keine or Nur are kept. A refusal starting with another word would be dropped here
        // unnoticed and needs its own prefix.
        std::vector<std::string> r;
        for (const std::string& z : Texte(50, y))
            if (z.starts_with("Nicht") || z.starts_with("Keine") || z.starts_with("Nur")) r.push_back(z);
        return r;
    }
};

// Lets a table write "" for no message: the result is then an empty list, equal to what Meldungen
// returns when nothing was refused, and not a list with one empty text.
std::vector<std::string> Eine(const char* meldung) {
    return *meldung ? std::vector<std::string>{meldung} : std::vector<std::string>{};
}

// ---- Order 5: buying at SOL III -----------------------------------------------------------------

TEST(BeladenAufSol, TheListOffersWhatTheShipCanTakeAndThePlayerHasInvented) {
    // The repair kit needs its invention and no kit on board, and is offered even with a hold of
    // 0. Devices need 2 t free: 28 of 30 loaded will do, 29 will not. A portal needs an empty hold
    // of at least 100 t, so 99 is too small. The four texts are the opening one and one per Up; at
    // the end of the list Up repeats the last entry.
    struct Fall {
        const char* kuerzel;
        Integer beladung, laderaum, reparaturset;
        std::vector<int> erfindungen;
        std::vector<std::string> eintraege;  // shown while Up is pressed three times
    };
    const std::string set = "Reparaturset     ", geraete = "Produktionsgeräte", portal = "Portal           ";
    const Fall faelle[] = {
        {"SST ", 0, 100, 0, {ErfindungReparaturset, ErfindungGeraete, ErfindungPortal}, {set, geraete, portal, portal}},
        {"SST ",
         0,
         100,
         1,
         {ErfindungReparaturset, ErfindungGeraete, ErfindungPortal},
         {geraete, portal, portal, portal}},
        {"SST ", 1, 100, 0, {ErfindungReparaturset, ErfindungPortal}, {set, set, set, set}},  // a portal needs an empty
                                                                                              // hold
        {"SST ", 0, 99, 0, {ErfindungGeraete, ErfindungPortal}, {geraete, geraete, geraete, geraete}},
        {"SST ", 29, 30, 0, {ErfindungReparaturset, ErfindungGeraete}, {set, set, set, set}},  // 1 t free: no device
        {"SST ", 28, 30, 0, {ErfindungGeraete}, {geraete, geraete, geraete, geraete}},
        {"TSR ", 0, 100, 0, {ErfindungReparaturset, ErfindungGeraete, ErfindungPortal}, {set, geraete, portal, portal}},
        {"FSS ", 0, 0, 0, {ErfindungReparaturset, ErfindungGeraete, ErfindungPortal}, {set, set, set, set}},
    };
    for (const Fall& c : faelle) {
        Spiel s("key up\nkey up\nkey up\nkey esc\n");
        Schiff& schiff = s.Neu(1, c.kuerzel, SolIII, c.laderaum);
        schiff.Beladung = c.beladung;
        schiff.Ladung(LadungReparaturset) = c.reparaturset;
        for (int e : c.erfindungen) s.Erfinde(e);
        // More than each of the three prices, so an entry missing from the list cannot be put down
        // to the cash.
        s.f.Geld(1) = 500000;
        // Copies the whole ship list, so a change to another ship would show as well as one to
        // ship 1.
        const auto vorher = s.f.Schiffe;

        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_BELADEN_AUF_SOL, 1), Befehlsende::Fertig) << c.kuerzel;

        EXPECT_EQ(s.Eintraege(50, 660), c.eintraege) << c.kuerzel << c.beladung << "/" << c.laderaum;
        EXPECT_TRUE(s.f.Schiffe == vorher) << "Esc changes nothing";
        EXPECT_EQ(s.f.Geld(1), 500000);
    }
}

// The first case has 5000, which would pay the 1000 that the smaller ship is charged, so it fails
// if the type is overlooked. The cash is tested after the answer: the question appears in each
// case, and a no or Esc ends the order as Fertig without a message.
TEST(BeladenAufSol, TheRepairKitCostsALargeFreighterSixThousand) {
    struct Fall {
        const char* kuerzel;
        Long geld;
        const char* antwort;
        const char* preis;
        Befehlsende ende;
        const char* meldung;
        Long geldDanach;
    };
    const Fall faelle[] = {
        {"XXL ", 5000, "key enter\n", "Kosten: 6000 SD     OK?", Befehlsende::Abgelehnt, "Nicht genug Geld vorhanden!",
         5000},
        {"XXL ", 6000, "key enter\n", "Kosten: 6000 SD     OK?", Befehlsende::Fertig, "", 0},
        {"SST ", 1000, "key enter\n", "Kosten: 1000 SD     OK?", Befehlsende::Fertig, "", 0},
        {"SST ", 999, "key enter\n", "Kosten: 1000 SD     OK?", Befehlsende::Abgelehnt, "Nicht genug Geld vorhanden!",
         999},
        {"SST ", 1000, "key N\nkey enter\n", "Kosten: 1000 SD     OK?", Befehlsende::Fertig, "", 1000},
        {"XXL ", 6000, "key esc\n", "Kosten: 6000 SD     OK?", Befehlsende::Fertig, "", 6000},
    };
    for (const Fall& c : faelle) {
        Spiel s(std::string("key enter\n") + c.antwort);
        s.Neu(1, c.kuerzel, SolIII, 30);
        s.Erfinde(ErfindungReparaturset);
        s.f.Geld(1) = c.geld;
        // Taken from the cash because the result does not tell: a purchase and a no both end as
        // Fertig.
        const bool gekauft = c.geldDanach != c.geld;

        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_BELADEN_AUF_SOL, 1), c.ende) << c.kuerzel << c.geld;

        EXPECT_EQ(s.Texte(50, 690).at(0), c.preis);
        EXPECT_EQ(s.Texte(340, 690).at(0), "  ja") << "the question starts on yes";
        EXPECT_EQ(s.Meldungen(690), Eine(c.meldung)) << c.kuerzel << c.geld;
        EXPECT_EQ(s.f.Geld(1), c.geldDanach);
        EXPECT_EQ(s.f.Schiffe(1).Ladung(LadungReparaturset), gekauft ? 1 : 0);
        EXPECT_EQ(s.Panels(), gekauft ? std::vector<int>{1} : std::vector<int>{});
        // Both purchases use up the cash exactly, so the new cash line reads 0. Without a purchase
        // neither the ship's panel nor the cash line is drawn again.
        EXPECT_EQ(s.Bargeld(), gekauft ? std::vector<std::string>{" 0"} : std::vector<std::string>{});
        EXPECT_EQ(s.dauer >= 1000u, gekauft || c.ende == Befehlsende::Abgelehnt) << "the closing pause";
    }
}

// A device takes 2 t, so 11 t free hold 5 of them, and 120 SD pay for 2. The field opens on the
// smaller number, but its upper limit is the hold alone: 3 can be typed with 120 SD and is then
// refused, while the digit 6 is not accepted and 5 stays.
TEST(BeladenAufSol, DevicesAtFiftyEach) {
    struct Fall {
        Integer frei;
        Long geld;
        const char* tasten;
        const char* vorgabe;
        Befehlsende ende;
        int gekauft;
    };
    const Fall faelle[] = {
        {11, 120, "key 3\nkey enter\n", "   2", Befehlsende::Abgelehnt, 0},  // 5 fit, the cash pays for 2
        {11, 120, "key enter\n", "   2", Befehlsende::Fertig, 2},
        {11, 1000, "key enter\n", "   5", Befehlsende::Fertig, 5},
        {11, 1000, "key 6\nkey enter\n", "   5", Befehlsende::Fertig, 5},  // 6 is past the hold
        {11, 1000, "key space\nkey enter\n", "   5", Befehlsende::Fertig, 0},
        {11, 1000, "key esc\n", "   5", Befehlsende::Fertig, 0},
        {11, -40, "key enter\n", "   0", Befehlsende::Fertig, 0},  // debts: the field starts at 0
    };
    for (const Fall& c : faelle) {
        Spiel s(std::string("key enter\n") + c.tasten);
        // With 11 t free, 19 of the 30 are loaded. No cargo is entered to match, so the free space
        // has to be worked out from Beladung.
        s.Neu(1, "SST ", SolIII, 30).Beladung = Integer(30 - c.frei);
        s.Erfinde(ErfindungGeraete);
        s.f.Geld(1) = c.geld;

        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_BELADEN_AUF_SOL, 1), c.ende) << c.geld << c.tasten;

        EXPECT_EQ(s.Texte(300, 660), std::vector<std::string>{"Kosten: 50SD"});
        EXPECT_EQ(s.Texte(50, 690).at(0), "Wie viele?");
        EXPECT_EQ(s.Texte(250, 690).at(0), c.vorgabe) << c.geld << c.tasten;
        EXPECT_EQ(s.Meldungen(690), Eine(c.ende == Befehlsende::Abgelehnt ? "Nicht genug Geld vorhanden!" : ""));
        EXPECT_EQ(s.f.Schiffe(1).Ladung(LadungGeraete), c.gekauft);
        EXPECT_EQ(s.f.Schiffe(1).Beladung, 30 - c.frei + 2 * c.gekauft);
        EXPECT_EQ(s.f.Geld(1), c.geld - 50 * c.gekauft);
        // Buying 0 devices counts as no purchase although it ends as Fertig: no panel is drawn
        // and, as the next check shows, there is no pause.
        EXPECT_EQ(s.Panels().size(), c.gekauft ? 1u : 0u);
        EXPECT_EQ(s.dauer >= 1000u, c.gekauft > 0 || c.ende == Befehlsende::Abgelehnt) << c.geld << c.tasten;
    }
}

TEST(BeladenAufSol, APortalFillsTheHoldAndIsRefusedBeforeTheQuestionWithoutTheCash) {
    {
        Spiel s("key enter\nkey enter\n");
        s.Neu(1, "SST ", SolIII, 120);
        s.Erfinde(ErfindungPortal);
        s.f.Geld(1) = 100000;
        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_BELADEN_AUF_SOL, 1), Befehlsende::Fertig);
        EXPECT_EQ(s.Texte(50, 690).at(0), "Kosten: 100000SD     OK?");
        EXPECT_EQ(s.Texte(350, 690).at(0), "  ja");
        EXPECT_EQ(s.f.Schiffe(1).Ladung(LadungPortal), 1);
        // One portal takes up the whole hold whatever its size: the load goes from 0 to 120, not
        // to the 100 t that the list asks for as a minimum.
        EXPECT_EQ(s.f.Schiffe(1).Beladung, 120);
        EXPECT_EQ(s.f.Geld(1), 0);
        EXPECT_EQ(s.Bargeld(), std::vector<std::string>{" 0"});
    }
    {
        // The script has no key for a question and the row holds the refusal alone, so 99999 is
        // turned down before asking. The repair kit from the same list is refused only after the
        // answer.
        Spiel s("key enter\n");
        s.Neu(1, "SST ", SolIII, 120);
        s.Erfinde(ErfindungPortal);
        s.f.Geld(1) = 99999;
        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_BELADEN_AUF_SOL, 1), Befehlsende::Abgelehnt);
        EXPECT_EQ(s.Texte(50, 690), std::vector<std::string>{"Nicht genug Geld vorhanden!"});
        EXPECT_EQ(s.f.Schiffe(1).Ladung(LadungPortal), 0);
    }
}

// ---- Order 6: loading a tanker ------------------------------------------------------------------

// Tanker 1 at SOL III with 40 units free.
Schiff& Tanker(Spiel& s, Long geld, Integer mirellen = 0, bool super = false) {
    // The hold of 40 t equals 40 units, because each unit adds 1 to Beladung. Lager(10, 1) is
    // player 1's stock of Mirellen. While super stays false, the order shows no choice of fuel
    // kinds.
    Schiff& tanker = s.Neu(1, "TST ", SolIII, 40);
    s.f.Geld(1) = geld;
    s.f.Lager(10, 1) = mirellen;
    if (super) s.Erfinde(ErfindungSupersprit);
    return tanker;
}

TEST(TankerBeladen, NormalFuelAtSolWithoutTheChoiceOfKinds) {
    // The opening number is the smaller of the free hold and the cash divided by 30: 600 SD give
    // 20, and 5000 SD would give 166 but are cut to 40. Typing may go past the cash: 21 units cost
    // 630 and are refused, 11 cost 330 and go through. With debts even a cost of 0 is more than
    // the cash of -1.
    struct Fall {
        Long geld;
        const char* tasten;
        const char* vorgabe;
        Befehlsende ende;
        int gekauft;
    };
    const Fall faelle[] = {
        {600, "key enter\n", "  20", Befehlsende::Fertig, 20},  // cut by the cash
        {5000, "key enter\n", "  40", Befehlsende::Fertig, 40},
        {600, "key 2\nkey 1\nkey enter\n", "  20", Befehlsende::Abgelehnt, 0},
        {600, "key 1\nkey 1\nkey enter\n", "  20", Befehlsende::Fertig, 11},
        {600, "key M\nkey enter\n", "  20", Befehlsende::Fertig, 0},  // SOL III's stock is 0
        {600, "key esc\n", "  20", Befehlsende::Fertig, 0},
        {-1, "key enter\n", "   0", Befehlsende::Abgelehnt, 0},  // even 0 units are refused with debts
    };
    for (const Fall& c : faelle) {
        Spiel s(c.tasten);
        Schiff& tanker = Tanker(s, c.geld);

        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_TANKER_BELADEN, 1), c.ende) << c.geld << c.tasten;

        EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Wie viele Tankeinheiten? "});
        EXPECT_EQ(s.Texte(50, 690).at(0), "1 TE kostet 30");
        EXPECT_EQ(s.Texte(340, 660).at(0), c.vorgabe);
        EXPECT_EQ(s.Meldungen(690), Eine(c.ende == Befehlsende::Abgelehnt ? "Nicht genug Geld vorhanden!" : ""));
        EXPECT_EQ(tanker.Ladung(LadungTank), c.gekauft);
        EXPECT_EQ(tanker.Beladung, c.gekauft);
        EXPECT_EQ(s.f.Geld(1), c.geld - 30 * c.gekauft);
        EXPECT_EQ(s.f.Statistik(GekaufteTankeinheiten, EinzelspielerSpalte), 0) << "two players";
        // Bought fuel ends the order without a pause, unlike devices and the repair kit; only a
        // refusal waits.
        EXPECT_EQ(s.dauer >= 1000u, c.ende == Befehlsende::Abgelehnt) << "a silent end";
    }
}

TEST(TankerBeladen, SuperFuelUsesMirellenRoundedUpToWholeTons) {
    // A unit of super fuel needs 0.2 t and a started ton counts in full: 11 units take 3 t, 16
    // take 4. With 5000 SD a stock of 3 t opens the field on 15. When the cash cuts the amount,
    // the stock no longer does: 600 SD open on 20 units, which need 4 t, so Enter alone is refused
    // with 3 t in store.
    struct Fall {
        Long geld;
        Integer mirellen;
        const char* tasten;  // after the kind of fuel
        const char* vorgabe;
        const char* meldung;
        int gekauft, mirellenDanach;
    };
    const Fall faelle[] = {
        {600, 10, "key enter\n", "  20", "", 20, 6},                               // cut by the cash
        {5000, 3, "key enter\n", "  15", "", 15, 0},                               // cut by the Mirellen
        {600, 3, "key enter\n", "  20", "Nicht genug Mirellen vorhanden!", 0, 3},  // the cash cut has the last word
        {5000, 3, "key 1\nkey 1\nkey enter\n", "  15", "", 11, 0},                 // 11 units: 3 t
        {5000, 3, "key 1\nkey 6\nkey enter\n", "  15", "Nicht genug Mirellen vorhanden!", 0, 3},
        {300, 3, "key 1\nkey 1\nkey enter\n", "  10", "Nicht genug Geld vorhanden!", 0, 3},  // the cash first
        {5000, 3, "key space\nkey enter\n", "  15", "", 0, 3},
    };
    for (const Fall& c : faelle) {
        Spiel s(std::string("key enter\n") + c.tasten);
        Schiff& tanker = Tanker(s, c.geld, c.mirellen, true);

        s.Ausfuehren(&frmTalvoran::BEFEHL_TANKER_BELADEN, 1);

        EXPECT_EQ(s.Eintraege(50, 660).at(0), "Supersprit: Kosten 30 + 0.2t Mirell.") << "the list starts on super";
        // The list of fuel kinds occupies row 660, so the question and the number field move down
        // to row 690, where refusals appear too.
        EXPECT_EQ(s.Texte(50, 690).at(0), "Wie viele Tankeinheiten? ");
        EXPECT_EQ(s.Texte(340, 690).at(0), c.vorgabe) << c.geld << " " << c.mirellen << c.tasten;
        EXPECT_EQ(s.Meldungen(690), Eine(c.meldung)) << c.geld << " " << c.mirellen << c.tasten;
        EXPECT_EQ(tanker.Ladung(LadungSupersprit), c.gekauft);
        EXPECT_EQ(tanker.Ladung(LadungTank), 0);
        EXPECT_EQ(tanker.Beladung, c.gekauft);
        EXPECT_EQ(s.f.Geld(1), c.geld - 30 * c.gekauft);
        // Stock and cash change together or not at all: 20 units take 4 t, so 10 becomes 6, while
        // a refusal leaves both as they were.
        EXPECT_EQ(s.f.Lager(10, 1), c.mirellenDanach);
    }
}

TEST(TankerBeladen, NormalFuelWithTheChoiceAndTheOnePlayerCounter) {
    // Down goes from super to normal fuel, then 7 replaces the opening 20. The seven units cost
    // 210 SD and raise the counter from 4 to 11, so it adds up units and not purchases.
    Spiel s("key down\nkey enter\nkey 7\nkey enter\n");
    s.f.AnzahlSpieler = 1;
    s.f.Statistik(GekaufteTankeinheiten, EinzelspielerSpalte) = 4;
    Schiff& tanker = Tanker(s, 600, 0, true);
    EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_TANKER_BELADEN, 1), Befehlsende::Fertig);
    EXPECT_EQ(s.Eintraege(50, 660), (std::vector<std::string>{"Supersprit: Kosten 30 + 0.2t Mirell.",
                                                              "Normaler Treibstoff: Kosten 30      "}));
    EXPECT_EQ(s.Texte(340, 690).at(0), "  20");
    EXPECT_EQ(tanker.Ladung(LadungTank), 7);
    EXPECT_EQ(s.f.Geld(1), 390);
    EXPECT_EQ(s.f.Statistik(GekaufteTankeinheiten, EinzelspielerSpalte), 11);
}

TEST(TankerBeladen, SuperFuelWithoutMirellenIsRefusedBeforeTheNumber) {
    Spiel s("key enter\n");
    // Cash and invention are there, which leaves the empty stock as the reason for the refusal. It
    // comes right after the choice of super fuel.
    Tanker(s, 5000, 0, true);
    EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_TANKER_BELADEN, 1), Befehlsende::Abgelehnt);
    EXPECT_EQ(s.Texte(50, 690), std::vector<std::string>{"Keine Mirellen aus Lager!"});
}

TEST(TankerBeladen, TheRepairKitIsBoughtWithoutAQuestion) {
    // Up leads from the fuel units to the kit. A full tanker has no room for units, so the kit is
    // its only entry and Down shows it again. Enter on the entry buys at once: 1000 SD are enough,
    // 999 are refused, and a full hold is no obstacle.
    struct Fall {
        Integer beladung;
        Long geld;
        const char* tasten;
        std::vector<std::string> eintraege;
        Befehlsende ende;
    };
    const Fall faelle[] = {
        {0, 1000, "key up\nkey enter\n", {"Tankeinheiten", "Reperaturset "}, Befehlsende::Fertig},
        {0, 999, "key up\nkey enter\n", {"Tankeinheiten", "Reperaturset "}, Befehlsende::Abgelehnt},
        {40, 1000, "key down\nkey enter\n", {"Reperaturset ", "Reperaturset "}, Befehlsende::Fertig},  // full
    };
    for (const Fall& c : faelle) {
        Spiel s(c.tasten);
        Schiff& tanker = Tanker(s, c.geld);
        tanker.Beladung = c.beladung;
        s.Erfinde(ErfindungReparaturset);

        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_TANKER_BELADEN, 1), c.ende) << c.beladung << " " << c.geld;

        EXPECT_EQ(s.Eintraege(50, 660), c.eintraege);
        const bool gekauft = c.ende == Befehlsende::Fertig;
        EXPECT_EQ(tanker.Ladung(LadungReparaturset), gekauft ? 1 : 0);
        EXPECT_EQ(s.f.Geld(1), gekauft ? 0 : c.geld);
        EXPECT_EQ(s.Meldungen(690), Eine(gekauft ? "" : "Nicht genug Geld vorhanden!"));
        EXPECT_EQ(s.Panels().size(), gekauft ? 1u : 0u);
        EXPECT_EQ(s.Bargeld(), gekauft ? std::vector<std::string>{" 0"} : std::vector<std::string>{});
        EXPECT_GE(s.dauer, 1000u);
    }
}

// Without room for units and without the kit's invention the order still opens the number field,
// with 0 as its limit. Up draws the 0 again, the digit 5 has no effect, and Enter ends the order
// with nothing paid.
TEST(TankerBeladen, AFullTankerWithoutTheKitGetsANumberFieldThatOnlyHoldsZero) {
    Spiel s("key up\nkey 5\nkey enter\n");
    Schiff& tanker = Tanker(s, 600);
    tanker.Beladung = 40;
    tanker.Ladung(LadungTank) = 40;
    EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_TANKER_BELADEN, 1), Befehlsende::Fertig);
    EXPECT_EQ(s.Texte(340, 660), (std::vector<std::string>{"   0", "   0"})) << "Up cannot pass the maximum 0";
    EXPECT_EQ(tanker.Beladung, 40);
    EXPECT_EQ(s.f.Geld(1), 600);
}

TEST(TankerBeladen, FromAStationTheSuperUnitsComeFirstAndNothingIsPaid) {
    // The field opens on the station's 25 units, fewer than the tanker has room for. The number is
    // served from super units first: 12 become 5 super and 7 normal, 3 become 3 and 0, and 25
    // empty the station.
    struct Fall {
        const char* tasten;
        const char* vorgabe;
        int super, normal;  // taken by the tanker
    };
    // The station holds 5 super and 20 normal units; the tanker has 30 units free.
    const Fall faelle[] = {
        {"key 1\nkey 2\nkey enter\n", "  25", 5, 7}, {"key 3\nkey enter\n", "  25", 3, 0},
        {"key 5\nkey enter\n", "  25", 5, 0},        {"key enter\n", "  25", 5, 20},
        {"key 0\nkey enter\n", "  25", 0, 0},        {"key esc\n", "  25", 0, 0},
    };
    for (const Fall& c : faelle) {
        Spiel s(std::string("key enter\n") + c.tasten);
        Schiff& tanker = s.Neu(1, "TST ", 12, 40);
        tanker.Beladung = 10;
        tanker.Ladung(LadungTank) = 10;
        // Belongs to player 2, which does not keep player 1 from loading there for nothing. Ship 4
        // has no units and ship 6 is at planet 13, so number 9 is the only one the list may show.
        Schiff& station = s.Neu(9, "TSR ", 12, 90, 2);
        station.Ladung(LadungSupersprit) = 5;
        station.Ladung(LadungTank) = 20;
        s.Neu(4, "TSR ", 12, 90);  // holds no fuel units
        s.Neu(6, "TSR ", 13, 90).Ladung(LadungTank) = 3;
        s.f.Geld(1) = 0;

        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_TANKER_BELADEN, 1), Befehlsende::Fertig) << c.tasten;

        EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Beladen von TSR    :"});
        EXPECT_EQ(s.Eintraege(240, 660), std::vector<std::string>{"  9"});
        EXPECT_EQ(s.Texte(300, 660).at(0), c.vorgabe);
        EXPECT_EQ(tanker.Ladung(LadungSupersprit), c.super) << c.tasten;
        EXPECT_EQ(tanker.Ladung(LadungTank), 10 + c.normal) << c.tasten;
        EXPECT_EQ(tanker.Beladung, 10 + c.super + c.normal) << c.tasten;
        EXPECT_EQ(station.Ladung(LadungSupersprit), 5 - c.super) << c.tasten;
        EXPECT_EQ(station.Ladung(LadungTank), 20 - c.normal) << c.tasten;
        // The units were put in without raising Beladung, so it starts at 0. An order that
        // subtracted the units taken would leave it negative.
        EXPECT_EQ(station.Beladung, 0);
        EXPECT_EQ(s.f.Geld(1), 0);
        EXPECT_LT(s.dauer, 1000u);
    }
}

// ---- Order 7: refuelling at SOL III -------------------------------------------------------------

TEST(BetankenAufSol, OneFillingCostsThirtyHoweverMuchTheTankTakes) {
    // A filling adds 15 to a large freighter but stops at 30: 10 becomes 25, 14.5 becomes 29.5,
    // and 20 becomes 30 instead of 35. The other two ships are filled up to 30 from whatever
    // level. A cash of exactly 30 is enough.
    struct Fall {
        const char* kuerzel;
        Single vorher;
        Long geld;
        Single nachher;
    };
    const Fall faelle[] = {
        {"XXL ", 10, 100, 25},   {"XXL ", 20, 100, 30}, {"XXL ", 14.5f, 30, 29.5f},
        {"SST ", 3.75f, 30, 30}, {" XS ", 29, 31, 30},
    };
    for (const Fall& c : faelle) {
        Spiel s("key enter\n");
        s.f.AnzahlSpieler = 1;
        Schiff& schiff = s.Neu(1, c.kuerzel, SolIII, 10);
        schiff.Treibstoff = c.vorher;
        // Set beforehand so that the check for Aus below tests a change; a flag already at Aus
        // would prove nothing about clearing.
        schiff.SuperspritAktiv = An;
        s.f.Geld(1) = c.geld;

        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_BETANKEN_AUF_SOL, 1), Befehlsende::Fertig) << c.kuerzel;

        EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Kosten: 30       OK?"});
        EXPECT_EQ(s.Texte(305, 660).at(0), "  ja");
        EXPECT_EQ(schiff.Treibstoff, c.nachher) << c.kuerzel << c.vorher;
        EXPECT_EQ(schiff.SuperspritAktiv, Aus) << "normal fuel clears the flag";
        EXPECT_EQ(s.f.Geld(1), c.geld - 30);
        // One filling counts as one unit, however much fuel went in, and it is counted because the
        // game was set to one player.
        EXPECT_EQ(s.f.Statistik(GekaufteTankeinheiten, EinzelspielerSpalte), 1);
        EXPECT_EQ(s.Panels(), std::vector<int>{1});
        EXPECT_GE(s.dauer, 1000u) << "the closing pause";
    }
}

TEST(BetankenAufSol, TooLittleCashEndsTheOrderBeforeAnyQuestion) {
    // No keys: the order has to end by itself. The result is Fertig, as after a purchase, and the
    // message stands on row 660 where the question would be.
    Spiel s;
    Schiff& schiff = s.Neu(1, "SST ", SolIII, 10);
    schiff.Treibstoff = 5;
    s.f.Geld(1) = 29;
    EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_BETANKEN_AUF_SOL, 1), Befehlsende::Fertig);
    EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Nicht genug Geld vorhanden!"});
    EXPECT_TRUE(s.Texte(50, 690).empty());
    EXPECT_EQ(schiff.Treibstoff, 5);
    EXPECT_EQ(s.f.Geld(1), 29);
    EXPECT_GE(s.dauer, 1000u) << "the closing pause, not the refusal step";
}

TEST(BetankenAufSol, WithSuperFuelThePlayerChoosesTheKind) {
    // Super fuel costs 1 t of Mirellen on top of the 30 SD. An empty stock is refused straight
    // after the choice, so that script has one Enter fewer. After a no, fuel and flag stay at 5
    // and Aus.
    struct Fall {
        const char* tasten;
        Integer mirellen;
        const char* frage;  // on row 690
        Befehlsende ende;
        bool getankt;
        Flag super;
    };
    const Fall faelle[] = {
        {"key enter\nkey enter\n", 0, "Kosten: 30       OK?", Befehlsende::Fertig, true, Aus},
        {"key up\nkey enter\nkey enter\n", 2, "Kosten: 30 + 1t Mirellen   OK?", Befehlsende::Fertig, true, An},
        {"key up\nkey enter\n", 0, "Keine Mirellen aus Lager!", Befehlsende::Abgelehnt, false, Aus},
        {"key up\nkey enter\nkey N\nkey enter\n", 2, "Kosten: 30 + 1t Mirellen   OK?", Befehlsende::Fertig, false, Aus},
        {"key esc\n", 2, nullptr, Befehlsende::Fertig, false, Aus},
    };
    for (const Fall& c : faelle) {
        Spiel s(c.tasten);
        Schiff& schiff = s.Neu(1, "SST ", SolIII, 10);
        schiff.Treibstoff = 5;
        s.Erfinde(ErfindungSupersprit);
        s.f.Lager(10, 1) = c.mirellen;
        s.f.Geld(1) = 100;

        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_BETANKEN_AUF_SOL, 1), c.ende) << c.tasten;

        EXPECT_EQ(s.Eintraege(50, 660).at(0), "Normaler Treibstoff") << "the list starts on normal fuel";
        // nullptr stands for Esc in the list, after which row 690 is still empty. Otherwise
        // exactly one text is expected there, the question or the refusal.
        EXPECT_EQ(s.Texte(50, 690), c.frage ? std::vector<std::string>{c.frage} : std::vector<std::string>{});
        // The longer question puts the yes at x 425, so that place is read only where super fuel
        // was really filled in.
        if (c.frage && c.super) {
            EXPECT_EQ(s.Texte(425, 690).at(0), "  ja");
        }
        EXPECT_EQ(schiff.Treibstoff, c.getankt ? 30 : 5) << c.tasten;
        EXPECT_EQ(schiff.SuperspritAktiv, c.super) << c.tasten;
        EXPECT_EQ(s.f.Lager(10, 1), c.mirellen - (c.super ? 1 : 0)) << c.tasten;
        EXPECT_EQ(s.f.Geld(1), c.getankt ? 70 : 100) << c.tasten;
    }
}

// ---- Order 8: refuelling from a station ---------------------------------------------------------

TEST(BetankenAnStation, WithoutSuperFuelTheFirstStationWithUnitsGivesOneUnitFree) {
    Spiel s("key enter\n");
    Schiff& schiff = s.Neu(1, "XXL ", 12, 60);
    schiff.Treibstoff = 1;
    // The search passes station 3, which is empty, and station 5 at another planet, and stops at 7
    // although that one is another player's. Station 9 is the player's own and holds more, but has
    // the higher number.
    s.Neu(3, "TSR ", 12, 90);                            // no units
    s.Neu(5, "TSR ", 14, 90).Ladung(LadungTank) = 8;     // another planet
    s.Neu(7, "TSR ", 12, 90, 2).Ladung(LadungTank) = 4;  // another owner's
    s.Neu(9, "TSR ", 12, 90).Ladung(LadungTank) = 6;
    s.f.Geld(1) = 0;
    EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_BETANKEN_AN_STATION, 1), Befehlsende::Fertig);
    EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Tanken von TSR 7 (Tankeinh.: 4)"});
    EXPECT_EQ(s.Texte(70, 690).at(0), "  ja");
    // The large freighter gets its 15 here too, so 1 becomes 16, and the station gives a single
    // unit for it.
    EXPECT_EQ(schiff.Treibstoff, 16);
    EXPECT_EQ(s.f.Schiffe(7).Ladung(LadungTank), 3);
    EXPECT_EQ(s.f.Schiffe(9).Ladung(LadungTank), 6);
    EXPECT_EQ(s.f.Geld(1), 0);
    EXPECT_EQ(s.Panels(), std::vector<int>{1});
    EXPECT_GE(s.dauer, 1000u);
}

TEST(BetankenAnStation, WithoutSuperFuelStationsHoldingOnlySuperUnitsAreNoUse) {
    // Station 4 has the lower number but only super units, which are of no use without the
    // invention. With 2 normal units in station 9 the search goes on to it; with 0 there, nothing
    // usable is left and the order is refused.
    struct Fall {
        Integer normalIn9;
        Befehlsende ende;
        const char* text;  // on row 660, or the refusal on row 690
    };
    const Fall faelle[] = {
        {2, Befehlsende::Fertig, "Tanken von TSR 9 (Tankeinh.: 2)"},
        {0, Befehlsende::Abgelehnt, "Nur Supersprit vorhanden!"},
    };
    for (const Fall& c : faelle) {
        Spiel s("key enter\n");
        Schiff& schiff = s.Neu(1, "SST ", 12, 30);
        schiff.Treibstoff = 2;
        s.Neu(4, "TSR ", 12, 90).Ladung(LadungSupersprit) = 3;
        s.Neu(9, "TSR ", 12, 90).Ladung(LadungTank) = c.normalIn9;
        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_BETANKEN_AN_STATION, 1), c.ende);
        EXPECT_EQ(c.ende == Befehlsende::Fertig ? s.Texte(50, 660) : s.Texte(50, 690),
                  std::vector<std::string>{c.text});
        EXPECT_EQ(s.f.Schiffe(4).Ladung(LadungSupersprit), 3) << "never taken, never below 0";
        // max keeps the expected stock at 0 in the refused case: 2 becomes 1, and 0 stays 0.
        EXPECT_EQ(s.f.Schiffe(9).Ladung(LadungTank), std::max(0, c.normalIn9 - 1));
        EXPECT_EQ(schiff.Treibstoff, c.ende == Befehlsende::Fertig ? 30 : 2);
    }
}

TEST(BetankenAnStation, WithSuperFuelTheListOffersTheKindsTheStationHolds) {
    // With both kinds in stock, the entry shown first depends on who refuels: super for a ship,
    // normal for the station itself. With one kind, that entry is the whole list and Up or Down
    // shows it again.
    struct Fall {
        bool selbst;  // the ship is the station itself
        Integer normal, super;
        const char* tasten;
        std::vector<std::string> eintraege;
        Flag superDanach;
    };
    const std::string normal = "Normaler Treibstoff", super = "Supersprit         ";
    const Fall faelle[] = {
        {false, 3, 4, "key enter\n", {super}, An},   // a ship starts on super fuel
        {true, 3, 4, "key enter\n", {normal}, Aus},  // a station on normal fuel
        {false, 3, 4, "key down\nkey enter\n", {super, normal}, Aus},
        {false, 0, 4, "key down\nkey up\nkey enter\n", {super, super, super}, An},  // super only
        {true, 3, 0, "key up\nkey enter\n", {normal, normal}, Aus},                 // normal only
    };
    for (const Fall& c : faelle) {
        Spiel s(c.tasten);
        // The number of the ship that gets the order. When the station refuels itself, schiff and
        // station below are the same record.
        const int n = c.selbst ? 2 : 1;
        if (!c.selbst) s.Neu(1, "SST ", 12, 30).Treibstoff = 2;
        Schiff& station = s.Neu(2, "TSR ", 12, 90);
        station.Ladung(LadungTank) = c.normal;
        station.Ladung(LadungSupersprit) = c.super;
        station.Treibstoff = 1;
        // Starts as the opposite of the expected flag, so a station that refuels itself has to
        // change it. In the other cases the flag checked below belongs to ship 1.
        station.SuperspritAktiv = c.superDanach == An ? Aus : An;
        s.Erfinde(ErfindungSupersprit);

        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_BETANKEN_AN_STATION, Integer(n)), Befehlsende::Fertig) << c.tasten;

        EXPECT_EQ(s.Texte(50, 630), std::vector<std::string>{"Tanken von TSR 2       "});
        EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Normal: " + std::to_string(c.normal) +
                                                             "    Super: " + std::to_string(c.super)});
        EXPECT_EQ(s.Eintraege(50, 690), c.eintraege) << c.selbst << c.tasten;
        const Schiff& schiff = s.f.Schiffe(n);
        EXPECT_EQ(schiff.Treibstoff, 30);
        EXPECT_EQ(schiff.SuperspritAktiv, c.superDanach);
        // One unit of the chosen kind leaves the station and the other kind is untouched, even
        // when the station fills its own tank: 3 normal and 4 super become 3 and 3, or 2 and 4.
        EXPECT_EQ(station.Ladung(LadungTank), c.normal - (c.superDanach == An ? 0 : 1));
        EXPECT_EQ(station.Ladung(LadungSupersprit), c.super - (c.superDanach == An ? 1 : 0));
        EXPECT_EQ(s.Panels(), std::vector<int>{n});
    }
}

}  // namespace
}  // namespace talvoran::test
