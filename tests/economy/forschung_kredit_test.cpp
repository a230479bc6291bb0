// Paying into research and taking or repaying credit: the limits of the number fields, the
// direction choice, the refusals and the messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/spiel.h"

namespace talvoran::test {
namespace {

// Drives the research and credit actions with scripted keys and checks the balances, the printed
// lines and the time that passes on the window's clock. A test sets the values of player 2, calls
// Ausfuehren with the action and its key script, then reads the form's fields and the window's
// log. The game lives as long as one test, so cases in a loop share it and each has to set again
// the values it depends on.
struct Aktion : ::testing::Test {
    TestSpiel t;
    frmTalvoran& f = t.f();

    void SetUp() override {
        f.AnzahlSpieler = 3;
        f.AktuellerSpieler = 2;
    }
    // Runs the action with the keys; it must return once they are used.
    void Ausfuehren(void (frmTalvoran::*aktion)(), const std::string& skript) {
        // Emptied before each run, so that the log holds the lines of this run alone and its first
        // entry is the action's first print.
        t.fenster->ClearLog();
        t.fenster->AddScript(skript);
        frmTalvoran& form = f;
        ASSERT_TRUE(t.Ausfuehren([&form, aktion] { (form.*aktion)(); }));
    }
    // The prefix test:: is needed: without it the name would find this member, which takes one
    // argument, and the call would not compile.
    bool Gedruckt(const std::string& zeile) const { return test::Gedruckt(t, zeile); }
    // Looks for the words that the messages for taking and for repaying have in common, so one
    // check rules out both.
    bool ErgebnisGezeigt() const {
        for (const std::string& zeile : t.fenster->Log())
            if (zeile.find("Kredit wurde") != std::string::npos) return true;
        return false;
    }
};

// ---- Research ----------------------------------------------------------------------------------

TEST_F(Aktion, ResearchPaymentsLowerCashAndBalanceUpToTheCash) {
    struct Fall {
        const char* was;
        Long geld;
        const char* skript;
        Long geldDanach, restDanach;
    };
    // The field refuses a digit that would take the amount above the cash. With 500 in cash, 999
    // is typed as 9, 99, and the third 9 is dropped: 99 is paid, leaving 401 in cash and a balance
    // of 1000 - 99 = 901. The balance is no limit: paying 1500 takes it to -500.
    const Fall faelle[] = {
        {"a payment", 5000, "text 700\nkey enter\n", 4300, 300},
        {"more than the balance drives it below 0", 5000, "text 1500\nkey enter\n", 3500, -500},
        {"no more than the cash", 500, "text 999\nkey enter\n", 401, 901},
        {"Esc", 5000, "text 70\nkey esc\n", 5000, 1000},
        {"0", 5000, "key 0\nkey enter\n", 5000, 1000},
        {"no positive cash: only 0", -10, "text 5\nkey up\nkey enter\n", -10, 1000},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        f.Geld(2) = c.geld;
        f.ForschungRest(2) = 1000;
        Ausfuehren(&frmTalvoran::FORSCHUNG_FINANZIEREN, c.skript);
        EXPECT_EQ(f.Geld(2), c.geldDanach);
        EXPECT_EQ(f.ForschungRest(2), c.restDanach);
        EXPECT_EQ(t.fenster->Log()[0], "15 50 630 FFFFFF Wie viel?");
        EXPECT_TRUE(Gedruckt("15 160 630 FFFFFF         0")) << "the nine-character field at x 160";
    }
    EXPECT_EQ(f.Geld(1), 0) << "only the player on turn pays";
}

TEST_F(Aktion, ResearchIsRefusedOnceAllElevenInventionsAreOwned) {
    for (int k = 1; k <= 11; ++k) f.Erfindung(k, 2) = An;
    f.Geld(2) = 5000;
    f.ForschungRest(2) = 123;
    // Read before the action so that the wait can be measured as a difference; the clock is not
    // set back between runs.
    const std::uint64_t vorher = t.fenster->NowMs();
    Ausfuehren(&frmTalvoran::FORSCHUNG_FINANZIEREN, "");
    // Comparing the whole log also shows that no amount was asked for. The empty script means that
    // the refusal has to end without a key.
    EXPECT_EQ(t.fenster->Log(), (std::vector<std::string>{"15 50 630 FFFFFF Keine Erfindung mehr möglich!"}));
    EXPECT_GE(t.fenster->NowMs() - vorher, 1000u);
    EXPECT_EQ(f.Geld(2), 5000);
    EXPECT_EQ(f.ForschungRest(2), 123);

    // Ten of them are not enough.
    f.Erfindung(7, 2) = Aus;
    // With one invention open the field is back: 123 - 23 = 100.
    Ausfuehren(&frmTalvoran::FORSCHUNG_FINANZIEREN, "text 23\nkey enter\n");
    EXPECT_EQ(f.ForschungRest(2), 100);
}

// ---- Credit ------------------------------------------------------------------------------------

TEST_F(Aktion, TakingCreditRaisesCashAndCreditUpTo10000InAll) {
    struct Fall {
        const char* was;
        Integer kredit;
        const char* skript;
        Integer kreditDanach;
        bool meldung;
    };
    // The first Enter accepts the direction shown at the start, which is taking credit. The limit
    // is what is left up to 10000: with 9000 owed that is 1000, so of 1001 the digits 100 stay and
    // the credit becomes 9100. At 10000 the limit is 0, the 5 is refused, and confirming 0 gives
    // no message.
    const Fall faelle[] = {
        {"2500", 0, "key enter\ntext 2500\nkey enter\n", 2500, true},
        {"no more than 10000 in all", 9000, "key enter\ntext 1001\nkey enter\n", 9100, true},
        {"other keys are ignored in the choice", 0, "key A\nkey space\nkey enter\ntext 5\nkey enter\n", 5, true},
        {"at 10000 nothing is left", 10000, "key enter\nkey 5\nkey up\nkey enter\n", 10000, false},
        {"Esc in the choice", 0, "key esc\n", 0, false},
        {"Esc in the field", 0, "key enter\ntext 50\nkey esc\n", 0, false},
        {"0", 0, "key enter\nkey enter\n", 0, false},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        f.Kredit(2) = c.kredit;
        f.Geld(2) = 100;
        Ausfuehren(&frmTalvoran::KREDIT_AUFNEHMEN_ABZAHLEN, c.skript);
        EXPECT_EQ(f.Kredit(2), c.kreditDanach);
        // Cash must rise by just the amount that the credit rose: from 100 with 2500 taken to
        // 2600.
        EXPECT_EQ(f.Geld(2), 100 + c.kreditDanach - c.kredit);
        EXPECT_EQ(Gedruckt("15 50 690 FFFFFF Kredit wurde aufgenommen!"), c.meldung);
        EXPECT_EQ(ErgebnisGezeigt(), c.meldung);
    }
}

TEST_F(Aktion, TheCreditScreenShowsTheCreditAndUpAndDownToggleTheDirection) {
    f.Kredit(2) = 0;
    Ausfuehren(&frmTalvoran::KREDIT_AUFNEHMEN_ABZAHLEN, "key up\nkey up\nkey down\nkey down\nkey esc\n");
    // With two directions, Up and Down do the same, and four presses end where they began. The
    // space after "aufnehmen" makes both texts equally long; as printing blanks no more than the
    // new text's own box, the shorter one could otherwise leave a rest of the longer.
    EXPECT_EQ(t.fenster->Log(), (std::vector<std::string>{
                                    "15 50 630 FFFFFF Kredit aufnehmen ",
                                    "15 50 690 FFFFFF Aktueller Kredit:     0",
                                    "15 50 630 FFFFFF Kredit abbezahlen",
                                    "15 50 630 FFFFFF Kredit aufnehmen ",
                                    "15 50 630 FFFFFF Kredit abbezahlen",
                                    "15 50 630 FFFFFF Kredit aufnehmen ",
                                }));
    EXPECT_EQ(f.Ergebnis, 1);

    // The largest credit fills all five places of the number, which the 0 above pads with blanks.
    f.Kredit(2) = 10000;
    Ausfuehren(&frmTalvoran::KREDIT_AUFNEHMEN_ABZAHLEN, "key esc\n");
    EXPECT_TRUE(Gedruckt("15 50 690 FFFFFF Aktueller Kredit: 10000"));
}

TEST_F(Aktion, RepayingTakesNoMoreThanTheCreditAndNoMoreThanTheCash) {
    struct Fall {
        Long geld;
        Integer kredit;
        const char* betrag;
        Long bezahlt;
    };
    // The limit is the smaller of cash and credit. One above it loses its last digit, 301 becoming
    // 30 and 5001 becoming 500, while the limit itself is accepted whole.
    const Fall faelle[] = {
        {300, 5000, "301", 30},     {300, 5000, "300", 300},     // the cash is the limit
        {8000, 5000, "5001", 500},  {8000, 5000, "5000", 5000},  // the credit is the limit
        {5000, 5000, "5000", 5000}, {5000, 5000, "5001", 500},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(std::to_string(c.geld) + " " + c.betrag);
        f.Geld(2) = c.geld;
        f.Kredit(2) = c.kredit;
        // One Down moves from taking to repaying before Enter confirms the direction.
        Ausfuehren(&frmTalvoran::KREDIT_AUFNEHMEN_ABZAHLEN,
                   std::string("key down\nkey enter\ntext ") + c.betrag + "\nkey enter\n");
        EXPECT_EQ(f.Geld(2), c.geld - c.bezahlt);
        EXPECT_EQ(f.Kredit(2), c.kredit - c.bezahlt);
        EXPECT_TRUE(Gedruckt("15 50 660 FFFFFF Wie viel?"));
        EXPECT_TRUE(Gedruckt("15 50 690 FFFFFF Kredit wurde abbezahlt!"));
    }
}

TEST_F(Aktion, RepayingIsRefusedWithoutCreditOrWithoutCashAndEscOrZeroChangeNothing) {
    struct Fall {
        const char* was;
        Long geld;
        Integer kredit;
        const char* skript;
        const char* meldung;  // on row 660, or none
    };
    // The refusals come after the direction is confirmed and in place of the amount field, so
    // their scripts end there. Cash of 0 and debts get the same message. The last two cases reach
    // the field and leave it without paying.
    const Fall faelle[] = {
        {"no credit", 5000, 0, "key up\nkey enter\n", "15 50 660 FFFFFF Kein Kredit vorhanden!"},
        {"no cash", 0, 500, "key up\nkey enter\n", "15 50 660 FFFFFF Sie haben kein Geld!"},
        {"debts", -20, 500, "key up\nkey enter\n", "15 50 660 FFFFFF Sie haben kein Geld!"},
        {"Esc in the field", 5000, 500, "key up\nkey enter\ntext 20\nkey esc\n", nullptr},
        {"0", 5000, 500, "key up\nkey enter\nkey 0\nkey enter\n", nullptr},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        f.Geld(2) = c.geld;
        f.Kredit(2) = c.kredit;
        const std::uint64_t vorher = t.fenster->NowMs();
        Ausfuehren(&frmTalvoran::KREDIT_AUFNEHMEN_ABZAHLEN, c.skript);
        EXPECT_EQ(f.Geld(2), c.geld);
        EXPECT_EQ(f.Kredit(2), c.kredit);
        EXPECT_FALSE(ErgebnisGezeigt());
        // A case without a message was cancelled by the player, so neither a refusal nor a wait is
        // asked for.
        if (c.meldung) {
            EXPECT_TRUE(Gedruckt(c.meldung));
            EXPECT_FALSE(Gedruckt("15 50 660 FFFFFF Wie viel?"));
            EXPECT_GE(t.fenster->NowMs() - vorher, 1000u);
        }
    }
}

}  // namespace
}  // namespace talvoran::test
