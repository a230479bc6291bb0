/*
 * Draws in software into one retained array of 32-bit pixels, row after row, clipping to its
 * edges. The drawing calls meant for callers end in Touch, which merges their area into a single
 * dirty rectangle; the window collects it with TakeDirty and presents that part. Plot, Span and
 * ThinLine write pixels without marking them, so whoever calls them must call Touch as well.
 * Rectangles include both corners, hence the many "+ 1" and "- 1".
 */
#include "platform/surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/font_set.h"

namespace plat {

Surface::Surface() : pixels_(std::size_t(kWidth) * kHeight, 0), fonts_(std::make_unique<FontSet>()) {}
// Defined here, where font_set.h is included, because deleting the owned FontSet needs its
// complete type.
Surface::~Surface() = default;

bool Surface::OpenFont(const std::string& path) { return fonts_->Open(path); }
bool Surface::HasFont() const { return fonts_->IsOpen(); }

// Clips before merging, so that drawing outside the surface neither marks anything nor stretches
// the dirty area.
void Surface::Touch(int x1, int y1, int x2, int y2) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, kWidth - 1);
    y2 = std::min(y2, kHeight - 1);
    if (x2 < x1 || y2 < y1) return;
    if (dirty_.Empty()) {
        dirty_ = {x1, y1, x2, y2};
    } else {
        // The union is one rectangle, so it can cover untouched pixels: (0,0)-(9,9) and
        // (100,100)-(109,109) become (0,0)-(109,109).
        dirty_ = {std::min(dirty_.x1, x1), std::min(dirty_.y1, y1), std::max(dirty_.x2, x2), std::max(dirty_.y2, y2)};
    }
}

// Reading also resets the area: a caller that drops the result loses the record of what still has
// to be shown.
Rect Surface::TakeDirty() {
    Rect r = dirty_;
    dirty_ = Rect{};
    return r;
}

void Surface::Plot(int x, int y, std::uint32_t rgb) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
    pixels_[std::size_t(y) * kWidth + std::size_t(x)] = rgb;
}

// Takes the ends in either order and includes both: 5 and 2 fill the four pixels 2 to 5. The row
// is checked before any pointer is formed from it.
void Surface::Span(int x1, int x2, int y, std::uint32_t rgb) {
    if (y < 0 || y >= kHeight) return;
    if (x1 > x2) std::swap(x1, x2);
    x1 = std::max(x1, 0);
    x2 = std::min(x2, kWidth - 1);
    if (x2 < x1) return;
    std::uint32_t* row = pixels_.data() + std::ptrdiff_t(y) * kWidth;
    // Erasing in black is most of the drawing: let the library's memset do it.
    if (rgb == 0) std::memset(row + x1, 0, std::size_t(x2 - x1 + 1) * sizeof(std::uint32_t));
    else std::fill(row + x1, row + x2 + 1, rgb);
}

std::uint32_t Surface::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return 0;
    return pixels_[std::size_t(y) * kWidth + std::size_t(x)];
}

Picture Surface::Snapshot() const { return Picture{kWidth, kHeight, pixels_}; }

// The result holds just the visible part, so it can be smaller than asked: columns -10 to 9 give a
// picture 10 wide that starts at column 0. An area wholly outside gives a default Picture.
Picture Surface::Copy(const Rect& area) const {
    const int x1 = std::max(area.x1, 0), y1 = std::max(area.y1, 0);
    const int x2 = std::min(area.x2, kWidth - 1), y2 = std::min(area.y2, kHeight - 1);
    Picture p;
    if (x2 < x1 || y2 < y1) return p;
    p.width = x2 - x1 + 1;
    p.height = y2 - y1 + 1;
    p.pixels.reserve(std::size_t(p.width) * std::size_t(p.height));
    for (int y = y1; y <= y2; ++y) {
        auto row = pixels_.begin() + std::ptrdiff_t(y) * kWidth;
        p.pixels.insert(p.pixels.end(), row + x1, row + x2 + 1);
    }
    return p;
}

void Surface::Clear() {
    std::fill(pixels_.begin(), pixels_.end(), 0u);
    Touch(0, 0, kWidth - 1, kHeight - 1);
}

void Surface::FillBox(int x1, int y1, int x2, int y2, std::uint32_t rgb) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Rows are clamped here, so a box reaching far outside costs no empty passes; Span clips the
    // columns.
    for (int y = std::max(y1, 0); y <= std::min(y2, kHeight - 1); ++y) Span(x1, x2, y, rgb);
    Touch(x1, y1, x2, y2);
}

// A line one pixel wide, both end points included.
void Surface::ThinLine(int x1, int y1, int x2, int y2, std::uint32_t rgb) {
    // Bresenham's line for all directions, with dy kept negative so that err balances both axes.
    // From (0,0) to (3,1) it plots (0,0), (1,0), (2,1), (3,1).
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Plot(x1, y1, rgb);
        if (x1 == x2 && y1 == y2) break;
        // Taken once, because both tests below must see the error from before this step; when both
        // hold, the step is diagonal.
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
}

