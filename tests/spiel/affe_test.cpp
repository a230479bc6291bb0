// Whole games played by random keys and clicks: whatever a player presses, the game never breaks.
#include <gtest/gtest.h>

#include <random>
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

TEST(Affe, RandomKeysAndClicksNeverBreakAGame) {
    for (unsigned saat = 1; saat <= 8; ++saat) {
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
