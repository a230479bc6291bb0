// The ship orders: choosing the ship by key, number and pick, the orders offered for it, the menu,
// the dispatch, the refusal that offers the menu again, and the closing steps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/keymap.h"
#include "support/flotte.h"
#include "support/kleine_galaxie.h"

namespace talvoran::test {
namespace {

// The menu texts as the player sees them: 19 characters, some 18.
const std::string Start = "Start              ";
const std::string Teleportieren = "Teleportieren      ";
// The two lengths of Beladen, Betanken and Angriff are not interchangeable. They tell apart orders
// that read alike on the screen: buying at SOL III gives the 18-character Beladen, loading from a
// planet or a station the 19-character one. A wrong length in an expected list fails the test.
const std::string Beladen19 = "Beladen            ";
const std::string Beladen18 = "Beladen           ";
const std::string Betanken18 = "Betanken          ";
const std::string Betanken19 = "Betanken           ";
const std::string Entladen = "Entladen          ";
const std::string Ankoppeln = "Ankoppeln          ";
const std::string Trennen = "Trennen            ";
const std::string Angriff18 = "Angriff           ";
const std::string Angriff19 = "Angriff            ";
const std::string AngriffBeenden = "Angriff beenden    ";
const std::string Notruf = "Notruf             ";
const std::string Handeln = "Handeln            ";
const std::string Reparatur = "Reparatur          ";
const std::string GeraetAusliefern = "Gerät ausliefern   ";
const std::string PortalInstallieren = "Portal installieren";

// Player 1 of two at the turn. Planets 11..20 in system 1, 21..30 in system 2, 31..40 in
// system 3 with the pirates' headquarters at 35.
struct Spiel : Befehlsspiel {
    explicit Spiel(const std::string& tasten = "") : Befehlsspiel(tasten) {
        HandgemachteGalaxie(f, {{"System1", 0, 50}, {"System2", 100, 0}, {"System3", 10, 60}});
        SpielerEinsAmZug(f);
        WareUeberall(f, 1);
        // This makes planet 35 the headquarters for the cases that attack or try to load there.
        f.Schiffe(Piratenhauptquartier).ZielStern = 35;
        // Twenty records count although most tests fill only a few, so the ship search also runs
        // over records that are not in use.
        f.AnzahlSchiffe = 20;
    }

    // A ship of the type (1..6) with a full tank, nothing aboard; the pirates' and traders' records
    // are not counted.
    Schiff& Neu(int nr, int typ, Integer besitzer, Integer stern, Integer zustand = ZustandGelandet) {
        // The reference points into the fleet itself, so a test can go on setting cargo, partner
        // or fuel on the result.
        Schiff& s = SchiffVomTyp(f, nr, typ, besitzer, stern, zustand);
        // The count only grows: ship 5 leaves it at 20, ship 30 would raise it to 30. Numbers from
        // 1000 up must not raise it.
        if (nr > f.AnzahlSchiffe && nr < 1000) f.AnzahlSchiffe = Integer(nr);
        return s;
    }

