// Some two thousand damaged copies of a real saved game: cut short, bits flipped, bytes overwritten,
// bytes added or lost, in tests small enough to run side by side. Every copy is either refused or
// loads into a state the game can go on with; none may crash (the sanitizer build runs this too).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "frame/spielstand_datei.h"
#include "support/spiel.h"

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

// The path a game takes after a load: the pending round, the message panel, the warehouse.
void NachDemLaden(const Spielstand& stand, const std::string& wie) {
    TestSpiel t;
    frmTalvoran& f = t.f();
    f.BuchstabenKuerzel(1) = "*";
    f.SoundAn = An;
    f.ProduktionAn = An;
    f.Randomize();
    f.VORBELEGUNG_VARIABLEN();
    SpielstandUebernehmen(stand, f);
    f.AktuellerSpieler = 1;
    try {
        t.Ausfuehren([&] {
            f.RAHMEN_LADEN();
            f.RUNDE_AUSWERTEN();
            f.MELDUNGEN_ANZEIGEN();
            f.LAGER_ANZEIGEN();
        });
    } catch (const std::exception& e) {
        ADD_FAILURE() << wie << ": " << e.what();
    }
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
    int angenommen = 0, abgelehnt = 0, weitergespielt = 0;

    std::size_t Stelle(std::size_t bis) { return std::uniform_int_distribution<std::size_t>(0, bis - 1)(zufall); }

    // A copy is refused or read exactly as the writer writes its state (checked for a share of
    // them, to keep the sanitizer build quick); an accepted copy is a game the player could go
    // on with, and a sample, or all when asked, are played on.
    void Versuch(const std::string& kopie, const std::string& wie, bool weiterspielen = false) {
        const auto stand = SpielstandLesen(kopie);
        if (!stand) {
            ++abgelehnt;
            return;
        }
        if (++angenommen % 4 == 1) {
            const std::string neu = SpielstandBytes(*stand);
            EXPECT_TRUE(neu.size() <= kopie.size() && kopie.compare(0, neu.size(), neu) == 0) << wie;
        }
        if (weiterspielen || angenommen % 50 == 1) {
            ++weitergespielt;
            NachDemLaden(*stand, wie);
        }
    }
    void BitKippen(std::size_t von, std::size_t bis, bool weiterspielen = false) {
        std::string kopie = echt;
        const std::size_t p = von + Stelle(bis - von);
        const int bit = int(Stelle(8));
        kopie[p] = static_cast<char>(kopie[p] ^ (1 << bit));
        Versuch(kopie, "Bit " + std::to_string(bit) + " bei " + std::to_string(p), weiterspielen);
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
// spacedocks, quest and research behind the planets. Every accepted copy is played on.
TEST(SpielstandMutation, AcceptedCopiesWhereTheRoundLooksArePlayedOn) {
    Mutationen m;
    ASSERT_GT(m.echt.size(), 160000u);
    const std::size_t n = m.echt.size();
    for (int i = 0; i < 40; ++i) {
        if (i % 3 == 0)
            m.BitKippen(0, 342, true);
        else if (i % 3 == 1)
            m.BitKippen(342, 342 + 4000, true);
        else
            m.BitKippen(n - 994, n, true);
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

}  // namespace
}  // namespace talvoran::test
