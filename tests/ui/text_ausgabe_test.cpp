// Print-at: blank the text's own box, let events through, then print transparently.
#include <gtest/gtest.h>

#include "support/spiel.h"

namespace talvoran::test {
namespace {

// Counts the pixels that aren't black, with both corners included.
int Gefaerbt(plat::Surface& s, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += s.PixelAt(x, y) != 0;
    return n;
}

TEST(TextAusgabe, AShorterTextLeavesTheRestOfTheLongerOneUntilPaddedWithBlanks) {
    TestSpiel t;
    t.f().TEXT_AUSGABE("ABCDEF", 15, 100, 100, Weiss);
    // At size 15 a letter is 12 pixels wide, so letters 3 to 6 run from 100 + 2 x 12 = 124 to 100
    // + 6 x 12 - 1 = 171.
    int rest = Gefaerbt(t.flaeche(), 124, 100, 171, 123);  // letters 3 to 6
    ASSERT_GT(rest, 0);
    t.f().TEXT_AUSGABE("xy", 15, 100, 100, Weiss);
    EXPECT_EQ(Gefaerbt(t.flaeche(), 124, 100, 171, 123), rest);
    t.f().TEXT_AUSGABE("xy    ", 15, 100, 100, Weiss);
    EXPECT_EQ(Gefaerbt(t.flaeche(), 124, 100, 171, 123), 0);
}

TEST(TextAusgabe, AnEmptyTextBlanksNothingAndPrintsNothing) {
    TestSpiel t;
    t.f().KastenFuellen(90, 90, 110, 130, Rot);
    t.f().TEXT_AUSGABE("", 15, 100, 100, Weiss);
    // The red box keeps all 861 pixels, and the log still gets an entry for the empty print.
    EXPECT_EQ(Gefaerbt(t.flaeche(), 90, 90, 110, 130), 21 * 41);
    EXPECT_EQ(t.fenster->Log().back(), "15 100 100 FFFFFF ");
}

TEST(TextAusgabe, BlanksBeforeItLetsEventsThroughAndPrintsAfter) {
    // F5 arrives during the print: its icon, drawn by the handler, survives the blanking.
    TestSpiel t("at 0 key f5\n");
    t.f().Sterne(11).Ware = 1;
    t.f().SoundAn = An;
    t.f().ImageList1.Laden(std::string(TALVORAN_PROGRAM_DIR) + "/Bilder/");
    const plat::Picture& icon = *t.f().ImageList1.Bild("Sound");
    // Eight blanks cover x from 460 to 555, so the icon lies wholly inside the blanked box. If
    // events ran before the blanking, or the text were printed with a background, the icon would
    // be gone.
    t.f().TEXT_AUSGABE("        ", 15, 460, 20, Weiss);
    EXPECT_EQ(t.f().SoundAn, Aus);
    int gleich = 0;
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x) gleich += t.flaeche().PixelAt(472 + x, 22 + y) == icon.At(x, y);
    EXPECT_EQ(gleich, 17 * 17);
}

// The box runs from 99 to 141 and from 102 to 118. Columns 99 and 141 lie outside the letters, so
// no glyph can cover the colour there.
TEST(TextAusgabe, TheBoxOfAMarkedTextIsOnePixelWiderAndStartsTwoBelowTheTop) {
    TestSpiel t;
    t.f().TEXT_AUSGABE_MARKIERT("Alle", 12, 100, 100, Dunkelgrau, Magenta);
    plat::Surface& s = t.flaeche();
    EXPECT_EQ(s.PixelAt(99, 102), Px(Dunkelgrau));
    EXPECT_EQ(s.PixelAt(99, 101), 0u);
    EXPECT_EQ(s.PixelAt(141, 117), Px(Dunkelgrau));  // 100 + 4 x 10 + 1, 100 + 19 - 1 - 1
    EXPECT_EQ(s.PixelAt(142, 110), 0u);
    EXPECT_EQ(s.PixelAt(120, 118), Px(Dunkelgrau));
    EXPECT_EQ(s.PixelAt(120, 119), 0u);
}

// The same three letters measure 3 x 16 = 48 after size 20 and 3 x 10 = 30 after size 12, so code
// that measures has to print in the wanted size first.
TEST(TextAusgabe, MeasuringUsesTheSizeOfTheLastPrint) {
    TestSpiel t;
    t.f().TEXT_AUSGABE("x", 20, 0, 0, Weiss);
    EXPECT_EQ(t.f().Textbreite("abc"), 48);
    t.f().TEXT_AUSGABE("x", 12, 0, 0, Weiss);
    EXPECT_EQ(t.f().Textbreite("abc"), 30);
    EXPECT_EQ(t.f().Texthoehe("abc"), 19);
}

}  // namespace
}  // namespace talvoran::test
