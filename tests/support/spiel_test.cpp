// The headless runs behind every scripted test: the script's rules of delivery and of ending.
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <vector>
#include <gtest/gtest.h>

#include "support/spiel.h"

namespace talvoran::test {

std::string EigenerOrdner(const std::string& name) {
    namespace fs = std::filesystem;
    // The folders go when the test program ends, so that runs leave nothing behind.
    struct Aufraeumen {
        std::vector<fs::path> ordner;
        ~Aufraeumen() {
            std::error_code fehler;
            for (const fs::path& o : ordner) fs::remove_all(o, fehler);
        }
    };
    static Aufraeumen aufraeumen;
    // The process id keeps test runs of several builds at once out of each other's folders.
    fs::path dir = fs::path(::testing::TempDir()) / ("talvoran-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    aufraeumen.ordner.push_back(dir);
    fs::path liste = fs::path(TALVORAN_PROGRAM_DIR) / "Planetenliste.bin";
    if (fs::exists(liste)) fs::copy_file(liste, dir / "Planetenliste.bin");
    return dir.string() + "/";
}

namespace {

TEST(Skript, ReadsEveryKindOfLine) {
    plat::Script s = plat::ParseScript(
        "# comment\nkey enter\nkey N\ntext Bä 1\nclick 10 20\nwait 300\nclose\nanswer no\nat 500 key f5\nwait 7\n");
    ASSERT_EQ(s.events.size(), 2u + 4u + 1u + 1u + 1u);
    EXPECT_EQ(s.events[0].virtualKey, 13);
    EXPECT_EQ(s.events[1].virtualKey, 'N');
    EXPECT_EQ(s.events[3].ansiChar, 0xE4);  // ä as one Windows-1252 character
    EXPECT_EQ(s.events[4].virtualKey, ' ');
    EXPECT_EQ(s.events[6].kind, plat::ScriptEvent::Kind::Click);
    EXPECT_EQ(s.events[7].waitMs, 300u);
    EXPECT_EQ(s.events[8].kind, plat::ScriptEvent::Kind::End);
    ASSERT_EQ(s.timed.size(), 1u);
    EXPECT_EQ(s.timed[0].atMs, 500u);
    ASSERT_EQ(s.answers.size(), 1u);
    EXPECT_THROW(plat::ParseScript("key nosuchkey\n"), std::runtime_error);
    EXPECT_THROW(plat::ParseScript("jump 3\n"), std::runtime_error);
}

TEST(Skript, AnEmptyScriptRunsTheIntroAndStopsAtTheFirstQuestion) {
    TestSpiel t;
    KopflosErgebnis e = t.Laufen();
    EXPECT_EQ(e.exitCode, 0) << e.grund;
    EXPECT_EQ(t.fenster->Log().back(), "15 300 230 FF0000   ja");
    EXPECT_EQ(t.fenster->Caption(), "Talvoran    V3.0.0.6");
}

TEST(Skript, VirtualTimeBoundEndsTheRunWithItsOwnCode) {
    plat::HeadlessOptions o;
    o.programDir = TALVORAN_PROGRAM_DIR;
    o.maxMs = 1000;
    auto fenster = plat::CreateHeadlessPlatform(o);
    fenster->OpenFont();
    frmTalvoran form(*fenster);
    EXPECT_EQ(KopflosLaufen(*fenster, form).exitCode, 3);
}

}  // namespace
}  // namespace talvoran::test
