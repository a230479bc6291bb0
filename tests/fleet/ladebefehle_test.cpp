// The cargo orders, called directly with the selected ship: which stations and goods the choices
// offer, the defaults of the number fields, what moves where, what is paid and how each order ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/flotte.h"
#include "support/kleine_galaxie.h"

namespace talvoran::test {
namespace {

// One star system, planets 11..20; the ship orders' key list as start-up leaves it.
struct Spiel : Befehlsspiel {
    explicit Spiel(const std::string& tasten = "") : Befehlsspiel(tasten) {
        HandgemachteGalaxie(f, {{"Kepler", 0, 0}});
        SpielerEinsAmZug(f);
        // Each planet gets plain goods at a plain price. Market tests overwrite this for planet 12
        // alone.
        for (int k = 11; k <= 20; ++k) {
            f.Sterne(k).Ware = 1;
            f.Sterne(k).Preis = 10;
        }
        // The highest ship number used is 40. The count has to reach it, or the station search
        // would stop before station 40.
        f.AnzahlSchiffe = 45;
    }

    // The planet comes before the hold and the owner comes last, defaulting to player 1. The
    // helper of the same name for the service orders takes them in another order.
    Schiff& Neu(int nr, const char* kuerzel, Integer stern, Integer laderaum, Integer besitzer = 1) {
        Schiff& s = SchiffMitVollemTank(f, nr, "Testschiff  ", kuerzel, besitzer, stern);
        s.Laderaum = laderaum;
        return s;
    }
    // Goods g of ship nr, counted in its load.
    void Lade(int nr, int g, Integer tonnen) {
        f.Schiffe(nr).Ladung(g) = Integer(f.Schiffe(nr).Ladung(g) + tonnen);
        // A device weighs 2 t, so four of them add 8 to the load. The amounts are added to what is
        // there, so repeated calls build up a mixed cargo. Fuel units must not go through here, as
        // a station does not count them in its load.
        f.Schiffe(nr).Beladung = Integer(f.Schiffe(nr).Beladung + (g == LadungGeraete ? 2 * tonnen : tonnen));
    }
};

std::string Name(const Spiel& s, int g) {
    return Utf8(s.f.WarenName(g));
}

// ---- Order 3: loading from a station ------------------------------------------------------------

// Freighter 1 with 5 t free at planet 12. Stations there that carry something: 5, 12 and 40;
// station 40 holds 4 devices, 10 t of goods 3 and 2 t of goods 17.
void Stationsbild(Spiel& s) {
    // Station 40 carries 4 * 2 + 10 + 2 = 20 t, the figure the later checks start from. The
    // freighter has 30 - 25 = 5 t free, less than that, so each choice of goods has to be cut to
    // fit.
    s.Neu(1, "SST ", 12, 30).Beladung = 25;
    s.Neu(5, "TSR ", 12, 90);
    s.Lade(5, 1, 3);
    s.Neu(12, "TSR ", 12, 90, 2);  // another owner's: loading is free all the same
    s.Lade(12, 2, 1);
    s.Neu(40, "TSR ", 12, 90);
    s.Lade(40, LadungGeraete, 4);
    s.Lade(40, 3, 10);
    s.Lade(40, 17, 2);
    s.Neu(7, "TSR ", 12, 90);  // empty
    s.Neu(8, "TSR ", 13, 90);  // another planet
    s.Lade(8, 1, 5);
    // Ship 9 carries goods at the right planet and is left out only because it is coupled.
    s.Neu(9, "TSR ", 12, 90).Zustand = ZustandGekoppelt;
    s.Lade(9, 1, 5);
}

TEST(BeladenVonStation, TheListShowsTheLoadedStationsRightAlignedAndAFirstDigitPicksOne) {
    // The digit 4 jumps straight from station 5 to 40, the station whose number begins with it,
    // without showing 12. Enter then opens the goods list, and Esc leaves from there.
    Spiel s("key 4\nkey enter\nkey esc\n");
    Stationsbild(s);
    const auto vorher = s.f.Schiffe;

    EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_BELADEN_VON_STATION, 1), Befehlsende::Fertig);

    EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Beladen von TSR    :"});
    EXPECT_EQ(s.Eintraege(240, 660), (std::vector<std::string>{"  5", " 40"}));
    EXPECT_EQ(s.Eintraege(300, 660), std::vector<std::string>{"Geräte        "}) << "station 40's goods";
    EXPECT_TRUE(s.f.Schiffe == vorher) << "Esc changes nothing";
    EXPECT_LT(s.dauer, 1000u) << "a silent end";
}

TEST(BeladenVonStation, TheGoodsListOffersDevicesAllGoodsThenTheDearestGoodsFirst) {
    Spiel s("key 4\nkey enter\nkey up\nkey up\nkey up\nkey up\nkey esc\n");
    Stationsbild(s);
    s.Ausfuehren(&frmTalvoran::BEFEHL_BELADEN_VON_STATION, 1);
    // The fourth Up finds nothing further and shows goods 3 again: this list stops at its end and
    // does not wrap.
    EXPECT_EQ(s.Eintraege(300, 660),
              (std::vector<std::string>{"Geräte        ", "Alle Waren    ", Name(s, 17), Name(s, 3), Name(s, 3)}));
    // The slots tested for being empty leave out 6 and 20, which match 23 - g for goods 17 and 3.
    // Goods not aboard leave gaps in the list, and stepping has to jump over them.
    for (int e : {3, 4, 5, 7, 19, 21, 22}) EXPECT_EQ(s.f.Unterauswahl(e), "") << e;
}

TEST(BeladenVonStation, EachChoiceMovesWhatFitsFreeOfCharge) {
    struct Fall {
        const char* tasten;
        const char* vorgabe;  // the number field's start value
        int geraete;          // moved to the freighter
        int ware3, ware17;
    };
    // For all goods the 5 t free take the 2 t of goods 17 first and then 3 t of goods 3. If 3 t
    // are typed, goods 17 still gets its 2 t and goods 3 just 1 t.
    const Fall faelle[] = {
        {"key enter\nkey enter\n", "   2", 2, 0, 0},                          // devices: 5 t free take 2 (4 t)
        {"key enter\nkey 1\nkey enter\n", "   2", 1, 0, 0},                   // one device typed
        {"key up\nkey enter\nkey enter\n", "   5", 0, 3, 2},                  // all goods: goods 17 first
        {"key up\nkey enter\nkey 3\nkey enter\n", "   5", 0, 1, 2},           // 3 t of all goods
        {"key up\nkey up\nkey up\nkey enter\nkey enter\n", "   5", 0, 5, 0},  // goods 3, cut to the hold
        {"key up\nkey up\nkey enter\nkey enter\n", "   2", 0, 0, 2},          // goods 17 alone
        {"key up\nkey enter\nkey space\nkey enter\n", "   5", 0, 0, 0},       // 0 moves nothing
        {"key up\nkey enter\nkey esc\n", "   5", 0, 0, 0},
    };
    for (const Fall& c : faelle) {
        Spiel s(std::string("key 4\nkey enter\n") + c.tasten);
        Stationsbild(s);
        // The cash is set to a known sum so that the check at the end can show that nothing was
        // paid.
        s.f.Geld(1) = 500;
        const auto vorher = s.f.Schiffe;

        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_BELADEN_VON_STATION, 1), Befehlsende::Fertig) << c.tasten;

        EXPECT_EQ(s.Texte(50, 690).at(0), c.vorgabe) << c.tasten;
        const Schiff& n = s.f.Schiffe(1);
        const Schiff& j = s.f.Schiffe(40);
        EXPECT_EQ(n.Ladung(LadungGeraete), c.geraete) << c.tasten;
        EXPECT_EQ(n.Ladung(3), c.ware3) << c.tasten;
        EXPECT_EQ(n.Ladung(17), c.ware17) << c.tasten;
        // Both loads are worked out from the amounts moved, with devices counted double. An order
        // that moved cargo but booked the wrong weight would fail here even if the amounts were
        // right.
        EXPECT_EQ(n.Beladung, 25 + 2 * c.geraete + c.ware3 + c.ware17) << c.tasten;
        EXPECT_EQ(j.Ladung(LadungGeraete), 4 - c.geraete) << c.tasten;
        EXPECT_EQ(j.Ladung(3), 10 - c.ware3) << c.tasten;
        EXPECT_EQ(j.Ladung(17), 2 - c.ware17) << c.tasten;
        EXPECT_EQ(j.Beladung, 20 - 2 * c.geraete - c.ware3 - c.ware17) << c.tasten;
        EXPECT_EQ(s.f.Geld(1), 500) << c.tasten;
        EXPECT_LT(s.dauer, 1000u) << c.tasten;
    }
}

