#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::STERNE_NEU() {}

}  // namespace talvoran
