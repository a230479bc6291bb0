#include "base/zufall.h"

namespace talvoran {

// PCG32 (O'Neill); the top 24 bits make a float that is exactly representable and below 1.
void Zufall::Saeen(std::uint32_t saat) {
    state_ = 0;
    inc_ = (std::uint64_t(saat) << 1u) | 1u;
    Rnd();
    state_ += 0x853C49E6748FEA9BULL ^ saat;
    Rnd();
}

float Zufall::Rnd() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = std::uint32_t(((old >> 18u) ^ old) >> 27u);
    auto rot = std::uint32_t(old >> 59u);
    std::uint32_t x = (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    return float(x >> 8) * (1.0f / 16777216.0f);
}

}  // namespace talvoran
