// Writes the planet-name file Planetenliste.bin from namen.txt.
//
//   planetenliste-werkzeug tools/planetenliste/namen.txt assets/Planetenliste.bin
//
// namen.txt holds the 400 system names, one a line, in UTF-8, in file order. The game only reads the
// first N entries for a galaxy of N systems, so the first 50 lines are the small galaxy and the list
// is ordered with that in mind.
//
// Each entry is a 16-bit little-endian length and 19 Windows-1252 bytes: the name padded with blanks
// to 15 characters, one blank, and the radius right-aligned in three characters.
//
// Radii: entry i takes u = frac(0.15 + i * 0.618...), the golden-ratio sequence, so that every prefix
// of the file spreads its radii evenly, and maps it to 3 + floor(193 * u^0.8), i.e. 3 to 195.
//  - The exponent 0.8 puts more systems near SOL than an even spread over the map's area would (cheap
//    goods and short trips for the first years), yet keeps the inner rings sparse: a ring of radius R
//    holds only about 2 pi R / sqrt(7) systems at the minimum spacing, and the galaxy generation
//    redraws a position until it keeps that spacing.
//  - No system at radius 0 to 2: it would sit on SOL's dot.
//  - 195 is the largest radius whose dot (radius 1 px) stays inside the star map: its top edge is
//    490 - 1.25 * 196 = 245.
//  - The offset 0.15 puts a radius below 7 (the band of goods 1 alone) among the first 50 entries.

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int Eintraege = 400;
constexpr int NamenLaenge = 15;

int radius_fuer(int eintrag) {
    const double goldener_schnitt = (std::sqrt(5.0) - 1.0) / 2.0;
    const double u = std::fmod(0.15 + eintrag * goldener_schnitt, 1.0);
    return 3 + static_cast<int>(std::floor(193.0 * std::pow(u, 0.8)));
}

// UTF-8 to Windows-1252 for the characters a name may hold: ASCII and the Latin-1 letters, whose
// codes are the same in both.
std::optional<std::string> nach_ansi(const std::string& utf8) {
    std::string ansi;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F) return std::nullopt;
            ansi += static_cast<char>(c);
        } else if ((c == 0xC3) && i + 1 < utf8.size()) {
            const auto c2 = static_cast<unsigned char>(utf8[++i]);
            if ((c2 & 0xC0) != 0x80) return std::nullopt;
            const int code = 0xC0 + (c2 & 0x3F);
            if (code == 0xD7 || code == 0xF7) return std::nullopt;  // the multiplication and division signs
            ansi += static_cast<char>(code);
        } else {
            return std::nullopt;
        }
    }
    return ansi;
}

std::string klein(std::string text) {
    for (char& ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) ch = static_cast<char>(c + 0x20);
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Aufruf: planetenliste-werkzeug NAMEN.txt AUSGABE.bin\n";
        return 2;
    }
    std::ifstream ein(argv[1]);
    if (!ein) {
        std::cerr << "Kann " << argv[1] << " nicht lesen\n";
        return 1;
    }

    std::vector<std::string> namen;
    std::set<std::string> gesehen;
    std::string zeile;
    int zeilennummer = 0;
    while (std::getline(ein, zeile)) {
        ++zeilennummer;
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile.empty()) continue;
        const auto name = nach_ansi(zeile);
        if (!name || name->size() > NamenLaenge || name->front() == ' ' || name->back() == ' ') {
            std::cerr << "Zeile " << zeilennummer << ": unbrauchbarer Name \"" << zeile << "\"\n";
            return 1;
        }
        if (!gesehen.insert(klein(*name)).second) {
            std::cerr << "Zeile " << zeilennummer << ": \"" << zeile << "\" gibt es schon\n";
            return 1;
        }
        namen.push_back(*name);
    }
    if (namen.size() != Eintraege) {
        std::cerr << "Es sind " << namen.size() << " Namen, gebraucht werden " << Eintraege << "\n";
        return 1;
    }

    std::ofstream aus(argv[2], std::ios::binary);
    if (!aus) {
        std::cerr << "Kann " << argv[2] << " nicht schreiben\n";
        return 1;
    }
    for (int i = 1; i <= Eintraege; ++i) {
        std::string text = namen[i - 1];
        text.resize(NamenLaenge, ' ');
        const std::string radius = std::to_string(radius_fuer(i));
        text += std::string(4 - radius.size(), ' ') + radius;  // the separator, then right-aligned in 3
        const auto laenge = static_cast<std::uint16_t>(text.size());
        aus.put(static_cast<char>(laenge & 0xFF));
        aus.put(static_cast<char>(laenge >> 8));
        aus.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    if (!aus.flush()) {
        std::cerr << "Fehler beim Schreiben von " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
