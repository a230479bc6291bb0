// An error that ends the program is told in a box, on standard error, and by a failed exit status:
// the planet list missing or unusable, as the headless driver shows it, and a window that cannot
// open.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/spiel.h"

namespace talvoran::test {
namespace {

namespace fs = std::filesystem;

std::string Lesen(const fs::path& datei) {
    std::stringstream s;
    s << std::ifstream(datei, std::ios::binary).rdbuf();
    return s.str();
}

// A planet list of n entries, all of the radius ("  0" puts every system on SOL).
void Planetenliste(const fs::path& datei, int n, const std::string& radius) {
    std::ofstream aus(datei, std::ios::binary);
    for (int i = 0; i < n; ++i) {
        std::string name = "Stern" + std::to_string(i);
        std::string eintrag = name + std::string(15 - name.size(), ' ') + " " + radius;
        aus.put(char(eintrag.size() & 255)).put(char(eintrag.size() >> 8)) << eintrag;
    }
}

TEST(Programmabbruch, AnUnusablePlanetListEndsTheRunWithItsReasonAndStatusOne) {
    struct Fall {
        const char* was;
        int eintraege;  // -1: no file at all
        const char* radius;
        const char* grund;
    };
    const Fall faelle[] = {
        {"missing", -1, "", "fehlt oder lässt sich nicht lesen."},
        {"too short", 20, " 50", "enthält nur 20 vollständige Einträge"},
        {"no room", 400, "  0", "keinen freien Platz."},
    };
    // One player, 50 systems, to the first name: the galaxy is made after it.
    const std::string skript = "at 3000 key space\nkey enter\nkey 1\nkey enter\nkey enter\nkey enter\nkey enter\n"
                               "text 500\nkey enter\ntext Tester\nkey enter\n";
    for (const Fall& f : faelle) {
        const fs::path dir = EigenerOrdner("abbruch");
        fs::remove(dir / "Planetenliste.bin");
        if (f.eintraege >= 0) Planetenliste(dir / "Planetenliste.bin", f.eintraege, f.radius);
        std::ofstream(dir / "s.txt") << skript;
        const std::string befehl = std::string(TALVORAN_PROGRAM_DIR) + "/talvoran-headless --dir " + dir.string() +
                                   " --script " + (dir / "s.txt").string() + " --seed 1 --log " +
                                   (dir / "l.txt").string() + " 2> " + (dir / "e.txt").string();
        const int status = std::system(befehl.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << f.was;
        EXPECT_EQ(WEXITSTATUS(status), 1) << f.was;
        const std::string fehler = Lesen(dir / "e.txt");
        EXPECT_NE(fehler.find(f.grund), std::string::npos) << f.was << ": " << fehler;
        // The player is told first, in the box.
        const std::string log = Lesen(dir / "l.txt");
        const std::size_t box = log.find("box error \"Talvoran\" \"");
        ASSERT_NE(box, std::string::npos) << f.was;
        const std::string text = log.substr(box, log.find("-> ok", box) - box);
        EXPECT_NE(text.find(f.grund), std::string::npos) << f.was << ": " << text;
        EXPECT_TRUE(text.ends_with("\n\nDas Programm wird beendet.\" ")) << f.was << ": " << text;
    }
}

// Without a display: the X11 driver asked for by name fails, and left to itself SDL would fall
// back to a driver that shows nothing, a game no one could see or end.
TEST(Programmabbruch, AWindowThatCannotOpenIsToldOnStandardErrorWithStatusOne) {
    for (const char* treiber : {"SDL_VIDEODRIVER=x11", "-u SDL_VIDEODRIVER"}) {
        SCOPED_TRACE(treiber);
        const fs::path dir = EigenerOrdner("ohne-fenster");
        const std::string befehl = "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(treiber) +
                                   " SDL_AUDIODRIVER=dummy timeout 20 " + std::string(TALVORAN_PROGRAM_DIR) +
                                   "/talvoran 2> " + (dir / "e.txt").string();
        const int status = std::system(befehl.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_NE(Lesen(dir / "e.txt").find("Talvoran: Das Fenster kann nicht geöffnet werden: "), std::string::npos)
            << Lesen(dir / "e.txt");
    }
}

}  // namespace
}  // namespace talvoran::test
