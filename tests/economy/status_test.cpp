// The status screen: the fleet list with its filter words, sort columns and pages, the statistics
// page with the rating, and the one-player page.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "support/flotte.h"
#include "support/kleine_galaxie.h"
#include "support/spiel.h"

namespace talvoran::test {
namespace {

// The layout the zones must have at 10 px (size 12) and 12 px (size 15) per character.
// Filter words of a fleet of freighters and tankers: " Filter: Alle SST TST ".
constexpr int AlleX = 660, SstX = 710, FilterY = 240;
// Each x lies inside its word's zone and KopfY inside the height 260 to 280, so a click hits that
// header: Schiff covers 510 to 582, Ziel 606 to 654, Ent 762 to 798, Ldr 858 to 894.
constexpr int SchiffX = 540, ZielX = 620, EntX = 780, LdrX = 870, KopfY = 270;

// Makes one script line that ends in a line break, so clicks and key lines can be joined with +
// and run in that order.
std::string Klick(int x, int y) {
    return "click " + ZahlText(x) + " " + ZahlText(y) + "\n";
}

// Enters the ship and counts it, then hands back the reference. Fields such as hold, state or
// damage are set by the caller afterwards, so they are not yet there when Mitzaehlen runs.
Schiff& NeuesSchiff(frmTalvoran& f, int n, const char* typ, Integer besitzer, Integer ziel) {
    Schiff& s = SchiffEintragen(f, n, "x", typ, besitzer, ziel);
    Mitzaehlen(f, n);
    return s;
}

// Two players with player 1 on turn. Tests of the one-player page must lower AnzahlSpieler after
// this call, or it is set back to 2.
void Grundstand(frmTalvoran& f) {
    HandgemachteGalaxie(f, {{"Alpha", 0, 0}, {"Beta", 0, 0}});
    f.AnzahlSpieler = 2;
    f.AktuellerSpieler = 1;
}

// Six ships of player 1 with ties in every column, and one of player 2 among them.
void SortierFlotte(frmTalvoran& f) {
    // Ship 4 belongs to player 2 and sits between the others, so the expected lists jump from 3 to
    // 5. Ships 1 and 5 tie in type, hold and damage, ships 2 and 7 in target and rounds left.
    Grundstand(f);
    Schiff& s1 = NeuesSchiff(f, 1, "SST ", 1, 23);  // Beta III
    s1.Laderaum = 20, s1.Beladung = 5, s1.Schaden = 10;
    Schiff& s2 = NeuesSchiff(f, 2, "TST ", 1, 11);  // Alpha I
    s2.Zustand = ZustandUnterwegs, s2.Restdauer = 4, s2.Laderaum = 10, s2.Beladung = 10, s2.Bewaffnung = 2;
    Schiff& s3 = NeuesSchiff(f, 3, "FSS ", 1, SolIII);
    s3.Zustand = ZustandWerftBewaffnung, s3.Restdauer = 2, s3.Bewaffnung = 5, s3.Schaden = 20;
    NeuesSchiff(f, 4, "SST ", 2, SolIII);
    Schiff& s5 = NeuesSchiff(f, 5, "SST ", 1, SolIII);
    s5.Laderaum = 20, s5.Beladung = 20, s5.Schaden = 10;
    Schiff& s6 = NeuesSchiff(f, 6, " XS ", 1, 23);
    s6.Zustand = ZustandUnterwegs, s6.Restdauer = 4, s6.Bewaffnung = 1;
    Schiff& s7 = NeuesSchiff(f, 7, "TSR ", 1, 11);
    // A coupled ship has no rounds of its own. It takes those of its partner, here the 4 of ship
    // 2, which makes ships 2, 6 and 7 equal in the rounds column.
    s7.Zustand = ZustandGekoppelt, s7.Partner = 2, s7.Laderaum = 90;
}

// The ships on the page on show, from the click zones of its rows.
std::vector<int> Seite(frmTalvoran& f) {
    std::vector<int> r;
    // A zone whose Y1 is 0 holds no row. The loop looks at two zones more than the 18 rows of a
    // full page, so a row too many would show up in the result.
    for (int z = 1; z <= 20; ++z)
        if (f.KlickZonen(z).Y1 != 0) r.push_back(int(f.KlickZonen(z).SchiffNr));
    return r;
}

// Both ends are included: Folge(1, 18) is a full page.
std::vector<int> Folge(int von, int bis) {
    std::vector<int> r;
    for (int i = von; i <= bis; ++i) r.push_back(i);
    return r;
}

// The lines come back whole, with the prefix still on them, so the expected texts repeat size,
// position and colour.
std::vector<std::string> MitAnfang(const TestSpiel& t, const std::string& anfang) {
    return t.ZeilenMit(anfang);
}

TEST(StatusListe, FilterWordsAndHeaderWordsGetTheirZonesAndStaleWordsAreCleared) {
    TestSpiel t;
    frmTalvoran& f = t.f();
    // The tanker is entered first, yet the word SST comes before TST, and the two tankers give one
    // word. The cruiser of player 2 must not add FSS to the filter line.
    Grundstand(f);
    NeuesSchiff(f, 1, "TST ", 1, SolIII);
    NeuesSchiff(f, 2, "SST ", 1, SolIII);
    NeuesSchiff(f, 3, "TST ", 1, SolIII);
    NeuesSchiff(f, 4, "FSS ", 2, SolIII);
    // Words a former call left behind, perhaps for another player.
    for (int i = 4; i <= 9; ++i) f.StatusZonen(i) = StatusZone{900, 232, 990, 247, "XXL"};

    // With an empty script the screen is still waiting for input when the run ends, so Ausfuehren
    // returns false and the zones and the log can be read as they stand on show.
    EXPECT_FALSE(t.Ausfuehren([&] { f.STATUS_ANZEIGEN(); }));
    EXPECT_EQ(f.BildschirmName, "STATUS");
    struct Erwartet {
        int zone;
        const char* wort;
        float x1, x2, y1, y2;
    };
    // The numbers follow from the character widths. The filter text starts at 560 and has nine
    // characters before "Alle": 560 + 9 x 10 = 650, and the zone begins one pixel to the left, at
    // 649. The header starts at 510 with 12 px per character: "Ziel" is at index 8, 510 + 96 =
    // 606, and its four letters end at 654. "Ent" is at index 21, 510 + 252 = 762.
    const Erwartet zonen[] = {
        {1, "Alle", 649, 689, 232, 247},    {2, "SST", 699, 729, 232, 247},   {3, "TST", 739, 769, 232, 247},
        {10, "Schiff", 510, 582, 260, 280}, {11, "Ziel", 606, 654, 260, 280}, {12, "Ent", 762, 798, 260, 280},
        {13, "Ldg", 810, 846, 260, 280},    {14, "Ldr", 858, 894, 260, 280},  {15, "Bew", 906, 942, 260, 280},
        {16, "Sch", 954, 990, 260, 280},
    };
    for (const Erwartet& e : zonen) {
        const StatusZone& z = f.StatusZonen(e.zone);
        EXPECT_EQ(z.Beschriftung, e.wort) << e.zone;
        EXPECT_EQ(z.X1, e.x1) << e.zone;
        EXPECT_EQ(z.X2, e.x2) << e.zone;
        EXPECT_EQ(z.Y1, e.y1) << e.zone;
        EXPECT_EQ(z.Y2, e.y2) << e.zone;
    }
    for (int i = 4; i <= 9; ++i) EXPECT_EQ(f.StatusZonen(i).Beschriftung, "") << i;
    for (int i = 17; i <= 20; ++i) EXPECT_EQ(f.StatusZonen(i).Beschriftung, "") << i;

    // A log line holds the font size, x, y, the colour and the text. The chosen filter word and
    // the sort column appear twice, since each is drawn again over its highlight. Rows start at
    // 285 and are 25 px apart, and their colour goes with the ship type.
    EXPECT_EQ(t.fenster->Log(), (std::vector<std::string>{
                                    "15 50 630 FFFFFF Zurückblättern mit PageUp",
                                    "15 50 660 FFFFFF Weiter mit beliebiger Taste",
                                    "12 560 232 FF00FF  Filter: Alle SST TST ",
                                    "12 649 232 FF00FF Alle",
                                    "15 510 260 FF0000 Schiff  Ziel         Ent Ldg Ldr Bew Sch",
                                    "15 510 260 FF0000 Schiff",
                                    "15 510 285 0000FF TST   1 Sol III      ---   0   0   0   0",
                                    "15 510 310 00FFFF SST   2 Sol III      ---   0   0   0   0",
                                    "15 510 335 0000FF TST   3 Sol III      ---   0   0   0   0",
                                }));
    // The highlights are dark grey boxes behind the words.
    EXPECT_EQ(t.flaeche().PixelAt(690, 236), Px(Dunkelgrau));
    // 583 is one pixel past the right end of "Schiff" at 582, where no letter can cover the box.
    EXPECT_EQ(t.flaeche().PixelAt(583, 265), Px(Dunkelgrau));
}

// One ship for each way a row can differ: at rest, in the shipyard, on its way, towed by a moving
// or a resting partner, with numbers too wide for their column, and with the number 999.
TEST(StatusListe, RowsShowTargetRoundsLeftAndNumbersInTheirColumns) {
    TestSpiel t;
    frmTalvoran& f = t.f();
    Grundstand(f);
    // Places 31 to 40 belong to a third star. The name alone is longer than the 13 characters of
    // the target column, so it is cut to "Fünfzehnzeich" and the numeral VIII of place 38 drops
    // out. Without the cut the numbers behind it would move to the right.
    for (int r = 31; r <= 40; ++r) f.Sterne(r).Name = "Fünfzehnzeichen "_a;
    f.SternAnzahl10 = 30;
    Schiff& a = NeuesSchiff(f, 1, "SST ", 1, 23);
    a.Beladung = 12, a.Laderaum = 120, a.Bewaffnung = 3, a.Schaden = 45;
    Schiff& b = NeuesSchiff(f, 2, "TST ", 1, SolIII);
    // A ship in the shipyard shows "in der Werft" in place of its target, with the rounds left
    // beside it.
    b.Zustand = ZustandWerftReparatur, b.Restdauer = 3;
    NeuesSchiff(f, 3, "FSS ", 1, SolIII).Zustand = ZustandWerftBau;  // 0 rounds left
    Schiff& d = NeuesSchiff(f, 4, "TSR ", 1, 38);                    // long name with "VIII"
    // The row of ship 4 shows the 7 rounds of ship 5, which is entered only below. The partner is
    // found by its number and may stand further down the list.
    d.Zustand = ZustandGekoppelt, d.Partner = 5;
    Schiff& e = NeuesSchiff(f, 5, " XS ", 1, 38);
    e.Zustand = ZustandUnterwegs, e.Restdauer = 7;
    Schiff& g = NeuesSchiff(f, 6, "TSR ", 1, 20);  // towed by a freighter that has arrived
    // The partner, ship 1, is at rest with no rounds left, so the towed ship shows --- as well.
    g.Zustand = ZustandGekoppelt, g.Partner = 1;
    Schiff& h = NeuesSchiff(f, 7, "XXL ", 1, 11);
    // Numbers take four characters each. The five digits of 10000 are kept whole: they touch the 0
    // before them and push the columns behind them one character to the right. The three digits of
    // 123 just fill the rounds column.
    h.Zustand = ZustandUnterwegs, h.Restdauer = 123, h.Laderaum = 10000, h.Schaden = -1;
    NeuesSchiff(f, 999, "SST ", 1, 12);

    EXPECT_FALSE(t.Ausfuehren([&] { f.STATUS_ANZEIGEN(); }));
    EXPECT_EQ(MitAnfang(t, "15 510 "), (std::vector<std::string>{
                                           "15 510 260 FF0000 Schiff  Ziel         Ent Ldg Ldr Bew Sch",
                                           "15 510 260 FF0000 Schiff",
                                           "15 510 285 00FFFF SST   1 Beta III     ---  12 120   3  45",
                                           "15 510 310 0000FF TST   2 in der Werft   3   0   0   0   0",
                                           "15 510 335 FF0000 FSS   3 in der Werft ---   0   0   0   0",
                                           "15 510 360 FFFFFF TSR   4 Fünfzehnzeich  7   0   0   0   0",
                                           "15 510 385 FFFF00  XS   5 Fünfzehnzeich  7   0   0   0   0",
                                           "15 510 410 FFFFFF TSR   6 Alpha X      ---   0   0   0   0",
                                           "15 510 435 00FF00 XXL   7 Alpha I      123   010000   0  -1",
                                           "15 510 460 00FFFF SST 999 Alpha II     ---   0   0   0   0",
                                       }));
    EXPECT_EQ(Seite(f), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 999}));
    // The eighth row starts at 285 + 7 x 25 = 460 and is 20 px high. The zone spans the whole row
    // and carries the ship number, here 999, with -1 in place of a star.
    const KlickZone& z = f.KlickZonen(8);
    EXPECT_EQ(z.X1, 510);
    EXPECT_EQ(z.Y1, 460);
    EXPECT_EQ(z.X2, 990);
    EXPECT_EQ(z.Y2, 480);
    EXPECT_EQ(z.SternNr, -1);
}

