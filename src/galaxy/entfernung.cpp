// Travel distance between two planets, in rounds.
#include <cmath>

#include "frame/frm_talvoran.h"

namespace talvoran {

namespace {

long SternSystem(long planet) {
    return long(Ganzzahl((planet - 1) / 10.0));
}

}  // namespace

Integer frmTalvoran::ENTFERNUNG(Integer AnfPlanet, Integer ZielPlanet) {
    const long a = AnfPlanet;
    const long b = ZielPlanet;
    Single d = 0;
    if (b < 1) {
        // A teleported ship passes its negated origin; 0 names no planet and is taken the same way.
        d = 1;
    } else {
        Single basis = 0;
        if (SternSystem(a) != SternSystem(b)) {
            const double dy = double(Sterne(a).Y) - double(Sterne(b).Y);
            const double dx = double(Sterne(a).X) - double(Sterne(b).X);
            basis = Single(std::sqrt(dy * dy + dx * dx));
        }
        d = Single(double(Sterne(a).Orbit) + double(basis) + double(Sterne(b).Orbit));
        if (d < 2) d = 2;
    }
    if (a == b) d = 0;
    return Integer(Runden(d));
}

}  // namespace talvoran
