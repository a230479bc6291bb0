// Selling a ship: which ships can be chosen, the value shown and paid, the number entry, the
// freed record and the ship cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/flotte.h"
#include "support/kleine_galaxie.h"

namespace talvoran::test {
namespace {

struct Spiel : Befehlsspiel {
    explicit Spiel(const std::string& tasten = "") : Befehlsspiel(tasten) {
        HandgemachteGalaxie(f, {{"Alpha", 0, 0}});
        f.AnzahlSpieler = 2;
        f.AktuellerSpieler = 1;
        // The sales below start from this sum, so the money afterwards is 1000 plus the price.
        f.Geld(1) = 1000;
        f.AnzahlSchiffe = 12;
    }
    // A ship of the type (1..6) of player 1, idle at SOL III.
    Schiff& Neu(int nr, int typ, Integer besitzer = 1) {
        Schiff& s = SchiffVomTyp(f, nr, typ, besitzer, SolIII);
        Mitzaehlen(f, nr);
        return s;
    }
    // The result is handed back so that each test can assert it itself and stop when the run
    // fails.
    bool Verkaufen() {
        return t.Ausfuehren([&] { f.SCHIFF_VERKAUFEN(); });
    }
};

TEST(SchiffVerkaufen, ValueByTypeHoldWeaponsAndDamage) {
    struct Fall {
        int typ;
        Integer laderaum, bewaffnung, schaden;
        int wert;
    };
    // The rows fit 80 % of a sum, reduced by the damage in percent. Freighter and tanker start at
    // 1000 and 900, plus 0.7 for each ton above 10 and 50 per weapon: 120 t give 0.7 x 110 = 77.
    // The station is worth 2000 whatever its hold, plus 50 per weapon, the cruiser 470 plus 70 per
    // weapon. Large freighter and scout count 400, with hold and weapons ignored.
    const Fall faelle[] = {
        {1, 90, 0, 0, 845},                          // 0.8 x (56 + 1000) = 844.8
        {1, 10, 0, 0, 800},   {1, 120, 2, 10, 847},  // 0.8 x 0.9 x (77 + 1000 + 100) = 847.44
        {2, 10, 2, 0, 800},   {2, 90, 0, 0, 765},    // 0.8 x (56 + 900) = 764.8
        {5, 90, 6, 50, 920},  {5, 150, 0, 0, 1600}, {3, 0, 0, 0, 376}, {3, 0, 15, 99, 12},  // 0.8 x 0.01 x 1520 = 12.16
        {6, 200, 0, 25, 240}, {6, 10, 9, 0, 320},   {4, 0, 3, 0, 320},
    };
    for (const Fall& c : faelle) {
        Spiel s("key enter\n");
        Schiff& f = s.Neu(7, c.typ);
        f.Laderaum = c.laderaum;
        f.Bewaffnung = c.bewaffnung;
        f.Schaden = c.schaden;
        ASSERT_TRUE(s.Verkaufen());
        const std::string wert = std::to_string(c.wert);
        // The value is rounded to a whole number and set right-aligned in five columns, so 844.8
        // appears as "  845". The same rounded number is paid out.
        EXPECT_EQ(s.Texte(50, 660),
                  std::vector<std::string>{"Verkaufswert: " + std::string(5 - wert.size(), ' ') + wert})
            << c.typ << " " << c.laderaum;
        EXPECT_EQ(s.f.Geld(1), 1000 + c.wert) << c.typ << " " << c.laderaum;
    }
}

TEST(SchiffVerkaufen, SellingFreesTheRecordButLeavesItsCargo) {
    Spiel s("key enter\n");
    Schiff& f = s.Neu(7, 1);
    f.Laderaum = 10;
    f.Ladung(4) = 6;
    f.Beladung = 6;
    f.Restdauer = 3;
    f.Bewaffnung = 2;
    // The copy is taken before the sale and then changed only in the fields a sale clears.
    // Comparing all records proves that hold, cargo and weapons stay behind and that no other ship
    // is touched.
    auto erwartet = s.f.Schiffe;
    ASSERT_TRUE(s.Verkaufen());

    Schiff& frei = erwartet(7);
    // An empty TypKuerzel is how the tests below recognise a free record. The ship count stays at
    // 12, so the sale leaves a gap and the other ships keep their numbers.
    frei.TypKuerzel.clear();
    frei.TypName.clear();
    frei.Besitzer = 0;
    frei.Restdauer = 0;
    EXPECT_TRUE(s.f.Schiffe == erwartet);
    EXPECT_EQ(s.f.AnzahlSchiffe, 12);
    EXPECT_EQ(s.Panels(), std::vector<int>{7});
    EXPECT_EQ(s.Texte(50, 630), std::vector<std::string>{"Bitte Raumschiff wählen!"});
    // The panel first, then the value, then the prompt.
    const auto& log = s.t.fenster->Log();
    // 0.8 x (1000 + 2 x 50) = 880: a hold of 10 t adds nothing, and neither do the 6 t of cargo.
    EXPECT_EQ(log[log.size() - 2], "15 50 660 FFFFFF Verkaufswert:   880");
    EXPECT_EQ(log.back(), "15 50 630 FFFFFF Bitte Raumschiff wählen!");
}

// Player 1's sellable ships are 2 and 9; the others are busy, away or not his.
void Flotte(Spiel& s) {
    s.Neu(2, 1);
    s.Neu(4, 1).Zustand = ZustandWerftBau;
    // Each ship from here on, except 9, fails on a single point: state, owner, target or partner.
    // If the search dropped one of these conditions, a further number would turn up in the panels.
    s.Neu(5, 1, 2);
    s.Neu(6, 1).ZielStern = 12;
    s.Neu(7, 1).Partner = 8;
    s.Neu(8, 5).Zustand = ZustandGekoppelt;
    s.Neu(9, 3);
    s.Neu(10, 1).Zustand = ZustandUnterwegs;
    s.Neu(11, 3).Zustand = ZustandAngriff;
}

TEST(SchiffVerkaufen, UpAndDownVisitOnlySellableShips) {
    struct Fall {
        const char* tasten;
        std::vector<int> panels;
        int verkauft;  // 0: Esc
    };
    // The first panel is the ship chosen at the start, then one follows for each step: from 2, up
    // wraps round to 9. Other keys draw nothing.
    const Fall faelle[] = {
        {"key up\nkey up\nkey down\nkey esc\n", {2, 9, 2, 9}, 0},
        {"key down\nkey enter\n", {2, 9}, 9},
        {"key X\nkey 3\nkey back\nkey enter\n", {2}, 2},
    };
    for (const Fall& c : faelle) {
        Spiel s(c.tasten);
        Flotte(s);
        const auto vorher = s.f.Schiffe;
        ASSERT_TRUE(s.Verkaufen()) << c.tasten;
        EXPECT_EQ(s.Panels(), c.panels) << c.tasten;
        EXPECT_EQ(s.Texte(50, 630).size(), 1u) << "the prompt only at the start";
        // A record may be empty afterwards only if it was sold or was already free, as 1, 3 and 12
        // are.
        for (int nr = 1; nr <= 12; ++nr)
            EXPECT_EQ(s.f.Schiffe(nr).TypKuerzel.empty(), nr == c.verkauft || vorher(nr).TypKuerzel.empty())
                << c.tasten << " " << nr;
    }
    // The only sellable ship stays chosen.
    Spiel s("key up\nkey down\nkey esc\n");
    s.Neu(6, 1);
    ASSERT_TRUE(s.Verkaufen());
    EXPECT_EQ(s.Panels(), (std::vector<int>{6, 6, 6}));
}

// Space opens the entry at 0. The first Enter only takes the number and moves to the first
// sellable ship from there on; it needs the second Enter to sell. After 4, for example, the search
// passes over the ships up to 8 and stops at 9. Esc ends the whole sale, so the Enter behind it
// sells nothing.
TEST(SchiffVerkaufen, NumberEntryIsHeldToTheShipCountAndOnlyChooses) {
    struct Fall {
        const char* tasten;
        std::vector<std::string> nummern;
        std::vector<int> panels;
        int verkauft;
    };
    const Fall faelle[] = {
        // 75 would pass the 60 ships: 7 stays, and the search begins at 7.
        {"key 7\nkey 5\nkey enter\nkey enter\n", {"Nummer:    0", "Nummer:    7"}, {2, 9}, 9},
        {"key 4\nkey 0\nkey back\nkey enter\nkey enter\n",
         {"Nummer:    0", "Nummer:    4", "Nummer:   40", "Nummer:    4"},
         {2, 9},
         9},
        // 0 starts at record 1; past the last sellable ship the search wraps.
        {"key enter\nkey enter\n", {"Nummer:    0"}, {2, 2}, 2},
        {"key 6\nkey 0\nkey enter\nkey enter\n", {"Nummer:    0", "Nummer:    6", "Nummer:   60"}, {2, 2}, 2},
        {"key 3\nkey esc\nkey enter\n", {"Nummer:    0", "Nummer:    3"}, {2}, 0},
    };
    for (const Fall& c : faelle) {
        Spiel s(std::string("key space\n") + c.tasten);
        Flotte(s);
        // Raised after the fleet is set up: the records from 13 to 60 stay free, but their numbers
        // can be typed in.
        s.f.AnzahlSchiffe = 60;
        const Long geld = s.f.Geld(1);
        ASSERT_TRUE(s.Verkaufen()) << c.tasten;
        EXPECT_EQ(s.Texte(50, 690, "FF0000"), c.nummern) << c.tasten;
        EXPECT_EQ(s.Panels(), c.panels) << c.tasten;
        if (c.verkauft) {
            EXPECT_TRUE(s.f.Schiffe(c.verkauft).TypKuerzel.empty()) << c.tasten;
            // Once a number is taken, blanks are printed over it, in the default colour of Texte
            // instead of the red of the entry.
            EXPECT_EQ(s.Texte(50, 690), std::vector<std::string>{"             "}) << c.tasten;
        } else {
            EXPECT_EQ(s.f.Geld(1), geld) << c.tasten;
        }
    }
}

TEST(SchiffVerkaufen, NothingToSell) {
    Spiel s("key enter\n");
    Flotte(s);
    // With 2 and 9 in the dock no ship is left to choose. The sale then ends before any panel or
    // prompt, and the Enter waiting in the script changes nothing.
    for (int nr : {2, 9}) s.f.Schiffe(nr).Zustand = ZustandWerftReparatur;
    const auto vorher = s.f.Schiffe;
    ASSERT_TRUE(s.Verkaufen());
    EXPECT_TRUE(s.t.fenster->Log().empty());
    EXPECT_TRUE(s.f.Schiffe == vorher);
    EXPECT_EQ(s.f.Geld(1), 1000);
}

TEST(SchiffVerkaufen, TheShipCursorMovesToThePlayersNextShip) {
    struct Fall {
        Integer cursor;
        int verkauft;
        Integer danach;
    };
    const Fall faelle[] = {
        {9, 9, 10},  // any state counts
        {2, 2, 4},
        {6, 2, 6},  // another ship's cursor stays
    };
    for (const Fall& c : faelle) {
        // The choice starts at ship 2, so one step up wraps to 9 before the sale.
        Spiel s(c.verkauft == 9 ? "key up\nkey enter\n" : "key enter\n");
        Flotte(s);
        s.f.SchiffCursor = c.cursor;
        ASSERT_TRUE(s.Verkaufen());
        EXPECT_EQ(s.f.SchiffCursor, c.danach) << c.verkauft;
    }
    // The search wraps, and finds nothing when the player has no other ship.
    {
        Spiel s("key enter\n");
        // Ship 3 belongs to player 2 and must be passed over when the search wraps from 9. Ship 5
        // is away and cannot be sold, which leaves 9 as the first choice, yet the cursor may move
        // to it.
        s.Neu(3, 1, 2);
        s.Neu(5, 1).ZielStern = 12;
        s.Neu(9, 1);
        s.f.SchiffCursor = 9;
        ASSERT_TRUE(s.Verkaufen());
        EXPECT_EQ(s.f.SchiffCursor, 5);
    }
    {
        Spiel s("key enter\n");
        s.Neu(9, 1);
        s.f.SchiffCursor = 9;
        ASSERT_TRUE(s.Verkaufen());
        // 0 stands for no ship: the record just sold must not be found again.
        EXPECT_EQ(s.f.SchiffCursor, 0);
    }
}

}  // namespace
}  // namespace talvoran::test
