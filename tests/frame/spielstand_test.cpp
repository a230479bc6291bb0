// Saved games: the bytes of the file against a fixture written by hand, the round trip of a
// whole game, the save and load dialogues, the refusal of damaged files, and the round that runs
// for the saved year after a load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "frame/spielstand_datei.h"
#include "support/spiel.h"
#include "support/spielstaende.h"

namespace talvoran::test {
namespace {

namespace fs = std::filesystem;

// A fixture of tests/frame/daten: hex bytes, "00*36" for 36 of them, "[ ... ]*499" for a group
// of bytes 499 times, '#' comments.
std::string HexFixture(const std::string& name) {
    std::ifstream ein(fs::path(TALVORAN_TEST_DIR) / "frame" / "daten" / name);
    EXPECT_TRUE(ein) << name;
    std::string bytes, zeile;
    std::size_t gruppe = 0;
    while (std::getline(ein, zeile)) {
        std::istringstream woerter(zeile.substr(0, zeile.find('#')));
        std::string w;
        while (woerter >> w) {
            if (w == "[") {
                gruppe = bytes.size();
                continue;
            }
            if (w.starts_with("]*")) {
                const std::string einmal = bytes.substr(gruppe);
                for (unsigned long k = 1; k < std::stoul(w.substr(2)); ++k) bytes += einmal;
                continue;
            }
            const std::size_t stern = w.find('*');
            const char b = static_cast<char>(std::stoi(w.substr(0, stern), nullptr, 16));
            bytes.append(stern == std::string::npos ? 1 : std::stoul(w.substr(stern + 1)), b);
        }
    }
    return bytes;
}

// Where two byte strings first differ, -1 when they are equal (the strings are too long to print).
long ErsterUnterschied(const std::string& a, const std::string& b) {
    const auto m = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return m.first == a.end() && m.second == b.end() ? -1 : long(m.first - a.begin());
}

std::string DateiInhalt(const fs::path& p) {
    std::ifstream ein(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), {});
}

void DateiAnlegen(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// The names in Daten as they stand on disk (UTF-8), sorted.
std::vector<std::string> DatenInhalt(const std::string& ordner) {
    std::vector<std::string> namen;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::path(ordner) / "Daten", ec))
        namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

// The texts printed at one place, blanks-only prints left out.
std::vector<std::string> GedrucktBei(const TestSpiel& t, const std::string& ort) {
    return t.EintraegeNach(ort);
}

// ---- the file ---------------------------------------------------------------------------------

TEST(SpielstandDatei, TheFileOfAKnownStateIsTheFixtureWrittenFromTheItemTable) {
    TestSpiel t;
    ZweiSpielerStand(t.f());
    const std::string bytes = SpielstandBytes(t.f());
    const std::string erwartet = HexFixture("zwei_spieler.hex");
    EXPECT_EQ(bytes.size(), erwartet.size());
    EXPECT_EQ(ErsterUnterschied(bytes, erwartet), -1);

    // Item 6 of the two players A and Bert: 26 bytes.
    const std::string namen(
        "\x01\x00"
        "A"
        "\x04\x00"
        "Bert"
        "\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x07\x00"
        "Piraten",
        26);
    EXPECT_EQ(bytes.substr(14, 26), namen);

    // The fixed part and the lengths of every text of items 6, 13 and 15.
    const std::size_t texte = (1 + 4 + 7) + (11 + 4) + (12 + 4) + 4 + 10;
    EXPECT_EQ(bytes.size(), 14u + 14 + 302 + 1011 * 82 + 2 + 4010 * 20 + 994 + texte);
}

TEST(SpielstandDatei, TheFixtureReadsBackIntoItsState) {
    const std::string bytes = HexFixture("zwei_spieler.hex");
    std::string grund;
    const auto stand = SpielstandLesen(bytes, &grund);
    ASSERT_TRUE(stand) << grund;
    TestSpiel t;
    SpielstandUebernehmen(*stand, t.f());
    const frmTalvoran& f = t.f();
    EXPECT_EQ(f.SpielerName(2), "Bert");
    EXPECT_EQ(f.Schiffe(2).TypName, "Großfrachter"_a);
    EXPECT_EQ(f.Schiffe(1).Treibstoff, 12.5f);
    EXPECT_EQ(f.Schiffe(1).HerkunftStern, -3);
    EXPECT_EQ(f.Geld(1), -1500);
    EXPECT_EQ(f.Sterne(11).Bestand, 9500);
    EXPECT_EQ(f.ErfindungKosten(11), 1399999);
    EXPECT_EQ(ErsterUnterschied(SpielstandBytes(f), bytes), -1);

    // Bytes after the last item are left alone.
    EXPECT_TRUE(SpielstandLesen(bytes + "Rest"));
}

TEST(SpielstandDatei, ARichGameSavedAndLoadedHasEverySavedItemAndNothingElse) {
    const std::string ordner = EigenerOrdner("spielstand-reich");
    TestSpiel a("text Reich\nkey enter\n", 7, ordner);
    ReicherStand(a.f());
    ASSERT_TRUE(a.Ausfuehren([&] { a.f().SPIEL_SICHERN(); }));
    ASSERT_TRUE(fs::exists(fs::path(ordner) / "Daten" / "Reich.tvr"));

    TestSpiel b("key enter\n", 9, ordner);
    frmTalvoran& f = b.f();
    // Whatever the tables held before is gone after the load.
    f.Schiffe(500).TypName = "Alt";
    f.Sterne(4005).Name = "Alt ";
    ASSERT_TRUE(b.Ausfuehren([&] { f.SPIEL_LADEN(); }));
    EXPECT_EQ(f.Ergebnis, 1);
    EXPECT_EQ(ErsterUnterschied(SpielstandBytes(f), SpielstandBytes(a.f())), -1);
    EXPECT_TRUE(*SpielstandAus(f) == *SpielstandAus(a.f()));
    EXPECT_EQ(f.SpielerName(3), "Jürgen"_a);
    EXPECT_EQ(f.Schiffe(16).HerkunftStern, -23);
    EXPECT_EQ(f.Schiffe(16).Treibstoff, 0.375f);
    EXPECT_EQ(f.Schiffe(4).Partner, 5);
    EXPECT_EQ(f.Schiffe(17).Partner, Piratenhauptquartier);
    EXPECT_TRUE(f.Schiffe(500).TypName.empty());
    EXPECT_TRUE(f.Sterne(4005).Name.empty());

    // Not in the file: the current player, the skipped years, the message queue, the cursor.
    EXPECT_EQ(f.AktuellerSpieler, 1);
    EXPECT_EQ(f.AussetzenJahre, 0);
    EXPECT_EQ(f.SchiffCursor, 0);
    EXPECT_EQ(f.MeldungAnzahl, 1);
    EXPECT_EQ(f.MeldungText(1), "    -- keine aktuellen Meldungen --    ");
    // The load frame is drawn with the saved year.
    EXPECT_TRUE(Gedruckt(b, "15 30 50 FFFF00 Jahr    2043"));
}

// Record 2 a station coupled to the travelling freighter 1 of the two-player state, bound for the
// planet (the freighter's is 25).
void StationImSchlepp(frmTalvoran& f, Integer ziel) {
    f.Schiffe(1).Partner = 2;
    f.Schiffe(2) = f.Schiffe(1);
    f.Schiffe(2).TypKuerzel = "TSR ";
    f.Schiffe(2).Zustand = ZustandGekoppelt;
    f.Schiffe(2).Partner = 1;
    f.Schiffe(2).ZielStern = ziel;
}

// The travelling freighter 1 of the two-player state landed where it was going.
void Gelandet(Schiff& s) {
    s.Zustand = ZustandGelandet;
    s.HerkunftStern = 0;
    s.Restdauer = 0;
}

TEST(SpielstandDatei, ValuesOutsideTheirBoundsAreRefusedAndLegitimateExtremesAccepted) {
    struct Fall {
        const char* wo;  // the start of the reason, empty for a file that must load
        std::function<void(frmTalvoran&)> aendern;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float unendlich = std::numeric_limits<float>::infinity();
    const Fall faelle[] = {
        {"AnzahlSpieler", [](frmTalvoran& f) { f.AnzahlSpieler = 0; }},
        {"AnzahlSpieler", [](frmTalvoran& f) { f.AnzahlSpieler = 7; }},
        {"Nachfrage", [](frmTalvoran& f) { f.Nachfrage = 4; }},
        {"Zeitlimit", [](frmTalvoran& f) { f.Zeitlimit = 1; }},
        {"Startzufall", [](frmTalvoran& f) { f.Startzufall = 1.0f; }},
        {"Startzufall", [=](frmTalvoran& f) { f.Startzufall = nan; }},
        {"SpielerName(3)", [](frmTalvoran& f) { f.SpielerName(3) = "Elfzeichen!"; }},
        {"Rang(2)", [](frmTalvoran& f) { f.Rang(2) = 0; }},
        {"Rang(1)", [](frmTalvoran& f) { f.Rang(1) = 10; }},
        {"Orden(2)", [](frmTalvoran& f) { f.Orden(2) = 5; }},
        {"Erfindung(15, 6)", [](frmTalvoran& f) { f.Erfindung(15, 6) = 1; }},
        {"Werftliste(7, 6)", [](frmTalvoran& f) { f.Werftliste(7, 6) = 1012; }},
        {"AnzahlSchiffe", [](frmTalvoran& f) { f.AnzahlSchiffe = 1000; }},
        {"AnzahlSchiffe", [](frmTalvoran& f) { f.AnzahlSchiffe = -1; }},
        {"Schiffe(1).Zustand", [](frmTalvoran& f) { f.Schiffe(1).Zustand = 3; }},
        {"Schiffe(2).Zustand", [](frmTalvoran& f) { f.Schiffe(2).Zustand = -6; }},
        {"Schiffe(1).Treibstoff", [=](frmTalvoran& f) { f.Schiffe(1).Treibstoff = nan; }},
        {"Schiffe(1).Treibstoff", [=](frmTalvoran& f) { f.Schiffe(1).Treibstoff = -unendlich; }},
        {"Schiffe(2).TypName", [](frmTalvoran& f) { f.Schiffe(2).TypName = "Großfrachter!"_a; }},
        {"Schiffe(1).TypKuerzel", [](frmTalvoran& f) { f.Schiffe(1).TypKuerzel = "SST  "; }},
        {"Schiffe(1).Partner", [](frmTalvoran& f) { f.Schiffe(1).Partner = 1012; }},
        {"Schiffe(1).Partner", [](frmTalvoran& f) { f.Schiffe(1).Partner = -1; }},
        {"Schiffe(1011).ZielStern", [](frmTalvoran& f) { f.Schiffe(1011).ZielStern = 4011; }},
        {"Schiffe(1).HerkunftStern", [](frmTalvoran& f) { f.Schiffe(1).HerkunftStern = -4011; }},
        {"Schiffe(1).Besitzer", [](frmTalvoran& f) { f.Schiffe(1).Besitzer = 8; }},
        {"Schiffe(1).SuperspritAktiv", [](frmTalvoran& f) { f.Schiffe(1).SuperspritAktiv = 1; }},
        {"SternAnzahl10", [](frmTalvoran& f) { f.SternAnzahl10 = 490; }},
        {"SternAnzahl10", [](frmTalvoran& f) { f.SternAnzahl10 = 4010; }},
        {"SternAnzahl10", [](frmTalvoran& f) { f.SternAnzahl10 = 505; }},
        {"Sterne(11).Name", [](frmTalvoran& f) { f.Sterne(11).Name = "Siebzehn Zeichen!"; }},
        {"Sterne(11).Ware", [](frmTalvoran& f) { f.Sterne(11).Ware = 21; }},
        {"Sterne(3).Portal", [](frmTalvoran& f) { f.Sterne(3).Portal = 2; }},
        {"DTWOrt(5)", [](frmTalvoran& f) { f.DTWOrt(5) = 4011; }},
        // Ships in use stand at planets of the galaxy and their links lead somewhere.
        {"Schiffe(1).ZielStern", [](frmTalvoran& f) { f.Schiffe(1).ZielStern = 0; }},
        {"Schiffe(1).ZielStern", [](frmTalvoran& f) { f.Schiffe(1).ZielStern = 511; }},
        {"Schiffe(1).HerkunftStern", [](frmTalvoran& f) { f.Schiffe(1).HerkunftStern = 0; }},
        {"Schiffe(1).Partner",
         [](frmTalvoran& f) {
             f.Schiffe(1).Zustand = ZustandAngriff;
             f.Schiffe(1).Partner = 0;
         }},
        {"DTWStufe", [](frmTalvoran& f) { f.DTWStufe = 6; }},
        // What the first rounds after the load would stumble over: a planet without goods (its
        // name in the lists, the round and the orders), a trader that finds no planet near enough
        // to move on to, the round's production from record 10 on, a station at SOL III buying
        // its stock, a record without owner or a freed one with owner or state in the round's
        // loops, a pirate earning the bounty for the headquarters.
        {"Sterne(12).Ware", [](frmTalvoran& f) { f.Sterne(12).Ware = 0; }},
        {"Sterne(510).Orbit", [](frmTalvoran& f) { f.Sterne(510).Orbit = 3; }},
        {"Sterne(11).Orbit", [](frmTalvoran& f) { f.Sterne(11).Orbit = -3; }},
        {"Sterne(10) ", [](frmTalvoran& f) { f.Sterne(10).Bestand = 1000; }},
        {"Sterne(511) ", [](frmTalvoran& f) { f.Sterne(511).Ware = 1; }},
        {"Sterne(3).Bestand", [](frmTalvoran& f) { f.Sterne(SolIII).Bestand = 100; }},
        {"Schiffe(1010).ZielStern", [](frmTalvoran& f) { f.Schiffe(LetzterHaendler).ZielStern = 511; }},
        {"Schiffe(1005).ZielStern", [](frmTalvoran& f) { f.Schiffe(ErsterHaendler).ZielStern = SolIII; }},
        {"Schiffe(2) hat keinen Besitzer", [](frmTalvoran& f) { f.Schiffe(2).Besitzer = BesitzerNiemand; }},
        {"Schiffe(3) ist frei", [](frmTalvoran& f) { f.Schiffe(3).Besitzer = BesitzerPiraten; }},
        {"Schiffe(999) ist frei", [](frmTalvoran& f) { f.Schiffe(999).Zustand = ZustandUnterwegs; }},
        {"Schiffe(1) greift",
         [](frmTalvoran& f) {
             f.Schiffe(1).Besitzer = BesitzerPiraten;
             f.Schiffe(1).Zustand = ZustandAngriff;
             f.Schiffe(1).Partner = Piratenhauptquartier;
         }},
        // What the rounds and the orders would carry out of the bounds: a pirate at SOL III (it
        // would move on to a record of no system), a player's ship linked to anything but its
        // coupled partner outside an attack (a travel order or the landing would put a trader or a
        // pirate at SOL III or land a ship on its way).
        {"Schiffe(2) ist ein Pirat",
         [](frmTalvoran& f) {
             f.Schiffe(2).Besitzer = BesitzerPiraten;
             f.Schiffe(2).Zustand = ZustandGelandet;
         }},
        {"Schiffe(2) ist ein Pirat",
         [](frmTalvoran& f) {
             f.Schiffe(2).Besitzer = BesitzerPiraten;
             f.Schiffe(2).Zustand = ZustandUnterwegs;
             f.Schiffe(2).HerkunftStern = 11;
         }},
        {"Schiffe(1).Partner = 1005", [](frmTalvoran& f) { f.Schiffe(1).Partner = ErsterHaendler; }},
        {"Schiffe(1).Partner = 2", [](frmTalvoran& f) { f.Schiffe(1).Partner = 2; }},
        {"Schiffe(1).Partner = 2", [](frmTalvoran& f) { StationImSchlepp(f, 26); }},
        {"Schiffe(1).Partner = 3",
         [](frmTalvoran& f) {
             Gelandet(f.Schiffe(1));
             f.Schiffe(1).Partner = 3;
             f.Schiffe(3) = f.Schiffe(1);
             f.Schiffe(3).Besitzer = BesitzerPiraten;
             f.Schiffe(3).TypKuerzel = "FSS ";
             f.Schiffe(3).Partner = 0;
         }},
        {"Schiffe(2).Partner = 1",
         [](frmTalvoran& f) {
             StationImSchlepp(f, 25);
             f.Schiffe(1).Partner = 0;
         }},
        // What a game can reach loads: every amount kept as a Long to the ends of its range, where
        // the game's sums stop.
        {"", [](frmTalvoran& f) { f.Geld(1) = -9'000'000; }},
        {"",
         [](frmTalvoran& f) {
             f.Jahr = std::numeric_limits<Long>::max();
             f.Geld(1) = std::numeric_limits<Long>::min();
             f.Geld(2) = std::numeric_limits<Long>::max();
             f.Statistik(21, 6) = std::numeric_limits<Long>::max();
             f.Statistik(1, 1) = std::numeric_limits<Long>::min();
             f.ForschungRest(1) = std::numeric_limits<Long>::min();
             f.ErfindungKosten(1) = std::numeric_limits<Long>::max();
             f.Sterne(11).Bestand = std::numeric_limits<Long>::min();
             f.Sterne(12).Bestand = std::numeric_limits<Long>::max();
         }},
        {"", [](frmTalvoran& f) { f.Jahr = std::numeric_limits<Long>::min(); }},
        {"", [](frmTalvoran& f) { f.Schiffe(1).Treibstoff = -TreibstoffGrenze; }},
        // A freighter towing its station, parked with it, or in the spacedocks with it; and a
        // pirate in a system.
        {"", [](frmTalvoran& f) { StationImSchlepp(f, 25); }},
        {"",
         [](frmTalvoran& f) {
             StationImSchlepp(f, 25);
             Gelandet(f.Schiffe(1));
         }},
        {"",
         [](frmTalvoran& f) {
             StationImSchlepp(f, SolIII);
             Gelandet(f.Schiffe(1));
             f.Schiffe(1).ZielStern = SolIII;
             f.Schiffe(1).Zustand = ZustandWerftLaderaum;
             f.Schiffe(1).Restdauer = 2;
         }},
        {"",
         [](frmTalvoran& f) {
             f.Schiffe(2).Besitzer = BesitzerPiraten;
             f.Schiffe(2).Zustand = ZustandUnterwegs;
             f.Schiffe(2).ZielStern = 510;
             f.Schiffe(2).HerkunftStern = 11;
         }},
        {"", [](frmTalvoran& f) { f.Rang(3) = 0; }},
        {"", [](frmTalvoran& f) { f.AnzahlSchiffe = 999; }},
        {"",
         [](frmTalvoran& f) {
             f.SternAnzahl10 = 4000;
             for (int n = 511; n <= 4010; ++n) f.Sterne(n).Ware = 20;
             f.Schiffe(1).HerkunftStern = -4010;
             f.Schiffe(LetzterHaendler).ZielStern = 4010;
         }},
        {"",
         [](frmTalvoran& f) {
             f.Sterne(11).Orbit = 2;
             f.Sterne(510).Orbit = -2;
             f.Schiffe(ErsterHaendler).ZielStern = 11;
             f.Schiffe(LetzterHaendler).ZielStern = 510;
             f.Sterne(SolIII).Portal = An;
         }},
        {"",
         [](frmTalvoran& f) {
             f.Schiffe(3).Besitzer = 1;
             f.Schiffe(3).Zustand = ZustandAngriff;
             f.Schiffe(3).Partner = Piratenhauptquartier;
             f.Schiffe(3).TypName = "Kreuzer     ";
             f.Schiffe(3).TypKuerzel = "FSS ";
             f.Schiffe(3).ZielStern = 57;
         }},
        // A freed record keeps its cargo, planet and damage.
        {"",
         [](frmTalvoran& f) {
             f.Schiffe(4).Ladung(3) = 4;
             f.Schiffe(4).ZielStern = 44;
             f.Schiffe(4).Schaden = 100;
         }},
        {"", [](frmTalvoran& f) { f.Schiffe(3).Partner = 1011; }},
        {"", [](frmTalvoran& f) { f.Schiffe(2).Zustand = ZustandWerftDTWFilter; }},
        {"", [](frmTalvoran& f) { f.Schiffe(1).Treibstoff = -0.5f; }},
        {"", [](frmTalvoran& f) { f.Sterne(12).Name = "Sechzehn Zeiche "_a; }},
        {"", [](frmTalvoran& f) { f.SpielerName(6) = "Zehn Zeich"; }},
        {"",
         [](frmTalvoran& f) {
             f.AnzahlSpieler = 6;
             for (int p = 3; p <= 6; ++p) f.Rang(p) = 9;
         }},
    };
    for (const Fall& c : faelle) {
        TestSpiel t;
        ZweiSpielerStand(t.f());
        c.aendern(t.f());
        std::string grund;
        const auto stand = SpielstandLesen(SpielstandBytes(t.f()), &grund);
        if (*c.wo) {
            EXPECT_FALSE(stand) << c.wo;
            EXPECT_TRUE(grund.starts_with(c.wo)) << c.wo << ": " << grund;
        } else {
            EXPECT_TRUE(stand) << grund;
        }
    }
}

TEST(SpielstandDatei, EveryShortenedFileIsRefused) {
    const std::string bytes = HexFixture("zwei_spieler.hex");
    for (std::size_t laenge : {std::size_t(0), std::size_t(1), std::size_t(13), std::size_t(15), std::size_t(341),
                               std::size_t(4000), bytes.size() / 2, bytes.size() - 61, bytes.size() - 1}) {
        std::string grund;
        EXPECT_FALSE(SpielstandLesen(std::string_view(bytes).substr(0, laenge), &grund)) << laenge;
        EXPECT_TRUE(grund.starts_with("die Datei endet")) << laenge << ": " << grund;
    }
    // A text length that runs past the end.
    std::string lang = bytes;
    lang[14] = '\xFF';
    lang[15] = '\x7F';
    EXPECT_FALSE(SpielstandLesen(lang.substr(0, 20000)));
}

// ---- the folder -------------------------------------------------------------------------------

TEST(SpielstandOrdner, EveryTvrFileTheGameCanShowIsOfferedAndNothingLeavesDaten) {
    enum Art { Datei, Ordner, LinkHinaus, LinkHinein, LinkTot };
    struct Fall {
        const char* aufDisk;  // UTF-8
        Art art;
        std::vector<std::string> angeboten;  // Windows-1252, in listing order
    };
    const Fall faelle[] = {
        {"Spiel1_alt.tvr", Datei, {"Spiel1_alt.tvr"}},
        {"ALT.TVR", Datei, {"ALT.TVR"}},
        {"Mein Spiel.Tvr", Datei, {"Mein Spiel.Tvr"}},
        {"Äpfel.tvr", Datei, {"Äpfel.tvr"_a}},
        {"Straße € 2.tvr", Datei, {"Straße € 2.tvr"_a}},
        {"x.y.tvr", Datei, {"x.y.tvr"}},
        {"Langer Name mit vielen Zeichen.tvr", Datei, {"Langer Name mit vielen Zeichen.tvr"}},
        // Not valid UTF-8: a Latin-1 byte, a sequence cut short, an overlong 'A'.
        {"\xE4.tvr", Datei, {}},
        {"\xC3\x28.tvr", Datei, {}},
        {"\xC1\x81.tvr", Datei, {}},
        // Characters Windows-1252 has not, or cannot print.
        {"Kočka.tvr", Datei, {}},
        {"🚀.tvr", Datei, {}},
        {"a\tb.tvr", Datei, {}},
        {"\xC2\x81.tvr", Datei, {}},
        // Not a saved game, or hidden.
        {"notiz.txt", Datei, {}},
        {"A.tvr.tmp", Datei, {}},
        {".tvr", Datei, {}},
        {".versteckt.tvr", Datei, {}},
        // A backslash is a character like any other here, and two dots inside a name are no folder.
        {"a\\b.tvr", Datei, {"a\\b.tvr"}},
        {"Spiel..alt.tvr", Datei, {"Spiel..alt.tvr"}},
        {"x.tvr", Ordner, {}},
        {"Weg.tvr", LinkHinaus, {}},
        {"Tot.tvr", LinkTot, {}},
        // A link to a game beside it is that game once more.
        {"Kopie.tvr", LinkHinein, {"Echt.tvr", "Kopie.tvr"}},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.aufDisk);
        const std::string ordner = EigenerOrdner("spielstand-liste");
        const fs::path daten = fs::path(ordner) / "Daten";
        const fs::path eintrag = daten / c.aufDisk;
        fs::create_directories(daten);
        switch (c.art) {
            case Datei:
                DateiAnlegen(eintrag, "x");
                break;
            case Ordner:
                fs::create_directories(eintrag);
                break;
            case LinkHinaus:
                DateiAnlegen(fs::path(ordner) / "draussen.tvr", "x");
                fs::create_symlink(fs::path(ordner) / "draussen.tvr", eintrag);
                break;
            case LinkHinein:
                DateiAnlegen(daten / "Echt.tvr", "x");
                fs::create_symlink("Echt.tvr", eintrag);
                break;
            case LinkTot:
                fs::create_symlink(daten / "fehlt.tvr", eintrag);
                break;
        }
        EXPECT_EQ(SpielstaendeImOrdner(ordner, 100), c.angeboten);
        // What is not offered is not opened either.
        if (c.art != Datei && c.art != LinkHinein) {
            EXPECT_FALSE(SpielstandImOrdner(ordner, eintrag));
        }
    }
    EXPECT_TRUE(SpielstaendeImOrdner(EigenerOrdner("spielstand-ohne-daten"), 100).empty());
}

TEST(SpielstandOrdner, NamesAreListedAsAPlayerReadsThemAndTheCapComesAfterTheOrder) {
    const std::string ordner = EigenerOrdner("spielstand-ordnung");
    // The order of a player, Windows-1252 with the extension.
    const std::vector<std::string> erwartet = {
        "10.tvr",      "9.tvr",      "_x.tvr",   "Apfel.tvr", "apfel.tvr", "Äpfel.tvr",  "äpfel.tvr",
        "eclair.tvr",  "Éclair.tvr", "Ende.tvr", "oel.tvr",   "Öl.tvr",    "Ostern.tvr", "Stra.tvr",
        "Strasse.tvr", "Straße.tvr", "z.TVR",    "z.tvr",     "Zebra.tvr",
    };
    // Written in reverse, so that neither the writing nor the bytes give that order by chance.
    for (auto n = erwartet.rbegin(); n != erwartet.rend(); ++n) DateiAnlegen(fs::path(ordner) / "Daten" / *n, "x");
    std::vector<std::string> ansi;
    for (const std::string& n : erwartet) ansi.push_back(Ansi(n));
    EXPECT_EQ(SpielstaendeImOrdner(ordner, 100), ansi);
    EXPECT_EQ(SpielstaendeImOrdner(ordner, 3), (std::vector<std::string>{"10.tvr", "9.tvr", "_x.tvr"}));
}

TEST(SpielstandOrdner, EveryNameANameOfTheListingCouldBeBecomesAFileInDaten) {
    const std::string ordner = EigenerOrdner("spielstand-pfad");
    const fs::path daten = fs::path(ordner) / "Daten";
    struct Fall {
        std::string name;   // Windows-1252
        std::string datei;  // below Daten, UTF-8; empty: refused
    };
    const Fall faelle[] = {
        {"Abc", "Abc.tvr"},
        {"Abc.tvr", "Abc.tvr"},
        {"ALT.TVR", "ALT.TVR"},
        {"x.y", "x.y.tvr"},
        {"\xE4\xDC", "\xC3\xA4\xC3\x9C.tvr"},
        {"a b", "a b.tvr"},
        {"ABCDEFGHIJK", "ABCDEFGHIJK.tvr"},
        {"\xDF", "\xC3\x9F.tvr"},
        {"../x", ""},
        {"a/b", ""},
        {"a\\b", "a\\b.tvr"},
        {"..", ""},
        {"a..b", "a..b.tvr"},
        {"", ""},
        {".tvr", ""},
        {"/etc/passwd", ""},
        {"a\nb", ""},
        {"\x81", ""},
    };
    for (const Fall& c : faelle) {
        const fs::path p = SpielstandPfad(ordner, c.name);
        if (c.datei.empty()) {
            EXPECT_TRUE(p.empty()) << c.name << " -> " << p;
        } else {
            EXPECT_EQ(p, daten / c.datei) << c.name;
        }
    }
}

// ---- the save dialogue -------------------------------------------------------------------------

TEST(SpielSichern, TheNameTakesTenAllowedCharactersAndAnEmptyNameIsAskedAgain) {
    struct Fall {
        const char* skript;
        const char* datei;  // UTF-8
        int dateinamenZeilen;
    };
    const Fall faelle[] = {
        {"text Ab 1.x-Ä\nkey enter\n", "Ab1xÄ.tvr", 1},
        {"text ABCDEFGHIJK\nkey enter\n", "ABCDEFGHIJ.tvr", 1},
        {"text äöüÄÖÜß\nkey enter\n", "äöüÄÖÜ.tvr", 1},
        {"text Abc\nkey back\nkey back\ntext yz\nkey enter\n", "Ayz.tvr", 1},
        {"key enter\ntext ?\nkey enter\ntext Q\nkey enter\n", "Q.tvr", 3},
    };
    for (const Fall& c : faelle) {
        const std::string ordner = EigenerOrdner("spielstand-name");
        TestSpiel t(c.skript, 1, ordner);
        ZweiSpielerStand(t.f());
        ASSERT_TRUE(t.Ausfuehren([&] { t.f().SPIEL_SICHERN(); })) << c.skript;
        EXPECT_EQ(DatenInhalt(ordner), std::vector<std::string>{c.datei}) << c.skript;
        EXPECT_EQ(std::count(t.fenster->Log().begin(), t.fenster->Log().end(), "15 50 630 FFFFFF Dateiname: "),
                  c.dateinamenZeilen)
            << c.skript;
        EXPECT_TRUE(Gedruckt(t, "15 50 660 FFFFFF Spiel erfolgreich gespeichert.")) << c.skript;
    }
    // The eleventh letter is not even shown.
    const std::string ordner = EigenerOrdner("spielstand-elf");
    TestSpiel t("text ABCDEFGHIJK\nkey enter\n", 1, ordner);
    ASSERT_TRUE(t.Ausfuehren([&] { t.f().SPIEL_SICHERN(); }));
    const std::vector<std::string> gezeigt = GedrucktBei(t, "15 180 630 FFFFFF ");
    ASSERT_FALSE(gezeigt.empty());
    EXPECT_EQ(gezeigt.back(), "ABCDEFGHIJ");
}

TEST(SpielSichern, AnExistingGameIsReplacedOnlyAfterJa) {
    struct Fall {
        const char* antwort;
        bool ersetzt;
    };
    for (const Fall& c :
         {Fall{"key enter\n", true}, Fall{"key N\nkey enter\nkey esc\n", false}, Fall{"key esc\nkey esc\n", false}}) {
        const std::string ordner = EigenerOrdner("spielstand-ueberschreiben");
        const fs::path alt = fs::path(ordner) / "Daten" / "Alt.tvr";
        DateiAnlegen(alt, "alt");
        TestSpiel t(std::string("text Alt\nkey enter\n") + c.antwort, 1, ordner);
        ZweiSpielerStand(t.f());
        ASSERT_TRUE(t.Ausfuehren([&] { t.f().SPIEL_SICHERN(); })) << c.antwort;
        EXPECT_TRUE(Gedruckt(t, "15 50 660 FFFFFF Datei existiert schon."));
        EXPECT_TRUE(Gedruckt(t, "15 50 690 FFFFFF Überschreiben?"));
        EXPECT_EQ(DateiInhalt(alt) == SpielstandBytes(t.f()), c.ersetzt) << c.antwort;
        EXPECT_EQ(DatenInhalt(ordner), std::vector<std::string>{"Alt.tvr"}) << c.antwort;
        // nein and Esc clear the prompt rows and ask for a name again.
        const long dateiname =
            std::count(t.fenster->Log().begin(), t.fenster->Log().end(), "15 50 630 FFFFFF Dateiname: ");
        EXPECT_EQ(dateiname, c.ersetzt ? 1 : 2) << c.antwort;
        // Below the new name line everything is black again.
        if (!c.ersetzt) {
            for (int y = 660; y <= 710; ++y) {
                for (int x = 50; x <= 488; ++x) ASSERT_EQ(t.flaeche().PixelAt(x, y), 0u) << x << "," << y;
            }
        }
    }
}

TEST(SpielSichern, EscLeavesWithoutSavingAndKeepsTheRequests) {
    const std::string ordner = EigenerOrdner("spielstand-esc");
    TestSpiel t("text Ab\nkey esc\n", 1, ordner);
    t.f().SpeichernAmRundenende = An;
    t.f().BeendenNachSpeichern = An;
    ASSERT_TRUE(t.Ausfuehren([&] { t.f().SPIEL_SICHERN(); }));
    EXPECT_TRUE(DatenInhalt(ordner).empty());
    EXPECT_EQ(t.f().SpeichernAmRundenende, An);
    EXPECT_EQ(t.f().BeendenNachSpeichern, An);
}

TEST(SpielSichern, UpAndDownBrowseTheSavedGamesWithWrapAround) {
    struct Fall {
        Long pos;
        const char* tasten;
        std::vector<std::string> gezeigt;
    };
    const Fall faelle[] = {
        // The first browsing key shows the entry at the cursor without moving.
        {0, "key up\nkey up\nkey up\nkey up\nkey down\n", {"A", "B", "C", "A", "C"}},
        {2, "key down\nkey down\nkey down\nkey up\n", {"B", "A", "C", "A"}},
        {3, "key up\nkey up\n", {"C", "A"}},
    };
    for (const Fall& c : faelle) {
        const std::string ordner = EigenerOrdner("spielstand-blaettern");
        for (const char* n : {"C", "A", "B"}) DateiAnlegen(fs::path(ordner) / "Daten" / (std::string(n) + ".tvr"), "x");
        TestSpiel t(std::string(c.tasten) + "key esc\n", 1, ordner);
        t.f().SpielstandPos = c.pos;
        ASSERT_TRUE(t.Ausfuehren([&] { t.f().SPIEL_SICHERN(); }));
        EXPECT_EQ(GedrucktBei(t, "15 180 630 FFFFFF "), c.gezeigt) << c.tasten;
        EXPECT_EQ(t.f().Spielstaende(1), "A");
    }

    // Without saved games the keys do nothing.
    {
        const std::string ordner = EigenerOrdner("spielstand-blaettern-leer");
        TestSpiel t("key up\nkey down\nkey esc\n", 1, ordner);
        ASSERT_TRUE(t.Ausfuehren([&] { t.f().SPIEL_SICHERN(); }));
        EXPECT_TRUE(GedrucktBei(t, "15 180 630 FFFFFF ").empty());
        EXPECT_EQ(t.f().SpielstandPos, 0);
    }

    // A browsed name can be edited.
    const std::string ordner = EigenerOrdner("spielstand-blaettern-aendern");
    DateiAnlegen(fs::path(ordner) / "Daten" / "Abc.tvr", "x");
    TestSpiel t("key up\nkey back\ntext x\nkey enter\n", 1, ordner);
    ZweiSpielerStand(t.f());
    ASSERT_TRUE(t.Ausfuehren([&] { t.f().SPIEL_SICHERN(); }));
    EXPECT_EQ(DatenInhalt(ordner), (std::vector<std::string>{"Abc.tvr", "Abx.tvr"}));
}

TEST(SpielSichern, ABrowsedOrTypedListedNameSavesOverThatGameAfterTheQuestion) {
    struct Fall {
        std::vector<std::string> vorher;  // UTF-8, each holding "alt"
        const char* tasten;
        const char* gezeigt;  // the last name shown in the field
        const char* ersetzt;  // the file that now holds the game; the others keep "alt"
        bool frage;           // asked "Überschreiben?"
    };
    const Fall faelle[] = {
        // A browsed name and ".tvr" is that listed game; the list cuts names before their first
        // ".", so a dotted name is another game's.
        {{"Spiel1_alt.tvr"}, "key up\nkey enter\nkey enter\n", "Spiel1_alt", "Spiel1_alt.tvr", true},
        {{"ALT.TVR"}, "key up\nkey enter\nkey enter\n", "ALT", "ALT.TVR", true},
        {{"Mein Spiel.tvr"}, "key up\nkey enter\nkey enter\n", "Mein Spiel", "Mein Spiel.tvr", true},
        {{"x.tvr", "x.y.tvr"}, "key up\nkey up\nkey enter\nkey enter\n", "x", "x.tvr", true},
        {{"x.y.tvr"}, "key up\nkey enter\n", "x", "x.tvr", false},
        // A name longer than the field shows as far as the field reaches, before the action box's edge.
        {{"Ein Spielstand mit einem sehr langen Namen aus dem alten Ordner.tvr"},
         "key up\nkey enter\nkey enter\n",
         "Ein Spielstand mit einem ",
         "Ein Spielstand mit einem sehr langen Namen aus dem alten Ordner.tvr",
         true},
        // A typed name finds the listed game of that name in any case.
        {{"ALT.TVR"}, "text alt\nkey enter\nkey enter\n", "alt", "ALT.TVR", true},
        {{"Alt.tvr", "ALT.TVR"}, "text Alt\nkey enter\nkey enter\n", "Alt", "Alt.tvr", true},
        // An edited name is a name of its own.
        {{"Spiel1_alt.tvr"},
         "key up\nkey back\nkey back\nkey back\ntext neu\nkey enter\n",
         "Spiel1_neu",
         "Spiel1_neu.tvr",
         false},
        {{"x.y.tvr"}, "key up\nkey back\ntext z\nkey enter\n", "z", "z.tvr", false},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.tasten);
        const std::string ordner = EigenerOrdner("spielstand-gelistet");
        const fs::path daten = fs::path(ordner) / "Daten";
        for (const std::string& n : c.vorher) DateiAnlegen(daten / n, "alt");
        TestSpiel t(c.tasten, 1, ordner);
        ZweiSpielerStand(t.f());
        ASSERT_TRUE(t.Ausfuehren([&] { t.f().SPIEL_SICHERN(); }));
        EXPECT_EQ(GedrucktBei(t, "15 180 630 FFFFFF ").back(), c.gezeigt);
        EXPECT_EQ(Gedruckt(t, "15 50 690 FFFFFF Überschreiben?"), c.frage);
        EXPECT_TRUE(Gedruckt(t, "15 50 660 FFFFFF Spiel erfolgreich gespeichert."));
        EXPECT_TRUE(DateiInhalt(daten / c.ersetzt) == SpielstandBytes(t.f()));
        std::vector<std::string> danach = c.vorher;
        if (std::find(danach.begin(), danach.end(), c.ersetzt) == danach.end()) danach.push_back(c.ersetzt);
        std::sort(danach.begin(), danach.end());
        EXPECT_EQ(DatenInhalt(ordner), danach);
        for (const std::string& n : c.vorher) {
            if (n != c.ersetzt) {
                EXPECT_EQ(DateiInhalt(daten / n), "alt") << n;
            }
        }
    }
}

