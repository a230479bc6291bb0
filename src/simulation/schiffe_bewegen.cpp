// The ship loop of the round: each ship's own step (pirates, parked stations, travel and landing,
// attack reports, spacedock jobs), then the headquarters' fire, wear and the consequences of damage.
#include <algorithm>
#include <cstdint>

#include "fleet/flotte.h"
#include "frame/frm_talvoran.h"

namespace talvoran {

namespace {

// A ship lost in the loop gives up its record; its links are cleared after the loop.
void Freigeben(Schiff& s) {
    SchiffFreigeben(s);
    s.ZielStern = 0;
}

int Werftplaetze(const frmTalvoran& f, int p) {
    return f.Erfindung(ErfindungSpacedocks, p) == An ? 7 : 5;
}

// The goods on board go into the owner's warehouse; what stays aboard is the weight of a portal
// (it fills the hold) and of the devices (2 t each).
void NachHauseEntladen(frmTalvoran& f, Schiff& s, int besitzer) {
    for (int g = 1; g <= 20; ++g) {
        // A warehouse holds at most what its 16-bit count can: unloading more would wrap into negative tons.
        f.Lager(g, besitzer) = IntegerBegrenzt(f.Lager(g, besitzer) + s.Ladung(g));
        s.Ladung(g) = 0;
    }
    s.Beladung = Integer(s.Laderaum * s.Ladung(LadungPortal) + 2 * s.Ladung(LadungGeraete));
}

// The job endings of the completion line, by job 1 to 5.
const char* const AuftragFertig[5] = {
    ") wurde fertig gebaut!", ") hat neuen Laderaum!", ") hat neue Bewaffnung!",
    ") wurde repariert!",     ") hat den DTW-Filter!",
};

}  // namespace

void frmTalvoran::SCHIFFE_BEWEGEN() {
    const bool einzelspieler = AnzahlSpieler == 1;

    for (int n = 1; n <= AnzahlSchiffe; ++n) {
        Schiff& s = Schiffe(n);
        if (s.TypKuerzel.empty()) continue;
        const std::string name = SchiffsName(s, n);

        // The ship's own step.
        if (s.Besitzer == BesitzerPiraten) {
            if (s.Zustand == ZustandUnterwegs)
                PIRAT_REISE(Integer(n));
            else if (s.Zustand == ZustandAngriff)
                ANGRIFF_MELDEN(Integer(n));

        } else if (IstStation(s) && s.Zustand == ZustandGelandet) {
            // A parked station burns a quarter unit a round and buys up its planet's goods.
            const int Z = s.ZielStern;
            s.Treibstoff = std::max(s.Treibstoff - 0.25f, -TreibstoffGrenze);
            if (s.Treibstoff < 0) {
                MELDUNG_ANHAENGEN("TSR " + ZahlText(n) + " abgestürzt!"_a, Rot);
                if (einzelspieler) Addieren(Statistik(VerloreneSchiffe, EinzelspielerSpalte), 1);
                // SOL III, where a crashed station is left, never has stock.
                Freigeben(s);
                s.ZielStern = SolIII;
                s.Partner = 0;
            } else {
                if (s.Treibstoff < 1) MELDUNG_ANHAENGEN("TSR " + ZahlText(n) + ": Absturz droht!", Cyan);

                Stern& planet = Sterne(Z);
                if (planet.Bestand >= 100) {
                    const long long t = Ganzzahl(double(planet.Bestand) / 100);
                    const long long frei = s.Laderaum - s.Beladung;
                    const int g = planet.Ware;
                    const int p = s.Besitzer;
                    // The purchase is made whatever the owner's cash.
                    if (t + s.Beladung > s.Laderaum) {
                        MELDUNG_ANHAENGEN("TSR " + ZahlText(n) + " ist übervoll!"_a, Cyan);
                        s.Ladung(g) = IntegerBegrenzt(s.Ladung(g) + frei);
                        Addieren(Geld(p), -frei * planet.Preis);
                        Addieren(planet.Bestand, -100 * frei);
                        s.Beladung = s.Laderaum;
                    } else {
                        s.Beladung = Integer(s.Beladung + t);
                        s.Ladung(g) = IntegerBegrenzt(s.Ladung(g) + t);
                        Addieren(Geld(p), -t * planet.Preis);
                        if (einzelspieler) Addieren(Statistik(Wareneinkauf, EinzelspielerSpalte), t * planet.Preis);
                        // The fraction of a ton stays.
                        planet.Bestand = planet.Bestand % 100;
                    }
                }
            }

        } else if (s.Zustand == ZustandUnterwegs) {
            // Travel: super fuel covers two steps in odd years (three for a scout) at twice the fuel,
            // except on the last step; the large freighter burns half a unit less.
            const int j = int(Jahr % 2);
            const bool xxl = s.TypKuerzel == "XXL ";
            Single verbrauch = 1;
            int schritt = IstScout(s) ? 2 : 1;
            if (s.SuperspritAktiv != Aus) {
                schritt = IstScout(s) ? 3 : 1 + j;
                if (s.Restdauer != 1) verbrauch = Single(1 + j);
            }
            if (xxl) verbrauch = verbrauch - ((s.SuperspritAktiv != Aus && s.Restdauer != 1) ? 0.5f + 0.5f * j : 0.5f);
            s.Treibstoff = std::max(s.Treibstoff - verbrauch, -TreibstoffGrenze);
            s.Restdauer = Integer(s.Restdauer - schritt);

            if (s.Treibstoff < 0) {
                MELDUNG_ANHAENGEN(name + " ist verloren: Treibstoffmangel", Rot);
                if (einzelspieler) Addieren(Statistik(VerloreneSchiffe, EinzelspielerSpalte), 1);
                const int P = s.Partner;
                Freigeben(s);
                if (P > 0) {
                    // The towed station is lost with its freighter.
                    Schiff& station = Schiffe(P);
                    MELDUNG_ANHAENGEN(SchiffsName(station, P) + " ist ebenfalls verloren!", Rot);
                    if (einzelspieler) Addieren(Statistik(VerloreneSchiffe, EinzelspielerSpalte), 1);
                    Freigeben(station);
                }
            } else if (s.Restdauer < 1 && s.Besitzer >= 1 && s.Besitzer <= 6) {
                // Landing.
                const int Z = s.ZielStern;
                const int besitzer = s.Besitzer;
                s.Restdauer = 0;
                s.Zustand = ZustandGelandet;
                s.HerkunftStern = 0;
                const int P = s.Partner;
                if (P > 0) {
                    // The towed station arrives with it and stays coupled.
                    Schiffe(P).ZielStern = Integer(Z);
                    Schiffe(P).HerkunftStern = 0;
                }
                MELDUNG_ANHAENGEN(
                    (name + " (" + SpielerName(besitzer) + ") gelandet auf " + PlanetenName(Z)).substr(0, 40), Cyan);

                Stern& planet = Sterne(Z);
                if (IstFrachtertyp(s) && Z == SolIII) {
                    NachHauseEntladen(*this, s, besitzer);
                    if (P > 0) NachHauseEntladen(*this, Schiffe(P), besitzer);
                } else if (planet.Produktion == 0 && Z > SolIII) {
                    // The first landing on an unexplored planet earns twice its distance from home
                    // and brings its first figures.
                    const int d = ENTFERNUNG(SolIII, Integer(Z));
                    MELDUNG_ANHAENGEN("    Erstlandungsprämie: "_a + ZahlText(2 * d), Cyan);
                    Addieren(Geld(besitzer), 2 * d);
                    planet.Produktion = Integer(Ganzzahl(double(Rnd() * 10.0f)) + 5);
                    planet.Bestand = Long((Ganzzahl(double(Rnd() * 6.0f)) + 4) * 100);
                    planet.Preis = Integer(Ganzzahl(double(Rnd() * 6.0f)) + 3 * planet.Ware - 2);
                }
            }

        } else if (s.Zustand == ZustandAngriff) {
            ANGRIFF_MELDEN(Integer(n));

        } else if (s.Zustand < 0) {
            // A spacedock job: one year less; done, the ship leaves the queue and is free at SOL III.
            const int job = -s.Zustand;
            const int p = s.Besitzer;
            s.Restdauer = Integer(s.Restdauer - 1);
            if (einzelspieler) {
                Addieren(Statistik(WerftZeit, EinzelspielerSpalte), 1);
                Addieren(Statistik(16 + job, EinzelspielerSpalte), 1);
            }
            if (s.Restdauer == 0) {
                const int plaetze = Werftplaetze(*this, p);
                for (int k = 1; k <= plaetze; ++k)
                    if (Werftliste(k, p) == n) Werftliste(k, p) = 0;
                MELDUNG_ANHAENGEN(name + " (" + SpielerName(p) + AuftragFertig[job - 1], Cyan);
                s.Zustand = ZustandGelandet;
                // One pass moves the one gap to the end; the queue stays ascending.
                for (int k = 1; k <= plaetze - 1; ++k) {
                    if (Werftliste(k, p) == 0) {
                        Werftliste(k, p) = Werftliste(k + 1, p);
                        Werftliste(k + 1, p) = 0;
                    }
                }
            }
        }

        // A record freed by its own step is done for this round.
        if (s.TypKuerzel.empty()) continue;

        // The headquarters' fire, wear, and what the damage does to the ship.
        HAUPTQUARTIER_BESCHUSS(Integer(n));
        ABNUTZUNG(Integer(n));
        Integer nr = Integer(n);
        SCHADEN_AUSWERTEN(nr);
    }
}

}  // namespace talvoran