    // True means that the action came to its end by itself. False means that the scripted keys ran
    // out while it was still waiting for input.
    bool Anweisen() {
        return t.Ausfuehren([&] { f.RAUMSCHIFFE_ANWEISEN(); });
    }
    // The menu entries shown at (200, 630), erasures left out.
    std::vector<std::string> Menue() const {
        std::vector<std::string> r;
        // Each redraw of the entry adds one text, so the list is the path of the menu cursor and
        // not the set of orders on offer.
        for (const std::string& z : Eintraege(200, 630)) r.push_back(Ansi(z));
        return r;
    }
};

// Builds a key script for the Spiel constructor, one line per key press. With mal at 0 the script
// is empty.
std::string Tasten(const std::string& taste, int mal) {
    std::string r;
    for (int i = 0; i < mal; ++i) r += "key " + taste + "\n";
    return r;
}

TEST(RaumschiffeAnweisen, UpAndDownStepThroughThePlayersShipsAndWrap) {
    // From 8, Up finds 15 and then wraps to 3. Down wraps back to 15 and then finds 8 again.
    Spiel s("key up\nkey up\nkey down\nkey down\nkey esc\n");
    for (int nr = 1; nr <= 20; ++nr) s.Neu(nr, 1, 2, 12);
    for (int nr : {3, 8, 15}) s.Neu(nr, 1, 1, 12);
    // It lies between 8 and 15, so stepping in either direction has to pass over it as well as
    // over the other player's ships.
    s.f.Schiffe(9) = Schiff{};  // a free record
    s.f.SchiffCursor = 8;
    // A copy of the whole fleet, taken after the set-up, so that a write to any ship during the
    // selection shows up at the end.
    const auto vorher = s.f.Schiffe;

    ASSERT_TRUE(s.Anweisen());

    EXPECT_EQ(s.Panels(), (std::vector<int>{8, 15, 3, 15, 8}));
    EXPECT_EQ(s.Texte(50, 630), std::vector<std::string>{"Bitte Raumschiff wählen!"});
    EXPECT_EQ(s.f.SchiffCursor, 8);
    EXPECT_TRUE(s.f.Schiffe == vorher);
}

TEST(RaumschiffeAnweisen, PageUpAndPageDownSearchFromElevenRecordsOn) {
    Spiel s("key pgup\nkey pgup\nkey pgup\nkey pgdn\nkey pgdn\nkey esc\n");
    // The wrap depends on this count: 25 + 11 = 36 lies past 30, so the search goes on from record
    // 1.
    s.f.AnzahlSchiffe = 30;
    for (int nr : {3, 12, 13, 14, 15, 25}) s.Neu(nr, 1, 1, 12);
    // The highest record belongs to the other player, so the downward search that wraps to 30
    // cannot stop there and has to go on to 25.
    s.Neu(30, 1, 2, 12);

    ASSERT_TRUE(s.Anweisen());

    // 3 → 14 (not 12 or 13); 14 → 25; 25 → past the end to 1, then 3; 3 → below 1 to 30, down to
    // 25; 25 → 14 (not 15).
    EXPECT_EQ(s.Panels(), (std::vector<int>{3, 14, 25, 3, 25, 14}));
    // Paging only shows ships. Esc leaves the cursor at its starting value of 0.
    EXPECT_EQ(s.f.SchiffCursor, 0);
}

TEST(RaumschiffeAnweisen, NumberEntryChoosesTheFirstOwnShipFromTheNumberOn) {
    struct Fall {
        // The keys pressed between the Space that opens the number entry and the Enter that closes
        // it.
        const char* tasten;
        // The number as drawn after each change. A key that changes nothing adds no text, so the
        // refused fourth digit leaves no trace here.
        std::vector<std::string> nummern;
        // The ship whose panel appears after Enter. In the first case the number is 12 and the
        // next own ship from there on is 15.
        int schiff;
    };
    const Fall faelle[] = {
        // A fourth digit would pass 999; Backspace drops the last digit.
        {"key 1\nkey 2\nkey 3\nkey 4\nkey back\n",
         {"Nummer:   0", "Nummer:   1", "Nummer:  12", "Nummer: 123", "Nummer:  12"},
         15},
        // 0 starts at record 1.
        {"", {"Nummer:   0"}, 3},
        // Another player's ship: the next own one above it.
        {"key 9\n", {"Nummer:   0", "Nummer:   9"}, 15},
        // Past the last own ship the search wraps from 1000 to 1.
        {"key 9\nkey 9\nkey 9\n", {"Nummer:   0", "Nummer:   9", "Nummer:  99", "Nummer: 999"}, 3},
        {"key 8\nkey X\nkey up\n", {"Nummer:   0", "Nummer:   8"}, 8},
    };
    for (const Fall& c : faelle) {
        // This Enter only closes the number entry. Accepting the ship would take a second one, and
        // Esc comes instead.
        Spiel s(std::string("key space\n") + c.tasten + "key enter\nkey esc\n");
        // Makes the entry 9 hit a ship that exists but is not the player's, so the search has to
        // move on to 15.
        s.Neu(9, 1, 2, 12);
        for (int nr : {3, 8, 15}) s.Neu(nr, 1, 1, 12);

        ASSERT_TRUE(s.Anweisen()) << c.tasten;

        // The numbers are drawn in red, so asking for that colour keeps them apart from the blank
        // text checked next.
        EXPECT_EQ(s.Texte(50, 660, "FF0000"), c.nummern) << c.tasten;
        // One blank text at the place of the number: the entry line is wiped once, after Enter.
        EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"             "}) << c.tasten;
        EXPECT_EQ(s.Panels(), (std::vector<int>{3, c.schiff})) << c.tasten;
        EXPECT_EQ(s.f.SchiffCursor, 0) << "the ship is only shown, not accepted";
    }
}

