// Travel distance between planet records: rounds of travel, at least 2 between two planets.
#include <gtest/gtest.h>

#include "support/spiel.h"

namespace talvoran::test {
namespace {

TEST(Entfernung, CasesOfTheTravelDistance) {
    TestSpiel t;
    frmTalvoran& f = t.f();
    auto system = [&](int s, int x, int y) {
        for (int n = 10 * s + 1; n <= 10 * s + 10; ++n) {
            f.Sterne(n).X = Integer(x);
            f.Sterne(n).Y = Integer(y);
        }
    };
    system(1, -20, 5);
    system(2, 30, 40);
    system(3, 1, 1);
    system(4, 3, 3);  // 4.24 from SOL
    system(5, 4, 4);  // 5.66 from SOL
    system(6, -150, 100);

    struct Fall {
        int a, b;
        int orbitA, orbitB;
        int entfernung;
    };
    const Fall faelle[] = {
        {11, 11, 2, 2, 0},      // a planet from itself
        {3, 3, 0, 0, 0},        // SOL III from itself
        {11, 12, -2, 1, 2},     // one system: -1 is raised to 2
        {11, 12, 2, 2, 4},      // one system: the two orbits
        {3, 21, 0, 0, 50},      // SOL III to (30, 40)
        {3, 21, 1, -2, 49},     // ... with the orbits added
        {3, 31, 0, 0, 2},       // 1.41 is raised to 2
        {3, 31, -2, -2, 2},     // below 2 again
        {3, 41, 0, 0, 4},       // 4.24 rounds down
        {3, 51, 0, 0, 6},       // 5.66 rounds up
        {61, 21, 0, 1, 191},    // (-150, 100) to (30, 40): 189.74 + 1
        {11, 61, -1, -1, 159},  // (-20, 5) to (-150, 100): 161.01 - 2
        {11, -15, 2, 2, 1},     // a negative target
        {3, -15, 0, 0, 1},      // SOL III too
        {11, 0, 0, 0, 1},       // 0 names no planet: taken like a negative target
        {-15, -15, 0, 0, 0},    // the same negative number twice
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.a) + " to " + std::to_string(fall.b));
        if (fall.a > 0) f.Sterne(fall.a).Orbit = Integer(fall.orbitA);
        if (fall.b > 0) f.Sterne(fall.b).Orbit = Integer(fall.orbitB);
        EXPECT_EQ(f.ENTFERNUNG(Integer(fall.a), Integer(fall.b)), fall.entfernung);
        if (fall.b > 0) {
            EXPECT_EQ(f.ENTFERNUNG(Integer(fall.b), Integer(fall.a)), fall.entfernung) << "symmetric";
        }
    }
}

}  // namespace
}  // namespace talvoran::test
