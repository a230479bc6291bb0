// The stored widths of the game's numbers, and the two values of a flag.
#pragma once

#include <cstdint>

namespace talvoran {

using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;
using Flag = std::int16_t;

// Flags are 0 or -1.
constexpr Flag Aus = 0;
constexpr Flag An = -1;

}  // namespace talvoran
