#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::SCHIFF_NEU(Integer SchiffTyp) {}

}  // namespace talvoran
