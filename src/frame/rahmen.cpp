#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::RAHMEN_NEUES_SPIEL() {}
void frmTalvoran::RAHMEN_LADEN() {}

}  // namespace talvoran