TEST(BeladenVonStation, AStationWithDevicesOnlyOffersNoGoods) {
    // The first Enter takes the only station, Up tries to leave the device entry, and the last two
    // accept the devices and the default. Since no goods are aboard, the entry for all goods is
    // left out too.
    Spiel s("key enter\nkey up\nkey enter\nkey enter\n");
    s.Neu(1, "SST ", 12, 30);
    s.Neu(2, "TSR ", 12, 90);
    s.Lade(2, LadungGeraete, 3);
    s.Ausfuehren(&frmTalvoran::BEFEHL_BELADEN_VON_STATION, 1);
    EXPECT_EQ(s.Eintraege(300, 660), (std::vector<std::string>{"Geräte        ", "Geräte        "}))
        << "Up stays on the only entry";
    EXPECT_EQ(s.Texte(50, 690).at(0), "   3");
    EXPECT_EQ(s.f.Schiffe(1).Ladung(LadungGeraete), 3);
    EXPECT_EQ(s.f.Schiffe(1).Beladung, 6);
    EXPECT_EQ(s.f.Schiffe(2).Beladung, 0);
}

// ---- Order 4: buying at the planet's market -----------------------------------------------------

// Freighter 1 with 20 t free at planet 12: 12.5 t of goods 4 at 25 SD, 200 SD in cash.
void Marktbild(Spiel& s, Integer spieler = 2) {
    s.f.AnzahlSpieler = spieler;
    s.Neu(1, "SST ", 12, 30).Beladung = 10;
    // The stock is kept in hundredths of a ton, so 1250 is 12.5 t. Only whole tons are offered,
    // which makes 12.
    s.f.Sterne(12).Bestand = 1250;
    s.f.Sterne(12).Ware = 4;
    s.f.Sterne(12).Preis = 25;
    s.f.Geld(1) = 200;
}

TEST(BeladenVomPlaneten, TheOfferAndTheDefaultCutByTheCash) {
    Spiel s("key enter\n");
    Marktbild(s);
    EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_BELADEN_VOM_PLANETEN, 1), Befehlsende::Fertig);
    EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Es gibt 12t Gewürze (Preis: 25)"});
    // The default is the smallest of three limits: 12 t in stock, 20 t of free hold and 200 / 25 =
    // 8 t that the cash can pay for. Buying all 8 leaves no cash and 1250 - 800 = 450 in stock.
    EXPECT_EQ(s.Texte(50, 690).at(0), "  8");
    EXPECT_EQ(s.f.Schiffe(1).Ladung(4), 8);
    EXPECT_EQ(s.f.Schiffe(1).Beladung, 18);
    EXPECT_EQ(s.f.Sterne(12).Bestand, 450);
    EXPECT_EQ(s.f.Geld(1), 0);
    EXPECT_EQ(s.f.Statistik(Wareneinkauf, EinzelspielerSpalte), 0) << "two players keep no purchase counter";
    EXPECT_LT(s.dauer, 1000u) << "a silent end";
}

