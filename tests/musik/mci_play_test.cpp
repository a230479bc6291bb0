// The music module on the headless player: the commands it sends, its boxes, and endless mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/spiel.h"

namespace talvoran::test {
namespace {

using Befehle = std::vector<std::string>;

int Zaehle(const std::vector<std::string>& log, const std::string& anfang) {
    int n = 0;
    for (const auto& z : log) n += z.rfind(anfang, 0) == 0;
    return n;
}

// A tune in a folder whose names hold blanks, as a player's program folder may.
std::string TuneMitLeerzeichen() {
    namespace fs = std::filesystem;
    fs::path ordner = fs::path(EigenerOrdner("musik leer")) / "Meine Musik";
    fs::create_directories(ordner);
    fs::path ziel = ordner / "Orden Talvoran.mid";
    fs::copy_file(fs::path(TALVORAN_PROGRAM_DIR) / "Musik" / "OrdenTalvoran.mid", ziel);
    return ziel.string();
}

TEST(MciPlay, ATuneIsClosedOpenedAndPlayedUnderItsPathAndEndsWithoutARestart) {
    TestSpiel t;
    plat::HeadlessMusic& musik = t.fenster->HeadlessAudio();
    const std::string f = TuneMitLeerzeichen();

    t.f().Mci.MCI_Play(1, f, Aus);
    EXPECT_EQ(musik.calls, (Befehle{"close " + f, "open " + f, "play " + f}));
    EXPECT_TRUE(musik.notify) << "played with notify";
    EXPECT_EQ(t.f().Mci.MciDateiname, f);
    EXPECT_EQ(t.f().Mci.MciUmgeleitet, Aus);

    // Played to its end: the notification comes, but nothing restarts and nothing is shown.
    musik.FinishPlaying();
    t.fenster->ProcessEvents();
    EXPECT_EQ(musik.calls.size(), 3u);

    t.f().Mci.MCI_Stop();
    EXPECT_EQ(musik.calls.back(), "close " + f);
    EXPECT_TRUE(t.fenster->Log().empty());
}

TEST(MciPlay, StopBeforeAnyTuneShowsAndChangesNothing) {
    TestSpiel t;
    t.f().Mci.MCI_Stop();
    EXPECT_TRUE(t.fenster->HeadlessAudio().calls.empty());
    EXPECT_TRUE(t.fenster->Log().empty());
    EXPECT_EQ(t.f().Mci.MciDateiname, "");
    EXPECT_EQ(t.f().Mci.MciUmgeleitet, Aus);
}

TEST(MciPlay, EndlessModeRestartsAtEverySuccessfulEndUntilStopped) {
    TestSpiel t;
    plat::HeadlessMusic& musik = t.fenster->HeadlessAudio();
    const std::string f = t.f().ProgrammOrdner() + "Musik/DTWTalvoran.mid";
    const Befehle start{"close " + f, "open " + f, "play " + f};

    t.f().Mci.MCI_Play(1, f, An);
    EXPECT_EQ(t.f().Mci.MciUmgeleitet, An);
    EXPECT_EQ(musik.calls, start);

    // Each successful end, let through by the ordinary event processing, plays it again.
    for (int runde = 2; runde <= 3; ++runde) {
        musik.FinishPlaying();
        t.fenster->ProcessEvents();
        ASSERT_EQ(musik.calls.size(), 3u * runde);
        EXPECT_EQ(Befehle(musik.calls.end() - 3, musik.calls.end()), start);
    }

    // Other notifications (superseded, aborted, failed) restart nothing.
    for (int wParam : {2, 4, 8}) t.f().MediaNotify(953, wParam);
    EXPECT_EQ(musik.calls.size(), 9u);

    t.f().Mci.MCI_Stop();
    EXPECT_EQ(musik.calls.back(), "close " + f);
    EXPECT_EQ(t.f().Mci.MciUmgeleitet, Aus);
    // A late end no longer reaches the module.
    t.f().MediaNotify(953, 1);
    EXPECT_EQ(musik.calls.size(), 10u);
    EXPECT_TRUE(t.fenster->Log().empty());
}

TEST(MciPlay, AMissingIntroTuneIsReportedOnceAndTheGameGoesOn) {
    // The box names the folder as the player knows it, umlaut included.
    const std::string ordner = EigenerOrdner("ohne Musik für");
    TestSpiel t("at 3000 key space\n", 1, ordner);
    ASSERT_EQ(t.Laufen().exitCode, 0);
    const auto& log = t.fenster->Log();
    EXPECT_EQ(Zaehle(log, "box "), 1);
    EXPECT_EQ(Zaehle(log, "box exclamation \"Talvoran\" \"Musikdatei '" + ordner +
                              "Musik/EinleitungTalvoran.mid' nicht gefunden!\" -> ok"),
              1);
    EXPECT_EQ(log.back(), "15 300 230 FF0000   ja");  // the start question
    // Nothing was opened, and stopping the intro found no device.
    EXPECT_TRUE(t.fenster->HeadlessAudio().calls.empty());
    EXPECT_EQ(t.f().Mci.MciDateiname, "");
}

TEST(MciPlay, APathTheFileTestCannotHandleEndsInTheErrorBox) {
    TestSpiel t;
    // A name longer than any file system takes.
    const std::string f = t.f().ProgrammOrdner() + "Musik/" + std::string(300, 'x') + ".mid";
    t.f().Mci.MCI_Play(1, f, Aus);
    const auto& log = t.fenster->Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("box error \"Talvoran\" \"Fehler beim Abspielen der Datei '" + f + "' aufgetreten: ", 0), 0u)
        << log[0];
    EXPECT_TRUE(t.fenster->HeadlessAudio().calls.empty());
}

TEST(MciPlay, F5StopsTheIntroTuneAtOnce) {
    TestSpiel t("at 1000 key f5\n");
    const Befehle& befehle = t.fenster->HeadlessAudio().calls;
    std::size_t nachF5 = 0;
    t.fenster->printHook = [&](const std::string&) {
        if (nachF5 == 0 && t.fenster->NowMs() > 1000) nachF5 = befehle.size();
    };
    ASSERT_EQ(t.Laufen().exitCode, 0);
    const std::string f = t.f().ProgrammOrdner() + "Musik/EinleitungTalvoran.mid";
    // Started at the intro, closed by F5 during the title, closed again when the intro ends.
    EXPECT_EQ(nachF5, 4u);
    EXPECT_EQ(befehle, (Befehle{"close " + f, "open " + f, "play " + f, "close " + f, "close " + f}));
    EXPECT_EQ(t.f().SoundAn, Aus);
}

}  // namespace
}  // namespace talvoran::test
