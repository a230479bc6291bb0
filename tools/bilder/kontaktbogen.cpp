/*
 * Draws a labelled contact sheet from a list of pictures, using a small bitmap font that is built
 * in. The layout runs first and gives each picture a cell; only when all cells are known is the
 * sheet allocated, and a second pass draws frames, pictures and labels into it. Text measuring and
 * text drawing decode UTF-8 through the same function, so the width reserved for a label matches
 * the glyphs drawn. The file-based entry point loads the listed pictures, hands them to the layout
 * and saves the result.
 */
#include "kontaktbogen.h"

#include <algorithm>
#include <stdexcept>

#include "bilderliste.h"

namespace bilder {

namespace {

// 5 x 7 glyphs standing on row 7, with two rows below it for descenders.
constexpr int kGlyphHoehe = 9;
// Five columns of glyph and one blank column between neighbours.
constexpr int kVorschub = 6;

// The blanks in reihen are row breaks, not pixels; an empty pixel is '.'. Rows 7 and 8 exist only
// for glyphs that reach below the line, such as g and j.
struct Glyphe {
    char32_t zeichen;
    std::string_view reihen;  // 7 or 9 rows of 5, separated by blanks; '#' is ink
};

// The third entry must stay '?', because GlypheFuer falls back to it by index. The other entries
// are found by their character and may stand in any order.
constexpr Glyphe kSchrift[] = {
    {U' ', "..... ..... ..... ..... ..... ..... ....."},
    {U'-', "..... ..... ..... ##### ..... ..... ....."},
    {U'?', ".###. #...# ....# ...#. ..#.. ..... ..#.."},
    {U'(', "...#. ..#.. .#... .#... .#... ..#.. ...#."},
    {U')', ".#... ..#.. ...#. ...#. ...#. ..#.. .#..."},
    {U'0', ".###. #...# #..## #.#.# ##..# #...# .###."},
    {U'1', "..#.. .##.. ..#.. ..#.. ..#.. ..#.. .###."},
    {U'2', ".###. #...# ....# ...#. ..#.. .#... #####"},
    {U'3', "##### ...#. ..#.. ...#. ....# #...# .###."},
    {U'4', "...#. ..##. .#.#. #..#. ##### ...#. ...#."},
    {U'5', "##### #.... ####. ....# ....# #...# .###."},
    {U'6', "..##. .#... #.... ####. #...# #...# .###."},
    {U'7', "##### ....# ...#. ..#.. .#... .#... .#..."},
    {U'8', ".###. #...# #...# .###. #...# #...# .###."},
    {U'9', ".###. #...# #...# .#### ....# ...#. .##.."},
    {U'A', ".###. #...# #...# ##### #...# #...# #...#"},
    {U'B', "####. #...# #...# ####. #...# #...# ####."},
    {U'C', ".###. #...# #.... #.... #.... #...# .###."},
    {U'D', "####. #...# #...# #...# #...# #...# ####."},
    {U'E', "##### #.... #.... ####. #.... #.... #####"},
    {U'F', "##### #.... #.... ####. #.... #.... #...."},
    {U'G', ".###. #...# #.... #.### #...# #...# .###."},
    {U'H', "#...# #...# #...# ##### #...# #...# #...#"},
    {U'I', ".###. ..#.. ..#.. ..#.. ..#.. ..#.. .###."},
    {U'J', "..### ...#. ...#. ...#. ...#. #..#. .##.."},
    {U'K', "#...# #..#. #.#.. ##... #.#.. #..#. #...#"},
    {U'L', "#.... #.... #.... #.... #.... #.... #####"},
    {U'M', "#...# ##.## #.#.# #.#.# #...# #...# #...#"},
    {U'N', "#...# #...# ##..# #.#.# #..## #...# #...#"},
    {U'O', ".###. #...# #...# #...# #...# #...# .###."},
    {U'P', "####. #...# #...# ####. #.... #.... #...."},
    {U'Q', ".###. #...# #...# #...# #.#.# #..#. .##.#"},
    {U'R', "####. #...# #...# ####. #.#.. #..#. #...#"},
    {U'S', ".#### #.... #.... .###. ....# ....# ####."},
    {U'T', "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#.."},
    {U'U', "#...# #...# #...# #...# #...# #...# .###."},
    {U'V', "#...# #...# #...# #...# #...# .#.#. ..#.."},
    {U'W', "#...# #...# #...# #.#.# #.#.# #.#.# .#.#."},
    {U'X', "#...# #...# .#.#. ..#.. .#.#. #...# #...#"},
    {U'Y', "#...# #...# .#.#. ..#.. ..#.. ..#.. ..#.."},
    {U'Z', "##### ....# ...#. ..#.. .#... #.... #####"},
    {U'a', "..... ..... .###. ....# .#### #...# .####"},
    {U'b', "#.... #.... ####. #...# #...# #...# ####."},
    {U'c', "..... ..... .###. #.... #.... #.... .###."},
    {U'd', "....# ....# .#### #...# #...# #...# .####"},
    {U'e', "..... ..... .###. #...# ##### #.... .###."},
    {U'f', "..##. .#..# .#... ###.. .#... .#... .#..."},
    {U'g', "..... ..... .#### #...# #...# #...# .#### ....# .###."},
    {U'h', "#.... #.... ####. #...# #...# #...# #...#"},
    {U'i', "..#.. ..... .##.. ..#.. ..#.. ..#.. .###."},
    {U'j', "...#. ..... ..##. ...#. ...#. ...#. ...#. #..#. .##.."},
    {U'k', "#.... #.... #..#. #.#.. ##... #.#.. #..#."},
    {U'l', ".##.. ..#.. ..#.. ..#.. ..#.. ..#.. .###."},
    {U'm', "..... ..... ##.#. #.#.# #.#.# #.#.# #.#.#"},
    {U'n', "..... ..... ####. #...# #...# #...# #...#"},
    {U'o', "..... ..... .###. #...# #...# #...# .###."},
    {U'p', "..... ..... ####. #...# #...# #...# ####. #.... #...."},
    {U'q', "..... ..... .#### #...# #...# #...# .#### ....# ....#"},
    {U'r', "..... ..... #.##. ##..# #.... #.... #...."},
    {U's', "..... ..... .#### #.... .###. ....# ####."},
    {U't', ".#... .#... ###.. .#... .#... .#..# ..##."},
    {U'u', "..... ..... #...# #...# #...# #..## .##.#"},
    {U'v', "..... ..... #...# #...# #...# .#.#. ..#.."},
    {U'w', "..... ..... #...# #...# #.#.# #.#.# .#.#."},
    {U'x', "..... ..... #...# .#.#. ..#.. .#.#. #...#"},
    {U'y', "..... ..... #...# #...# #...# #...# .#### ....# .###."},
    {U'z', "..... ..... ##### ...#. ..#.. .#... #####"},
    {U'ä', ".#.#. ..... .###. ....# .#### #...# .####"},
    {U'ö', ".#.#. ..... .###. #...# #...# #...# .###."},
    {U'ü', ".#.#. ..... #...# #...# #...# #..## .##.#"},
    {U'ß', ".##.. #..#. #..#. #.#.. #..#. #...# #.##."},

};

// The code points of a UTF-8 text (sequences of up to three bytes, enough for labels).
std::vector<char32_t> Zeichen(std::string_view text) {
    std::vector<char32_t> aus;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The leading bits give the length: 110 means two bytes, 1110 three, and other values are
        // taken as a single byte. For ä the bytes are C3 A4: C3 >> 5 is 6, so two bytes, and (3 <<
        // 6) | 24 hex gives E4.
        int laenge = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 1;
        // A sequence cut off by the end of the text is read byte by byte, which keeps the loop
        // below inside the text.
        if (i + std::size_t(laenge) > text.size()) laenge = 1;
        char32_t z = laenge == 1 ? c : laenge == 2 ? (c & 0x1F) : (c & 0x0F);
        for (int k = 1; k < laenge; ++k) z = (z << 6) | (static_cast<unsigned char>(text[i + std::size_t(k)]) & 0x3F);
        aus.push_back(z);
        i += std::size_t(laenge);
    }
    return aus;
}

// Searches the table from the front; a character without a glyph is shown as a question mark, so
// it still takes up one advance and the width from TextBreite stays right.
const Glyphe& GlypheFuer(char32_t z) {
    for (const Glyphe& g : kSchrift)
        if (g.zeichen == z) return g;
    return kSchrift[2];  // '?'
}

constexpr Farbe kRahmen{48, 48, 48};
constexpr Farbe kSchluesselFarbe{200, 200, 200};
constexpr Farbe kGroesseFarbe{110, 110, 110};
constexpr int kRand = 10;       // around the sheet and between cells
// Height of one label line, with one blank row below the glyphs.
constexpr int kZeile = kGlyphHoehe + 1;

}  // namespace