TEST(RaumschiffeAnweisen, EscInTheNumberEntryEndsTheWholeAction) {
    // The last Enter must stay without effect. If Esc closed only the number entry, Enter would
    // accept the ship shown and the cursor would no longer be 0.
    Spiel s("key space\nkey 8\nkey esc\nkey enter\n");
    for (int nr : {3, 8}) s.Neu(nr, 1, 1, 12);
    ASSERT_TRUE(s.Anweisen());
    EXPECT_EQ(s.Panels(), std::vector<int>{3});
    EXPECT_EQ(s.f.SchiffCursor, 0);
    // The number is the last thing drawn. Leaving by Esc does not wipe the entry line, unlike
    // leaving by Enter.
    EXPECT_EQ(s.t.fenster->Log().back(), "15 50 660 FF0000 Nummer:   8");
}

// While the next ship's panel is drawn only an Enter stays posted: it accepts that ship, any other
// key is dropped and the choice goes on.
TEST(RaumschiffeAnweisen, OnlyAnEnterArrivingWhileTheNextShipIsShownIsKept) {
    struct Fall {
        Integer taste;  // posted while ship 6 is drawn
        // The script read after that. With Return already posted it needs no Enter of its own; the
        // other two cases accept ship 6 with a scripted one.
        const char* tasten;
    };
    const Fall faelle[] = {
        {plat::vk::Return, "key up\nkey esc\n"},
        {plat::vk::Escape, "key up\nkey enter\nkey esc\n"},
        {plat::vk::Down, "key up\nkey enter\nkey esc\n"},
    };
    for (const Fall& c : faelle) {
        Spiel s(c.tasten);
        s.Neu(2, 1, 1, 12);
        s.Neu(6, 1, 1, 12);
        // The hook has to be in place before the action starts. It runs inside the drawing of the
        // panel, which is how the key arrives halfway through.
        s.t.fenster->printHook = [&](const std::string& text) {
            if (text.ends_with("SST  6")) s.f.Form_KeyDown(c.taste, 0);
        };

        ASSERT_TRUE(s.Anweisen()) << c.taste;

        // A Down that was kept would bring ship 2 up again as a third panel, and an Escape that
        // was kept would end the action before the cursor reaches 6.
        EXPECT_EQ(s.Panels(), (std::vector<int>{2, 6})) << c.taste;
        EXPECT_EQ(s.f.SchiffCursor, 6) << c.taste;
        EXPECT_EQ(s.Menue(), std::vector<std::string>{Start}) << c.taste;
    }
}

TEST(RaumschiffeAnweisen, NoShipNoWord) {
    Spiel s("key enter\n");
    // The only ship belongs to player 2, so the action returns before it draws, waits or reads the
    // Enter.
    s.Neu(1, 1, 2, SolIII);
    ASSERT_TRUE(s.Anweisen());
    EXPECT_TRUE(s.t.fenster->Log().empty());
    EXPECT_EQ(s.t.fenster->NowMs(), 0u);
}

TEST(RaumschiffeAnweisen, AShipInTheSpacedocksIsRefusedAfterEnter) {
    Spiel s("key enter\n");
    s.Neu(4, 1, 1, SolIII, ZustandWerftReparatur);
    const auto vorher = s.t.fenster->NowMs();
    ASSERT_TRUE(s.Anweisen());
    EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Raumschiff ist in der Werft!"});
    // The message stays for at least a second, and then the action ends without another key.
    EXPECT_GE(s.t.fenster->NowMs() - vorher, 1000u);
    // The spacedock check comes before the ship is accepted, so the cursor is not moved.
    EXPECT_EQ(s.f.SchiffCursor, 0);
    EXPECT_TRUE(s.Menue().empty());
}

