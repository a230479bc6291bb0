// The drawing surface: boxes, lines, circles, pictures and text as every screen relies on them.
#include <gtest/gtest.h>

#include "platform/surface.h"

namespace {

constexpr std::uint32_t kWeiss = plat::RgbOf(255, 255, 255);
constexpr std::uint32_t kRot = plat::RgbOf(255, 0, 0);

// GoogleTest builds a new fixture for each test, so line width, fill and font size set in one test
// do not reach the next.
struct Flaeche : ::testing::Test {
    plat::Surface s;
    void SetUp() override { ASSERT_TRUE(s.OpenFont(TALVORAN_FONT_PATH)); }
    // Both corners are counted, as in FillBox, and the defaults span the whole 1024 by 768
    // surface. A count without a range therefore also catches pixels painted in the wrong place.
    int Zaehle(std::uint32_t farbe, int x1 = 0, int y1 = 0, int x2 = 1023, int y2 = 767) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += s.PixelAt(x, y) == farbe;
        return n;
    }
};

TEST_F(Flaeche, FilledBoxIncludesBothCorners) {
    s.FillBox(10, 20, 12, 21, kRot);
    // Columns 10 to 12 and rows 20 to 21, corners included.
    EXPECT_EQ(Zaehle(kRot), 3 * 2);
    EXPECT_EQ(s.PixelAt(12, 21), kRot);
    EXPECT_EQ(s.PixelAt(13, 21), 0u);
}

TEST_F(Flaeche, OutlineOfWidthTwoLiesInsideAndTilesWithItsClearedInside) {
    s.SetLineWidth(2);
    s.Box(20, 90, 490, 550, kWeiss);
    // Two pixels on every side, and the inside (22, 92)-(488, 548) untouched.
    for (int x : {20, 21, 489, 490}) EXPECT_EQ(s.PixelAt(x, 300), kWeiss) << x;
    for (int y : {90, 91, 549, 550}) EXPECT_EQ(s.PixelAt(200, y), kWeiss) << y;
    // The outline takes 20, 21 and 489, 490 across, so a box filled from 22 to 488 would meet it
    // without gap or overlap.
    EXPECT_EQ(Zaehle(kWeiss, 22, 92, 488, 548), 0);
    EXPECT_EQ(s.PixelAt(19, 300), 0u);
    EXPECT_EQ(s.PixelAt(491, 300), 0u);
}

TEST_F(Flaeche, LineWidthStaysUntilSetAgain) {
    s.SetLineWidth(2);
    s.Line(100, 100, 200, 100, kWeiss);
    // From 100 to 200 are 101 columns, on two rows. The count covers the whole surface, so the
    // test leaves open on which side the second row lies.
    EXPECT_EQ(Zaehle(kWeiss), 2 * 101);
    s.SetLineWidth(1);
    s.Line(100, 300, 200, 300, kRot);
    s.Box(300, 300, 310, 310, kRot);
    EXPECT_EQ(s.LineWidth(), 1);
    // Rows 299 and 301 are counted as well because a line still two pixels thick would put a
    // second row on one of them. Row 300 gives 101 for the line and 11 for the box top, row 301
    // the box's columns 300 and 310.
    EXPECT_EQ(Zaehle(kRot, 0, 299, 1023, 301), 101 + 11 + 2);  // the line, the box top, its sides on row 301
    EXPECT_EQ(s.PixelAt(301, 301), 0u);  // a one-pixel box
}

