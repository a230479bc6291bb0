/*
 * Parses the text sources of the pictures into Bild values. The files are read into lines first,
 * and index plus one then serves as the line number in error messages. The shared colour table is
 * loaded once; each picture copies it, adds its own colours and looks up its pixels there. Every
 * fault is thrown at the spot where it is found, so a picture is returned only if its whole file
 * is valid.
 */
#include "quelle.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "bilderliste.h"

namespace bilder {

namespace {

[[noreturn]] void Fehler(const std::filesystem::path& pfad, int zeile, const std::string& was) {
    throw std::runtime_error(pfad.string() + ":" + std::to_string(zeile) + ": " + was);
}

// Blanks, tabs and carriage returns at line ends are dropped, so files with Windows line ends read
// the same. A picture row therefore cannot end in a blank.
std::vector<std::string> Zeilen(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad);
    if (!ein) throw std::runtime_error(pfad.string() + ": cannot be read");
    std::vector<std::string> zeilen;
    for (std::string z; std::getline(ein, z);) {
        while (!z.empty() && (z.back() == '\r' || z.back() == ' ' || z.back() == '\t')) z.pop_back();
        zeilen.push_back(z);
    }
    return zeilen;
}

// A '#' marks a comment only in the first column. Picture rows are not tested with this, so a row
// may begin with '#' as a colour.
bool Leer(const std::string& z) { return z.empty() || z[0] == '#'; }

// "RRGGBB" as a colour; false when it is not six hex digits.
bool HexFarbe(const std::string& text, Farbe& farbe) {
    // The digits are checked first because std::stoul would also accept a sign, leading blanks or
    // a 0x prefix.
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    const unsigned long wert = std::stoul(text, nullptr, 16);
    // Each cast keeps the lowest 8 bits: 123456 gives red 12, green 34 and blue 56 in hex.
    farbe = Farbe{std::uint8_t(wert >> 16), std::uint8_t(wert >> 8), std::uint8_t(wert)};
    return true;
}

// "c RRGGBB ..." into the table; the character must be new to it.
void FarbeEintragen(const std::filesystem::path& pfad, int nr, const std::string& rest, Farbtafel& tafel) {
    std::istringstream ein(rest);
    std::string zeichen, hex;
    // Text after the colour value, such as its name, is not looked at. Since >> skips white space,
    // a blank can never be a colour character.
    ein >> zeichen >> hex;
    Farbe farbe;
    if (zeichen.size() != 1 || !HexFarbe(hex, farbe)) Fehler(pfad, nr, "expected a character and RRGGBB");
    // emplace leaves an existing entry alone and reports it, so a picture cannot redefine a shared
    // colour either.
    if (!tafel.emplace(zeichen[0], farbe).second) Fehler(pfad, nr, "colour '" + zeichen + "' defined twice");
}

}  // namespace

Farbtafel FarbtafelLesen(const std::filesystem::path& pfad) {
    Farbtafel tafel;
    const auto zeilen = Zeilen(pfad);
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        if (!Leer(zeilen[i])) FarbeEintragen(pfad, int(i + 1), zeilen[i], tafel);
    return tafel;
}

Bild QuelleLesen(const std::filesystem::path& pfad, const Farbtafel& gemeinsam) {
    const auto zeilen = Zeilen(pfad);
    // Works on a copy, so colours defined by this picture do not reach the next one.
    Farbtafel tafel = gemeinsam;
    int breite = 0, hoehe = 0;
    std::size_t i = 0;
    for (; i < zeilen.size(); ++i) {
        const std::string& z = zeilen[i];
        const int nr = int(i + 1);
        if (Leer(z)) continue;
        std::istringstream ein(z);
        std::string wort;
        ein >> wort;
        if (wort == "groesse") {
            if (!(ein >> breite >> hoehe) || breite <= 0 || hoehe <= 0) Fehler(pfad, nr, "expected: groesse W H");
        } else if (wort == "farbe") {
            std::string rest;
            std::getline(ein, rest);
            FarbeEintragen(pfad, nr, rest, tafel);
        } else if (wort == "bild") {
            // The break skips the loop's own increment; this step makes i the index of the first
            // picture row.
            ++i;
            break;
        } else {
            Fehler(pfad, nr, "unknown line '" + z + "'");
        }
    }
    // Accepted sizes are positive, so 0 means that no size line was read.
    if (breite == 0) Fehler(pfad, int(i), "no size before 'bild'");
    if (zeilen.size() - std::min(i, zeilen.size()) < std::size_t(hoehe))
        Fehler(pfad, int(zeilen.size()), "fewer than " + std::to_string(hoehe) + " picture lines");
    Bild bild(breite, hoehe);
    for (int y = 0; y < hoehe; ++y) {
        const std::string& z = zeilen[i + std::size_t(y)];
        const int nr = int(i) + y + 1;
        // The exact length also keeps the column index below inside the row.
        if (int(z.size()) != breite)
            Fehler(pfad, nr, std::to_string(z.size()) + " characters, expected " + std::to_string(breite));
        for (int x = 0; x < breite; ++x) {
            const auto f = tafel.find(z[std::size_t(x)]);
            if (f == tafel.end()) Fehler(pfad, nr, std::string("colour '") + z[std::size_t(x)] + "' is not defined");
            bild.At(x, y) = f->second;
        }
    }
    // Empty lines may follow the picture, but comments may not.
    for (std::size_t j = i + std::size_t(hoehe); j < zeilen.size(); ++j)
        if (!zeilen[j].empty()) Fehler(pfad, int(j + 1), "more picture lines than the size says");
    return bild;
}

std::map<std::string, Bild, std::less<>> AlleQuellenLesen(const std::filesystem::path& quellen) {
    const Farbtafel tafel = FarbtafelLesen(quellen / "farbtafel.txt");
    std::map<std::string, Bild, std::less<>> alle;
    for (const Bildeintrag& e : kBilder) {
        auto pfad = quellen / Dateiname(e.schluessel);
        pfad.replace_extension(".txt");
        Bild bild = QuelleLesen(pfad, tafel);
        // A well-formed source still fails here if its size differs from the list entry.
        if (bild.breite != e.breite || bild.hoehe != e.hoehe)
            throw std::runtime_error(pfad.string() + ": size " + std::to_string(bild.breite) + " x " +
                                     std::to_string(bild.hoehe) + ", the game needs " + std::to_string(e.breite) +
                                     " x " + std::to_string(e.hoehe));
        alle.emplace(std::string(e.schluessel), std::move(bild));
    }
    return alle;
}

}  // namespace bilder
