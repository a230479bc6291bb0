/*
 * Turns Windows-1252 characters into painted masks and runs with SDL_ttf, and caches them by point
 * size and character. Open only proves that the file loads and remembers its path; At opens the
 * font for a size on first request, and GlyphOf renders a character on first use. Measuring goes
 * through the same caches. Open must come before the first measurement, because a size already
 * cached is not opened again.
 */
#include "platform/font_set.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <memory>

namespace plat {

namespace {
// The printable characters 0x80..0x9F of Windows-1252; the rest matches Latin-1.
constexpr std::array<std::uint16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

// 0x80 becomes 0x20AC, the euro sign; codes without a character, such as 0x81, map to themselves.
std::uint32_t AnsiToUnicode(unsigned char ch) {
    if (ch >= 0x80 && ch <= 0x9F) return kHigh[ch - 0x80];
    return ch;
}

struct FontSet::Size {
    TTF_Font* font = nullptr;
    int height = 0;
    // A null slot means not rendered yet. Each glyph has its own allocation, so references handed
    // out stay valid until the FontSet is destroyed.
    std::array<std::unique_ptr<Glyph>, 256> glyphs;
    ~Size() {
        if (font) TTF_CloseFont(font);
    }
};

FontSet::FontSet() = default;

// The map holds plain pointers owned by this object; deleting a Size also closes its font.
FontSet::~FontSet() {
    for (auto& [pt, size] : sizes_) delete size;
}

bool FontSet::Open(const std::string& path) {
    if (!TTF_WasInit() && TTF_Init() != 0) return false;
    TTF_Font* probe = TTF_OpenFontDPI(path.c_str(), 15, 96, 96);
    if (!probe) return false;
    TTF_CloseFont(probe);
    path_ = path;
    return true;
}

FontSet::Size& FontSet::At(int points) {
    auto it = sizes_.find(points);
    if (it != sizes_.end()) return *it->second;
    auto* size = new Size;
    sizes_[points] = size;
    // Sizes below 1 are opened as 1 but stay cached under the number asked for.
    if (!path_.empty()) size->font = TTF_OpenFontDPI(path_.c_str(), points < 1 ? 1 : points, 96, 96);
    // Without a font every character is an empty cell of the nominal size.
    size->height = size->font ? TTF_FontHeight(size->font) : points * 3 / 2;
    return *size;
}

int FontSet::Height(int points) { return At(points).height; }

const Glyph& FontSet::GlyphOf(int points, unsigned char ansiChar) {
    Size& size = At(points);
    auto& slot = size.glyphs[ansiChar];
    if (slot) return *slot;
    slot = std::make_unique<Glyph>();
    Glyph& g = *slot;
    if (!size.font) {
        // At 10 points the empty cell is 8 wide; mask and runs stay empty, so nothing is painted.
        g.advance = points * 4 / 5;
        return g;
    }
    std::uint32_t code = AnsiToUnicode(ansiChar);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(size.font, code, &minx, &maxx, &miny, &maxy, &advance) == 0) g.advance = advance;
    if (code < 32 || code == 127) return g;  // control characters print nothing
    // Solid rendering yields one byte per pixel with 0 as background, so the mask needs only a
    // test for non-zero and the colour has no effect.
    SDL_Surface* s = TTF_RenderGlyph32_Solid(size.font, code, SDL_Color{255, 255, 255, 255});
    if (!s) return g;
    g.width = s->w;
    g.height = s->h;
    g.mask.assign(std::size_t(s->w) * std::size_t(s->h), 0);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Surface rows are pitch bytes apart, which can be more than the width; the mask is packed
        // without gaps.
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + std::ptrdiff_t(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) g.mask[std::size_t(y) * std::size_t(s->w) + std::size_t(x)] = row[x] ? 1 : 0;
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    // Collects each unbroken stretch of painted pixels: a row 0 1 1 0 1 gives the runs 1..3 and
    // 4..5, the end not included.
    for (int y = 0; y < g.height; ++y) {
        const std::uint8_t* row = g.mask.data() + std::size_t(y) * std::size_t(g.width);
        for (int x = 0; x < g.width;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            int x1 = x;
            while (x < g.width && row[x]) ++x;
            g.runs.push_back({std::int16_t(y), std::int16_t(x1), std::int16_t(x)});
        }
    }
    return g;
}

// Sums the advances, not the painted widths, and renders characters not seen before on the way.
int FontSet::Width(int points, const std::string& ansi) {
    int w = 0;
    for (unsigned char ch : ansi) w += GlyphOf(points, ch).advance;
    return w;
}

}  // namespace plat
