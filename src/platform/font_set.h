// Liberation Mono at the sizes in use, opened at 96 dpi, with each glyph rendered once.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace plat {

struct Glyph {
    int width = 0;
    int height = 0;
    int advance = 0;
    std::vector<std::uint8_t> mask;  // 1 where the glyph is painted
    struct Run {
        std::int16_t y, x1, x2;  // painted pixels x1..x2-1 of row y
    };
    std::vector<Run> runs;  // the same pixels, row by row, for fast painting
};

class FontSet {
public:
    FontSet();
    ~FontSet();
    bool Open(const std::string& path);
    bool IsOpen() const { return !path_.empty(); }
    int Width(int points, const std::string& ansi);
    int Height(int points);
    const Glyph& GlyphOf(int points, unsigned char ansiChar);

private:
    struct Size;
    Size& At(int points);
    std::string path_;
    std::map<int, Size*> sizes_;
};

// Windows-1252 to Unicode.
std::uint32_t AnsiToUnicode(unsigned char ch);

}  // namespace plat
