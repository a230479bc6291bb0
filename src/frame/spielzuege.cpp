#include "frame/frm_talvoran.h"

namespace talvoran {

// The turn loop comes with the main screen; until then the game waits for keys.
void frmTalvoran::SPIELZUEGE() {
    for (;;) AUF_TASTE_WARTEN();
}
void frmTalvoran::AUSSETZEN() {}
void frmTalvoran::tmrZeit_Timer() {}
void frmTalvoran::Form_QueryUnload(Integer& Cancel, Integer UnloadMode) { Cancel = 1; }
void frmTalvoran::BARGELD_ANZEIGEN() {}

}  // namespace talvoran
