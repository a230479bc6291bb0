// The game's own ships: the pirates' travel and raids inside the ship loop, and after the loop the
// link clean-up, the removal of destroyed ships, the pirates' decisions, new pirates and the traders.
#include <cstdint>

#include "fleet/flotte.h"
#include "frame/frm_talvoran.h"

namespace talvoran {

namespace {

// Int(r * n) with the product taken in 32-bit floats, as every draw of the round is.
long long Gezogen(Single r, int n) {
    return Ganzzahl(double(r * Single(n)));
}

// The first planet record of the star system of planet z.
int ErsterPlanetDesSystems(int z) {
    return 10 * int(Ganzzahl((z - 1) / 10.0)) + 1;
}

// Freeing a record after the loop also drops its planet and its link.
void Freigeben(Schiff& s) {
    SchiffFreigeben(s);
    s.ZielStern = 0;
    s.Partner = 0;
}

}  // namespace

// Ship loop, a travelling pirate: one step nearer; on arrival it takes the planet's whole stock.
void frmTalvoran::PIRAT_REISE(Integer n) {
    Schiff& s = Schiffe(n);
    s.Restdauer = Integer(s.Restdauer - 1);
    if (s.Restdauer > 0) return;

    const int Z = s.ZielStern;
    s.Zustand = ZustandGelandet;
    Stern& planet = Sterne(Z);
    if (planet.Bestand < 100) return;
    const long long t = Ganzzahl(double(planet.Bestand) / 100);
    MELDUNG_ANHAENGEN("Überfall! Piraten erbeuten "_a + ZahlText(t) + "t ", Rot, Z);
    MELDUNG_ANHAENGEN("     " + WarenName(planet.Ware) + " auf " + PlanetenName(Z), Rot, Z);
    if (AnzahlSpieler == 1) Addieren(Statistik(GeraubteWaren, EinzelspielerSpalte), t);
    // The fraction of a ton goes too.
    planet.Bestand = 0;
}

void frmTalvoran::NACH_DER_SCHIFFSSCHLEIFE() {
    const bool einzelspieler = AnzahlSpieler == 1;

    // Link clean-up: a link to a record without owner or to a ship at another planet is dropped.
    // Freighters keep theirs; a travelling pirate keeps travelling.
    for (int n = 1; n <= AnzahlSchiffe; ++n) {
        Schiff& s = Schiffe(n);
        const int P = s.Partner;
        if (s.TypKuerzel == "SST " || P <= 0) continue;
        if (Schiffe(P).Besitzer != BesitzerNiemand && Schiffe(P).ZielStern == s.ZielStern) continue;
        if (s.Besitzer != BesitzerPiraten || s.Zustand != ZustandUnterwegs) s.Zustand = ZustandGelandet;
        s.Partner = 0;
    }

    // Removal of destroyed ships; their news line came from the damage rules in the loop.
    for (int n = 1; n <= AnzahlSchiffe; ++n) {
        Schiff& s = Schiffe(n);
        if (s.Schaden <= 99 || s.Besitzer <= BesitzerNiemand) continue;
        const int P = s.Partner;
        if (P > 0 && s.Zustand != ZustandAngriff) {
            Schiff& partner = Schiffe(P);
            if (s.Zustand == ZustandUnterwegs) {
                // A towed station goes down with its freighter.
                if (einzelspieler && s.Besitzer < BesitzerPiraten)
                    Addieren(Statistik(VerloreneSchiffe, EinzelspielerSpalte), 1);
                Freigeben(partner);
            } else if (s.TypKuerzel == "SST ") {
                // A coupled station is left parked where its freighter stood.
                partner.ZielStern = s.ZielStern;
                partner.Partner = 0;
                partner.Zustand = ZustandGelandet;
            } else {
                partner.Partner = 0;
            }
        }
        if (einzelspieler && s.Besitzer < BesitzerPiraten)
            Addieren(Statistik(VerloreneSchiffe, EinzelspielerSpalte), 1);
        Freigeben(s);
        for (int m = 1; m <= AnzahlSchiffe; ++m) {
            Schiff& angreifer = Schiffe(m);
            if (angreifer.Partner == n && angreifer.Zustand == ZustandAngriff) {
                angreifer.Zustand = ZustandGelandet;
                angreifer.Partner = 0;
            }
        }
    }

    // The pirates' decisions.
    for (int n = 1; n <= AnzahlSchiffe; ++n) {
        Schiff& s = Schiffe(n);
        if (s.Besitzer != BesitzerPiraten) continue;

        // A pirate at its planet attacks the first player's ship parked or attacking there; it
        // strikes in the next round's combat.
        if (s.Zustand == ZustandGelandet) {
            for (int m = 1; m <= AnzahlSchiffe; ++m) {
                const Schiff& opfer = Schiffe(m);
                if (opfer.Besitzer < BesitzerPiraten && opfer.ZielStern == s.ZielStern &&
                    (opfer.Zustand == ZustandGelandet || opfer.Zustand == ZustandAngriff)) {
                    s.Zustand = ZustandAngriff;
                    s.Partner = Integer(m);
                    break;
                }
            }
        }

        // Without a victim it may move inside its system, or jump to a nearby one.
        if (s.Zustand == ZustandGelandet) {
            const int erster = ErsterPlanetDesSystems(s.ZielStern);
            if (Rnd() < 0.05f) {
                s.HerkunftStern = s.ZielStern;
                do {
                    s.ZielStern = Integer(erster + Gezogen(Rnd(), 10));
                } while (s.ZielStern == s.HerkunftStern);
                // The richer planets of the system tempt it.
                for (int k = erster; k <= erster + 9; ++k) {
                    if (k == s.HerkunftStern) continue;
                    if (Sterne(k).Bestand > Sterne(s.ZielStern).Bestand && Rnd() > 0.2f) s.ZielStern = Integer(k);
                }
                // In a mostly unexplored system it picks blindly, maybe the planet it just left.
                int unerforscht = 0;
                for (int k = erster; k <= erster + 9; ++k)
                    if (Sterne(k).Produktion == 0) ++unerforscht;
                if (unerforscht > 3) s.ZielStern = Integer(erster + Gezogen(Rnd(), 10));
                s.Zustand = ZustandUnterwegs;
                s.Restdauer = ENTFERNUNG(s.ZielStern, s.HerkunftStern);
            } else if (Rnd() > 0.9f) {
                s.HerkunftStern = s.ZielStern;
                s.ZielStern = Integer(Gezogen(Rnd(), SternAnzahl10) + 11);
                const Integer d = ENTFERNUNG(s.ZielStern, s.HerkunftStern);
                if (d < 31 && s.ZielStern != s.HerkunftStern) {
                    s.Zustand = ZustandUnterwegs;
                    s.Restdauer = d;
                } else {
                    s.ZielStern = s.HerkunftStern;
                }
            }
        }

        // An outgunned pirate may flee to a neighbouring planet of its system.
        if (s.Zustand == ZustandAngriff && s.Bewaffnung < Schiffe(s.Partner).Bewaffnung && Rnd() < 0.1f) {
            s.HerkunftStern = s.ZielStern;
            if (s.ZielStern % 10 == 0)
                s.ZielStern = Integer(s.ZielStern - 1);
            else if (s.ZielStern % 10 == 1)
                s.ZielStern = Integer(s.ZielStern + 1);
            else
                s.ZielStern = Integer(Rnd() < 0.5f ? s.ZielStern + 1 : s.ZielStern - 1);
            s.Zustand = ZustandUnterwegs;
            s.Partner = 0;
            s.Restdauer = ENTFERNUNG(s.ZielStern, s.HerkunftStern);
        }
    }

    // A new pirate now and then: fewer pirates for the galaxy's size make one likelier, and
    // without the headquarters one in twenty of the others.
    if (Rnd() < 0.2f) {
        int u = 0;
        for (int n = 1; n <= AnzahlSchiffe; ++n)
            if (Schiffe(n).Besitzer == BesitzerPiraten) ++u;
        const Single r = Rnd();
        // With no pirate left the ratio is unbounded: the test passes.
        const bool dichteErlaubt = u == 0 || Single(SternAnzahl10) / Single(u) > r * 700.0f;
        if (dichteErlaubt && (Rnd() < 0.05f || Schiffe(Piratenhauptquartier).ZielStern > 0)) {
            int n = 1;
            while (n < GesperrterSchiffsplatz && !Schiffe(n).TypName.empty()) ++n;
            if (n < GesperrterSchiffsplatz) {
                Schiff& s = Schiffe(n);
                s.Besitzer = BesitzerPiraten;
                s.TypKuerzel = "FSS ";
                s.Zustand = ZustandGelandet;
                s.Bewaffnung = Integer(Gezogen(Rnd(), 9) + 4);
                s.ZielStern = Integer(Gezogen(Rnd(), SternAnzahl10) + 11);
                s.Schaden = 0;
                s.TypName = "Kreuzer    ";
                s.Beladung = 0;
                s.Laderaum = 0;
            }
        }
    }

    // The traders wander between nearby planets.
    for (int t = ErsterHaendler; t <= LetzterHaendler; ++t) {
        Schiff& h = Schiffe(t);
        if (h.Zustand == ZustandUnterwegs) {
            h.Restdauer = Integer(h.Restdauer - 1);
            if (h.Restdauer <= 0) h.Zustand = ZustandGelandet;
            continue;
        }
        // A trader that stands on no planet has nowhere to measure a journey from.
        if (h.ZielStern < 1) continue;
        if (Rnd() >= 0.2f) continue;
        // The other planets of its own system are always near enough, so the search ends.
        int x = 0;
        do {
            x = int(Ganzzahl(double(Rnd() * Single(SternAnzahl10) + 11.0f)));
        } while (!(ENTFERNUNG(h.ZielStern, Integer(x)) < 31 && x != h.ZielStern));
        h.Zustand = ZustandUnterwegs;
        h.Restdauer = ENTFERNUNG(h.ZielStern, Integer(x));
        h.ZielStern = Integer(x);
    }
}

}  // namespace talvoran