int TextBreite(std::string_view text) {
    // Counts characters, not bytes: "aä" is three bytes long but counts as 2 and measures 2 * 6 -
    // 1 = 11 pixels.
    const auto n = int(Zeichen(text).size());
    // The blank column after the last glyph is not part of the width.
    return n == 0 ? 0 : n * kVorschub - 1;
}

// Only ink pixels are set, so whatever lies under the label stays visible between the strokes.
void TextZeichnen(Bild& bild, int x, int y, std::string_view text, Farbe farbe) {
    for (char32_t z : Zeichen(text)) {
        const Glyphe& g = GlypheFuer(z);
        int spalte = 0, reihe = 0;
        for (char c : g.reihen) {
            if (c == ' ') {
                spalte = 0;
                ++reihe;
                continue;
            }
            // The column moves on for '.' as well as for '#'; only a blank starts a new row.
            const int px = x + spalte++, py = y + reihe;
            // Clipping is done pixel by pixel because At does no range check. A label partly
            // outside the picture therefore loses only the part outside.
            if (c == '#' && px >= 0 && py >= 0 && px < bild.breite && py < bild.hoehe) bild.At(px, py) = farbe;
        }
        x += kVorschub;
    }
}

Kontaktbogen KontaktbogenSetzen(const std::vector<std::pair<std::string, Bild>>& bilder, int breite) {
    struct Zelle {
        int x, y, b, h;
    };
    // Holds one cell per picture in the order of the input, so the same index serves both lists in
    // the drawing pass.
    std::vector<Zelle> zellen;
    int x = kRand, y = kRand, reihenHoehe = 0;
    for (const auto& [schluessel, bild] : bilder) {
        const std::string groesse = std::to_string(bild.breite) + "x" + std::to_string(bild.hoehe);
        // The cell is as wide as its widest part. A 9 x 15 picture needs 11 pixels with its frame,
        // but its size text "9x15" needs 23, so the cell is at least 23 wide.
        const int b = std::max({bild.breite + 2, TextBreite(schluessel), TextBreite(groesse)});
        // Two rows of frame, a gap of 3 and two label lines: 15 rows of picture make a cell of 15
        // + 2 + 3 + 20 = 40.
        const int h = bild.hoehe + 2 + 3 + 2 * kZeile;
        // A cell at the left margin is never moved down. One that is too wide for the sheet thus
        // gets placed instead of leaving an empty row above it.
        if (x > kRand && x + b > breite - kRand) {
            x = kRand;
            y += reihenHoehe + kRand;
            reihenHoehe = 0;
        }
        zellen.push_back({x, y, b, h});
        x += b + kRand;
        reihenHoehe = std::max(reihenHoehe, h);
    }
    Kontaktbogen bogen;
    int rechts = 0;
    for (const Zelle& z : zellen) rechts = std::max(rechts, z.x + z.b);
    // The sheet grows beyond the requested width when a single cell needs it. The height is the
    // top of the last row plus that row's height and the margin; with no pictures at all it comes
    // to 10 + 0 + 10 = 20.
    bogen.bild = Bild(std::max(breite, rechts + kRand), y + reihenHoehe + kRand);
    for (std::size_t i = 0; i < bilder.size(); ++i) {
        const auto& [schluessel, bild] = bilder[i];
        const Zelle& z = zellen[i];
        Bild& bg = bogen.bild;
        // The frame runs one pixel outside the picture. For a 9 x 15 picture in a cell at (10, 10)
        // it covers columns 10 to 20 and rows 10 to 26, and the picture itself starts at (11, 11).
        for (int k = 0; k < bild.breite + 2; ++k) {
            bg.At(z.x + k, z.y) = kRahmen;
            bg.At(z.x + k, z.y + bild.hoehe + 1) = kRahmen;
        }
        for (int k = 0; k < bild.hoehe + 2; ++k) {
            bg.At(z.x, z.y + k) = kRahmen;
            bg.At(z.x + bild.breite + 1, z.y + k) = kRahmen;
        }
        for (int py = 0; py < bild.hoehe; ++py)
            for (int px = 0; px < bild.breite; ++px) bg.At(z.x + 1 + px, z.y + 1 + py) = bild.At(px, py);
        // In the same example the key starts at row 30 and the size at row 40.
        const int textY = z.y + bild.hoehe + 2 + 3;
        TextZeichnen(bg, z.x, textY, schluessel, kSchluesselFarbe);
        TextZeichnen(bg, z.x, textY + kZeile, std::to_string(bild.breite) + "x" + std::to_string(bild.hoehe),
                     kGroesseFarbe);
        // Records the corner of the picture inside its frame, not the corner of the cell.
        bogen.plaetze.push_back({schluessel, z.x + 1, z.y + 1});
    }
    return bogen;
}

// The sheet follows the order of kBilder. The first picture that cannot be read ends the work
// before the output file is opened, so an earlier sheet is left as it was.
Kontaktbogen KontaktbogenSchreiben(const std::filesystem::path& bilderordner, const std::filesystem::path& ausgabe) {
    std::vector<std::pair<std::string, Bild>> bilder;
    for (const Bildeintrag& e : kBilder) {
        const auto pfad = bilderordner / Dateiname(e.schluessel);
        auto bild = BmpLesen(pfad);
        if (!bild) throw std::runtime_error(pfad.string() + ": missing or not a 24-bit uncompressed BMP");
        bilder.emplace_back(std::string(e.schluessel), std::move(*bild));
    }
    // Uses the default sheet width of 1024.
    Kontaktbogen bogen = KontaktbogenSetzen(bilder);
    if (!BmpSchreiben(ausgabe, bogen.bild)) throw std::runtime_error(ausgabe.string() + ": cannot be written");
    return bogen;
}

}  // namespace bilder