TEST(RaumschiffeAnweisen, NoOrderPossibleAfterEnterButTheShipIsRemembered) {
    // A full station at SOL III: nothing to do.
    Spiel s("key enter\n");
    s.Neu(4, 5, 1, SolIII).Laderaum = 90;
    ASSERT_TRUE(s.Anweisen());
    EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Keine Anweisung möglich!"});
    // Here the ship is accepted first and its orders are looked up afterwards. The cursor
    // therefore stays on 4 although no menu follows.
    EXPECT_EQ(s.f.SchiffCursor, 4);
    EXPECT_TRUE(s.Menue().empty());
}

// A key that arrives in the same pass as the pick is lost to the pick, hence the X in front.
TEST(RaumschiffeAnweisen, APickGoesStraightToTheMenu) {
    Spiel s("key X\nkey esc\n");
    s.Neu(2, 1, 1, 12);
    s.Neu(8, 1, 1, SolIII);
    // A pick is handed over in this field as a ship number. The action takes it and sets the field
    // back to -1.
    s.f.KlickSchiff = 8;
    ASSERT_TRUE(s.Anweisen());
    // Ship 2 is still drawn first, because the pick is handled only once the selection is running.
    EXPECT_EQ(s.Panels(), (std::vector<int>{2, 8}));
    EXPECT_EQ(s.f.KlickSchiff, -1);
    EXPECT_EQ(s.f.SchiffCursor, 8);
    // The heading is drawn at the place of the prompt. Its padding makes it 35 characters long,
    // enough to cover the 24 of the prompt.
    EXPECT_EQ(s.Texte(50, 630),
              (std::vector<std::string>{"Bitte Raumschiff wählen!", "Anweisung:" + std::string(25, ' ')}));
    EXPECT_EQ(s.Menue(), std::vector<std::string>{Start});
}

TEST(RaumschiffeAnweisen, APickThatCannotBeTakenLeavesTheShipShownAndWaits) {
    for (bool werft : {true, false}) {
        // Ship 8, in the spacedocks or a station with nothing to do, is picked.
        const auto aufbau = [werft](Spiel& s) {
            // Ship 2 has the lowest number and is shown first, so the panel of ship 8 can only
            // come from the pick.
            s.Neu(2, 1, 1, 12);
            if (werft)
                s.Neu(8, 1, 1, SolIII, ZustandWerftBau);
            else
                s.Neu(8, 5, 1, SolIII);
            s.f.KlickSchiff = 8;
        };
        // Nothing else to do: the selection loop waits with the picked ship shown.
        {
            Spiel s("key X\n");
            aufbau(s);
            // The keys run out while the selection is still waiting. A pick that cannot be taken
            // does not end the action, whereas Enter on the same ship does.
            EXPECT_FALSE(s.Anweisen());
            EXPECT_EQ(s.Panels(), (std::vector<int>{2, 8}));
            // The pick is turned down without a message.
            EXPECT_TRUE(s.Texte(50, 660).empty());
            // The same order of checks as with Enter: a ship in the spacedocks is turned down
            // before the cursor is set, a ship without orders after it.
            EXPECT_EQ(s.f.SchiffCursor, werft ? 0 : 8);
        }
        // Enter then is answered as usual.
        {
            Spiel s("key X\nkey enter\n");
            aufbau(s);
            EXPECT_TRUE(s.Anweisen());
            EXPECT_EQ(s.Texte(50, 660),
                      std::vector<std::string>{werft ? "Raumschiff ist in der Werft!" : "Keine Anweisung möglich!"});
        }
    }
}

