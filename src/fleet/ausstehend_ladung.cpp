// The cargo, fuel and equipment orders come later.
#include "frame/frm_talvoran.h"

namespace talvoran {

// Answers each loading, fuelling or unloading order with Fertig without reading n, so Ladung and
// Beladung keep their values.
Befehlsende frmTalvoran::BEFEHL_BELADEN_VON_STATION(Integer n) { return Befehlsende::Fertig; }
Befehlsende frmTalvoran::BEFEHL_BELADEN_VOM_PLANETEN(Integer n) { return Befehlsende::Fertig; }
Befehlsende frmTalvoran::BEFEHL_BELADEN_AUF_SOL(Integer n) { return Befehlsende::Fertig; }
Befehlsende frmTalvoran::BEFEHL_TANKER_BELADEN(Integer n) { return Befehlsende::Fertig; }
Befehlsende frmTalvoran::BEFEHL_BETANKEN_AUF_SOL(Integer n) { return Befehlsende::Fertig; }
Befehlsende frmTalvoran::BEFEHL_BETANKEN_AN_STATION(Integer n) { return Befehlsende::Fertig; }
// Fertig does not mean an empty hold here: code that depends on one must check Beladung itself.
Befehlsende frmTalvoran::BEFEHL_ENTLADEN(Integer n) { return Befehlsende::Fertig; }

}  // namespace talvoran
