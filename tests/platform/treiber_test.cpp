// The headless driver as later checks use it: options, outputs and exit codes; and the window's
// timers as both backends run them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/surface.h"
#include "platform/timers.h"
#include "support/spiel.h"

namespace {

namespace fs = std::filesystem;

struct Lauf {
    int code;
    std::string log;
};

// A folder of this run's own, gone when the test program ends: several builds may run their tests
// at once.
const fs::path& Ordner() {
    static const fs::path dir = talvoran::test::EigenerOrdner("treiber");
    return dir;
}

Lauf Treiber(const std::string& script, const std::string& extra = "") {
    const fs::path& dir = Ordner();
    std::ofstream(dir / "s.txt") << script;
    std::string cmd = std::string(TALVORAN_PROGRAM_DIR) + "/talvoran-headless --dir " + TALVORAN_PROGRAM_DIR +
                      " --script " + (dir / "s.txt").string() + " --seed 5 --shot " + (dir / "s.bmp").string() +
                      " --log " + (dir / "l.txt").string() + " " + extra + " 2>/dev/null";
    fs::remove(dir / "l.txt");
    int status = std::system(cmd.c_str());
    std::stringstream log;
    log << std::ifstream(dir / "l.txt").rdbuf();
    return {WEXITSTATUS(status), log.str()};
}

TEST(Treiber, RunsUntilTheScriptIsUsedUpAndWritesShotAndLog) {
    Lauf l = Treiber("at 3000 key space\n");
    EXPECT_EQ(l.code, 0);
    EXPECT_NE(l.log.find("15 120 230 FF0000 Neues Spiel?\n"), std::string::npos);
    auto shot = plat::LoadBmp((Ordner() / "s.bmp").string());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 1024);
    EXPECT_EQ(shot->height, 768);
}

TEST(Treiber, ExitCodesTellHowTheRunEnded) {
    EXPECT_EQ(Treiber("", "--max-ms 500").code, 3);
    EXPECT_NE(Treiber("", "--max-ms 500").log.size(), 0u) << "outputs are written however the run ends";
    // A script that cannot be read still leaves both outputs behind.
    fs::remove(Ordner() / "s.bmp");
    EXPECT_EQ(Treiber("key nonsense\n").code, 1);
    EXPECT_TRUE(fs::exists(Ordner() / "l.txt"));
    auto shot = plat::LoadBmp((Ordner() / "s.bmp").string());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 1024);
}

TEST(Timer, SwitchingOnOrChangingThePeriodStartsItAfreshAndMissedTicksMerge) {
    using plat::TimerId;
    plat::Timers t;
    t.Set(TimerId::Zeit, 1000, true, 0);
    EXPECT_EQ(t.NextDue(), 1000u);
    t.Set(TimerId::Zeit, 1000, true, 400);  // on already, same period: it keeps its beat
    EXPECT_EQ(t.NextDue(), 1000u);
    t.Set(TimerId::Zeit, 300, true, 500);  // a new period counts from now
    EXPECT_EQ(t.NextDue(), 800u);
    t.Set(TimerId::Zeit, 300, false, 600);
    EXPECT_FALSE(t.NextDue());
    t.Set(TimerId::Zeit, 300, true, 700);
    EXPECT_EQ(t.NextDue(), 1000u);
    // Long past due: one tick, then the next period from now.
    EXPECT_EQ(t.TakeDue(5000), TimerId::Zeit);
    EXPECT_FALSE(t.TakeDue(5000));
    EXPECT_EQ(t.NextDue(), 5300u);
}

}  // namespace
