// The retained software drawing surface shared by both backends: what a test reads here is what
// the window shows.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// Colours on the surface are 0x00RRGGBB.
constexpr std::uint32_t RgbOf(int r, int g, int b) {
    return (std::uint32_t(r & 255) << 16) | (std::uint32_t(g & 255) << 8) | std::uint32_t(b & 255);
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // row by row from the top, 0x00RRGGBB
    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// 24-bit uncompressed BMP files, the format of the pictures and of screenshots.
std::optional<Picture> LoadBmp(const std::string& path);
bool SaveBmp(const std::string& path, const Picture& picture);

struct Rect {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;  // inclusive; empty when x2 < x1
    bool Empty() const { return x2 < x1 || y2 < y1; }
};

class FontSet;  // the fonts at their sizes, with cached glyphs (SDL_ttf)

class Surface {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

    Surface();
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // The monospaced font file; must be set before the first text is measured or drawn.
    // Returns false when the font cannot be opened.
    bool OpenFont(const std::string& path);
    bool HasFont() const;

    void Clear();
    void Line(int x1, int y1, int x2, int y2, std::uint32_t rgb);
    void Box(int x1, int y1, int x2, int y2, std::uint32_t rgb);      // outline
    void FillBox(int x1, int y1, int x2, int y2, std::uint32_t rgb);  // both corners included
    void Circle(int cx, int cy, int radius, std::uint32_t outline);   // inside by the fill style

    void SetLineWidth(int width) { lineWidth_ = width < 1 ? 1 : width; }
    int LineWidth() const { return lineWidth_; }
    void SetFillSolid(bool solid) { fillSolid_ = solid; }
    bool FillSolid() const { return fillSolid_; }
    void SetFillColor(std::uint32_t rgb) { fillColor_ = rgb; }
    std::uint32_t FillColor() const { return fillColor_; }

    void SetFontSize(int points) { fontSize_ = points; }
    int FontSize() const { return fontSize_; }
    void SetTextColor(std::uint32_t rgb) { textColor_ = rgb; }
    std::uint32_t TextColor() const { return textColor_; }

    // Width and height in pixels of a text (Windows-1252 bytes) at the current font size.
    int TextWidth(const std::string& ansi) const;
    int TextHeight(const std::string& ansi) const;
    // Prints with the top-left corner at (x, y); only the glyphs are painted.
    void DrawText(int x, int y, const std::string& ansi);

    // Copies a picture unscaled with its top-left corner at (x, y), clipped to the surface.
    void DrawPicture(const Picture& picture, int x, int y);

    std::uint32_t PixelAt(int x, int y) const;
    const std::uint32_t* Pixels() const { return pixels_.data(); }
    Picture Snapshot() const;
    // The pixels of the area, clipped to the surface; DrawPicture puts them back.
    Picture Copy(const Rect& area) const;

    // The area drawn since the last call.
    Rect TakeDirty();
    bool IsDirty() const { return !dirty_.Empty(); }

private:
    void Plot(int x, int y, std::uint32_t rgb);
    void Span(int x1, int x2, int y, std::uint32_t rgb);
    void Touch(int x1, int y1, int x2, int y2);
    void ThinLine(int x1, int y1, int x2, int y2, std::uint32_t rgb);

    std::vector<std::uint32_t> pixels_;
    Rect dirty_;
    int lineWidth_ = 1;
    bool fillSolid_ = false;
    std::uint32_t fillColor_ = 0;
    int fontSize_ = 8;
    std::uint32_t textColor_ = 0;
    std::unique_ptr<FontSet> fonts_;
};

}  // namespace plat
