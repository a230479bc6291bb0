// Colours of the game: 32-bit values 0xBBGGRR, red in the low byte.
#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace talvoran {

using Farbwert = std::int32_t;

constexpr Farbwert RGB(int r, int g, int b) { return Farbwert((r & 255) | ((g & 255) << 8) | ((b & 255) << 16)); }

constexpr Farbwert Schwarz = RGB(0, 0, 0);
constexpr Farbwert Weiss = RGB(255, 255, 255);
constexpr Farbwert Gelb = RGB(255, 255, 0);
constexpr Farbwert Rot = RGB(255, 0, 0);
constexpr Farbwert Gruen = RGB(0, 255, 0);
constexpr Farbwert Blau = RGB(0, 0, 255);
constexpr Farbwert Magenta = RGB(255, 0, 255);
constexpr Farbwert Cyan = RGB(0, 255, 255);
constexpr Farbwert Grau = RGB(120, 120, 120);
constexpr Farbwert Dunkelgrau = RGB(72, 72, 72);

// The surface's 0xRRGGBB of a game colour.
constexpr std::uint32_t Bildpunkt(Farbwert f) { return plat::RgbOf(f & 255, (f >> 8) & 255, (f >> 16) & 255); }

}  // namespace talvoran