TEST(BeladenVomPlaneten, PurchasesAndRefusals) {
    struct Fall {
        const char* tasten;
        Integer freiTonnen;
        Long geld;
        Befehlsende ende;
        const char* meldung;  // on row 690 after the number field, "" none
        int gekauft;
    };
    // Typing 12 asks for 300 SD with 200 in cash and is refused. Typing 9 with 5 t free and 100 SD
    // breaks both limits, and the message shows which check runs first. M fills in the largest
    // amount that passes them all.
    const Fall faelle[] = {
        {"key 1\nkey 2\nkey enter\n", 20, 200, Befehlsende::Abgelehnt, "Nicht genug Geld vorhanden!", 0},
        {"key 1\nkey 3\nkey enter\n", 20, 200, Befehlsende::Fertig, "", 1},  // 13 is past the stock: 1 stays
        {"key 8\nkey enter\n", 5, 5000, Befehlsende::Abgelehnt, "Nicht genug Laderaum vorhanden!", 0},
        {"key 9\nkey enter\n", 5, 100, Befehlsende::Abgelehnt, "Nicht genug Laderaum vorhanden!", 0},  // hold first
        {"key 1\nkey M\nkey enter\n", 20, 200, Befehlsende::Fertig, "", 8},  // the purchase limit
        {"key M\nkey enter\n", 5, 5000, Befehlsende::Fertig, "", 5},
        {"key space\nkey enter\n", 20, 200, Befehlsende::Fertig, "", 0},
        {"key esc\n", 20, 200, Befehlsende::Fertig, "", 0},
    };
    for (const Fall& c : faelle) {
        Spiel s(c.tasten);
        Marktbild(s);
        s.f.Schiffe(1).Beladung = Integer(30 - c.freiTonnen);
        s.f.Geld(1) = c.geld;

        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_BELADEN_VOM_PLANETEN, 1), c.ende) << c.tasten;

        std::vector<std::string> meldungen;
        // The number field is drawn on the same row as the messages, so its own texts have to be
        // filtered out before comparing.
        for (const std::string& z : s.Texte(50, 690))
            if (z.starts_with("Nicht")) meldungen.push_back(z);
        EXPECT_EQ(meldungen, *c.meldung ? std::vector<std::string>{c.meldung} : std::vector<std::string>{}) << c.tasten;
        // A refusal waits so that its message can be read, and a purchase or an Esc ends without a
        // pause. The comparison tests both directions at once.
        EXPECT_EQ(s.dauer >= 1000u, c.ende == Befehlsende::Abgelehnt) << c.tasten;
        EXPECT_EQ(s.f.Schiffe(1).Ladung(4), c.gekauft) << c.tasten;
        EXPECT_EQ(s.f.Schiffe(1).Beladung, 30 - c.freiTonnen + c.gekauft) << c.tasten;
        EXPECT_EQ(s.f.Sterne(12).Bestand, 1250 - 100 * c.gekauft) << c.tasten;
        EXPECT_EQ(s.f.Geld(1), c.geld - 25 * c.gekauft) << c.tasten;
    }
}

TEST(BeladenVomPlaneten, AOnePlayerGameCountsThePurchase) {
    Spiel s("key enter\n");
    Marktbild(s, 1);
    // Starting at 7 shows that the cost is added to the counter and does not replace it: 7 + 8 *
    // 25 = 207.
    s.f.Statistik(Wareneinkauf, EinzelspielerSpalte) = 7;
    s.Ausfuehren(&frmTalvoran::BEFEHL_BELADEN_VOM_PLANETEN, 1);
    EXPECT_EQ(s.f.Statistik(Wareneinkauf, EinzelspielerSpalte), 207);
}

TEST(BeladenVomPlaneten, DebtsStartTheFieldAtZeroAndRefuseEvenNothing) {
    Spiel s("key enter\n");
    Marktbild(s);
    // Divided by the price of 25 this would give -120000. The field has to start at 0 instead, and
    // even 0 t is refused because its cost of 0 is still more than the cash.
    s.f.Geld(1) = -3'000'000;  // a default of Int(cash / price) would not fit the field's start value
    EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_BELADEN_VOM_PLANETEN, 1), Befehlsende::Abgelehnt);
    EXPECT_EQ(s.Texte(50, 690).at(0), "  0");
    EXPECT_EQ(s.f.Geld(1), -3'000'000);
    EXPECT_EQ(s.f.Schiffe(1).Beladung, 10);
}

TEST(BeladenVomPlaneten, ThroughTheOrderMenuARefusalOffersTheMenuAgain) {
    // Accept the ship, pick "Beladen" by its initial, ask for too much, then leave the menu again.
    Spiel s("key enter\nkey B\nkey enter\nkey 1\nkey 2\nkey enter\nkey B\nkey enter\nkey enter\n");
    // The first try asks for 12 t, more than the cash can pay for, and is refused. The menu then
    // starts again on its first entry, so B has to be pressed a second time before the purchase
    // goes through.
    Marktbild(s);
    ASSERT_TRUE(s.t.Ausfuehren([&] { s.f.RAUMSCHIFFE_ANWEISEN(); }));
    std::vector<std::string> menue;
    for (const std::string& z : s.Eintraege(200, 630)) menue.push_back(Trimmen(z));
    EXPECT_EQ(menue, (std::vector<std::string>{"Start", "Beladen", "Start", "Beladen"}));
    EXPECT_EQ(s.Texte(50, 690).back(), "  8") << "the second try takes the default";
    EXPECT_EQ(s.f.Schiffe(1).Ladung(4), 8);
    EXPECT_EQ(s.f.Geld(1), 0);
}

