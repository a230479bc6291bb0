// The pictures the game loads: the 44 of the picture store in store order, then the window icon.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace bilder {

struct Bildeintrag {
    std::string_view schluessel;  // the key the game asks for, UTF-8
    int breite;
    int hoehe;
};

inline constexpr std::array<Bildeintrag, 46> kBilder{{
    {"Getreide", 9, 15},
    {"Seidenstoffe", 8, 15},
    {"G-Stahl", 8, 15},
    {"Gewürze", 8, 15},
    {"Fluritid", 8, 15},
    {"Alkarkotica", 8, 15},
    {"Damast", 8, 15},
    {"Silizium", 8, 15},
    {"Platinholz", 8, 15},
    {"Mirellen", 8, 15},
    {"Fossilien", 9, 15},
    {"Griflinge", 8, 15},
    {"Sen-Wurzel", 8, 15},
    {"Antimaterie", 9, 15},
    {"Zimol-Lampen", 9, 15},
    {"Flopse", 8, 15},
    {"Histarin", 8, 15},
    {"Stellariten", 8, 15},
    {"Diamitrin", 8, 15},
    {"Golgo-Pelze", 9, 15},
    {"Leer", 9, 15},
    {"Tank", 8, 15},
    {"Supersprit", 8, 15},
    {"Frachter", 68, 68},
    {"Kreuzer", 68, 68},
    {"Scout", 68, 68},
    {"Raumstation", 68, 68},
    {"Großfrachter", 68, 68},
    {"Piraten", 69, 68},
    {"Händler", 68, 68},
    {"FrachterKlein", 36, 36},
    {"KreuzerKlein", 36, 36},
    {"ScoutKlein", 36, 36},
    {"RaumstationKlein", 36, 36},
    {"GroßfrachterKlein", 34, 34},
    {"PiratenKlein", 36, 36},
    {"HändlerKlein", 36, 36},
    {"DTW-Filter", 34, 34},
    {"Reparaturset", 26, 26},
    {"Geräte", 18, 15},
    {"Sound", 17, 17},
    {"Produktion", 17, 17},
    {"Portal", 202, 147},
    {"PortalKlein", 81, 59},
    {"Icon32", 32, 32},
    {"Icon16", 16, 16},
}};

// File name of a key: ä, ö, ü, ß become ae, oe, ue, ss (capitals Ae, Oe, Ue), everything else stays.
inline std::string Dateiname(std::string_view schluessel) {
    std::string name;
    for (std::size_t i = 0; i < schluessel.size(); ++i) {
        const auto c = static_cast<unsigned char>(schluessel[i]);
        if (c == 0xC3 && i + 1 < schluessel.size()) {
            const auto d = static_cast<unsigned char>(schluessel[i + 1]);
            const char* ersatz = d == 0xA4 ? "ae" : d == 0xB6 ? "oe" : d == 0xBC ? "ue" : d == 0x9F ? "ss"
                               : d == 0x84 ? "Ae" : d == 0x96 ? "Oe" : d == 0x9C ? "Ue" : nullptr;
            if (ersatz) {
                name += ersatz;
                ++i;
                continue;
            }
        }
        name += static_cast<char>(c);
    }
    return name + ".bmp";
}

}  // namespace bilder
