// The status screen comes later; until then the menu entry returns at once.
#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::STATUS_ANZEIGEN() {}

}  // namespace talvoran
