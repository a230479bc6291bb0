// Saving at the start of a round processing and loading at start-up: the two dialogues. The bytes
// and the files are in spielstand_datei.cpp.
#include <filesystem>
#include <system_error>

#include "frame/frm_talvoran.h"
#include "frame/spielstand_datei.h"
#include "platform/keymap.h"

namespace talvoran {

void frmTalvoran::SPIEL_SICHERN() {
    // The names found, without their extension; entries above them keep what they held.
    const std::vector<std::string> gefunden = SpielstaendeImOrdner(ProgrammOrdner(), 100);
    for (std::size_t i = 0; i < gefunden.size(); ++i) {
        const std::string& name = gefunden[i];
        Spielstaende(long(i) + 1) = name.substr(0, name.find('.'));
    }

    // The first browsing key shows the entry at SpielstandPos without moving.
    if (!Spielstaende(1).empty() && SpielstandPos <= 0) SpielstandPos = 1;
    bool geblaettert = false;
    // A listed name may be longer than the field: only what fits before the action box's edge is
    // shown (typed names always fit).
    auto gezeigt = [](const std::string& name) { return name.substr(0, 25); };

    // The name; an empty name or a refused overwrite asks again.
    std::filesystem::path datei;
    for (;;) {
        std::error_code ec;
        std::filesystem::create_directories(DatenOrdner(ProgrammOrdner()), ec);
        TEXT_AUSGABE("Dateiname: ", 15, 50, 630, Weiss);
        std::string name;
        TastenZeichen.clear();
        TasteGedrueckt = Aus;
        for (;;) {
            TASTE_ABWARTEN();
            if (TastenCode == plat::vk::Return) break;
            if (TastenCode == plat::vk::Back) {
                if (!name.empty()) {
                    name.pop_back();
                    TEXT_AUSGABE(LinksBuendig(gezeigt(name), gezeigt(name + " ").size()), 15, 180, 630, Weiss);
                }
            } else if ((TastenCode == plat::vk::Up || TastenCode == plat::vk::Down) && SpielstandPos >= 1) {
                TEXT_AUSGABE(Leerzeichen(gezeigt(name).size()), 15, 180, 630, Weiss);
                if (geblaettert && TastenCode == plat::vk::Up) {
                    ++SpielstandPos;
                    if (SpielstandPos > 100 || Spielstaende(SpielstandPos).empty()) SpielstandPos = 1;
                } else if (geblaettert) {
                    --SpielstandPos;
                    if (SpielstandPos == 0) {
                        // Round to the last entry before the first empty one.
                        SpielstandPos = 1;
                        while (SpielstandPos < 100 && !Spielstaende(SpielstandPos + 1).empty()) ++SpielstandPos;
                    }
                }
                geblaettert = true;
                // The cursor is kept between dialogues; a value beyond the table shows the first entry.
                if (SpielstandPos > 100) SpielstandPos = 1;
                name = Spielstaende(SpielstandPos);
                TEXT_AUSGABE(gezeigt(name), 15, 180, 630, Weiss);
            } else if (TastenCode == plat::vk::Escape) {
                // Nothing is saved; the requests stay as they are.
                return;
            } else if (!TastenZeichen.empty()) {
                if (ErlaubtesZeichen(static_cast<unsigned char>(TastenZeichen[0])) && name.size() < 10) {
                    name += TastenZeichen;
                    TEXT_AUSGABE(name, 15, 180, 630, Weiss);
                }
            }
            TastenZeichen.clear();
            TasteGedrueckt = Aus;
        }

        // The name and ".tvr" is the game of that name, found in the listing without regard to
        // case as the game's home platform finds files.
        datei = name.empty() ? std::filesystem::path()
                             : SpielstandPfad(ProgrammOrdner(), SpielstandZumNamen(ProgrammOrdner(), name));
        if (datei.empty()) {
            if (!name.empty()) TEXT_AUSGABE(Leerzeichen(gezeigt(name).size()), 15, 180, 630, Weiss);
            continue;
        }

        // An existing game is overwritten only when the player says so.
        if (!std::filesystem::exists(datei, ec)) break;
        TEXT_AUSGABE("Datei existiert schon.", 15, 50, 660, Weiss);
        TEXT_AUSGABE("Überschreiben?"_a, 15, 50, 690, Weiss);
        Flag vorgabe = An;
        JA_NEIN_ABFRAGE(vorgabe, 250, 690, 15, Weiss);
        if (Ergebnis == 1) {
            KastenFuellen(50, 690, 488, 710, Schwarz);
            break;
        }
        KastenFuellen(50, 630, 488, 710, Schwarz);
    }

    // The new file replaces the old one only once it is complete, and only with bytes the load
    // takes again: a state it would refuse leaves the old file as it was.
    const std::string bytes = SpielstandBytes(*this);
    if (!SpielstandLesen(bytes) || !DateiSicherSchreiben(datei, bytes)) {
        // The game goes on, also after a quit: nothing was saved.
        TEXT_AUSGABE("Spiel wurde nicht gespeichert!", 15, 50, 660, Rot);
        DoEvents();
        Pause(2000);
        return;
    }

    // Saved; a save asked for on quitting ends the program here.
    TEXT_AUSGABE("Spiel erfolgreich gespeichert.", 15, 50, 660, Weiss);
    DoEvents();
    if (BeendenNachSpeichern == An) {
        Mci.MCI_Stop();
        TEXT_AUSGABE("Auf Wiedersehen!", 15, 50, 690, Weiss);
        DoEvents();
        Pause(2000);
        PROGRAMM_BEENDEN();
    }
    Pause(1000);
}

void frmTalvoran::SPIEL_LADEN() {
    // The reset first: the file then overwrites what it holds.
    Randomize();
    VORBELEGUNG_VARIABLEN();

    // Nothing saved yet: a new game follows.
    const std::vector<std::string> gefunden = SpielstaendeImOrdner(ProgrammOrdner(), 100);
    Spielstaende(1) = gefunden.empty() ? std::string() : gefunden[0];
    if (Spielstaende(1).empty()) {
        TEXT_AUSGABE("Es existiert kein gespeichertes Spiel!", 15, 120, 260, Rot);
        DoEvents();
        Pause(1000);
        Ergebnis = -1;
        return;
    }

    // The last entry filled, k, is the empty one after the names, or entry 100.
    int k = 1;
    while (k < 100) {
        ++k;
        Spielstaende(k) = std::size_t(k) <= gefunden.size() ? gefunden[std::size_t(k) - 1] : std::string();
        if (Spielstaende(k).empty()) break;
    }

    // A letter jumps to the next name with that initial.
    TEXT_AUSGABE("Dateiname: ", 15, 120, 260, Rot);
    Long start = 1;
    AUSWAHL_EINGABE(Spielstaende, 1, Integer(k - 1), 250, 260, 15, Rot, start, BuchstabenKuerzel);
    SpielstandPos = Ergebnis;
    if (Ergebnis == -1) return;

    // The whole file is read and checked before any of it reaches the game: a file that is
    // short, unreadable or out of bounds leaves the reset state and a new game follows.
    const std::filesystem::path datei = SpielstandPfad(ProgrammOrdner(), Spielstaende(SpielstandPos));
    std::unique_ptr<Spielstand> stand;
    if (SpielstandImOrdner(ProgrammOrdner(), datei)) {
        if (const std::optional<std::string> bytes = DateiLesen(datei)) stand = SpielstandLesen(*bytes);
    }
    if (!stand) {
        TEXT_AUSGABE("Spielstand ist beschädigt und kann nicht geladen werden."_a, 15, 120, 260, Rot);
        DoEvents();
        Pause(2000);
        Ergebnis = -1;
        return;
    }
    Cls();
    SpielstandUebernehmen(*stand, *this);

    // The loaded game begins with player 1.
    AktuellerSpieler = 1;
    RAHMEN_LADEN();
    Ergebnis = SpielstandPos;
}

}  // namespace talvoran
