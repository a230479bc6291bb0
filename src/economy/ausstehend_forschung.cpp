// Research financing and credit come later; until then the menu entries return at once.
#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::FORSCHUNG_FINANZIEREN() {}
void frmTalvoran::KREDIT_AUFNEHMEN_ABZAHLEN() {}

}  // namespace talvoran
