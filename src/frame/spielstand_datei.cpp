// The byte layout of a saved game, its checks, and the files in the folder Daten.
#include "frame/spielstand_datei.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>
#include <type_traits>
#include <utility>

namespace talvoran {

namespace fs = std::filesystem;

namespace {

// ---- the order of the items -----------------------------------------------------------------
// One list for writing and reading, so that the two cannot drift apart. S is the game or a
// scratch copy; both carry the items under the same names.

template <class A, class R>
void SchiffFelder(A& a, R& s) {
    a(s.Zustand);
    a(s.Bewaffnung);
    a(s.Treibstoff);
    a(s.TankGroesse);
    a(s.Schaden);
    a(s.TypName);
    a(s.TypKuerzel);
    a(s.Ladung);
    a(s.Beladung);
    a(s.Laderaum);
    a(s.Partner);
    a(s.ZielStern);
    a(s.HerkunftStern);
    a(s.Restdauer);
    a(s.Besitzer);
    a(s.SuperspritAktiv);
}

template <class A, class R>
void SternFelder(A& a, R& s) {
    a(s.Name);
    a(s.Orbit);
    a(s.X);
    a(s.Y);
    a(s.Bestand);
    a(s.Produktion);
    a(s.Ware);
    a(s.Preis);
    a(s.Portal);
}

template <class A, class S>
void Posten(A& a, S& s) {
    a(s.Startzufall);      // 1
    a(s.Jahr);             // 2
    a(s.Nachfrage);        // 3
    a(s.Zeitlimit);        // 4
    a(s.AnzahlSpieler);    // 5
    a(s.SpielerName);      // 6
    a(s.Lager);            // 7
    a(s.Geld);             // 8
    a(s.Rang);             // 9
    a(s.Orden);            // 10
    a(s.Kredit);           // 11
    a(s.AnzahlSchiffe);    // 12
    a(s.Schiffe);          // 13
    a(s.SternAnzahl10);    // 14
    a(s.Sterne);           // 15
    a(s.MarktPreis);       // 16
    a(s.AltPreis);         // 17
    a(s.Bedarf);           // 18
    a(s.Werftliste);       // 19
    a(s.DTWOrt);           // 20
    a(s.DTWStufe);         // 21
    a(s.EreignisJahre);    // 22
    a(s.Statistik);        // 23
    a(s.ForschungRest);    // 24
    a(s.Erfindung);        // 25
    a(s.ErfindungKosten);  // 26
}

// ---- numbers as bytes ------------------------------------------------------------------------
// Little-endian, a whole run at a time: a table of numbers costs one call, also in the
// unoptimised sanitizer build that reads thousands of damaged files.

template <class T>
using Roh = std::conditional_t<sizeof(T) == 2, std::uint16_t, std::uint32_t>;

template <class T>
void ZahlenLesen(T* ziel, const unsigned char* p, std::size_t n) {
    static_assert(sizeof(T) == 2 || sizeof(T) == 4);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(ziel, p, sizeof(T) * n);
    } else {
        for (std::size_t k = 0; k < n; ++k, p += sizeof(T)) {
            Roh<T> u = 0;
            for (std::size_t b = 0; b < sizeof(T); ++b) u = Roh<T>(u | Roh<T>(Roh<T>(p[b]) << (8 * b)));
            ziel[k] = std::bit_cast<T>(u);
        }
    }
}

template <class T>
void ZahlenSchreiben(const T* quelle, char* p, std::size_t n) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, quelle, sizeof(T) * n);
    } else {
        for (std::size_t k = 0; k < n; ++k) {
            const auto u = std::bit_cast<Roh<T>>(quelle[k]);
            for (std::size_t b = 0; b < sizeof(T); ++b) *p++ = static_cast<char>((u >> (8 * b)) & 0xFFu);
        }
    }
}

// ---- writing ----------------------------------------------------------------------------------

// Counts the bytes first, so that the writing needs no growing buffer.
struct Zaehler {
    std::size_t bytes = 0;