TEST(SpielSichern, ASaveRequestedWithTheQuitEndsTheProgram) {
    const std::string ordner = EigenerOrdner("spielstand-ende");
    TestSpiel t("text Ende\nkey enter\n", 1, ordner);
    ZweiSpielerStand(t.f());
    t.f().BeendenNachSpeichern = An;
    EXPECT_THROW(t.Ausfuehren([&] { t.f().SPIEL_SICHERN(); }), plat::ProgramEnd);
    EXPECT_TRUE(Gedruckt(t, "15 50 660 FFFFFF Spiel erfolgreich gespeichert."));
    EXPECT_TRUE(Gedruckt(t, "15 50 690 FFFFFF Auf Wiedersehen!"));
    EXPECT_EQ(DatenInhalt(ordner), std::vector<std::string>{"Ende.tvr"});
}

TEST(SpielSichern, AFailedSaveSaysSoKeepsTheOldGameAndDoesNotEndTheProgram) {
    // Daten cannot be made: a file of that name is in the way.
    {
        const std::string ordner = EigenerOrdner("spielstand-kein-ordner");
        DateiAnlegen(fs::path(ordner) / "Daten", "kein Ordner");
        TestSpiel t("text Neu\nkey enter\n", 1, ordner);
        ZweiSpielerStand(t.f());
        t.f().BeendenNachSpeichern = An;
        ASSERT_TRUE(t.Ausfuehren([&] { t.f().SPIEL_SICHERN(); }));
        EXPECT_TRUE(Gedruckt(t, "15 50 660 FF0000 Spiel wurde nicht gespeichert!"));
        EXPECT_FALSE(Gedruckt(t, "15 50 660 FFFFFF Spiel erfolgreich gespeichert."));
        EXPECT_EQ(t.f().BeendenNachSpeichern, An);
    }
    // The new file cannot be written beside the old one: the old game stays as it was.
    const std::string ordner = EigenerOrdner("spielstand-alt-bleibt");
    const fs::path alt = fs::path(ordner) / "Daten" / "Alt.tvr";
    DateiAnlegen(alt, "alt");
    DateiAnlegen(fs::path(ordner) / "Daten" / "Alt.tvr.tmp" / "im Weg", "x");
    TestSpiel t("text Alt\nkey enter\nkey enter\n", 1, ordner);
    ZweiSpielerStand(t.f());
    ASSERT_TRUE(t.Ausfuehren([&] { t.f().SPIEL_SICHERN(); }));
    EXPECT_TRUE(Gedruckt(t, "15 50 660 FF0000 Spiel wurde nicht gespeichert!"));
    EXPECT_EQ(DateiInhalt(alt), "alt");
}