TEST(RaumschiffeAnweisen, OrdersOfferedForTheShip) {
    struct Fall {
        const char* was;
        std::function<void(Spiel&)> aufbau;  // ship 5 is the one ordered
        // The entries in menu order, from the first one shown upwards.
        std::vector<std::string> menue;
    };
    // A station with 90 tons of room. It returns the reference, so that a case can set cargo in
    // the same statement.
    const auto station = [](Spiel& s, int nr, Integer besitzer, Integer stern) -> Schiff& {
        Schiff& st = s.Neu(nr, 5, besitzer, stern);
        st.Laderaum = 90;
        return st;
    };
    // The types used here are 1 for a freighter, 2 for a tanker, 3 for a cruiser, 5 for a station
    // and 6 for a large freighter. Stations are not offered Start.
    const Fall faelle[] = {
        {"a freighter idle at SOL III", [](Spiel& s) { s.Neu(5, 1, 1, SolIII).Laderaum = 10; }, {Start}},
        {"with fuel to take", [](Spiel& s) { s.Neu(5, 1, 1, SolIII).Treibstoff = 29.5f; }, {Start, Betanken18}},
        {"the portal invention, 100 t empty",
         [](Spiel& s) {
             s.f.Erfindung(ErfindungPortal, 1) = An;
             s.Neu(5, 1, 1, SolIII).Laderaum = 100;
         },
         {Start, Beladen19}},
        {"portal and repair kits: the kit's text wins",
         [](Spiel& s) {
             s.f.Erfindung(ErfindungPortal, 1) = An;
             s.f.Erfindung(ErfindungReparaturset, 1) = An;
             s.Neu(5, 1, 1, SolIII).Laderaum = 100;
         },
         {Start, Beladen18}},
        {"devices need two tons free",
         [](Spiel& s) {
             // 10 - 8 leaves exactly the two tons needed. The next case has 10 - 9 = 1 ton, and
             // the portal offer does not help there because it wants 100 tons empty.
             s.f.Erfindung(ErfindungGeraete, 1) = An;
             Schiff& f = s.Neu(5, 1, 1, SolIII);
             f.Laderaum = 10;
             f.Beladung = 8;
         },
         {Start, Beladen18}},
        {"devices with one ton free: nothing to buy",
         [](Spiel& s) {
             s.f.Erfindung(ErfindungGeraete, 1) = An;
             s.f.Erfindung(ErfindungPortal, 1) = An;
             Schiff& f = s.Neu(5, 1, 1, SolIII);
             f.Laderaum = 10;
             f.Beladung = 9;
         },
         {Start}},
        {"a coupled station at SOL III can take a repair kit",
         [](Spiel& s) {
             s.f.Erfindung(ErfindungReparaturset, 1) = An;
             // The coupling is entered on both sides. The partner is under way, so Trennen is not
             // offered, unlike in the later case where it stands at the planet.
             s.Neu(5, 5, 1, SolIII, ZustandGekoppelt).Partner = 6;
             s.Neu(6, 1, 1, SolIII, ZustandUnterwegs).Partner = 5;
         },
         {Beladen18}},
        {"loading from a station and from the planet; unloading into the station",
         [station](Spiel& s) {
             Schiff& f = s.Neu(5, 1, 1, 12);
             f.Laderaum = 10;
             f.Beladung = 5;
             // The cargo entry and the total in Beladung have to agree: 5 tons of one ware make a
             // Beladung of 5 and leave 5 of the 10 tons free.
             f.Ladung(1) = 5;
             station(s, 7, 2, 12).Beladung = 3;
             // The stock counts in hundredths of a ton, so 100 is the smallest amount that can be
             // loaded. The next case has 99 and gets no offer.
             s.f.Sterne(12).Bestand = 100;
         },
         {Start, Beladen19, Beladen19, Entladen}},
        {"less than a ton in stock, and the station is coupled",
         [station](Spiel& s) {
             s.Neu(5, 1, 1, 12).Laderaum = 10;
             Schiff& st = station(s, 7, 2, 12);
             st.Beladung = 3;
             // Being coupled takes the station out as a source, although 3 tons are aboard.
             st.Zustand = ZustandGekoppelt;
             st.Partner = 8;
             s.f.Sterne(12).Bestand = 99;
         },
         {Start}},
        {"no loading at the pirates' headquarters",
         [station](Spiel& s) {
             s.Neu(5, 6, 1, 35).Laderaum = 200;
             station(s, 7, 2, 35).Beladung = 3;
             // Five tons in stock and a loaded station would give two offers at another planet.
             // Here both are left out.
             s.f.Sterne(35).Bestand = 500;
         },
         {Start}},
        {"a tanker at SOL III with room",
         [](Spiel& s) {
             Schiff& t = s.Neu(5, 2, 1, SolIII);
             t.Laderaum = 10;
             // With the kit already aboard, the offer can only come from the free room.
             t.Ladung(LadungReparaturset) = 1;
         },
         {Start, Beladen18}},
        {"a full tanker at SOL III without a kit",
         [](Spiel& s) { s.Neu(5, 2, 1, SolIII).Laderaum = 0; },
         {Start, Beladen18}},
        {"a full tanker at SOL III with a kit; no repair-kit offer for tankers",
         [](Spiel& s) {
             s.f.Erfindung(ErfindungReparaturset, 1) = An;
             Schiff& t = s.Neu(5, 2, 1, SolIII);
             t.Ladung(LadungReparaturset) = 1;
         },
         {Start}},
        {"a tanker and a freighter at a station with fuel units",
         [station](Spiel& s) {
             Schiff& t = s.Neu(5, 2, 1, 12);
             t.Laderaum = 10;
             t.Treibstoff = 3;
             // Super fuel alone is enough for the Betanken entry to appear. Whether the ship can
             // use it is decided when the order runs, and it may then be refused.
             station(s, 7, 2, 12).Ladung(LadungSupersprit) = 1;
         },
         {Start, Beladen18, Betanken19}},
        {"a station refuels from its own units",
         [station](Spiel& s) {
             Schiff& st = station(s, 5, 1, 12);
             st.Ladung(LadungTank) = 4;
             st.Beladung = 4;
             st.Treibstoff = 12;
         },
         {Betanken19}},
        {"a station and an empty freighter of the player",
         [station](Spiel& s) {
             station(s, 5, 1, 12);
             s.Neu(6, 1, 2, 12);               // another player's
             s.Neu(7, 1, 1, 12).Beladung = 1;  // loaded
             s.Neu(8, 6, 1, 12);               // a large freighter
             // The only ship that meets every condition: the player's own, small, empty and at the
             // planet.
             s.Neu(9, 1, 1, 12);
         },
         {Ankoppeln}},
        {"a coupled station whose freighter is at the planet",
         [](Spiel& s) {
             s.Neu(5, 5, 1, 12, ZustandGekoppelt).Partner = 6;
             // The freighter has to stand at the planet of the station for Trennen to be offered.
             s.Neu(6, 1, 1, 12).Partner = 5;
         },
         {Trennen}},
        {"a cruiser and a stranger at the planet",
         [](Spiel& s) {
             s.Neu(5, 3, 1, 12);
             s.Neu(2, 1, 1, 12);                    // own
             s.Neu(3, 1, 2, 12, ZustandUnterwegs);  // travelling there
             s.Neu(4, 1, 2, 12, ZustandAngriff);
         },
         {Start, Angriff18}},
        {"the first stranger is a coupled station",
         [](Spiel& s) {
             s.Neu(5, 3, 1, 12);
             // The lowest stranger decides the entry. Record 3 comes before 4, so the coupled
             // station sets the text and not its freighter.
             s.Neu(3, 5, 2, 12, ZustandGekoppelt).Partner = 4;
             s.Neu(4, 1, 2, 12).Partner = 3;
         },
         {Start, Angriff19}},
        {"a cruiser at the headquarters planet",
         [](Spiel& s) {
             s.Neu(5, 3, 1, 35);
             s.Neu(3, 3, 7, 35);
         },
         {Start, Angriff19}},
        {"no attack at SOL III",
         [](Spiel& s) {
             s.Neu(5, 3, 1, SolIII);
             s.Neu(3, 1, 2, SolIII);
         },
         {Start}},
        {"attacking", [](Spiel& s) { s.Neu(5, 3, 1, 12, ZustandAngriff).Partner = 3; }, {AngriffBeenden}},
        {"travelling",
         [](Spiel& s) {
             Schiff& f = s.Neu(5, 1, 1, 12, ZustandUnterwegs);
             f.HerkunftStern = 3;
             f.Treibstoff = 10;
             // Kit and damage together would give Reparatur on a landed ship. Under way, only the
             // call for help is left.
             f.Ladung(LadungReparaturset) = 1;
             f.Schaden = 20;
         },
         {Notruf}},
        {"a trader at the planet",
         [](Spiel& s) {
             s.Neu(5, 6, 1, 22);
             // A trader's record, above the counted ships. Its destination alone puts the trader
             // at planet 22.
             s.f.Schiffe(1007).ZielStern = 22;
         },
         {Start, Handeln}},
        {"a repair kit, devices and a portal aboard at a planet without a portal",
         [](Spiel& s) {
             Schiff& f = s.Neu(5, 1, 1, 22);
             f.Ladung(LadungReparaturset) = 1;
             f.Schaden = 1;
             f.Ladung(LadungGeraete) = 2;
             f.Ladung(LadungPortal) = 1;
         },
         {Start, Reparatur, GeraetAusliefern, PortalInstallieren}},
        {"a planet with a portal",
         [](Spiel& s) {
             // The portal at the planet replaces the installing order with the teleport order,
             // although the ship has a portal aboard.
             s.f.Sterne(22).Portal = An;
             s.Neu(5, 4, 1, 22).Ladung(LadungPortal) = 1;
         },
         {Start, Teleportieren}},
    };
    for (const Fall& c : faelle) {
        // The longest menu has four entries, so six Ups run past the end of each one.
        Spiel s("key enter\n" + Tasten("up", 6) + "key esc\n");
        c.aufbau(s);
        // Makes ship 5 the first one shown, so that Enter accepts it even where the case has own
        // ships with lower numbers.
        s.f.SchiffCursor = 5;

        ASSERT_TRUE(s.Anweisen()) << c.was;

        // The menu starts on the first order and Up walks to the last, where it stays.
        std::vector<std::string> erwartet;
        // Seven texts, the first entry and one per Up. A menu of two gives entries 0, 1, 1, 1, 1,
        // 1, 1, because Up on the last entry draws it again.
        for (std::size_t k = 0; k <= 6; ++k) erwartet.push_back(Ansi(c.menue[std::min(k, c.menue.size() - 1)]));
        EXPECT_EQ(s.Menue(), erwartet) << c.was;
        EXPECT_EQ(s.f.SchiffCursor, 5) << c.was;
    }
}

