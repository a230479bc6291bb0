// Running the whole game on the headless backend, as the driver and the tests do.
#pragma once

#include <string>

#include "frame/frm_talvoran.h"
#include "platform/headless.h"

namespace talvoran {

struct KopflosErgebnis {
    int exitCode = 0;   // 0: the game ended or the script was used up; 3: time bound; 1: error
    std::string grund;  // how the run ended
};

// From the window's load until the game ends the program or the run stops.
KopflosErgebnis KopflosLaufen(plat::HeadlessPlatform& fenster, frmTalvoran& form);

}  // namespace talvoran
