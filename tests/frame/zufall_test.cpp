// The game's random numbers: a pinned sequence for a fixed seed, and draws that are uniform in [0, 1).
#include "base/zufall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace talvoran {
namespace {

// Each draw is a 24-bit fraction; its numerator tells the whole value.
std::vector<long> Zaehler(std::uint32_t saat, int anzahl) {
    Zufall z;
    z.Saeen(saat);
    std::vector<long> v;
    for (int i = 0; i < anzahl; ++i) v.push_back(std::lround(double(z.Rnd()) * 16777216.0));
    return v;
}

TEST(Zufall, AFixedSeedGivesThePinnedSequence) {
    // The top 24 bits of PCG32 seeded with (0x853C49E6748FEA9B ^ seed, seed).
    EXPECT_EQ(Zaehler(1, 6), (std::vector<long>{9433594, 8188676, 11391393, 3534760, 8722101, 167979}));
    EXPECT_EQ(Zaehler(12345, 6), (std::vector<long>{9674850, 2509251, 2460358, 14492103, 6055659, 2043547}));
}

TEST(Zufall, SeedingAgainRepeatsTheSequence) {
    Zufall z;
    z.Saeen(99);
    const float a = z.Rnd(), b = z.Rnd();
    z.Rnd();
    z.Saeen(99);
    EXPECT_EQ(z.Rnd(), a);
    EXPECT_EQ(z.Rnd(), b);
}

TEST(Zufall, DrawsAreExactFractionsInTheHalfOpenUnitIntervalAndUniform) {
    Zufall z;
    z.Saeen(2024);
    constexpr int kDraws = 200000, kFaecher = 20;
    std::vector<int> fach(kFaecher, 0);
    double summe = 0;
    for (int i = 0; i < kDraws; ++i) {
        const float r = z.Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        ASSERT_EQ(double(r) * 16777216.0, std::floor(double(r) * 16777216.0));
        summe += r;
        ++fach[std::size_t(r * kFaecher)];
    }
    // Chi-square with 19 degrees of freedom: 43.8 is its 0.1 % quantile.
    const double erwartet = double(kDraws) / kFaecher;
    double chi2 = 0;
    for (int n : fach) chi2 += (n - erwartet) * (n - erwartet) / erwartet;
    EXPECT_LT(chi2, 43.8);
    EXPECT_NEAR(summe / kDraws, 0.5, 0.003);
}

}  // namespace
}  // namespace talvoran
