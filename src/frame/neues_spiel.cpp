// A new game: the set-up questions, the starting capital, the players' names and freighters, the
// pirates, the galaxy and the main screen's frame.
#include <string>

#include "frame/frm_talvoran.h"
#include "platform/keymap.h"

namespace talvoran {

void frmTalvoran::NEUES_SPIEL() {
    // A clean screen under the title for the set-up questions.
    Cls();
    TEXT_AUSGABE("  T  A  L  V  O  R  A  N  ", 20, 304, 30, Gruen);

    // Players; Esc asks again.
    TEXT_AUSGABE("Wie viele Spieler (1-6)? ", 15, 30, 90, Rot);
    for (int a = 1; a <= 6; ++a) AuswahlTexte(a) = ZahlText(a);
    do {
        Long start = 1;
        AUSWAHL_EINGABE(AuswahlTexte, 1, 6, 350, 90, 15, Rot, start, BuchstabenKuerzel);
    } while (Ergebnis == -1);
    AnzahlSpieler = Integer(Ergebnis);

    // Star systems; "100" is offered first.
    TEXT_AUSGABE("Über wie viele Sternensysteme wollen Sie ihr Handelsimperium ausdehnen? "_a, 15, 30, 130, Rot);
    static const char* const systeme[8] = {" 50", " 80", "100", "120", "150", "200", "300", "400"};
    for (int a = 1; a <= 8; ++a) AuswahlTexte(a) = systeme[a - 1];
    do {
        Long start = 3;
        AUSWAHL_EINGABE(AuswahlTexte, 1, 8, 895, 130, 15, Rot, start, BuchstabenKuerzel);
    } while (Ergebnis == -1);
    SternAnzahl10 = Integer(std::stoi(AuswahlTexte(Ergebnis)) * 10);

    // Demand.
    TEXT_AUSGABE("Wie stark soll die Produktnachfrage sein? ", 15, 30, 170, Rot);
    AuswahlTexte(1) = "gering";
    AuswahlTexte(2) = "mittel";
    AuswahlTexte(3) = " stark";
    do {
        Long start = 1;
        AUSWAHL_EINGABE(AuswahlTexte, 1, 3, 550, 170, 15, Rot, start, BuchstabenKuerzel);
    } while (Ergebnis == -1);
    Nachfrage = Integer(Ergebnis);

    // Time limit; "nein" is offered first, each time it is asked.
    TEXT_AUSGABE("Wollen Sie eine Zeitbeschränkung?"_a, 15, 30, 210, Rot);
    do {
        Flag vorgabe = Aus;
        JA_NEIN_ABFRAGE(vorgabe, 460, 210, 15, Rot);
    } while (Ergebnis == -1);
    Zeitlimit = Ergebnis == 1 ? An : Aus;

    // Capital, an entry of its own: digits up to 10000, Space clears, Backspace drops a digit.
    TEXT_AUSGABE("Die Regierung stellt Ihnen zwischen 0 und 10000 Sternendollar Startkapital", 15, 30, 250, Rot);
    TEXT_AUSGABE("zu Verfügung. Wie viel wollen Sie?     0 SD"_a, 15, 30, 280, Rot);
    Ergebnis = 0;
    TasteGedrueckt = Aus;
    for (;;) {
        TASTE_ABWARTEN();
        // Enter ends the entry with the key still posted.
        if (TastenCode == plat::vk::Return) break;
        bool geaendert = false;
        if (TastenCode >= 48 && TastenCode <= 57) {
            const int ziffer = TastenCode - 48;
            if (Ergebnis <= 999 || (Ergebnis == 1000 && ziffer == 0)) {
                Ergebnis = Ergebnis * 10 + ziffer;
                geaendert = true;
            }
        } else if (TastenCode == plat::vk::Space) {
            Ergebnis = 0;
            geaendert = true;
        } else if (TastenCode == plat::vk::Back) {
            Ergebnis = Long(Ganzzahl(Ergebnis / 10.0));
            geaendert = true;
        }
        TasteGedrueckt = Aus;
        // Six characters over the "     0" of the prompt, in front of " SD".
        if (geaendert) TEXT_AUSGABE(RechtsBuendig(ZahlMitVorzeichenstelle(Ergebnis), 6), 15, 438, 280, Rot);
    }

    // The draws of the reset belong to this game.
    Geld(1) = Ergebnis;
    Randomize();
    VORBELEGUNG_VARIABLEN();

    // Each player in turn: ship creation acts for AktuellerSpieler.
    for (AktuellerSpieler = 1; AktuellerSpieler <= AnzahlSpieler; ++AktuellerSpieler) {
        const int p = AktuellerSpieler;
        const Integer zeile = Integer(280 + 40 * p);
        TEXT_AUSGABE("Name des " + ZahlText(p) + ". Spielers (max. 10 Zeichen):", 15, 30, zeile, Rot);

        // The name entry takes every typed character, up to ten; an empty name is a name too.
        std::string name;
        TastenZeichen.clear();
        TasteGedrueckt = Aus;
        for (;;) {
            TASTE_ABWARTEN();
            if (TastenCode == plat::vk::Return) break;
            if (TastenCode == plat::vk::Back) {
                if (!name.empty()) {
                    name.pop_back();
                    // The blank erases the dropped character.
                    TEXT_AUSGABE(name + " ", 15, 518, zeile, Rot);
                }
            } else if (!TastenZeichen.empty()) {
                if (name.size() < 10) {
                    name += TastenZeichen;
                    TEXT_AUSGABE(name, 15, 518, zeile, Rot);
                }
                TastenZeichen.clear();
            }
            TasteGedrueckt = Aus;
        }

        SpielerName(p) = name;
        Geld(p) = Geld(1) + 1000;
        Rang(p) = 1;
        for (int g = 1; g <= 10; ++g) Lager(g, p) = 0;

        // The freighter costs 1000, so every player starts with exactly the chosen capital; it is
        // ready at SOL III at once instead of waiting in the spacedocks.
        SCHIFF_NEU(TypFrachter);
        Werftliste(1, p) = 0;
        Schiffe(p).Zustand = ZustandGelandet;
        Schiffe(p).Restdauer = 0;
    }

    // Five pirate cruisers behind the players' freighters, weapons drawn before the planet.
    const int n = AnzahlSpieler;
    for (int i = 1; i <= 5; ++i) {
        Schiff& s = Schiffe(n + i);
        s.Besitzer = BesitzerPiraten;
        s.TypKuerzel = "FSS ";
        s.Zustand = ZustandGelandet;
        s.Bewaffnung = Integer(Ganzzahl(double(Rnd()) * 9) + 4);
        s.ZielStern = Integer(Ganzzahl(double(Rnd()) * SternAnzahl10) + 11);
        s.Schaden = 0;
        s.TypName = "Kreuzer    ";
    }

    // The ships in use end with the last pirate; then the galaxy.
    AnzahlSchiffe = Integer(n + 5);
    Cls();
    STERNE_NEU();
    AktuellerSpieler = 1;

    // The frame also shows the message panel and player 1's warehouse; the turn loop follows.
    RAHMEN_NEUES_SPIEL();
}

}  // namespace talvoran
