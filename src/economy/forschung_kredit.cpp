// Paying cash into research, and taking or repaying credit, for the player on turn.
#include "frame/frm_talvoran.h"
#include "platform/keymap.h"

namespace talvoran {

void frmTalvoran::FORSCHUNG_FINANZIEREN() {
    const int p = AktuellerSpieler;

    // Nothing is left to invent.
    bool alle = true;
    for (int i = ErfindungLaderaum; i <= ErfindungPortal; ++i)
        if (Erfindung(i, p) != An) alle = false;
    if (alle) {
        TEXT_AUSGABE("Keine Erfindung mehr möglich!"_a, 15, 50, 630, Weiss);
        DoEvents();
        Pause(1000);
        return;
    }

    // The field's maximum is the cash: research never drives it below 0.
    TEXT_AUSGABE("Wie viel?", 15, 50, 630, Weiss);
    ZAHL_EINGABE(0, Geld(p), 160, 630, 15, Weiss, 9, 0, 0);

    // The money goes from the cash into research.
    const Long a = Ergebnis;
    if (a < 1) return;
    Addieren(Geld(p), -a);
    Addieren(ForschungRest(p), -a);
}

void frmTalvoran::KREDIT_AUFNEHMEN_ABZAHLEN() {
    const int p = AktuellerSpieler;
    auto meldungMitPause = [&](const std::string& text, Integer y) {
        TEXT_AUSGABE(text, 15, 50, y, Weiss);
        DoEvents();
        Pause(1000);
    };

    // Both prompts are equally long, so either covers the other.
    Ergebnis = 1;
    TEXT_AUSGABE("Kredit aufnehmen ", 15, 50, 630, Weiss);
    TEXT_AUSGABE("Aktueller Kredit:" + RechtsBuendig(ZahlMitVorzeichenstelle(Kredit(p)), 6), 15, 50, 690, Weiss);

    // The direction: Up and Down toggle, Enter goes on, Esc leaves.
    TasteGedrueckt = Aus;
    for (;;) {
        TASTE_ABWARTEN();
        if (TastenCode == plat::vk::Up || TastenCode == plat::vk::Down) {
            Ergebnis = Ergebnis == 1 ? 2 : 1;
            TEXT_AUSGABE(Ergebnis == 2 ? "Kredit abbezahlen" : "Kredit aufnehmen ", 15, 50, 630, Weiss);
            TasteGedrueckt = Aus;
        } else if (TastenCode == plat::vk::Return) {
            break;
        } else if (TastenCode == plat::vk::Escape) {
            return;
        } else {
            TasteGedrueckt = Aus;
        }
    }

    if (Ergebnis == 1) {
        // At most 10000 SD owed in all.
        TEXT_AUSGABE("Wie viel?", 15, 50, 660, Weiss);
        ZAHL_EINGABE(0, 10000 - Kredit(p), 200, 660, 15, Weiss, 6, 0, 0);
        const Long a = Ergebnis;
        if (a < 1) return;
        Kredit(p) = Integer(Kredit(p) + a);
        Addieren(Geld(p), a);
        meldungMitPause("Kredit wurde aufgenommen!", 690);
        return;
    }

    // Repaying takes no more than the credit and no more than the cash.
    if (Kredit(p) == 0) {
        meldungMitPause("Kein Kredit vorhanden!", 660);
        return;
    }
    if (Geld(p) <= 0) {
        meldungMitPause("Sie haben kein Geld!", 660);
        return;
    }
    TEXT_AUSGABE("Wie viel?", 15, 50, 660, Weiss);
    ZAHL_EINGABE(0, Geld(p) > Kredit(p) ? Long(Kredit(p)) : Geld(p), 200, 660, 15, Weiss, 6, 0, 0);
    const Long a = Ergebnis;
    if (a < 1) return;
    Kredit(p) = Integer(Kredit(p) - a);
    Addieren(Geld(p), -a);
    meldungMitPause("Kredit wurde abbezahlt!", 690);
}

}  // namespace talvoran
