// A contact sheet: every picture at 1:1 with its key written under it, to look the art over at once.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bmp.h"

namespace bilder {

// Width in pixels of a label in the sheet's own small font (UTF-8; ä, ö, ü and ß included).
int TextBreite(std::string_view text);
// Draws a label with its top-left corner at (x, y), clipped to the picture.
void TextZeichnen(Bild& bild, int x, int y, std::string_view text, Farbe farbe);

struct Bogenplatz {
    std::string schluessel;
    int x, y;  // top-left corner of the picture on the sheet
};

struct Kontaktbogen {
    Bild bild;
    std::vector<Bogenplatz> plaetze;  // in the order given
};

// Lays the pictures out in rows, left to right, each in a thin frame with its key and size below.
Kontaktbogen KontaktbogenSetzen(const std::vector<std::pair<std::string, Bild>>& bilder, int breite = 1024);

// The sheet of every listed picture read from the BMP files in `bilderordner`, written to `ausgabe`.
// Throws std::runtime_error when a picture is missing or the sheet cannot be written.
Kontaktbogen KontaktbogenSchreiben(const std::filesystem::path& bilderordner, const std::filesystem::path& ausgabe);

}  // namespace bilder
