/*
 * Loads and saves uncompressed 24-bit BMP pictures, turning the file's padded rows of blue, green,
 * red into packed pixels with row 0 at the top, and back. Both directions share the little-endian
 * helpers, the 54-byte header layout and the same rounding of the row length. Failure is told by
 * the result alone, nullopt or false, and the file handle closes itself on every way out.
 */
#include <cstdint>
#include <cstdio>
#include <memory>

#include "platform/surface.h"

namespace plat {

namespace {
// unique_ptr calls this only for a non-null pointer, so a failed fopen is never passed to fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Built from single bytes, so neither the machine's byte order nor alignment matters. The top byte
// is widened first because a value of 128 or more shifted by 24 would not fit an int.
std::uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t Le16(const unsigned char* p) { return std::uint16_t(p[0] | (p[1] << 8)); }
void Put32(unsigned char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = (unsigned char)(v >> (8 * i));
}
}  // namespace

std::optional<Picture> LoadBmp(const std::string& path) {
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) return std::nullopt;
    unsigned char head[54];
    if (std::fread(head, 1, sizeof head, f.get()) != sizeof head || head[0] != 'B' || head[1] != 'M') return std::nullopt;
    // Every size is bounded before anything is computed with it: a header can hold any bits.
    // The info header of 40 bytes or a later one with the same first fields; 24-bit, one plane,
    // uncompressed only.
    const std::uint32_t infoSize = Le32(head + 14);
    if (infoSize < 40 || infoSize > 1024 || Le16(head + 26) != 1 || Le16(head + 28) != 24 || Le32(head + 30) != 0)
        return std::nullopt;
    const std::int64_t width = std::int32_t(Le32(head + 18));
    // The height is signed, and negative means the top row comes first. Held in 64 bits so that
    // negating the smallest 32-bit value cannot overflow.
    std::int64_t height = std::int32_t(Le32(head + 22));
    const bool topDown = height < 0;
    if (topDown) height = -height;
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return std::nullopt;
    // The pixels start after the headers and well inside what a picture of at most 4096 x 4096 needs.
    const std::uint32_t offset = Le32(head + 10);
    if (offset < 14 + infoSize || offset > (1u << 20)) return std::nullopt;
    const int w = int(width), h = int(height);
    Picture pic{w, h, std::vector<std::uint32_t>(std::size_t(w) * std::size_t(h))};
    // Rows are padded to a multiple of four bytes: a width of 5 gives 15 bytes of pixels and a
    // stride of 16.
    std::size_t stride = (std::size_t(w) * 3 + 3) & ~std::size_t(3);
    std::vector<unsigned char> row(stride);
    if (std::fseek(f.get(), long(offset), SEEK_SET) != 0) return std::nullopt;
    for (int r = 0; r < h; ++r) {
        if (std::fread(row.data(), 1, stride, f.get()) != stride) return std::nullopt;
        // Bottom-up files start with the last row: with h = 3, r = 0 goes to y = 2.
        int y = topDown ? r : h - 1 - r;
        for (int x = 0; x < w; ++x)
            pic.pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                RgbOf(row[std::size_t(x) * 3 + 2], row[std::size_t(x) * 3 + 1], row[std::size_t(x) * 3]);
    }
    return pic;
}

bool SaveBmp(const std::string& path, const Picture& picture) {
    File f(std::fopen(path.c_str(), "wb"));
    if (!f) return false;
    std::size_t stride = (std::size_t(picture.width) * 3 + 3) & ~std::size_t(3);
    std::uint32_t imageSize = std::uint32_t(stride * std::size_t(picture.height));
    unsigned char head[54] = {'B', 'M'};
    // File size is headers plus padded rows: a 2 x 2 picture has stride 8, so 16 + 54 = 70.
    Put32(head + 2, 54 + imageSize);
    Put32(head + 10, 54);
    Put32(head + 14, 40);
    Put32(head + 18, std::uint32_t(picture.width));
    Put32(head + 22, std::uint32_t(picture.height));
    // The array starts out zeroed, so the low byte is enough for these 16-bit fields, and the
    // compression field stays 0.
    head[26] = 1;
    head[28] = 24;
    Put32(head + 34, imageSize);
    Put32(head + 38, 3780);  // 96 dpi
    Put32(head + 42, 3780);
    if (std::fwrite(head, 1, sizeof head, f.get()) != sizeof head) return false;
    std::vector<unsigned char> row(stride, 0);
    // The height was written as positive, so the bottom row must go first.
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            std::uint32_t p = picture.At(x, y);
            row[std::size_t(x) * 3] = (unsigned char)(p & 255);
            row[std::size_t(x) * 3 + 1] = (unsigned char)((p >> 8) & 255);
            row[std::size_t(x) * 3 + 2] = (unsigned char)((p >> 16) & 255);
        }
        if (std::fwrite(row.data(), 1, stride, f.get()) != stride) return false;
    }
    // Buffered bytes may fail only when they are really written; flushing here lets that failure
    // reach the result.
    return std::fflush(f.get()) == 0;
}

}  // namespace plat
