// The fuel and equipment orders: buying a repair kit, devices or a portal at SOL III (5), loading a
// tanker with fuel units (6), and filling a ship's tank at SOL III (7) or from a station (8).
#include <algorithm>
#include <array>

#include "fleet/flotte.h"
#include "frame/frm_talvoran.h"

namespace talvoran {

namespace {

// A large freighter's tank takes half its size per filling; every other ship is filled up.
void TankFuellen(Schiff& s) {
    if (s.TypKuerzel == "XXL ") {
        s.Treibstoff = std::min<Single>(s.Treibstoff + Single(s.TankGroesse) / 2, Single(s.TankGroesse));
    } else {
        s.Treibstoff = Single(s.TankGroesse);
    }
}

// A default for a number field: below 0 (with debts) the field starts at its minimum 0 anyway.
Integer Vorgabe(long long m) {
    return Integer(std::clamp<long long>(m, 0, 32767));
}

// The Mirellen that E super-fuel units use: 0.2 t each, rounded up to whole tons.
long MirellenFuer(long e) {
    return long(Ganzzahl((e + 4) / 5.0));
}

}  // namespace

Befehlsende frmTalvoran::BEFEHL_BELADEN_AUF_SOL(Integer n) {
    Schiff& schiff = Schiffe(n);
    const Integer p = AktuellerSpieler;

    // What is for sale to this ship.
    Unterauswahl.Leeren();
    if (schiff.Ladung(LadungReparaturset) == 0 && Erfindung(ErfindungReparaturset, p) == An)
        Unterauswahl(1) = "Reparaturset     ";
    if (schiff.Beladung + 1 < schiff.Laderaum && Erfindung(ErfindungGeraete, p) == An)
        Unterauswahl(2) = "Produktionsgeräte"_a;
    if (Erfindung(ErfindungPortal, p) == An && schiff.Beladung == 0 && schiff.Laderaum > 99)
        Unterauswahl(3) = "Portal           ";
    Integer erster = 0, letzter = 0;
    for (int e = 1; e <= 3; ++e) {
        if (Unterauswahl(e).empty()) continue;
        if (erster == 0) erster = Integer(e);
        letzter = Integer(e);
    }
    Long start = erster;
    AUSWAHL_EINGABE(Unterauswahl, erster, letzter, 50, 660, 15, Weiss, start, BuchstabenKuerzel);
    const Long wahl = Ergebnis;
    if (wahl < 1) return Befehlsende::Fertig;

    const bool gross = schiff.TypKuerzel == "XXL ";
    if (wahl == 1) {
        // The repair kit; a large freighter pays six times as much.
        TEXT_AUSGABE(gross ? "Kosten: 6000 SD     OK?" : "Kosten: 1000 SD     OK?", 15, 50, 690, Weiss);
        Flag ja = An;
        JA_NEIN_ABFRAGE(ja, 340, 690, 15, Weiss);
        if (Ergebnis != 1) return Befehlsende::Fertig;
        if (Geld(p) < 1000 || (gross && Geld(p) < 6000)) return BEFEHL_ABLEHNEN("Nicht genug Geld vorhanden!");
        Geld(p) -= 1000;
        if (gross) Geld(p) -= 5000;
        schiff.Ladung(LadungReparaturset) = 1;
    } else if (wahl == 2) {
        // Devices at 50 SD, 2 t each.
        TEXT_AUSGABE("Kosten: 50SD", 15, 300, 660, Weiss);
        TEXT_AUSGABE("Wie viele?", 15, 50, 690, Weiss);
        const long h = long(Ganzzahl(FreierLaderaum(schiff) / 2.0));
        long long m = h;
        if (50LL * h > Geld(p)) m = Ganzzahl(Geld(p) / 50.0);
        ZAHL_EINGABE(0, Long(h), 250, 690, 15, Weiss, 4, Vorgabe(m), 0);
        if (Ergebnis < 1) return Befehlsende::Fertig;
        const long e = Ergebnis;
        if (50LL * e > Geld(p)) return BEFEHL_ABLEHNEN("Nicht genug Geld vorhanden!");
        schiff.Ladung(LadungGeraete) = Integer(schiff.Ladung(LadungGeraete) + e);
        schiff.Beladung = Integer(schiff.Beladung + 2 * e);
        Geld(p) -= Long(50 * e);
    } else {
        // The portal fills the whole hold.
        if (Geld(p) < 100000) return BEFEHL_ABLEHNEN("Nicht genug Geld vorhanden!");
        TEXT_AUSGABE("Kosten: 100000SD     OK?", 15, 50, 690, Weiss);
        Flag ja = An;
        JA_NEIN_ABFRAGE(ja, 350, 690, 15, Weiss);
        if (Ergebnis != 1) return Befehlsende::Fertig;
        schiff.Ladung(LadungPortal) = 1;
        schiff.Beladung = schiff.Laderaum;
        Geld(p) -= 100000;
    }
    SCHIFF_ANZEIGEN(n);
    BARGELD_ANZEIGEN();
    return ABSCHLUSSPAUSE();
}

Befehlsende frmTalvoran::BEFEHL_TANKER_BELADEN(Integer n) {
    Schiff& schiff = Schiffe(n);
    const Integer p = AktuellerSpieler;

    if (schiff.ZielStern != SolIII) {
        // Away from SOL III: fuel units from a station of any owner, free of charge.
        Unterauswahl.Leeren();
        std::array<Integer, 23> stationen{};
        int k = 0;
        for (int j = 1; j <= AnzahlSchiffe && k < 22; ++j) {
            const Schiff& s = Schiffe(j);
            if (IstStation(s) && s.Zustand == ZustandGelandet && s.ZielStern == schiff.ZielStern &&
                s.Ladung(LadungSupersprit) + s.Ladung(LadungTank) > 0) {
                stationen[++k] = Integer(j);
                Unterauswahl(k) = RechtsBuendig(ZahlText(j), 3);
            }
        }
        TEXT_AUSGABE("Beladen von TSR    :", 15, 50, 660, Weiss);
        Long start = 1;
        AUSWAHL_EINGABE(Unterauswahl, 1, Integer(k), 240, 660, 15, Weiss, start, BuchstabenKuerzel);
        if (Ergebnis < 1) return Befehlsende::Fertig;
        Schiff& station = Schiffe(stationen[Ergebnis]);

        const int m =
            std::min<int>(station.Ladung(LadungSupersprit) + station.Ladung(LadungTank), FreierLaderaum(schiff));
        ZAHL_EINGABE(0, m, 300, 660, 15, Weiss, 4, Integer(m), 0);
        if (Ergebnis < 1) return Befehlsende::Fertig;
        const int e = int(Ergebnis);

        // The super units go first.
        const int s = station.Ladung(LadungSupersprit);
        if (e < s) {
            station.Ladung(LadungSupersprit) = Integer(s - e);
            schiff.Ladung(LadungSupersprit) = Integer(schiff.Ladung(LadungSupersprit) + e);
            schiff.Beladung = Integer(schiff.Beladung + e);
        } else {
            schiff.Ladung(LadungSupersprit) = Integer(schiff.Ladung(LadungSupersprit) + s);
            schiff.Beladung = Integer(schiff.Beladung + s);
            station.Ladung(LadungSupersprit) = 0;
            station.Ladung(LadungTank) = Integer(station.Ladung(LadungTank) - (e - s));
            schiff.Ladung(LadungTank) = Integer(schiff.Ladung(LadungTank) + (e - s));
            schiff.Beladung = Integer(schiff.Beladung + (e - s));
        }
        return Befehlsende::Fertig;
    }

    // At SOL III: fuel units, or a repair kit. Without a kit to offer there is no choice.
    Unterauswahl.Leeren();
    if (schiff.Beladung < schiff.Laderaum) Unterauswahl(1) = "Tankeinheiten";
    if (schiff.Ladung(LadungReparaturset) == 0 && Erfindung(ErfindungReparaturset, p) == An)
        Unterauswahl(2) = "Reperaturset ";
    Long wahl = 1;
    if (!Unterauswahl(2).empty()) {
        const Integer erster = Unterauswahl(1).empty() ? 2 : 1;
        Long start = erster;
        AUSWAHL_EINGABE(Unterauswahl, erster, 2, 50, 660, 15, Weiss, start, BuchstabenKuerzel);
        wahl = Ergebnis;
        if (wahl < 1) return Befehlsende::Fertig;
    }

    if (wahl == 2) {
        // The repair kit: no price shown, no question asked.
        if (Geld(p) < 1000) return BEFEHL_ABLEHNEN("Nicht genug Geld vorhanden!");
        Geld(p) -= 1000;
        schiff.Ladung(LadungReparaturset) = 1;
        SCHIFF_ANZEIGEN(n);
        BARGELD_ANZEIGEN();
        return ABSCHLUSSPAUSE();
    }

    // The fuel units that fit, and the default the cash allows. The "M" key of these fields
    // reads SOL III's stock, which is always 0.
    const long f = FreierLaderaum(schiff);
    long long vorgabe = f;
    if (30LL * f > Geld(p)) vorgabe = Ganzzahl(Geld(p) / 30.0);
    bool super = false;
    if (Erfindung(ErfindungSupersprit, p) != An) {
        // Normal fuel only.
        TEXT_AUSGABE("Wie viele Tankeinheiten? ", 15, 50, 660, Weiss);
        TEXT_AUSGABE("1 TE kostet 30", 15, 50, 690, Weiss);
        DoEvents();
        ZAHL_EINGABE(0, Long(f), 340, 660, 15, Weiss, 4, Vorgabe(vorgabe), n);
        if (Ergebnis < 0) return Befehlsende::Fertig;
    } else {
        // Normal fuel or super fuel.
        Unterauswahl.Leeren();
        Unterauswahl(1) = "Normaler Treibstoff: Kosten 30      ";
        Unterauswahl(2) = "Supersprit: Kosten 30 + 0.2t Mirell.";
        Long start = 2;
        AUSWAHL_EINGABE(Unterauswahl, 1, 2, 50, 660, 15, Weiss, start, BuchstabenKuerzel);
        if (Ergebnis < 1) return Befehlsende::Fertig;
        super = Ergebnis == 2;
        if (super) {
            if (Lager(10, p) == 0) return BEFEHL_ABLEHNEN("Keine Mirellen aus Lager!");
            TEXT_AUSGABE("Wie viele Tankeinheiten? ", 15, 50, 690, Weiss);
            // Cut by the Mirellen, then by the cash of a full load, which has the last word.
            vorgabe = f;
            if (MirellenFuer(long(vorgabe)) > Lager(10, p)) vorgabe = 5LL * Lager(10, p);
            if (30LL * f > Geld(p)) vorgabe = Ganzzahl(Geld(p) / 30.0);
        } else {
            TEXT_AUSGABE("Wie viele Tankeinheiten? ", 15, 50, 690, Weiss);
        }
        ZAHL_EINGABE(0, Long(f), 340, 690, 15, Weiss, 4, Vorgabe(vorgabe), n);
        if (Ergebnis < 0) return Befehlsende::Fertig;
    }

    const long e = Ergebnis;
    if (Geld(p) < 30LL * e) return BEFEHL_ABLEHNEN("Nicht genug Geld vorhanden!");
    if (super && MirellenFuer(e) > Lager(10, p)) return BEFEHL_ABLEHNEN("Nicht genug Mirellen vorhanden!");
    const int platz = super ? LadungSupersprit : LadungTank;
    schiff.Ladung(platz) = Integer(schiff.Ladung(platz) + e);
    schiff.Beladung = Integer(schiff.Beladung + e);
    if (AnzahlSpieler == 1) Addieren(Statistik(GekaufteTankeinheiten, EinzelspielerSpalte), e);
    Geld(p) -= Long(30 * e);
    if (super) Lager(10, p) = Integer(Lager(10, p) - MirellenFuer(e));
    return Befehlsende::Fertig;
}

Befehlsende frmTalvoran::BEFEHL_BETANKEN_AUF_SOL(Integer n) {
    Schiff& schiff = Schiffe(n);
    const Integer p = AktuellerSpieler;

    // Tested before anything is asked; the menu is not offered again.
    if (Geld(p) < 30) {
        TEXT_AUSGABE("Nicht genug Geld vorhanden!", 15, 50, 660, Weiss);
        return ABSCHLUSSPAUSE();
    }

    bool super = false;
    Flag ja = An;
    if (Erfindung(ErfindungSupersprit, p) != An) {
        // Normal fuel only.
        TEXT_AUSGABE("Kosten: 30       OK?", 15, 50, 660, Weiss);
        JA_NEIN_ABFRAGE(ja, 305, 660, 15, Weiss);
        if (Ergebnis != 1) return Befehlsende::Fertig;
    } else {
        // Normal fuel or super fuel for a ton of Mirellen.
        Unterauswahl.Leeren();
        Unterauswahl(1) = "Normaler Treibstoff";
        Unterauswahl(2) = "Supersprit         ";
        Long start = 1;
        AUSWAHL_EINGABE(Unterauswahl, 1, 2, 50, 660, 15, Weiss, start, BuchstabenKuerzel);
        if (Ergebnis < 1) return Befehlsende::Fertig;
        super = Ergebnis == 2;
        if (!super) {
            TEXT_AUSGABE("Kosten: 30       OK?", 15, 50, 690, Weiss);
            JA_NEIN_ABFRAGE(ja, 305, 690, 15, Weiss);
        } else {
            if (Lager(10, p) == 0) return BEFEHL_ABLEHNEN("Keine Mirellen aus Lager!");
            TEXT_AUSGABE("Kosten: 30 + 1t Mirellen   OK?", 15, 50, 690, Weiss);
            JA_NEIN_ABFRAGE(ja, 425, 690, 15, Weiss);
        }
        if (Ergebnis != 1) return Befehlsende::Fertig;
    }

    // One filling costs 30 SD, however much the tank takes.
    TankFuellen(schiff);
    schiff.SuperspritAktiv = super ? An : Aus;
    if (super) Lager(10, p) = Integer(Lager(10, p) - 1);
    Geld(p) -= 30;
    if (AnzahlSpieler == 1) Addieren(Statistik(GekaufteTankeinheiten, EinzelspielerSpalte), 1);
    SCHIFF_ANZEIGEN(n);
    return ABSCHLUSSPAUSE();
}

Befehlsende frmTalvoran::BEFEHL_BETANKEN_AN_STATION(Integer n) {
    Schiff& schiff = Schiffe(n);
    const Integer p = AktuellerSpieler;
    const bool superErfunden = Erfindung(ErfindungSupersprit, p) == An;

    // The first station at the planet with fuel units, of any owner; it may be the ship itself.
    // A player without super fuel can only take normal units, so for him the first station that
    // holds normal units serves; a station's counts never go below 0.
    Integer j = 0;
    for (int k = 1; k <= AnzahlSchiffe && j == 0; ++k) {
        const Schiff& s = Schiffe(k);
        if (!IstStation(s) || s.Zustand != ZustandGelandet || s.ZielStern != schiff.ZielStern) continue;
        const int einheiten = superErfunden ? s.Ladung(LadungTank) + s.Ladung(LadungSupersprit) : s.Ladung(LadungTank);
        if (einheiten > 0) j = Integer(k);
    }
    if (j == 0) {
        if (superErfunden) return Befehlsende::Fertig;
        return BEFEHL_ABLEHNEN("Nur Supersprit vorhanden!");
    }
    Schiff& station = Schiffe(j);

    bool super = false;
    if (!superErfunden) {
        // Normal fuel only.
        TEXT_AUSGABE("Tanken von TSR " + ZahlText(j) + " (Tankeinh.: " + ZahlText(station.Ladung(LadungTank)) + ")", 15,
                     50, 660, Weiss);
        Flag ja = An;
        JA_NEIN_ABFRAGE(ja, 70, 690, 15, Weiss);
        if (Ergebnis != 1) return Befehlsende::Fertig;
    } else {
        // The kinds the station holds; a station refuelling itself starts on normal fuel.
        TEXT_AUSGABE("Tanken von TSR " + ZahlText(j) + "       ", 15, 50, 630, Weiss);
        TEXT_AUSGABE("Normal: " + ZahlText(station.Ladung(LadungTank)) +
                         "    Super: " + ZahlText(station.Ladung(LadungSupersprit)),
                     15, 50, 660, Weiss);
        Unterauswahl.Leeren();
        Unterauswahl(1) = "Normaler Treibstoff";
        Unterauswahl(2) = "Supersprit         ";
        const Integer erster = station.Ladung(LadungTank) > 0 ? 1 : 2;
        const Integer letzter = station.Ladung(LadungSupersprit) > 0 ? 2 : 1;
        Long start = IstStation(schiff) ? erster : letzter;
        AUSWAHL_EINGABE(Unterauswahl, erster, letzter, 50, 690, 15, Weiss, start, BuchstabenKuerzel);
        if (Ergebnis < 1) return Befehlsende::Fertig;
        super = Ergebnis == 2;
    }

    // One filling costs the station one unit and the player nothing.
    TankFuellen(schiff);
    schiff.SuperspritAktiv = super ? An : Aus;
    const int platz = super ? LadungSupersprit : LadungTank;
    station.Ladung(platz) = Integer(station.Ladung(platz) - 1);
    SCHIFF_ANZEIGEN(n);
    return ABSCHLUSSPAUSE();
}

}  // namespace talvoran