TEST(RaumschiffeAnweisen, ATeleportedShipCannotCallForHelp) {
    Spiel s("key enter\n");
    Schiff& f = s.Neu(5, 1, 1, 22, ZustandUnterwegs);
    // The negative origin marks the teleport. With a positive one, as in the travelling case
    // above, Notruf would be offered.
    f.HerkunftStern = -12;
    f.Restdauer = 1;
    s.f.SchiffCursor = 5;
    ASSERT_TRUE(s.Anweisen());
    EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Keine Anweisung möglich!"});
}

TEST(RaumschiffeAnweisen, TheFirstLetterStepsThroughTheEntriesWithIt) {
    Spiel s("key enter\nkey B\nkey B\nkey B\nkey S\nkey esc\n");
    s.f.Erfindung(ErfindungReparaturset, 1) = An;
    // The missing fuel adds Betanken to the Beladen of the repair kit, so two entries begin with
    // B. The third B wraps to the first of them.
    s.Neu(5, 1, 1, SolIII).Treibstoff = 10;
    ASSERT_TRUE(s.Anweisen());
    EXPECT_EQ(s.Menue(), (std::vector<std::string>{Start, Beladen18, Betanken18, Beladen18, Start}));
}

TEST(RaumschiffeAnweisen, TheChosenOrderRunsForTheShip) {
    // Order 14 runs for the ship chosen, not for the one shown first.
    Spiel s("key up\nkey enter\nkey enter\n");
    s.Neu(2, 1, 1, 12);
    Schiff& f = s.Neu(6, 1, 1, 21, ZustandUnterwegs);
    f.HerkunftStern = 3;
    f.Restdauer = 40;
    ASSERT_TRUE(s.Anweisen());
    EXPECT_EQ(s.Menue(), std::vector<std::string>{Notruf});
    EXPECT_EQ(s.f.SchiffCursor, 6);
    EXPECT_EQ(s.f.Schiffe(6).ZielStern, 3);
    EXPECT_EQ(s.f.Schiffe(6).HerkunftStern, 21);
    // Origin and destination change places, and the way back takes as long as the part already
    // flown: of 100, 40 were left, so 60 lie behind the ship.
    EXPECT_EQ(s.f.Schiffe(6).Restdauer, 100 - 40);
    EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Notruf erhalten. Schiff kehrt um!"});
}

