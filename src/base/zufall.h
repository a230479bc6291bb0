// The game's one random-number generator: uniform 32-bit floats in [0, 1).
#pragma once

#include <cstdint>

namespace talvoran {

class Zufall {
public:
    void Saeen(std::uint32_t saat);
    // One fresh draw (Rnd).
    float Rnd();
    std::uint64_t Zustand() const { return state_; }

private:
    std::uint64_t state_ = 0x853C49E6748FEA9BULL;
    std::uint64_t inc_ = 0xDA3E39CB94B95BDBULL;
};

}  // namespace talvoran
