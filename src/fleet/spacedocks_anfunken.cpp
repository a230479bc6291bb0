// The spacedocks at SOL III: the player's queue in the message panel's region and the five jobs
// (build, hold, weapons, repair, DTW filter). A job is paid and applied at once; the round counts
// its rounds down and lets the ship out again.
#include "fleet/flotte.h"
#include "frame/frm_talvoran.h"
#include "platform/keymap.h"

namespace talvoran {

namespace {

bool IstFrachterOderTanker(const Schiff& s) {
    return s.TypKuerzel == "SST " || s.TypKuerzel == "TST ";
}
bool IstGrossfrachter(const Schiff& s) {
    return s.TypKuerzel == "XXL ";
}

// The largest hold a ship can be enlarged to; 0 for the types whose hold cannot grow.
int LaderaumGrenze(const frmTalvoran& f, const Schiff& s, int p) {
    if (IstFrachterOderTanker(s)) return f.Erfindung(ErfindungLaderaum, p) == An ? 120 : 90;
    if (IstStation(s)) return f.Erfindung(ErfindungStationLaderaum, p) == An ? 150 : 90;
    if (IstGrossfrachter(s)) return 300;
    return 0;
}

// The most weapons a ship can carry; 0 for the scout, which carries none.
int BewaffnungsGrenze(const frmTalvoran& f, const Schiff& s, int p) {
    if (IstKreuzer(s)) return f.Erfindung(ErfindungBewaffnung, p) == An ? 15 : 9;
    if (IstFrachterOderTanker(s)) return 4;
    if (IstStation(s)) return 6;
    if (IstGrossfrachter(s)) return 9;
    return 0;
}

// Only idle ships of the player at SOL III go into the docks; coupling plays no part.
bool IstKandidat(const frmTalvoran& f, int k, int auftrag, int p) {
    const Schiff& s = f.Schiffe(k);
    if (s.TypKuerzel.empty() || s.Besitzer != p || s.Zustand != ZustandGelandet || s.ZielStern != SolIII) return false;
    switch (auftrag) {
        case WerftLaderaum:
            return s.Laderaum < LaderaumGrenze(f, s, p);
        case WerftBewaffnung:
            return s.Bewaffnung < BewaffnungsGrenze(f, s, p);
        case WerftReparatur:
            return s.Schaden > 0;
        default:  // the DTW filter; a station never gets one
            return !IstStation(s) && s.TankGroesse == 30;
    }
}

// A repair's price per percent of damage, tested in this order; the large freighter is dearest.
Long Reparaturkosten(const Schiff& s) {
    const int d = s.Schaden;
    if (s.TypKuerzel == "SST ") return 9 * d;
    if (IstKreuzer(s)) return 7 * d;
    if (IstScout(s)) return Long(Ganzzahl(3.5 * d));
    if (IstTanker(s)) return 8 * d;
    if (IstStation(s)) return 18 * d;
    return 80 * d;
}

// The word the queue shows for a ship's job.
const char* AuftragsWort(Integer zustand) {
    switch (zustand) {
        case ZustandWerftBau:
            return "in Bau";
        case ZustandWerftLaderaum:
            return "Laderaum";
        case ZustandWerftBewaffnung:
            return "Bewaffnung";
        case ZustandWerftReparatur:
            return "Reparatur";
        default:
            return "DTW-Filter";
    }
}

}  // namespace

void frmTalvoran::SPACEDOCKS_ANFUNKEN() {
    const int p = AktuellerSpieler;
    const int werftplaetze = Erfindung(ErfindungSpacedocks, p) == An ? 7 : 5;
    // Refusals stand for a second; the pause itself lets no events through.
    auto sekundePause = [&] {
        DoEvents();
        Pause(1000);
    };
    auto nichtGenugGeld = [&](Integer y) {
        TEXT_AUSGABE("Nicht genug Geld vorhanden!", 15, 50, y, Weiss);
        sekundePause();
    };
    // Jobs 2 to 4 take a fifth longer once the player has sold Flopse (goods 16).
    auto dauerRegel = [&](Schiff& s) {
        if (Statistik(16, p) > 0) s.Restdauer = Integer(s.Restdauer + s.Restdauer / 5);
    };

    // The queue, where the message panel stands; the turn loop draws the messages again afterwards.
    // The title's blanked background cuts the top edge of the outline.
    KastenFuellen(502, 244, 998, 738, Schwarz);
    RahmenZeichnen(510, 260, 990, 280 + 30 * werftplaetze, Gelb);
    TEXT_AUSGABE("Spacedocks", 15, 670, 250, Gelb);
    if (Werftliste(1, p) == 0) {
        TEXT_AUSGABE("Spacedocks sind unbeschäftigt"_a, 15, 550, 275, Gelb);
    } else {
        for (int i = 1; i <= werftplaetze; ++i) {
            const Integer s = Werftliste(i, p);
            if (s <= 0) continue;
            const Schiff& schiff = Schiffe(s);
            TEXT_AUSGABE(SchiffsName(schiff, s) + ": " + ZahlText(schiff.Restdauer) + " Runden,  " +
                             AuftragsWort(schiff.Zustand),
                         15, 520, Integer(245 + 30 * i), Gelb);
        }
    }
    DoEvents();
    // Every job puts its ship into the queue, so a full queue takes none.
    if (Werftliste(werftplaetze, p) > 0) {
        TEXT_AUSGABE("Spacedocks sind ausgelastet!", 15, 50, 630, Weiss);
        sekundePause();
        return;
    }

    // The DTW filter is offered only once the quest is complete (stage 5).
    Long auftragStart = 1;
    AUSWAHL_EINGABE(WerftAuftrag, 1, Integer(4 + DTWStufe / 5), 50, 600, 15, Weiss, auftragStart, BuchstabenKuerzel);
    if (Ergebnis == -1) return;
    const int auftrag = Ergebnis;

    // Build: SCHIFF_NEU creates, queues and charges, or refuses when no record is free.
    if (auftrag == WerftBauen) {
        TEXT_AUSGABE("Typ: ", 15, 50, 630, Weiss);
        Long typStart = 1;
        const Integer letzterTyp = Erfindung(ErfindungGrossfrachter, p) == An ? TypGrossfrachter : TypRaumstation;
        AUSWAHL_EINGABE(SchiffTypName, 1, letzterTyp, 120, 630, 15, Weiss, typStart, BuchstabenKuerzel);
        if (Ergebnis == -1) return;
        const Integer typ = Integer(Ergebnis);
        // The price right-aligned in five columns.
        TEXT_AUSGABE("Kosten: " + RechtsBuendig(ZahlText(SchiffPreis(typ)), 5) + "    OK?", 15, 50, 660, Weiss);
        Flag ja = An;
        JA_NEIN_ABFRAGE(ja, 305, 660, 15, Weiss);
        if (Ergebnis != 1) return;
        if (Geld(p) < SchiffPreis(typ)) {
            nichtGenugGeld(690);
            return;
        }
        SCHIFF_NEU(typ);
        return;
    }

    // Jobs 2 to 5: the player picks one of the candidates, in record order, with Up and Down.
    auto kandidat = [&](int k) { return IstKandidat(*this, k, auftrag, p); };
    int k = 1;
    while (k <= AnzahlSchiffe && !kandidat(k)) ++k;
    if (k > AnzahlSchiffe) {
        TEXT_AUSGABE("Kein Schiff auf Sol III!", 15, 50, 630, Weiss);
        sekundePause();
        return;
    }
    TEXT_AUSGABE("Schiff wählen!"_a, 15, 50, 630, Weiss);
    SCHIFF_ANZEIGEN(Integer(k));
    TasteGedrueckt = Aus;
    do {
        Fenster.WaitPoll();
        if (TasteGedrueckt != An) continue;
        if (TastenCode == plat::vk::Escape) return;
        if (TastenCode == plat::vk::Up || TastenCode == plat::vk::Down) {
            // The flag is cleared before the redraw: a key posted meanwhile takes the ship shown.
            TasteGedrueckt = Aus;
            const int schritt = TastenCode == plat::vk::Up ? 1 : -1;
            do {
                k += schritt;
                if (k > AnzahlSchiffe) k = 1;
                if (k < 1) k = AnzahlSchiffe;
            } while (!kandidat(k));
            SCHIFF_ANZEIGEN(Integer(k));
        } else if (TastenCode != plat::vk::Return) {
            TasteGedrueckt = Aus;
        }
    } while (TasteGedrueckt != An);

    Schiff& s = Schiffe(k);
    const Integer schiffNr = Integer(k);
    auto zahlungBuchen = [&](Long betrag, int zeile) {
        Addieren(Geld(p), -betrag);
        if (AnzahlSpieler == 1) {
            Addieren(Statistik(WerftZahlungen, EinzelspielerSpalte), betrag);
            Addieren(Statistik(zeile, EinzelspielerSpalte), betrag);
        }
    };

    switch (auftrag) {
        // Hold extension: 10 SD a ton, a round for every 5 t begun.
        case WerftLaderaum: {
            const int frei = LaderaumGrenze(*this, s, p) - s.Laderaum;
            TEXT_AUSGABE("Erweitern um     t", 15, 50, 660, Weiss);
            TEXT_AUSGABE("1t für 10 SD"_a, 15, 50, 690, Weiss);
            ZAHL_EINGABE(0, frei, 203, 660, 15, Weiss, 4, Integer(frei), 0);
            if (Ergebnis < 1) return;
            const Long n = Ergebnis;
            if (10 * n > Geld(p)) {
                nichtGenugGeld(690);
                return;
            }
            s.Zustand = ZustandWerftLaderaum;
            s.Restdauer = Integer((n + 4) / 5);
            dauerRegel(s);
            WERFTLISTE_EINREIHEN(schiffNr);
            zahlungBuchen(10 * n, WerftZahlungLaderaum);
            s.Laderaum = Integer(s.Laderaum + n);
            return;
        }
        // Weapons: 85 SD and two rounds each.
        case WerftBewaffnung: {
            const int frei = BewaffnungsGrenze(*this, s, p) - s.Bewaffnung;
            TEXT_AUSGABE("Erweitern um", 15, 50, 660, Weiss);
            TEXT_AUSGABE("1 für 85 SD"_a, 15, 50, 690, Weiss);
            ZAHL_EINGABE(0, frei, 194, 660, 15, Weiss, 3, Integer(frei), 0);
            if (Ergebnis < 1) return;
            const Long n = Ergebnis;
            if (85 * n > Geld(p)) {
                nichtGenugGeld(690);
                return;
            }
            s.Zustand = ZustandWerftBewaffnung;
            s.Restdauer = Integer(2 * n);
            dauerRegel(s);
            WERFTLISTE_EINREIHEN(schiffNr);
            zahlungBuchen(85 * n, WerftZahlungBewaffnung);
            s.Bewaffnung = Integer(s.Bewaffnung + n);
            return;
        }
        // Repair: the cash is tested before the question.
        case WerftReparatur: {
            const int d = s.Schaden;
            const Long c = Reparaturkosten(s);
            if (c > Geld(p)) {
                nichtGenugGeld(660);
                return;
            }
            // The cost with its sign blank, right-aligned in six columns.
            TEXT_AUSGABE("Kosten:" + RechtsBuendig(ZahlMitVorzeichenstelle(c), 6) + "     OK?", 15, 50, 660, Weiss);
            Flag ja = An;
            JA_NEIN_ABFRAGE(ja, 315, 660, 15, Weiss);
            if (Ergebnis != 1) return;
            s.Zustand = ZustandWerftReparatur;
            s.Restdauer = Integer((d + 4) / 5);
            dauerRegel(s);
            WERFTLISTE_EINREIHEN(schiffNr);
            zahlungBuchen(c, WerftZahlungReparatur);
            s.Schaden = 0;
            return;
        }
        // DTW filter: 200 SD, always three rounds; the tank grows to 40 and is filled.
        default: {
            if (Geld(p) < 200) {
                nichtGenugGeld(690);
                return;
            }
            TEXT_AUSGABE("Kosten: 200        OK?", 15, 50, 660, Weiss);
            Flag ja = An;
            JA_NEIN_ABFRAGE(ja, 320, 660, 15, Weiss);
            if (Ergebnis != 1) return;
            s.Zustand = ZustandWerftDTWFilter;
            s.Restdauer = 3;
            WERFTLISTE_EINREIHEN(schiffNr);
            zahlungBuchen(200, WerftZahlungDTW);
            s.TankGroesse = 40;
            s.Treibstoff = 40.0f;
            return;
        }
    }
}

}  // namespace talvoran
