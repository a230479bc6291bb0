// The pictures the game loads: every key of the picture store is there at its size, in the one
// BMP form the loader reads, drawn from the committed sources; and the contact sheet shows them all.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

// The picture tool's own code, built into the test so that it needs no separate program.
#include "../../tools/bilder/bmp.cpp"
#include "../../tools/bilder/kontaktbogen.cpp"
#include "../../tools/bilder/quelle.cpp"

namespace {

namespace fs = std::filesystem;

// Holds the picture files against three separate accounts of them: the table kErwartet, the tool's
// own list bilder::kBilder, and the pictures drawn afresh from the text sources. The two lists are
// paired by index, so a picture added to one needs its twin at the same place in the other. The
// byte test reads the raw files, while the later tests go through the tool's reader. The two tests
// that write files each work in a temporary folder, which they remove at their end.
const fs::path kBilderOrdner = fs::path(TALVORAN_SOURCE_DIR) / "assets" / "Bilder";
const fs::path kQuellenOrdner = fs::path(TALVORAN_SOURCE_DIR) / "tools" / "bilder" / "quellen";

// Written out by hand rather than taken from bilder::kBilder, so that a wrong name or size in the
// tool's list makes a test fail instead of shifting both sides of the comparison.
struct Erwartet {
    const char* datei;
    int breite, hoehe;
};

// The picture store in store order, then the window icon.
constexpr std::array<Erwartet, 46> kErwartet{{
    {"Getreide.bmp", 9, 15},        {"Seidenstoffe.bmp", 8, 15},       {"G-Stahl.bmp", 8, 15},
    {"Gewuerze.bmp", 8, 15},        {"Fluritid.bmp", 8, 15},           {"Alkarkotica.bmp", 8, 15},
    {"Damast.bmp", 8, 15},          {"Silizium.bmp", 8, 15},           {"Platinholz.bmp", 8, 15},
    {"Mirellen.bmp", 8, 15},        {"Fossilien.bmp", 9, 15},          {"Griflinge.bmp", 8, 15},
    {"Sen-Wurzel.bmp", 8, 15},      {"Antimaterie.bmp", 9, 15},        {"Zimol-Lampen.bmp", 9, 15},
    {"Flopse.bmp", 8, 15},          {"Histarin.bmp", 8, 15},           {"Stellariten.bmp", 8, 15},
    {"Diamitrin.bmp", 8, 15},       {"Golgo-Pelze.bmp", 9, 15},        {"Leer.bmp", 9, 15},
    {"Tank.bmp", 8, 15},            {"Supersprit.bmp", 8, 15},         {"Frachter.bmp", 68, 68},
    {"Kreuzer.bmp", 68, 68},        {"Scout.bmp", 68, 68},             {"Raumstation.bmp", 68, 68},
    {"Grossfrachter.bmp", 68, 68},  {"Piraten.bmp", 69, 68},           {"Haendler.bmp", 68, 68},
    {"FrachterKlein.bmp", 36, 36},  {"KreuzerKlein.bmp", 36, 36},      {"ScoutKlein.bmp", 36, 36},
    {"RaumstationKlein.bmp", 36, 36}, {"GrossfrachterKlein.bmp", 34, 34}, {"PiratenKlein.bmp", 36, 36},
    {"HaendlerKlein.bmp", 36, 36},  {"DTW-Filter.bmp", 34, 34},        {"Reparaturset.bmp", 26, 26},
    {"Geraete.bmp", 18, 15},        {"Sound.bmp", 17, 17},             {"Produktion.bmp", 17, 17},
    {"Portal.bmp", 202, 147},       {"PortalKlein.bmp", 81, 59},       {"Icon32.bmp", 32, 32},
    {"Icon16.bmp", 16, 16},
}};

// A file that cannot be opened gives an empty vector, not an error; the size check in the calling
// test turns that into a failure.
std::vector<unsigned char> Datei(const fs::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// Reads a little-endian number by starting at its highest byte and shifting down to the lowest: 18
// 00 in hex with bytes = 2 gives 0, then 0x18 = 24. The caller must have made sure that at + bytes
// lies within d.
std::uint32_t Le(const std::vector<unsigned char>& d, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | d[at + std::size_t(i)];
    return v;
}

// An unreadable picture is recorded as a failure but does not stop the test: the caller goes on
// with an empty Bild, so one bad file does not hide the results for the others.
bilder::Bild Lesen(const fs::path& pfad) {
    auto bild = bilder::BmpLesen(pfad);
    EXPECT_TRUE(bild.has_value()) << pfad;
    return bild.value_or(bilder::Bild{});
}

// The random number in the name keeps test runs at the same time out of each other's files. The
// caller owns the folder and has to remove it.
fs::path FrischerOrdner() {
    std::random_device zufall;
    fs::path ordner = fs::temp_directory_path() / ("talvoran-bilder-" + std::to_string(zufall()));
    fs::create_directories(ordner);
    return ordner;
}

TEST(Bilder, EveryPictureIsAnUncompressedBottomUp24BitBmpOfItsSize) {
    for (const Erwartet& e : kErwartet) {
        SCOPED_TRACE(e.datei);
        const auto d = Datei(kBilderOrdner / e.datei);
        // Must be an ASSERT: the reads below go to fixed offsets in the 14-byte file header and
        // the 40-byte info header, 54 bytes together.
        ASSERT_GE(d.size(), 54u);
        EXPECT_EQ(d[0], 'B');
        EXPECT_EQ(d[1], 'M');
        EXPECT_EQ(Le(d, 2, 4), d.size());    // bfSize
        EXPECT_EQ(Le(d, 14, 4), 40u);        // BITMAPINFOHEADER
        EXPECT_EQ(std::int32_t(Le(d, 18, 4)), e.breite);
        EXPECT_EQ(std::int32_t(Le(d, 22, 4)), e.hoehe);  // positive: bottom-up
        EXPECT_EQ(Le(d, 26, 2), 1u);
        EXPECT_EQ(Le(d, 28, 2), 24u);
        EXPECT_EQ(Le(d, 30, 4), 0u);         // BI_RGB
        // BMP rows are padded to a multiple of 4 bytes. A width of 9 needs 27 bytes and takes 28,
        // a width of 8 needs 24 and takes 24. With the data offset added, the sum must be the
        // exact file size, so missing rows and trailing bytes both fail.
        const std::size_t zeile = (std::size_t(e.breite) * 3 + 3) / 4 * 4;
        EXPECT_EQ(d.size(), Le(d, 10, 4) + zeile * std::size_t(e.hoehe));
    }
}

TEST(Bilder, ToolListNamesEveryKeyWithItsFileAndSize) {
    // Stops here on unequal lengths, because the loop uses one index for both lists.
    ASSERT_EQ(bilder::kBilder.size(), kErwartet.size());
    for (std::size_t i = 0; i < kErwartet.size(); ++i) {
        const auto& e = bilder::kBilder[i];
        EXPECT_EQ(bilder::Dateiname(e.schluessel), kErwartet[i].datei);
        EXPECT_EQ(e.breite, kErwartet[i].breite) << kErwartet[i].datei;
        EXPECT_EQ(e.hoehe, kErwartet[i].hoehe) << kErwartet[i].datei;
    }
    // the keys the game asks for keep their umlauts; only the file names lose them
    EXPECT_EQ(bilder::kBilder[3].schluessel, "Gewürze");
    EXPECT_EQ(bilder::kBilder[27].schluessel, "Großfrachter");
    EXPECT_EQ(bilder::kBilder[29].schluessel, "Händler");
    EXPECT_EQ(bilder::kBilder[39].schluessel, "Geräte");
    // Capital umlauts need their own check, since no file name in kErwartet begins with one.
    EXPECT_EQ(bilder::Dateiname("Äpfel-Öl-Übung"), "Aepfel-Oel-Uebung.bmp");
}

TEST(Bilder, CommittedPicturesAreWhatTheSourcesDraw) {
    const auto quellen = bilder::AlleQuellenLesen(kQuellenOrdner);
    for (const auto& e : bilder::kBilder) {
        SCOPED_TRACE(std::string(e.schluessel));
        // Fails when a source was edited without drawing the BMP again, and also when a BMP was
        // changed by hand.
        EXPECT_TRUE(Lesen(kBilderOrdner / bilder::Dateiname(e.schluessel)) == quellen.find(e.schluessel)->second)
            << "regenerate with: cmake --build <build> --target bilder";
    }
}

TEST(Bilder, CargoGridIconsDifferFromEachOther) {
    // goods, empty ton, fuel and super fuel stand side by side in the hold: no two may look alike
    std::vector<bilder::Bild> icons;
    // Entries 0 to 22 of kErwartet: twenty goods, then Leer, Tank and Supersprit. Entry 23 is the
    // first ship, so the number depends on the table's order.
    for (std::size_t i = 0; i < 23; ++i) icons.push_back(Lesen(kBilderOrdner / kErwartet[i].datei));
    for (std::size_t a = 0; a < icons.size(); ++a) {
        int tinte = 0;
        for (const auto& f : icons[a].punkte) tinte += !(f == bilder::Farbe{});
        EXPECT_GT(tinte, 25) << kErwartet[a].datei << " is nearly empty";
        for (std::size_t b = a + 1; b < icons.size(); ++b) {
            int anders = 0;
            // Compares the 8 x 15 pixels that all these icons have; the ninth column of the wider
            // ones is left out. At least 30 of the 120 must differ, a quarter of the area.
            for (int y = 0; y < 15; ++y)
                for (int x = 0; x < 8; ++x) anders += !(icons[a].At(x, y) == icons[b].At(x, y));
            EXPECT_GE(anders, 30) << kErwartet[a].datei << " and " << kErwartet[b].datei;
        }
    }
}

TEST(Bilder, WindowIconHasATransparentRimAndAtMostSixteenColours) {
    for (const char* datei : {"Icon32.bmp", "Icon16.bmp"}) {
        SCOPED_TRACE(datei);
        const bilder::Bild icon = Lesen(kBilderOrdner / datei);
        std::set<std::uint32_t> farben;
        // Packs a colour into one number, 255, 128, 0 becoming 0xFF8000, so that the set counts
        // distinct colours. The background counts as one of the sixteen.
        for (const auto& f : icon.punkte) farben.insert(std::uint32_t(f.r) << 16 | std::uint32_t(f.g) << 8 | f.b);
        EXPECT_LE(farben.size(), 16u);
        EXPECT_GT(farben.size(), 3u);
        // The icons are square, so the last column is also the last row and r serves for both.
        const int r = icon.breite - 1;
        for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{0, 0}, {r, 0}, {0, r}, {r, r}})
            EXPECT_TRUE(icon.At(x, y) == bilder::Farbe{});
    }
}

