// The coupling, combat and service orders: couple a station to a freighter and uncouple it, attack
// and stop attacking, trade with a trader, repair with the kit, deliver a production device and
// install a portal. Coupling and attacks only set states that the round carries out; the others
// take effect at once.
#include <algorithm>
#include <functional>

#include "fleet/flotte.h"
#include "platform/keymap.h"

namespace talvoran {

namespace {

// The next ship record above k (Up, wrapping from AnzahlSchiffe + 1 to 1) or below it (Down,
// wrapping from 0 to AnzahlSchiffe) that passes the test. The caller has made sure one does.
Integer NaechsterSatz(Integer k, int schritt, Integer anzahl, const std::function<bool(Integer)>& passt) {
    do {
        k = Integer(k + schritt);
        if (k == anzahl + 1) k = 1;
        if (k == 0) k = anzahl;
    } while (!passt(k));
    return k;
}

// The small choice loop of the coupling and the attack: Up and Down step through the ships that
// pass the test and show the new one, Esc leaves, every other key but Enter is dropped. True when
// Enter confirmed the ship in `wahl`.
bool SchiffWaehlen(frmTalvoran& f, Integer& wahl, const std::function<bool(Integer)>& passt,
                   const std::function<void(Integer)>& zeigen) {
    f.TasteGedrueckt = Aus;
    for (;;) {
        f.Fenster.WaitPoll();
        if (f.TasteGedrueckt != An) continue;
        if (f.TastenCode == plat::vk::Return) return true;
        if (f.TastenCode == plat::vk::Escape) return false;
        if (f.TastenCode == plat::vk::Up || f.TastenCode == plat::vk::Down) {
            wahl = NaechsterSatz(wahl, f.TastenCode == plat::vk::Up ? 1 : -1, f.AnzahlSchiffe, passt);
            zeigen(wahl);
        }
        // An Enter that arrived while the new ship was shown stays posted and confirms it.
        if (f.TastenCode != plat::vk::Return) f.TasteGedrueckt = Aus;
    }
}

}  // namespace

// Order 10: the station n is coupled to an empty, uncoupled freighter of the player at its planet.
Befehlsende frmTalvoran::BEFEHL_ANKOPPELN(Integer n) {
    const Integer p = AktuellerSpieler;
    const Integer stern = Schiffe(n).ZielStern;
    // Large freighters cannot tow: only "SST ".
    auto passt = [&](Integer j) {
        const Schiff& s = Schiffe(j);
        return s.TypKuerzel == "SST " && s.Besitzer == p && s.Zustand == ZustandGelandet && s.ZielStern == stern &&
               s.Beladung == 0 && s.Partner == 0;
    };
    Integer frachter = 0;
    for (Integer j = 1; j <= AnzahlSchiffe && frachter == 0; ++j)
        if (passt(j)) frachter = j;
    // The menu offers the order only with a freighter there; without one the choice could not end.
    if (frachter == 0) return Befehlsende::Fertig;

    SCHIFF_ANZEIGEN(frachter);
    TEXT_AUSGABE("Bitte Frachter wählen!"_a, 15, 50, 630, Weiss);
    DoEvents();
    if (!SchiffWaehlen(*this, frachter, passt, [&](Integer j) { SCHIFF_ANZEIGEN(j); })) return Befehlsende::Fertig;

    Schiffe(frachter).Partner = n;
    Schiffe(n).Partner = frachter;
    Schiffe(n).Zustand = ZustandGekoppelt;
    return Befehlsende::Fertig;
}

// Order 11: the station stays where its freighter is parked now.
Befehlsende frmTalvoran::BEFEHL_TRENNEN(Integer n) {
    Schiff& station = Schiffe(n);
    Schiff& frachter = Schiffe(station.Partner);
    station.ZielStern = frachter.ZielStern;
    frachter.Partner = 0;
    station.Partner = 0;
    station.Zustand = ZustandGelandet;
    return Befehlsende::Fertig;
}

// Order 12: the cruiser n attacks another owner's ship at its planet, or the pirates' headquarters
// when it stands there.
Befehlsende frmTalvoran::BEFEHL_ANGREIFEN(Integer n) {
    const Schiff& kreuzer = Schiffe(n);
    if (kreuzer.Bewaffnung == 0) {
        TEXT_AUSGABE("Kreuzer hat keine Bewaffnung!", 15, 50, 660, Weiss);
        return ABSCHLUSSPAUSE();
    }

    // At the headquarters planet only the headquarters can be attacked.
    if (kreuzer.ZielStern == Schiffe(Piratenhauptquartier).ZielStern) {
        TEXT_AUSGABE("Piratenhauptquartier angreifen?", 15, 50, 660, Weiss);
        Flag vorgabe = An;
        JA_NEIN_ABFRAGE(vorgabe, 70, 690, 15, Weiss);
        if (Ergebnis == 1) {
            Schiffe(n).Zustand = ZustandAngriff;
            Schiffe(n).Partner = Piratenhauptquartier;
        }
        return Befehlsende::Fertig;
    }

    // Ships parked or attacking there, and stations whose freighter is parked there. A freed record
    // keeps its planet but is no ship.
    auto angreifbar = [&](Integer v) {
        const Schiff& s = Schiffe(v);
        if (s.TypKuerzel.empty() || s.ZielStern != kreuzer.ZielStern || s.Besitzer == kreuzer.Besitzer) return false;
        if (s.Zustand == ZustandGelandet || s.Zustand == ZustandAngriff) return true;
        return s.Zustand == ZustandGekoppelt && Schiffe(s.Partner).Zustand == ZustandGelandet;
    };
    Integer opfer = 0;
    for (Integer v = 1; v <= AnzahlSchiffe && opfer == 0; ++v)
        if (angreifbar(v)) opfer = v;
    // The menu offers the order only with a victim there; without one the choice could not end.
    if (opfer == 0) return Befehlsende::Fertig;

    // The trailing blanks erase a longer line shown before.
    auto opferZeigen = [&](Integer v) {
        const Schiff& s = Schiffe(v);
        TEXT_AUSGABE(SchiffsName(s, v) + " (Eigt.: " + SpielerName(s.Besitzer) + ")         ", 15, 70, 660, Weiss);
    };
    TEXT_AUSGABE("Bitte Angriffsopfer wählen!"_a, 15, 50, 630, Weiss);
    opferZeigen(opfer);
    if (!SchiffWaehlen(*this, opfer, angreifbar, opferZeigen)) return Befehlsende::Fertig;

    Schiffe(n).Zustand = ZustandAngriff;
    Schiffe(n).Partner = opfer;
    return Befehlsende::Fertig;
}

// Order 13.
Befehlsende frmTalvoran::BEFEHL_ANGRIFF_BEENDEN(Integer n) {
    Schiffe(n).Zustand = ZustandGelandet;
    Schiffe(n).Partner = 0;
    TEXT_AUSGABE("Angriff beendet!", 15, 50, 660, Weiss);
    return ABSCHLUSSPAUSE();
}

// Order 15: the freighter n swaps goods ton for ton with a trader resting at its planet; the
// trader then sets out for a planet nearby.
Befehlsende frmTalvoran::BEFEHL_HANDELN(Integer n) {
    // The tons of goods aboard: devices weigh 2 t each, a portal fills the hold.
    const Integer waren = Integer(Schiffe(n).Beladung - 2 * Schiffe(n).Ladung(LadungGeraete) -
                                  Schiffe(n).Laderaum * Schiffe(n).Ladung(LadungPortal));
    if (waren == 0) {
        TEXT_AUSGABE("Sie haben keine Waren!", 15, 50, 660, Weiss);
        return ABSCHLUSSPAUSE();
    }

    // The first trader resting here.
    Integer h = 0;
    for (Integer k = ErsterHaendler; k <= LetzterHaendler && h == 0; ++k)
        if (Schiffe(k).ZielStern == Schiffe(n).ZielStern && Schiffe(k).Zustand == ZustandGelandet) h = k;
    // The menu offers the order only with a trader there.
    if (h == 0) return Befehlsende::Fertig;
    Schiff& haendler = Schiffe(h);

    // Goods not yet on the home market board come first; else mostly the dearest goods there.
    Integer w = 0;
    for (Integer g = 1; g <= 20 && w == 0; ++g)
        if (AltPreis(g) == -1) w = g;
    if (w == 0) {
        w = 1;
        for (Integer g = 2; g <= 20; ++g) {
            const Single r = Rnd();
            if (MarktPreis(g) >= MarktPreis(w) && r < 0.9f) w = g;
        }
    }

    // The offer and the number of tons.
    const std::string hsz = "HSZ " + ZahlText(h - 1003);
    TEXT_AUSGABE("Das Schiff " + hsz + " bietet Ihnen 1t", 15, 50, 600, Weiss);
    TEXT_AUSGABE(WarenName(w) + " für jede Tonne Ihrer"_a, 15, 50, 630, Weiss);
    TEXT_AUSGABE("Ladung. Wie viel wollen Sie", 15, 50, 660, Weiss);
    TEXT_AUSGABE("tauschen?", 15, 50, 690, Weiss);
    ZAHL_EINGABE(0, waren, 170, 690, 15, Weiss, 4, waren, 0);
    if (Ergebnis == -1) return Befehlsende::Fertig;
    const Integer tausch = Integer(Ergebnis);

    // The cheapest goods go first; the load stays the same.
    Schiff& schiff = Schiffe(n);
    Integer rest = tausch;
    for (Integer g = 1; g <= 20; ++g) {
        if (schiff.Ladung(g) > rest) {
            schiff.Ladung(g) = Integer(schiff.Ladung(g) - rest);
            rest = 0;
        } else {
            rest = Integer(rest - schiff.Ladung(g));
            schiff.Ladung(g) = 0;
        }
    }
    schiff.Ladung(w) = Integer(schiff.Ladung(w) + tausch);

    // The trader leaves, also after a trade of 0 t, for another planet closer than 41.
    Integer ziel = 0;
    do {
        ziel = Integer(Ganzzahl(Rnd() * Single(SternAnzahl10) + 11.0f));
    } while (!(ENTFERNUNG(haendler.ZielStern, ziel) < 41 && ziel != haendler.ZielStern));
    haendler.Zustand = ZustandUnterwegs;
    haendler.Restdauer = ENTFERNUNG(haendler.ZielStern, ziel);
    haendler.ZielStern = ziel;

    // The ship as it is after the trade, and the trader's thanks.
    SCHIFF_ANZEIGEN(n);
    KastenFuellen(40, 600, 480, 718, Schwarz);
    TEXT_AUSGABE(hsz + " bedankt sich!", 15, 50, 600, Weiss);
    return ABSCHLUSSPAUSE(2000);
}

// Order 16: the kit repairs 44 to 50 points and is used up.
Befehlsende frmTalvoran::BEFEHL_REPARIEREN(Integer n) {
    TEXT_AUSGABE("Schiff reparieren?", 15, 50, 660, Weiss);
    Flag vorgabe = An;
    JA_NEIN_ABFRAGE(vorgabe, 300, 660, 15, Weiss);
    if (Ergebnis != 1) return Befehlsende::Fertig;

    Schiff& s = Schiffe(n);
    s.Ladung(LadungReparaturset) = 0;
    s.Schaden = Integer(std::max<long long>(s.Schaden - 50 + Ganzzahl(Rnd() * 7.0f), 0));
    SCHIFF_ANZEIGEN(n);
    return ABSCHLUSSPAUSE();
}

// Order 17: one device raises the planet's production by 4 to 7, up to 30.
Befehlsende frmTalvoran::BEFEHL_GERAET_AUSLIEFERN(Integer n) {
    Stern& planet = Sterne(Schiffe(n).ZielStern);
    if (planet.Produktion > 29) {
        TEXT_AUSGABE("Produktion kann nicht weiter", 15, 50, 660, Weiss);
        TEXT_AUSGABE("gesteigert werden!", 15, 50, 690, Weiss);
        return ABSCHLUSSPAUSE();
    }

    TEXT_AUSGABE("Einmal Geräte ausliefern?"_a, 15, 50, 660, Weiss);
    Flag vorgabe = An;
    JA_NEIN_ABFRAGE(vorgabe, 350, 660, 15, Weiss);
    if (Ergebnis != 1) return Befehlsende::Fertig;

    Schiff& s = Schiffe(n);
    s.Ladung(LadungGeraete) = Integer(s.Ladung(LadungGeraete) - 1);
    s.Beladung = Integer(s.Beladung - 2);
    planet.Produktion = Integer(std::min<long long>(planet.Produktion + 4 + Ganzzahl(Rnd() * 4.0f), 30));
    return Befehlsende::Fertig;
}

// Order 18: the planet can be reached by teleport from now on.
Befehlsende frmTalvoran::BEFEHL_PORTAL_INSTALLIEREN(Integer n) {
    TEXT_AUSGABE("Portal hier installieren?", 15, 50, 660, Weiss);
    Flag vorgabe = An;
    JA_NEIN_ABFRAGE(vorgabe, 70, 690, 15, Weiss);
    if (Ergebnis != 1) return Befehlsende::Fertig;

    Schiff& s = Schiffe(n);
    s.Ladung(LadungPortal) = 0;
    s.Beladung = 0;
    Sterne(s.ZielStern).Portal = An;
    return Befehlsende::Fertig;
}

}  // namespace talvoran