// ---- the load dialogue -------------------------------------------------------------------------

TEST(SpielLaden, WithoutSavedGamesItSaysSoForOneSecond) {
    for (bool ordnerDa : {false, true}) {
        const std::string ordner = EigenerOrdner("spielstand-nichts");
        if (ordnerDa) DateiAnlegen(fs::path(ordner) / "Daten" / "notiz.txt", "x");
        TestSpiel t("", 1, ordner);
        const auto vorher = t.fenster->NowMs();
        ASSERT_TRUE(t.Ausfuehren([&] { t.f().SPIEL_LADEN(); }));
        EXPECT_EQ(t.f().Ergebnis, -1);
        EXPECT_TRUE(Gedruckt(t, "15 120 260 FF0000 Es existiert kein gespeichertes Spiel!"));
        EXPECT_GE(t.fenster->NowMs() - vorher, 1000u);
    }
}

TEST(SpielLaden, TheChooserOffersAtMost99NamesAndEscLoadsNothing) {
    struct Fall {
        int dateien;
        const char* zuletztGezeigt;
        const char* eintrag100;
    };
    for (const Fall& c : {Fall{100, "S098.tvr", "S099.tvr"}, Fall{3, "S002.tvr", ""}}) {
        const std::string ordner = EigenerOrdner("spielstand-auswahl");
        char name[16];
        for (int i = 0; i < c.dateien; ++i) {
            std::snprintf(name, sizeof name, "S%03d.tvr", i);
            DateiAnlegen(fs::path(ordner) / "Daten" / name, "x");
        }
        std::string skript;
        for (int i = 0; i < 100; ++i) skript += "key up\n";
        TestSpiel t(skript + "key esc\n", 1, ordner);
        ASSERT_TRUE(t.Ausfuehren([&] { t.f().SPIEL_LADEN(); }));
        const std::vector<std::string> gezeigt = GedrucktBei(t, "15 250 260 FF0000 ");
        ASSERT_FALSE(gezeigt.empty());
        EXPECT_EQ(gezeigt.back(), c.zuletztGezeigt);
        EXPECT_EQ(t.f().Spielstaende(100), c.eintrag100);
        if (c.dateien < 100) {
            EXPECT_EQ(t.f().Spielstaende(c.dateien + 1), "");
        }
        EXPECT_EQ(t.f().Ergebnis, -1);
        EXPECT_EQ(t.f().SpielstandPos, -1);
        EXPECT_EQ(t.f().Jahr, 2000);
    }
}