TEST_F(Flaeche, CirclesPaintTheirInsideOnlyWhenTheFillIsSolid) {
    s.SetFillSolid(false);
    s.Circle(100, 100, 3, kWeiss);
    EXPECT_EQ(s.PixelAt(100, 100), 0u);
    EXPECT_EQ(s.PixelAt(103, 100), kWeiss);
    s.SetFillSolid(true);
    s.SetFillColor(kRot);
    s.Circle(200, 100, 3, kWeiss);
    EXPECT_EQ(s.PixelAt(200, 100), kRot);
    EXPECT_EQ(s.PixelAt(203, 100), kWeiss);
    // At radius 1 the centre is the whole inside: it takes the fill colour while its neighbours
    // take the outline's.
    s.Circle(300, 100, 1, kWeiss);  // the star map's dots
    EXPECT_EQ(s.PixelAt(300, 100), kRot);
    EXPECT_EQ(s.PixelAt(301, 100), kWeiss);
    EXPECT_EQ(s.PixelAt(300, 99), kWeiss);
}

TEST_F(Flaeche, PicturesAreClippedAtEveryEdge) {
    plat::Picture p{10, 6, std::vector<std::uint32_t>(60, kRot)};
    s.DrawPicture(p, -4, -2);
    // Four columns and two rows of the 10 by 6 picture fall off the top left, leaving 6 by 4.
    EXPECT_EQ(Zaehle(kRot), 6 * 4);
    s.DrawPicture(p, 1020, 765);
    // Columns 1020 to 1023 and rows 765 to 767 are left.
    EXPECT_EQ(Zaehle(kRot, 1000, 700, 1023, 767), 4 * 3);
    s.DrawPicture(p, 5000, 5000);  // wholly outside: nothing
    s.DrawPicture(p, -100, 10);
    // The total is unchanged by the last two calls, so nothing wrapped round to another edge.
    EXPECT_EQ(Zaehle(kRot), 24 + 12);
}

TEST_F(Flaeche, FontMeasuresTheColumnsOfTheScreens) {
    struct Fall { int pt, breite, hoehe; };
    for (Fall f : {Fall{12, 10, 19}, Fall{15, 12, 23}, Fall{20, 16, 31}}) {
        s.SetFontSize(f.pt);
        // Ten characters of equal width: 100 pixels at 12 points, 120 at 15, 160 at 20.
        EXPECT_EQ(s.TextWidth("Weiter zum"), 10 * f.breite) << f.pt;
        EXPECT_EQ(s.TextWidth("\xC4\xD6\xDC\xDF"), 4 * f.breite) << f.pt;  // ÄÖÜß
        EXPECT_EQ(s.TextHeight("x"), f.hoehe) << f.pt;
        EXPECT_EQ(s.TextWidth(""), 0);
    }
}

TEST_F(Flaeche, TextPaintsOnlyItsGlyphsInTheTextColour) {
    s.FillBox(0, 0, 200, 40, kRot);
    s.SetFontSize(15);
    s.SetTextColor(kWeiss);
    s.DrawText(10, 5, "Wq");
    // Two characters of 12 by 23 pixels starting at (10, 5) fill columns 10 to 33 and rows 5 to
    // 27.
    int weiss = Zaehle(kWeiss, 10, 5, 33, 27);
    EXPECT_GT(weiss, 20);
    // Between the glyphs the red stays: transparent text.
    EXPECT_EQ(Zaehle(kWeiss) + Zaehle(kRot), 201 * 41);
    EXPECT_EQ(Zaehle(kWeiss, 34, 0, 1023, 767), 0);
}

TEST(Bmp, SavedPictureReadsBackPixelForPixel) {
    // An odd width on purpose: at three bytes a pixel a row takes 15 bytes, which BMP pads to 16,
    // so a slip in the padding would shift the later rows.
    plat::Picture p{5, 3, {}};
    for (int i = 0; i < 15; ++i) p.pixels.push_back(plat::RgbOf(i * 10, 255 - i, i));
    std::string path = ::testing::TempDir() + "/bild.bmp";
    ASSERT_TRUE(plat::SaveBmp(path, p));
    auto q = plat::LoadBmp(path);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->width, 5);
    EXPECT_EQ(q->height, 3);
    EXPECT_EQ(q->pixels, p.pixels);
    EXPECT_FALSE(plat::LoadBmp(::testing::TempDir() + "/fehlt.bmp"));
}

}  // namespace