TEST(Bilder, ContactSheetShowsEveryPictureAtFullSizeWithItsKey) {
    const fs::path ordner = FrischerOrdner();
    const fs::path datei = ordner / "kontaktbogen.bmp";
    const bilder::Kontaktbogen bogen = bilder::KontaktbogenSchreiben(kBilderOrdner, datei);
    // The sheet read back from disk must equal the one returned, which lets the checks below work
    // on the picture in memory.
    EXPECT_TRUE(Lesen(datei) == bogen.bild);
    ASSERT_EQ(bogen.plaetze.size(), bilder::kBilder.size());
    // The areas already taken, as left, top, right and bottom, with the last two inclusive.
    std::vector<std::array<int, 4>> belegt;
    for (std::size_t i = 0; i < bogen.plaetze.size(); ++i) {
        const auto& platz = bogen.plaetze[i];
        const auto& e = bilder::kBilder[i];
        SCOPED_TRACE(platz.schluessel);
        EXPECT_EQ(platz.schluessel, e.schluessel);
        const bilder::Bild bild = Lesen(kBilderOrdner / bilder::Dateiname(e.schluessel));
        ASSERT_LE(platz.x + bild.breite, bogen.bild.breite);
        // The 13 rows are the gap of 4 and the 9 rows of text that are searched for ink below. A
        // picture 15 high at y 10 has its text in rows 29 to 37, so the sheet must be at least 38
        // high.
        ASSERT_LE(platz.y + bild.hoehe + 13, bogen.bild.hoehe);
        // Counted over the whole picture, so that a misplaced one gives a single failure and not
        // one for each pixel.
        int falsch = 0;
        for (int y = 0; y < bild.hoehe; ++y)
            for (int x = 0; x < bild.breite; ++x) falsch += !(bogen.bild.At(platz.x + x, platz.y + y) == bild.At(x, y));
        EXPECT_EQ(falsch, 0);
        // the key is written under the picture, with ink in its first and in its last letter
        const int textX = platz.x - 1, textY = platz.y + bild.hoehe + 4, breite = bilder::TextBreite(e.schluessel);
        // Counts the pixels in the text colour within one letter cell, 5 wide and 9 high, starting
        // at x0.
        auto tinte = [&](int x0) {
            int n = 0;
            for (int y = textY; y < textY + 9; ++y)
                for (int x = x0; x < x0 + 5; ++x) n += bogen.bild.At(x, y) == bilder::Farbe{200, 200, 200};
            return n;
        };
        EXPECT_GT(tinte(textX), 0);
        // The last cell ends where TextBreite says the key ends, so a key cut short on the sheet
        // fails here.
        EXPECT_GT(tinte(textX + breite - 5), 0);
        // Two pictures are apart if the new one lies wholly right of, left of, below or above the
        // old one. With x 10 to 17 taken, a picture starting at 18 passes and one starting at 17
        // does not, unless it is clear vertically.
        for (const auto& [x1, y1, x2, y2] : belegt)
            EXPECT_TRUE(platz.x > x2 || platz.x + bild.breite <= x1 || platz.y > y2 || platz.y + bild.hoehe <= y1);
        belegt.push_back({platz.x, platz.y, platz.x + bild.breite - 1, platz.y + bild.hoehe - 1});
    }
    fs::remove_all(ordner);
}

