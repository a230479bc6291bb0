// The coupling, combat and service orders come later.
#include "frame/frm_talvoran.h"

namespace talvoran {

// Answers each order with Fertig at once, without reading n or changing a ship or planet.
// dienstbefehle.cpp defines the same eight members, so a program can link only one of the two
// files.
Befehlsende frmTalvoran::BEFEHL_ANKOPPELN(Integer n) { return Befehlsende::Fertig; }
Befehlsende frmTalvoran::BEFEHL_TRENNEN(Integer n) { return Befehlsende::Fertig; }
Befehlsende frmTalvoran::BEFEHL_ANGREIFEN(Integer n) { return Befehlsende::Fertig; }
Befehlsende frmTalvoran::BEFEHL_ANGRIFF_BEENDEN(Integer n) { return Befehlsende::Fertig; }
Befehlsende frmTalvoran::BEFEHL_HANDELN(Integer n) { return Befehlsende::Fertig; }
Befehlsende frmTalvoran::BEFEHL_REPARIEREN(Integer n) { return Befehlsende::Fertig; }
// No device leaves the hold, and the planet's Produktion keeps its value.
Befehlsende frmTalvoran::BEFEHL_GERAET_AUSLIEFERN(Integer n) { return Befehlsende::Fertig; }
Befehlsende frmTalvoran::BEFEHL_PORTAL_INSTALLIEREN(Integer n) { return Befehlsende::Fertig; }

}  // namespace talvoran
