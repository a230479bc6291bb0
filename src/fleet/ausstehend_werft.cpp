// The spacedocks come later; until then the menu entry returns at once.
#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::SPACEDOCKS_ANFUNKEN() {}

}  // namespace talvoran