// This fleet has the word FSS in front of SST, which moves SST by four characters of 10 px: its
// click goes to 750 instead of 710. In the fleet with only SST and TST the same 750 would hit TST.
TEST(StatusListe, ClicksOnHeadersAndFiltersSortAndFilterTheList) {
    // The filter line of this fleet: " Filter: Alle FSS SST TSR TST XS ".
    const int sst = 750, tst = 830;
    // The script starts from the unsorted list, column 10 with direction 0. The last two numbers
    // are the column and direction left in the form: 1 rises, 2 falls.
    struct Fall {
        const char* name;
        std::string skript;
        std::vector<int> seite;
        Long spalte, richtung;
    };
    // Equal values keep the order of ship numbers in both directions: by type, 1 stays before 5
    // whether the list rises or falls. The type column goes through 0, 1, 2 and back to 0, while
    // the hold column goes from 2 back to 1. By target, ship 3 comes behind ship 5 although both
    // point to Sol III, because ship 3 is in the shipyard. Choosing a type from the unsorted list
    // sets direction 1, so the next header click gives 2.
    const Fall faelle[] = {
        {"by number", "", {1, 2, 3, 5, 6, 7}, 10, 0},
        {"by type", Klick(SchiffX, KopfY), {3, 1, 5, 7, 2, 6}, 10, 1},
        {"by type descending", Klick(SchiffX, KopfY) + Klick(SchiffX, KopfY), {6, 2, 7, 1, 5, 3}, 10, 2},
        {"back to number",
         Klick(SchiffX, KopfY) + Klick(SchiffX, KopfY) + Klick(SchiffX, KopfY),
         {1, 2, 3, 5, 6, 7},
         10,
         0},
        {"target ascending", Klick(ZielX, KopfY), {2, 7, 1, 6, 5, 3}, 11, 1},
        {"target descending", Klick(ZielX, KopfY) + Klick(ZielX, KopfY), {3, 5, 1, 6, 2, 7}, 11, 2},
        {"rounds ascending, --- as 0", Klick(EntX, KopfY), {1, 5, 3, 2, 6, 7}, 12, 1},
        {"rounds descending", Klick(EntX, KopfY) + Klick(EntX, KopfY), {2, 6, 7, 3, 1, 5}, 12, 2},
        {"hold ascending", Klick(LdrX, KopfY), {3, 6, 2, 1, 5, 7}, 14, 1},
        {"hold wraps to ascending",
         Klick(LdrX, KopfY) + Klick(LdrX, KopfY) + Klick(LdrX, KopfY),
         {3, 6, 2, 1, 5, 7},
         14,
         1},
        {"freighters only", Klick(sst, FilterY), {1, 5}, 10, 1},
        {"freighters, higher number first", Klick(sst, FilterY) + Klick(SchiffX, KopfY), {5, 1}, 10, 2},
        {"all again, by number", Klick(tst, FilterY) + Klick(AlleX, FilterY), {1, 2, 3, 5, 6, 7}, 10, 0},
        {"filter keeps the sort", Klick(LdrX, KopfY) + Klick(LdrX, KopfY) + Klick(sst, FilterY), {1, 5}, 14, 2},
        {"all again, sorted by the column",
         Klick(LdrX, KopfY) + Klick(sst, FilterY) + Klick(AlleX, FilterY),
         {7, 1, 5, 2, 3, 6},
         14,
         0},
    };
    // Each case gets a game of its own, because column and direction outlive the call and would
    // leak into the next case.
    for (const Fall& fall : faelle) {
        TestSpiel t(fall.skript);
        SortierFlotte(t.f());
        EXPECT_FALSE(t.Ausfuehren([&] { t.f().STATUS_ANZEIGEN(); })) << fall.name;
        EXPECT_EQ(Seite(t.f()), fall.seite) << fall.name;
        EXPECT_EQ(t.f().StatusSpalte, fall.spalte) << fall.name;
        EXPECT_EQ(t.f().StatusSortierung, fall.richtung) << fall.name;
    }
}

