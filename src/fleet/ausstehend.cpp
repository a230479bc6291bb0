// The ship orders, the spacedocks and the ship sale come later; until then the menu entries return at once.
#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::RAUMSCHIFFE_ANWEISEN() {}
void frmTalvoran::SPACEDOCKS_ANFUNKEN() {}
void frmTalvoran::SCHIFF_VERKAUFEN() {}

}  // namespace talvoran
