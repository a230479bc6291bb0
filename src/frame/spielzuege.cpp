// The turn loop with its action menu, the turn clock, skipping years, the save request, the quit
// dialogue and the window's close query. The start timer's handler stays in SPIELZUEGE until the
// program ends.
#include "frame/frm_talvoran.h"

namespace talvoran {

namespace {

// The turn clock at (370, 50): the seconds with their sign position, four characters wide.
void UhrZeigen(frmTalvoran& f) {
    f.TEXT_AUSGABE(RechtsBuendig(ZahlMitVorzeichenstelle(f.RestZeit), 4), 15, 370, 50, Gelb);
}

// A turn with a time limit begins: the clock runs from the given seconds.
void UhrStarten(frmTalvoran& f, int sekunden) {
    f.RestZeit = Integer(sekunden);
    f.Fenster.SetTimer(plat::TimerId::Zeit, 1000, true);
    f.TEXT_AUSGABE("Zeit:", 15, 300, 50, Gelb);
    UhrZeigen(f);
}

// The header line of the player on turn; the trailing blanks erase a longer former name.
void RangZeile(frmTalvoran& f, int spieler) {
    f.TEXT_AUSGABE(f.RangTitel(f.Rang(spieler)) + "  " + f.SpielerName(spieler) + Leerzeichen(10), 15, 30, 28, Gelb);
}

const std::string& WeiterZumSpieler() {
    static const std::string text = "Weiter zum nächsten Spieler"_a;
    return text;
}

const std::string& WeiterZumJahr() {
    static const std::string text = "Weiter zum nächsten Jahr   "_a;
    return text;
}

// Entry 1, or a clock that ran out: the next player, or the year's rounds and player 1 again.
void ZugBeenden(frmTalvoran& f) {
    f.Fenster.SetTimer(plat::TimerId::Zeit, 1000, false);
    if (f.AktuellerSpieler == f.AnzahlSpieler) {
        if (f.AnzahlSpieler > 1) f.MenueTexte(1) = WeiterZumSpieler();
        // Skipped years run with AussetzenJahre still set, so that they neither draw the market
        // board nor play a tune; only the last round does.
        const int jahre = f.AussetzenJahre;
        for (int i = 1; i <= jahre; ++i) f.RUNDE_AUSWERTEN();
        f.AussetzenJahre = 0;
        f.RUNDE_AUSWERTEN();
        f.AktuellerSpieler = 1;
        RangZeile(f, 1);
    } else {
        f.AktuellerSpieler = Integer(f.AktuellerSpieler + 1);
        f.MenueTexte(1) = f.AktuellerSpieler == f.AnzahlSpieler ? WeiterZumJahr() : WeiterZumSpieler();
        RangZeile(f, f.AktuellerSpieler);
        f.LAGER_ANZEIGEN();
    }
    if (f.Zeitlimit == An) UhrStarten(f, 110 - 10 * f.Rang(f.AktuellerSpieler));
    f.Ergebnis = 1;
    f.SchiffCursor = 0;
}

// Entry 12. Quitting without a save ends the program here; with a save the round processing
// saves and then ends it.
void SpielBeenden(frmTalvoran& f) {
    Flag vorgabe = An;
    f.JA_NEIN_ABFRAGE(vorgabe, 320, 600, 15, Weiss);
    if (f.Ergebnis == 1) {
        f.BeendenNachSpeichern = An;
        f.TEXT_AUSGABE("Spielstand speichern?", 15, 50, 630, Weiss);
        vorgabe = An;
        f.JA_NEIN_ABFRAGE(vorgabe, 320, 630, 15, Weiss);
        if (f.Ergebnis == 1) {
            f.SpeichernAmRundenende = An;
            f.TEXT_AUSGABE("Am Ende der Runde wird gespeichert.", 15, 50, 690, Weiss);
            f.DoEvents();
            f.Pause(2000);
        } else if (f.Ergebnis == 2) {
            f.SpeichernAmRundenende = Aus;
        } else {
            // Esc at the second question cancels the quit altogether.
            f.SpeichernAmRundenende = Aus;
            f.BeendenNachSpeichern = Aus;
        }
    } else {
        f.BeendenNachSpeichern = Aus;
    }
    if (f.Ergebnis != -1 && f.BeendenNachSpeichern == An && f.SpeichernAmRundenende == Aus) {
        f.Mci.MCI_Stop();
        f.TEXT_AUSGABE("Auf Wiedersehen!", 15, 50, 660, Weiss);
        f.DoEvents();
        f.Pause(2000);
        f.PROGRAMM_BEENDEN();
    }
    f.Ergebnis = 1;
}

}  // namespace

void frmTalvoran::SPIELZUEGE() {
    // Entering the loop. The switches can be off only when F4 or F5 came during start-up, before
    // a header existed to show their icons.
    if (SoundAn == Aus) BildKopieren("Sound", 472, 22);
    if (ProduktionAn == Aus) BildKopieren("Produktion", 454, 22);
    if (Zeitlimit == An) UhrStarten(*this, 100);
    if (AnzahlSpieler == 1) MenueTexte(1) = WeiterZumJahr();
    Ergebnis = 1;

    for (;;) {
        // The clock is enforced only here: an action running when it ran out was finished.
        BildschirmName = "UNBEKANNT";
        if (Zeitlimit == An && RestZeit == 0) {
            Ergebnis = 1;
            TEXT_AUSGABE("Zeit ist abgelaufen!", 15, 50, 630, Weiss);
            DoEvents();
            Pause(1000);
        } else {
            // The menu starts where it was left and leaves its choice in the same variable.
            BildschirmName = "HAUPT";
            AUSWAHL_EINGABE(MenueTexte, 1, 12, 50, 600, 15, Weiss, Ergebnis, MenueKuerzel);
            BildschirmName = "UNBEKANNT";
        }

        // The actions rely on nothing but their return; the menu reopens at their entry.
        const Long eintrag = Ergebnis;
        switch (eintrag) {
            case MenueWeiter:
                ZugBeenden(*this);
                break;
            case MenueRaumschiffe:
                RAUMSCHIFFE_ANWEISEN();
                break;
            case MenueSpacedocks:
                SPACEDOCKS_ANFUNKEN();
                break;
            case MenueWarenVerkaufen:
                WAREN_VERKAUFEN();
                break;
            case MenueSternliste:
                STERNKARTE_ZEICHNEN();
                STERNLISTE();
                break;
            case MenueForschung:
                FORSCHUNG_FINANZIEREN();
                break;
            case MenueKredit:
                KREDIT_AUFNEHMEN_ABZAHLEN();
                break;
            case MenueStatus:
                STATUS_ANZEIGEN();
                break;
            case MenueSchiffVerkaufen:
                SCHIFF_VERKAUFEN();
                break;
            case MenueAussetzen:
                AUSSETZEN();
                break;
            case MenueSichern:
                // The round processing saves at its start.
                SpeichernAmRundenende = An;
                TEXT_AUSGABE("Am Ende der Runde wird gespeichert.", 15, 50, 660, Weiss);
                DoEvents();
                Pause(1000);
                break;
            case MenueBeenden:
                SpielBeenden(*this);
                break;
            default:
                // Esc reopens the menu at entry 1.
                Ergebnis = 1;
                break;
        }
        if (eintrag >= MenueRaumschiffe && eintrag <= MenueSichern) Ergebnis = eintrag;

        // Redraw the panels for the player on turn.
        LAGER_ANZEIGEN();
        KastenFuellen(22, 562, 488, 732, Schwarz);
        TEXT_AUSGABE("Aktion:" + Leerzeichen(14) + "Bargeld:", 15, 30, 570, Weiss);
        BARGELD_ANZEIGEN();
        MELDUNGEN_ANZEIGEN();
    }
}

void frmTalvoran::AUSSETZEN() {
    TEXT_AUSGABE("Wie oft?", 15, 50, 630, Weiss);
    ZAHL_EINGABE(0, 1000, 150, 630, 15, Weiss, 5, 0, 0);
    // 0 and Esc keep the years already set.
    if (Ergebnis >= 1) AussetzenJahre = Integer(Ergebnis);
}

void frmTalvoran::tmrZeit_Timer() {
    RestZeit = Integer(RestZeit - 1);
    UhrZeigen(*this);
    if (RestZeit == 0) Fenster.SetTimer(plat::TimerId::Zeit, 1000, false);
}

void frmTalvoran::Form_QueryUnload(Integer& Cancel, Integer UnloadMode) {
    (void)UnloadMode;
    const plat::BoxAnswer antwort =
        Fenster.MessageBox(plat::BoxKind::YesNoQuestion, "Talvoran beenden", "Soll der Spielstand gespeichert werden?");
    if (antwort == plat::BoxAnswer::Yes) {
        // The window stays open; the round processing saves and then ends the program.
        Cancel = 1;
        BeendenNachSpeichern = An;
        SpeichernAmRundenende = An;
        Fenster.MessageBox(plat::BoxKind::Information, "Talvoran beenden",
                           "Der Spielstand wird am Ende der Runde gespeichert. Danach wird Talvoran beendet.");
    } else {
        Mci.MCI_Stop();
        PROGRAMM_BEENDEN();
    }
}

void frmTalvoran::BARGELD_ANZEIGEN() {
    // The amount is printed with its sign position, so that its last digit ends one character
    // right of x 470 whatever its length. Measured at the size of the line.
    const Long geld = Geld(AktuellerSpieler);
    Flaeche().SetFontSize(15);
    const int x = 470 - Textbreite(ZahlText(geld));
    TEXT_AUSGABE(ZahlMitVorzeichenstelle(geld), 15, Integer(x), 570, Weiss);
}

}  // namespace talvoran