    template <class T>
    requires std::is_arithmetic_v<T>
    void operator()(const T&) { bytes += sizeof(T); }
    void operator()(const std::string& t) { bytes += 2 + std::min<std::size_t>(t.size(), 0xFFFF); }
    void operator()(const Schiff& s) { SchiffFelder(*this, s); }
    void operator()(const Stern& s) { SternFelder(*this, s); }
    template <class T, int E, int L>
    void operator()(const Tabelle<T, E, L>& t) {
        if constexpr (std::is_arithmetic_v<T>)
            bytes += sizeof(T) * t.kAnzahl;
        else
            for (const T& x : t) (*this)(x);
    }
    template <class T, int E1, int L1, int E2, int L2>
    void operator()(const Tabelle2<T, E1, L1, E2, L2>& t) {
        static_assert(std::is_arithmetic_v<T>);
        bytes += sizeof(T) * t.kAnzahl;
    }
};

struct Schreiber {
    char* aus;

    template <class T>
    void Zahlen(const T* q, std::size_t n) {
        ZahlenSchreiben(q, aus, n);
        aus += sizeof(T) * n;
    }
    // One number byte by byte: cheaper than a copy call in the unoptimised build.
    template <class T>
    requires std::is_arithmetic_v<T>
    void operator()(const T& v) {
        Roh<T> u;
        if constexpr (std::is_floating_point_v<T>)
            u = std::bit_cast<Roh<T>>(v);
        else
            u = static_cast<Roh<T>>(v);
        aus[0] = static_cast<char>(u & 0xFFu);
        aus[1] = static_cast<char>((u >> 8) & 0xFFu);
        if constexpr (sizeof(T) == 4) {
            aus[2] = static_cast<char>((u >> 16) & 0xFFu);
            aus[3] = static_cast<char>((u >> 24) & 0xFFu);
        }
        aus += sizeof(T);
    }
    void operator()(const std::string& t) {
        // The length field holds at most 65535; no text of the game comes near it.
        const auto n = static_cast<std::uint16_t>(std::min<std::size_t>(t.size(), 0xFFFF));
        (*this)(n);
        std::memcpy(aus, t.data(), n);
        aus += n;
    }
    void operator()(const Schiff& s) { SchiffFelder(*this, s); }
    void operator()(const Stern& s) { SternFelder(*this, s); }
    template <class T, int E, int L>
    void operator()(const Tabelle<T, E, L>& t) {
        if constexpr (std::is_arithmetic_v<T>)
            Zahlen(&*t.begin(), t.kAnzahl);
        else
            for (const T& x : t) (*this)(x);
    }
    // The first index runs fastest, as the table keeps it.
    template <class T, int E1, int L1, int E2, int L2>
    void operator()(const Tabelle2<T, E1, L1, E2, L2>& t) {
        Zahlen(&*t.begin(), t.kAnzahl);
    }
};

template <class S>
std::string Schreiben(const S& stand) {
    Zaehler z;
    Posten(z, stand);
    std::string bytes(z.bytes, '\0');
    Schreiber s{bytes.data()};
    Posten(s, stand);
    return bytes;
}

// ---- reading ----------------------------------------------------------------------------------

struct Leser {
    const unsigned char* p;
    const unsigned char* ende;
    bool zuKurz = false;

    explicit Leser(std::string_view ein)
        : p(reinterpret_cast<const unsigned char*>(ein.data())), ende(p + ein.size()) {}

    // Room for n more bytes. Once the file has ended nothing more is read: the rest stays zero.
    bool Platz(std::size_t n) {
        if (!zuKurz && std::size_t(ende - p) >= n) return true;
        zuKurz = true;
        return false;
    }
    template <class T>
    void Zahlen(T* d, std::size_t n) {
        if (!Platz(sizeof(T) * n)) return;
        ZahlenLesen(d, p, n);
        p += sizeof(T) * n;
    }
    template <class T>
    requires std::is_arithmetic_v<T>
    void operator()(T& v) {
        if (zuKurz || std::size_t(ende - p) < sizeof(T)) {
            zuKurz = true;
            return;
        }
        Roh<T> u = Roh<T>(p[0] | p[1] << 8);
        if constexpr (sizeof(T) == 4) u |= Roh<T>(p[2]) << 16 | Roh<T>(p[3]) << 24;
        if constexpr (std::is_floating_point_v<T>)
            v = std::bit_cast<T>(u);
        else
            v = static_cast<T>(u);
        p += sizeof(T);
    }
    void operator()(std::string& t) {
        std::uint16_t n = 0;
        (*this)(n);
        if (n == 0 || !Platz(n)) return;
        t.assign(reinterpret_cast<const char*>(p), n);
        p += n;
    }
    void operator()(Schiff& s) { SchiffFelder(*this, s); }
    void operator()(Stern& s) { SternFelder(*this, s); }
    template <class T, int E, int L>
    void operator()(Tabelle<T, E, L>& t) {
        if constexpr (std::is_arithmetic_v<T>) {
            Zahlen(&*t.begin(), t.kAnzahl);
        } else {
            for (T& x : t) {
                if (zuKurz) return;
                (*this)(x);
            }
        }
    }
    template <class T, int E1, int L1, int E2, int L2>
    void operator()(Tabelle2<T, E1, L1, E2, L2>& t) {
        Zahlen(&*t.begin(), t.kAnzahl);
    }
};

