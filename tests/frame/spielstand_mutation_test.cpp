// Some two thousand damaged copies of a real saved game: cut short, bits flipped, bytes overwritten,
// bytes added or lost, values set to the ends of their widths, in tests small enough to run side
// by side. Every copy is either refused or loads into a state the game can go on with: played on
// for a few rounds and saved, it loads again. None may crash (the sanitizer build runs this too).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <random>
#include <vector>

#include "frame/spielstand_datei.h"
#include "support/spiel.h"
#include "support/spielstaende.h"

namespace talvoran::test {
namespace {

namespace fs = std::filesystem;

// A game of three players in a galaxy of 400 systems, played for four years, saved through the
// menu in the fifth.
std::string EchterSpielstand() {
    static const std::string bytes = [] {
        // A folder of each test's own: ctest runs the tests side by side.
        const std::string ordner =
            EigenerOrdner(std::string("mutation-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::string skript = "key enter\nkey up\nkey up\nkey enter\n";
        for (int i = 0; i < 5; ++i) skript += "key up\n";
        skript += "key enter\nkey enter\nkey enter\nkey 5\nkey enter\n";
        for (const char* name : {"Ada", "Bo", "Cyd"}) skript += std::string("text ") + name + "\nkey enter\n";
        for (int jahr = 0; jahr < 4; ++jahr)
            for (int spieler = 0; spieler < 3; ++spieler) skript += "key W\nkey enter\n";
        skript += "key I\nkey enter\nkey W\nkey enter\nkey W\nkey enter\nkey W\nkey enter\ntext Quelle\nkey enter\n";
        TestSpiel t(skript, 11, ordner);
        t.Laufen();
        std::ifstream ein(fs::path(ordner) / "Daten" / "Quelle.tvr", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(ein), {});
    }();
    return bytes;
}

// Keys for the announcements of the rounds played after a load.
std::string Tasten() {
    std::string s;
    for (int i = 0; i < 60; ++i) s += "key space\n";
    return s;
}

// The path a game takes after a load: the pending round, the message panel, the warehouse; then
// more rounds, as the players end their turns, and the save, which must load again.
// True when the save loads again.
bool NachDemLaden(const Spielstand& stand, const std::string& wie, int runden = 3) {
    TestSpiel t(Tasten());
    frmTalvoran& f = t.f();
    f.BuchstabenKuerzel(1) = "*";
    f.SoundAn = An;
    f.ProduktionAn = An;
    f.Randomize();
    f.VORBELEGUNG_VARIABLEN();
    SpielstandUebernehmen(stand, f);
    f.AktuellerSpieler = 1;
    try {
        const bool gespielt = t.Ausfuehren([&] {
            f.RAHMEN_LADEN();
            for (int runde = 0; runde < runden; ++runde) {
                f.RUNDE_AUSWERTEN();
                f.MELDUNGEN_ANZEIGEN();
                f.LAGER_ANZEIGEN();
            }
        });
        EXPECT_TRUE(gespielt) << wie << ": the rounds wait for more keys";
        if (!gespielt) return false;
    } catch (const std::exception& e) {
        ADD_FAILURE() << wie << ": " << e.what();
        return false;
    }
    // The bytes the save would write.
    std::string grund;
    const bool geladen = SpielstandLesen(SpielstandBytes(f), &grund) != nullptr;
    EXPECT_TRUE(geladen) << wie << ", saved after " << runden << " rounds: " << grund;
    return geladen;
}

TEST(SpielstandMutation, TheRealSaveLoads) {
    const std::string echt = EchterSpielstand();
    ASSERT_GT(echt.size(), 160000u);
    std::string grund;
    const auto stand = SpielstandLesen(echt, &grund);
    ASSERT_TRUE(stand) << grund;
    EXPECT_EQ(stand->AnzahlSpieler, 3);
    EXPECT_EQ(stand->SternAnzahl10, 4000);
    EXPECT_EQ(stand->Jahr, 2004);
    NachDemLaden(*stand, "unverändert");
}

TEST(SpielstandMutation, EveryCopyCutShortIsRefused) {
    const std::string echt = EchterSpielstand();
    ASSERT_GT(echt.size(), 160000u);
    std::vector<std::size_t> laengen;
    // Every cut inside the first items, then cuts spread over the records.
    for (std::size_t n = 0; n < 400; ++n) laengen.push_back(n);
    for (std::size_t k = 0; k < 300; ++k) laengen.push_back(400 + (echt.size() - 401) * k / 299);
    for (std::size_t n : laengen) EXPECT_FALSE(SpielstandLesen(std::string_view(echt).substr(0, n))) << n;
}

// Damaged copies of the real save, made with a fixed seed so that a failure can be repeated.
struct Mutationen {
    const std::string echt = EchterSpielstand();
    std::mt19937 zufall{20240607};
    int runden = 3;  // played after the load of an accepted copy
    int angenommen = 0, abgelehnt = 0, weitergespielt = 0, wiederGeladen = 0;

    std::size_t Stelle(std::size_t bis) { return std::uniform_int_distribution<std::size_t>(0, bis - 1)(zufall); }

    // A copy is refused or read exactly as the writer writes its state (checked for a share of
    // them, to keep the sanitizer build quick); every accepted copy is a game the player could go
    // on with, and is played on and saved.
    void Versuch(const std::string& kopie, const std::string& wie) {
        const auto stand = SpielstandLesen(kopie);
        if (!stand) {
            ++abgelehnt;
            return;
        }
        if (++angenommen % 4 == 1) {
            const std::string neu = SpielstandBytes(*stand);
            EXPECT_TRUE(neu.size() <= kopie.size() && kopie.compare(0, neu.size(), neu) == 0) << wie;
        }
        ++weitergespielt;
        wiederGeladen += NachDemLaden(*stand, wie, runden);
    }
    void BitKippen(std::size_t von, std::size_t bis) {
        std::string kopie = echt;
        const std::size_t p = von + Stelle(bis - von);
        const int bit = int(Stelle(8));
        kopie[p] = static_cast<char>(kopie[p] ^ (1 << bit));
        Versuch(kopie, "Bit " + std::to_string(bit) + " bei " + std::to_string(p));
    }
    // Both outcomes occur, so the test sees the checks and the game at work.
    void BeideAusgaengeGesehen() const {
        EXPECT_GT(angenommen, 0);
        EXPECT_GT(abgelehnt, 0);
        EXPECT_GT(weitergespielt, 0);
    }
};

TEST(SpielstandMutation, OneFlippedBitAnywhere) {
    Mutationen m;
    ASSERT_GT(m.echt.size(), 160000u);
    for (int i = 0; i < 600; ++i) m.BitKippen(0, m.echt.size());
    m.BeideAusgaengeGesehen();
}

// The first items hold the counts that shape the rest of the file.
TEST(SpielstandMutation, OneFlippedBitInTheFirstItems) {
    Mutationen m;
    ASSERT_GT(m.echt.size(), 160000u);
    for (int i = 0; i < 300; ++i) m.BitKippen(0, 400);
    m.BeideAusgaengeGesehen();
}

TEST(SpielstandMutation, BytesOverwrittenAddedOrLost) {
    Mutationen m;
    ASSERT_GT(m.echt.size(), 160000u);
    for (int i = 0; i < 200; ++i) {
        std::string kopie = m.echt;
        const std::size_t anzahl = 1 + m.Stelle(8);
        std::string wie = "überschrieben";
        for (std::size_t k = 0; k < anzahl; ++k) {
            const std::size_t p = m.Stelle(kopie.size());
            kopie[p] = static_cast<char>(m.Stelle(256));
            wie += " " + std::to_string(p);
        }
        m.Versuch(kopie, wie);
    }
    // Everything behind the place is read one byte off.
    for (int i = 0; i < 100; ++i) {
        std::string kopie = m.echt;
        const std::size_t p = m.Stelle(kopie.size());
        if (i % 2)
            kopie.insert(p, 1, static_cast<char>(m.Stelle(256)));
        else
            kopie.erase(p, 1);
        m.Versuch(kopie, (i % 2 ? "eingefügt bei " : "entfernt bei ") + std::to_string(p));
    }
    m.BeideAusgaengeGesehen();
}

// Where the round looks most: the counts and players' tables, the first ships, and the market,
// spacedocks, quest and research behind the planets.
TEST(SpielstandMutation, AcceptedCopiesWhereTheRoundLooksArePlayedOn) {
    Mutationen m;
    ASSERT_GT(m.echt.size(), 160000u);
    const std::size_t n = m.echt.size();
    for (int i = 0; i < 40; ++i) {
        if (i % 3 == 0)
            m.BitKippen(0, 342);
        else if (i % 3 == 1)
            m.BitKippen(342, 342 + 4000);
        else
            m.BitKippen(n - 994, n);
    }
    m.BeideAusgaengeGesehen();
}

// Through the dialogue: a damaged file in Daten is refused with the message, a sound one loads.
TEST(SpielstandMutation, TheLoadDialogueTakesDamagedFilesCalmly) {
    const std::string echt = EchterSpielstand();
    ASSERT_GT(echt.size(), 160000u);
    std::mt19937 zufall(7);
    for (int i = 0; i < 20; ++i) {
        std::string kopie = echt;
        if (i % 2)
            kopie.resize(std::uniform_int_distribution<std::size_t>(0, echt.size() - 1)(zufall));
        else
            kopie[std::uniform_int_distribution<std::size_t>(0, 399)(zufall)] ^= 0x40;
        const std::string ordner = EigenerOrdner("mutation-dialog");
        fs::create_directories(fs::path(ordner) / "Daten");
        std::ofstream(fs::path(ordner) / "Daten" / "Kopie.tvr", std::ios::binary) << kopie;

        TestSpiel t("key enter\n", 1, ordner);
        t.f().BuchstabenKuerzel(1) = "*";
        ASSERT_TRUE(t.Ausfuehren([&] { t.f().SPIEL_LADEN(); })) << i;
        const bool sollLaden = SpielstandLesen(kopie) != nullptr;
        EXPECT_EQ(t.f().Ergebnis, sollLaden ? 1 : -1) << i;
    }
}

// Damaged values rather than damaged bytes: one to four saved values set to the ends of their
// widths, just past a bound or anywhere, or ships put into other states, in the real save or in a
// rich game, with the save's players or one player (whose counters the round adds to).
struct Verfaelschungen {
    std::mt19937 zufall;
    std::vector<std::unique_ptr<Spielstand>> staende;

    explicit Verfaelschungen(std::uint32_t saat) : zufall(saat) {
        staende.push_back(SpielstandLesen(EchterSpielstand()));
        TestSpiel t;
        ReicherStand(t.f());
        staende.push_back(SpielstandLesen(SpielstandBytes(t.f())));
    }
    long long Zahl(long long von, long long bis) { return std::uniform_int_distribution<long long>(von, bis)(zufall); }
    template <class T, std::size_t N>
    T Eine(const T (&werte)[N]) {
        return werte[Zahl(0, N - 1)];
    }
    Long LongWert() {
        constexpr Long m = std::numeric_limits<Long>::max();
        const long long werte[] = {-m - 1, -m, -1'000'000'001, -1, 0, 1, 999'999, 1'000'000, 1'000'000'000, m - 1, m};
        return Zahl(0, 3) == 0 ? Long(Zahl(-m - 1, m)) : Long(Eine(werte));
    }
    Integer IntegerWert() {
        const long long werte[] = {-32768, -32767, -200, -11, -1,  0,   1,    2,    3,    4,    7,     9,
                                   10,     11,     20,   99,  100, 999, 1000, 1011, 4010, 9500, 32766, 32767};
        return Zahl(0, 3) == 0 ? Integer(Zahl(-32768, 32767)) : Integer(Eine(werte));
    }
    Single Treibstoff() {
        const Single werte[] = {-TreibstoffGrenze, -TreibstoffGrenze + 0.5f, -1, -0.25f, 0, 0.2f, 1, 30,
                                TreibstoffGrenze};
        return Eine(werte);
    }
    long Spieler() { return Zahl(1, 6); }
    long SchiffNr() {
        const long von[] = {1, 1, 1, ErsterHaendler}, bis[] = {20, 40, 1011, Piratenhauptquartier};
        const long k = Zahl(0, 3);
        return Zahl(von[k], bis[k]);
    }
    long Planet(const Spielstand& s) { return Zahl(0, 5) == 0 ? SolIII : Zahl(11, s.SternAnzahl10 + 10); }

    // The values to change, each with its name.
    struct Aenderung {
        const char* name;
        std::function<void(Spielstand&)> aendern;
    };
    std::vector<Aenderung> Aenderungen() {
        static const char* const kuerzel[] = {"", "SST ", "TST ", "FSS ", " XS ", "TSR ", "XXL "};
        auto schiff = [this](Spielstand& s) -> Schiff& { return s.Schiffe(SchiffNr()); };
        return {
            {"Jahr", [=, this](Spielstand& s) { s.Jahr = LongWert(); }},
            {"Geld", [=, this](Spielstand& s) { s.Geld(Spieler()) = LongWert(); }},
            {"Statistik", [=, this](Spielstand& s) { s.Statistik(Zahl(1, 21), Spieler()) = LongWert(); }},
            {"ForschungRest", [=, this](Spielstand& s) { s.ForschungRest(Spieler()) = LongWert(); }},
            {"ErfindungKosten", [=, this](Spielstand& s) { s.ErfindungKosten(Zahl(1, 15)) = LongWert(); }},
            {"Bestand", [=, this](Spielstand& s) { s.Sterne(Planet(s)).Bestand = LongWert(); }},
            {"Produktion", [=, this](Spielstand& s) { s.Sterne(Planet(s)).Produktion = IntegerWert(); }},
            {"Preis", [=, this](Spielstand& s) { s.Sterne(Planet(s)).Preis = IntegerWert(); }},
            {"Lager", [=, this](Spielstand& s) { s.Lager(Zahl(1, 20), Spieler()) = IntegerWert(); }},
            {"Kredit", [=, this](Spielstand& s) { s.Kredit(Spieler()) = IntegerWert(); }},
            {"MarktPreis", [=, this](Spielstand& s) { s.MarktPreis(Zahl(1, 20)) = IntegerWert(); }},
            {"Bedarf", [=, this](Spielstand& s) { s.Bedarf(Zahl(1, 20)) = IntegerWert(); }},
            {"EreignisJahre",
             [=, this](Spielstand& s) { s.EreignisJahre(Zahl(1, 5)) = Zahl(0, 1) ? 1 : IntegerWert(); }},
            {"Werftliste", [=, this](Spielstand& s) { s.Werftliste(Zahl(1, 7), Spieler()) = IntegerWert(); }},
            {"DTWOrt", [=, this](Spielstand& s) { s.DTWOrt(Zahl(1, 5)) = Integer(Planet(s)); }},
            {"Erfindung", [=, this](Spielstand& s) { s.Erfindung(Zahl(1, 15), Spieler()) = Zahl(0, 1) ? An : Aus; }},
            {"Zustand", [=, this](Spielstand& s) { schiff(s).Zustand = Integer(Zahl(-5, 2)); }},
            {"Bewaffnung", [=, this](Spielstand& s) { schiff(s).Bewaffnung = IntegerWert(); }},
            {"Treibstoff", [=, this](Spielstand& s) { schiff(s).Treibstoff = Treibstoff(); }},
            {"Schaden", [=, this](Spielstand& s) { schiff(s).Schaden = IntegerWert(); }},
            {"TypKuerzel", [=, this](Spielstand& s) { schiff(s).TypKuerzel = kuerzel[Zahl(0, 6)]; }},
            {"Ladung", [=, this](Spielstand& s) { schiff(s).Ladung(Zahl(1, 25)) = IntegerWert(); }},
            {"Beladung", [=, this](Spielstand& s) { schiff(s).Beladung = IntegerWert(); }},
            {"Laderaum", [=, this](Spielstand& s) { schiff(s).Laderaum = IntegerWert(); }},
            {"Partner", [=, this](Spielstand& s) { schiff(s).Partner = Integer(SchiffNr()); }},
            {"ZielStern", [=, this](Spielstand& s) { schiff(s).ZielStern = Integer(Planet(s)); }},
            {"Restdauer", [=, this](Spielstand& s) { schiff(s).Restdauer = IntegerWert(); }},
            {"Besitzer", [=, this](Spielstand& s) { schiff(s).Besitzer = Integer(Zahl(0, 7)); }},
            {"SuperspritAktiv", [=, this](Spielstand& s) { schiff(s).SuperspritAktiv = Zahl(0, 1) ? An : Aus; }},
            {"Reise",
             [=, this](Spielstand& s) {
                 Schiff& x = schiff(s);
                 x.Zustand = ZustandUnterwegs;
                 x.Restdauer = Integer(Zahl(0, 3));
                 x.ZielStern = Integer(Planet(s));
                 x.HerkunftStern = Integer(Planet(s));
             }},
            {"Pirat",
             [=, this](Spielstand& s) {
                 Schiff& x = schiff(s);
                 x.Besitzer = BesitzerPiraten;
                 x.TypKuerzel = "FSS ";
                 x.TypName = "Kreuzer    ";
             }},
            {"Spielerschiff",
             [=, this](Spielstand& s) {
                 Schiff& x = schiff(s);
                 x.Besitzer = Integer(Zahl(1, 6));
                 x.TypKuerzel = kuerzel[Zahl(1, 6)];
                 x.TypName = "Schiff";
             }},
        };
    }
    const std::vector<Aenderung> aenderungen = Aenderungen();

    // A damaged copy; `wie` tells what was changed.
    std::string Kopie(std::string& wie) {
        Spielstand s = *staende[std::size_t(Zahl(0, 1))];
        wie.clear();
        if (Zahl(0, 3) == 0) {
            s.AnzahlSpieler = 1;
            wie = "ein Spieler: ";
        }
        for (long k = Zahl(1, 4); k > 0; --k) {
            const Aenderung& st = aenderungen[std::size_t(Zahl(0, long(aenderungen.size()) - 1))];
            st.aendern(s);
            wie += std::string(st.name) + " ";
        }
        return SpielstandBytes(s);
    }
};

TEST(SpielstandMutation, DoctoredValuesAreRefusedOrPlayOnAndLoadAgain) {
    Mutationen m;
    Verfaelschungen v(20251219);
    ASSERT_TRUE(v.staende[0] && v.staende[1]);
    for (int i = 0; i < 300; ++i) {
        std::string wie;
        const std::string kopie = v.Kopie(wie);
        m.Versuch(kopie, wie);
    }
    m.BeideAusgaengeGesehen();
}

// Tens of thousands of damaged copies, for a campaign by hand (the figures go to the output): run
// with --gtest_also_run_disabled_tests --gtest_filter=SpielstandMutation.DISABLED_Kampagne and
// TALVORAN_KAMPAGNE set to the number of copies.
TEST(SpielstandMutation, DISABLED_Kampagne) {
    const char* anzahlText = std::getenv("TALVORAN_KAMPAGNE");
    const long anzahl = anzahlText ? std::atol(anzahlText) : 40000;
    Mutationen m;
    m.runden = 8;
    Verfaelschungen v(20251220);
    ASSERT_TRUE(v.staende[0] && v.staende[1]);
    const std::string reich = SpielstandBytes(*v.staende[1]);
    for (long i = 0; i < anzahl; ++i) {
        std::string wie;
        if (i % 3 != 2) {
            const std::string kopie = v.Kopie(wie);
            m.Versuch(kopie, wie);
            continue;
        }
        // Bytes flipped or overwritten, in the real save or in the rich game.
        std::string kopie = i % 2 ? m.echt : reich;
        for (long k = v.Zahl(1, 4); k > 0; --k) {
            const std::size_t p = std::size_t(v.Zahl(0, long(kopie.size()) - 1));
            kopie[p] = static_cast<char>(v.Zahl(0, 1) ? kopie[p] ^ (1 << v.Zahl(0, 7)) : v.Zahl(0, 255));
            wie += std::to_string(p) + " ";
        }
        m.Versuch(kopie, "Bytes " + wie);
    }
    std::cout << anzahl << " damaged copies: " << m.abgelehnt << " refused, " << m.angenommen << " accepted and "
              << m.weitergespielt << " played on for " << m.runden << " rounds and saved, of which " << m.wiederGeladen
              << " loaded again" << std::endl;
}

}  // namespace
}  // namespace talvoran::test
