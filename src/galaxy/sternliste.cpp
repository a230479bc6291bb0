// The star list: the player browses the planets with the map cursor; the left panel shows the
// planet under it with its distance, goods, stock and production, the headquarters, the ships and
// traders standing there, and a portal. A click on the star map moves the cursor too.
#include <cstdio>

#include "galaxy/kartencursor.h"

namespace talvoran {

namespace {

// A figure in its shortest form, up to seven significant digits, with the German decimal comma:
// 575 hundredths read "5,75", 900 read "9".
std::string KurzeZahl(Single wert) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", double(wert));
    std::string s = text;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

// The small picture of a ship row; there is no tanker picture.
std::string KleinesBild(const Schiff& s) {
    if (s.TypKuerzel == "SST ") return "FrachterKlein";
    if (s.TypKuerzel == "FSS ") return s.Besitzer == BesitzerPiraten ? "PiratenKlein" : "KreuzerKlein";
    if (s.TypKuerzel == " XS ") return "ScoutKlein";
    if (s.TypKuerzel == "TSR ") return "RaumstationKlein";
    if (s.TypKuerzel == "TST ") return "FrachterKlein";
    return "GroßfrachterKlein"_a;
}

}  // namespace

void frmTalvoran::STERNLISTE() {
    KartenCursor cursor;

    // The planet panel of the planet under the cursor, in the left panel.
    auto planetentafel = [&](int p) {
        KastenFuellen(22, 92, 488, 548, Schwarz);
        TEXT_AUSGABE(PlanetenName(p), 15, 30, 120, Magenta);
        // A distance of four digits does not fit the field: then it follows the colon directly.
        const Integer d = ENTFERNUNG(SolIII, Integer(p));
        TEXT_AUSGABE("Entf.:" + (d < 1000 ? RechtsBuendig(ZahlMitVorzeichenstelle(d), 4) : ZahlText(d)), 15, 340, 120,
                     Magenta);
        if (p == SolIII) return;

        const Stern& stern = Sterne(p);
        if (stern.Produktion <= 0) {
            TEXT_AUSGABE("-- noch unerforscht --", 15, 40, 150, Magenta);
            return;
        }
        TEXT_AUSGABE("Ware:         " + WarenName(stern.Ware), 15, 40, 150, Magenta);
        if (Schiffe(Piratenhauptquartier).ZielStern == p) {
            TEXT_AUSGABE("Piratenhauptquartier", 15, 40, 180, Magenta);
        } else {
            TEXT_AUSGABE("Lagerbestand: " + KurzeZahl(Single(stern.Bestand) / 100.0f), 15, 40, 180, Magenta);
            TEXT_AUSGABE("Produktion:   " + KurzeZahl(Single(stern.Produktion) / 100.0f), 15, 40, 210, Magenta);
        }

        // Pictures of neighbouring rows alternate between x 400 and 440 so that they do not
        // cover each other; nothing limits the number of rows.
        int y = 220;
        for (int i = 1; i <= AnzahlSchiffe; ++i) {
            const Schiff& s = Schiffe(i);
            if (s.TypKuerzel.empty() || s.ZielStern != p) continue;
            if (s.Zustand != ZustandGelandet && s.Zustand != ZustandAngriff) continue;
            y += 22;
            TEXT_AUSGABE(s.TypKuerzel + RechtsBuendig(ZahlMitVorzeichenstelle(i), 4) + " (Eigent. " +
                             SpielerName(s.Besitzer) + ")",
                         15, 40, Integer(y), Magenta);
            BildKopieren(KleinesBild(s), 440 - 20 * (y % 4), y - 6);
        }
        for (int i = ErsterHaendler; i <= LetzterHaendler; ++i) {
            const Schiff& s = Schiffe(i);
            if (s.ZielStern != p || s.Zustand != ZustandGelandet) continue;
            y += 22;
            TEXT_AUSGABE("HSZ   " + ZahlMitVorzeichenstelle(i - 1003) + " (Eigent. Händler)"_a, 15, 40, Integer(y),
                         Magenta);
            BildKopieren("HändlerKlein"_a, 440 - 20 * (y % 4), y - 6);
        }
        if (stern.Portal == An) BildKopieren("PortalKlein", 380, 165);
    };

    // Opening: at the clicked planet (its panel follows in the first pass), or at SOL III.
    SetzeFuellungVoll(false);
    if (KlickStern >= 1) {
        cursor.CursorStern = Integer(KlickStern);
        MARKE_ZEICHNEN(cursor.CursorStern, Weiss);
    } else {
        cursor.CursorStern = SolIII;
        MARKE_ZEICHNEN(SolIII, Weiss);
        KastenFuellen(22, 92, 488, 548, Schwarz);
        TEXT_AUSGABE(PlanetenName(SolIII), 15, 30, 120, Magenta);
        TEXT_AUSGABE("Entf.:   0", 15, 340, 120, Magenta);
    }
    DoEvents();
    TasteGedrueckt = Aus;
    BildschirmName = "STERNLIST";

    // Each pass takes one input: the clicked planet of the opening, else a map pick (a key posted
    // with it is not applied), else the key.
    KartenWarteschleife(
        *this, [&] { return KlickStern > 0 || KlickKarte > 0; },
        [&] {
            if (KlickStern > 0) {
                // The cursor already stands there.
            } else if (KlickKarte > 0) {
                CURSOR_KARTENWAHL(cursor, Integer(KlickKarte));
                KlickKarte = -1;
            } else {
                CURSOR_TASTE(cursor, TastenCode);
            }
            planetentafel(cursor.CursorStern);
            KlickStern = -1;
        });
    BildschirmName = "UNKNOWN";
}

}  // namespace talvoran
