// A new ship for the player on turn: the first free record, a place in the spacedock queue, the
// type's starting values and its price.
#include <array>
#include <cstdint>

#include "frame/frm_talvoran.h"

namespace talvoran {

void frmTalvoran::SCHIFF_NEU(Integer SchiffTyp) {
    const int p = AktuellerSpieler;

    // Freed records are taken first, so record numbers stay low.
    int i = 1;
    while (i < GesperrterSchiffsplatz && !Schiffe(i).TypName.empty()) ++i;

    // Record 1000 is never used: nothing is created, charged or queued.
    if (i == GesperrterSchiffsplatz) {
        TEXT_AUSGABE("Zu viele Schiffe!", 15, 50, 630, Weiss);
        DoEvents();
        Pause(1000);
        return;
    }

    // The highest record in use grows with the new ship.
    if (i > AnzahlSchiffe) AnzahlSchiffe = Integer(i);

    // The new ship waits in the spacedock queue.
    WERFTLISTE_EINREIHEN(Integer(i));

    // The type's code, years in the spacedocks, hold and weapons.
    struct Typwerte {
        const char* kuerzel;
        Integer restdauer;
        Integer laderaum;
        Integer bewaffnung;
    };
    static const std::array<Typwerte, 6> typen = {{
        {"SST ", 10, 10, 0},
        {"TST ", 10, 10, 0},
        {"FSS ", 16, 0, 4},
        {" XS ", 16, 0, 0},
        {"TSR ", 19, 90, 0},
        {"XXL ", 25, 200, 0},
    }};
    const Typwerte& w = typen.at(std::size_t(SchiffTyp - 1));
    Schiff& s = Schiffe(i);
    s.TypKuerzel = w.kuerzel;
    s.Restdauer = w.restdauer;
    s.Laderaum = w.laderaum;
    s.Bewaffnung = w.bewaffnung;

    // The price is charged at once; cash may become negative.
    const Integer preis = SchiffPreis(SchiffTyp);
    Addieren(Geld(p), -preis);
    if (AnzahlSpieler == 1) {
        Addieren(Statistik(WerftZahlungen, EinzelspielerSpalte), preis);
        Addieren(Statistik(WerftZahlungBau, EinzelspielerSpalte), preis);
    }

    // Every other field, so that nothing of a former ship in this record remains.
    s.TypName = SchiffTypName(SchiffTyp);
    s.Treibstoff = 30.0f;
    s.TankGroesse = 30;
    s.SuperspritAktiv = Aus;
    s.Schaden = 0;
    s.Zustand = ZustandWerftBau;
    s.ZielStern = SolIII;
    s.Besitzer = Integer(p);
    s.Partner = 0;
    s.HerkunftStern = 0;
    s.Beladung = 0;
    for (int l = 1; l <= 25; ++l) s.Ladung(l) = 0;

    // A player who has sold Flopse (goods 16) waits a fifth longer for the ship.
    if (Statistik(16, p) > 0) s.Restdauer = Integer(s.Restdauer + Ganzzahl(s.Restdauer / 5.0));
}

// The queue stays ascending: the ship goes behind the last smaller record, the larger ones move up.
// The last usable slot is overwritten, which is why callers insert only into a queue with room.
void frmTalvoran::WERFTLISTE_EINREIHEN(Integer SchiffNr) {
    const int p = AktuellerSpieler;
    const int plaetze = Erfindung(ErfindungSpacedocks, p) == An ? 7 : 5;
    for (int k = plaetze; k >= 2; --k) {
        const Integer davor = Werftliste(k - 1, p);
        if (davor > 0 && davor < SchiffNr) {
            Werftliste(k, p) = SchiffNr;
            break;
        }
        if (davor > 0) Werftliste(k, p) = davor;
        if (k == 2) Werftliste(1, p) = SchiffNr;
    }
}

}  // namespace talvoran