// ---- the checks -------------------------------------------------------------------------------

// Where a value stands: "Rang(3)", "Erfindung(7, 2)", "Schiffe(12).Partner". Made into text only
// when the value is bad.
struct Ort {
    const char* tabelle;
    long i = 0, j = 0;
    const char* feld = nullptr;

    std::string Text() const {
        std::string t = tabelle;
        if (i) t += "(" + std::to_string(i) + (j ? ", " + std::to_string(j) : "") + ")";
        if (feld) t += std::string(".") + feld;
        return t;
    }
};

// Keeps the first value that lies outside its bounds.
struct Pruefung {
    std::string grund;

    bool Gut() const { return grund.empty(); }
    void Bereich(const Ort& o, long wert, long von, long bis) {
        if (Gut() && (wert < von || wert > bis))
            grund = o.Text() + " = " + std::to_string(wert) + " liegt außerhalb " + std::to_string(von) + ".." +
                    std::to_string(bis);
    }
    void Schalter(const Ort& o, Flag wert) {
        if (Gut() && wert != An && wert != Aus)
            grund = o.Text() + " = " + std::to_string(wert) + " ist weder 0 noch -1";
    }
    void Laenge(const Ort& o, const std::string& t, std::size_t hoechstens) {
        if (Gut() && t.size() > hoechstens)
            grund =
                o.Text() + " hat " + std::to_string(t.size()) + " Zeichen, erlaubt sind " + std::to_string(hoechstens);
    }
    void Zahl(const Ort& o, float wert, float von, float bis) {
        if (Gut() && !(std::isfinite(wert) && wert >= von && wert <= bis))
            grund = o.Text() + " = " + std::to_string(wert) + " ist ungültig";
    }
    void Zustand(const Ort& o, Integer z) {
        const bool gueltig = z == ZustandGelandet || z == ZustandUnterwegs || z == ZustandAngriff ||
                             z == ZustandGekoppelt || (z >= ZustandWerftDTWFilter && z <= ZustandWerftBau);
        if (Gut() && !gueltig) grund = o.Text() + " = " + std::to_string(z) + " ist kein Schiffszustand";
    }
};

// Ship n and its partner are a freighter and the station coupled to it, in either order.
bool GekoppeltesPaar(const Spielstand& s, int n) {
    const Schiff& a = s.Schiffe(n);
    const Schiff& b = s.Schiffe(a.Partner);
    const Schiff& station = a.TypKuerzel == "TSR " ? a : b;
    const Schiff& frachter = a.TypKuerzel == "TSR " ? b : a;
    return station.TypKuerzel == "TSR " && station.Zustand == ZustandGekoppelt && frachter.TypKuerzel == "SST " &&
           b.Partner == n && a.ZielStern == b.ZielStern;
}