TEST(StatusListe, ChangingFromOneTypeToAnotherSortsTheNewType) {
    // Hold ascending, freighters, hold descending, then tankers: only the freighters were sorted
    // descending, so the tankers must be sorted when they are chosen.
    TestSpiel t(Klick(LdrX, KopfY) + Klick(SstX, FilterY) + Klick(LdrX, KopfY) + Klick(750, FilterY));
    frmTalvoran& f = t.f();
    Grundstand(f);
    // Ships 1 and 3 are the tankers, with holds 10 and 40. Falling order gives 3, 1, which differs
    // from the order by number, so an unsorted list would be noticed.
    const Integer laderaum[] = {10, 30, 40, 20};
    for (int n = 1; n <= 4; ++n) NeuesSchiff(f, n, n % 2 ? "TST " : "SST ", 1, SolIII).Laderaum = laderaum[n - 1];
    EXPECT_FALSE(t.Ausfuehren([&] { f.STATUS_ANZEIGEN(); }));
    // Filter words are counted from 1 with "Alle" first, so 3 is TST here.
    EXPECT_EQ(f.StatusFilter, 3);
    EXPECT_EQ(f.StatusSortierung, 2);
    EXPECT_EQ(Seite(f), (std::vector<int>{3, 1}));
}

TEST(StatusListe, SortColumnOutlivesTheCallButTheFilterStartsAtAlle) {
    // Column and direction are put into the form as if a former call had left them; richtungDanach
    // is what must remain after the new call has drawn the list.
    struct Fall {
        Long spalte, richtung;
        std::vector<int> seite;
        Long richtungDanach;
    };
    const Fall faelle[] = {
        {13, 2, {5, 2, 1, 3, 6, 7}, 2},  // load descending: 20, 10, 5, then the 0s by number
        {10, 2, {1, 2, 3, 5, 6, 7}, 0},  // the type column starts unsorted again
        {10, 1, {1, 2, 3, 5, 6, 7}, 0},
    };
    for (const Fall& fall : faelle) {
        TestSpiel t;
        SortierFlotte(t.f());
        // 3 would be the third filter word, FSS in this fleet. The call must set it back to 1 and
        // list all six ships of player 1.
        t.f().StatusFilter = 3;
        t.f().StatusSpalte = fall.spalte;
        t.f().StatusSortierung = fall.richtung;
        EXPECT_FALSE(t.Ausfuehren([&] { t.f().STATUS_ANZEIGEN(); }));
        EXPECT_EQ(t.f().StatusFilter, 1);
        EXPECT_EQ(t.f().StatusSortierung, fall.richtungDanach) << fall.spalte;
        EXPECT_EQ(Seite(t.f()), fall.seite) << fall.spalte;
    }
}

