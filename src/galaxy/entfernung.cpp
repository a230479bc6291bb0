#include "frame/frm_talvoran.h"

namespace talvoran {

Integer frmTalvoran::ENTFERNUNG(Integer AnfPlanet, Integer ZielPlanet) { return 0; }

}  // namespace talvoran
