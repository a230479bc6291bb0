// The map cursor shared by the star list and the target chooser: its waiting loop.
#pragma once

#include <functional>

#include "frame/frm_talvoran.h"

namespace talvoran {

// Waits until a key is posted or `auswahlWartet` reports a pending pick, runs one `durchgang`
// (the cursor step and the screen's redraw), then lets events through once more. A key other than
// Enter or Esc that arrived during the redraw is dropped; Enter and Esc end the loop and stay
// posted. The screen clears the key flag before it calls this.
void KartenWarteschleife(frmTalvoran& f, const std::function<bool()>& auswahlWartet,
                         const std::function<void()>& durchgang);

}  // namespace talvoran
