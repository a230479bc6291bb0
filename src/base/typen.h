// The stored widths of the game's numbers, and the two values of a flag.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace talvoran {

using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;
using Flag = std::int16_t;

// Flags are 0 or -1.
constexpr Flag Aus = 0;
constexpr Flag An = -1;

// A sum taken in a wider type, stored: it stops at the ends of the width instead of wrapping
// round, so that an amount at its limit stays there and every stored value is one a saved game
// can hold. No sum of an ordinary game comes near the ends.
constexpr Long LongBegrenzt(long long wert) {
    return Long(std::clamp<long long>(wert, std::numeric_limits<Long>::min(), std::numeric_limits<Long>::max()));
}
constexpr Integer IntegerBegrenzt(long long wert) {
    return Integer(
        std::clamp<long long>(wert, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max()));
}
// A stored Long grows (or, with a negative amount, falls) by the amount, within its range.
constexpr void Addieren(Long& ziel, long long betrag) {
    ziel = LongBegrenzt((long long)ziel + betrag);
}

}  // namespace talvoran