// Every value the game counts with, looks up a table with or prints by length must lie within
// its bounds. The amounts stored as Long (the year, cash, research balances, statistics, stocks,
// invention prices) may be any Long: the game's sums on them stop at the ends of the range.
std::string Pruefen(const Spielstand& s) {
    Pruefung p;
    // Startzufall is a draw in [0, 1).
    p.Zahl({"Startzufall"}, s.Startzufall, 0.0f, std::nextafter(1.0f, 0.0f));
    p.Bereich({"Nachfrage"}, s.Nachfrage, 1, 3);
    p.Schalter({"Zeitlimit"}, s.Zeitlimit);
    p.Bereich({"AnzahlSpieler"}, s.AnzahlSpieler, 1, 6);
    for (int i = 1; i <= 7; ++i) p.Laenge({"SpielerName", i}, s.SpielerName(i), 10);
    for (int i = 1; i <= 6; ++i) {
        // Players beyond the game's number were never given a rank.
        p.Bereich({"Rang", i}, s.Rang(i), i <= s.AnzahlSpieler ? 1 : 0, 9);
        p.Bereich({"Orden", i}, s.Orden(i), OrdenKeiner, OrdenSen);
        for (int e = 1; e <= 15; ++e) p.Schalter({"Erfindung", e, i}, s.Erfindung(e, i));
        for (int w = 1; w <= 7; ++w) p.Bereich({"Werftliste", w, i}, s.Werftliste(w, i), 0, 1011);
    }
    p.Bereich({"AnzahlSchiffe"}, s.AnzahlSchiffe, 0, GesperrterSchiffsplatz - 1);
    for (int n = 1; n <= 1011 && p.Gut(); ++n) {
        const Schiff& sch = s.Schiffe(n);
        p.Zustand({"Schiffe", n, 0, "Zustand"}, sch.Zustand);
        p.Zahl({"Schiffe", n, 0, "Treibstoff"}, sch.Treibstoff, -TreibstoffGrenze, TreibstoffGrenze);
        p.Laenge({"Schiffe", n, 0, "TypName"}, sch.TypName, 12);
        p.Laenge({"Schiffe", n, 0, "TypKuerzel"}, sch.TypKuerzel, 4);
        p.Bereich({"Schiffe", n, 0, "Partner"}, sch.Partner, 0, 1011);
        p.Bereich({"Schiffe", n, 0, "ZielStern"}, sch.ZielStern, 0, 4010);
        // Negated after a teleport.
        p.Bereich({"Schiffe", n, 0, "HerkunftStern"}, sch.HerkunftStern, -4010, 4010);
        p.Bereich({"Schiffe", n, 0, "Besitzer"}, sch.Besitzer, BesitzerNiemand, BesitzerPiraten);
        p.Schalter({"Schiffe", n, 0, "SuperspritAktiv"}, sch.SuperspritAktiv);
    }
    p.Bereich({"SternAnzahl10"}, s.SternAnzahl10, 500, 4000);
    if (p.Gut() && s.SternAnzahl10 % 10 != 0)
        p.grund = "SternAnzahl10 = " + std::to_string(s.SternAnzahl10) + " ist kein Vielfaches von 10";
    const long letzterPlanet = s.SternAnzahl10 + 10;
    auto galaxiePlanet = [&](long r) { return r >= 11 && r <= letzterPlanet; };
    for (int n = 1; n <= 4010 && p.Gut(); ++n) {
        const Stern& st = s.Sterne(n);
        // The system's name of at most 15 characters and its blank.
        p.Laenge({"Sterne", n, 0, "Name"}, st.Name, 16);
        p.Schalter({"Sterne", n, 0, "Portal"}, st.Portal);
        // The galaxy as its generation leaves it. Every planet has its goods, which the round,
        // the orders and the lists name; the orbit term stays small, so that a trader always
        // finds a planet near enough to move on to.
        if (galaxiePlanet(n)) {
            p.Bereich({"Sterne", n, 0, "Ware"}, st.Ware, 1, 20);
            p.Bereich({"Sterne", n, 0, "Orbit"}, st.Orbit, -2, 2);
        } else if (n == SolIII) {
            // SOL III has no goods of its own: a station parked there would buy its stock as goods 0.
            p.Bereich({"Sterne", n, 0, "Bestand"}, st.Bestand, 0, 0);
        } else if (p.Gut() && !(st == Stern{})) {
            // The records no game uses stay empty; the round's production starts at record 10.
            p.grund = "Sterne(" + std::to_string(n) + ") gehört zu keinem Sternsystem und ist nicht leer";
        }
    }
    // Ships in use stand at a planet of this galaxy, belong to someone and link to ships; freed
    // records have neither owner nor state. The round looks all of this up, also in freed
    // records, and no game leaves it otherwise.
    auto planet = [&](long r) { return r == SolIII || galaxiePlanet(r); };
    for (int n = 1; n < GesperrterSchiffsplatz && p.Gut(); ++n) {
        const Schiff& sch = s.Schiffe(n);
        if (sch.TypKuerzel.empty()) {
            if (sch.Besitzer != BesitzerNiemand || sch.Zustand != ZustandGelandet)
                p.grund = "Schiffe(" + std::to_string(n) + ") ist frei, hat aber Besitzer " +
                          std::to_string(sch.Besitzer) + " und Zustand " + std::to_string(sch.Zustand);
            continue;
        }
        if (sch.Besitzer == BesitzerNiemand)
            p.grund = "Schiffe(" + std::to_string(n) + ") hat keinen Besitzer";
        else if (!planet(sch.ZielStern))
            p.grund = "Schiffe(" + std::to_string(n) + ").ZielStern = " + std::to_string(sch.ZielStern) +
                      " ist kein Planet der Galaxie";
        else if (sch.Zustand == ZustandUnterwegs && !planet(std::abs(long(sch.HerkunftStern))))
            p.grund = "Schiffe(" + std::to_string(n) + ").HerkunftStern = " + std::to_string(sch.HerkunftStern) +
                      " ist kein Planet der Galaxie";
        else if ((sch.Zustand == ZustandAngriff || sch.Zustand == ZustandGekoppelt) && sch.Partner < 1)
            p.grund = "Schiffe(" + std::to_string(n) + ").Partner = " + std::to_string(sch.Partner) +
                      " fehlt für den Zustand " + std::to_string(sch.Zustand);
        // The bounty for the headquarters goes to a player.
        else if (sch.Besitzer == BesitzerPiraten && sch.Zustand == ZustandAngriff &&
                 sch.Partner == Piratenhauptquartier)
            p.grund = "Schiffe(" + std::to_string(n) + ") greift als Pirat das Hauptquartier an";
        // Pirates roam the star systems; one at SOL III would pick its next planet among the
        // records 1 to 10, which belong to no system.
        else if (sch.Besitzer == BesitzerPiraten && !galaxiePlanet(sch.ZielStern))
            p.grund = "Schiffe(" + std::to_string(n) + ") ist ein Pirat außerhalb der Sternsysteme";
        // Outside an attack a player's ship is linked only as a coupled pair: a freighter and its
        // station, pointing at each other, at the same planet. Every travel order and landing
        // takes the partner along, and a lost freighter takes it down with itself.
        else if (sch.Besitzer != BesitzerPiraten && sch.Zustand != ZustandAngriff && sch.Partner > 0 &&
                 !GekoppeltesPaar(s, n))
            p.grund = "Schiffe(" + std::to_string(n) + ").Partner = " + std::to_string(sch.Partner) +
                      " ist kein angekoppeltes Gegenstück";
    }
    // The traders wander from planet to planet of the galaxy.
    for (int h = ErsterHaendler; h <= LetzterHaendler && p.Gut(); ++h) {
        const Integer z = s.Schiffe(h).ZielStern;
        if (z != 0 && !galaxiePlanet(z))
            p.grund =
                "Schiffe(" + std::to_string(h) + ").ZielStern = " + std::to_string(z) + " ist kein Planet der Galaxie";
    }
    for (int i = 1; i <= 5; ++i) p.Bereich({"DTWOrt", i}, s.DTWOrt(i), 0, 4010);
    p.Bereich({"DTWStufe"}, s.DTWStufe, 0, 5);
    return p.grund;
}

