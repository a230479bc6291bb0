// The turn loop driven by scripted keys: turns and years, the menu, skipping years, the turn clock,
// the quit dialogue and the window's close query.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/spiel.h"

namespace talvoran::test {
namespace {

// A game of the given players at the start of the first turn.
void Spielstand(frmTalvoran& f, std::initializer_list<const char*> namen) {
    // Goes first, so that nothing it presets can overwrite the values set below.
    f.VORBELEGUNG_VARIABLEN();
    f.BuchstabenKuerzel(1) = "*";
    f.SoundAn = An;
    f.ProduktionAn = An;
    f.AnzahlSpieler = Integer(namen.size());
    f.AktuellerSpieler = 1;
    // Players are numbered from 1, so the counter is raised before its first use. Tests that need
    // another rank or cash must change it after this helper has run, as the 5000 and rank 1 are
    // written for each player.
    int p = 0;
    for (const char* name : namen) {
        ++p;
        f.SpielerName(p) = Ansi(name);
        f.Rang(p) = 1;
        f.Geld(p) = 5000;
    }
}

// Wartet means that the script was used up while the game still wanted input. Beendet means that
// plat::ProgramEnd was thrown out of the turn loop.
enum class Ausgang { Wartet, Beendet };

// Runs the turn loop until it waits for more script or ends the program.
Ausgang Spielen(TestSpiel& t) {
    try {
        // Ausfuehren gives true when the called method returns and false when the script runs out
        // first. The turn loop has no normal return, so true is a failure here, while the tests
        // that call a single dialogue or drawing method expect true.
        EXPECT_FALSE(t.Ausfuehren([&] { t.f().SPIELZUEGE(); })) << "the turn loop never returns";
        return Ausgang::Wartet;
    } catch (const plat::ProgramEnd&) {
        return Ausgang::Beendet;
    }
}

// The texts printed with this head ("size x y colour "), blanks-only prints left out.
std::vector<std::string> Drucke(const TestSpiel& t, const std::string& kopf) {
    // The head is cut from the results, so expected values hold just the text with its padding
    // blanks. The order is that of the log, and repeated prints stay in as entries of their own.
    return t.EintraegeNach(kopf);
}
// The menu is one line that shows the current entry. Each redraw adds a print, so the list records
// which entries were shown and in what order, and back() is the entry on screen at the end.
std::vector<std::string> Menue(const TestSpiel& t) {
    return Drucke(t, "15 50 600 FFFFFF ");
}

// Index of the first log entry from ab on that equals the whole line, or -1 if there is none. ab
// must be 0 or more, because it is used as an index directly. Passing the index of an earlier find
// limits the search to what was printed from there on, which is how the tests check order.
int Stelle(const TestSpiel& t, const std::string& zeile, int ab = 0) {
    const auto& log = t.fenster->Log();
    for (int i = ab; i < int(log.size()); ++i)
        if (log[std::size_t(i)] == zeile) return i;
    return -1;
}

// Counts the pixels of exactly this colour. Both corners belong to the rectangle, and each
// comparison adds 0 or 1.
int Farbige(TestSpiel& t, int x1, int y1, int x2, int y2, Farbwert farbe) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += t.flaeche().PixelAt(x, y) == Px(farbe);
    return n;
}

// A tune is playing, as after a year with news.
void SpielMusik(TestSpiel& t) {
    t.f().Mci.MCI_Play(1, t.f().ProgrammOrdner() + "Musik/OrdenTalvoran.mid", 0);
    // A failed ASSERT leaves just this helper, and the calling test goes on.
    ASSERT_FALSE(t.fenster->HeadlessAudio().playing.empty());
}

std::string Skript(const std::string& name) {
    // A file that can't be opened raises no error here: the result is then an empty script.
    std::ifstream in(std::string(TALVORAN_TEST_DIR) + "/frame/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Spielzuege, OnePlayerEndsTheYearAtOnceWithEntryOne) {
    TestSpiel t("key enter\n");
    Spielstand(t.f(), {"Anna"});
    // Any value but 0 will do; it makes the reset to 0 visible after the year has ended.
    t.f().SchiffCursor = 4;
    ASSERT_EQ(Spielen(t), Ausgang::Wartet);
    const auto menue = Menue(t);
    // One menu for the turn that Enter ends and one for the turn of the new year, where the script
    // runs out. With a single player the next step is a new year both times.
    ASSERT_EQ(menue.size(), 2u);
    EXPECT_EQ(menue[0], "Weiter zum nächsten Jahr   ");
    EXPECT_EQ(menue[1], "Weiter zum nächsten Jahr   ");
    // Two turns were begun but the line was printed once: the loop prints it when a turn is handed
    // on, not for the turn it starts with.
    EXPECT_EQ(Drucke(t, "15 30 28 FFFF00 "), (std::vector<std::string>{"Spieler  Anna          "}));
    EXPECT_EQ(t.f().AktuellerSpieler, 1);
    EXPECT_EQ(t.f().SchiffCursor, 0);
    EXPECT_EQ(t.f().BildschirmName, "HAUPT");
    EXPECT_EQ(t.f().Jahr, 2001);
}

TEST(Spielzuege, TwoPlayersTakeTurnsAndTheMenuNamesWhatComesNext) {
    // The first Enter ends player 1's turn, the second ends player 2's and with it the year, so
    // the third menu belongs to player 1 again.
    TestSpiel t("key enter\nkey enter\n");
    Spielstand(t.f(), {"Maximilian", "Bo"});
    t.f().Rang(2) = 3;
    // Differs from the 5000 of player 1, so the cash printed below can only be player 2's.
    t.f().Geld(2) = 777;
    ASSERT_EQ(Spielen(t), Ausgang::Wartet);
    EXPECT_EQ(Menue(t), (std::vector<std::string>{"Weiter zum nächsten Spieler", "Weiter zum nächsten Jahr   ",
                                                  "Weiter zum nächsten Spieler"}));
    EXPECT_EQ(Drucke(t, "15 30 28 FFFF00 "),
              (std::vector<std::string>{"Kaufmann  Bo          ", "Spieler  Maximilian          "}));
    // Player 2's turn shows player 2's warehouse before the first redraw.
    const int zeile2 = Stelle(t, "15 30 28 FFFF00 Kaufmann  Bo          ");
    // Searching from zeile2 and asking for zeile2 + 2 pins the place: exactly one other print may
    // lie between the name and the cash.
    EXPECT_EQ(Stelle(t, "15 30 130 00FF00 Vermögen:  777", zeile2), zeile2 + 2);
    EXPECT_EQ(t.f().AktuellerSpieler, 1);
    EXPECT_EQ(t.f().MenueTexte(1), "Weiter zum nächsten Spieler"_a);
}

TEST(Spielzuege, TheRankLineErasesALongerFormerName) {
    TestSpiel t("key enter\n");
    Spielstand(t.f(), {"Maximilian", "Bo"});
    // Draws player 1's long name first. The turn loop doesn't print the name of the player it
    // starts with, so without this call there would be nothing to erase.
    ASSERT_TRUE(t.Ausfuehren([&] { t.f().RAHMEN_NEUES_SPIEL(); }));
    // The text starts at x 30 with 12 pixels a character. "Spieler  " takes 9 characters, so
    // "Maximilian" covers characters 9 to 18, x 138 to 257. This check proves that yellow was
    // there; without it the zero at the end could pass on an empty area.
    ASSERT_GT(Farbige(t, 30 + 12 * 9, 28, 30 + 12 * 19, 50, Gelb), 0);
    ASSERT_EQ(Spielen(t), Ausgang::Wartet);
    // "Spieler  Bo" is 11 characters; "Spieler  Maximilian" reached 8 characters further.
    EXPECT_GT(Farbige(t, 30, 28, 30 + 12 * 11 - 1, 50, Gelb), 0);
    // From x 162, just behind "Bo", up to the old end there must be no yellow left. The ten blanks
    // printed after each name do this: 11 + 10 = 21 characters reach past the 19 of the former
    // text.
    EXPECT_EQ(Farbige(t, 30 + 12 * 11, 28, 30 + 12 * 19, 50, Gelb), 0);
}

TEST(Spielzuege, TheMenuReopensAtTheEntryJustUsedAndAtOneAfterEsc) {
    struct Fall {
        const char* tasten;
        const char* zuletzt;
    };
    const Fall faelle[] = {
        {"key S\nkey esc\n", "Weiter zum nächsten Spieler"},
        {"key A\nkey enter\nkey esc\n", "Aussetzen                  "},
        {"key I\nkey enter\n", "Spiel sichern              "},
    };
    for (const Fall& f : faelle) {
        TestSpiel t(f.tasten);
        Spielstand(t.f(), {"Anna", "Bert"});
        ASSERT_EQ(Spielen(t), Ausgang::Wartet) << f.tasten;
        // The last menu print is the reopened menu. In the second case Esc leaves the number
        // field, not the menu, so the entry stays at "Aussetzen"; in the first it is pressed in
        // the menu itself and leads back to entry one.
        EXPECT_EQ(Menue(t).back(), f.zuletzt) << f.tasten;
        EXPECT_EQ(t.f().AktuellerSpieler, 1) << f.tasten;
        // The pass ends with the action box cleared and its label line and cash drawn again.
        EXPECT_EQ(Farbige(t, 50, 630, 480, 730, Weiss), 0) << f.tasten;
        // Ends up as the last place where the label line was printed, since earlier passes print
        // the same line.
        int aktion = -1;
        for (int i = Stelle(t, "15 30 570 FFFFFF Aktion:              Bargeld:"); i >= 0;
             i = Stelle(t, "15 30 570 FFFFFF Aktion:              Bargeld:", i + 1))
            aktion = i;
        ASSERT_GE(aktion, 0) << f.tasten;
        EXPECT_EQ(t.fenster->Log()[std::size_t(aktion + 1)], "15 422 570 FFFFFF  5000") << f.tasten;
    }
}

TEST(Spielzuege, TheSaveRequestIsNotedForTheEndOfTheRound) {
    TestSpiel t("key I\nkey enter\n");
    Spielstand(t.f(), {"Anna"});
    ASSERT_EQ(Spielen(t), Ausgang::Wartet);
    // Choosing the entry just sets the flag. The year check below shows that the round hasn't
    // ended by it.
    EXPECT_EQ(t.f().SpeichernAmRundenende, An);
    EXPECT_EQ(t.f().BeendenNachSpeichern, Aus);
    EXPECT_EQ(t.f().Jahr, 2000) << "the turn goes on";
}

// Each notice of the menu stays on screen for its fixed pause, until the redraw or the end.
TEST(Spielzuege, NoticesStayTheirTime) {
    struct Fall {
        const char* tasten;
        const char* hinweis;
        std::uint64_t ms;
        bool zeitlimit = false;  // two players, so that the expired turn passes to player 2
    };
    const Fall faelle[] = {
        {"key I\nkey enter\n", "15 50 660 FFFFFF Am Ende der Runde wird gespeichert.", 1000},
        {"key E\nkey enter\nkey enter\nkey enter\n", "15 50 690 FFFFFF Am Ende der Runde wird gespeichert.", 2000},
        {"key E\nkey enter\nkey enter\nkey N\nkey enter\n", "15 50 660 FFFFFF Auf Wiedersehen!", 2000},
        // The clock runs out while the menu waits; the entry taken, the next pass ends the turn.
        {"wait 101000\nkey I\nkey enter\n", "15 50 630 FFFFFF Zeit ist abgelaufen!", 1000, true},
    };
    for (const Fall& f : faelle) {
        TestSpiel t(f.tasten);
        if (f.zeitlimit) {
            Spielstand(t.f(), {"Anna", "Bert"});
            t.f().Zeitlimit = An;
        } else {
            Spielstand(t.f(), {"Anna"});
        }
        // Zero stands for "not seen yet" in both, so the script's clock has to be past 0 when the
        // notice is printed; the assertion below checks that.
        std::uint64_t gedruckt = 0, danach = 0;
        // The hook reads the clock at the moment of each print. It looks at the last log entry,
        // not at its argument, because only the log line has the position and colour that tell
        // equal texts apart.
        t.fenster->printHook = [&](const std::string&) {
            const std::string& zeile = t.fenster->Log().back();
            if (zeile == f.hinweis) gedruckt = t.fenster->NowMs();
            // Takes the first label redraw after the notice; later ones are ignored because danach
            // is then set.
            if (gedruckt && !danach && zeile.rfind("15 30 570 FFFFFF Aktion:", 0) == 0) danach = t.fenster->NowMs();
        };
        // On the farewell path no redraw follows, so the moment the program ends closes the pause.
        if (Spielen(t) == Ausgang::Beendet) danach = t.fenster->NowMs();
        ASSERT_GT(gedruckt, 0u) << f.tasten;
        EXPECT_EQ(danach - gedruckt, f.ms) << f.tasten;
    }
}

TEST(Spielzuege, ScreenNameIsHauptOnlyWhileTheMenuWaits) {
    TestSpiel t("key A\nkey enter\n");
    Spielstand(t.f(), {"Anna"});
    std::vector<std::string> namen;
    // The screen name changes while the loop runs, and its final value alone wouldn't show that.
    // The hook therefore notes it at two known prints, one from the menu and one from the action.
    t.fenster->printHook = [&](const std::string& text) {
        if (text == "Wie oft?" || text == "Aussetzen                  ") namen.push_back(t.f().BildschirmName);
    };
    ASSERT_EQ(Spielen(t), Ausgang::Wartet);
    // The menu's hot key shows "Aussetzen" while the menu waits; the action's prompt comes after.
    EXPECT_EQ(namen, (std::vector<std::string>{"HAUPT", "UNBEKANNT"}));
    EXPECT_EQ(t.f().BildschirmName, "UNBEKANNT") << "the number field of the action waits";
}

TEST(Aussetzen, TakesOneToAThousandYearsAndKeepsTheOldValueOnZeroOrEsc) {
    struct Fall {
        const char* feld;
        Integer vorher;
        Integer nachher;
    };
    // Enter on the untouched field means 0 and keeps the old 2. So does 5, space, Enter: after the
    // space the typed 5 no longer counts. Esc drops the typed 4.
    const Fall faelle[] = {
        {"key 3\nkey enter\n", 0, 3}, {"key 1\nkey 0\nkey 0\nkey 0\nkey enter\n", 2, 1000},
        {"key enter\n", 2, 2},        {"key 5\nkey space\nkey enter\n", 2, 2},
        {"key 4\nkey esc\n", 2, 2},
    };
    for (const Fall& f : faelle) {
        TestSpiel t(f.feld);
        Spielstand(t.f(), {"Anna"});
        t.f().AussetzenJahre = f.vorher;
        ASSERT_TRUE(t.Ausfuehren([&] { t.f().AUSSETZEN(); })) << f.feld;
        EXPECT_EQ(t.f().AussetzenJahre, f.nachher) << f.feld;
        EXPECT_EQ(t.fenster->Log().front(), "15 50 630 FFFFFF Wie oft?");
        // The field starts at 0 even where AussetzenJahre was 2 before, so the old value isn't
        // offered for editing.
        EXPECT_EQ(t.fenster->Log()[1], "15 150 630 FFFFFF     0") << "five characters, starting at 0";
    }
}

TEST(Spielzuege, SkippedYearsRunAsRoundsOfTheirOwnAndOnlyTheLastDrawsTheBoard) {
    // Three years to skip, chosen in the menu, then the one player ends the turn.
    TestSpiel t("key A\nkey enter\nkey 3\nkey enter\nkey W\nkey enter\n");
    Spielstand(t.f(), {"Anna"});
    t.f().AltPreis(1) = t.f().MarktPreis(1);  // Getreide is on the market board
    ASSERT_EQ(Spielen(t), Ausgang::Wartet);
    EXPECT_EQ(t.f().AussetzenJahre, 0);
    // 2000 plus the year ended by the key plus the three skipped ones.
    EXPECT_EQ(t.f().Jahr, 2004);
    EXPECT_EQ(Drucke(t, "15 30 50 FFFF00 "),
              (std::vector<std::string>{"RUNDE   2001", "RUNDE   2002", "RUNDE   2003", "RUNDE   2004"}));
    const int letzteRunde = Stelle(t, "15 30 50 FFFF00 RUNDE   2004");
    // Four rounds were run but the board was printed once; the next check places that print after
    // the heading of the last round.
    EXPECT_EQ(Drucke(t, "12 515 38 FFFF00 ").size(), 1u);
    EXPECT_GT(Stelle(t, "12 515 38 FFFF00 Getreide"), letzteRunde);
}

TEST(Zeitlimit, TheFirstTurnGets100SecondsWhateverTheRankAndTheClockCountsDown) {
    TestSpiel t("wait 5000\n");
    Spielstand(t.f(), {"Anna"});
    // Rank 9 gets 20 seconds in a later turn, as the test of the expired clock shows, so the 100
    // here can't come from the rank.
    t.f().Rang(1) = 9;
    t.f().Zeitlimit = An;
    ASSERT_EQ(Spielen(t), Ausgang::Wartet);
    EXPECT_EQ(t.fenster->Log()[0], "15 300 50 FFFF00 Zeit:");
    EXPECT_EQ(t.fenster->Log()[1], "15 370 50 FFFF00  100");
    // Waiting 5000 ms then takes five seconds off: 100 - 5 = 95, padded to the same width.
    EXPECT_EQ(t.f().RestZeit, 95);
    EXPECT_EQ(Drucke(t, "15 370 50 FFFF00 ").back(), "  95");
    EXPECT_TRUE(t.fenster->TimerEnabled(plat::TimerId::Zeit));
}

TEST(Zeitlimit, WithoutItTheClockIsNeverShownNorRun) {
    // Twice the 100 seconds of a first turn, so a clock that ran by mistake would expire before
    // Enter is pressed.
    TestSpiel t("wait 200000\nkey enter\n");
    Spielstand(t.f(), {"Anna"});
    ASSERT_EQ(Spielen(t), Ausgang::Wartet);
    EXPECT_TRUE(Drucke(t, "15 370 50 FFFF00 ").empty());
    EXPECT_LT(Stelle(t, "15 300 50 FFFF00 Zeit:"), 0);
    EXPECT_EQ(t.f().RestZeit, 0);
    EXPECT_FALSE(t.fenster->TimerEnabled(plat::TimerId::Zeit));
    // RestZeit 0 ends nothing: the year was ended by the key.
    EXPECT_LT(Stelle(t, "15 50 630 FFFFFF Zeit ist abgelaufen!"), 0);
    EXPECT_GE(Stelle(t, "15 30 28 FFFF00 Spieler  Anna          "), 0);
}

TEST(Zeitlimit, AnExpiredClockEndsTheTurnOnlyWhenTheMenuIsDue) {
    // Player 1 opens "Aussetzen" and lets the clock run out in its number field; player 2 is of
    // rank 9 and lets 20 seconds run out at the menu, then picks an entry.
    TestSpiel t(Skript("zeitlimit.txt"));
    Spielstand(t.f(), {"Anna", "Bert"});
    t.f().Rang(2) = 9;
    t.f().Zeitlimit = An;
    ASSERT_EQ(Spielen(t), Ausgang::Wartet);

    const int prompt = Stelle(t, "15 50 630 FFFFFF Wie oft?");
    const int null = Stelle(t, "15 370 50 FFFF00    0");
    const int abgelaufen = Stelle(t, "15 50 630 FFFFFF Zeit ist abgelaufen!");
    ASSERT_GE(prompt, 0);
    ASSERT_GT(null, prompt) << "the clock ran out while the field waited";
    ASSERT_GT(abgelaufen, null);
    // The field went on to its Esc; no menu was shown in between.
    for (int i = null; i < abgelaufen; ++i) EXPECT_NE(t.fenster->Log()[std::size_t(i)].rfind("15 50 600 ", 0), 0u);
    EXPECT_EQ(t.f().AussetzenJahre, 0);

    // Player 2's clock: 20 s; it ran out at the menu, which still took the "A" and Enter.
    const int zweiter = Stelle(t, "15 370 50 FFFF00   20", abgelaufen);
    ASSERT_GT(zweiter, abgelaufen);
    const int null2 = Stelle(t, "15 370 50 FFFF00    0", zweiter);
    const int prompt2 = Stelle(t, "15 50 630 FFFFFF Wie oft?", zweiter);
    ASSERT_GT(null2, zweiter);
    EXPECT_GT(prompt2, null2);
    const int abgelaufen2 = Stelle(t, "15 50 630 FFFFFF Zeit ist abgelaufen!", prompt2);
    EXPECT_GT(abgelaufen2, prompt2);
    // The year is over; player 1 of rank 1 begins with 100 s.
    EXPECT_EQ(t.f().AktuellerSpieler, 1);
    EXPECT_EQ(t.f().RestZeit, 100);
    EXPECT_EQ(Drucke(t, "15 370 50 FFFF00 ").back(), " 100");
    EXPECT_TRUE(t.fenster->TimerEnabled(plat::TimerId::Zeit));
}

TEST(SpielBeenden, EveryAnswerPath) {
    struct Fall {
        const char* antworten;  // after "Spiel beenden" was chosen
        // Some cases start with flags already set. That is the only way to see whether an answer
        // clears a former request, keeps it or leaves it untouched.
        Flag speichernVorher, beendenVorher;
        Ausgang ausgang;
        Flag speichern, beenden;
        bool hinweis;  // "Am Ende der Runde wird gespeichert."
    };
    const Fall faelle[] = {
        {"key N\nkey enter\n", Aus, Aus, Ausgang::Wartet, Aus, Aus, false},             // nein
        {"key esc\n", An, An, Ausgang::Wartet, An, Aus, false},                         // Esc: the save request stays
        {"key enter\nkey N\nkey enter\n", Aus, Aus, Ausgang::Beendet, Aus, An, false},  // ja, nein
        {"key enter\nkey N\nkey enter\n", An, Aus, Ausgang::Beendet, Aus, An, false},   // nein drops a request
        {"key enter\nkey enter\n", Aus, Aus, Ausgang::Wartet, An, An, true},            // ja, ja
        {"key enter\nkey esc\n", An, Aus, Ausgang::Wartet, Aus, Aus, false},            // ja, Esc cancels it all
    };
    for (const Fall& f : faelle) {
        // The common keys choose the entry and open the first question; each case adds its
        // answers. The questions open at "ja", so Enter alone means yes and N has to come before
        // it for no.
        TestSpiel t(std::string("key E\nkey enter\n") + f.antworten);
        Spielstand(t.f(), {"Anna"});
        t.f().SpeichernAmRundenende = f.speichernVorher;
        t.f().BeendenNachSpeichern = f.beendenVorher;
        // With a tune playing, an empty list afterwards shows that it was stopped, not that none
        // was ever started.
        SpielMusik(t);
        EXPECT_EQ(Spielen(t), f.ausgang) << f.antworten;
        EXPECT_EQ(t.fenster->HeadlessAudio().playing.empty(), f.ausgang == Ausgang::Beendet)
            << "the tune is stopped before the program ends, and only then";
        EXPECT_EQ(t.f().SpeichernAmRundenende, f.speichern) << f.antworten;
        EXPECT_EQ(t.f().BeendenNachSpeichern, f.beenden) << f.antworten;
        EXPECT_EQ(t.f().Jahr, 2000) << "the dialogue never ends the turn";
        const auto& log = t.fenster->Log();
        EXPECT_GE(Stelle(t, "15 320 600 FFFFFF   ja"), 0);
        if (f.ausgang == Ausgang::Beendet) {
            EXPECT_EQ(log.back(), "15 50 660 FFFFFF Auf Wiedersehen!");
            EXPECT_GE(Stelle(t, "15 50 630 FFFFFF Spielstand speichern?"), 0);
        } else {
            EXPECT_EQ(Menue(t).back(), "Weiter zum nächsten Jahr   ") << f.antworten;
            EXPECT_LT(Stelle(t, "15 50 660 FFFFFF Auf Wiedersehen!"), 0);
        }
        // The note is printed only when both questions were answered with yes, the one path that
        // leaves both flags set.
        EXPECT_EQ(Stelle(t, "15 50 690 FFFFFF Am Ende der Runde wird gespeichert.") >= 0, f.hinweis) << f.antworten;
    }
}

TEST(FensterSchliessen, YesSavesAtTheEndOfTheRoundNoEndsAtOnce) {
    {
        // The reply stands before the close so that it is ready when the question box opens. The
        // box that follows has no scripted reply and is closed by its default, as the two log
        // lines show.
        TestSpiel t("answer yes\nclose\n");
        Spielstand(t.f(), {"Anna"});
        ASSERT_EQ(Spielen(t), Ausgang::Wartet) << "the window stays open";
        EXPECT_EQ(t.f().SpeichernAmRundenende, An);
        EXPECT_EQ(t.f().BeendenNachSpeichern, An);
        EXPECT_GE(Stelle(t,
                         "box question \"Talvoran beenden\" \"Soll der Spielstand gespeichert werden?\" -> yes "
                         "(script)"),
                  0);
        EXPECT_GE(Stelle(t,
                         "box information \"Talvoran beenden\" \"Der Spielstand wird am Ende der Runde "
                         "gespeichert. Danach wird Talvoran beendet.\" -> ok (default)"),
                  0);
        // A single print means that the menu wasn't left or drawn again: the close query ran while
        // the menu was waiting.
        EXPECT_EQ(Menue(t).size(), 1u) << "the menu goes on waiting";
    }
    {
        TestSpiel t("answer no\nclose\n");
        Spielstand(t.f(), {"Anna"});
        SpielMusik(t);
        ASSERT_EQ(Spielen(t), Ausgang::Beendet);
        EXPECT_TRUE(t.fenster->HeadlessAudio().playing.empty());
        EXPECT_EQ(t.f().SpeichernAmRundenende, Aus);
        EXPECT_EQ(t.f().BeendenNachSpeichern, Aus);
        // The question is the last entry, so this way out prints no farewell, unlike the one
        // through the menu.
        EXPECT_EQ(t.fenster->Log().back(),
                  "box question \"Talvoran beenden\" \"Soll der Spielstand gespeichert werden?\" -> no (script)");
    }
}

TEST(Spielzuege, AWholeGameOfTwoPlayersFromTheStartQuestionToTheFarewell) {
    TestSpiel t(Skript("zwei_spieler_spiel.txt"));
    // Runs the program from its start, not just the turn loop, so no state is set up by hand;
    // players and settings come from the script's keys.
    const KopflosErgebnis e = t.Laufen();
    ASSERT_EQ(e.exitCode, 0);
    EXPECT_EQ(e.grund, "program ended");
    std::vector<std::string> menue;
    // Merges equal neighbours, since a redraw of the same entry says nothing new. An entry that
    // returns after another one is kept.
    for (const auto& z : Menue(t))
        if (menue.empty() || menue.back() != z) menue.push_back(z);
    EXPECT_EQ(menue, (std::vector<std::string>{"Weiter zum nächsten Spieler", "Weiter zum nächsten Jahr   ",
                                               "Aussetzen                  ", "Weiter zum nächsten Jahr   ",
                                               "Weiter zum nächsten Spieler", "Spiel beenden              "}));
    // The first name has no trailing blanks: it comes from the frame of the new game, where there
    // is no former name to erase. The later ones are printed by the turn loop with its padding.
    EXPECT_EQ(Drucke(t, "15 30 28 FFFF00 "), (std::vector<std::string>{"Spieler  Maximilian", "Spieler  Bo          ",
                                                                       "Spieler  Maximilian          "}));
    EXPECT_EQ(Drucke(t, "15 30 50 FFFF00 "),
              (std::vector<std::string>{"Jahr    2000", "RUNDE   2001", "RUNDE   2002", "RUNDE   2003"}));
    EXPECT_EQ(t.f().Jahr, 2003);
    EXPECT_EQ(t.fenster->Log().back(), "15 50 660 FFFFFF Auf Wiedersehen!");
}

TEST(Spielzuege, IconsOfSwitchesTurnedOffDuringStartUpAppearWhenTheLoopBegins) {
    struct Fall {
        Flag sound, produktion;
    };
    for (const Fall f : {Fall{Aus, An}, Fall{An, Aus}, Fall{Aus, Aus}, Fall{An, An}}) {
        // Without a script the loop stops at its first menu, so the picture is the one drawn as
        // the loop begins.
        TestSpiel t;
        Spielstand(t.f(), {"Anna"});
        // Must follow Spielstand, which turns both switches on.
        t.f().SoundAn = f.sound;
        t.f().ProduktionAn = f.produktion;
        ASSERT_EQ(Spielen(t), Ausgang::Wartet);
        // True if each pixel of the picture is found on the board from (x0, 22) on. Otherwise the
        // whole area must be black, so a half drawn or half erased icon fails instead of counting
        // as hidden.
        auto gezeigt = [&](const char* schluessel, int x0) {
            const plat::Picture& bild = *t.f().ImageList1.Bild(schluessel);
            int gleich = 0, schwarz = 0;
            for (int y = 0; y < bild.height; ++y)
                for (int x = 0; x < bild.width; ++x) {
                    gleich += t.flaeche().PixelAt(x0 + x, 22 + y) == bild.At(x, y);
                    schwarz += t.flaeche().PixelAt(x0 + x, 22 + y) == Px(Schwarz);
                }
            if (gleich == bild.width * bild.height) return true;
            EXPECT_EQ(schwarz, bild.width * bild.height) << schluessel;
            return false;
        };
        // The icon marks a switch that is off: it has to be there for Aus and missing for An.
        EXPECT_EQ(gezeigt("Sound", 472), f.sound == Aus);
        EXPECT_EQ(gezeigt("Produktion", 454), f.produktion == Aus);
    }
}

}  // namespace
}  // namespace talvoran::test
