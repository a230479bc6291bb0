// Screens of the galaxy that come later; until then they return at once.
#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::STERNLISTE() {}
void frmTalvoran::ZIELAUSWAHL() { Ergebnis = -1; }

}  // namespace talvoran
