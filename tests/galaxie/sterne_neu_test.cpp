// The galaxy of a new game: names and radii from the planet list, positions, goods, quest sites,
// traders, headquarters and orbits, and the end of the program when the list cannot make a galaxy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "support/spiel.h"

namespace talvoran::test {
namespace {

// One entry of a planet list: name padded to 15, the separator, the radius field.
std::string Eintrag(const std::string& name, const std::string& radiusfeld) {
    // The separator sits at offset 15 and the radius field starts at offset 16, the same places
    // from which the shipped list is read further down. With a field of three characters an entry
    // is 19 bytes long.
    return LinksBuendig(name, 15) + " " + radiusfeld;
}

// Pads on the left to the three characters of the radius field: 7 gives two blanks and "7", 160
// fills the field.
std::string Feld(int radius) {
    return RechtsBuendig(std::to_string(radius), 3);
}

// Each entry goes out as a length of two bytes, low byte first, and then its text: 19 bytes are
// announced as 0x13 0x00. The trailing bytes get no length of their own, so a caller can append a
// damaged entry. The folder name is joined to the file name as it stands and must therefore end in
// a separator. The stream closes on return, so the list is complete on disk before a game reads
// it.
std::string ListeSchreiben(const std::string& ordnername, const std::vector<std::string>& eintraege,
                           const std::string& anhang = "") {
    const std::string ordner = EigenerOrdner(ordnername);
    std::ofstream datei(ordner + "Planetenliste.bin", std::ios::binary | std::ios::trunc);
    for (const std::string& e : eintraege) {
        datei.put(char(e.size() & 255));
        datei.put(char(e.size() >> 8));
        datei << e;
    }
    datei << anhang;
    return ordner;
}

// Systems whose names sort after "Y", with the radii given.
std::vector<std::string> Fuellsysteme(const std::vector<int>& radien) {
    // The two letters count up in base 26: index 0 is "Zaa", 25 is "Zaz", 26 is "Zba", 44 is
    // "Zbs". The alphabetical order is thus the order of the radii, and in a list made of fillers
    // alone system s has radius radien[s - 1]. This holds up to 676 entries, after which the first
    // letter leaves the alphabet.
    std::vector<std::string> liste;
    for (std::size_t i = 0; i < radien.size(); ++i)
        liste.push_back(Eintrag(std::string("Z") + char('a' + i / 26) + char('a' + i % 26), Feld(radien[i])));
    return liste;
}

// The radii climb by the step and wrap so that they stay between the first value and the inclusive
// bound. With (50, 20, 3, 89) the modulus is 70: index 23 gives 20 + 69 = 89, index 24 gives 20 +
// 72 % 70 = 22. Under the default bound the calls here do not wrap; (50, 40, 3) ends at 187. The
// bound must not be less than the first value.
std::vector<int> Radien(int anzahl, int erster, int schritt, int bisEinschliesslich = 1000) {
    std::vector<int> r;
    for (int i = 0; i < anzahl; ++i) r.push_back(erster + (i * schritt) % (bisEinschliesslich - erster + 1));
    return r;
}

// A game together with the folder its planet list comes from; without an argument that is the
// program's own folder with the shipped list.
struct Galaxie {
    explicit Galaxie(const std::string& ordner = TALVORAN_PROGRAM_DIR) : t("", 1, ordner) {}
    // The seed is set directly before the galaxy is made, so a second generator with the same seed
    // can replay the draws from the first one on. The count is given in records, ten to a system:
    // 50 systems occupy records 11 to 510. It may be called again on the same game, which then has
    // to replace the old galaxy.
    void Erzeugen(int systeme, std::uint32_t saat) {
        t.f().SternAnzahl10 = Integer(10 * systeme);
        t.f().Zufallsgenerator.Saeen(saat);
        t.f().STERNE_NEU();
    }
    // System s covers records 10 * s + 1 to 10 * s + 10; this is its first planet, record 11 for
    // system 1.
    const Stern& System(int s) { return t.f().Sterne(10 * s + 1); }
    TestSpiel t;
};

// A stored name ends in one blank whatever the padding was, keeps blanks inside it, and has no
// blank after it when it fills all 15 characters. The 45 fillers and five names make exactly the
// 50 entries that 50 systems take.
TEST(SterneNeu, NamesKeepOneBlankAndSystemsFollowTheAlphabetIgnoringCase) {
    // Fillers in reverse order, the names under test among them; entries after the 50th would sort first.
    std::vector<std::string> liste = Fuellsysteme(Radien(45, 80, 3));
    std::reverse(liste.begin(), liste.end());
    liste.insert(liste.begin() + 10, Eintrag("kappa", " 60"));
    liste.insert(liste.begin() + 20, Eintrag("Abc", "  7"));
    liste.insert(liste.begin() + 30, Eintrag("KAPPA", " 60"));  // equal to "kappa" ignoring case: file order
    liste.insert(liste.begin() + 40, Eintrag("Abcdefghijklmno", " 50"));
    liste.push_back(Eintrag("Ab  Cd", " 45"));
    // These are entries 51 to 60. If the whole list were sorted before the first 50 were taken,
    // they would push "Ab  Cd" off the first place.
    for (int i = 0; i < 10; ++i) liste.push_back(Eintrag("Aa" + std::string(1, char('a' + i)), " 70"));
    Galaxie g(ListeSchreiben("namen", liste));
    g.Erzeugen(50, 3);

    const std::vector<std::string> erwartet = {"Ab  Cd ", "Abc ", "Abcdefghijklmno", "kappa ", "KAPPA ",
                                               "Zaa ",    "Zab "};
    // All ten records of a system carry its name, so systems 1 to 7 are checked from record 11 to
    // record 80.
    for (std::size_t i = 0; i < erwartet.size(); ++i)
        for (int n = 10 * int(i + 1) + 1; n <= 10 * int(i + 1) + 10; ++n)
            EXPECT_EQ(g.t.f().Sterne(n).Name, erwartet[i]) << "record " << n;
    EXPECT_EQ(g.System(50).Name, "Zbs ");  // the 45th filler
    // Record 510 is the last of system 50; the one behind it has to stay empty.
    EXPECT_EQ(g.t.f().Sterne(511).Name, "");
    EXPECT_EQ(g.t.f().Sterne(SolIII).Name, "Sol ");
}

TEST(SterneNeu, RadiusFieldIsReadAsANumberAndRoundedToEven) {
    struct Fall {
        const char* feld;
        int radius;
    };
    const Fall faelle[] = {{"  7", 7},  {" 12", 12},  {"198", 198}, {"2.5", 2}, {"3.5", 4},
                           {"1 2", 12}, {"1e2", 100}, {"  0", 0},   {"ab1", 0}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.feld);
        std::vector<std::string> liste = Fuellsysteme(Radien(49, 40, 3));
        // "Aaa" sorts before the fillers, so the radius under test belongs to system 1 although
        // its entry is the 21st.
        liste.insert(liste.begin() + 20, Eintrag("Aaa", fall.feld));
        Galaxie g(ListeSchreiben("radius", liste));
        g.Erzeugen(50, 7);

        // System 1 is placed with the second draw and has no earlier system to avoid.
        Zufall z;
        z.Saeen(7);
        EXPECT_EQ(g.t.f().Startzufall, z.Rnd());
        // The draw times 10000 is taken as an angle in radians. The coordinates are rounded down,
        // not toward zero, so -0.5 becomes -1. With radius 0 both are 0 for whatever angle, which
        // makes the cases "  0" and "ab1" independent of the draw.
        const double winkel = double(z.Rnd()) * 10000.0;
        EXPECT_EQ(g.System(1).X, int(std::floor(fall.radius * std::cos(winkel))));
        EXPECT_EQ(g.System(1).Y, int(std::floor(fall.radius * std::sin(winkel))));
    }
}

// The goods table of the game: from the least radius of a row, the bound r must be below for each
// goods, then the goods when r is below none.
struct Warenzeile {
    // The rows stand in descending order of this value, and the first row whose value is not above
    // the radius applies. The last one, -1000, catches the radii below 7.
    int abRadius;
    std::vector<std::pair<float, int>> spalten;
    int sonst;
};
// clang-format off
const std::vector<Warenzeile> Warentabelle = {
    {150, {{.05f, 10}, {.10f, 11}, {.15f, 12}, {.20f, 13}, {.30f, 14}, {.45f, 15}, {.60f, 16}, {.75f, 17}, {.84f, 18},
           {.92f, 19}}, 20},
    {120, {{.04f, 7}, {.10f, 8}, {.17f, 9}, {.25f, 10}, {.35f, 11}, {.50f, 12}, {.65f, 13}, {.75f, 14}, {.84f, 15},
           {.92f, 16}}, 17},
    {100, {{.03f, 3}, {.07f, 4}, {.13f, 5}, {.20f, 6}, {.30f, 7}, {.40f, 8}, {.50f, 9}, {.70f, 10}, {.80f, 11},
           {.90f, 12}}, 13},
    {75, {{.03f, 1}, {.07f, 2}, {.15f, 3}, {.25f, 4}, {.35f, 5}, {.50f, 6}, {.70f, 7}, {.80f, 8}, {.90f, 9}}, 10},
    {50, {{.05f, 1}, {.10f, 2}, {.17f, 3}, {.25f, 4}, {.55f, 5}, {.85f, 6}}, 7},
    {30, {{.10f, 1}, {.20f, 2}, {.40f, 3}, {.60f, 4}, {.80f, 5}, {.90f, 6}}, 7},
    {7, {{.30f, 1}, {.45f, 2}, {.65f, 3}}, 4},
    {-1000, {}, 1},
};
// clang-format on

int Ware(int radius, float r) {
    // For radius 80 the rows 150, 120 and 100 are passed over and row 75 is used. A draw of 0.2 is
    // not below .03, .07 or .15 but is below .25, so the result is goods 4. The bounds are
    // exclusive and held as float like the draw, so that a draw on a bound compares exactly.
    for (const Warenzeile& z : Warentabelle) {
        if (radius < z.abRadius) continue;
        for (const auto& [bis, ware] : z.spalten)
            if (r < bis) return ware;
        return z.sonst;
    }
    return 0;
}

// The goods a radius permits when the draw is not known: 1 to 4 for radius 10. The loop has to
// stop at the first matching row, since the rows further down match as well and would add their
// goods.
std::set<int> WarenDesBands(int radius) {
    std::set<int> waren;
    for (const Warenzeile& z : Warentabelle) {
        if (radius < z.abRadius) continue;
        for (const auto& spalte : z.spalten) waren.insert(spalte.second);
        waren.insert(z.sonst);
        break;
    }
    return waren;
}

// The draws come in a fixed order: the start value, one angle for each system, the goods of each
// system, five quest sites, the traders, the headquarters, and last the orbit of each planet. One
// draw more or less anywhere shifts all that follow, so the generator's final state is compared
// too. Circles six apart keep systems more than 4.5 apart even after rounding down, a square well
// above the required 7.
TEST(SterneNeu, EveryDrawIsTakenInOrder) {
    // Radii 5, 11, ..., 299: six apart, so no system ever needs a second position and the sequence of
    // draws is known. The rows' edges 29, 119 and 149, and 71 and 89 are among them.
    const std::vector<int> radien = Radien(50, 5, 6);
    Galaxie g(ListeSchreiben("reihenfolge", Fuellsysteme(radien)));
    const std::uint32_t saat = 11;
    g.Erzeugen(50, saat);
    frmTalvoran& f = g.t.f();

    Zufall z;
    z.Saeen(saat);
    EXPECT_EQ(f.Startzufall, z.Rnd());
    for (int s = 1; s <= 50; ++s) {
        const double winkel = double(z.Rnd()) * 10000.0;
        const int r = radien[std::size_t(s - 1)];
        EXPECT_EQ(g.System(s).X, int(std::floor(r * std::cos(winkel)))) << s;
        EXPECT_EQ(g.System(s).Y, int(std::floor(r * std::sin(winkel)))) << s;
    }
    for (int s = 1; s <= 50; ++s) EXPECT_EQ(g.System(s).Ware, Ware(radien[std::size_t(s - 1)], z.Rnd())) << s;
    // Planets 11 to 510: a draw of 0 gives 11, one just below 1 gives 499 + 11 = 510.
    auto planet = [&] { return int(std::floor(z.Rnd() * 500.0f)) + 11; };
    // Turns a planet number into an index of the radii: 11 and 20 both give 0, 21 gives 1, 510
    // gives 49.
    auto radius = [&](int p) { return radien[std::size_t((p - 1) / 10 - 1)]; };
    for (int i = 1; i <= 5; ++i) {
        // A planet that does not qualify is drawn anew, and the rejected draw still counts. The
        // conditions must therefore match the game's exactly: a planet of radius 71 is refused as
        // a site, and one of radius 89 as headquarters.
        int p = planet();
        while (radius(p) >= 71) p = planet();
        EXPECT_EQ(f.DTWOrt(i), p) << i;
    }
    for (int i = ErsterHaendler; i <= LetzterHaendler; ++i) {
        int p = planet();
        while (radius(p) < 40) p = planet();
        EXPECT_EQ(f.Schiffe(i).ZielStern, p) << i;
    }
    int p = planet();
    while (radius(p) <= 89) p = planet();
    EXPECT_EQ(f.Schiffe(Piratenhauptquartier).ZielStern, p);
    // Five equally wide steps from -2 to 2; a draw of 0.5 gives 2 - 2 = 0.
    for (int n = 11; n <= 510; ++n) EXPECT_EQ(f.Sterne(n).Orbit, int(std::floor(z.Rnd() * 5.0f)) - 2) << n;
    EXPECT_EQ(f.Zufallsgenerator.Zustand(), z.Zustand()) << "no further draws";
}

TEST(SterneNeu, EachGoodsRowStartsAtItsLeastRadius) {
    // Both sides of every row's edge; neighbouring radii may need new positions, which are drawn as
    // the game does before the goods are drawn.
    std::vector<int> radien = {6, 7, 29, 30, 49, 50, 74, 75, 99, 100, 119, 120, 149, 150};
    for (int r = 160; radien.size() < 50; r += 3) radien.push_back(r);
    Galaxie g(ListeSchreiben("warenraender", Fuellsysteme(radien)));
    // The same game makes three galaxies in turn, so anything left over from the one before would
    // show up here.
    for (const std::uint32_t saat : {2u, 9u, 23u}) {
        SCOPED_TRACE(saat);
        g.Erzeugen(50, saat);
        Zufall z;
        z.Saeen(saat);
        z.Rnd();  // Startzufall
        std::vector<std::pair<int, int>> orte;
        for (int s = 1; s <= 50; ++s) {
            const int r = radien[std::size_t(s - 1)];
            int x = 0, y = 0;
            // Only the angle is drawn again while the place is taken; the radius stays.
            for (bool frei = false; !frei;) {
                const double winkel = double(z.Rnd()) * 10000.0;
                x = int(std::floor(r * std::cos(winkel)));
                y = int(std::floor(r * std::sin(winkel)));
                // The squared distance to each earlier system must be at least 7: offsets of 2 and
                // 1 give 5 and are refused, 2 and 2 give 8 and are accepted.
                frei = std::none_of(orte.begin(), orte.end(), [&](const auto& o) {
                    return (x - o.first) * (x - o.first) + (y - o.second) * (y - o.second) < 7;
                });
            }
            orte.emplace_back(x, y);
            // Stops at the first wrong position, because from there on the replayed draws no
            // longer line up with the game's.
            ASSERT_EQ(std::pair(int(g.System(s).X), int(g.System(s).Y)), orte.back()) << "radius " << r;
        }
        // Goods are drawn in the order of the systems, so the 14 edge radii use the first 14 draws
        // after the last position.
        for (int s = 1; s <= 14; ++s) {
            const int r = radien[std::size_t(s - 1)];
            EXPECT_EQ(g.System(s).Ware, Ware(r, z.Rnd())) << "radius " << r;
        }
    }
}

TEST(SterneNeu, ShippedListMakesSpacedGalaxiesWithGoodsAndSitesByRadius) {
    // Radii by name, from the shipped file.
    std::map<std::string, int> radiusVon;
    {
        std::ifstream datei(std::string(TALVORAN_PROGRAM_DIR) + "/Planetenliste.bin", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
        for (std::size_t pos = 0; pos + 2 <= bytes.size();) {
            // The bytes are widened as unsigned, as a char of 128 or more could otherwise turn
            // negative and spoil the length.
            const std::size_t l =
                std::size_t((unsigned char)bytes[pos]) | (std::size_t((unsigned char)bytes[pos + 1]) << 8);
            const std::string text = bytes.substr(pos + 2, l);
            // The key is trimmed because the game's names carry a trailing blank; lookups trim
            // theirs in the same way. Names that occur twice would merge, so the count of 400
            // below also shows that they are distinct.
            radiusVon[Trimmen(text.substr(0, 15))] = std::stoi(text.substr(16, 3));
            pos += 2 + l;
        }
        ASSERT_EQ(radiusVon.size(), 400u);
    }
    // 400 systems use up the shipped list; 50 leave most of it aside.
    for (const int systeme : {50, 400}) {
        for (const std::uint32_t saat : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::to_string(systeme) + " systems, seed " + std::to_string(saat));
            Galaxie g;
            g.Erzeugen(systeme, saat);
            frmTalvoran& f = g.t.f();
            const int letzter = 10 * systeme + 10;
            auto radius = [&](int p) { return radiusVon.at(Trimmen(f.Sterne(p).Name)); };

            std::string vorher;
            for (int s = 1; s <= systeme; ++s) {
                const Stern& st = g.System(s);
                ASSERT_TRUE(radiusVon.count(Trimmen(st.Name))) << st.Name;
                std::string gross;
                for (unsigned char c : st.Name) gross.push_back(char(Grossbuchstabe(c)));
                // The strict comparison also rejects two neighbours whose names differ in case
                // alone.
                EXPECT_LT(vorher, gross) << "alphabetical order at system " << s;
                vorher = gross;
                const int r = radius(10 * s + 1);
                // Rounding down moves each coordinate by less than 1 and the point by less than
                // 1.42, which the tolerance of 1.5 covers.
                EXPECT_LT(std::abs(std::hypot(st.X, st.Y) - r), 1.5) << st.Name;
                EXPECT_TRUE(WarenDesBands(r).count(st.Ware)) << st.Name << " radius " << r << " goods " << st.Ware;
                for (int n = 10 * s + 2; n <= 10 * s + 10; ++n) {
                    const Stern& pl = f.Sterne(n);
                    EXPECT_TRUE(pl.Name == st.Name && pl.X == st.X && pl.Y == st.Y && pl.Ware == st.Ware) << n;
                }
                for (int k = 1; k < s; ++k) {
                    const int dx = st.X - g.System(k).X;
                    const int dy = st.Y - g.System(k).Y;
                    EXPECT_GE(dx * dx + dy * dy, 7) << st.Name << " and " << g.System(k).Name;
                }
            }
            for (int n = 11; n <= letzter; ++n) {
                EXPECT_GE(f.Sterne(n).Orbit, -2);
                EXPECT_LE(f.Sterne(n).Orbit, 2);
                EXPECT_EQ(f.Sterne(n).Produktion, 0) << "unexplored";
            }
            for (int i = 1; i <= 5; ++i) {
                EXPECT_TRUE(f.DTWOrt(i) >= 11 && f.DTWOrt(i) <= letzter) << f.DTWOrt(i);
                EXPECT_LT(radius(f.DTWOrt(i)), 71);
            }
            for (int i = ErsterHaendler; i <= LetzterHaendler; ++i) {
                EXPECT_TRUE(f.Schiffe(i).ZielStern >= 11 && f.Schiffe(i).ZielStern <= letzter);
                EXPECT_GE(radius(f.Schiffe(i).ZielStern), 40);
            }
            const int hq = f.Schiffe(Piratenhauptquartier).ZielStern;
            // 0 stands for no headquarters, which is allowed when no system lies beyond 89.
            EXPECT_TRUE(hq == 0 || (hq >= 11 && hq <= letzter && radius(hq) > 89)) << hq;
            EXPECT_EQ(f.Sterne(SolIII).X, 0);
            EXPECT_EQ(f.Sterne(SolIII).Y, 0);
            EXPECT_EQ(f.Sterne(SolIII).Orbit, 0);
            EXPECT_TRUE(f.GalaxieVorhanden());
        }
    }
}

TEST(SterneNeu, SystemsFarOutAreSpacedWithoutOverflowAndKeepTheirCircle) {
    // Ten systems on the widest circle a radius field can give that fits the coordinates: two of
    // them on opposite sides lie 60,000 apart, whose square an int cannot hold.
    std::vector<std::string> liste = Fuellsysteme(Radien(40, 40, 3));
    for (int i = 0; i < 10; ++i) liste.push_back(Eintrag("Weit" + std::string(1, char('a' + i)), "3e4"));
    Galaxie g(ListeSchreiben("weit", liste));
    g.Erzeugen(50, 11);
    int weit = 0;
    for (int s = 1; s <= 50; ++s) {
        const Stern& st = g.System(s);
        if (!st.Name.starts_with("Weit")) continue;
        ++weit;
        EXPECT_LT(std::abs(std::hypot(st.X, st.Y) - 30000), 1.5) << st.Name;
    }
    // Keeps the test from passing with nothing checked, should the wide systems be missing from
    // the galaxy.
    EXPECT_EQ(weit, 10);
}

// The radii reach 89 itself but not 90, so the limit is shown to be exclusive. The field then
// stays 0 while the traders, who need a radius of 40, still get their targets.
TEST(SterneNeu, NoHeadquartersWhenNoSystemLiesBeyond89) {
    Galaxie g(ListeSchreiben("ohne-hauptquartier", Fuellsysteme(Radien(50, 20, 3, 89))));
    g.Erzeugen(50, 5);
    EXPECT_EQ(g.t.f().Schiffe(Piratenhauptquartier).ZielStern, 0);
    EXPECT_GE(g.t.f().Schiffe(ErsterHaendler).ZielStern, 11);
}

// Where no system meets a condition, drawing until one fits would never end, so the game has to
// stop with a message that names the file and the reason.
TEST(SterneNeu, UnusablePlanetListEndsTheProgramWithAMessage) {
    struct Fall {
        const char* name;
        std::vector<std::string> eintraege;
        std::string anhang;  // bytes after the last entry
        const char* meldung;
    };
    const std::vector<std::string> fuenfzig = Fuellsysteme(Radien(50, 40, 3));
    std::vector<std::string> zweiMalNull = fuenfzig;
    // "Nichts" sorts before "Null" and takes the point 0, 0. At radius 0 each angle leads "Null"
    // to the same point, so that is the name in the message.
    zweiMalNull[10] = Eintrag("Null", "  0");
    zweiMalNull[30] = Eintrag("Nichts", "  0");
    std::vector<std::string> zuWeit = fuenfzig;
    zuWeit[20] = Eintrag("Fern", "9e9");
    // The cut-off case announces 19 bytes and supplies three; its string is built with an explicit
    // length because of the zero byte in it. The last two cases miss one limit each: radii from 71
    // up leave no quest site, and 10 to 39 leave no place for a trader.
    const std::vector<Fall> faelle = {
        {"fehlt", {}, "", "fehlt oder lässt sich nicht lesen"},
        {"zu-kurz", Fuellsysteme(Radien(49, 40, 3)), "", "enthält nur 49 vollständige Einträge; für 50 Sternsysteme"},
        {"abgeschnitten", Fuellsysteme(Radien(49, 40, 3)), std::string("\x13\x00Zzz", 5), "enthält nur 49"},
        {"kein-platz", zweiMalNull, "", "findet das Sternsystem Null keinen freien Platz"},
        {"zu-weit", zuWeit, "", "liegt der Radius des Sternsystems Fern außerhalb von -32767 bis 32767"},
        {"keine-fundorte", Fuellsysteme(Radien(50, 71, 3)), "", "kein Sternsystem mit einem Radius unter 71"},
        {"keine-haendler", Fuellsysteme(Radien(50, 10, 1, 39)), "",
         "kein Sternsystem mit einem Radius von 40 oder mehr"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        std::string ordner = ListeSchreiben(std::string("fehler-") + fall.name, fall.eintraege, fall.anhang);
        // No entries means no file: the folder is still created, and the empty list in it is
        // removed again.
        if (fall.eintraege.empty()) std::filesystem::remove(ordner + "Planetenliste.bin");
        Galaxie g(ordner);
        EXPECT_THROW(g.Erzeugen(50, 1), plat::ProgramEnd);
        // The box is the last thing the window logged; the check for an empty log keeps back() off
        // an empty vector.
        const std::string box = g.t.fenster->Log().empty() ? "" : g.t.fenster->Log().back();
        EXPECT_EQ(box.rfind("box error \"Talvoran\" \"", 0), 0u) << box;
        EXPECT_NE(box.find(ordner + "Planetenliste.bin"), std::string::npos) << box;
        EXPECT_NE(box.find(fall.meldung), std::string::npos) << box;
        EXPECT_NE(box.find("Das Programm wird beendet."), std::string::npos) << box;
    }
}

}  // namespace
}  // namespace talvoran::test
