// The goods sale comes later; until then the menu entry returns at once.
#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::WAREN_VERKAUFEN() {}

}  // namespace talvoran
