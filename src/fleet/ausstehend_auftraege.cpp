// The ship selection, the ship panel, the travel orders and the ship sale come later.
#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::RAUMSCHIFFE_ANWEISEN() {}
void frmTalvoran::SCHIFF_ANZEIGEN(Integer SchiffNr) {}
void frmTalvoran::SCHIFF_VERKAUFEN() {}
Befehlsende frmTalvoran::BEFEHL_STARTEN(Integer n) { return Befehlsende::Fertig; }
Befehlsende frmTalvoran::BEFEHL_TELEPORTIEREN(Integer n) { return Befehlsende::Fertig; }
Befehlsende frmTalvoran::BEFEHL_NOTRUF(Integer n) { return Befehlsende::Fertig; }
Befehlsende frmTalvoran::BEFEHL_ABLEHNEN(const std::string& Text) { return Befehlsende::Abgelehnt; }
Befehlsende frmTalvoran::ABSCHLUSSPAUSE(int ms) { return Befehlsende::Fertig; }

}  // namespace talvoran