// ---- names in the folder ----------------------------------------------------------------------

constexpr const char* kEndung = ".tvr";

std::string Gross(std::string text) {
    for (char& c : text) c = static_cast<char>(Grossbuchstabe(static_cast<unsigned char>(c)));
    return text;
}

// ".tvr" in any case: the listings match the pattern as the game's home platform does.
bool EndetAufTvr(const std::string& name) {
    return name.size() >= 4 && Gross(name.substr(name.size() - 4)) == ".TVR";
}

// A listed name as it is, any other with the extension.
std::string MitEndung(const std::string& name) {
    return EndetAufTvr(name) ? name : name + kEndung;
}

// A file name the dialogues can offer and open: every character printable in Windows-1252, one
// name of its own inside Daten (no separator), and not hidden (the save dialogue cuts a name
// before its first "." and would be left with nothing; "." and ".." are folders).
bool ZeigbarerDateiname(const std::string& ansi) {
    if (ansi.empty() || ansi[0] == '.') return false;
    return std::none_of(ansi.begin(), ansi.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        // Control characters and the five codes Windows-1252 leaves without a character.
        return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D || c == '/';
    });
}

// A name on disk in Windows-1252, when it is valid UTF-8 of characters the game can show. The
// way back must give the same bytes: that refuses stray bytes, overlong forms and characters
// Windows-1252 has not, which the conversion would drop.
std::optional<std::string> NameVonDisk(const std::string& utf8) {
    std::string ansi = Ansi(utf8);
    if (Utf8(ansi) != utf8 || !ZeigbarerDateiname(ansi)) return std::nullopt;
    return ansi;
}

