// Pictures in memory and as 24-bit uncompressed BMP files, the one format the game loads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace bilder {

struct Farbe {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Farbe&, const Farbe&) = default;
};

struct Bild {
    int breite = 0;
    int hoehe = 0;
    std::vector<Farbe> punkte;  // row by row from the top

    Bild() = default;
    Bild(int b, int h, Farbe grund = {}) : breite(b), hoehe(h), punkte(std::size_t(b) * std::size_t(h), grund) {}
    Farbe& At(int x, int y) { return punkte[std::size_t(y) * std::size_t(breite) + std::size_t(x)]; }
    const Farbe& At(int x, int y) const { return punkte[std::size_t(y) * std::size_t(breite) + std::size_t(x)]; }
    friend bool operator==(const Bild&, const Bild&) = default;
};

// Writes BI_RGB, bottom-up, rows padded to 4 bytes. Returns false when the file cannot be written.
bool BmpSchreiben(const std::filesystem::path& pfad, const Bild& bild);

// Reads exactly the kind of file BmpSchreiben writes; anything else gives nothing.
std::optional<Bild> BmpLesen(const std::filesystem::path& pfad);

}  // namespace bilder
