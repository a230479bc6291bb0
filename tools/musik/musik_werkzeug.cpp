// Writes the game's seven tunes as Standard MIDI Files into the folder given on the command line:
//   musik-werkzeug assets/Musik
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "stuecke.h"

// Returns 2 for a wrong call and 1 when a tune cannot be built or written. The first failure stops
// the loop, and files written before it remain.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    try {
        std::filesystem::path ordner = argv[1];
        // A folder that already exists is no error.
        std::filesystem::create_directories(ordner);
        for (const musik::Stueck& stueck : musik::AlleStuecke()) {
            // The bytes are complete before the file is opened, so a fault in the score does not
            // truncate an existing file.
            std::vector<std::uint8_t> bytes = musik::StueckBytes(stueck);
            std::filesystem::path pfad = ordner / stueck.datei;
            std::ofstream aus(pfad, std::ios::binary);
            aus.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
            if (!aus) {
                std::fprintf(stderr, "%s: cannot be written\n", pfad.string().c_str());
                return 1;
            }
            std::printf("%s  %zu bytes\n", pfad.string().c_str(), bytes.size());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
