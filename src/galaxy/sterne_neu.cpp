// The galaxy of a new game: names and radii from the planet list, positions on their circles, the
// goods of each system, the quest sites, the traders' starts, the pirates' headquarters and the
// planets' own orbits.
#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <vector>

#include "frame/frm_talvoran.h"

namespace talvoran {

namespace {

constexpr int EintraegeInDatei = 400;
// A planet list with unsuitable radii must not hang the generation: the bounds are far above what
// a usable list ever needs.
constexpr int HoechstensNeueOrte = 100000;   // redraws of one system's position
constexpr int HoechstensZiehungen = 100000;  // draws of one quest site or trader start
constexpr int HauptquartierZiehungen = 1000;
constexpr double HoechsterRadius = 32767;

// Reads up to 400 entries (16-bit little-endian length, then the text) and stops at the first one
// that is not complete. False when the file cannot be opened at all.
bool PlanetenlisteLesen(const std::string& pfad, std::vector<std::string>& eintraege) {
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) return false;
    while (int(eintraege.size()) < EintraegeInDatei) {
        unsigned char laenge[2];
        if (!datei.read(reinterpret_cast<char*>(laenge), 2)) break;
        std::string text(std::size_t(laenge[0] | (laenge[1] << 8)), '\0');
        if (!text.empty() && !datei.read(text.data(), std::streamsize(text.size()))) break;
        eintraege.push_back(std::move(text));
    }
    return !datei.bad();
}

// Case-insensitive order of two entries, on the Windows-1252 capitals.
bool AlphabetischVor(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return Grossbuchstabe(static_cast<unsigned char>(x)) < Grossbuchstabe(static_cast<unsigned char>(y));
    });
}

// The value of a number field as the game reads it: blanks anywhere are skipped, then an optional
// sign, digits, a decimal fraction and an exponent; reading stops at the first other character.
double FeldWert(const std::string& feld) {
    std::string zeichen;
    for (char c : feld)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') zeichen.push_back(c);
    std::size_t i = 0;
    auto ziffer = [&] { return i < zeichen.size() && zeichen[i] >= '0' && zeichen[i] <= '9'; };
    double vorzeichen = 1;
    if (i < zeichen.size() && (zeichen[i] == '-' || zeichen[i] == '+')) vorzeichen = zeichen[i++] == '-' ? -1 : 1;
    double wert = 0;
    for (; ziffer(); ++i) wert = wert * 10 + (zeichen[i] - '0');
    if (i < zeichen.size() && zeichen[i] == '.') {
        double stelle = 0.1;
        for (++i; ziffer(); ++i, stelle /= 10) wert += (zeichen[i] - '0') * stelle;
    }
    if (i + 1 < zeichen.size() && (zeichen[i] == 'E' || zeichen[i] == 'e' || zeichen[i] == 'D' || zeichen[i] == 'd')) {
        ++i;
        int exponentVorzeichen = 1;
        if (zeichen[i] == '-' || zeichen[i] == '+') exponentVorzeichen = zeichen[i++] == '-' ? -1 : 1;
        int exponent = 0;
        for (; ziffer() && exponent < 400; ++i) exponent = exponent * 10 + (zeichen[i] - '0');
        wert *= std::pow(10.0, exponentVorzeichen * exponent);
    }
    return vorzeichen * wert;
}

