// The cargo orders: loading goods and devices from a station (3) or from the planet's market (4),
// and unloading into a station (9). Between ship and station nothing is paid, whoever owns it.
#include <algorithm>
#include <array>

#include "fleet/flotte.h"
#include "frame/frm_talvoran.h"

namespace talvoran {

namespace {

// Moves `menge` tons of goods g from ship a to ship b; both loads follow.
void WareUmladen(Schiff& a, Schiff& b, int g, int menge) {
    a.Ladung(g) = Integer(a.Ladung(g) - menge);
    a.Beladung = Integer(a.Beladung - menge);
    b.Ladung(g) = Integer(b.Ladung(g) + menge);
    b.Beladung = Integer(b.Beladung + menge);
}

// The transfer rule: all of goods g goes from a to b, or as much as b's free hold takes.
void Uebertragen(Schiff& a, Schiff& b, int g) {
    WareUmladen(a, b, g, std::min<int>(a.Ladung(g), FreierLaderaum(b)));
}

// The stations at the planet of ship n that meet the order's own condition, in ascending order,
// each number right-aligned in three characters in Unterauswahl; the list holds at most 22.
template <class Bedingung>
int Stationsliste(frmTalvoran& f, Integer n, std::array<Integer, 23>& stationen, Bedingung bedingung) {
    f.Unterauswahl.Leeren();
    int k = 0;
    for (int j = 1; j <= f.AnzahlSchiffe && k < 22; ++j) {
        const Schiff& s = f.Schiffe(j);
        if (IstStation(s) && s.Zustand == ZustandGelandet && s.ZielStern == f.Schiffe(n).ZielStern && bedingung(s)) {
            stationen[++k] = Integer(j);
            f.Unterauswahl(k) = RechtsBuendig(ZahlText(j), 3);
        }
    }
    return k;
}

}  // namespace

Befehlsende frmTalvoran::BEFEHL_BELADEN_VON_STATION(Integer n) {
    Schiff& schiff = Schiffe(n);

    // The stations that carry something.
    std::array<Integer, 23> stationen{};
    const int k = Stationsliste(*this, n, stationen, [](const Schiff& s) { return s.Beladung > 0; });
    TEXT_AUSGABE("Beladen von TSR    :", 15, 50, 660, Weiss);
    Long start = 1;
    AUSWAHL_EINGABE(Unterauswahl, 1, Integer(k), 240, 660, 15, Weiss, start, BuchstabenKuerzel);
    if (Ergebnis < 1) return Befehlsende::Fertig;
    Schiff& station = Schiffe(stationen[Ergebnis]);

    // What the station carries, the dearest goods first.
    Unterauswahl.Leeren();
    if (station.Ladung(LadungGeraete) > 0) Unterauswahl(1) = "Geräte        "_a;
    if (station.Beladung > 2 * station.Ladung(LadungGeraete)) Unterauswahl(2) = "Alle Waren    ";
    for (int g = 20; g >= 1; --g)
        if (station.Ladung(g) > 0) Unterauswahl(23 - g) = WarenName(g);
    Integer erster = 0, letzter = 0;
    for (int e = 1; e <= 22; ++e) {
        if (Unterauswahl(e).empty()) continue;
        if (erster == 0) erster = Integer(e);
        letzter = Integer(e);
    }
    start = erster;
    AUSWAHL_EINGABE(Unterauswahl, erster, letzter, 300, 660, 15, Weiss, start, BuchstabenKuerzel);
    const Long wahl = Ergebnis;
    if (wahl < 1) return Befehlsende::Fertig;

    const int frei = FreierLaderaum(schiff);
    if (wahl == 1) {
        // Devices, 2 t each: as many as fit.
        int m = station.Ladung(LadungGeraete);
        if (schiff.Beladung + 2 * m > schiff.Laderaum) m = int(Ganzzahl(frei / 2.0));
        ZAHL_EINGABE(0, m, 50, 690, 15, Weiss, 4, Integer(m), 0);
        if (Ergebnis < 0) return Befehlsende::Fertig;
        const int e = int(Ergebnis);
        station.Ladung(LadungGeraete) = Integer(station.Ladung(LadungGeraete) - e);
        station.Beladung = Integer(station.Beladung - 2 * e);
        schiff.Ladung(LadungGeraete) = Integer(schiff.Ladung(LadungGeraete) + e);
        schiff.Beladung = Integer(schiff.Beladung + 2 * e);
    } else if (wahl == 2) {
        // All goods, the dearest first, as many tons as fit.
        const int m = std::min(station.Beladung - 2 * station.Ladung(LadungGeraete), frei);
        ZAHL_EINGABE(0, m, 50, 690, 15, Weiss, 4, Integer(m), 0);
        if (Ergebnis < 0) return Befehlsende::Fertig;
        int rest = int(Ergebnis);
        station.Beladung = Integer(station.Beladung - rest);
        schiff.Beladung = Integer(schiff.Beladung + rest);
        for (int g = 20; g >= 1 && rest > 0; --g) {
            const int menge = std::min<int>(station.Ladung(g), rest);
            station.Ladung(g) = Integer(station.Ladung(g) - menge);
            schiff.Ladung(g) = Integer(schiff.Ladung(g) + menge);
            rest -= menge;
        }
    } else {
        // One goods: entry e holds goods 23 - e.
        const int g = 23 - int(wahl);
        const int m = std::min<int>(station.Ladung(g), frei);
        ZAHL_EINGABE(0, m, 50, 690, 15, Weiss, 4, Integer(m), 0);
        if (Ergebnis < 0) return Befehlsende::Fertig;
        WareUmladen(station, schiff, g, int(Ergebnis));
    }
    return Befehlsende::Fertig;
}

Befehlsende frmTalvoran::BEFEHL_BELADEN_VOM_PLANETEN(Integer n) {
    Schiff& schiff = Schiffe(n);
    Stern& planet = Sterne(schiff.ZielStern);
    const Integer p = AktuellerSpieler;
    const long tonnen = long(Ganzzahl(planet.Bestand / 100.0));

    // The offer.
    TEXT_AUSGABE(
        "Es gibt " + ZahlText(tonnen) + "t " + WarenName(planet.Ware) + " (Preis: " + ZahlText(planet.Preis) + ")", 15,
        50, 660, Weiss);
    DoEvents();

    // The default: the whole tons in stock, no more than fit and no more than the cash pays for.
    long long m = tonnen;
    if (schiff.Beladung + m > schiff.Laderaum) m = schiff.Laderaum - schiff.Beladung;
    if (planet.Preis != 0 && Geld(p) < (long long)planet.Preis * m) m = Ganzzahl(double(Geld(p)) / planet.Preis);
    // With debts the default comes out negative; the field then starts at 0 all the same.
    m = std::max<long long>(m, 0);

    // The "M" key fills in the same limit.
    ZAHL_EINGABE(0, Long(tonnen), 50, 690, 15, Weiss, 3, Integer(m), n);
    if (Ergebnis < 0) return Befehlsende::Fertig;
    const long e = Ergebnis;

    // The checks.
    if (schiff.Beladung + e > schiff.Laderaum) return BEFEHL_ABLEHNEN("Nicht genug Laderaum vorhanden!");
    const long kosten = long(planet.Preis) * e;
    if (Geld(p) < kosten) return BEFEHL_ABLEHNEN("Nicht genug Geld vorhanden!");

    // The purchase.
    planet.Bestand -= Long(100 * e);
    schiff.Ladung(planet.Ware) = Integer(schiff.Ladung(planet.Ware) + e);
    schiff.Beladung = Integer(schiff.Beladung + e);
    Addieren(Geld(p), -kosten);
    if (AnzahlSpieler == 1) Addieren(Statistik(Wareneinkauf, EinzelspielerSpalte), kosten);
    return Befehlsende::Fertig;
}

Befehlsende frmTalvoran::BEFEHL_ENTLADEN(Integer n) {
    Schiff& schiff = Schiffe(n);

    // The stations with free hold.
    std::array<Integer, 23> stationen{};
    const int k = Stationsliste(*this, n, stationen, [](const Schiff& s) { return s.Beladung < s.Laderaum; });
    TEXT_AUSGABE("Entladen in TSR    :   ", 15, 50, 630, Weiss);
    Long start = 1;
    AUSWAHL_EINGABE(Unterauswahl, 1, Integer(k), 240, 630, 15, Weiss, start, BuchstabenKuerzel);
    if (Ergebnis < 1) return Befehlsende::Fertig;
    Schiff& station = Schiffe(stationen[Ergebnis]);

    if (IstTanker(schiff)) {
        // Fuel units, the super units first. A station takes them beyond its hold.
        TEXT_AUSGABE("Wie viel?      TE", 15, 50, 660, Weiss);
        ZAHL_EINGABE(0, schiff.Beladung, 180, 660, 15, Weiss, 4, schiff.Beladung, 0);
        if (Ergebnis < 1) return Befehlsende::Fertig;
        const int e = int(Ergebnis);
        const int super = schiff.Ladung(LadungSupersprit);
        if (e > super) {
            station.Ladung(LadungSupersprit) = Integer(station.Ladung(LadungSupersprit) + super);
            schiff.Ladung(LadungSupersprit) = 0;
            station.Ladung(LadungTank) = Integer(station.Ladung(LadungTank) + e - super);
            schiff.Ladung(LadungTank) = Integer(schiff.Ladung(LadungTank) - (e - super));
            schiff.Beladung = schiff.Ladung(LadungTank);
        } else {
            station.Ladung(LadungSupersprit) = Integer(station.Ladung(LadungSupersprit) + e);
            schiff.Ladung(LadungSupersprit) = Integer(super - e);
            schiff.Beladung = Integer(schiff.Beladung - e);
        }
        return Befehlsende::Fertig;
    }
    if (!IstFrachtertyp(schiff)) return Befehlsende::Fertig;

    // Goods or devices.
    TEXT_AUSGABE("Welche Waren? (Lagerplatz: " + ZahlText(FreierLaderaum(station)) + "t)", 15, 50, 660, Weiss);
    Unterauswahl.Leeren();
    Unterauswahl(1) = "Alle Waren  ";
    Integer letzter = 1;
    for (int g = 1; g <= 20; ++g) {
        if (schiff.Ladung(g) <= 0) continue;
        Unterauswahl(g + 1) = WarenName(g);
        letzter = Integer(g + 1);
    }
    if (schiff.Ladung(LadungGeraete) > 0) {
        Unterauswahl(22) = "Geräte      "_a;
        letzter = 22;
    }
    start = 1;
    AUSWAHL_EINGABE(Unterauswahl, 1, letzter, 70, 690, 15, Weiss, start, BuchstabenKuerzel);
    const Long wahl = Ergebnis;
    if (wahl < 1) return Befehlsende::Fertig;

    if (wahl == 1) {
        // Once the station is full the later goods stay aboard.
        for (int g = 1; g <= 20; ++g) Uebertragen(schiff, station, g);
    } else if (wahl <= 21) {
        Uebertragen(schiff, station, int(wahl) - 1);
    } else {
        // Devices go one at a time while the station has 2 t free.
        while (station.Beladung + 2 <= station.Laderaum && schiff.Ladung(LadungGeraete) > 0) {
            station.Beladung = Integer(station.Beladung + 2);
            station.Ladung(LadungGeraete) = Integer(station.Ladung(LadungGeraete) + 1);
            schiff.Ladung(LadungGeraete) = Integer(schiff.Ladung(LadungGeraete) - 1);
            schiff.Beladung = Integer(schiff.Beladung - 2);
        }
    }
    return Befehlsende::Fertig;
}

}  // namespace talvoran
