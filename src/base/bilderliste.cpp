/*
 * Holds the game's pictures in two parallel arrays that share the index of a fixed table of keys
 * and sizes. Loading walks the table, converts each key from UTF-8 to Windows-1252, derives the
 * file name from it and fills both arrays. A lookup then compares keys byte for byte, so callers
 * pass Windows-1252 text too.
 */
#include "base/bilderliste.h"

#include "base/text.h"

namespace talvoran {

const std::array<BildEintrag, 44>& Bilderliste::Tabelle() {
    static const std::array<BildEintrag, 44> t = {{
        {"Getreide", 9, 15},       {"Seidenstoffe", 8, 15},    {"G-Stahl", 8, 15},          {"Gewürze", 8, 15},
        {"Fluritid", 8, 15},       {"Alkarkotica", 8, 15},     {"Damast", 8, 15},           {"Silizium", 8, 15},
        {"Platinholz", 8, 15},     {"Mirellen", 8, 15},        {"Fossilien", 9, 15},        {"Griflinge", 8, 15},
        {"Sen-Wurzel", 8, 15},     {"Antimaterie", 9, 15},     {"Zimol-Lampen", 9, 15},     {"Flopse", 8, 15},
        {"Histarin", 8, 15},       {"Stellariten", 8, 15},     {"Diamitrin", 8, 15},        {"Golgo-Pelze", 9, 15},
        {"Leer", 9, 15},           {"Tank", 8, 15},            {"Supersprit", 8, 15},       {"Frachter", 68, 68},
        {"Kreuzer", 68, 68},       {"Scout", 68, 68},          {"Raumstation", 68, 68},     {"Großfrachter", 68, 68},
        {"Piraten", 69, 68},       {"Händler", 68, 68},        {"FrachterKlein", 36, 36},   {"KreuzerKlein", 36, 36},
        {"ScoutKlein", 36, 36},    {"RaumstationKlein", 36, 36}, {"GroßfrachterKlein", 34, 34},
        {"PiratenKlein", 36, 36},  {"HändlerKlein", 36, 36},   {"DTW-Filter", 34, 34},      {"Reparaturset", 26, 26},
        {"Geräte", 18, 15},        {"Sound", 17, 17},          {"Produktion", 17, 17},      {"Portal", 202, 147},
        {"PortalKlein", 81, 59},
    }};
    return t;
}

std::string Bilderliste::DateiName(const std::string& ansi) {
    std::string out;
    // The bytes are read unsigned, as a signed char would make 0xE4 negative and miss its case.
    // "Großfrachter" becomes "Grossfrachter.bmp".
    for (unsigned char c : ansi) {
        switch (c) {
            case 0xE4: out += "ae"; break;
            case 0xF6: out += "oe"; break;
            case 0xFC: out += "ue"; break;
            case 0xC4: out += "Ae"; break;
            case 0xD6: out += "Oe"; break;
            case 0xDC: out += "Ue"; break;
            case 0xDF: out += "ss"; break;
            default: out.push_back(static_cast<char>(c));
        }
    }
    return out + ".bmp";
}

// The folder name goes directly before the file name, so it must end with a separator.
int Bilderliste::Laden(const std::string& ordner) {
    int geladen = 0;
    for (std::size_t i = 0; i < Tabelle().size(); ++i) {
        const BildEintrag& e = Tabelle()[i];
        schluessel_[i] = Ansi(e.schluessel);
        auto bild = plat::LoadBmp(ordner + DateiName(schluessel_[i]));
        // A picture of another size counts as missing, so each stored picture has the size in its
        // table row.
        if (bild && bild->width == e.breite && bild->height == e.hoehe) {
            bilder_[i] = std::move(*bild);
            ++geladen;
        } else {
            // A dark grey plate of the right size stands in for a missing picture.
            bilder_[i] = plat::Picture{e.breite, e.hoehe,
                                       std::vector<std::uint32_t>(std::size_t(e.breite) * std::size_t(e.hoehe),
                                                                  plat::RgbOf(72, 72, 72))};
        }
    }
    return geladen;
}

// The pointer leads into this object's own array: it lives as long as the object, and loading
// again changes the picture behind it.
const plat::Picture* Bilderliste::Bild(const std::string& ansiSchluessel) const {
    for (std::size_t i = 0; i < schluessel_.size(); ++i)
        if (schluessel_[i] == ansiSchluessel) return &bilder_[i];
    return nullptr;
}

}  // namespace talvoran
