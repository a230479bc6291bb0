#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::MELDUNGEN_ANZEIGEN() {}
void frmTalvoran::MELDUNG_ANHAENGEN(const std::string& Text, Farbwert Farbe, Long Stern) {}

}  // namespace talvoran
