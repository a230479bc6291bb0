#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::RUNDE_AUSWERTEN() {}

}  // namespace talvoran
