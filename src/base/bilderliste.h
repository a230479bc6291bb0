// The picture store: 44 pictures addressed by their keys (the goods' keys are their names).
#pragma once

#include <array>
#include <string>

#include "platform/surface.h"

namespace talvoran {

struct BildEintrag {
    const char* schluessel;  // UTF-8 in the source; compared as Windows-1252
    int breite;
    int hoehe;
};

class Bilderliste {
public:
    static const std::array<BildEintrag, 44>& Tabelle();
    // The file name of a key: umlauts and ß spelt out in ASCII, then ".bmp".
    static std::string DateiName(const std::string& ansiSchluessel);

    // Loads every picture from the folder; a missing or wrong-sized file gives a plain picture of
    // the right size, so that the game still runs. Returns the number of pictures loaded from files.
    int Laden(const std::string& ordner);
    // The picture of a key, or nullptr for an unknown key.
    const plat::Picture* Bild(const std::string& ansiSchluessel) const;
    std::size_t Anzahl() const { return bilder_.size(); }

private:
    std::array<std::string, 44> schluessel_{};
    std::array<plat::Picture, 44> bilder_{};
};

}  // namespace talvoran
