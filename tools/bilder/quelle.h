// The art source: text pixel maps, one character per pixel, coloured through one shared colour table.
//
// farbtafel.txt, one colour a line:      . 000000 black
// <file name>.txt, one picture a file:   # comments
//                                        groesse 9 15
//                                        farbe q 123456     (optional: a colour only this picture uses)
//                                        bild
//                                        ......... (exactly 15 lines of exactly 9 characters)
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "bmp.h"

namespace bilder {

using Farbtafel = std::map<char, Farbe>;

// Both throw std::runtime_error naming the file and line of the first fault.
Farbtafel FarbtafelLesen(const std::filesystem::path& pfad);
Bild QuelleLesen(const std::filesystem::path& pfad, const Farbtafel& tafel);

// Every picture of the list from its source in `quellen`, checked against its listed size.
std::map<std::string, Bild, std::less<>> AlleQuellenLesen(const std::filesystem::path& quellen);

}  // namespace bilder