// How a player reads each character: without regard to case, accented letters with their base
// letter, ß as ss.
const std::array<std::string, 256>& Lesarten() {
    static const std::array<std::string, 256> lesarten = [] {
        std::array<std::string, 256> l;
        for (int c = 0; c < 256; ++c) l[std::size_t(c)] = std::string(1, static_cast<char>(c));
        for (int c = 'A'; c <= 'Z'; ++c) l[std::size_t(c)] = std::string(1, static_cast<char>(c + 32));
        const std::pair<const char*, const char*> grundbuchstaben[] = {
            {"ÀÁÂÃÄÅàáâãäå", "a"}, {"Çç", "c"},       {"ÈÉÊËèéêë", "e"}, {"ÌÍÎÏìíîï", "i"}, {"Ðð", "d"}, {"Ññ", "n"},
            {"ÒÓÔÕÖØòóôõöø", "o"}, {"ÙÚÛÜùúûü", "u"}, {"ÝýÿŸ", "y"},     {"Šš", "s"},       {"Žž", "z"}, {"ƒ", "f"},
            {"Ææ", "ae"},          {"Œœ", "oe"},      {"Þþ", "th"},      {"ß", "ss"},
        };
        for (const auto& [zeichen, grund] : grundbuchstaben)
            for (const char c : Ansi(zeichen)) l[static_cast<unsigned char>(c)] = grund;
        return l;
    }();
    return lesarten;
}

std::string Lesart(const std::string& ansi) {
    std::string aus;
    for (const char c : ansi) aus += Lesarten()[static_cast<unsigned char>(c)];
    return aus;
}

// Below Daten itself, as a regular file: a folder named "x.tvr" is none, and a link counts by
// where it leads.
bool DateiImOrdner(const fs::path& datei, const fs::path& ordnerEcht) {
    std::error_code ec;
    if (!fs::is_regular_file(datei, ec)) return false;
    const fs::path echt = fs::canonical(datei, ec);
    return !ec && echt.parent_path() == ordnerEcht;
}

constexpr std::uintmax_t kHoechsteDateigroesse = 1u << 20;

}  // namespace

std::string SpielstandBytes(const frmTalvoran& f) {
    return Schreiben(f);
}
std::string SpielstandBytes(const Spielstand& s) {
    return Schreiben(s);
}

std::unique_ptr<Spielstand> SpielstandAus(const frmTalvoran& f) {
    // Through the bytes, so that this copy takes exactly what the file takes.
    const std::string bytes = SpielstandBytes(f);
    auto s = std::make_unique<Spielstand>();
    Leser l(bytes);
    Posten(l, *s);
    return s;
}

std::unique_ptr<Spielstand> SpielstandLesen(std::string_view bytes, std::string* grund) {
    auto s = std::make_unique<Spielstand>();
    Leser l(bytes);
    Posten(l, *s);
    std::string fehler;
    if (l.zuKurz)
        fehler = "die Datei endet vor ihrem letzten Eintrag";
    else
        fehler = Pruefen(*s);
    if (!fehler.empty()) {
        if (grund) *grund = fehler;
        return nullptr;
    }
    return s;
}

