// Steps of the round that come later: the year-end events, combat, the ship loop and the
// pirates and traders after it. Until then they change nothing.
#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::JAHRESABSCHLUSS() {}
void frmTalvoran::KAMPF_AUSWERTEN() {}
void frmTalvoran::SCHIFFE_BEWEGEN() {}
void frmTalvoran::NACH_DER_SCHIFFSSCHLEIFE() {}

}  // namespace talvoran
