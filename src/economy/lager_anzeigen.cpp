#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::LAGER_ANZEIGEN() {}

}  // namespace talvoran
