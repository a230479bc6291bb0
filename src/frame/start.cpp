// From the window's load to the first action menu: caption, start timer, intro and the start question.
#include "frame/frm_talvoran.h"

namespace talvoran {

#ifndef TALVORAN_VERSION_MAJOR
#define TALVORAN_VERSION_MAJOR 3
#define TALVORAN_VERSION_MINOR 0
#define TALVORAN_VERSION_REVISION 6
#endif

void frmTalvoran::Form_Load() {
    Cls();
    Fenster.SetCaption("Talvoran    V" + std::to_string(TALVORAN_VERSION_MAJOR) + "." +
                       std::to_string(TALVORAN_VERSION_MINOR) + ".0." + std::to_string(TALVORAN_VERSION_REVISION));
    Fenster.SetTimer(plat::TimerId::Start, 100, true);
}

void frmTalvoran::tmrStart_Timer() {
    // The start timer fires once; from here on this call runs the whole game.
    Fenster.SetTimer(plat::TimerId::Start, 100, false);
    SoundAn = An;
    ProduktionAn = An;

    // The intro tune starts whatever the switches say.
    Mci.MCI_Play(Long(Fenster.WindowHandle()), ProgrammOrdner() + "Musik/EinleitungTalvoran.mid", 0);

    // The title, letter by letter; no key shortens it.
    const std::string titel = "  T  A  L  V  O  R  A  N  ";
    const std::string linie(26, '=');
    for (int i = 1; i <= 26; ++i) {
        TEXT_AUSGABE(titel.substr(std::size_t(i - 1), 1), 20, Integer(288 + 16 * i), 30, Gruen);
        TEXT_AUSGABE(linie.substr(std::size_t(i - 1), 1), 20, Integer(288 + 16 * i), 60, Gruen);
        DoEvents();
        Pause(100);
    }

    // The story, framed by blanks so that it scrolls in from the right and out to the left.
    const std::string geschichte = Leerzeichen(64) + "2000 Jahre nach Entdeckung des Stellardrives besteht auf der Erde"_a +
                                   " eine chronische Nachfrage nach allem, was das Leben so lebenswert "_a +
                                   "macht. Steigen Sie ein in den Wettbewerb um die Versorgung der "_a +
                                   "Erdbevölkerung! Bauen Sie ein Handelsnetz auf! Die Regierung von "_a +
                                   "SOL III subventioniert Ihren Start!"_a + Leerzeichen(90);

    // The story box; a key pressed during the title is forgotten here.
    RahmenZeichnen(120, 150, 900, 190, Gruen);
    DoEvents();
    TasteGedrueckt = Aus;

    // The ticker: one character a step, the pirate ship one pixel every 50 ms.
    const int schritte = int(geschichte.size()) - 64;
    for (int i = 1; i <= schritte; ++i) {
        TEXT_AUSGABE(geschichte.substr(std::size_t(i - 1), 64), 15, 125, 160, Gruen);
        DoEvents();
        for (int k = 0; k < 3; ++k) {
            BildKopieren("Piraten", 1030 - k - 3 * i, 80);
            DoEvents();
            Pause(50);
        }
        DoEvents();
        // The key stays posted; the next field clears it.
        if (TasteGedrueckt == An) break;
    }

    // The intro is over: its tune ends, and every selection from now on picks by initial.
    Mci.MCI_Stop();
    // One character, not a literal: GCC 12 at -O3 takes the literal's copy for an overlapping one.
    BuchstabenKuerzel(1).assign(1, '*');

    // The start question; the intro stays on screen.
    TEXT_AUSGABE("Neues Spiel?", 15, 120, 230, Rot);
    Flag vorgabe = An;
    JA_NEIN_ABFRAGE(vorgabe, 300, 230, 15, Rot);

    // On "nein": load a saved game and run the round that was pending when it was saved.
    if (Ergebnis == 2) {
        SPIEL_LADEN();
        if (Ergebnis != -1) {
            RUNDE_AUSWERTEN();
            MELDUNGEN_ANZEIGEN();
            LAGER_ANZEIGEN();
            TEXT_AUSGABE(RangTitel(Rang(1)) + "  " + SpielerName(1), 15, 30, 28, Gelb);
            SPIELZUEGE();
            return;
        }
    }

    // Anything else, and a load that found nothing or was cancelled: a new game.
    NEUES_SPIEL();
    SPIELZUEGE();
}

}  // namespace talvoran
