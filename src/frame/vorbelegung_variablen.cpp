#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::VORBELEGUNG_VARIABLEN() {}

}  // namespace talvoran
