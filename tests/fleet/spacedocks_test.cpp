// The spacedocks: the queue panel, the full queue, the job and type choosers, the five jobs with
// their prices, durations and statistics, the candidates, the ship choice and the queue order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keymap.h"
#include "support/flotte.h"
#include "support/spiel.h"

namespace talvoran::test {
namespace {

// Player 1 on turn, rich, with no ships; the script answers the action's fields.
struct Werft {
    // Must stay declared before f: members are built in declaration order, and f binds to t.f().
    TestSpiel t;
    frmTalvoran& f;
    // Loads the defaults first, then sets turn, cash and ship count on top of them. Tests that
    // expect payments in the statistics pass 1 for spieler, because only a lone player's payments
    // are counted. Twelve ships cover the numbers the tests use, the highest being 11.
    explicit Werft(const std::string& skript, int spieler = 2) : t(skript), f(t.f()) {
        f.VORBELEGUNG_VARIABLEN();
        SpielerEinsAmZug(f, spieler);
        f.Geld(1) = 100000;
        f.AnzahlSchiffe = 12;
    }
    // A ship of player 1 idle at SOL III, as it leaves the spacedocks.
    Schiff& Bereit(int k, Integer typ) {
        // Both tables are indexed by typ - 1, so typ must lie between 1 and 6, or the read goes
        // past the array. The amounts the tests expect are counted from these values. The returned
        // reference lets a test change the ship before the order and read it afterwards.
        static const Integer laderaum[] = {10, 10, 0, 0, 90, 200};
        static const Integer waffen[] = {0, 0, 4, 0, 0, 0};
        Schiff& s = SchiffVomTyp(f, k, typ, 1, SolIII);
        s.Laderaum = laderaum[typ - 1];
        s.Bewaffnung = waffen[typ - 1];
        return s;
    }
    bool Laufen() {
        return t.Ausfuehren([&] { f.SPACEDOCKS_ANFUNKEN(); });
    }
    // Returns what follows the prefix in the matching log lines. A prefix that ends after x, like
    // "15 520 ", leaves the row in the result; one that also names the row leaves just colour and
    // text.
    std::vector<std::string> Zeilen(const std::string& anfang) const { return t.TexteNach(anfang); }
    // The last match is what remains visible at a place that is drawn several times. No match
    // gives an empty string, which a test can use to state that nothing was written there.
    std::string Letzte(const std::string& anfang) const {
        auto z = Zeilen(anfang);
        return z.empty() ? "" : z.back();
    }
    std::vector<int> Schlange() const {
        std::vector<int> v;
        for (int k = 1; k <= 7; ++k) v.push_back(f.Werftliste(k, 1));
        return v;
    }
    // Taken by value because resize pads it with zeros: {4, 9} writes 4, 9 and five zeros, so old
    // entries are cleared. The ships themselves are not touched; a test that needs them in work
    // sets their Zustand itself.
    void Schlange(std::vector<int> v) {
        v.resize(7);
        for (int k = 1; k <= 7; ++k) f.Werftliste(k, 1) = Integer(v[std::size_t(k - 1)]);
    }
};

// Up presses that move the job chooser from "Bauen" to job j, then Enter.
std::string Auftrag(int j) {
    std::string s;
    // The chooser starts on job 1, so job 3 needs two Up lines and job 1 none. Each piece ends in
    // a newline, so callers can append further keys.
    for (int i = 1; i < j; ++i) s += "key up\n";
    return s + "key enter\n";
}

TEST(Spacedocks, TheQueuePanelListsEveryTakenSlotWithItsJob) {
    Werft w("key esc\n");
    w.f.Erfindung(ErfindungSpacedocks, 1) = An;
    const Integer zustaende[] = {ZustandWerftBau, ZustandWerftLaderaum, ZustandWerftBewaffnung, ZustandWerftReparatur,
                                 ZustandWerftDTWFilter};
    const int satz[] = {2, 4, 7, 9, 11};
    for (int i = 0; i < 5; ++i) {
        Schiff& s = w.Bereit(satz[i], TypFrachter);
        s.Zustand = zustaende[i];
        s.Restdauer = Integer(10 + i);
    }
    w.Schlange({2, 4, 7, 9, 11});
    // One ship gets another abbreviation, and its line must start with FSS: the label comes from
    // the ship's own TypKuerzel, not from a fixed text.
    w.f.Schiffe(11).TypKuerzel = "FSS ";

    ASSERT_TRUE(w.Laufen());

    // The rows lie 30 apart: slot k is drawn at 245 + 30 * k, so the first is at 275 and the fifth
    // at 395.
    EXPECT_EQ(w.Zeilen("15 520 "), (std::vector<std::string>{
                                       "275 FFFF00 SST 2: 10 Runden,  in Bau",
                                       "305 FFFF00 SST 4: 11 Runden,  Laderaum",
                                       "335 FFFF00 SST 7: 12 Runden,  Bewaffnung",
                                       "365 FFFF00 SST 9: 13 Runden,  Reparatur",
                                       "395 FFFF00 FSS 11: 14 Runden,  DTW-Filter",
                                   }));
    EXPECT_EQ(w.Zeilen("15 670 250 "), std::vector<std::string>{"FFFF00 Spacedocks"});
    EXPECT_EQ(w.Letzte("15 50 600 "), "FFFFFF Bauen               ") << "two slots are still free";
    EXPECT_EQ(w.Schlange(), (std::vector<int>{2, 4, 7, 9, 11, 0, 0}));
}

TEST(Spacedocks, AnEmptyQueueIsIdleAndTheOutlineGrowsWithTheSlots) {
    for (bool sieben : {false, true}) {
        Werft w("key esc\n");
        w.f.Erfindung(ErfindungSpacedocks, 1) = sieben ? An : Aus;
        // Painted white so that the black pixel checked at the end proves the clearing; on a black
        // surface that check would pass without it.
        w.f.KastenFuellen(600, 600, 900, 700, Weiss);  // the message panel's former content
        ASSERT_TRUE(w.Laufen());
        EXPECT_EQ(w.Zeilen("15 550 275 "), std::vector<std::string>{"FFFF00 Spacedocks sind unbeschäftigt"});
        // The two extra slots need two more rows of 30, which moves the bottom line from 430 to
        // 490.
        const int unten = sieben ? 490 : 430;
        auto& fl = w.t.flaeche();
        EXPECT_EQ(fl.PixelAt(750, unten), Px(Gelb)) << unten;
        EXPECT_EQ(fl.PixelAt(750, unten + 3), 0u);
        EXPECT_EQ(fl.PixelAt(510, 350), Px(Gelb));
        EXPECT_EQ(fl.PixelAt(990, 350), Px(Gelb));
        EXPECT_EQ(fl.PixelAt(600, 260), Px(Gelb));
        int geschnitten = 0;  // the title's blanked box cuts the top edge between its letters
        for (int x = 670; x < 790; ++x) geschnitten += fl.PixelAt(x, 260) == 0u;
        EXPECT_GT(geschnitten, 20);
        EXPECT_EQ(fl.PixelAt(650, 650), 0u) << "the region is cleared";
    }
}

// Full is measured against the player's own slots: five ships fill the docks without the
// invention, leave two slots free with it, and seven fill them then. A full queue ends the order
// by itself, so its script has no key.
TEST(Spacedocks, AFullQueueIsShownAndRefusedWithoutAChooser) {
    struct Fall {
        bool sieben;
        int belegt;
        bool voll;
    };
    for (const Fall c : {Fall{false, 5, true}, Fall{true, 5, false}, Fall{true, 7, true}}) {
        Werft w(c.voll ? "" : "key esc\n");
        w.f.Erfindung(ErfindungSpacedocks, 1) = c.sieben ? An : Aus;
        std::vector<int> schlange;
        for (int i = 1; i <= c.belegt; ++i) {
            w.Bereit(i, TypScout).Zustand = ZustandWerftBau;
            schlange.push_back(i);
        }
        w.Schlange(schlange);
        const auto vorher = w.t.fenster->NowMs();
        ASSERT_TRUE(w.Laufen());
        EXPECT_EQ(w.Zeilen("15 520 ").size(), std::size_t(c.belegt));
        if (c.voll) {
            EXPECT_EQ(w.Letzte("15 50 630 "), "FFFFFF Spacedocks sind ausgelastet!");
            EXPECT_TRUE(w.Zeilen("15 50 600 ").empty());
            // The clock advances by exactly the pause in which the refusal can be read, with no
            // wait for a key.
            EXPECT_EQ(w.t.fenster->NowMs() - vorher, 1000u);
        } else {
            EXPECT_EQ(w.Letzte("15 50 600 "), "FFFFFF Bauen               ");
        }
    }
}

TEST(Spacedocks, TheDTWFilterJobIsOfferedOnlyAtQuestStage5) {
    for (Integer stufe : {Integer(4), Integer(5)}) {
        // Four Up presses reach the fifth job, and the fifth press is one too many. At stage 4 the
        // list stays on its fourth entry, at stage 5 on its fifth, so a list that wrapped round
        // would fail as well.
        Werft w("key up\nkey up\nkey up\nkey up\nkey up\nkey esc\n");
        w.f.DTWStufe = stufe;
        ASSERT_TRUE(w.Laufen());
        EXPECT_EQ(w.Letzte("15 50 600 "), stufe == 5 ? "FFFFFF DTW-Filter-Einbau   " : "FFFFFF Reparatur           ");
    }
}

TEST(Spacedocks, TheTypeChooserOffersTheLargeFreighterOnlyAfterItsInvention) {
    for (bool erfunden : {false, true}) {
        // Enter takes Bauen, the letter G must have no effect, and five Up presses lead from the
        // first type to the sixth. Without the invention the list ends at the fifth, Raumstation.
        Werft w("key enter\nkey G\nkey up\nkey up\nkey up\nkey up\nkey up\nkey esc\n");
        w.f.Erfindung(ErfindungGrossfrachter, 1) = erfunden ? An : Aus;
        ASSERT_TRUE(w.Laufen());
        EXPECT_EQ(w.Zeilen("15 50 630 "), std::vector<std::string>{"FFFFFF Typ: "});
        EXPECT_EQ(w.Letzte("15 120 630 "), erfunden ? "FFFFFF Großfrachter" : "FFFFFF Raumstation ");
        EXPECT_EQ(w.f.Geld(1), 100000);
    }
}

// The cash is tested after the answer here: with 999 the question for 1000 is still shown and
// answered yes, and only then comes the refusal on row 690. Repair and filter refuse before
// asking.
TEST(Spacedocks, BuildingShowsThePriceAndLeavesTheRestToShipCreation) {
    struct Fall {
        int hoch;  // Up presses in the type chooser
        Long geld;
        bool ja;
        const char* preis;
        bool gebaut;
    };
    const Fall faelle[] = {
        {0, 1000, true, "Kosten:  1000    OK?", true},  // cash equal to the price is enough
        {0, 999, true, "Kosten:  1000    OK?", false},
        {5, 10000, true, "Kosten: 10000    OK?", true},
        {3, 5000, false, "Kosten:   400    OK?", false},
    };
    for (const Fall& c : faelle) {
        std::string skript = "key enter\n";
        for (int i = 0; i < c.hoch; ++i) skript += "key up\n";
        skript += "key enter\n";
        skript += c.ja ? "key enter\n" : "key N\nkey enter\n";
        Werft w(skript, 1);
        w.f.Erfindung(ErfindungGrossfrachter, 1) = An;
        w.f.Geld(1) = c.geld;
        w.Bereit(1, TypFrachter);
        // Lowered to the one ship present, so the new ship becomes number 2, the record checked
        // below.
        w.f.AnzahlSchiffe = 1;
        ASSERT_TRUE(w.Laufen()) << c.preis;
        EXPECT_EQ(w.Letzte("15 50 660 "), std::string("FFFFFF ") + c.preis);
        EXPECT_EQ(w.Letzte("15 305 660 "), c.ja ? "FFFFFF   ja" : "FFFFFF nein");
        // The type number is one more than the Up presses: five presses mean type 6, whose price
        // is 10000.
        const Integer preis = w.f.SchiffPreis(Integer(c.hoch + 1));
        if (c.gebaut) {
            EXPECT_EQ(w.f.Schiffe(2).Zustand, ZustandWerftBau);
            EXPECT_EQ(w.f.Schiffe(2).TypName, w.f.SchiffTypName(Integer(c.hoch + 1)));
            EXPECT_EQ(w.f.Geld(1), c.geld - preis);
            EXPECT_EQ(w.f.Statistik(WerftZahlungBau, EinzelspielerSpalte), preis);
            EXPECT_EQ(w.Schlange(), (std::vector<int>{2, 0, 0, 0, 0, 0, 0}));
        } else {
            // An empty type name means record 2 was never filled, so neither a refusal nor a no
            // leaves a half-made ship behind.
            EXPECT_TRUE(w.f.Schiffe(2).TypName.empty());
            EXPECT_EQ(w.f.Geld(1), c.geld);
            EXPECT_EQ(w.Schlange(), std::vector<int>(7, 0));
        }
        EXPECT_EQ(w.Letzte("15 50 690 "), c.ja && !c.gebaut ? "FFFFFF Nicht genug Geld vorhanden!" : "");
    }
}

// The rounds are the tons divided by 5 and rounded up: 5 t take 1, 6 t take 2. With flopse set,
// the 5 rounds for 25 t become 6 at the same price. The weapon and repair cases fit the same rule,
// a fifth more and rounded down.
TEST(Spacedocks, HoldExtensionCostsTenATonAndARoundPerFiveTonsBegun) {
    struct Fall {
        const char* tonnen;
        Integer runden;
        Long kosten;
        bool flopse;
    };
    const Fall faelle[] = {
        {"1", 1, 10, false},   {"5", 1, 50, false},   {"6", 2, 60, false},
        {"10", 2, 100, false}, {"25", 5, 250, false}, {"25", 6, 250, true},
    };
    for (const Fall& c : faelle) {
        Werft w(Auftrag(WerftLaderaum) + "key enter\ntext " + c.tonnen + "\nkey enter\n", 1);
        // The only candidate, since both scouts are in work, so one Enter takes it. Its number
        // lies between theirs, which makes the queue check cover an insertion in the middle.
        w.Bereit(3, TypFrachter);
        w.f.Statistik(16, 1) = c.flopse ? 1 : 0;
        w.Schlange({1, 9});
        w.Bereit(1, TypScout).Zustand = ZustandWerftBau;
        w.Bereit(9, TypScout).Zustand = ZustandWerftBau;
        ASSERT_TRUE(w.Laufen()) << c.tonnen;
        const Schiff& s = w.f.Schiffe(3);
        EXPECT_EQ(w.Letzte("15 50 660 "), "FFFFFF Erweitern um     t");
        EXPECT_EQ(w.Letzte("15 50 690 "), "FFFFFF 1t für 10 SD");
        // The limit of 90 t less the 10 t present gives 80. front() is needed because it is the
        // text from before the typing.
        EXPECT_EQ(w.Zeilen("15 203 660 ").front(), "FFFFFF   80") << "the field opens on the whole room left";
        EXPECT_EQ(s.Zustand, ZustandWerftLaderaum);
        EXPECT_EQ(s.Restdauer, c.runden) << c.tonnen;
        // The larger hold is entered when the job is placed, not when the rounds have run out;
        // Zustand and Restdauer mark the work as still going on.
        EXPECT_EQ(s.Laderaum, 10 + std::stoi(c.tonnen));
        EXPECT_EQ(w.f.Geld(1), 100000 - c.kosten);
        EXPECT_EQ(w.f.Statistik(WerftZahlungen, EinzelspielerSpalte), c.kosten);
        EXPECT_EQ(w.f.Statistik(WerftZahlungLaderaum, EinzelspielerSpalte), c.kosten);
        EXPECT_EQ(w.Schlange(), (std::vector<int>{1, 3, 9, 0, 0, 0, 0}));
    }
}

TEST(Spacedocks, OnlyALonePlayersPaymentsAreCounted) {
    // The second Enter accepts the opening value of 80, so the hold grows from 10 to 90 for 800
    // SD. The counters start at 7 and 8, so an added payment and a reset to 0 would both show.
    Werft w(Auftrag(WerftLaderaum) + "key enter\nkey enter\n", 2);
    w.Bereit(3, TypTanker);
    w.f.Statistik(WerftZahlungen, 2) = 7;
    w.f.Statistik(WerftZahlungLaderaum, 2) = 8;
    ASSERT_TRUE(w.Laufen());
    EXPECT_EQ(w.f.Schiffe(3).Laderaum, 90);
    EXPECT_EQ(w.f.Geld(1), 100000 - 800);
    EXPECT_EQ(w.f.Statistik(WerftZahlungen, 2), 7);
    EXPECT_EQ(w.f.Statistik(WerftZahlungLaderaum, 2), 8);
}

// Whether a lone ship of a type and size is offered for a job, and the room the number field opens on.
TEST(Spacedocks, EachJobOffersOnlyTheTypesAndSizesItCanStillImprove) {
    // The opening number is the limit less what the ship has. Hold: 90, or 120 with
    // ErfindungLaderaum; a station ignores that one and reaches 150 with its own invention; a
    // large freighter 300. Weapons: freighter 4, station 6, large freighter 9, cruiser 9 or 15
    // with the invention. A ship at its limit, or of a type that cannot take the part, is not
    // offered.
    struct Fall {
        int auftrag;
        Integer typ;
        Integer wert;      // hold or weapons
        int erfindung;     // 0: none
        const char* feld;  // the field's first text; nullptr: no candidate
    };
    const Fall faelle[] = {
        {WerftLaderaum, TypFrachter, 90, 0, nullptr},
        {WerftLaderaum, TypFrachter, 90, ErfindungLaderaum, "FFFFFF   30"},
        {WerftLaderaum, TypTanker, 119, ErfindungLaderaum, "FFFFFF    1"},
        {WerftLaderaum, TypRaumstation, 90, ErfindungLaderaum, nullptr},
        {WerftLaderaum, TypRaumstation, 90, ErfindungStationLaderaum, "FFFFFF   60"},
        {WerftLaderaum, TypGrossfrachter, 200, 0, "FFFFFF  100"},
        {WerftLaderaum, TypGrossfrachter, 300, 0, nullptr},
        {WerftLaderaum, TypKreuzer, 0, 0, nullptr},
        {WerftLaderaum, TypScout, 0, 0, nullptr},
        {WerftBewaffnung, TypKreuzer, 9, 0, nullptr},
        {WerftBewaffnung, TypKreuzer, 9, ErfindungBewaffnung, "FFFFFF   6"},
        {WerftBewaffnung, TypKreuzer, 4, 0, "FFFFFF   5"},
        {WerftBewaffnung, TypFrachter, 0, 0, "FFFFFF   4"},
        {WerftBewaffnung, TypTanker, 4, 0, nullptr},
        {WerftBewaffnung, TypRaumstation, 0, 0, "FFFFFF   6"},
        {WerftBewaffnung, TypGrossfrachter, 0, 0, "FFFFFF   9"},
        {WerftBewaffnung, TypScout, 0, 0, nullptr},
    };
    for (const Fall& c : faelle) {
        Werft w(Auftrag(c.auftrag) + "key enter\nkey esc\n");
        Schiff& s = w.Bereit(5, c.typ);
        (c.auftrag == WerftLaderaum ? s.Laderaum : s.Bewaffnung) = c.wert;
        if (c.erfindung) w.f.Erfindung(c.erfindung, 1) = An;
        const Schiff vorher = s;
        ASSERT_TRUE(w.Laufen());
        const std::string feld = c.auftrag == WerftLaderaum ? "15 203 660 " : "15 194 660 ";
        if (c.feld) {
            EXPECT_EQ(w.Zeilen(feld), std::vector<std::string>{c.feld}) << s.TypKuerzel << c.wert;
            EXPECT_EQ(w.Letzte("15 50 630 "), "FFFFFF Schiff wählen!");
        } else {
            EXPECT_EQ(w.Letzte("15 50 630 "), "FFFFFF Kein Schiff auf Sol III!") << s.TypKuerzel << c.wert;
            EXPECT_TRUE(w.Zeilen(feld).empty());
        }
        EXPECT_EQ(w.f.Schiffe(5), vorher) << "Esc leaves the ship as it was";
        EXPECT_EQ(w.f.Geld(1), 100000);
    }
}

TEST(Spacedocks, WeaponsCost85EachAndTakeTwoRoundsEach) {
    // Zero rounds mark the refused case. Six weapons cost 6 * 85 = 510, so 510 is just enough and
    // 509 is one short. With flopse, one weapon stays at 2 rounds, as 2.4 is rounded down, and
    // five go from 10 to 12.
    struct Fall {
        const char* anzahl;
        Long geld;
        bool flopse;
        Integer runden;
    };
    for (const Fall c :
         {Fall{"6", 510, false, 12}, Fall{"6", 509, false, 0}, Fall{"1", 100, true, 2}, Fall{"5", 1000, true, 12}}) {
        Werft w(Auftrag(WerftBewaffnung) + "key enter\ntext " + c.anzahl + "\nkey enter\n", 1);
        w.f.Erfindung(ErfindungBewaffnung, 1) = An;
        w.f.Statistik(16, 1) = c.flopse ? 3 : 0;
        w.Bereit(2, TypKreuzer).Bewaffnung = 9;
        w.f.Geld(1) = c.geld;
        ASSERT_TRUE(w.Laufen());
        const Schiff& s = w.f.Schiffe(2);
        EXPECT_EQ(w.Letzte("15 50 660 "), "FFFFFF Erweitern um");
        const Long kosten = 85 * std::stoi(c.anzahl);
        if (c.runden == 0) {
            EXPECT_EQ(w.Letzte("15 50 690 "), "FFFFFF Nicht genug Geld vorhanden!");
            EXPECT_EQ(s.Zustand, ZustandGelandet);
            EXPECT_EQ(s.Bewaffnung, 9);
            EXPECT_EQ(w.f.Geld(1), c.geld);
            EXPECT_EQ(w.Schlange(), std::vector<int>(7, 0));
        } else {
            EXPECT_EQ(w.Letzte("15 50 690 "), "FFFFFF 1 für 85 SD");
            EXPECT_EQ(s.Zustand, ZustandWerftBewaffnung);
            EXPECT_EQ(s.Restdauer, c.runden) << c.anzahl;
            EXPECT_EQ(s.Bewaffnung, 9 + std::stoi(c.anzahl));
            EXPECT_EQ(w.f.Geld(1), c.geld - kosten);
            EXPECT_EQ(w.f.Statistik(WerftZahlungen, EinzelspielerSpalte), kosten);
            EXPECT_EQ(w.f.Statistik(WerftZahlungBewaffnung, EinzelspielerSpalte), kosten);
            EXPECT_EQ(w.Schlange(), (std::vector<int>{2, 0, 0, 0, 0, 0, 0}));
        }
    }
}

TEST(Spacedocks, AmountZeroOrEscInTheNumberFieldChangesNothing) {
    // Space empties the field, which then counts as 0; Enter on it must end like Esc, with no
    // payment and no queue entry.
    for (const char* taste : {"key space\nkey enter\n", "key esc\n"}) {
        Werft w(Auftrag(WerftLaderaum) + "key enter\n" + taste, 1);
        // A copy, not the reference that Bereit returns: a reference would compare the ship with
        // itself after the run and could not fail.
        const Schiff vorher = w.Bereit(4, TypGrossfrachter);
        ASSERT_TRUE(w.Laufen());
        EXPECT_EQ(w.f.Schiffe(4), vorher);
        EXPECT_EQ(w.f.Geld(1), 100000);
        EXPECT_EQ(w.f.Statistik(WerftZahlungen, EinzelspielerSpalte), 0);
        EXPECT_EQ(w.Schlange(), std::vector<int>(7, 0));
    }
}

TEST(Spacedocks, RepairCostDependsOnTypeAndTheCashIsTestedBeforeTheQuestion) {
    // The price per point of damage depends on the type: freighter 9, tanker 8, cruiser 7, station
    // 18, large freighter 80, scout 3.5, where 15 points make 52.5 and 52 is charged. The rounds
    // are the damage divided by 5 and rounded up, so 99 points take 20, or 24 with flopse, while
    // the scout's 3 stay 3 because 3.6 is rounded down.
    struct Fall {
        Integer typ;
        Integer schaden;
        bool flopse;
        Long kosten;
        const char* text;
        Integer runden;
    };
    const Fall faelle[] = {
        {TypScout, 15, false, 52, "Kosten:    52     OK?", 3},
        {TypScout, 15, true, 52, "Kosten:    52     OK?", 3},
        {TypGrossfrachter, 99, false, 7920, "Kosten:  7920     OK?", 20},
        {TypGrossfrachter, 99, true, 7920, "Kosten:  7920     OK?", 24},
        {TypFrachter, 10, false, 90, "Kosten:    90     OK?", 2},
        {TypKreuzer, 10, false, 70, "Kosten:    70     OK?", 2},
        {TypTanker, 1, false, 8, "Kosten:     8     OK?", 1},
        {TypRaumstation, 10, false, 180, "Kosten:   180     OK?", 2},
    };
    for (const Fall& c : faelle) {
        Werft w(Auftrag(WerftReparatur) + "key enter\nkey enter\n", 1);
        Schiff& s = w.Bereit(6, c.typ);
        s.Schaden = c.schaden;
        w.f.Statistik(16, 1) = c.flopse ? 1 : 0;
        w.f.Geld(1) = c.kosten;  // exactly enough
        ASSERT_TRUE(w.Laufen());
        EXPECT_EQ(w.Letzte("15 50 660 "), std::string("FFFFFF ") + c.text);
        EXPECT_EQ(w.Letzte("15 315 660 "), "FFFFFF   ja");
        EXPECT_EQ(s.Zustand, ZustandWerftReparatur);
        EXPECT_EQ(s.Restdauer, c.runden) << c.text;
        EXPECT_EQ(s.Schaden, 0);
        EXPECT_EQ(w.f.Geld(1), 0);
        EXPECT_EQ(w.f.Statistik(WerftZahlungen, EinzelspielerSpalte), c.kosten);
        EXPECT_EQ(w.f.Statistik(WerftZahlungReparatur, EinzelspielerSpalte), c.kosten);
        EXPECT_EQ(w.Schlange(), (std::vector<int>{6, 0, 0, 0, 0, 0, 0}));
    }

    // One SD short: refused on row 660 before any question, nothing changes.
    Werft w(Auftrag(WerftReparatur) + "key enter\n", 1);
    Schiff& s = w.Bereit(6, TypScout);
    s.Schaden = 15;
    w.f.Geld(1) = 51;
    const Schiff vorher = s;
    ASSERT_TRUE(w.Laufen());
    EXPECT_EQ(w.Letzte("15 50 660 "), "FFFFFF Nicht genug Geld vorhanden!");
    EXPECT_TRUE(w.Zeilen("15 315 660 ").empty());
    EXPECT_EQ(s, vorher);
    EXPECT_EQ(w.f.Geld(1), 51);
}

TEST(Spacedocks, RepairAnsweredNoChangesNothing) {
    Werft w(Auftrag(WerftReparatur) + "key enter\nkey N\nkey enter\n", 1);
    Schiff& s = w.Bereit(6, TypFrachter);
    s.Schaden = 40;
    const Schiff vorher = s;
    ASSERT_TRUE(w.Laufen());
    EXPECT_EQ(s, vorher);
    EXPECT_EQ(w.f.Geld(1), 100000);
    EXPECT_EQ(w.Schlange(), std::vector<int>(7, 0));
}

TEST(Spacedocks, TheDTWFilterTakesThreeRoundsAlwaysAndFillsTheLargerTank) {
    Werft w(Auftrag(WerftDTWFilter) + "key enter\nkey enter\n", 1);
    w.f.DTWStufe = 5;
    w.f.Statistik(16, 1) = 5;  // Flopse sold: no longer for this job
    w.f.Geld(1) = 200;
    Schiff& st = w.Bereit(2, TypRaumstation);  // a station never gets the filter
    w.Bereit(3, TypTanker).TankGroesse = 40;   // nor a ship that has it
    // Ship 4 has the highest number of the three. If ship 2 or 3 counted as a candidate, the
    // choice would open on it and Enter would take it.
    Schiff& s = w.Bereit(4, TypScout);
    s.Treibstoff = 2.5f;
    const Schiff station = st;
    ASSERT_TRUE(w.Laufen());
    EXPECT_EQ(w.Letzte("15 50 660 "), "FFFFFF Kosten: 200        OK?");
    EXPECT_EQ(w.Letzte("15 320 660 "), "FFFFFF   ja");
    EXPECT_EQ(s.Zustand, ZustandWerftDTWFilter);
    EXPECT_EQ(s.Restdauer, 3);
    EXPECT_EQ(s.TankGroesse, 40);
    EXPECT_EQ(s.Treibstoff, 40.0f);
    EXPECT_EQ(w.f.Geld(1), 0);
    EXPECT_EQ(w.f.Statistik(WerftZahlungen, EinzelspielerSpalte), 200);
    EXPECT_EQ(w.f.Statistik(WerftZahlungDTW, EinzelspielerSpalte), 200);
    EXPECT_EQ(w.Schlange(), (std::vector<int>{4, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(st, station);
}

// The message stands on row 690 and row 660, where the question would be, stays empty. A repair is
// refused on row 660 instead.
TEST(Spacedocks, TheDTWFilterIsRefusedBeforeTheQuestionWithoutTwoHundred) {
    Werft w(Auftrag(WerftDTWFilter) + "key enter\n", 1);
    w.f.DTWStufe = 5;
    w.f.Geld(1) = 199;
    const Schiff vorher = w.Bereit(4, TypKreuzer);
    ASSERT_TRUE(w.Laufen());
    EXPECT_EQ(w.Letzte("15 50 690 "), "FFFFFF Nicht genug Geld vorhanden!");
    EXPECT_TRUE(w.Zeilen("15 50 660 ").empty());
    EXPECT_EQ(w.f.Schiffe(4), vorher);
    EXPECT_EQ(w.f.Geld(1), 199);
}

// Candidates for a repair among ships that all carry damage: only idle ships of the player at
// SOL III, coupled or not. Up and Down wrap round over them; the one shown on Enter is repaired.
TEST(Spacedocks, TheShipChoiceStepsOverTheCandidatesOnlyAndWrapsRound) {
    // The choice opens on ship 1; Up goes to 5, 7 and round to 1, Down back to 7 and 5. X draws
    // nothing, so six texts appear. The first Enter takes ship 5, the second accepts the price.
    Werft w(Auftrag(WerftReparatur) + "key up\nkey up\nkey up\nkey down\nkey down\nkey X\nkey enter\nkey enter\n");
    for (int k = 1; k <= 9; ++k) w.Bereit(k, TypFrachter).Schaden = Integer(10 * k);
    w.f.Schiffe(2).Besitzer = 2;                // another player's
    w.f.Schiffe(3).Zustand = ZustandUnterwegs;  // travelling
    w.f.Schiffe(4).ZielStern = 25;              // at another planet
    w.Bereit(6, TypRaumstation).Schaden = 5;    // a station coupled to ship 7
    w.f.Schiffe(6).Zustand = ZustandGekoppelt;
    w.f.Schiffe(6).Partner = 7;
    w.f.Schiffe(7).Partner = 6;                // the freighter is still a candidate
    w.f.Schiffe(8).Zustand = ZustandWerftBau;  // in the docks
    w.f.Schiffe(9).Schaden = 0;                // nothing to repair
    w.f.AnzahlSchiffe = 9;

    ASSERT_TRUE(w.Laufen());

    EXPECT_EQ(w.Zeilen("15 30 110 "), (std::vector<std::string>{
                                          "FF00FF Frachter      SST  1",
                                          "FF00FF Frachter      SST  5",
                                          "FF00FF Frachter      SST  7",
                                          "FF00FF Frachter      SST  1",
                                          "FF00FF Frachter      SST  7",
                                          "FF00FF Frachter      SST  5",
                                      }));
    EXPECT_EQ(w.f.Schiffe(5).Zustand, ZustandWerftReparatur);
    EXPECT_EQ(w.f.Schiffe(5).Schaden, 0);
    for (int k : {1, 2, 3, 4, 6, 7, 8, 9}) EXPECT_NE(w.f.Schiffe(k).Zustand, ZustandWerftReparatur) << k;
    // Ship 5 carries 50 points at 9 SD each; repairing ship 1 or 7 would give another sum.
    EXPECT_EQ(w.f.Geld(1), 100000 - 9 * 50);
}

TEST(Spacedocks, WithASingleCandidateUpAndDownShowTheSameShipAndEscLeaves) {
    // Up and Down each draw the one candidate again, which makes three texts with the opening one.
    // Stepping must come back to the same ship and not search on without end.
    Werft w(Auftrag(WerftReparatur) + "key up\nkey down\nkey esc\n");
    w.Bereit(11, TypKreuzer).Schaden = 3;
    const Schiff vorher = w.f.Schiffe(11);
    ASSERT_TRUE(w.Laufen());
    EXPECT_EQ(w.Zeilen("15 30 110 ").size(), 3u);
    EXPECT_EQ(w.Letzte("15 30 110 "), "FF00FF Kreuzer        FSS  11");
    EXPECT_EQ(w.f.Schiffe(11), vorher);
}

TEST(Spacedocks, AKeyPostedWhileTheNextShipIsDrawnTakesThatShip) {
    // The single Enter after Up is needed for the price question, so the choice itself has to be
    // ended by the key from the hook.
    Werft w(Auftrag(WerftReparatur) + "key up\nkey enter\n");
    w.Bereit(2, TypFrachter).Schaden = 10;
    w.Bereit(5, TypFrachter).Schaden = 10;
    // Even Esc, arriving while ship 5 is drawn, ends the choice as Enter would.
    w.t.fenster->printHook = [&](const std::string& text) {
        if (text == "Frachter      SST  5") w.f.Form_KeyDown(plat::vk::Escape, 0);
    };
    ASSERT_TRUE(w.Laufen());
    EXPECT_EQ(w.f.Schiffe(5).Zustand, ZustandWerftReparatur);
    EXPECT_EQ(w.f.Schiffe(2).Zustand, ZustandGelandet);
}

TEST(Spacedocks, AJobShipIsEnteredBetweenTheSmallerAndTheLargerNumbers) {
    Werft w(Auftrag(WerftReparatur) + "key enter\nkey enter\n");
    w.Bereit(4, TypScout).Zustand = ZustandWerftBau;
    w.Bereit(9, TypScout).Zustand = ZustandWerftBau;
    // The sole candidate, with a number between the two ships in work. Adding it at the end of the
    // queue would give 4, 9, 7 and fail the check.
    w.Bereit(7, TypTanker).Schaden = 20;
    w.Schlange({4, 9});
    ASSERT_TRUE(w.Laufen());
    EXPECT_EQ(w.Schlange(), (std::vector<int>{4, 7, 9, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace talvoran::test
