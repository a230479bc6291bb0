// The target chooser of the ship order "Start": the map cursor starts on the ship's planet; the
// action box describes the planet under it and gives its distance from the ship. Enter hands the
// planet back in Ergebnis, Esc hands back -1. It takes no clicks and changes no game data.
#include "galaxy/kartencursor.h"
#include "platform/keymap.h"

namespace talvoran {

void frmTalvoran::ZIELAUSWAHL(Integer SchiffNr) {
    const Integer p0 = Schiffe(SchiffNr).ZielStern;
    KartenCursor cursor;
    cursor.CursorStern = p0;

    // Padded to 35 characters, which blanks a longer description printed there before; a longer
    // one is printed in full.
    auto beschreibung = [&](int p) {
        std::string text = PlanetenName(p);
        const Stern& s = Sterne(p);
        if (p == SolIII) {
            // The name line alone.
        } else if (s.Produktion == 0) {
            text += " (Prod. unbek.)";
        } else if (Schiffe(Piratenhauptquartier).ZielStern == p) {
            text += " (Hauptquartier)";
        } else {
            // Whole tons, rounded down.
            text += " (" + ZahlText(Ganzzahl(s.Bestand / 100.0)) + "t " + WarenName(s.Ware) + ")";
        }
        TEXT_AUSGABE(LinksBuendig(text, 35), 15, 50, 660, Weiss);
    };

    // The clicks post nothing here: BildschirmName stays as the turn loop set it.
    SetzeFuellungVoll(false);
    MARKE_ZEICHNEN(p0, Weiss);
    beschreibung(p0);
    TEXT_AUSGABE("Entfernung:   0", 15, 50, 690, Weiss);
    TasteGedrueckt = Aus;

    KartenWarteschleife(
        *this, [] { return false; },
        [&] {
            CURSOR_TASTE(cursor, TastenCode);
            beschreibung(cursor.CursorStern);
            // A distance of four digits follows "Entfernung: " without blanks in front.
            const Integer d = cursor.CursorStern == p0 ? Integer(0) : ENTFERNUNG(p0, cursor.CursorStern);
            TEXT_AUSGABE("Entfernung: " + RechtsBuendig(ZahlText(d), 3), 15, 50, 690, Weiss);
        });
    Ergebnis = TastenCode == plat::vk::Escape ? -1 : cursor.CursorStern;
}

}  // namespace talvoran
