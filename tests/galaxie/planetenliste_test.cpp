// The shipped planet-name file: its format, and radii the galaxy generation can work with for every
// galaxy size the new-game set-up offers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

struct Eintrag {
    std::string text;  // the 19 bytes after the length
    std::string name;  // characters 1 to 15 without the padding
    int radius = -1;
};

const std::vector<Eintrag>& planetenliste() {
    static const std::vector<Eintrag> eintraege = [] {
        std::ifstream datei(std::string(TALVORAN_SOURCE_DIR) + "/assets/Planetenliste.bin", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
        std::vector<Eintrag> liste;
        std::size_t pos = 0;
        while (pos + 2 <= bytes.size()) {
            const std::size_t laenge =
                static_cast<unsigned char>(bytes[pos]) | (static_cast<unsigned char>(bytes[pos + 1]) << 8);
            pos += 2;
            if (pos + laenge > bytes.size()) break;
            Eintrag e;
            e.text = bytes.substr(pos, laenge);
            pos += laenge;
            e.name = e.text.substr(0, 15);
            while (!e.name.empty() && e.name.back() == ' ') e.name.pop_back();
            if (laenge == 19 && e.text[15] == ' ') {
                const std::string feld = e.text.substr(16, 3);
                const auto ziffern = feld.find_first_not_of(' ');
                if (ziffern != std::string::npos && feld.find_first_not_of("0123456789", ziffern) == std::string::npos)
                    e.radius = std::stoi(feld.substr(ziffern));
            }
            liste.push_back(e);
        }
        if (pos != bytes.size()) liste.clear();  // a truncated entry or a stray byte: the file is unusable
        return liste;
    }();
    return eintraege;
}

std::string klein(std::string text) {
    for (char& ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) ch = static_cast<char>(c + 0x20);
    }
    return text;
}

bool ist_buchstabe(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

std::vector<int> radien(std::size_t anzahl) {
    std::vector<int> r;
    for (std::size_t i = 0; i < anzahl; ++i) r.push_back(planetenliste()[i].radius);
    return r;
}

constexpr std::size_t Galaxiegroessen[] = {50, 80, 100, 120, 150, 200, 300, 400};

class PlanetenlisteDatei : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(planetenliste().size(), 400u) << "unreadable or incomplete file"; }
};

}  // namespace

TEST_F(PlanetenlisteDatei, holds_400_entries_of_name_blank_and_right_aligned_radius) {
    for (const auto& e : planetenliste()) {
        SCOPED_TRACE(e.text);
        ASSERT_EQ(e.text.size(), 19u);
        EXPECT_EQ(e.text[15], ' ');
        EXPECT_GE(e.radius, 0) << "radius field must be a right-aligned number";
        EXPECT_EQ(e.text.substr(16, 3),
                  std::string(3 - std::to_string(e.radius).size(), ' ') + std::to_string(e.radius));
        ASSERT_FALSE(e.name.empty());
        // The letter search of the map cursor finds a system by its capital initial only.
        EXPECT_TRUE(e.name[0] >= 'A' && e.name[0] <= 'Z');
        for (std::size_t i = 0; i < e.name.size(); ++i) {
            const auto c = static_cast<unsigned char>(e.name[i]);
            EXPECT_TRUE(ist_buchstabe(c) || (c == ' ' && i > 0 && e.name[i - 1] != ' ') || c == '-')
                << "character " << i;
        }
        EXPECT_EQ(e.text.substr(e.name.size(), 15 - e.name.size()), std::string(15 - e.name.size(), ' '));
    }
}

TEST_F(PlanetenlisteDatei, names_are_distinct_ignoring_case) {
    std::set<std::string> namen;
    for (const auto& e : planetenliste()) EXPECT_TRUE(namen.insert(klein(e.name)).second) << e.name;
}

TEST_F(PlanetenlisteDatei, every_system_lies_inside_the_star_map) {
    // A coordinate is at most R from SOL (rounded down, so down to -R); the dot has radius 1 and the
    // map panel is (502, 245) to (998, 738) around SOL at (750, 490), 1.25 px per unit.
    for (const auto& e : planetenliste()) {
        SCOPED_TRACE(e.text);
        EXPECT_GE(750 - 1.25 * e.radius - 1, 502);
        EXPECT_LE(750 + 1.25 * e.radius + 1, 998);
        EXPECT_GE(490 - 1.25 * e.radius - 1, 245);
        EXPECT_LE(490 + 1.25 * e.radius + 1, 738);
    }
}

