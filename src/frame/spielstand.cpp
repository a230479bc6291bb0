#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::SPIEL_SICHERN() {}
void frmTalvoran::SPIEL_LADEN() { Ergebnis = -1; }

}  // namespace talvoran
