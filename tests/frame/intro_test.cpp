// The intro in virtual time: the title letter by letter, the ticker, keys that end it or not, and
// where the start question leads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "support/spiel.h"

namespace talvoran::test {
namespace {

int Zaehle(const std::vector<std::string>& log, const std::string& anfang) {
    int n = 0;
    for (const auto& z : log) n += z.rfind(anfang, 0) == 0;
    return n;
}

TEST(Intro, TitleLetterByLetterThenTheWholeTickerThenTheStartQuestion) {
    TestSpiel t;
    ASSERT_EQ(t.Laufen().exitCode, 0);
    const auto& log = t.fenster->Log();
    // 26 title letters and 26 '=', 16 pixels apart from x 304.
    EXPECT_EQ(log[0], "20 304 30 00FF00  ");
    EXPECT_EQ(log[1], "20 304 60 00FF00 =");
    EXPECT_EQ(log[4], "20 336 30 00FF00 T");
    EXPECT_EQ(log[51], "20 704 60 00FF00 =");
    EXPECT_EQ(Zaehle(log, "15 125 160 00FF00 "), 385);
    EXPECT_EQ(log[52], "15 125 160 00FF00 " + std::string(64, ' '));
    EXPECT_EQ(log[53], "15 125 160 00FF00 " + std::string(63, ' ') + "2");
    EXPECT_EQ(log[log.size() - 2], "15 120 230 FF0000 Neues Spiel?");
    EXPECT_EQ(log.back(), "15 300 230 FF0000   ja");
    // Start timer 100 ms, title 26 x 100 ms, ticker 385 x 150 ms, then the field's first poll.
    EXPECT_EQ(t.fenster->NowMs(), 100u + 2600u + 385u * 150u + 5u);
    EXPECT_EQ(t.f().BuchstabenKuerzel(1), "*");
    EXPECT_EQ(t.f().SoundAn, An);
    EXPECT_EQ(t.f().ProduktionAn, An);
}

TEST(Intro, AKeyDuringTheTitleIsForgotten) {
    TestSpiel t("at 1000 key A\n");
    ASSERT_EQ(t.Laufen().exitCode, 0);
    EXPECT_EQ(Zaehle(t.fenster->Log(), "15 125 160 00FF00 "), 385);
}

TEST(Intro, AKeyDuringTheTickerEndsItAfterTheCurrentStep) {
    // Step 16 runs from 4950 to 5100 ms; the key comes at 5000.
    TestSpiel t("at 5000 key space\n");
    ASSERT_EQ(t.Laufen().exitCode, 0);
    EXPECT_EQ(Zaehle(t.fenster->Log(), "15 125 160 00FF00 "), 16);
    EXPECT_EQ(t.fenster->NowMs(), 5105u);
    // The start question dropped the key: it still offers "  ja".
    EXPECT_EQ(t.fenster->Log().back(), "15 300 230 FF0000   ja");
}

// The pixels of the strip right of the story box, at the ship's height, that differ from the
// ship's last copy at x over a black window.
int AbweichungenVomSchiff(TestSpiel& t, int x) {
    const plat::Picture& schiff = *t.f().ImageList1.Bild("Piraten");
    int n = 0;
    for (int y = 0; y < schiff.height; ++y)
        for (int px = 901; px < 1024; ++px) {
            const bool aufDemSchiff = px >= x && px < x + schiff.width;
            n += t.flaeche().PixelAt(px, 80 + y) != (aufDemSchiff ? schiff.At(px - x, y) : 0u);
        }
    return n;
}

TEST(Intro, ThePirateShipSlidesOnePixelEvery50Ms) {
    TestSpiel t("at 2800 key space\n");  // ends after the first step
    ASSERT_EQ(t.Laufen().exitCode, 0);
    // After step 1 the ship's last copy stands at x 1028 - 3 = 1025: outside the window. (The
    // picture's two leftmost columns are black, so this sees a copy three or more pixels early;
    // the exact place is pinned after step 3.)
    EXPECT_EQ(AbweichungenVomSchiff(t, 1025), 0);
    TestSpiel u("at 3100 key space\n");  // ends after step 3: last copy at 1028 - 9 = 1019
    ASSERT_EQ(u.Laufen().exitCode, 0);
    EXPECT_EQ(AbweichungenVomSchiff(u, 1019), 0);
}

TEST(Intro, TheMovingShipLeavesNoTrail) {
    TestSpiel t("at 7100 key space\n");  // ends after step 30: last copy at 1028 - 90 = 938
    ASSERT_EQ(t.Laufen().exitCode, 0);
    int hell = 0;
    for (int y = 80; y < 148; ++y)
        for (int x = 938 + 69; x < 1024; ++x) hell += t.flaeche().PixelAt(x, y) != 0;
    EXPECT_EQ(hell, 0);
}

TEST(Intro, EveryAnswerButALoadedGameLeadsToTheNewGameOnAClearedWindow) {
    struct Fall {
        const char* skript;
        bool meldung;  // "nein" finds no saved game and says so first
    };
    const Fall faelle[] = {{"key enter\n", false}, {"key esc\n", false}, {"key N\nkey enter\n", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.skript);
        // A folder of this run's own, with no saved games: several builds may run their tests at once.
        TestSpiel t(f.skript, 1, EigenerOrdner("intro-antwort-" + std::to_string(getpid())));
        ASSERT_EQ(t.Laufen().exitCode, 0);
        const auto& log = t.fenster->Log();
        const auto frage = std::find(log.begin(), log.end(), "15 120 230 FF0000 Neues Spiel?");
        const auto meldung =
            std::find(log.begin(), log.end(), "15 120 260 FF0000 Es existiert kein gespeichertes Spiel!");
        const auto titel = std::find(log.begin(), log.end(), "20 304 30 00FF00   T  A  L  V  O  R  A  N  ");
        const auto spieler = std::find(log.begin(), log.end(), "15 30 90 FF0000 Wie viele Spieler (1-6)? ");
        ASSERT_NE(spieler, log.end());
        EXPECT_TRUE(frage < titel && titel < spieler);
        EXPECT_EQ(meldung != log.end(), f.meldung);
        if (f.meldung) {
            EXPECT_TRUE(frage < meldung && meldung < titel);
        }
        // The story box and the question are gone.
        EXPECT_EQ(t.flaeche().PixelAt(120, 170), 0u);
        EXPECT_EQ(t.flaeche().PixelAt(500, 150), 0u);
    }
}

}  // namespace
}  // namespace talvoran::test