// ---- Order 9: unloading into a station ----------------------------------------------------------

TEST(Entladen, TheListShowsTheStationsWithFreeHold) {
    // The second Up finds no further station and shows 6 again. Another owner's station is offered
    // like an own one, and the full station 4 is passed over.
    Spiel s("key up\nkey up\nkey esc\n");
    s.Neu(1, "SST ", 12, 30);
    s.Lade(1, 1, 5);
    s.Neu(3, "TSR ", 12, 90);
    s.Neu(4, "TSR ", 12, 10).Beladung = 10;  // full
    s.Neu(6, "TSR ", 12, 90, 3);             // another owner's
    s.Neu(8, "TSR ", 14, 90);
    EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_ENTLADEN, 1), Befehlsende::Fertig);
    EXPECT_EQ(s.Texte(50, 630), std::vector<std::string>{"Entladen in TSR    :   "});
    EXPECT_EQ(s.Eintraege(240, 630), (std::vector<std::string>{"  3", "  6", "  6"}));
    EXPECT_EQ(s.f.Schiffe(1).Beladung, 5);
}

TEST(Entladen, AFreighterUnloadsAsMuchAsTheStationTakes) {
    struct Fall {
        const char* tasten;  // in the goods list
        Integer stationFrei;
        std::vector<int> bleiben;  // goods 1, 2 and devices left aboard
    };
    // Aboard: 30 t of goods 1, 4 t of goods 2 and 3 devices.
    const Fall faelle[] = {
        {"key up\nkey enter\n", 20, {10, 4, 3}},  // goods 1 alone: 20 t move, 10 t stay
        {"key up\nkey up\nkey enter\n", 20, {30, 0, 3}},
        {"key enter\n", 32, {0, 2, 3}},                          // all goods in number order until the station is full
        {"key enter\n", 40, {0, 0, 3}},                          // the devices stay: "all goods" means goods
        {"key down\nkey enter\n", 5, {25, 4, 3}},                // Down stays on the first entry
        {"key up\nkey up\nkey up\nkey enter\n", 1, {30, 4, 3}},  // devices: 1 t free takes none
        {"key up\nkey up\nkey up\nkey enter\n", 5, {30, 4, 1}},  // 5 t free take two
        {"key up\nkey up\nkey up\nkey enter\n", 9, {30, 4, 0}},
        {"key esc\n", 20, {30, 4, 3}},
    };
    // The first Enter accepts the only station in each case, so the keys in the table begin in the
    // goods list.
    for (const Fall& c : faelle) {
        Spiel s(std::string("key enter\n") + c.tasten);
        s.Neu(1, "XXL ", 12, 60);
        s.Lade(1, 1, 30);
        s.Lade(1, 2, 4);
        s.Lade(1, LadungGeraete, 3);
        // The station's load is set without any goods to match it. Its amounts start at zero, and
        // what it holds afterwards is exactly what was unloaded.
        s.Neu(2, "TSR ", 12, 90).Beladung = Integer(90 - c.stationFrei);

        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_ENTLADEN, 1), Befehlsende::Fertig) << c.tasten;

        EXPECT_EQ(s.Texte(50, 660),
                  std::vector<std::string>{"Welche Waren? (Lagerplatz: " + std::to_string(c.stationFrei) + "t)"});
        EXPECT_EQ(s.Eintraege(70, 690).at(0), "Alle Waren  ");
        const Schiff& n = s.f.Schiffe(1);
        const Schiff& j = s.f.Schiffe(2);
        EXPECT_EQ((std::vector<int>{n.Ladung(1), n.Ladung(2), n.Ladung(LadungGeraete)}), c.bleiben) << c.tasten;
        // The amounts that left the freighter are worked out from what stayed, and both ships are
        // then checked against them. With 32 t free, 30 t of goods 1 and 2 t of goods 2 move. With
        // 5 t free, two devices go and the odd ton stays empty.
        const int ab1 = 30 - c.bleiben[0], ab2 = 4 - c.bleiben[1], abG = 3 - c.bleiben[2];
        EXPECT_EQ(n.Beladung, 40 - ab1 - ab2 - 2 * abG) << c.tasten;
        EXPECT_EQ((std::vector<int>{j.Ladung(1), j.Ladung(2), j.Ladung(LadungGeraete)}),
                  (std::vector<int>{ab1, ab2, abG}))
            << c.tasten;
        EXPECT_EQ(j.Beladung, 90 - c.stationFrei + ab1 + ab2 + 2 * abG) << c.tasten;
        EXPECT_LT(s.dauer, 1000u) << c.tasten;
    }
}

