// The star map's projection, shared by the map, the map cursor and the teleport order: SOL III at
// (750, 490), 1.25 pixels per map unit, on the nearest pixel (ties to even).
#pragma once

#include "frame/frm_talvoran.h"

namespace talvoran {

inline int KartenpunktX(const Stern& s) { return int(Runden(750.0 + 1.25 * s.X)); }
inline int KartenpunktY(const Stern& s) { return int(Runden(490.0 + 1.25 * s.Y)); }

}  // namespace talvoran