TEST(SpielLaden, AnInitialPicksTheGameAndTheLoadFrameShowsItsYear) {
    const std::string ordner = EigenerOrdner("spielstand-buchstabe");
    TestSpiel quelle;
    ZweiSpielerStand(quelle.f());
    for (const auto& [n, jahr] : {std::pair{"Alpha", 2101}, std::pair{"Beta", 2102}, std::pair{"Bravo", 2103}}) {
        quelle.f().Jahr = jahr;
        DateiAnlegen(fs::path(ordner) / "Daten" / (std::string(n) + ".tvr"), SpielstandBytes(quelle.f()));
    }
    TestSpiel t("key B\nkey B\nkey enter\n", 1, ordner);
    t.f().BuchstabenKuerzel(1) = "*";  // as start-up leaves it
    t.f().AktuellerSpieler = 2;
    ASSERT_TRUE(t.Ausfuehren([&] { t.f().SPIEL_LADEN(); }));
    EXPECT_EQ(t.f().Ergebnis, 3);
    EXPECT_EQ(t.f().SpielstandPos, 3);
    EXPECT_EQ(t.f().Jahr, 2103);
    EXPECT_EQ(t.f().AktuellerSpieler, 1);
    EXPECT_TRUE(Gedruckt(t, "15 30 50 FFFF00 Jahr    2103"));
    EXPECT_TRUE(Gedruckt(t, "15 30 570 FFFFFF Aktion:              Bargeld:"));
}

