// The year-end events, research and the quest come later; until then they change nothing.
#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::JAHRESABSCHLUSS() {}

}  // namespace talvoran
