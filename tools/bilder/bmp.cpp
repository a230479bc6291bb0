/*
 * Turns a Bild into the bytes of a 24-bit BMP and back. Both directions share the 54-byte header
 * size and the padded row length, so writer and reader agree on where each pixel lies. The writer
 * builds the entire file in one buffer before it opens the output. The reader loads the whole
 * file, checks header, dimensions and length in that order, and only then touches pixel data.
 */
#include "bmp.h"

#include <fstream>
#include <iterator>

namespace bilder {

namespace {
constexpr std::size_t kKopf = 54;  // file header 14 + info header 40

void Put16(unsigned char* p, std::uint32_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}
void Put32(unsigned char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
std::uint32_t Get16(const unsigned char* p) { return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8); }
std::uint32_t Get32(const unsigned char* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
// Rounds the row up to a multiple of 4 bytes: width 9 gives 27 + 3 = 30, cut down to 28.
std::size_t Zeilenlaenge(int breite) { return (std::size_t(breite) * 3 + 3) & ~std::size_t(3); }
}  // namespace

bool BmpSchreiben(const std::filesystem::path& pfad, const Bild& bild) {
    const std::size_t zeile = Zeilenlaenge(bild.breite);
    const std::size_t daten = zeile * std::size_t(bild.hoehe);
    // The zero fill supplies the row padding and the header fields that are not set below.
    std::vector<unsigned char> datei(kKopf + daten, 0);
    unsigned char* k = datei.data();
    k[0] = 'B';
    k[1] = 'M';
    Put32(k + 2, std::uint32_t(kKopf + daten));
    Put32(k + 10, std::uint32_t(kKopf));
    Put32(k + 14, 40);
    Put32(k + 18, std::uint32_t(bild.breite));
    Put32(k + 22, std::uint32_t(bild.hoehe));  // positive: bottom-up
    Put16(k + 26, 1);
    Put16(k + 28, 24);
    Put32(k + 30, 0);  // BI_RGB
    Put32(k + 34, std::uint32_t(daten));
    Put32(k + 38, 3780);  // 96 dpi
    Put32(k + 42, 3780);
    for (int y = 0; y < bild.hoehe; ++y) {
        // Row 0 is the top of the picture and goes last in the file.
        unsigned char* z = k + kKopf + zeile * std::size_t(bild.hoehe - 1 - y);
        for (int x = 0; x < bild.breite; ++x) {
            const Farbe& f = bild.At(x, y);
            z[3 * x] = f.b;
            z[3 * x + 1] = f.g;
            z[3 * x + 2] = f.r;
        }
    }
    std::ofstream aus(pfad, std::ios::binary);
    aus.write(reinterpret_cast<const char*>(datei.data()), std::streamsize(datei.size()));
    return bool(aus);
}

std::optional<Bild> BmpLesen(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) return std::nullopt;
    std::vector<unsigned char> datei((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    if (datei.size() < kKopf) return std::nullopt;
    const unsigned char* k = datei.data();
    if (k[0] != 'B' || k[1] != 'M' || Get32(k + 14) != 40 || Get16(k + 26) != 1 || Get16(k + 28) != 24 ||
        Get32(k + 30) != 0)
        return std::nullopt;
    const auto breite = static_cast<std::int32_t>(Get32(k + 18));
    const auto hoehe = static_cast<std::int32_t>(Get32(k + 22));
    // A negative height, which marks a top-down file, is refused too. The upper bound limits the
    // pixel data to 8192 * 24576 = 201,326,592 bytes.
    if (breite <= 0 || hoehe <= 0 || breite > 8192 || hoehe > 8192) return std::nullopt;
    const std::size_t anfang = Get32(k + 10);
    const std::size_t zeile = Zeilenlaenge(breite);
    // Pixels may start later than byte 54, and bytes after the last row are ignored.
    if (anfang < kKopf || datei.size() < anfang + zeile * std::size_t(hoehe)) return std::nullopt;
    Bild bild(breite, hoehe);
    for (int y = 0; y < hoehe; ++y) {
        const unsigned char* z = k + anfang + zeile * std::size_t(hoehe - 1 - y);
        for (int x = 0; x < breite; ++x) bild.At(x, y) = Farbe{z[3 * x + 2], z[3 * x + 1], z[3 * x]};
    }
    return bild;
}

}  // namespace bilder