// A page holds 18 rows. Paging on from the last page leads to the statistics, and PageUp there
// leads back to the list.
TEST(StatusListe, KeysPageForwardAndBackAndPassTheEndIntoTheStatistics) {
    struct Fall {
        int schiffe;
        const char* skript;
        std::vector<int> seite;  // empty with "statistik": the statistics page waits
        bool statistik;
    };
    // With exactly 18 ships the first key shows an empty second page, and only the second key
    // reaches the statistics. PageUp from there skips the empty page and shows ships 1 to 18
    // again. With no ships the first key already leads to the statistics. PageUp on the first page
    // changes nothing.
    const Fall faelle[] = {
        {19, "", Folge(1, 18), false},
        {19, "key pgup\n", Folge(1, 18), false},
        {19, "key space\n", {19}, false},
        {19, "key A\nkey pgup\n", Folge(1, 18), false},
        {19, "key space\nkey enter\n", {}, true},
        {19, "key space\nkey space\nkey pgup\n", {19}, false},
        {19, "key space\nkey space\nkey pgup\nkey pgup\n", Folge(1, 18), false},
        {18, "key space\n", {}, false},
        {18, "key space\nkey space\n", {}, true},
        {18, "key space\nkey space\nkey pgup\n", Folge(1, 18), false},
        {0, "", {}, false},
        {0, "key space\n", {}, true},
        {0, "key space\nkey pgup\n", {}, false},
    };
    for (const Fall& fall : faelle) {
        const std::string name = ZahlText(fall.schiffe) + " ships, " + fall.skript;
        TestSpiel t(fall.skript);
        frmTalvoran& f = t.f();
        Grundstand(f);
        // Ship 20 belongs to the other player. It must not appear behind ship 19 on the second
        // page, nor add to the count.
        NeuesSchiff(f, 20, "SST ", 2, SolIII);
        for (int n = 1; n <= fall.schiffe; ++n) NeuesSchiff(f, n, "SST ", 1, SolIII);
        EXPECT_FALSE(t.Ausfuehren([&] { f.STATUS_ANZEIGEN(); })) << name;
        // The list gives up its screen name before the statistics page waits, so the name tells
        // which of the two is on show.
        EXPECT_EQ(f.BildschirmName, fall.statistik ? "UNKNOWN" : "STATUS") << name;
        if (fall.statistik) {
            // The count is set right in ten characters, so 0, 18 and 19 end at the same place.
            EXPECT_TRUE(Gedruckt(t, "15 510 300 FF0000 Anzahl Schiffe: " + RechtsBuendig(ZahlText(fall.schiffe), 10)))
                << name;
        } else {
            EXPECT_EQ(Seite(f), fall.seite) << name;
        }
    }
}

