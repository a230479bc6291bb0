/*
 * Converts typed characters to the virtual keys of a German keyboard, and text between UTF-8 and
 * Windows-1252. Utf8ToAnsi decodes to code points and then looks up each one, dropping what has no
 * counterpart; AnsiToUtf8 goes the other way. Both rest on AnsiToUnicode, so its one table serves
 * the two directions.
 */
#include "platform/keymap.h"

#include "platform/font_set.h"

namespace plat {

// Takes a Windows-1252 byte. Characters sharing a key give the same code, so '7', '/' and '{' all
// return '7'; whether Shift or AltGr is held is not told. 0 means no key is known.
int VirtualKeyForChar(unsigned char c) {
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') return c;
    switch (c) {
        case 8: case 9: case 13: case 27: return c;  // Backspace, Tab, Enter and Esc type their own codes
        case '.': case ':': return vk::Period;
        case ',': case ';': return 188;
        case '-': case '_': return 189;
        case '+': case '*': case '~': return 187;
        case '#': case '\'': return 191;
        case '<': case '>': case '|': return 226;
        case 0xE4: case 0xC4: return 222;  // ä
        case 0xF6: case 0xD6: return 192;  // ö
        case 0xFC: case 0xDC: return 186;  // ü
        case 0xDF: case '?': case '\\': return 219;  // ß
        case '^': case 0xB0: return 220;
        case 0xB4: case '`': return 221;  // the acute key
        // AltGr characters come with the key they are printed on.
        case '@': return 'Q';
        case 0x80: return 'E';  // €
        case 0xB5: return 'M';  // µ
        case 0xB2: return '2';
        case 0xB3: return '3';
        case '!': return '1';
        case '"': return '2';
        case 0xA7: return '3';
        case '$': return '4';
        case '%': return '5';
        case '&': return '6';
        case '/': case '{': return '7';
        case '(': case '[': return '8';
        case ')': case ']': return '9';
        case '=': case '}': return '0';
        default: return 0;
    }
}

std::vector<std::uint32_t> Utf8CodePoints(const std::string& s) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The leading bits give the length: 0xC3 starts two bytes, 0xE2 three. A continuation byte
        // gives 0 and counts as stray.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // The length is checked before the following bytes are read, so a sequence cut off at the
        // end never reads past the string.
        bool ganz = len > 0 && i + std::size_t(len) <= s.size();
        for (int k = 1; ganz && k < len; ++k)
            ganz = (static_cast<unsigned char>(s[i + std::size_t(k)]) & 0xC0u) == 0x80u;
        if (!ganz) {
            ++i;  // a stray byte or a sequence cut short: skip only its first byte, keep what follows
            continue;
        }
        // Keeps the payload bits of the first byte, then adds six per following byte: C3 A4 gives
        // 3, then 3 * 64 + 0x24 = 0xE4, ä.
        std::uint32_t cp = len == 1 ? b : len == 2 ? (b & 0x1Fu) : len == 3 ? (b & 0x0Fu) : (b & 0x07u);
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + std::size_t(k)]) & 0x3Fu);
        out.push_back(cp);
        i += std::size_t(len);
    }
    return out;
}

std::optional<unsigned char> UnicodeToAnsi(std::uint32_t code) {
    // Codes 0x80 to 0x9F are left out here because Windows-1252 puts other characters there; the
    // loop searches that block, finding 0x80 for 0x20AC.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<unsigned char>(code);
    for (int c = 0x80; c <= 0x9F; ++c)
        if (AnsiToUnicode(static_cast<unsigned char>(c)) == code) return static_cast<unsigned char>(c);
    return std::nullopt;
}

// The result can have fewer characters than the input, as those without a Windows-1252 code vanish
// silently.
std::string Utf8ToAnsi(const std::string& utf8) {
    std::string out;
    for (std::uint32_t cp : Utf8CodePoints(utf8))
        if (auto c = UnicodeToAnsi(cp)) out.push_back(static_cast<char>(*c));
    return out;
}

std::string AnsiToUtf8(const std::string& ansi) {
    std::string out;
    for (unsigned char c : ansi) {
        std::uint32_t cp = AnsiToUnicode(c);
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            // Three bytes are enough, since every Windows-1252 character lies below 0x10000: the
            // euro sign 0x20AC becomes E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace plat
