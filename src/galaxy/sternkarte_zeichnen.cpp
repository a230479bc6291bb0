// The star map in the right-hand panel: SOL, every system, and each ship's target and route.
#include "frame/frm_talvoran.h"
#include "galaxy/karte.h"

namespace talvoran {

void frmTalvoran::STERNKARTE_ZEICHNEN() {
    // The map replaces the message panel.
    KastenFuellen(502, 245, 998, 738, Schwarz);

    // SOL.
    SetzeLinienbreite(1);
    SetzeFuellfarbe(Weiss);
    SetzeFuellungVoll(true);
    Kreis(750, 490, 2, Weiss);

    DoEvents();

    // The star systems.
    SetzeFuellfarbe(Gelb);
    for (int s = 1; s <= SternAnzahl10 / 10; ++s) {
        const Stern& stern = Sterne(10 * s + 1);
        Kreis(KartenpunktX(stern), KartenpunktY(stern), 1, Gelb);
    }

    DoEvents();

    // Ships in record order, so the highest record's colour shows on a shared target.
    for (int i = 1; i <= AnzahlSchiffe; ++i) {
        const Schiff& schiff = Schiffe(i);
        if (schiff.TypKuerzel.empty()) continue;
        const Farbwert farbe = schiff.Besitzer == AktuellerSpieler  ? Cyan
                               : schiff.Besitzer == BesitzerPiraten ? Grau
                                                                    : Blau;
        SetzeFuellfarbe(farbe);
        // A teleporting ship (negative origin) has no route to show.
        if (schiff.Zustand == ZustandUnterwegs && schiff.HerkunftStern > 0) {
            const Stern& ziel = Sterne(schiff.ZielStern);
            const Stern& herkunft = Sterne(schiff.HerkunftStern);
            Linie(KartenpunktX(ziel), KartenpunktY(ziel), KartenpunktX(herkunft), KartenpunktY(herkunft), farbe);
        }
        // Ships at or bound for SOL III get no dot: SOL stays white.
        if (schiff.ZielStern > SolIII) {
            const Stern& ziel = Sterne(schiff.ZielStern);
            Kreis(KartenpunktX(ziel), KartenpunktY(ziel), 1, farbe);
        }
    }

    DoEvents();
}

}  // namespace talvoran
