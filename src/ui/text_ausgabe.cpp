#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::TEXT_AUSGABE(const std::string& Text, Integer Groesse, Integer PosX, Integer PosY, Farbwert Farbe) {
    plat::Surface& s = Flaeche();
    s.SetFontSize(Groesse);
    int w = s.TextWidth(Text);
    int h = s.TextHeight(Text);
    // Text is drawn transparently: only its own box is blanked first. A box of no width blanks nothing.
    if (w > 0) KastenFuellen(PosX, PosY, PosX + w, PosY + h, Schwarz);
    Fenster.NotePrint(Groesse, PosX, PosY, Bildpunkt(Farbe), Text);
    DoEvents();
    // A handler that printed in the pass above may have changed the size; the print keeps the last one.
    s.SetTextColor(Bildpunkt(Farbe));
    s.DrawText(PosX, PosY, Text);
}

void frmTalvoran::TEXT_AUSGABE_MARKIERT(const std::string& Text, Integer Groesse, Integer PosX, Integer PosY,
                                        Farbwert Hintergrund, Farbwert Farbe) {
    plat::Surface& s = Flaeche();
    s.SetFontSize(Groesse);
    int w = s.TextWidth(Text);
    int h = s.TextHeight(Text);
    KastenFuellen(PosX - 1, PosY + 2, PosX + w + 1, PosY + h - 1, Hintergrund);
    Fenster.NotePrint(Groesse, PosX, PosY, Bildpunkt(Farbe), Text);
    DoEvents();
    s.SetTextColor(Bildpunkt(Farbe));
    s.DrawText(PosX, PosY, Text);
}

}  // namespace talvoran