// Choosing SST sorts upwards and the click on "Schiff" turns that round. The first page then shows
// ships 20 down to 3 and the second 2 and 1. The second space opens the statistics, PageUp
// returns.
TEST(StatusListe, BackFromTheStatisticsTheListRedrawsFilterAndHeaderOnItsLastPage) {
    // 20 freighters and a tanker: under the filter "SST" the last page holds freighters 19 and 20.
    std::string skript = Klick(SstX, FilterY) + Klick(SchiffX, KopfY) + "key space\nkey space\nkey pgup\n";
    TestSpiel t(skript);
    frmTalvoran& f = t.f();
    Grundstand(f);
    for (int n = 1; n <= 20; ++n) NeuesSchiff(f, n, "SST ", 1, SolIII);
    NeuesSchiff(f, 21, "TST ", 1, SolIII);
    EXPECT_FALSE(t.Ausfuehren([&] { f.STATUS_ANZEIGEN(); }));
    // The count is that of the filtered list: 20 freighters, without the tanker.
    EXPECT_TRUE(Gedruckt(t, "15 510 300 FF0000 Anzahl Schiffe:         20"));
    // Sorted by falling number: the last page holds the two lowest.
    EXPECT_EQ(Seite(f), (std::vector<int>{2, 1}));
    EXPECT_EQ(f.BildschirmName, "STATUS");
    const auto& log = t.fenster->Log();
    // Taking six steps back from the end is only valid with six lines in the log. ASSERT ends the
    // test here if there are fewer, where EXPECT would go on into the bad range.
    ASSERT_GE(log.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(log.end() - 6, log.end()),
              (std::vector<std::string>{
                  "12 560 232 FF00FF  Filter: Alle SST TST ",
                  "12 699 232 FF00FF SST",
                  "15 510 260 FF0000 Schiff  Ziel         Ent Ldg Ldr Bew Sch",
                  "15 510 260 FF0000 Schiff",
                  "15 510 285 00FFFF SST   2 Sol III      ---   0   0   0   0",
                  "15 510 310 00FFFF SST   1 Sol III      ---   0   0   0   0",
              }));
}

// Two ways out: Esc on the list, and paging past the end to the statistics and ending those with a
// second key. Both must take away the filter line and put the row of stars back in its place.
TEST(StatusListe, LeavingRestoresTheGapAboveTheMessagePanel) {
    for (const char* skript : {"key esc\n", "key space\nkey space\n"}) {
        TestSpiel t(skript);
        frmTalvoran& f = t.f();
        Grundstand(f);
        NeuesSchiff(f, 1, "SST ", 1, SolIII);
        EXPECT_TRUE(t.Ausfuehren([&] { f.STATUS_ANZEIGEN(); })) << skript;
        EXPECT_EQ(f.BildschirmName, "UNKNOWN") << skript;
        EXPECT_TRUE(Gedruckt(t, "15 570 232 FF00FF * * * * * * * * * * * * * * *")) << skript;
        // The highlight and the rest of the filter line are gone; the panel's top edge is back.
        EXPECT_EQ(t.flaeche().PixelAt(690, 236), Px(Schwarz)) << skript;
        // 660 lies within the word "Alle", 690 just behind it, so both the text and its box must
        // be gone.
        EXPECT_EQ(t.flaeche().PixelAt(660, 236), Px(Schwarz)) << skript;
        EXPECT_EQ(t.flaeche().PixelAt(990, 240), Px(Magenta)) << skript;
        // The highlight of the sort column lies lower than the gap and must be cleared too.
        EXPECT_EQ(t.flaeche().PixelAt(583, 265), Px(Schwarz)) << skript;
    }
}

// The second row covers y 310 to 330, so a click at 320 picks ship 2.
TEST(StatusListe, ClickOnAnOwnShipRowEndsTheScreenWithThePick) {
    TestSpiel t(Klick(600, 320));
    frmTalvoran& f = t.f();
    SortierFlotte(f);
    EXPECT_TRUE(t.Ausfuehren([&] { f.STATUS_ANZEIGEN(); }));
    EXPECT_EQ(f.KlickTreffer, An);
    EXPECT_EQ(f.KlickSchiff, 2);
    // 27 is the code of Esc: a pick leaves the screen by the same key code as a plain exit, and
    // KlickTreffer with KlickSchiff tells the two apart.
    EXPECT_EQ(f.TastenCode, 27);
    EXPECT_EQ(f.BildschirmName, "UNKNOWN");
}

TEST(StatusListe, ARowClickOpensTheShipOrdersWithThatShip) {
    // Through the turn loop: the action menu takes the pick the status screen leaves behind. The
    // fourth row shows ship 5, the order choice starts at ship 1.
    TestSpiel t("key S\nkey enter\n" + Klick(600, 370) + "wait 100\n");
    frmTalvoran& f = t.f();
    SortierFlotte(f);
    f.BuchstabenKuerzel(1) = "*";
    for (int r = 11; r <= 30; ++r) f.Sterne(r).Ware = 1;
    f.SpielerName(1) = "Anna", f.SpielerName(2) = "Bert";
    f.Rang(1) = f.Rang(2) = 1;
    EXPECT_FALSE(t.Ausfuehren([&] { f.SPIELZUEGE(); }));
    // The pick is used up once it is taken. If it stayed, a later menu could take the same ship
    // again.
    EXPECT_EQ(f.KlickSchiff, -1) << "taken by the ship orders";
    // The last line drawn at this place shows the choice that stands: "x" is the name NeuesSchiff
    // gives each ship, followed by type and number 5.
    EXPECT_EQ(MitAnfang(t, "15 30 110 FF00FF ").back(), "15 30 110 FF00FF x   SST  5");
}