TEST_F(PlanetenlisteDatei, small_and_full_galaxy_have_every_goods_band_and_the_special_sites) {
    struct Bereich {
        const char* was;
        int von, bis;  // radius from .. to, inclusive
    };
    const Bereich bereiche[] = {
        {"goods band below 7", 0, 6},
        {"goods band 7 to 29", 7, 29},
        {"goods band 30 to 49", 30, 49},
        {"goods band 50 to 74", 50, 74},
        {"goods band 75 to 99", 75, 99},
        {"goods band 100 to 119", 100, 119},
        {"goods band 120 to 149", 120, 149},
        {"goods band 150 and more", 150, 999},
        {"quest site (below 71)", 0, 70},
        {"trader start (40 or more)", 40, 999},
        {"pirates' headquarters (above 89)", 90, 999},
    };
    for (const std::size_t anzahl : {std::size_t{50}, std::size_t{400}}) {
        const auto r = radien(anzahl);
        for (const auto& b : bereiche) {
            EXPECT_TRUE(std::any_of(r.begin(), r.end(), [&](int x) { return x >= b.von && x <= b.bis; }))
                << b.was << " missing among the first " << anzahl;
        }
    }
}

TEST_F(PlanetenlisteDatei, each_ring_holds_few_systems) {
    // Two systems at radius 0 both land on 0, 0; on a ring of radius R about 2 pi R / sqrt(7) systems
    // fit at the minimum spacing; random draws find room quickly while a ring is at most a quarter full.
    std::map<int, int> je_radius;
    for (const auto& e : planetenliste()) ++je_radius[e.radius];
    EXPECT_LE(je_radius[0], 1);
    for (int i = 0; i < 50; ++i) EXPECT_NE(planetenliste()[i].radius, 0) << planetenliste()[i].name;
    for (const auto& [radius, anzahl] : je_radius) {
        if (radius <= 0) continue;  // 0 is checked above, a broken field by the format test
        EXPECT_LE(anzahl * 4 * std::sqrt(7.0), 2 * std::numbers::pi * radius)
            << anzahl << " systems at radius " << radius;
    }
}

TEST_F(PlanetenlisteDatei, first_n_systems_can_be_placed_for_every_galaxy_size) {
    // The placement of the galaxy generation: systems in alphabetical order (ignoring case), each drawn
    // anew on its circle while it lies closer than sqrt(7) to an earlier one.
    constexpr int HoechstensNeueVersuche = 10000;
    for (const std::size_t n : Galaxiegroessen) {
        std::vector<Eintrag> sortiert(planetenliste().begin(), planetenliste().begin() + static_cast<long>(n));
        std::stable_sort(sortiert.begin(), sortiert.end(),
                         [](const Eintrag& a, const Eintrag& b) { return klein(a.text) < klein(b.text); });
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            std::mt19937 zufall(seed * 1000 + static_cast<std::uint32_t>(n));
            std::vector<std::pair<int, int>> orte;
            for (const auto& e : sortiert) {
                int neue_versuche = -1;
                bool frei = false;
                int x = 0;
                int y = 0;
                while (!frei && neue_versuche < HoechstensNeueVersuche) {
                    ++neue_versuche;
                    const float a = static_cast<float>(zufall() >> 8) * (1.0f / 16777216.0f);
                    const double winkel = static_cast<double>(a) * 10000.0;
                    x = static_cast<int>(std::floor(e.radius * std::cos(winkel)));
                    y = static_cast<int>(std::floor(e.radius * std::sin(winkel)));
                    frei = std::none_of(orte.begin(), orte.end(), [&](const auto& o) {
                        return (y - o.second) * (y - o.second) + (x - o.first) * (x - o.first) < 7;
                    });
                }
                ASSERT_TRUE(frei) << e.name << " cannot be placed in a galaxy of " << n << " (seed " << seed << ")";
                orte.emplace_back(x, y);
            }
        }
    }
}