TEST(Bilder, SourceFaultsNameTheirFileAndLine) {
    const fs::path ordner = FrischerOrdner();
    // The colours known before a source is read. The cases rely on them: 'w' is already taken when
    // a source defines it again, and 'x' is in neither place.
    const bilder::Farbtafel tafel{{'.', {0, 0, 0}}, {'w', {255, 255, 255}}};
    struct Fall {
        const char* text;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"groesse 3 2\nbild\n.w.\n.w\n", "q.txt:4: 2 characters, expected 3"},
        {"groesse 3 2\nbild\n.w.\n.x.\n", "q.txt:4: colour 'x' is not defined"},
        {"groesse 3 2\nbild\n.w.\n", "fewer than 2 picture lines"},
        {"groesse 2 1\nfarbe w 123456\nbild\nww\n", "q.txt:2: colour 'w' defined twice"},
        {"# eine Zeile\nbild\nww\n", "no size before 'bild'"},
        {"groesse 2 1\nbild\nww\nww\n", "q.txt:4: more picture lines than the size says"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // QuelleLesen opens the file. Opening it again also empties it of the case before.
        std::ofstream(ordner / "q.txt") << f.text;
        try {
            bilder::QuelleLesen(ordner / "q.txt", tafel);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& fehler) {
            // Looks for a part of the message, which leaves the folder in front of the file name
            // open.
            EXPECT_NE(std::string(fehler.what()).find(f.meldung), std::string::npos) << fehler.what();
        }
    }
    // A valid source with a comment, a colour of its own and a Windows line end. The carriage
    // return must not count as a third character in a row of width 2.
    std::ofstream(ordner / "q.txt") << "# ok\ngroesse 2 1\nfarbe q 102030\nbild\nwq\r\n";
    const bilder::Bild bild = bilder::QuelleLesen(ordner / "q.txt", tafel);
    EXPECT_TRUE(bild.At(0, 0) == (bilder::Farbe{255, 255, 255}));
    EXPECT_TRUE(bild.At(1, 0) == (bilder::Farbe{0x10, 0x20, 0x30}));
    fs::remove_all(ordner);
}

}  // namespace