// ---- the statistics page ------------------------------------------------------------------

std::string BewertungNach(const std::function<void(frmTalvoran&)>& stand) {
    // Esc ends the statistics page in a game of two. The rating is then read from the log and
    // returned as text, without leading blanks.
    TestSpiel t("key esc\n");
    frmTalvoran& f = t.f();
    Grundstand(f);
    NeuesSchiff(f, 9, "SST ", 2, SolIII).Ladung(20) = 100;  // another player's ship counts nothing
    stand(f);
    // Set to true first, so that a false afterwards can only come from the call itself.
    bool zurueck = true;
    EXPECT_TRUE(t.Ausfuehren([&] { zurueck = f.STATUS_STATISTIK(0); }));
    EXPECT_FALSE(zurueck);
    // The prefix is 34 characters long, 18 for size, position and colour, 10 for "Bewertung:" and
    // 6 blanks, so substr(34) starts at the number field. A number wider than the field runs on to
    // the right and is still read whole.
    for (const std::string& z : t.fenster->Log())
        if (z.rfind("15 510 275 FF0000 Bewertung:      ", 0) == 0) return Trimmen(z.substr(34));
    // No rating reads "?", so a missing line fails the comparison of the caller.
    return "?";
}

void ZweiAngeschlagene(frmTalvoran& f, Long geld) {
    for (int n : {1, 2}) {
        Schiff& s = NeuesSchiff(f, n, "SST ", 1, SolIII);
        // A hold of 10 is worth 1000 and each further unit 10, so 15 gives 1050. One percent of
        // damage then leaves half a unit, which the rounding cases need.
        s.Laderaum = 15, s.Schaden = 1;
    }
    f.Geld(1) = geld;
}