TEST(RaumschiffeAnweisen, EscInTheMenuKeepsOnlyTheCursor) {
    Spiel s("key enter\nkey esc\n");
    s.Neu(2, 1, 1, 12);
    const auto vorher = s.f.Schiffe;
    ASSERT_TRUE(s.Anweisen());
    EXPECT_TRUE(s.f.Schiffe == vorher);
    // Enter had already accepted the ship, so the cursor stays on it although no order was given.
    EXPECT_EQ(s.f.SchiffCursor, 2);
    EXPECT_EQ(s.Menue(), std::vector<std::string>{Start});
}

TEST(RaumschiffeAnweisen, ARefusedOrderOffersTheMenuAgainOnItsFirstEntry) {
    // Refuelling from a station that holds only super fuel, without the invention.
    Spiel s("key enter\nkey up\nkey enter\nkey up\nkey esc\n");
    Schiff& f = s.Neu(2, 1, 1, 12);
    f.Treibstoff = 10;
    Schiff& st = s.Neu(7, 5, 2, 12);
    st.Laderaum = 90;
    st.Ladung(LadungSupersprit) = 5;
    st.Beladung = 5;
    // The red ground shows which area the refusal clears. It has to be painted before the action
    // runs.
    s.f.KastenFuellen(40, 655, 490, 730, Rot);
    ASSERT_TRUE(s.Anweisen());

    EXPECT_EQ(s.Texte(50, 690), std::vector<std::string>{"Nur Supersprit vorhanden!"});
    // The heading appears once although the menu is offered twice: after a refusal the choice
    // resumes in the menu and not at the ship selection.
    EXPECT_EQ(s.Texte(50, 630),
              (std::vector<std::string>{"Bitte Raumschiff wählen!", "Anweisung:" + std::string(25, ' ')}));
    // The third text is the menu offered again. It stands on Start and not on the refused
    // Betanken19.
    EXPECT_EQ(s.Menue(), (std::vector<std::string>{Start, Betanken19, Start, Betanken19}));
    // Black from (50, 660) to (480, 720) with both edges included. One pixel further right or down
    // the red is still there.
    EXPECT_EQ(s.t.flaeche().PixelAt(50, 660), Px(Schwarz));
    EXPECT_EQ(s.t.flaeche().PixelAt(480, 720), Px(Schwarz));
    EXPECT_EQ(s.t.flaeche().PixelAt(481, 720), Px(Rot));
    EXPECT_EQ(s.t.flaeche().PixelAt(480, 721), Px(Rot));
}

