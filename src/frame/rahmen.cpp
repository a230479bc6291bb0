// The main screen's frame: the outlines of the five regions, their headings and fixed labels. It is
// drawn once when a game starts; afterwards only the insides are cleared and redrawn.
#include "frame/frm_talvoran.h"

namespace talvoran {

namespace {

// The headings are printed across the top edges: each print blanks its box and so cuts the line.
void MarktUndMeldungsRahmen(frmTalvoran& f) {
    f.RahmenZeichnen(500, 20, 1000, 230, Gruen);
    f.TEXT_AUSGABE("$$$  M A R K T - B Ö R S E  $$$"_a, 15, 550, 11, Gruen);
    f.RahmenZeichnen(500, 240, 1000, 740, Magenta);
    f.TEXT_AUSGABE("* * * * * * * * * * * * * * *", 15, 570, 232, Magenta);
}

void JahrZeile(frmTalvoran& f) {
    f.TEXT_AUSGABE("Jahr    " + ZahlText(f.Jahr), 15, 30, 50, Gelb);
}

void AktionZeile(frmTalvoran& f) {
    f.TEXT_AUSGABE("Aktion:" + Leerzeichen(14) + "Bargeld:", 15, 30, 570, Weiss);
    f.BARGELD_ANZEIGEN();
}

}  // namespace

void frmTalvoran::RAHMEN_NEUES_SPIEL() {
    SetzeLinienbreite(2);
    MarktUndMeldungsRahmen(*this);
    MELDUNGEN_ANZEIGEN();
    RahmenZeichnen(20, 20, 490, 80, Blau);
    TEXT_AUSGABE(RangTitel(Rang(1)) + "  " + SpielerName(1), 15, 30, 28, Gelb);
    JahrZeile(*this);
    RahmenZeichnen(20, 90, 490, 550, Blau);
    LAGER_ANZEIGEN();
    RahmenZeichnen(20, 560, 490, 740, Blau);
    AktionZeile(*this);
    DoEvents();
}

// After a load the round processing runs first; start-up then adds the message panel, the
// warehouse and the rank line.
void frmTalvoran::RAHMEN_LADEN() {
    SetzeLinienbreite(2);
    MarktUndMeldungsRahmen(*this);
    RahmenZeichnen(20, 20, 490, 80, Blau);
    JahrZeile(*this);
    RahmenZeichnen(20, 90, 490, 550, Blau);
    RahmenZeichnen(20, 560, 490, 740, Blau);
    AktionZeile(*this);
    DoEvents();
}

}  // namespace talvoran
