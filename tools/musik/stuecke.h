// The game's seven tunes.
#pragma once

#include <vector>

#include "partitur.h"

namespace musik {

std::vector<Stueck> AlleStuecke();

}  // namespace musik
