// Turns the text pixel maps into the pictures the game loads, and draws a contact sheet of them.
//
//   bilder-werkzeug bauen QUELLEN ZIEL      every source in QUELLEN to a BMP in ZIEL
//   bilder-werkzeug bogen BILDER BOGEN.bmp  contact sheet of the BMPs in BILDER
#include <cstdio>
#include <exception>
#include <string>

#include "bilderliste.h"
#include "kontaktbogen.h"
#include "quelle.h"

namespace {

int Bauen(const std::filesystem::path& quellen, const std::filesystem::path& ziel) {
    const auto alle = bilder::AlleQuellenLesen(quellen);
    std::filesystem::create_directories(ziel);
    for (const bilder::Bildeintrag& e : bilder::kBilder) {
        const auto pfad = ziel / bilder::Dateiname(e.schluessel);
        if (!bilder::BmpSchreiben(pfad, alle.find(e.schluessel)->second)) {
            std::fprintf(stderr, "%s: cannot be written\n", pfad.string().c_str());
            return 1;
        }
    }
    std::printf("%zu pictures written to %s\n", alle.size(), ziel.string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string befehl = argc > 1 ? argv[1] : "";
    try {
        if (befehl == "bauen" && argc == 4) return Bauen(argv[2], argv[3]);
        if (befehl == "bogen" && argc == 4) {
            const auto bogen = bilder::KontaktbogenSchreiben(argv[2], argv[3]);
            std::printf("contact sheet %d x %d written to %s\n", bogen.bild.breite, bogen.bild.hoehe, argv[3]);
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: bilder-werkzeug bauen QUELLEN ZIEL\n"
                 "       bilder-werkzeug bogen BILDER BOGEN.bmp\n");
    return 2;
}
