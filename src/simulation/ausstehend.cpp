// Combat, the ship loop and the pirates and traders after it come later; until then they change nothing.
#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::KAMPF_AUSWERTEN() {}
void frmTalvoran::SCHIFFE_BEWEGEN() {}
void frmTalvoran::NACH_DER_SCHIFFSSCHLEIFE() {}
void frmTalvoran::SCHADEN_AUSWERTEN(Integer& SchiffNr) {}

}  // namespace talvoran