TEST(StatusStatistik, RatingAddsCashShipsWarehouseAndInventions) {
    struct Fall {
        const char* name;
        std::function<void(frmTalvoran&)> stand;
        const char* bewertung;
    };
    // Each case fills an otherwise bare game, so the expected number is the sum of just what its
    // function sets.
    const Fall faelle[] = {
        {"cash, credit not subtracted", [](frmTalvoran& f) { f.Geld(1) = 5000, f.Kredit(1) = 2000; }, "5000"},
        {"new freighter", [](frmTalvoran& f) { NeuesSchiff(f, 1, "SST ", 1, 3).Laderaum = 10; }, "1000"},
        {"freighter at 50 % damage",
         [](frmTalvoran& f) {
             Schiff& s = NeuesSchiff(f, 1, "SST ", 1, 3);
             s.Laderaum = 10, s.Schaden = 50;
         },
         "500"},
        {"freighter hold and weapons",
         [](frmTalvoran& f) {
             Schiff& s = NeuesSchiff(f, 1, "SST ", 1, 3);
             s.Laderaum = 30, s.Bewaffnung = 2, s.Ladung(1) = 3, s.Ladung(LadungTank) = 9;
         },
         "1330"},  // 1000 + 200 + 100, cargo 3 x 10, fuel not counted
        {"new cruiser", [](frmTalvoran& f) { NeuesSchiff(f, 1, "FSS ", 1, 3).Bewaffnung = 4; }, "750"},
        {"cruiser weapons 9", [](frmTalvoran& f) { NeuesSchiff(f, 1, "FSS ", 1, 3).Bewaffnung = 9; }, "1100"},
        {"scout and large freighter ignore cargo",
         [](frmTalvoran& f) {
             NeuesSchiff(f, 1, " XS ", 1, 3).Ladung(5) = 10;
             NeuesSchiff(f, 2, "XXL ", 1, 3).Ladung(5) = 10;
         },
         "800"},
        {"tanker counts its fuel units",
         [](frmTalvoran& f) {
             Schiff& s = NeuesSchiff(f, 1, "TST ", 1, 3);
             s.Laderaum = 10, s.Ladung(LadungTank) = 30, s.Ladung(2) = 5;
         },
         "1800"},
        {"station cargo beyond 16 bits, and fuel",
         [](frmTalvoran& f) {
             // 150 x 245 = 36750 is more than 32767, the largest signed 16-bit number, so the
             // product must be formed in a wider type.
             f.MarktPreis(20) = 245;
             Schiff& s = NeuesSchiff(f, 1, "TSR ", 1, 3);
             s.Ladung(20) = 150, s.Ladung(LadungTank) = 2;
         },
         "38810"},  // 2000 + 36750 + 60
        {"warehouse at market prices",
         [](frmTalvoran& f) { f.Lager(1, 1) = 7, f.Lager(20, 1) = 300, f.Lager(20, 2) = 999; }, "51070"},  // 70 + 51000
        {"three inventions, the millionaire flag is none",
         [](frmTalvoran& f) {
             f.Erfindung(1, 1) = f.Erfindung(7, 1) = f.Erfindung(12, 1) = An;
             f.Erfindung(MillionaerGemeldet, 1) = An;
             // An invention of player 2 must not count for player 1.
             f.Erfindung(2, 2) = An;
         },
         "22500"},
        // Each hull is worth 1050 x 0.99 = 1039.5: the total is rounded after every hull, ties to even.
        {"damage rounds after every hull", [](frmTalvoran& f) { ZweiAngeschlagene(f, 0); },
         "2080"},  // 1039.5 -> 1040, 2079.5 -> 2080; rounding only at the end would give 2079
        {"damage rounds ties to even", [](frmTalvoran& f) { ZweiAngeschlagene(f, 1); },
         "2080"},  // 1040.5 -> 1040, 2079.5 -> 2080; rounding half up would give 2081
        {"negative cash", [](frmTalvoran& f) { f.Geld(1) = -2000000000; }, "-2000000000"},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(BewertungNach(fall.stand), fall.bewertung) << fall.name;
}

// Player 2 is on turn, so a page that read the first column instead would show wrong numbers.
// Goods without sales get no line, but the others keep their places: goods g stands at 348 + 18 x
// (g - 1), which is 564 for goods 13 and 690 for goods 20.
TEST(StatusStatistik, PageShowsAssetsCountGoodsRowsAndPirates) {
    TestSpiel t("key pgup\n");
    frmTalvoran& f = t.f();
    Grundstand(f);
    f.AktuellerSpieler = 2;
    f.Geld(2) = 5000, f.Kredit(2) = 2000;
    f.Statistik(1, 2) = 5;
    f.Statistik(13, 2) = 123456;
    f.Statistik(20, 2) = 77;
    f.Statistik(PiratenBesiegt, 2) = 3;
    f.Statistik(2, 1) = 10;  // player 1's sales are not shown
    bool zurueck = false;
    // The ship count is the argument, 4, and is not counted here: no ship has been entered. Assets
    // are 5000 - 2000 = 3000, while the rating leaves the credit out and stays at 5000.
    EXPECT_TRUE(t.Ausfuehren([&] { zurueck = f.STATUS_STATISTIK(4); }));
    EXPECT_TRUE(zurueck) << "PageUp leads back to the fleet list";
    EXPECT_EQ(t.fenster->Log(), (std::vector<std::string>{
                                    "15 510 250 FF0000 Vermögen:             3000",
                                    "15 510 275 FF0000 Bewertung:            5000",
                                    "15 510 300 FF0000 Anzahl Schiffe:          4",
                                    "15 510 325 FF0000 Verkaufte Waren:",
                                    "12 541 348 FF0000 Getreide:                  5",
                                    "12 541 564 FF0000 Sen-Wurzel:           123456",
                                    "12 541 690 FF0000 Golgo-Pelze:              77",
                                    "15 510 710 FF0000 Piraten besiegt:         3",
                                }));
}

TEST(StatusStatistik, NumbersWiderThanTheirFieldsStayWhole) {
    TestSpiel t("key esc\n");
    frmTalvoran& f = t.f();
    Grundstand(f);
    f.Geld(1) = 2147483647, f.Kredit(1) = -5;  // a damaged credit must not wrap the assets
    // Ten digits fill the field completely, so the number stands right behind the colon.
    f.Statistik(PiratenBesiegt, 1) = 1234567890;
    f.Statistik(12, 1) = 2000000000;
    EXPECT_TRUE(t.Ausfuehren([&] { f.STATUS_STATISTIK(0); }));
    EXPECT_TRUE(Gedruckt(t, "15 510 250 FF0000 Vermögen:       2147483652"));
    EXPECT_TRUE(Gedruckt(t, "15 510 710 FF0000 Piraten besiegt:1234567890"));
    EXPECT_TRUE(Gedruckt(t, "12 541 546 FF0000 Griflinge:        2000000000"));
}

// ---- the one-player page -----------------------------------------------------------------

struct Einzelspieler {
    // The game must be declared before the reference: members are set up in this order, and f is
    // bound by calling t.f().
    TestSpiel t;
    frmTalvoran& f = t.f();
    explicit Einzelspieler(const std::string& skript) : t(skript) {
        Grundstand(f);
        f.AnzahlSpieler = 1;
        // Each entry holds 100 times its own index, so an amount on the page tells which entry was
        // read: 1200 tank units come from entry 12.
        for (int z = 1; z <= 21; ++z) f.Statistik(z, EinzelspielerSpalte) = 100 * z;
    }
    // The page from its heading to the end of the log. If the heading was never drawn, find
    // returns the end and the result is empty.
    std::vector<std::string> Seite() const {
        const auto& log = t.fenster->Log();
        auto anfang = std::find(log.begin(), log.end(), "15 510 250 FF0000 Weitere Informationen:");
        return std::vector<std::string>(anfang, log.end());
    }
};

TEST(StatusEinzelspieler, AmountsSharesAndCountsWithTheDtwLines) {
    Einzelspieler e("key space\n");
    // At step 5 the page has the two DTW lines, one among the amounts and one among the shares.
    e.f.DTWStufe = 5;
    e.f.Statistik(WerftZeit, 2) = 1000;
    // The use of the docks is time over capacity, 1000 / 1000 = 100,0 %. The shares below it are
    // parts of the time, in per mille with one decimal: 7 of 1000 gives 0,7 %.
    e.f.Statistik(WerftKapazitaet, 2) = 1000;
    e.f.Statistik(WerftZeitBau, 2) = 7;       // 7 per mille
    e.f.Statistik(WerftZeitLaderaum, 2) = 0;  // nothing
    e.f.Statistik(WerftZeitBewaffnung, 2) = 123;
    // A share above the whole is shown as it is, 199,9 %, and not cut to 100.
    e.f.Statistik(WerftZeitReparatur, 2) = 1999;  // 1999 per mille, more than the whole
    e.f.Statistik(WerftZeitDTW, 2) = 1;
    // The ten digits stay whole and push " SD" one character to the right of the lines below.
    e.f.Statistik(Gesamterloes, 2) = 1234567890;  // wider than its 9 characters
    EXPECT_FALSE(e.t.Ausfuehren([&] { e.f.STATUS_STATISTIK(1); }));
    EXPECT_EQ(e.Seite(), (std::vector<std::string>{
                             "15 510 250 FF0000 Weitere Informationen:",
                             "15 510 275 FF0000 Gesamterlös aus Verkauf:    1234567890 SD",
                             "15 510 300 FF0000 Zahlungen für Wareneinkauf:       200 SD",
                             "15 510 325 FF0000 Steuerzahlungen:                  300 SD",
                             "15 510 350 FF0000 Gebühren für Raumfahrthafen:      400 SD",
                             "15 510 375 FF0000 Zahlungen an die Spacedocks:      600 SD",
                             "15 510 396 FF0000   davon für Bau:                  700 SD",
                             "15 510 417 FF0000   davon für Laderaum:             800 SD",
                             "15 510 438 FF0000   davon für Bewaffnung:           900 SD",
                             "15 510 459 FF0000   davon für Reperatur:           1000 SD",
                             "15 510 480 FF0000   davon für DTW-Filter:          1100 SD",
                             "15 510 505 FF0000 Auslastung der Spacedocks:      100,0 %",
                             "15 510 526 FF0000   davon am Bau:                   0,7 %",
                             "15 510 547 FF0000   davon am Laderaum:              0,0 %",
                             "15 510 568 FF0000   davon an der Bewaffnung:       12,3 %",
                             "15 510 589 FF0000   davon an der Reperatur:       199,9 %",
                             "15 510 610 FF0000   davon am DTW-Filter:            0,1 %",
                             "15 510 635 FF0000 Gekaufte Tankeinheiten:          1200 TE",
                             "15 510 660 FF0000 Anzahl abgebrannter Waren:       1400 t",
                             "15 510 685 FF0000 Anzahl verlorener Schiffe:       1300",
                             "15 510 710 FF0000 Anzahl geraubter Waren:          1500 t",
                         }));
}

// With no dock time the shares have no divisor, and the lines on tank units and losses below them
// are left out as well.
TEST(StatusEinzelspieler, WithoutSpacedockTimeThePageEndsAfterTheAmounts) {
    for (Integer stufe : {Integer(5), Integer(4)}) {
        Einzelspieler e("key space\n");
        e.f.DTWStufe = stufe;
        e.f.Statistik(WerftZeit, 2) = 0;
        EXPECT_FALSE(e.t.Ausfuehren([&] { e.f.STATUS_STATISTIK(1); }));
        const std::vector<std::string> seite = e.Seite();
        // back() on an empty vector is undefined, so the test must stop here if the page is
        // missing.
        ASSERT_FALSE(seite.empty());
        // The first 11 characters hold size and position. The last line is the DTW amount at 480
        // for step 5 and the repair amount at 459 for step 4, one line less.
        EXPECT_EQ(seite.back().substr(0, 11), stufe == 5 ? "15 510 480 " : "15 510 459 ") << stufe;
        EXPECT_EQ(seite.size(), stufe == 5 ? 11u : 10u) << stufe;
    }
}

TEST(StatusEinzelspieler, ShareOfAZeroCapacityShowsNothingRatherThanDividing) {
    Einzelspieler e("key space\n");
    e.f.Statistik(WerftZeit, 2) = 3;
    // Time without capacity: the use is shown as 0,0 %, while the share of building still comes
    // out, because it is divided by the time: 2000 / 3 = 666.
    e.f.Statistik(WerftKapazitaet, 2) = 0;
    e.f.Statistik(WerftZeitBau, 2) = 2;  // 666.6 per mille rounds down
    EXPECT_FALSE(e.t.Ausfuehren([&] { e.f.STATUS_STATISTIK(1); }));
    EXPECT_TRUE(Gedruckt(e.t, "15 510 505 FF0000 Auslastung der Spacedocks:        0,0 %"));
    EXPECT_TRUE(Gedruckt(e.t, "15 510 526 FF0000   davon am Bau:                  66,6 %"));
}

TEST(StatusEinzelspieler, PagesGoBackAndForthAndAnyOtherKeyEnds) {
    struct Fall {
        Integer spieler;
        const char* skript;
        int statistikSeiten, einzelSeiten;
    };
    // In a game of one, each key but PageUp leads from the statistics to the second page, even
    // Esc, and a further key ends it there. PageUp on the second page goes back, so the first
    // script shows both pages twice. In a game of two the first key ends the call.
    const Fall faelle[] = {
        {1, "key space\nkey pgup\nkey space\nkey A\n", 2, 2},
        {1, "key esc\nkey esc\n", 1, 1},
        {2, "key space\n", 1, 0},
    };
    for (const Fall& fall : faelle) {
        TestSpiel t(fall.skript);
        frmTalvoran& f = t.f();
        Grundstand(f);
        f.AnzahlSpieler = fall.spieler;
        bool zurueck = true;
        EXPECT_TRUE(t.Ausfuehren([&] { zurueck = f.STATUS_STATISTIK(0); })) << fall.skript;
        EXPECT_FALSE(zurueck);
        EXPECT_EQ(MitAnfang(t, "15 510 275 FF0000 Bewertung:").size(), std::size_t(fall.statistikSeiten))
            << fall.skript;
        EXPECT_EQ(MitAnfang(t, "15 510 250 FF0000 Weitere").size(), std::size_t(fall.einzelSeiten)) << fall.skript;
    }
}

}  // namespace
}  // namespace talvoran::test
