// Picture files with damaged headers: refused before any size is computed with, and the picture
// store shows its plain plate for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "base/bilderliste.h"
#include "platform/surface.h"
#include "support/spiel.h"

namespace talvoran::test {
namespace {

// A good picture of the size of the goods icon "Getreide", as bytes.
std::string GutesBild(int breite = 9, int hoehe = 15) {
    plat::Picture p{breite, hoehe, {}};
    // The colour carries the pixel's index in red and blue, so no two of the 135 default pixels
    // are alike and a swapped row or column shows in a comparison.
    for (int i = 0; i < breite * hoehe; ++i) p.pixels.push_back(plat::RgbOf(i, 200, 255 - i));
    const std::string pfad = EigenerOrdner("bmp-gut") + "gut.bmp";
    // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and so compiles
    // only in a function returning void.
    EXPECT_TRUE(plat::SaveBmp(pfad, p));
    std::ifstream ein(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), {});
}

// Overwrites four bytes in place, lowest byte first as BMP stores its fields: 0x80000000 becomes
// 00 00 00 80. The string must already reach to at + 3; it is not extended.
void Setzen32(std::string& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = static_cast<char>((v >> (8 * i)) & 0xFFu);
}
void Setzen16(std::string& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<char>(v & 0xFFu);
    b[at + 1] = static_cast<char>(v >> 8);
}

// The stream is a temporary, closed at the end of the statement, so a load on the next line finds
// all the bytes on disk.
void Schreiben(const std::string& pfad, const std::string& bytes) {
    std::ofstream(pfad, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(Bmp, HeadersWithExtremeOrInconsistentSizesAreRefused) {
    struct Fall {
        const char* was;
        std::size_t at;  // offset of the field
        int bytes;       // 2 or 4
        std::uint32_t wert;
    };
    // Each case spoils a single field of an otherwise good file, so a refusal can be put down to
    // that field. The wrapping case: the file header's 14 bytes plus 0xFFFFFFF5 give 3 in 32 bits,
    // which a plain bounds check would let pass. Offset 20 for the pixels falls inside the 14 + 40
    // bytes of the two headers.
    const Fall faelle[] = {
        {"height of INT_MIN", 22, 4, 0x80000000u},
        {"width of INT_MIN", 18, 4, 0x80000000u},
        {"width of INT_MAX", 18, 4, 0x7FFFFFFFu},
        {"height of INT_MAX", 22, 4, 0x7FFFFFFFu},
        {"width above 4096", 18, 4, 4097},
        {"height of -4097", 22, 4, std::uint32_t(-4097)},
        {"no width", 18, 4, 0},
        {"no height", 22, 4, 0},
        {"pixels far beyond the file", 10, 4, 0xFFFFFFFFu},
        {"pixels inside the header", 10, 4, 20},
        {"an info header whose size wraps the sum", 14, 4, 0xFFFFFFF5u},
        {"the small header of another layout", 14, 4, 12},
        {"32 bits a pixel", 28, 2, 32},
        {"compressed", 30, 4, 1},
        {"no plane", 26, 2, 0},
    };
    const std::string ordner = EigenerOrdner("bmp-kopf");
    const std::string gut = GutesBild();
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        // A fresh copy for each case, otherwise the damage of earlier cases would add up and hide
        // which field was refused.
        std::string b = gut;
        if (c.bytes == 4)
            Setzen32(b, c.at, c.wert);
        else
            Setzen16(b, c.at, std::uint16_t(c.wert));
        Schreiben(ordner + "kaputt.bmp", b);
        EXPECT_FALSE(plat::LoadBmp(ordner + "kaputt.bmp"));
    }
    // Cut short in the pixels or in the header.
    for (std::size_t laenge : {gut.size() - 1, std::size_t(53), std::size_t(0)}) {
        // One byte short of the full file, one byte short of the 54 bytes of headers, and an empty
        // file.
        Schreiben(ordner + "kurz.bmp", gut.substr(0, laenge));
        EXPECT_FALSE(plat::LoadBmp(ordner + "kurz.bmp")) << laenge;
    }
    // A negative height is a picture stored from the top: the same picture, its rows turned.
    std::string vonOben = gut;
    // The conversion to unsigned keeps the two's complement bits, so the field holds 0xFFFFFFF1,
    // which reads as -15 when signed.
    Setzen32(vonOben, 22, std::uint32_t(-15));
    Schreiben(ordner + "oben.bmp", vonOben);
    const auto unten = plat::LoadBmp(ordner + "oben.bmp");
    Schreiben(ordner + "gut.bmp", gut);
    const auto normal = plat::LoadBmp(ordner + "gut.bmp");
    ASSERT_TRUE(unten && normal);
    EXPECT_EQ(unten->height, 15);
    // The pixel bytes are the same in both files; only their row order is read differently. Row 0
    // of one must be row 14 of the other.
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 9; ++x) ASSERT_EQ(unten->At(x, y), normal->At(x, 14 - y)) << x << "," << y;
}

TEST(Bmp, ThePictureStoreShowsThePlateForABadPictureAndLoadsTheGoodOnes) {
    const std::string ordner = EigenerOrdner("bmp-bilderliste");
    std::string kaputt = GutesBild();
    Setzen32(kaputt, 22, 0x80000000u);
    Schreiben(ordner + "Getreide.bmp", kaputt);
    Schreiben(ordner + "Seidenstoffe.bmp", GutesBild(8, 15));
    Schreiben(ordner + "Leer.bmp", GutesBild(8, 15));  // one pixel too narrow
    Bilderliste liste;
    // Only Seidenstoffe counts as loaded: Getreide has a damaged height, Leer is readable but of
    // the wrong width, and the other pictures were not written here.
    EXPECT_EQ(liste.Laden(ordner), 1);
    // Three ways to end at the plate: a damaged header, a wrong size and no file written at all.
    for (const char* schluessel : {"Getreide", "Leer", "Portal"}) {
        const plat::Picture* bild = liste.Bild(Ansi(schluessel));
        ASSERT_TRUE(bild) << schluessel;
        // The expected size comes from the store's own table, so a key listed in this loop has to
        // be in it.
        const BildEintrag& e =
            *std::find_if(Bilderliste::Tabelle().begin(), Bilderliste::Tabelle().end(),
                          [&](const BildEintrag& x) { return std::string(x.schluessel) == schluessel; });
        EXPECT_EQ(bild->width, e.breite) << schluessel;
        EXPECT_EQ(bild->height, e.hoehe) << schluessel;
        EXPECT_EQ(bild->pixels, std::vector<std::uint32_t>(std::size_t(e.breite * e.hoehe), plat::RgbOf(72, 72, 72)))
            << schluessel;
    }
    // Pixel 0 of GutesBild has the colour (0, 200, 255), which shows that the file's picture is
    // there and not the plate.
    EXPECT_EQ(liste.Bild(Ansi("Seidenstoffe"))->At(0, 0), plat::RgbOf(0, 200, 255));
}

}  // namespace
}  // namespace talvoran::test
