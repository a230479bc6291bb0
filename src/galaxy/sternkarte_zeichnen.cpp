#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::STERNKARTE_ZEICHNEN() {}

}  // namespace talvoran