// One column of the goods table: below the bound r gives that goods.
struct Spalte {
    Single bis;
    Integer ware;
};
struct Warenband {
    int abRadius;
    std::vector<Spalte> spalten;
    Integer sonst;  // r below none of the bounds
};
// The cheap goods near SOL, the dear ones far out; the bounds are 32-bit floats.
// clang-format off
const Warenband Warentabelle[] = {
    {150,
     {{0.05f, 10}, {0.10f, 11}, {0.15f, 12}, {0.20f, 13}, {0.30f, 14}, {0.45f, 15}, {0.60f, 16}, {0.75f, 17},
      {0.84f, 18}, {0.92f, 19}},
     20},
    {120,
     {{0.04f, 7}, {0.10f, 8}, {0.17f, 9}, {0.25f, 10}, {0.35f, 11}, {0.50f, 12}, {0.65f, 13}, {0.75f, 14},
      {0.84f, 15}, {0.92f, 16}},
     17},
    {100,
     {{0.03f, 3}, {0.07f, 4}, {0.13f, 5}, {0.20f, 6}, {0.30f, 7}, {0.40f, 8}, {0.50f, 9}, {0.70f, 10}, {0.80f, 11},
      {0.90f, 12}},
     13},
    {75,
     {{0.03f, 1}, {0.07f, 2}, {0.15f, 3}, {0.25f, 4}, {0.35f, 5}, {0.50f, 6}, {0.70f, 7}, {0.80f, 8}, {0.90f, 9}},
     10},
    {50, {{0.05f, 1}, {0.10f, 2}, {0.17f, 3}, {0.25f, 4}, {0.55f, 5}, {0.85f, 6}}, 7},
    {30, {{0.10f, 1}, {0.20f, 2}, {0.40f, 3}, {0.60f, 4}, {0.80f, 5}, {0.90f, 6}}, 7},
    {7, {{0.30f, 1}, {0.45f, 2}, {0.65f, 3}}, 4},
    {INT_MIN, {}, 1},
};
// clang-format on

Integer WareFuer(int radius, Single r) {
    for (const Warenband& band : Warentabelle) {
        if (radius < band.abRadius) continue;
        for (const Spalte& s : band.spalten)
            if (r < s.bis) return s.ware;
        return band.sonst;
    }
    return 1;
}

}  // namespace

