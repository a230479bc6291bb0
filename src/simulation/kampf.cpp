// Everything that adds damage to ships or judges it: the combat of the round, the attack reports,
// the fire of the pirates' headquarters, wear, and the consequences of damage.
#include <algorithm>
#include <cstdint>

#include "fleet/flotte.h"
#include "frame/frm_talvoran.h"

namespace talvoran {

// Every attacker strikes once, in record order; what it does is judged in the ship loop.
void frmTalvoran::KAMPF_AUSWERTEN() {
    for (int n = 1; n <= AnzahlSchiffe; ++n) {
        Schiff& angreifer = Schiffe(n);
        if (angreifer.Zustand != ZustandAngriff) continue;
        const int P = angreifer.Partner;

        // The headquarters, while it stands.
        if (P == Piratenhauptquartier && Schiffe(Piratenhauptquartier).Schaden < 100) {
            Schiff& hq = Schiffe(Piratenhauptquartier);
            const Single r = Rnd();
            hq.Schaden = IntegerBegrenzt(hq.Schaden + Ganzzahl(double(Single(angreifer.Bewaffnung + 2) * r / 2.0f)));
            if (hq.Schaden > 99) {
                const int besitzer = angreifer.Besitzer;
                MELDUNG_ANHAENGEN("Hauptquartier zerstört von FSS "_a + ZahlText(n), Rot);
                MELDUNG_ANHAENGEN("   " + SpielerName(besitzer) + " erhält 10000 Prämie!"_a, Rot);
                Addieren(Geld(besitzer), 10000);
                hq.Besitzer = BesitzerNiemand;
                hq.ZielStern = 0;
            }
            continue;
        }

        // A ship (the headquarters record only once it has fallen in this very step).
        Schiff& opfer = Schiffe(P);
        const int vorsprung = 3 * (angreifer.Bewaffnung - opfer.Bewaffnung);
        const int bonus = vorsprung >= 0 ? vorsprung : 0;
        opfer.Schaden = IntegerBegrenzt(opfer.Schaden + Runden(double(Rnd() * 4.0f)) + bonus);

        // A victim that fights back strikes in its own turn of this step.
        if (opfer.Partner == n) continue;
        if (angreifer.Bewaffnung < opfer.Bewaffnung) {
            angreifer.Schaden = IntegerBegrenzt(angreifer.Schaden + Runden(double(Rnd() * 6.0f)));
        } else {
            const int d = angreifer.Bewaffnung - opfer.Bewaffnung;
            if (d < 4) angreifer.Schaden = IntegerBegrenzt(angreifer.Schaden + Runden(double(Single(d) * Rnd())));
        }
    }
}

// Ship loop, an attacking ship: the report of its attack, and its end when the victim has left.
void frmTalvoran::ANGRIFF_MELDEN(Integer n) {
    Schiff& s = Schiffe(n);
    const int P = s.Partner;
    const Schiff& opfer = Schiffe(P);
    if (s.Besitzer == BesitzerPiraten) {
        MELDUNG_ANHAENGEN(SchiffsName(s, n) + ": Angriff auf " + SchiffsName(opfer, P), Rot);
    } else if (P == Piratenhauptquartier) {
        MELDUNG_ANHAENGEN(SchiffsName(s, n) + ": Angriff auf das Hauptquartier", Cyan);
    } else {
        MELDUNG_ANHAENGEN(SchiffsName(s, n) + ": Angriff auf " + SchiffsName(opfer, P), Cyan);
    }
    // The link stays until the clean-up after the loop.
    if (opfer.ZielStern != s.ZielStern && opfer.Schaden < 100) {
        s.Zustand = ZustandGelandet;
        MELDUNG_ANHAENGEN(SchiffsName(s, n) + " meldet Flucht des Opfers", Cyan);
    }
}

// Ship loop, every ship: the headquarters fires at players' ships at its planet that are not
// travelling, towed stations included; ships in the spacedocks stand at SOL III.
void frmTalvoran::HAUPTQUARTIER_BESCHUSS(Integer n) {
    Schiff& s = Schiffe(n);
    const Integer hqPlanet = Schiffe(Piratenhauptquartier).ZielStern;
    if (s.Zustand == ZustandUnterwegs || s.ZielStern != hqPlanet || s.Besitzer >= BesitzerPiraten || hqPlanet <= 0)
        return;
    const Single r1 = Rnd();
    const Single r2 = Rnd();
    s.Schaden = IntegerBegrenzt(s.Schaden + 17 + Ganzzahl(double(r1 * 7.0f)) -
                                Ganzzahl(double(Single(s.Bewaffnung) * r2 / 2.0f)));
    MELDUNG_ANHAENGEN("Piratenhauptquartier:", Rot);
    MELDUNG_ANHAENGEN("   Angriff auf " + SchiffsName(s, n), Rot);
}

// Ship loop, every ship with an owner: one round in a hundred brings a little wear; pirates suffer
// it less often.
void frmTalvoran::ABNUTZUNG(Integer n) {
    Schiff& s = Schiffe(n);
    if (s.Besitzer <= BesitzerNiemand) return;
    if (Rnd() >= 0.01f) return;
    bool getroffen = false;
    if (s.Besitzer < BesitzerPiraten)
        getroffen = s.Zustand >= 0;
    else
        getroffen = Rnd() > 0.7f;
    if (!getroffen) return;
    MELDUNG_ANHAENGEN(SchiffsName(s, n) + " : Leichter Abnutzungsschaden", Cyan);
    s.Schaden = IntegerBegrenzt(s.Schaden + 5 + Ganzzahl(double(Rnd() * 5.0f)));
}

// At most one consequence a round, by the first rule that fits: a damaged ship loses one thing a
// round, weapons first, then hold, then cargo. Destroyed ships stay until the removal after the loop.
void frmTalvoran::SCHADEN_AUSWERTEN(Integer& SchiffNr) {
    const int n = SchiffNr;
    Schiff& s = Schiffe(n);
    const std::string name = SchiffsName(s, n);

    if (s.TypKuerzel != "FSS " && s.TypKuerzel != "SST ") {
        if (s.Schaden > 99) MELDUNG_ANHAENGEN(name + " ist völlig zerstört!"_a, Rot);
        return;
    }
    if (s.Schaden > 99) {
        MELDUNG_ANHAENGEN(name + " ist völlig zerstört!"_a, Rot);
        // The bounty for a pirate goes to the owner of its first attacker among the players' ships.
        if (s.Besitzer != BesitzerPiraten) return;
        for (int m = 1; m <= AnzahlSchiffe; ++m) {
            const Schiff& jaeger = Schiffe(m);
            if (jaeger.Partner != n || jaeger.Zustand != ZustandAngriff || jaeger.Besitzer >= BesitzerPiraten) continue;
            const int q = jaeger.Besitzer;
            MELDUNG_ANHAENGEN(SpielerName(q) + " erhält 500 Prämie!"_a, Rot);
            Addieren(Geld(q), 500);
            Addieren(Statistik(PiratenBesiegt, q), 1);
            break;
        }
    } else if (s.Schaden > 79 && s.Bewaffnung > 0) {
        s.Bewaffnung = 0;
        MELDUNG_ANHAENGEN(name + " hat die Bewaffnung verloren!", Rot);
    } else if (s.Schaden > 69 && s.Laderaum > 10) {
        s.Laderaum = 10;
        MELDUNG_ANHAENGEN(name + " hat den Laderaum verloren!", Rot);
    } else if (s.Schaden > 49 && s.Laderaum > 0 && s.Beladung != 0) {
        // The repair kit stays aboard.
        for (int l = 1; l <= 25; ++l)
            if (l != LadungReparaturset) s.Ladung(l) = 0;
        s.Beladung = 0;
        MELDUNG_ANHAENGEN(name + " hat die Ladung verloren!", Rot);
    }
}

}  // namespace talvoran