void Surface::Line(int x1, int y1, int x2, int y2, std::uint32_t rgb) {
    // Wider pens repeat the line beside itself, across its main direction.
    bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
    for (int k = 0; k < lineWidth_; ++k) {
        // Centres the pen: width 3 gives offsets -1, 0, 1, while an even width has its extra line
        // on the positive side, so 2 gives 0 and 1.
        int off = k - (lineWidth_ - 1) / 2;
        if (steep) ThinLine(x1 + off, y1, x2 + off, y2, rgb);
        else ThinLine(x1, y1 + off, x2, y2 + off, rgb);
    }
    // Marks a full pen width on all sides, more than the offsets reach, which spares telling steep
    // from flat lines.
    int grow = lineWidth_;
    Touch(std::min(x1, x2) - grow, std::min(y1, y2) - grow, std::max(x1, x2) + grow, std::max(y1, y2) + grow);
}

void Surface::Box(int x1, int y1, int x2, int y2, std::uint32_t rgb) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // The pen lies inside the box, so that a box of width 2 and its cleared inside two pixels
    // in tile exactly.
    int w = std::min({lineWidth_, (x2 - x1) / 2 + 1, (y2 - y1) / 2 + 1});
    // The cap on w stops the pen at the middle: a box 5 pixels across takes at most 4 / 2 + 1 = 3
    // rings, and opposite sides never pass each other.
    for (int k = 0; k < w; ++k) {
        Span(x1, x2, y1 + k, rgb);
        Span(x1, x2, y2 - k, rgb);
        for (int y = y1 + k; y <= y2 - k; ++y) {
            Plot(x1 + k, y, rgb);
            Plot(x2 - k, y, rgb);
        }
    }
    Touch(x1, y1, x2, y2);
}

void Surface::Circle(int cx, int cy, int radius, std::uint32_t outline) {
    if (radius < 0) return;
    if (fillSolid_) {
        // Fills before the outline is drawn, so the outline stays on top. For each row dx grows to
        // the widest offset still inside the circle: radius 5 at dy 3 gives 4.
        for (int dy = -radius; dy <= radius; ++dy) {
            int dx = 0;
            while ((dx + 1) * (dx + 1) + dy * dy <= radius * radius) ++dx;
            Span(cx - dx, cx + dx, cy + dy, fillColor_);
        }
    }
    // Midpoint circle for the outline, one ring per pixel of line width.
    for (int k = 0; k < lineWidth_ && radius - k >= 0; ++k) {
        int r = radius - k;
        // Walks one eighth of the ring and mirrors it eight ways. For r = 3 the points are (3,0),
        // (3,1), (2,2); the loop ends once y passes x.
        int x = r, y = 0, err = 1 - r;
        while (x >= y) {
            Plot(cx + x, cy + y, outline); Plot(cx - x, cy + y, outline);
            Plot(cx + x, cy - y, outline); Plot(cx - x, cy - y, outline);
            Plot(cx + y, cy + x, outline); Plot(cx - y, cy + x, outline);
            Plot(cx + y, cy - x, outline); Plot(cx - y, cy - x, outline);
            ++y;
            if (err < 0) {
                err += 2 * y + 1;
            } else {
                --x;
                err += 2 * (y - x) + 1;
            }
        }
    }
    Touch(cx - radius, cy - radius, cx + radius, cy + radius);
}

int Surface::TextWidth(const std::string& ansi) const { return fonts_->Width(fontSize_, ansi); }
// Depends on the font size alone; the text is not looked at.
int Surface::TextHeight(const std::string& ansi) const { return fonts_->Height(fontSize_); }

void Surface::DrawText(int x, int y, const std::string& ansi) {
    int pen = x;
    int height = fonts_->Height(fontSize_);
    int right = x;
    for (unsigned char ch : ansi) {
        const Glyph& g = fonts_->GlyphOf(fontSize_, ch);
        for (const Glyph::Run& r : g.runs) {
            int py = y + r.y;
            if (py < 0 || py >= kHeight) continue;
            // A run's x2 is exclusive, so it is clipped to kWidth and not kWidth - 1. Pixels
            // outside the runs keep what was there before.
            int x1 = std::max(pen + r.x1, 0), x2 = std::min(pen + r.x2, kWidth);
            if (x1 < x2) std::fill_n(pixels_.begin() + std::ptrdiff_t(py) * kWidth + x1, x2 - x1, textColor_);
        }
        // Tracked apart from the pen because a glyph may be wider than its advance. With an empty
        // string right stays at x, and Touch then marks nothing.
        right = std::max(right, pen + g.width);
        pen += g.advance;
    }
    Touch(x, y, right - 1, y + height - 1);
}

void Surface::DrawPicture(const Picture& picture, int x, int y) {
    int x1 = std::max(x, 0), y1 = std::max(y, 0);
    // Clips to inclusive ends: a picture 32 wide at x = -10 covers columns 0 to 21, and the copy
    // below starts at its own column 10. Pixels replace the old ones without blending.
    int x2 = std::min(x + picture.width, kWidth) - 1, y2 = std::min(y + picture.height, kHeight) - 1;
    // Wholly outside (the intro's ship once it has left): nothing to copy, and no row offset may
    // point past the picture.
    if (x2 < x1 || y2 < y1) return;
    for (int py = y1; py <= y2; ++py)
        std::copy_n(picture.pixels.begin() + std::ptrdiff_t(py - y) * picture.width + (x1 - x), x2 - x1 + 1,
                    pixels_.begin() + std::ptrdiff_t(py) * kWidth + x1);
    Touch(x1, y1, x2, y2);
}

}  // namespace plat
