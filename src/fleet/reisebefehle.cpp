// The travel orders: start to a planet chosen on the star map, the teleport from portal to portal,
// and the emergency call that turns a travelling ship back. They only set the ship's state, target,
// origin and time to go; the round processing flies the ship. None of them checks the fuel.
#include <utility>

#include "frame/frm_talvoran.h"
#include "galaxy/karte.h"
#include "platform/keymap.h"

namespace talvoran {

Befehlsende frmTalvoran::BEFEHL_STARTEN(Integer n) {
    // The target is chosen on the star map.
    STERNKARTE_ZEICHNEN();
    ZIELAUSWAHL(n);
    Schiff& s = Schiffe(n);

    // Esc, or the planet where the ship already is: no order.
    if (Ergebnis == -1 || Ergebnis == s.ZielStern) return Befehlsende::Fertig;

    // The ship sets off from the planet where it is.
    s.Zustand = ZustandUnterwegs;
    s.HerkunftStern = s.ZielStern;
    s.ZielStern = Integer(Ergebnis);
    s.Restdauer = ENTFERNUNG(s.HerkunftStern, s.ZielStern);

    // A coupled station is towed along; it stays coupled.
    if (s.Partner > 0) Schiffe(s.Partner).ZielStern = s.ZielStern;

    // Silent end.
    return Befehlsende::Fertig;
}

Befehlsende frmTalvoran::BEFEHL_TELEPORTIEREN(Integer n) {
    Schiff& s = Schiffe(n);
    const int letzter = SternAnzahl10 + 10;
    auto kandidat = [&](int c) { return Sterne(c).Portal == An && c != s.ZielStern; };

    // Every other planet with a portal.
    int c = 0;
    for (int k = SolIII; k <= letzter && c == 0; ++k)
        if (kandidat(k)) c = k;
    if (c == 0) {
        TEXT_AUSGABE("Kein weiteres Portal vorhanden!", 15, 50, 660, Weiss);
        return ABSCHLUSSPAUSE();
    }

    // The marker: radius 3 round SOL, 2 round a system; erased in black.
    auto marke = [&](Farbwert farbe) {
        if (c == SolIII) {
            Kreis(750, 490, 3, farbe);
        } else {
            const Stern& z = Sterne(c);
            Kreis(KartenpunktX(z), KartenpunktY(z), 2, farbe);
        }
    };
    // Padded to 30 characters, so that a shorter name erases a longer one.
    auto zeile = [&] { TEXT_AUSGABE(LinksBuendig(PlanetenName(c), 30), 15, 70, 660, Weiss); };
    // The next candidate in the given direction, wrapping round the planets 3 to the last.
    auto naechster = [&](int schritt) {
        int k = c;
        for (int versuche = 0; versuche <= letzter; ++versuche) {
            k += schritt;
            if (k > letzter) k = SolIII;
            if (k < SolIII) k = letzter;
            if (kandidat(k)) return k;
        }
        return c;
    };

    // The map with the first portal marked.
    STERNKARTE_ZEICHNEN();
    zeile();
    SetzeFuellungVoll(false);
    marke(Weiss);

    // Up and Down move the marker from portal to portal, Enter jumps, Esc gives no order.
    TasteGedrueckt = Aus;
    for (;;) {
        TASTE_ABWARTEN();
        const Integer taste = TastenCode;
        if (taste == plat::vk::Return) break;
        if (taste == plat::vk::Escape) return Befehlsende::Fertig;
        if (taste == plat::vk::Up || taste == plat::vk::Down) {
            marke(Schwarz);
            c = naechster(taste == plat::vk::Up ? 1 : -1);
            zeile();
            marke(Weiss);
        }
        TasteGedrueckt = Aus;
    }

    // The jump takes one round whatever the distance; the negated origin marks it.
    s.HerkunftStern = Integer(-s.ZielStern);
    s.ZielStern = Integer(c);
    s.Restdauer = 1;
    s.Zustand = ZustandUnterwegs;
    if (s.Partner > 0) Schiffe(s.Partner).ZielStern = Integer(c);
    // Silent end: the map and the marker stay until the turn loop redraws.
    return Befehlsende::Fertig;
}

Befehlsende frmTalvoran::BEFEHL_NOTRUF(Integer n) {
    Schiff& s = Schiffe(n);

    // Back to the planet it left.
    std::swap(s.ZielStern, s.HerkunftStern);

    // What was travelled already is the way back.
    s.Restdauer = Integer(ENTFERNUNG(s.HerkunftStern, s.ZielStern) - s.Restdauer);

    // Not moved yet: back at once; the origin keeps the planet it was heading for.
    if (s.Restdauer == 0) s.Zustand = ZustandGelandet;

    // A coupled station turns back with it.
    if (s.Partner > 0) Schiffe(s.Partner).ZielStern = s.ZielStern;

    TEXT_AUSGABE("Notruf erhalten. Schiff kehrt um!", 15, 50, 660, Weiss);
    SCHIFF_ANZEIGEN(n);
    return ABSCHLUSSPAUSE();
}

}  // namespace talvoran
