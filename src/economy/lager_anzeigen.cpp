// The warehouse panel of the player on turn, in the left panel: cash, credit, and every goods in
// stock at SOL III as a row with a bar of goods pictures.
#include <algorithm>
#include <cmath>

#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::LAGER_ANZEIGEN() {
    const int p = AktuellerSpieler;
    // The panel covers whatever the ship panel or the star list left here.
    KastenFuellen(22, 92, 488, 548, Schwarz);
    DoEvents();
    TEXT_AUSGABE("LAGERBESTAND", 15, 50, 105, Cyan);
    TEXT_AUSGABE("Vermögen:  "_a + ZahlText(Geld(p)), 15, 30, 130, Gruen);
    if (Kredit(p) > 0) TEXT_AUSGABE("Kredit:  " + ZahlText(Kredit(p)), 15, 300, 130, Gruen);
    TEXT_AUSGABE("Lagerbestand:", 15, 30, 160, Gruen);

    bool leer = true;
    for (int g = 1; g <= 20; ++g) {
        const int tonnen = Lager(g, p);
        if (tonnen <= 0) continue;
        leer = false;
        // Each goods keeps its own row, so that rows without stock stay empty.
        const int y = 165 + 18 * g;
        // An amount too wide for its five characters is shown unpadded.
        TEXT_AUSGABE(LinksBuendig(WarenName(g), 14) + ":" + RechtsBuendig(ZahlText(tonnen), 5), 12, 50, Integer(y),
                     Gruen);
        const int bilder = int(std::min<long long>(Ganzzahl(std::sqrt(double(tonnen))), 20));
        for (int k = 1; k <= bilder; ++k) BildKopieren(WarenName(g), 260 + 10 * k, y);
    }
    if (leer) TEXT_AUSGABE("- Lager ist leer! -", 15, 50, 190, Gruen);
}

}  // namespace talvoran
