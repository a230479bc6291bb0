// Texts are Windows-1252 bytes, one byte a character, so that lengths and positions count
// characters. Literals in the source are UTF-8 and are converted here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace talvoran {

std::string Ansi(std::string_view utf8);
std::string Utf8(const std::string& ansi);

// "Großfrachter"_a
inline std::string operator""_a(const char* s, std::size_t n) { return Ansi(std::string_view(s, n)); }

// Number to text with the sign position: a blank before 0 and above, a minus sign below.
std::string ZahlMitVorzeichenstelle(long long wert);
// Number to text, the digits alone (a minus sign when negative).
std::string ZahlText(long long wert);
// Blanks in front up to n characters; a longer text stays as it is.
std::string RechtsBuendig(const std::string& text, std::size_t n);
// Blanks behind up to n characters.
std::string LinksBuendig(const std::string& text, std::size_t n);
std::string Leerzeichen(std::size_t n);
std::string Trimmen(const std::string& text);
// Capital letter of a Windows-1252 character (umlauts included).
unsigned char Grossbuchstabe(unsigned char c);

// The rounding of the game: to the nearest integer, ties to even.
long long Runden(double x);
// Int(x): the largest integer not above x.
long long Ganzzahl(double x);

}  // namespace talvoran