TEST(SpielLaden, EveryListedNameLoadsByThatName) {
    TestSpiel quelle;
    ZweiSpielerStand(quelle.f());
    const std::string bytes = SpielstandBytes(quelle.f());
    for (const char* name : {"Spiel1_alt.tvr", "ALT.TVR", "Mein Spiel.Tvr", "x.y.tvr", "Äpfel & Birnen.tvr"}) {
        SCOPED_TRACE(name);
        const std::string ordner = EigenerOrdner("spielstand-laden-name");
        DateiAnlegen(fs::path(ordner) / "Daten" / name, bytes);
        // Beside it a damaged game that sorts after it: the name chosen is the name loaded.
        DateiAnlegen(fs::path(ordner) / "Daten" / "zzz.tvr", "kaputt");
        TestSpiel t("key enter\n", 1, ordner);
        ASSERT_TRUE(t.Ausfuehren([&] { t.f().SPIEL_LADEN(); }));
        EXPECT_TRUE(Gedruckt(t, std::string("15 250 260 FF0000 ") + name));
        EXPECT_EQ(t.f().Ergebnis, 1);
        EXPECT_EQ(t.f().Jahr, 2017);
        EXPECT_EQ(t.f().SpielerName(2), "Bert");
    }
}

TEST(SpielLaden, ADamagedFileIsRefusedAndLeavesOnlyTheReset) {
    const std::string gut = HexFixture("zwei_spieler.hex");
    std::string falscheZahl = gut;
    falscheZahl[12] = 9;  // AnzahlSpieler
    for (const std::string& inhalt : {gut.substr(0, gut.size() - 1), falscheZahl, std::string()}) {
        const std::string ordner = EigenerOrdner("spielstand-kaputt");
        DateiAnlegen(fs::path(ordner) / "Daten" / "Kaputt.tvr", inhalt);
        TestSpiel t("key enter\n", 5, ordner);
        ASSERT_TRUE(t.Ausfuehren([&] { t.f().SPIEL_LADEN(); }));
        EXPECT_EQ(t.f().Ergebnis, -1);
        EXPECT_TRUE(Gedruckt(t, "15 120 260 FF0000 Spielstand ist beschädigt und kann nicht geladen werden."));

        // Exactly the reset of a fresh window, nothing of the file.
        TestSpiel frisch("", 5, ordner);
        frisch.f().Randomize();
        frisch.f().VORBELEGUNG_VARIABLEN();
        EXPECT_EQ(ErsterUnterschied(SpielstandBytes(t.f()), SpielstandBytes(frisch.f())), -1);
    }
}

