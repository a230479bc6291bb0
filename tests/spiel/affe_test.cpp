// Whole games played by random keys and clicks: whatever a player presses, the game never breaks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>
#include <sstream>

#include "support/spiel.h"

namespace talvoran::test {
namespace {

// A script that starts a new game of two players on 400 systems and then presses random keys.
std::string ZufallsSkript(unsigned saat, int anzahl) {
    std::ostringstream s;
    s << "at 3000 key space\nkey enter\nkey 2\nkey enter\nkey 4\nkey enter\nkey enter\nkey enter\n"
         "text 9000\nkey enter\ntext Anna\nkey enter\ntext Bo\nkey enter\n";
    static const char* const tasten[] = {"enter", "enter", "enter", "esc",  "up", "down", "left", "right", "space",
                                         "back",  "tab",   "pgup",  "pgdn", ".",  "f3",   "f4",   "f5",    "0",
                                         "1",     "3",     "5",     "9",    "R",  "D",    "V",    "L",     "F",
                                         "K",     "S",     "U",     "A",    "I",  "W",    "J",    "N",     "M",
                                         "B",     "T",     "H",     "G",    "P",  "Z",    "X"};
    std::mt19937 zufall(saat);
    for (int i = 0; i < anzahl; ++i) {
        unsigned wahl = zufall() % 100;
        if (wahl < 4) {
            s << "click " << zufall() % 1024 << " " << zufall() % 768 << "\n";
        } else {
            s << "key " << tasten[zufall() % (sizeof tasten / sizeof *tasten)] << "\n";
        }
    }
    return s.str();
}

// TALVORAN_AFFE_SAATEN="first last" plays more games than the eight of every run.
std::pair<unsigned, unsigned> Saaten() {
    unsigned von = 1, bis = 8;
    if (const char* e = std::getenv("TALVORAN_AFFE_SAATEN")) std::sscanf(e, "%u %u", &von, &bis);
    return {von, bis};
}

TEST(Affe, RandomKeysAndClicksNeverBreakAGame) {
    const auto [von, bis] = Saaten();
    for (unsigned saat = von; saat <= bis; ++saat) {
        TestSpiel t(ZufallsSkript(saat, 3000), saat, EigenerOrdner("affe" + std::to_string(saat)));
        KopflosErgebnis e = t.Laufen();
        // The game either waits for more input or was quit by the keys: never an error.
        EXPECT_EQ(e.exitCode, 0) << "seed " << saat << ": " << e.grund;
        const frmTalvoran& f = t.f();
        EXPECT_TRUE(f.Schiffe(GesperrterSchiffsplatz).TypName.empty());
        EXPECT_LE(f.AnzahlSchiffe, 999);
        EXPECT_GE(f.AktuellerSpieler, 1);
        EXPECT_LE(f.AktuellerSpieler, f.AnzahlSpieler);
    }
}

}  // namespace
}  // namespace talvoran::test