void frmTalvoran::STERNE_NEU() {
    const int anzahl = SternAnzahl10 / 10;
    const std::string pfad = ProgrammOrdner() + "Planetenliste.bin";
    const std::string datei = Ansi(pfad);

    // The whole file.
    std::vector<std::string> eintraege;
    if (!PlanetenlisteLesen(pfad, eintraege))
        PROGRAMM_ABBRECHEN("Die Datei "_a + datei + " fehlt oder lässt sich nicht lesen."_a);
    if (int(eintraege.size()) < anzahl)
        PROGRAMM_ABBRECHEN("Die Datei "_a + datei + " enthält nur "_a + ZahlText(long(eintraege.size())) +
                           " vollständige Einträge; für "_a + ZahlText(anzahl) +
                           " Sternsysteme werden so viele gebraucht."_a);

    // The first N entries in alphabetical order, ignoring case; equal texts keep the file order.
    std::vector<std::string> List1(eintraege.begin(), eintraege.begin() + anzahl);
    std::stable_sort(List1.begin(), List1.end(), AlphabetischVor);

    // Names and radii; Orbit holds the radius until the orbits are drawn at the end.
    for (int s = 1; s <= anzahl; ++s) {
        const std::string& t = List1[std::size_t(s - 1)];
        std::string name = t.substr(0, 15);
        while (name.size() >= 2 && name.ends_with("  ")) name.pop_back();
        // Bounded before it becomes an Integer: every point of its circle must fit the coordinates.
        const double wert = std::nearbyint(FeldWert(t.size() > 16 ? t.substr(16, 3) : std::string()));
        if (!(wert >= -HoechsterRadius && wert <= HoechsterRadius))
            PROGRAMM_ABBRECHEN("In der Datei "_a + datei + " liegt der Radius des Sternsystems "_a + Trimmen(name) +
                               " außerhalb von -32767 bis 32767."_a);
        const Integer radius = Integer(wert);
        for (int n = 10 * s + 1; n <= 10 * s + 10; ++n) {
            Sterne(n).Name = name;
            Sterne(n).Orbit = radius;
        }
    }

    // SOL III.
    Sterne(SolIII).Name = "Sol ";
    Sterne(SolIII).Orbit = 0;
    Sterne(SolIII).X = 0;
    Sterne(SolIII).Y = 0;

    // Drawn once and saved with the game; nothing else uses it.
    Startzufall = Rnd();

    // Each system somewhere on its circle, at least sqrt(7) from every earlier one.
    for (int s = 1; s <= anzahl; ++s) {
        Stern& stern = Sterne(10 * s + 1);
        const double radius = stern.Orbit;
        for (int neueOrte = 0;; ++neueOrte) {
            if (neueOrte > HoechstensNeueOrte)
                PROGRAMM_ABBRECHEN("Mit den Radien der Datei "_a + datei + " findet das Sternsystem "_a +
                                   Trimmen(stern.Name) + " keinen freien Platz."_a);
            const double winkel = double(Rnd()) * 10000.0;
            stern.X = Integer(Ganzzahl(radius * std::cos(winkel)));
            stern.Y = Integer(Ganzzahl(radius * std::sin(winkel)));
            bool frei = true;
            for (int k = 1; k < s && frei; ++k) {
                // Coordinates far apart square beyond an int.
                const long long dy = stern.Y - Sterne(10 * k + 1).Y;
                const long long dx = stern.X - Sterne(10 * k + 1).X;
                frei = dy * dy + dx * dx >= 7;
            }
            if (frei) break;
        }
        for (int n = 10 * s + 2; n <= 10 * s + 10; ++n) {
            Sterne(n).X = stern.X;
            Sterne(n).Y = stern.Y;
        }
    }

    // Goods by radius.
    for (int s = 1; s <= anzahl; ++s) {
        const Integer ware = WareFuer(Sterne(10 * s + 1).Orbit, Rnd());
        for (int n = 10 * s + 1; n <= 10 * s + 10; ++n) Sterne(n).Ware = ware;
    }

    // A planet of systems 1 to N; Single times Integer is a Single product.
    auto zufallsPlanet = [&] { return Integer(Ganzzahl(Rnd() * Single(SternAnzahl10)) + 11); };
    auto ziehen = [&](auto passt, const char* wofuer) {
        for (int zuege = 1; zuege <= HoechstensZiehungen; ++zuege) {
            const Integer p = zufallsPlanet();
            if (passt(Sterne(p).Orbit)) return p;
        }
        PROGRAMM_ABBRECHEN("Unter den ersten "_a + ZahlText(anzahl) + " Einträgen der Datei "_a + datei +
                           " findet sich kein Sternsystem "_a + Ansi(wofuer) + "."_a);
    };

    // The quest sites, near SOL; two may fall on one planet.
    for (int i = 1; i <= 5; ++i)
        DTWOrt(i) = ziehen([](Integer radius) { return radius < 71; }, "mit einem Radius unter 71 für die Fundorte");

    // The traders start out in the middle distance and beyond.
    for (int i = ErsterHaendler; i <= LetzterHaendler; ++i)
        Schiffe(i).ZielStern =
            ziehen([](Integer radius) { return radius >= 40; }, "mit einem Radius von 40 oder mehr für die Händler");

    // The headquarters far out, or none when the 1000th draw is reached (whatever that draw was).
    Integer p = 0;
    int zuege = 0;
    do {
        p = zufallsPlanet();
        ++zuege;
    } while (!(Sterne(p).Orbit > 89) && zuege < HauptquartierZiehungen);
    Schiffe(Piratenhauptquartier).ZielStern = zuege == HauptquartierZiehungen ? Integer(0) : p;

    // Every planet's own orbit offset, -2 to +2; SOL III keeps 0.
    for (int n = 11; n <= SternAnzahl10 + 10; ++n) Sterne(n).Orbit = Integer(Ganzzahl(Rnd() * 5.0f) - 2);
}

}  // namespace talvoran
