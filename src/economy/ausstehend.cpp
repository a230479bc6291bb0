// Sales, research, credit and the status screen come later; until then the menu entries return at once.
#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::WAREN_VERKAUFEN() {}
void frmTalvoran::FORSCHUNG_FINANZIEREN() {}
void frmTalvoran::KREDIT_AUFNEHMEN_ABZAHLEN() {}
void frmTalvoran::STATUS_ANZEIGEN() {}

}  // namespace talvoran
