// The map cursor, the star list and the target chooser come later; until then they return at once.
#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::STERNLISTE() {}
void frmTalvoran::ZIELAUSWAHL(Integer SchiffNr) { Ergebnis = -1; }
void frmTalvoran::MARKE_ZEICHNEN(Integer Planet, Farbwert Farbe) {}
void frmTalvoran::CURSOR_TASTE(KartenCursor& Cursor, Integer Taste) {}
void frmTalvoran::CURSOR_KARTENWAHL(KartenCursor& Cursor, Integer Planet) {}

}  // namespace talvoran