TEST(RaumschiffeAnweisen, RefusalStepAndClosingPause) {
    Spiel s;
    s.f.KastenFuellen(40, 640, 490, 730, Rot);
    const auto t0 = s.t.fenster->NowMs();
    EXPECT_EQ(s.f.BEFEHL_ABLEHNEN("Nicht genug Geld vorhanden!"), Befehlsende::Abgelehnt);
    // Exactly one second, on the clock of the test window.
    EXPECT_EQ(s.t.fenster->NowMs() - t0, 1000u);
    EXPECT_EQ(s.Texte(50, 690), std::vector<std::string>{"Nicht genug Geld vorhanden!"});
    // Two opposite corners of the cleared area and one point just outside each of its four sides.
    const std::vector<std::tuple<int, int, Farbwert>> punkte = {
        {50, 660, Schwarz}, {480, 720, Schwarz}, {49, 660, Rot}, {50, 659, Rot}, {481, 700, Rot}, {200, 721, Rot}};
    for (auto [x, y, farbe] : punkte) EXPECT_EQ(s.t.flaeche().PixelAt(x, y), Px(farbe)) << x << ", " << y;

    const auto t1 = s.t.fenster->NowMs();
    EXPECT_EQ(s.f.ABSCHLUSSPAUSE(), Befehlsende::Fertig);
    EXPECT_EQ(s.f.ABSCHLUSSPAUSE(2000), Befehlsende::Fertig);
    // 3000 in all, of which the second call asked for 2000, so the pause without an argument lasts
    // 1000 ms.
    EXPECT_EQ(s.t.fenster->NowMs() - t1, 3000u);
}

}  // namespace
}  // namespace talvoran::test
