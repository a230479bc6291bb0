// The saved game on disk: its bytes, its names in the folder Daten, and the checks a file passes
// before any of it reaches the game.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/frm_talvoran.h"

namespace talvoran {

// Every saved item, under the names of the game state. A file is read into one of these and
// checked there, so that nothing of a bad file reaches the game.
struct Spielstand {
    Single Startzufall = 0;
    Long Jahr = 0;
    Integer Nachfrage = 0;
    Flag Zeitlimit = 0;
    Integer AnzahlSpieler = 0;
    Tabelle<std::string, 1, 7> SpielerName;
    Tabelle2<Integer, 1, 20, 1, 6> Lager;
    Tabelle<Long, 1, 6> Geld;
    Tabelle<Integer, 1, 6> Rang;
    Tabelle<Integer, 1, 6> Orden;
    Tabelle<Integer, 1, 6> Kredit;
    Integer AnzahlSchiffe = 0;
    Tabelle<Schiff, 1, 1011> Schiffe;
    Integer SternAnzahl10 = 0;
    Tabelle<Stern, 1, 4010> Sterne;
    Tabelle<Integer, 1, 20> MarktPreis;
    Tabelle<Integer, 1, 20> AltPreis;
    Tabelle<Integer, 1, 20> Bedarf;
    Tabelle2<Integer, 1, 7, 1, 6> Werftliste;
    Tabelle<Integer, 1, 5> DTWOrt;
    Integer DTWStufe = 0;
    Tabelle<Integer, 1, 5> EreignisJahre;
    Tabelle2<Long, 1, 21, 1, 6> Statistik;
    Tabelle<Long, 1, 6> ForschungRest;
    Tabelle2<Flag, 1, 15, 1, 6> Erfindung;
    Tabelle<Long, 1, 15> ErfindungKosten;
    bool operator==(const Spielstand&) const = default;
};

// The file of the game's state: items 1 to 26, little-endian, texts as length and bytes.
std::string SpielstandBytes(const frmTalvoran& f);
std::string SpielstandBytes(const Spielstand& s);

// The saved items of the game's state.
std::unique_ptr<Spielstand> SpielstandAus(const frmTalvoran& f);

// Reads a file's bytes and checks every value that the game uses as a count, an index or a
// length. Returns nothing, with the reason in *grund, when the bytes are short or a value lies
// outside its bounds; bytes after item 26 are ignored.
std::unique_ptr<Spielstand> SpielstandLesen(std::string_view bytes, std::string* grund = nullptr);

// Puts a checked file's items into the game, every table whole.
void SpielstandUebernehmen(const Spielstand& s, frmTalvoran& f);

// ---- the folder Daten -------------------------------------------------------------------------

// The characters the save dialogue takes for a name: A-Z, a-z, 0-9, Ä, Ö, Ü, ä, ö, ü
// (Windows-1252).
bool ErlaubtesZeichen(unsigned char c);

// The folder of the saved games below the program's folder.
std::filesystem::path DatenOrdner(const std::string& programmOrdner);

// The file of a saved game: a listed name ("ALT.TVR") as it is, any other name with ".tvr".
// Empty for a name no listing offers (a character the game cannot show, a separator, a leading
// "." as in "." and ".."), so that no name reaches a path outside the folder. Names are stored on disk in
// UTF-8.
std::filesystem::path SpielstandPfad(const std::string& programmOrdner, const std::string& ansiName);

// The one check before a file is listed or opened: a regular file in Daten itself. A folder named
// "x.tvr" is none, and a link counts by where it leads.
bool SpielstandImOrdner(const std::string& programmOrdner, const std::filesystem::path& datei);

// The saved games in the folder: every file that passes that check, whose name ends in ".tvr" in
// any case and is valid UTF-8 of characters the game can show. Windows-1252 names with their
// extension, in the order a player reads them (case aside, ä beside a, ß as ss, the bytes
// deciding between names that read alike), the first `hoechstens` of that order.
std::vector<std::string> SpielstaendeImOrdner(const std::string& programmOrdner, std::size_t hoechstens);

// The listed game a name of the save dialogue saves over: the file SpielstandPfad makes of the
// name, or when no game has exactly that name, one whose name differs from it only in case ("Alt"
// finds ALT.TVR), as names match on the game's home platform. The name as SpielstandPfad makes it
// when there is none.
std::string SpielstandZumNamen(const std::string& programmOrdner, const std::string& ansiName);

// Writes the bytes beside the file first and renames them over it: a failed or interrupted save
// leaves the former file as it was. False when anything failed.
bool DateiSicherSchreiben(const std::filesystem::path& datei, const std::string& bytes);

// The whole file, or nothing when it cannot be read or is far larger than any saved game.
std::optional<std::string> DateiLesen(const std::filesystem::path& datei);

}  // namespace talvoran
