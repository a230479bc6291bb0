// The new-game set-up: the questions, the capital entry, the name entries, the starting freighters,
// the pirate cruisers and the ship count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/spiel.h"

namespace talvoran::test {
namespace {

// The prints at one position, texts only.
std::vector<std::string> Ausgaben(const TestSpiel& t, const std::string& wo) {
    std::vector<std::string> v;
    for (const auto& z : t.fenster->Log())
        if (z.rfind(wo, 0) == 0) v.push_back(z.substr(wo.size()));
    return v;
}

std::string Zeilen(const std::vector<std::string>& tasten) {
    std::string s;
    for (const auto& k : tasten) s += (k.rfind("text ", 0) == 0 ? k : "key " + k) + "\n";
    return s;
}

// One player, 100 systems, low demand, no time limit: the set-up up to the capital entry.
const std::vector<std::string> kBisZumKapital = {"enter", "enter", "enter", "enter"};

// Runs the set-up alone (as the start timer calls it after the start question).
bool Einrichten(TestSpiel& t, const std::vector<std::string>& tasten) {
    t.fenster->AddScript(Zeilen(tasten));
    t.f().BuchstabenKuerzel(1) = "*";
    return t.Ausfuehren([&] { t.f().NEUES_SPIEL(); });
}

TEST(NeuesSpiel, CapitalEntry) {
    struct Fall {
        std::vector<std::string> tasten;
        Long kapital;
        std::vector<std::string> feld;  // every print of the field at (438, 280)
    };
    const Fall faelle[] = {
        {{"1", "0", "0", "0", "5"}, 1000, {"     1", "    10", "   100", "  1000"}},
        {{"1", "0", "0", "0", "0"}, 10000, {"     1", "    10", "   100", "  1000", " 10000"}},
        {{"1", "0", "0", "0", "0", "back"}, 1000, {"     1", "    10", "   100", "  1000", " 10000", "  1000"}},
        {{"1", "0", "0", "1", "0"}, 1001, {"     1", "    10", "   100", "  1001"}},
        {{"2", "0", "0", "0", "0"}, 2000, {"     2", "    20", "   200", "  2000"}},
        {{"0", "0", "4"}, 4, {"     0", "     0", "     4"}},
        {{"7", "space", "3"}, 3, {"     7", "     0", "     3"}},
        {{"back"}, 0, {"     0"}},
        {{"A", "esc", "up", "."}, 0, {}},
        {{}, 0, {}},
    };
    for (const Fall& c : faelle) {
        TestSpiel t;
        std::vector<std::string> tasten = kBisZumKapital;
        tasten.insert(tasten.end(), c.tasten.begin(), c.tasten.end());
        tasten.insert(tasten.end(), {"enter", "enter"});  // the capital, then an empty name
        ASSERT_TRUE(Einrichten(t, tasten));
        EXPECT_EQ(t.f().Geld(1), c.kapital) << c.tasten.size();
        EXPECT_EQ(Ausgaben(t, "15 438 280 FF0000 "), c.feld) << c.kapital;
    }
}

TEST(NeuesSpiel, OnePlayerWithCapital0StartsWith0AndAFreighterReadyAtSolIII) {
    TestSpiel t;
    ASSERT_TRUE(Einrichten(t, {"enter", "enter", "enter", "enter", "enter", "enter"}));
    auto& f = t.f();
    EXPECT_EQ(f.AnzahlSpieler, 1);
    EXPECT_EQ(f.Geld(1), 0);
    EXPECT_EQ(f.Rang(1), 1);
    EXPECT_EQ(f.SpielerName(1), "");
    const Schiff& s = f.Schiffe(1);
    EXPECT_EQ(s.TypName, "Frachter   ");
    EXPECT_EQ(s.TypKuerzel, "SST ");
    EXPECT_EQ(s.Zustand, ZustandGelandet);
    EXPECT_EQ(s.Restdauer, 0);
    EXPECT_EQ(s.ZielStern, SolIII);
    EXPECT_EQ(s.Besitzer, 1);
    EXPECT_EQ(s.Laderaum, 10);
    EXPECT_EQ(s.Treibstoff, 30.0f);
    EXPECT_EQ(f.Werftliste(1, 1), 0);
    // The freighter's price counts as a building payment of the one player.
    EXPECT_EQ(f.Statistik(WerftZahlungBau, EinzelspielerSpalte), 1000);
    EXPECT_EQ(f.AnzahlSchiffe, 6);
    for (int i = 2; i <= 6; ++i) EXPECT_EQ(f.Schiffe(i).Besitzer, BesitzerPiraten) << i;
    EXPECT_EQ(f.SternAnzahl10, 1000);
    EXPECT_EQ(f.Nachfrage, 1);
    EXPECT_EQ(f.Zeitlimit, Aus);
    EXPECT_EQ(f.AktuellerSpieler, 1);
}

TEST(NeuesSpiel, NameEntryTakesAnyCharacterUpToTenAndEmptyNames) {
    TestSpiel t;
    // Two players; player 1 types too much, deletes, types on; player 2 accepts an empty name.
    ASSERT_TRUE(
        Einrichten(t, {"down", "2", "enter", "enter", "enter", "enter", "enter",  // up to the capital
                       "text Jörg-Ä. 1 xy", "back", "up", "esc", "tab", "text ?!", "enter", "back", "esc", "enter"}));
    auto& f = t.f();
    EXPECT_EQ(f.AnzahlSpieler, 2);
    EXPECT_EQ(f.SpielerName(1), "Jörg-Ä. 1?"_a);
    EXPECT_EQ(f.SpielerName(2), "");
    const auto eins = Ausgaben(t, "15 518 320 FF0000 ");
    ASSERT_EQ(eins.size(), 12u);
    EXPECT_EQ(eins[9], "Jörg-Ä. 1 ");
    EXPECT_EQ(eins[10], "Jörg-Ä. 1 ");  // Backspace: the name and a blank over the dropped character
    EXPECT_EQ(eins[11], "Jörg-Ä. 1?");
    EXPECT_TRUE(Ausgaben(t, "15 518 360 FF0000 ").empty());
    const auto& log = t.fenster->Log();
    EXPECT_NE(std::find(log.begin(), log.end(), "15 30 320 FF0000 Name des 1. Spielers (max. 10 Zeichen):"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "15 30 360 FF0000 Name des 2. Spielers (max. 10 Zeichen):"), log.end());
}

std::string Datei(const std::string& pfad) {
    std::ifstream in(pfad);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(NeuesSpiel, ScriptedThreePlayerGame) {
    constexpr std::uint32_t kSaat = 31;
    TestSpiel t(Datei(TALVORAN_TEST_DIR "/frame/skripte/neues_spiel_drei_spieler.txt"), kSaat);
    ASSERT_EQ(t.Laufen().exitCode, 0);
    auto& f = t.f();

    EXPECT_EQ(f.AnzahlSpieler, 3);
    EXPECT_EQ(f.SternAnzahl10, 500);
    EXPECT_EQ(f.Nachfrage, 2);
    EXPECT_EQ(f.Zeitlimit, An);
    EXPECT_EQ(f.AktuellerSpieler, 1);
    EXPECT_EQ(f.SpielerName(1), "Anna");
    EXPECT_EQ(f.SpielerName(2), "Bernd Ö."_a);
    EXPECT_EQ(f.SpielerName(3), "Carla-Mari");
    EXPECT_EQ(f.SpielerName(7), "Piraten");

    // Every player saves for the cheapest of the first five inventions.
    Long billigste = f.ErfindungKosten(1);
    for (int n = 2; n <= 5; ++n) billigste = std::min(billigste, f.ErfindungKosten(n));
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(f.Geld(p), 2500) << p;
        EXPECT_EQ(f.Rang(p), 1) << p;
        const Schiff& s = f.Schiffe(p);
        EXPECT_EQ(s.TypKuerzel, "SST ") << p;
        EXPECT_EQ(s.Besitzer, p);
        EXPECT_EQ(s.Zustand, ZustandGelandet) << p;
        EXPECT_EQ(s.Restdauer, 0) << p;
        EXPECT_EQ(s.ZielStern, SolIII) << p;
        for (int k = 1; k <= 7; ++k) EXPECT_EQ(f.Werftliste(k, p), 0) << p;
        EXPECT_EQ(f.ForschungRest(p), billigste) << p;
    }
    EXPECT_EQ(f.Geld(4), 0);
    EXPECT_EQ(f.ForschungRest(4), 0);
    // Three players: no one-player counters.
    EXPECT_EQ(f.Statistik(WerftZahlungBau, EinzelspielerSpalte), 0);

    // The pirates: the reset's 15 draws first, then weapons and planet cruiser by cruiser.
    Zufall z;
    z.Saeen(kSaat);
    for (int i = 0; i < 15; ++i) z.Rnd();
    for (int i = 4; i <= 8; ++i) {
        const Schiff& s = f.Schiffe(i);
        EXPECT_EQ(s.Besitzer, BesitzerPiraten) << i;
        EXPECT_EQ(s.TypKuerzel, "FSS ");
        EXPECT_EQ(s.TypName, "Kreuzer    ");
        EXPECT_EQ(s.Zustand, ZustandGelandet);
        EXPECT_EQ(s.Schaden, 0);
        const int waffen = int(std::floor(double(z.Rnd()) * 9)) + 4;
        const int planet = int(std::floor(double(z.Rnd()) * 500)) + 11;
        EXPECT_EQ(s.Bewaffnung, waffen) << i;
        EXPECT_EQ(s.ZielStern, planet) << i;
        EXPECT_EQ(s.Treibstoff, 0.0f);
        EXPECT_EQ(s.Laderaum, 0);
    }
    EXPECT_EQ(f.AnzahlSchiffe, 8);
    EXPECT_TRUE(f.Schiffe(9).TypName.empty());

    // Then the galaxy and the main screen for player 1.
    EXPECT_TRUE(f.GalaxieVorhanden());
    EXPECT_EQ(Ausgaben(t, "15 30 28 FFFF00 "), (std::vector<std::string>{"Spieler  Anna"}));

    // Esc in the time question asks again from "nein".
    EXPECT_EQ(Ausgaben(t, "15 460 210 FF0000 "), (std::vector<std::string>{"nein", "  ja", "nein", "  ja"}));
    EXPECT_EQ(Ausgaben(t, "15 30 210 FF0000 "), (std::vector<std::string>{"Wollen Sie eine Zeitbeschränkung?"}));
    EXPECT_EQ(Ausgaben(t, "15 895 130 FF0000 ").front(), "100");
    EXPECT_EQ(Ausgaben(t, "15 438 280 FF0000 ").back(), "  2500");
    EXPECT_EQ(Ausgaben(t, "15 30 400 FF0000 "), (std::vector<std::string>{"Name des 3. Spielers (max. 10 Zeichen):"}));
    EXPECT_EQ(Ausgaben(t, "20 304 30 00FF00 ").back(), "  T  A  L  V  O  R  A  N  ");
}

}  // namespace
}  // namespace talvoran::test
