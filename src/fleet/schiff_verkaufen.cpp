// Selling a ship: the player picks one of his ships that stand free at SOL III, sees its panel
// and its value, and sells it with Enter. The record is freed; its cargo is lost with it.
#include "fleet/flotte.h"
#include "frame/frm_talvoran.h"
#include "platform/keymap.h"

namespace talvoran {

namespace {

// What the spacedocks pay: the type's base value, less the damage, less a fifth.
Integer Verkaufswert(const Schiff& s) {
    const double l = s.Laderaum, b = s.Bewaffnung, schaden = s.Schaden;
    double basis = 400;
    if (s.TypKuerzel == "SST ")
        basis = 0.7 * (l - 10) + 1000 + 50 * b;
    else if (s.TypKuerzel == "TST ")
        basis = 0.7 * (l - 10) + 900 + 50 * b;
    else if (s.TypKuerzel == "FSS ")
        basis = 750 + 70 * (b - 4);
    else if (s.TypKuerzel == "TSR ")
        basis = 2000 + 50 * b;
    return Integer(Runden(basis * (1 - schaden / 100) * 0.8));
}

}  // namespace

void frmTalvoran::SCHIFF_VERKAUFEN() {
    const Integer p = AktuellerSpieler;
    // Idle at SOL III: not in the spacedocks, not travelling, not coupled and not attacking.
    auto verkaeuflich = [&](long j) {
        const Schiff& s = Schiffe(j);
        return s.Besitzer == p && s.ZielStern == SolIII && s.Zustand == ZustandGelandet && s.Partner == 0;
    };
    // The next sellable ship from record `start` on in the given direction, wrapping round;
    // the ship shown itself when it is the only one.
    auto suchen = [&](long start, int schritt, Integer sonst) {
        long j = start;
        for (int versuche = 0; versuche < AnzahlSchiffe; ++versuche) {
            if (j > AnzahlSchiffe) j = 1;
            if (j < 1) j = AnzahlSchiffe;
            if (verkaeuflich(j)) return Integer(j);
            j += schritt;
        }
        return sonst;
    };

    // The first ship that can be sold; without one the action ends at once.
    Integer i = suchen(1, 1, 0);
    if (i == 0) return;

    // The ship's panel and the value it would fetch.
    auto zeigen = [&](bool amAnfang) {
        SCHIFF_ANZEIGEN(i);
        TEXT_AUSGABE("Verkaufswert: " + RechtsBuendig(ZahlMitVorzeichenstelle(Verkaufswert(Schiffe(i))), 5), 15, 50,
                     660, Weiss);
        if (amAnfang) TEXT_AUSGABE("Bitte Raumschiff wählen!"_a, 15, 50, 630, Weiss);
        DoEvents();
        TasteGedrueckt = Aus;
    };
    zeigen(true);

    // The number entry; false when Esc ends the whole action.
    auto nummerEingeben = [&]() {
        int nr = 0;
        auto nummer = [&] { TEXT_AUSGABE("Nummer: " + RechtsBuendig(ZahlText(nr), 4), 15, 50, 690, Rot); };
        nummer();
        for (;;) {
            AUF_TASTE_WARTEN();
            const Integer taste = TastenCode;
            if (taste == plat::vk::Escape) return false;
            if (taste == plat::vk::Return) break;
            if (taste >= '0' && taste <= '9') {
                if (nr * 10 + (taste - '0') <= AnzahlSchiffe) {
                    nr = nr * 10 + (taste - '0');
                    nummer();
                }
            } else if (taste == plat::vk::Back) {
                nr = int(Ganzzahl(nr / 10.0));
                nummer();
            }
        }
        TEXT_AUSGABE(Leerzeichen(13), 15, 50, 690, Weiss);
        // Not sold yet: Enter must be pressed again.
        i = suchen(nr == 0 ? 1 : nr, 1, i);
        zeigen(false);
        return true;
    };

    // Up and Down step through the ships that can be sold, Space types a number, Enter sells.
    for (;;) {
        AUF_TASTE_WARTEN();
        const Integer taste = TastenCode;
        if (taste == plat::vk::Return) break;
        if (taste == plat::vk::Escape) return;
        if (taste == plat::vk::Up) {
            i = suchen(i + 1, 1, i);
            zeigen(false);
        } else if (taste == plat::vk::Down) {
            i = suchen(i - 1, -1, i);
            zeigen(false);
        } else if (taste == plat::vk::Space) {
            if (!nummerEingeben()) return;
        }
    }

    // The value shown is paid; the record is freed, the rest of it stays until a new ship
    // takes the record.
    Addieren(Geld(p), Verkaufswert(Schiffe(i)));
    Schiff& s = Schiffe(i);
    SchiffFreigeben(s);
    s.ZielStern = SolIII;
    s.Partner = 0;
    // The cursor moves on to the player's next ship in any state, or to none.
    if (SchiffCursor == i) {
        SchiffCursor = 0;
        long j = i;
        for (int versuche = 0; versuche < AnzahlSchiffe; ++versuche) {
            j = j + 1 > AnzahlSchiffe ? 1 : j + 1;
            if (j == i) break;
            if (Schiffe(j).Besitzer == p) {
                SchiffCursor = Integer(j);
                break;
            }
        }
    }
}

}  // namespace talvoran