TEST(Entladen, TheGoodsListHoldsTheGoodsAboardAndTheDevicesLast) {
    Spiel s("key enter\nkey up\nkey up\nkey up\nkey up\nkey esc\n");
    s.Neu(1, "SST ", 12, 30);
    // Goods 20 is loaded before goods 5, yet the list shows 5 first: it follows the goods number.
    // When loading from a station the dearest goods come first instead.
    s.Lade(1, 20, 1);
    s.Lade(1, 5, 2);
    s.Lade(1, LadungGeraete, 1);
    s.Neu(2, "TSR ", 12, 90);
    s.Ausfuehren(&frmTalvoran::BEFEHL_ENTLADEN, 1);
    EXPECT_EQ(s.Eintraege(70, 690),
              (std::vector<std::string>{"Alle Waren  ", Name(s, 5), Name(s, 20), "Geräte      ", "Geräte      "}));
}

TEST(Entladen, ATankerUnloadsItsSuperUnitsFirst) {
    struct Fall {
        const char* tasten;
        int super, normal;  // left aboard the tanker
    };
    // Aboard: 5 super and 20 normal units; the station holds 1 and 2 already.
    const Fall faelle[] = {
        {"key 8\nkey enter\n", 0, 17},     {"key 3\nkey enter\n", 2, 20},
        {"key 5\nkey enter\n", 0, 20},     {"key enter\n", 0, 0},  // the default is the whole load
        {"key space\nkey enter\n", 5, 20}, {"key esc\n", 5, 20},
    };
    for (const Fall& c : faelle) {
        Spiel s(std::string("key enter\n") + c.tasten);
        Schiff& tanker = s.Neu(1, "TST ", 12, 40);
        // Super and normal units share the tanker's load, 5 + 20 = 25, which is also the default.
        // Typing 8 takes all 5 super units and then 3 normal ones, leaving 0 and 17.
        tanker.Ladung(LadungSupersprit) = 5;
        tanker.Ladung(LadungTank) = 20;
        tanker.Beladung = 25;
        Schiff& station = s.Neu(2, "TSR ", 12, 90);
        // One ton stays free because a full station would not be offered at all. All 25 units
        // still fit in, as fuel does not use the hold.
        station.Beladung = 89;
        station.Ladung(1) = 89;
        station.Ladung(LadungSupersprit) = 1;
        station.Ladung(LadungTank) = 2;

        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_ENTLADEN, 1), Befehlsende::Fertig) << c.tasten;

        EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Wie viel?      TE"});
        EXPECT_EQ(s.Texte(180, 660).at(0), "  25");
        EXPECT_EQ(tanker.Ladung(LadungSupersprit), c.super) << c.tasten;
        EXPECT_EQ(tanker.Ladung(LadungTank), c.normal) << c.tasten;
        EXPECT_EQ(tanker.Beladung, c.super + c.normal) << c.tasten;
        EXPECT_EQ(station.Ladung(LadungSupersprit), 1 + 5 - c.super) << c.tasten;
        EXPECT_EQ(station.Ladung(LadungTank), 2 + 20 - c.normal) << c.tasten;
        EXPECT_EQ(station.Beladung, 89) << "fuel units do not count in a station's load";
    }
}

TEST(Entladen, OtherShipTypesEndAfterTheStationChoice) {
    Spiel s("key enter\n");
    // This type is neither a freighter nor a tanker. The station is still chosen, but no question
    // about goods or units follows, and the order ends without moving the 2 t aboard.
    s.Neu(1, " XS ", 12, 10);
    s.Lade(1, 1, 2);
    s.Neu(2, "TSR ", 12, 90);
    const auto vorher = s.f.Schiffe;
    EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_ENTLADEN, 1), Befehlsende::Fertig);
    EXPECT_TRUE(s.Texte(50, 660).empty());
    EXPECT_TRUE(s.f.Schiffe == vorher);
}

}  // namespace
}  // namespace talvoran::test
