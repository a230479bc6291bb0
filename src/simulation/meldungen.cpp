// The round's news: appending a line to the queue, and the message panel with one click zone per
// row that names a ship or a planet.
#include <cmath>
#include <cstdlib>

#include "frame/frm_talvoran.h"

namespace talvoran {

namespace {

// A number as the panel reads it after a type code: blanks anywhere are skipped, reading stops at
// the first character that cannot continue a decimal number, and nothing readable gives 0.
double ZahlLesen(const std::string& stueck) {
    std::string s;
    for (char c : stueck)
        if (c != ' ') s += c;
    auto ziffer = [&](std::size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; };
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t ziffern = 0;
    for (; ziffer(i); ++i) ++ziffern;
    if (i < s.size() && s[i] == '.')
        for (++i; ziffer(i); ++i) ++ziffern;
    if (ziffern == 0) return 0;
    std::string zahl = s.substr(0, i);
    // An exponent counts only with at least one digit; D is the old double-precision exponent.
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t k = i + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
        if (ziffer(k)) {
            std::size_t ende = k;
            while (ziffer(ende)) ++ende;
            zahl += 'E' + s.substr(i + 1, ende - i - 1);
        }
    }
    return std::strtod(zahl.c_str(), nullptr);
}

// The type codes in the order they are searched: the order decides, not the place in the line.
const char* const TypKuerzelSuche[6] = {"SST ", "FSS ", "TST ", "XXL ", "TSR ", "XS "};

}  // namespace

// Lines without a planet leave their link as the reset left it, which links nothing. The table
// holds 200 lines: what a round reports beyond them is dropped.
void frmTalvoran::MELDUNG_ANHAENGEN(const std::string& Text, Farbwert Farbe, Long Stern) {
    if (MeldungAnzahl >= 200) return;
    MeldungAnzahl = Integer(MeldungAnzahl + 1);
    MeldungText(MeldungAnzahl) = Text;
    MeldungFarbe(MeldungAnzahl) = Farbe;
    if (Stern >= 0) MeldungStern(MeldungAnzahl) = Stern;
}

void frmTalvoran::MELDUNGEN_ANZEIGEN() {
    // Every print lets events through, so F3 can ask for the panel while it is being drawn: the
    // request is noted and the panel drawn once more afterwards, never a page inside a page.
    if (meldungenZeichnenLaeuft) {
        meldungenNochmalZeichnen = true;
        return;
    }
    struct Laeuft {
        bool& b;
        explicit Laeuft(bool& x) : b(x) { b = true; }
        ~Laeuft() { b = false; }
    } laeuft(meldungenZeichnenLaeuft);

    do {
        meldungenNochmalZeichnen = false;

        // The panel's inside is cleared.
        KastenFuellen(502, 245, 998, 738, Schwarz);

        // Below 20 lines one screen of 19 rows, else pages of 17.
        const bool seiten = MeldungAnzahl >= 20;
        const int zeilen = seiten ? 17 : 19;
        const long vorher = seiten ? 17L * (MeldungSeite - 1) : 0;

        // The rows of this page, each with its click zone.
        for (int r = 1; r <= zeilen; ++r) {
            const long i = vorher + r;
            const Integer y = Integer(230 + 25 * r);
            // A page that reaches past the table shows empty rows with inert zones.
            const bool imQueue = MeldungText.Gueltig(i);
            const std::string text = imQueue ? MeldungText(i) : std::string();
            TEXT_AUSGABE(text, 15, 510, y, imQueue ? MeldungFarbe(i) : Schwarz);

            KlickZone& zone = KlickZonen(r);
            zone = KlickZone{510, Single(y), 990, Single(y + 20), -1, -1};
            if (!imQueue) continue;

            std::size_t p = std::string::npos;
            for (const char* kuerzel : TypKuerzelSuche)
                if ((p = text.find(kuerzel)) != std::string::npos) break;
            if (p != std::string::npos) {
                // Positions count from 1 here: the code at P, the first blank at or after P + 5 is
                // q (0 without one), and the piece from P + 3 is q characters long.
                const std::size_t blank = text.find(' ', p + 5);
                const std::size_t q = blank == std::string::npos ? 0 : blank + 1;
                const std::string stueck = p + 3 < text.size() ? text.substr(p + 3, q) : std::string();
                // A number beyond the ship table (a typed name can hold a code and digits) links
                // no ship.
                const double nummer = std::nearbyint(ZahlLesen(stueck));
                zone.SchiffNr = nummer >= 0 && nummer <= Piratenhauptquartier ? Long(nummer) : 0;
            } else if (MeldungStern(i) >= 0) {
                zone.SternNr = MeldungStern(i);
            }
        }

        // More pages follow: F3 shows the next one.
        if (seiten) TEXT_AUSGABE("< F3: Weitere Meldungen >", 15, 610, 705, Gelb);

        // The zones of no row can be hit by no click.
        for (int z = zeilen + 1; z <= 20; ++z) {
            KlickZonen(z).Y1 = 0;
            KlickZonen(z).Y2 = 0;
            KlickZonen(z).SchiffNr = -1;
            KlickZonen(z).SternNr = -1;
        }
    } while (meldungenNochmalZeichnen);
}

}  // namespace talvoran