// ---- the whole road ----------------------------------------------------------------------------

TEST(SpielstandLauf, TheRoundPendingAtTheSaveRunsForTheSavedYearAfterTheLoad) {
    const std::string ordner = EigenerOrdner("spielstand-lauf");
    // A new game of one player; the save is asked for in the menu and taken when the year ends.
    TestSpiel a(
        "key enter\nkey enter\nkey enter\nkey enter\nkey enter\nkey enter\ntext Anna\nkey enter\n"
        "key I\nkey enter\nkey W\nkey enter\ntext Lauf\nkey enter\n",
        3, ordner);
    EXPECT_EQ(a.Laufen().exitCode, 0);
    EXPECT_EQ(a.f().Jahr, 2001);
    ASSERT_EQ(DatenInhalt(ordner), std::vector<std::string>{"Lauf.tvr"});
    const std::string datei = DateiInhalt(fs::path(ordner) / "Daten" / "Lauf.tvr");
    const auto stand = SpielstandLesen(datei);
    ASSERT_TRUE(stand);
    EXPECT_EQ(stand->Jahr, 2000);

    // nein to "Neues Spiel?", the only game, and the round of 2001 runs before player 1's turn.
    TestSpiel b("key N\nkey enter\nkey enter\n", 4, ordner);
    EXPECT_EQ(b.Laufen().exitCode, 0);
    EXPECT_EQ(b.f().Jahr, 2001);
    const auto& log = b.fenster->Log();
    const auto jahr = std::find(log.begin(), log.end(), "15 30 50 FFFF00 Jahr    2000");
    const auto runde = std::find(log.begin(), log.end(), "15 30 50 FFFF00 RUNDE   2001");
    const auto name = std::find(log.begin(), log.end(), "15 30 28 FFFF00 Spieler  Anna");
    EXPECT_TRUE(jahr < runde && runde < name && name != log.end());
    EXPECT_EQ(log.back(), "15 50 600 FFFFFF Weiter zum nächsten Jahr   ");
    EXPECT_EQ(b.f().SpielerName(1), "Anna");
}

}  // namespace
}  // namespace talvoran::test
