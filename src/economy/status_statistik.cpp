// The status screen's statistics pages behind the fleet list: net assets, the rating, the tons
// sold and the pirates defeated; in a one-player game a further page with the counters that only
// such a game keeps.
#include "frame/frm_talvoran.h"
#include "platform/keymap.h"

namespace talvoran {

namespace {

// A number in a field of n characters; a number too wide for it is written unpadded.
std::string Feld(long long wert, std::size_t n) {
    return RechtsBuendig(ZahlText(wert), n);
}

long long Frachtwert(const frmTalvoran& f, const Schiff& s) {
    long long summe = 0;
    for (int g = 1; g <= 20; ++g) summe += (long long)f.MarktPreis(g) * s.Ladung(g);
    return summe;
}

// The rating of player p. Unlike the worth of the promotions it does not subtract the credit.
long long Bewertung(const frmTalvoran& f, int p) {
    long long summe = f.Geld(p);
    for (int n = 1; n <= f.AnzahlSchiffe; ++n) {
        const Schiff& s = f.Schiffe(n);
        if (s.TypKuerzel.empty() || s.Besitzer != p) continue;
        const long long w = s.Bewaffnung, l = s.Laderaum;
        long long basis = 400, dazu = 0;
        if (s.TypKuerzel == "SST ") {
            basis = 1000 + 10 * (l - 10) + 50 * w;
            dazu = Frachtwert(f, s);
        } else if (s.TypKuerzel == "TST ") {
            basis = 900 + 10 * (l - 10) + 50 * w;
            dazu = 30LL * s.Ladung(LadungTank);
        } else if (s.TypKuerzel == "FSS ") {
            basis = 750 + 70 * (w - 4);
        } else if (s.TypKuerzel == "TSR ") {
            basis = 2000 + 50 * w;
            dazu = Frachtwert(f, s) + 30LL * s.Ladung(LadungTank);
        }
        // The damaged hull is rounded into the total at once, before its load is added.
        summe = Runden(double(summe) + double(basis) * (1.0 - s.Schaden / 100.0));
        summe += dazu;
    }
    for (int g = 1; g <= 20; ++g) summe += (long long)f.MarktPreis(g) * f.Lager(g, p);
    // Inventions 1 to 12 only: the millionaire flag is none.
    long long c = 0;
    for (int i = 1; i <= 12; ++i) c += f.Erfindung(i, p) == An;
    return summe + 2500 * c * c;
}

// a over b in per mille, written as a percentage with one decimal: 123 per mille is "12,3 %".
std::string Anteil(long long a, long long b) {
    // The round processing counts the capacity before any spacedock time, so b is 0 only in a
    // damaged game; it then shows no share rather than dividing by zero.
    long long q = 0;
    if (b != 0) {
        q = 1000 * a / b;
        if ((1000 * a) % b != 0 && ((1000 * a < 0) != (b < 0))) --q;  // Int rounds down
    }
    const std::string z = ZahlText(q);
    if (z.size() == 1) return "0," + z + " %";
    return z.substr(0, z.size() - 1) + "," + z.back() + " %";
}

void EinzelspielerSeite(frmTalvoran& f) {
    auto wert = [&](int zeile) { return (long long)f.Statistik(zeile, EinzelspielerSpalte); };
    f.KastenFuellen(502, 245, 998, 738, Schwarz);
    f.TEXT_AUSGABE("Weitere Informationen:", 15, 510, 250, Rot);

    struct Zeile {
        Integer y;
        const char* text;
        int zeile;
    };
    const Zeile betraege[] = {
        {275, "Gesamterlös aus Verkauf:    ", Gesamterloes},
        {300, "Zahlungen für Wareneinkauf: ", Wareneinkauf},
        {325, "Steuerzahlungen:            ", Steuern},
        {350, "Gebühren für Raumfahrthafen:", Hafengebuehren},
        {375, "Zahlungen an die Spacedocks:", WerftZahlungen},
        {396, "  davon für Bau:            ", WerftZahlungBau},
        {417, "  davon für Laderaum:       ", WerftZahlungLaderaum},
        {438, "  davon für Bewaffnung:     ", WerftZahlungBewaffnung},
        {459, "  davon für Reperatur:      ", WerftZahlungReparatur},
    };
    for (const Zeile& z : betraege) f.TEXT_AUSGABE(Ansi(z.text) + Feld(wert(z.zeile), 9) + " SD", 15, 510, z.y, Rot);
    // The filter is offered only once the quest is done.
    if (f.DTWStufe == 5)
        f.TEXT_AUSGABE("  davon für DTW-Filter:     "_a + Feld(wert(WerftZahlungDTW), 9) + " SD", 15, 510, 480, Rot);

    // Without spacedock time there is no base for the shares.
    if (wert(WerftZeit) == 0) return;

    f.TEXT_AUSGABE("Auslastung der Spacedocks: " + RechtsBuendig(Anteil(wert(WerftZeit), wert(WerftKapazitaet)), 12),
                   15, 510, 505, Rot);
    const Zeile anteile[] = {
        {526, "  davon am Bau:            ", WerftZeitBau},
        {547, "  davon am Laderaum:       ", WerftZeitLaderaum},
        {568, "  davon an der Bewaffnung: ", WerftZeitBewaffnung},
        {589, "  davon an der Reperatur:  ", WerftZeitReparatur},
    };
    for (const Zeile& z : anteile)
        f.TEXT_AUSGABE(z.text + RechtsBuendig(Anteil(wert(z.zeile), wert(WerftZeit)), 12), 15, 510, z.y, Rot);
    if (f.DTWStufe == 5)
        f.TEXT_AUSGABE("  davon am DTW-Filter:     " + RechtsBuendig(Anteil(wert(WerftZeitDTW), wert(WerftZeit)), 12),
                       15, 510, 610, Rot);

    f.TEXT_AUSGABE("Gekaufte Tankeinheiten:     " + Feld(wert(GekaufteTankeinheiten), 9) + " TE", 15, 510, 635, Rot);
    f.TEXT_AUSGABE("Anzahl abgebrannter Waren:  " + Feld(wert(AbgebrannteWaren), 9) + " t", 15, 510, 660, Rot);
    f.TEXT_AUSGABE("Anzahl verlorener Schiffe:  " + Feld(wert(VerloreneSchiffe), 9), 15, 510, 685, Rot);
    f.TEXT_AUSGABE("Anzahl geraubter Waren:     " + Feld(wert(GeraubteWaren), 9) + " t", 15, 510, 710, Rot);
}

}  // namespace

bool frmTalvoran::STATUS_STATISTIK(Long Anzahl) {
    const int p = AktuellerSpieler;
    for (;;) {
        // The statistics page; the fleet list has left the gap above the panel restored.
        KastenFuellen(502, 245, 998, 738, Schwarz);
        const long long bewertung = Bewertung(*this, p);
        TEXT_AUSGABE("Vermögen:       "_a + Feld((long long)Geld(p) - Kredit(p), 10), 15, 510, 250, Rot);
        TEXT_AUSGABE("Bewertung:      " + Feld(bewertung, 10), 15, 510, 275, Rot);
        TEXT_AUSGABE("Anzahl Schiffe: " + Feld(Anzahl, 10), 15, 510, 300, Rot);
        TEXT_AUSGABE("Verkaufte Waren:", 15, 510, 325, Rot);
        for (int g = 1; g <= 20; ++g) {
            // Each goods keeps its own row, so goods never sold leave gaps.
            if (Statistik(g, p) <= 0) continue;
            const std::string name = WarenName(g) + ": ";
            const std::size_t breite = name.size() < 28 ? 28 - name.size() : 0;
            TEXT_AUSGABE(name + Feld(Statistik(g, p), breite), 12, 541, Integer(330 + 18 * g), Rot);
        }
        TEXT_AUSGABE("Piraten besiegt:" + Feld(Statistik(PiratenBesiegt, p), 10), 15, 510, 710, Rot);

        DoEvents();
        AUF_TASTE_WARTEN();
        if (TastenCode == plat::vk::Prior) return true;
        if (AnzahlSpieler != 1) return false;

        // The one-player page; PageUp there shows the statistics page again.
        EinzelspielerSeite(*this);
        DoEvents();
        AUF_TASTE_WARTEN();
        if (TastenCode != plat::vk::Prior) return false;
    }
}

}  // namespace talvoran
