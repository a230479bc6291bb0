// The ship panel in the left panel: name, target, state, time to go, fuel gauge, damage, weapons,
// the coupling or the hold with its cargo grid, the equipment icons, a station's fuel units and a
// loaded portal. It only draws.
#include <algorithm>
#include <cmath>

#include "fleet/flotte.h"
#include "frame/frm_talvoran.h"

namespace talvoran {

namespace {

// The gauge's x positions are fractions of a pixel; the box takes the nearest pixel. A saved game
// may hold a tank of size 0: its fraction is infinite (the bar runs off the window, as a huge one
// does) or, for no fuel in it, undefined (an empty gauge).
int Px(double x) {
    if (std::isnan(x)) x = 200.0;
    return int(Runden(std::clamp(x, -1e6, 1e6)));
}

// The cargo grid's cursor: each icon first moves it on by its pitch, and a row that is full
// (x reaching 450) continues 20 pixels further down at x 50.
struct Ladegitter {
    int x = 40;
    int y = 350;
    void Weiter(int schritt) {
        x += schritt;
        if (x == 450) {
            x = 50;
            y += 20;
        }
    }
};

}  // namespace

void frmTalvoran::SCHIFF_ANZEIGEN(Integer SchiffNr) {
    const Schiff& s = Schiffe(SchiffNr);
    const bool gekoppelt = s.Partner != 0 && s.Zustand != ZustandAngriff;
    auto zeile = [&](const std::string& text, int y) { TEXT_AUSGABE(text, 15, 30, Integer(y), Magenta); };

    // The left panel is cleared for the ship.
    KastenFuellen(22, 92, 488, 548, Schwarz);
    DoEvents();

    // The type name keeps its trailing blanks, the code its four characters.
    zeile(s.TypName + "   " + s.TypKuerzel + " " + ZahlText(SchiffNr), 110);

    // A coupled pair shows both ships, whichever of the two this one is.
    if (gekoppelt) {
        BildKopieren("Frachter", 400, 120);
        BildKopieren("Raumstation", 330, 120);
    } else {
        const std::string& k = s.TypKuerzel;
        const std::string bild = k == "SST " || k == "TST " ? "Frachter"
                                 : k == "FSS "              ? "Kreuzer"
                                 : k == " XS "              ? "Scout"
                                 : k == "TSR "              ? "Raumstation"
                                                            : "Großfrachter"_a;
        BildKopieren(bild, 400, 120);
    }

    // Where the ship is, or where it is bound.
    zeile("Ziel: " + PlanetenName(s.ZielStern), 140);

    // The whole trip's length is shown while travelling, not what is left of it.
    if (s.Zustand == ZustandGelandet) {
        zeile(IstStation(s) ? "- im Orbit -" : "- gelandet -", 170);
    } else if (s.Zustand == ZustandUnterwegs) {
        zeile("Entfernung: " + ZahlText(ENTFERNUNG(s.ZielStern, s.HerkunftStern)), 170);
    } else if (s.Zustand == ZustandAngriff) {
        if (s.Partner == Piratenhauptquartier)
            zeile("- im Angriff auf Hauptquartier -", 170);
        else
            zeile("- im Angriff auf " + Schiffe(s.Partner).TypKuerzel + ZahlText(s.Partner) + " -", 170);
    } else if (s.Zustand < 0) {
        zeile("- in der Werft -", 170);
    }

    // Rounds still needed; super fuel carries a freighter two steps in odd years and one in even years.
    if (s.Zustand == ZustandUnterwegs || s.Zustand < 0) {
        const long r = s.Restdauer;
        long dauer = r;
        if (s.Zustand == ZustandUnterwegs) {
            if (s.SuperspritAktiv == 0) {
                if (IstScout(s)) dauer = long(Ganzzahl((r + 1) / 2.0));
            } else if (IstScout(s)) {
                dauer = long(Ganzzahl((r + 2) / 3.0));
            } else {
                dauer = 2 * long(Ganzzahl(r / 3.0)) + r % 3;
                if (Jahr % 2 == 0 && r == 2) dauer -= 1;
            }
        }
        zeile("Dauer:      " + ZahlText(dauer), 200);
    }

    // The fuel gauge: coloured for the fuel held, white for the rest.
    zeile("Treibstoff: ", 230);
    const Farbwert c = s.SuperspritAktiv != 0 ? Gruen : Magenta;
    const Single t = s.Treibstoff;
    const Single g = Single(s.TankGroesse);
    if (s.TypKuerzel == "XXL ") {
        // Two bars, each standing for half the tank.
        if (t == g) {
            KastenFuellen(200, 228, 400, 238, c);
            KastenFuellen(200, 242, 400, 252, c);
        } else if (2 * t > g) {
            const double x = 400.0 * t / g;
            KastenFuellen(200, 228, 400, 238, c);
            KastenFuellen(200, 242, Px(x), 252, c);
            KastenFuellen(Px(x + 1), 242, 400, 252, Weiss);
        } else if (2 * t == g || 2 * t + 1 == g) {
            KastenFuellen(200, 228, 400, 238, c);
            KastenFuellen(200, 242, 400, 252, Weiss);
        } else {
            const double x = 200.0 + 400.0 * t / g;
            KastenFuellen(200, 228, Px(x), 238, c);
            KastenFuellen(Px(x + 1), 228, 400, 238, Weiss);
            KastenFuellen(200, 242, 400, 252, Weiss);
        }
    } else {
        const double x = 200.0 + 200.0 * t / g;
        KastenFuellen(200, 235, Px(x), 245, c);
        if (t < g) KastenFuellen(Px(x + 1), 235, 400, 245, Weiss);
    }

    // Damage only when there is some; weapons always.
    if (s.Schaden > 0) zeile("Schaden:  " + ZahlText(s.Schaden) + "%", 260);
    zeile("Bewaffnung:  " + ZahlText(s.Bewaffnung), 290);

    // A coupled pair shows its partner instead of a hold; an attacker's Partner is its victim.
    if (gekoppelt) {
        zeile("Gekoppelt mit " + Schiffe(s.Partner).TypKuerzel + ZahlText(s.Partner), 320);
    } else {
        zeile("Laderaum:  " + ZahlText(s.Laderaum) + "t", 320);

        // One icon per ton, device or fuel unit.
        if (s.Laderaum != 0) {
            Ladegitter gitter;
            auto symbole = [&](const std::string& bild, int anzahl, int schritt) {
                for (int k = 1; k <= anzahl; ++k) {
                    gitter.Weiter(schritt);
                    BildKopieren(bild, gitter.x, gitter.y);
                }
            };
            if (s.TypKuerzel == "SST " || s.TypKuerzel == "TSR " || s.TypKuerzel == "XXL ") {
                if (s.Ladung(LadungGeraete) > 0) {
                    // Devices take two places each; a gap of one place follows them.
                    gitter.x = 30;
                    symbole("Geräte"_a, s.Ladung(LadungGeraete), 20);
                    gitter.Weiter(10);
                }
                for (int w = 1; w <= 20; ++w) symbole(WarenName(w), s.Ladung(w), 10);
                symbole("Leer", FreierLaderaum(s), 10);
            } else if (IstTanker(s)) {
                symbole("Tank", s.Ladung(LadungTank), 10);
                symbole("Supersprit", s.Ladung(LadungSupersprit), 10);
                symbole("Leer", FreierLaderaum(s), 10);
            }
        }
    }

    // Equipment, coupled or not.
    if (s.TankGroesse == 40) BildKopieren("DTW-Filter", 400, 300);
    if (s.Ladung(LadungReparaturset) == 1) BildKopieren("Reparaturset", 370, 300);

    // A free station's fuel units; the counts carry the sign position, so both super-fuel
    // texts end in the same column.
    if (IstStation(s) && s.Partner == 0) {
        const Integer normal = s.Ladung(LadungTank);
        const Integer super = s.Ladung(LadungSupersprit);
        if (Erfindung(ErfindungSupersprit, AktuellerSpieler) == An) {
            if (normal > 0) zeile("Tankeinheiten: Normal: " + ZahlMitVorzeichenstelle(normal), 470);
            if (super > 0) {
                zeile(Leerzeichen(15) + "Super:  " + ZahlMitVorzeichenstelle(super), 500);
                // Without a normal line the label stands in front of "Super:".
                if (normal == 0) zeile("Tankeinheiten:", 500);
            }
        } else if (normal > 0) {
            zeile("Tankeinheiten: " + ZahlMitVorzeichenstelle(normal), 470);
        }
    }

    // The portal fills the hold and is drawn over the grid.
    if (s.Ladung(LadungPortal) == 1) BildKopieren("Portal", 140, 360);

    DoEvents();
}

}  // namespace talvoran
