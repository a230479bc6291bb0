#include "frame/frm_talvoran.h"

namespace talvoran {

// The new-game questions, players, starting ships, pirates and galaxy come with the set-up.
void frmTalvoran::NEUES_SPIEL() {}

}  // namespace talvoran
