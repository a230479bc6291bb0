/*
 * Converts, pads and trims texts and rounds numbers. Lengths count bytes, so padding lines up only
 * for Windows-1252 text; in UTF-8 an umlaut would count twice.
 */
#include "base/text.h"

#include <cmath>

#include "platform/keymap.h"

namespace talvoran {

std::string Ansi(std::string_view utf8) { return plat::Utf8ToAnsi(std::string(utf8)); }
std::string Utf8(const std::string& ansi) { return plat::AnsiToUtf8(ansi); }

std::string ZahlMitVorzeichenstelle(long long wert) {
    // Built by appending: GCC 12 at -O3 takes " " + to_string for an overlapping copy.
    std::string text(wert < 0 ? 0 : 1, ' ');
    text += std::to_string(wert);
    return text;
}

std::string ZahlText(long long wert) { return std::to_string(wert); }

std::string Leerzeichen(std::size_t n) { return std::string(n, ' '); }

std::string RechtsBuendig(const std::string& text, std::size_t n) {
    return text.size() >= n ? text : Leerzeichen(n - text.size()) + text;
}

std::string LinksBuendig(const std::string& text, std::size_t n) {
    return text.size() >= n ? text : text + Leerzeichen(n - text.size());
}

std::string Trimmen(const std::string& text) {
    std::size_t a = text.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return text.substr(a, text.find_last_not_of(' ') - a + 1);
}

unsigned char Grossbuchstabe(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    // 0xF7 is the division sign, with no capital. ÿ at 0xFF has its own line, since subtracting 32
    // would give ß.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<unsigned char>(c - 32);
    if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<unsigned char>(c - 16);  // š œ ž
    if (c == 0xFF) return 0x9F;                                                         // ÿ
    return c;
}

// nearbyint follows the current rounding mode; by default 2.5 gives 2 and 3.5 gives 4.
long long Runden(double x) { return static_cast<long long>(std::nearbyint(x)); }
// The cast alone would cut towards zero: floor makes -2.5 into -3, not -2.
long long Ganzzahl(double x) { return static_cast<long long>(std::floor(x)); }

}  // namespace talvoran
