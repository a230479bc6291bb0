// The draws a seed gives, for tests that pin the game's random steps, and seeds whose draws
// meet a wish.
#pragma once

#include <cstdint>
#include <vector>

#include "base/text.h"
#include "base/zufall.h"

namespace talvoran::test {

// The n draws of a seed after the first `vorweg` ones.
inline std::vector<float> Ziehungen(std::uint32_t saat, int n, int vorweg = 0) {
    Zufall z;
    z.Saeen(saat);
    for (int i = 0; i < vorweg; ++i) z.Rnd();
    std::vector<float> r;
    for (int i = 0; i < n; ++i) r.push_back(z.Rnd());
    return r;
}

// The first seed whose n draws (after `vorweg`) the wish accepts.
template <class Wunsch>
std::uint32_t SaatFuer(int n, Wunsch wunsch, int vorweg = 0) {
    for (std::uint32_t s = 1;; ++s)
        if (wunsch(Ziehungen(s, n, vorweg))) return s;
}

// Int(r x k) and its rounded form, as the game computes them from a 32-bit draw.
inline int IntMal(float r, float k) { return int(Ganzzahl(double(r * k))); }
inline int RundMal(float r, float k) { return int(Runden(double(r * k))); }

}  // namespace talvoran::test