void SpielstandUebernehmen(const Spielstand& s, frmTalvoran& f) {
    f.Startzufall = s.Startzufall;
    f.Jahr = s.Jahr;
    f.Nachfrage = s.Nachfrage;
    f.Zeitlimit = s.Zeitlimit;
    f.AnzahlSpieler = s.AnzahlSpieler;
    f.SpielerName = s.SpielerName;
    f.Lager = s.Lager;
    f.Geld = s.Geld;
    f.Rang = s.Rang;
    f.Orden = s.Orden;
    f.Kredit = s.Kredit;
    f.AnzahlSchiffe = s.AnzahlSchiffe;
    f.Schiffe = s.Schiffe;
    f.SternAnzahl10 = s.SternAnzahl10;
    f.Sterne = s.Sterne;
    f.MarktPreis = s.MarktPreis;
    f.AltPreis = s.AltPreis;
    f.Bedarf = s.Bedarf;
    f.Werftliste = s.Werftliste;
    f.DTWOrt = s.DTWOrt;
    f.DTWStufe = s.DTWStufe;
    f.EreignisJahre = s.EreignisJahre;
    f.Statistik = s.Statistik;
    f.ForschungRest = s.ForschungRest;
    f.Erfindung = s.Erfindung;
    f.ErfindungKosten = s.ErfindungKosten;
}

bool ErlaubtesZeichen(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == 196 || c == 214 ||
           c == 220 || c == 228 || c == 246 || c == 252;
}

fs::path DatenOrdner(const std::string& programmOrdner) {
    return fs::path(programmOrdner) / "Daten";
}

fs::path SpielstandPfad(const std::string& programmOrdner, const std::string& ansiName) {
    const std::string datei = MitEndung(ansiName);
    if (!ZeigbarerDateiname(datei)) return {};
    return DatenOrdner(programmOrdner) / Utf8(datei);
}

bool SpielstandImOrdner(const std::string& programmOrdner, const fs::path& datei) {
    std::error_code ec;
    const fs::path ordner = fs::canonical(DatenOrdner(programmOrdner), ec);
    return !ec && !datei.empty() && DateiImOrdner(datei, ordner);
}

std::vector<std::string> SpielstaendeImOrdner(const std::string& programmOrdner, std::size_t hoechstens) {
    // The reading of each name beside it, so that sorting needs it once.
    std::vector<std::pair<std::string, std::string>> namen;
    std::error_code ec;
    const fs::path ordner = fs::canonical(DatenOrdner(programmOrdner), ec);
    fs::directory_iterator it(DatenOrdner(programmOrdner), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::optional<std::string> name = NameVonDisk(it->path().filename().string());
        if (!name || !EndetAufTvr(*name) || !DateiImOrdner(it->path(), ordner)) continue;
        namen.emplace_back(Lesart(name->substr(0, name->size() - 4)), *name);
    }
    // As a player reads the names, the bytes deciding between names that read alike.
    std::sort(namen.begin(), namen.end());
    std::vector<std::string> liste;
    for (std::size_t i = 0; i < namen.size() && i < hoechstens; ++i) liste.push_back(std::move(namen[i].second));
    return liste;
}

std::string SpielstandZumNamen(const std::string& programmOrdner, const std::string& ansiName) {
    const std::string datei = MitEndung(ansiName);
    const std::vector<std::string> alle = SpielstaendeImOrdner(programmOrdner, SIZE_MAX);
    if (std::find(alle.begin(), alle.end(), datei) != alle.end()) return datei;
    for (const std::string& g : alle)
        if (Gross(g) == Gross(datei)) return g;
    return datei;
}

bool DateiSicherSchreiben(const fs::path& datei, const std::string& bytes) {
    fs::path neu = datei;
    neu += ".tmp";
    std::error_code ec;
    // What an interrupted save left behind.
    fs::remove(neu, ec);
    std::FILE* f = std::fopen(neu.c_str(), "wbx");
    if (!f) return false;
    bool gut = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    gut = std::fflush(f) == 0 && gut;
    // On the disk before the name moves over: a crash leaves the old game or the new one.
    gut = ::fsync(::fileno(f)) == 0 && gut;
    gut = std::fclose(f) == 0 && gut;
    if (gut) {
        fs::rename(neu, datei, ec);
        gut = !ec;
    }
    if (!gut) fs::remove(neu, ec);
    return gut;
}

std::optional<std::string> DateiLesen(const fs::path& datei) {
    std::error_code ec;
    const std::uintmax_t groesse = fs::file_size(datei, ec);
    if (ec || groesse > kHoechsteDateigroesse) return std::nullopt;
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(groesse), '\0');
    ein.read(bytes.data(), std::streamsize(bytes.size()));
    if (std::size_t(ein.gcount()) != bytes.size()) return std::nullopt;
    return bytes;
}

}  // namespace talvoran
