// Inventions from research money and the discovery quest: the draws, the choice, the balance, the
// announcements with their key wait and tunes, and the quest stages with their rewards.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/flotte.h"
#include "support/spiel.h"
#include "support/ziehungen.h"

namespace talvoran::test {
namespace {


// Checks what the year-end step JAHRESABSCHLUSS does with research balances and quest sites, by
// running it against a headless window and reading back the game state, the printed lines and the
// music calls. The fixture starts from a quiet year: no event due, positive balances, equal
// prices. A test then changes the few values it needs, seeds the generator with a seed picked by
// SaatMit if draws matter, and calls Abschluss with the keys the step's waits will consume. Log
// and music calls are cleared at the start of each run, so expectations cover the latest run.
struct Forschung : ::testing::Test {
    TestSpiel t;
    frmTalvoran& f = t.f();

    void SetUp() override {
        f.AnzahlSpieler = 2;
        f.VORBELEGUNG_VARIABLEN();
        KeinEreignisFaellig(f);
        // With equal prices the lowest free number wins, so lowering one price is enough to choose
        // which invention comes next.
        for (int k = 1; k <= 11; ++k) f.ErfindungKosten(k) = 50000;
        SpielerNamen(f, 3);
        // Three players are prepared although two take part, so a test can raise AnzahlSpieler to
        // 3 without further setup.
        for (int p = 1; p <= 3; ++p) {
            f.Rang(p) = 9;  // no promotions in the way
            // A positive balance blocks inventions; a test opts in by making it negative.
            f.ForschungRest(p) = 1;
        }
        f.MeldungAnzahl = 0;
        f.SoundAn = An;
    }
    // The year-end step with the given keys for its waits; true when it returned.
    bool Abschluss(const std::string& skript = "") {
        t.fenster->ClearLog();
        t.fenster->HeadlessAudio().calls.clear();
        // An empty script supplies no key. If the step then reaches a wait it cannot return, and
        // the false result is how tests notice an open announcement.
        t.fenster->AddScript(skript);
        return t.Ausfuehren([&] { f.JAHRESABSCHLUSS(); });
    }
    // A seed whose research draws (one per player, the first draws of the year) are below 0.2 or not.
    static std::uint32_t SaatMit(std::vector<bool> unter02) {
        // SaatFuer looks for a seed whose first draws satisfy the predicate. {true, false} asks
        // for a first draw below 0.2 and a second of at least 0.2. This matches the players only
        // while no event is due, because event draws come before the research draws.
        return SaatFuer(int(unter02.size()), [&](const std::vector<float>& r) {
            for (std::size_t i = 0; i < unter02.size(); ++i)
                if ((r[i] < 0.2f) != unter02[i]) return false;
            return true;
        });
    }
    const std::vector<std::string>& Gedruckt() const { return t.fenster->Log(); }
    static std::vector<std::string> Panel(const std::vector<std::string>& zeilen) {
        std::vector<std::string> r;
        // Text rows start at 280 and lie 30 apart, so the third is at 340. The prompt stays at 700
        // however long the text is, which leaves room for 14 rows above it.
        for (std::size_t k = 0; k < zeilen.size(); ++k)
            r.push_back("15 510 " + ZahlText(280 + 30 * long(k)) + " FFFF00 " + zeilen[k]);
        r.push_back("15 510 700 FFFF00 Weiter mit einer beliebigen Taste.");
        return r;
    }
    std::string Tune(const char* datei) const { return f.ProgrammOrdner() + "Musik/" + datei; }
    // Writes ship record n as under way to ziel. The returned reference is the record itself, so a
    // test can still change its state or fuel before the step runs.
    Schiff& Reisend(int n, const char* kuerzel, Integer besitzer, Integer ziel, Integer restdauer) {
        Schiff& s = SchiffSetzen(f, n, kuerzel, besitzer, ZustandUnterwegs, ziel);
        s.TypName = "Schiff";
        s.Restdauer = restdauer;
        return s;
    }
};

// ---- Inventions ------------------------------------------------------------------------------

TEST_F(Forschung, EveryPlayerDrawsEveryYearAndOnlyANegativeBalanceWithADrawBelow02Invents) {
    f.AnzahlSpieler = 3;
    f.ForschungRest(1) = 0;   // used up is not enough: below 0 is needed
    f.ForschungRest(2) = -1;  // draws below 0.2: invents
    f.ForschungRest(3) = -1;  // draws 0.2 or more: waits
    const std::uint32_t saat = SaatMit({true, true, false});
    f.Zufallsgenerator.Saeen(saat);
    ASSERT_TRUE(Abschluss("key space\n"));
    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(f.Erfindung(k, 1), Aus) << k;
        EXPECT_EQ(f.Erfindung(k, 2), k == 1 ? An : Aus) << k;
        EXPECT_EQ(f.Erfindung(k, 3), Aus) << k;
    }
    EXPECT_EQ(f.ForschungRest(1), 0);
    // The price added is that of the next invention in line, here number 2 at 50000, which gives
    // 49999.
    EXPECT_EQ(f.ForschungRest(2), -1 + 50000);
    EXPECT_EQ(f.ForschungRest(3), -1);

    // Exactly one draw a player: the next draw of the generator is the fourth of the seed.
    EXPECT_EQ(f.Rnd(), Ziehungen(saat, 4)[3]);
}

TEST_F(Forschung, TheCheapestUnownedInventionComesAndTheBalanceTakesTheNextPrice) {
    // Owned and as cheap as the others, number 1 would win on its lower number if ownership were
    // ignored.
    f.ErfindungKosten(1) = 9000;  // owned
    f.ErfindungKosten(3) = 9000;
    f.ErfindungKosten(5) = 9000;  // as cheap as 3: the lower number first
    f.Erfindung(1, 1) = An;
    f.ForschungRest(1) = -500;
    f.Zufallsgenerator.Saeen(SaatMit({true, false}));
    ASSERT_TRUE(Abschluss("key space\n"));
    EXPECT_EQ(f.Erfindung(3, 1), An);
    EXPECT_EQ(f.Erfindung(5, 1), Aus);
    // Number 5 is now the cheapest one left, so its 9000 is added: -500 + 9000 = 8500.
    EXPECT_EQ(f.ForschungRest(1), -500 + 9000) << "money paid beyond the price carries over";

    // The second year tells the two possible prices apart: number 5 costs 9000, but the balance
    // must grow by the 50000 of its successor.
    f.ForschungRest(1) = -1;
    f.Zufallsgenerator.Saeen(SaatMit({true, false}));
    ASSERT_TRUE(Abschluss("key space\n"));
    EXPECT_EQ(f.Erfindung(5, 1), An);
    EXPECT_EQ(f.ForschungRest(1), -1 + 50000) << "next: invention 2, the lowest of the equal prices";
}

TEST_F(Forschung, AnInventionIsAnnouncedOnTheClearedPanelWithItsTuneAndWaitsForAKey) {
    // A price of 1 puts invention 4 ahead of the rest at 50000.
    f.ErfindungKosten(4) = 1;
    f.ForschungRest(2) = -1;
    // A white block inside the panel area gives the clearing something to remove; on an untouched
    // black surface the pixel check below would prove nothing.
    f.KastenFuellen(990, 730, 995, 735, Weiss);
    const std::uint32_t saat = SaatMit({false, true});

    // Without a key the step stays in its wait, the announcement on show.
    f.Zufallsgenerator.Saeen(saat);
    EXPECT_FALSE(Abschluss());
    EXPECT_EQ(t.flaeche().PixelAt(992, 732), 0u) << "the panel's inside is cleared";
    EXPECT_EQ(Gedruckt(), Panel({
                              "Den Kostrukteuren von Bert ist ein",
                              "Weg eingefallen, um den Lagerraum von",
                              "Raumstationen auf 150t zu erweitern. Die",
                              "Kostruktionspläne wurden bereits den",
                              "Spacedocks übergeben.",
                          }));
    // The reference stays valid across later runs, since Abschluss empties the list of calls in
    // place.
    const plat::HeadlessMusic& musik = t.fenster->HeadlessAudio();
    ASSERT_FALSE(musik.calls.empty());
    EXPECT_EQ(musik.calls.back(), "play " + Tune("ForschungTalvoran.mid"));

    // With a key it goes on, leaves the key posted and stops the tune at its end.
    f.Erfindung(4, 2) = Aus;
    f.ForschungRest(2) = -1;
    f.Zufallsgenerator.Saeen(saat);
    ASSERT_TRUE(Abschluss("key space\n"));
    EXPECT_EQ(f.TasteGedrueckt, An);
    EXPECT_EQ(musik.calls.back(), "close " + Tune("ForschungTalvoran.mid"));

    // With the sound off no tune plays.
    f.Erfindung(4, 2) = Aus;
    f.ForschungRest(2) = -1;
    f.SoundAn = Aus;
    f.Zufallsgenerator.Saeen(saat);
    ASSERT_TRUE(Abschluss("key space\n"));
    // Looks for play commands alone, because a close may still be sent with the sound off.
    for (const std::string& befehl : musik.calls) EXPECT_FALSE(befehl.starts_with("play ")) << befehl;
}

TEST_F(Forschung, TheLongestAnnouncementKeepsItsLinesAndTheNameInPlace) {
    f.ErfindungKosten(10) = 1;
    f.ForschungRest(1) = -1;
    f.Zufallsgenerator.Saeen(SaatMit({true, false}));
    ASSERT_TRUE(Abschluss("key space\n"));
    // Nine text rows reach from 280 down to 520, still clear of the prompt at 700.
    EXPECT_EQ(Gedruckt(), Panel({
                              "Geburtstagsüberraschung für Anna!",
                              "Ohne Ihnen etwas davon zu sagen, hat",
                              "eine Arbeitsgruppe einen völlig neuen",
                              "Schifftyp erfunden: Den Großfrachter mit",
                              "200t Lagerraum (ausbaubar auf 300t) und",
                              "doppeltem Tankvolumen. Für 10000 SD",
                              "können Sie die Spacedocks für 25 Jahre",
                              "mit dem Bau eines dieser Schiffe",
                              "beschäftigen.",
                          }));
}

TEST_F(Forschung, TheLastInventionSetsTheBalanceTo1AndBringsSolIIIItsPortal) {
    // Owning 1 to 10 leaves the portal as the single candidate, so its price does not matter.
    for (int k = 1; k <= 10; ++k) f.Erfindung(k, 1) = An;
    f.ForschungRest(1) = -5;
    const std::uint32_t saat = SaatMit({true, false});
    f.Zufallsgenerator.Saeen(saat);
    ASSERT_TRUE(Abschluss("key space\n"));
    EXPECT_EQ(f.Erfindung(ErfindungPortal, 1), An);
    EXPECT_EQ(f.Sterne(SolIII).Portal, An);
    // With no next price to add, the balance is set to a fixed 1 instead of growing from -5. Being
    // positive, it also bars further inventions.
    EXPECT_EQ(f.ForschungRest(1), 1);
    EXPECT_EQ(Gedruckt().front(), "15 510 280 FFFF00 Die Physiker von Anna haben die");
    // Eleven rows of text and the prompt.
    EXPECT_EQ(Gedruckt().size(), 12u);

    // Nothing is left: the same lucky draw brings nothing more.
    f.Zufallsgenerator.Saeen(saat);
    // No key is scripted: returning at all shows that no announcement opened a wait.
    ASSERT_TRUE(Abschluss());
    EXPECT_EQ(f.ForschungRest(1), 1);
    EXPECT_TRUE(Gedruckt().empty());
}

// ---- The quest -------------------------------------------------------------------------------

TEST_F(Forschung, OnlyAPlayersShipArrivingThisRoundByItsOwnPaceFindsAQuestSite) {
    struct Fall {
        const char* was;
        const char* kuerzel;
        Integer besitzer, zustand, restdauer;
        Flag supersprit;
        bool findet;
    };
    // A freighter finds the site with 1 year left, a scout with 2 or 1. The rows just past these
    // limits, and the one with super fuel, pin down that the ship type alone sets the pace.
    const Fall faelle[] = {
        {"freighter, 1 year left", "SST ", 1, ZustandUnterwegs, 1, Aus, true},
        {"scout, 2 years left", " XS ", 2, ZustandUnterwegs, 2, Aus, true},
        {"scout, 1 year left", " XS ", 2, ZustandUnterwegs, 1, Aus, true},
        {"freighter, 2 years left", "SST ", 1, ZustandUnterwegs, 2, Aus, false},
        {"super fuel is not looked at", "SST ", 1, ZustandUnterwegs, 2, An, false},
        {"scout, 3 years left", " XS ", 1, ZustandUnterwegs, 3, An, false},
        {"a pirate cruiser", "FSS ", BesitzerPiraten, ZustandUnterwegs, 1, Aus, false},
        {"already there", "SST ", 1, ZustandGelandet, 1, Aus, false},
        {"attacking there", "FSS ", 1, ZustandAngriff, 1, Aus, false},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        // A find raises the stage, empties the site and pays cash, so these are restored before
        // every case.
        f.DTWStufe = 0;
        f.DTWOrt(1) = 0;
        f.DTWOrt(4) = 25;
        f.Geld(1) = f.Geld(2) = 0;
        Schiff& s = Reisend(1, c.kuerzel, c.besitzer, 25, c.restdauer);
        s.Zustand = c.zustand;
        s.SuperspritAktiv = c.supersprit;
        // A case that should find nothing gets no key. A wrong find would then hang in its wait
        // and fail here.
        ASSERT_TRUE(Abschluss(c.findet ? "key space\n" : ""));
        // The site used is number 4, yet the stage becomes 1: stages count finds and do not follow
        // the site's index.
        EXPECT_EQ(f.DTWStufe, c.findet ? 1 : 0);
        EXPECT_EQ(f.DTWOrt(4), c.findet ? 0 : 25);
        // Cash is compared for the player numbers 1 to 6; the pirates' number lies beyond them.
        if (c.besitzer <= 6) {
            EXPECT_EQ(f.Geld(c.besitzer), c.findet ? 500 : 0);
        }
        EXPECT_EQ(Gedruckt().empty(), !c.findet);
    }
}

TEST_F(Forschung, TwoArrivalsGiveTwoStagesEachRewardingItsOwnerWithItsOwnPanelAndWait) {
    // Ship 1 heads for site 2 and ship 2 for site 1, while site 3 gets no visitor and must keep
    // its star.
    f.DTWOrt(1) = 25;
    f.DTWOrt(2) = 33;
    f.DTWOrt(3) = 47;
    Reisend(1, "SST ", 1, 33, 1);
    Reisend(2, "TST ", 2, 25, 1);
    f.Geld(1) = 100;
    f.Geld(2) = 200;

    // One key: the second stage is on show and waits; its reward is already paid.
    EXPECT_FALSE(Abschluss("key space\n"));
    EXPECT_EQ(f.DTWStufe, 2);
    EXPECT_EQ(f.Geld(1), 600);
    EXPECT_EQ(f.Geld(2), 700);
    EXPECT_EQ(f.DTWOrt(1), 0);
    EXPECT_EQ(f.DTWOrt(2), 0);
    EXPECT_EQ(f.DTWOrt(3), 47);
    // The log keeps the first panel's lines when the second is drawn, so both are expected one
    // after the other, each closing with its own prompt.
    std::vector<std::string> erwartet = Panel({
        "Ihr gerade gelandetes Raumschiff hat",
        "eine neue, bis dahin unbekannte ",
        "Substanz entdeckt: GANTALION! Es",
        "handelt sich um die erste Komponente.",
        "Ihre Prämie: 500.",
    });
    for (const std::string& zeile : Panel({
             "Das gerade gelandete Raumschiff hat",
             "eine wichtige Substanz entdeckt: Den",
             "Katalysator SUPRACARBONIT! Für diese",
             "zweite Komponente erhalten Sie 500",
             "Prämie.",
         }))
        erwartet.push_back(zeile);
    EXPECT_EQ(Gedruckt(), erwartet);
    const plat::HeadlessMusic& musik = t.fenster->HeadlessAudio();
    // The tune is started afresh for the second panel.
    EXPECT_EQ(std::count(musik.calls.begin(), musik.calls.end(), "play " + Tune("DTWTalvoran.mid")), 2);
}

TEST_F(Forschung, ASiteListedTwiceGivesTwoStagesAndTheStagesEndAtFive) {
    struct Fall {
        Integer stufe, danach;
        Long praemie;
        int panels;
    };
    // Stages 3, 4 and 5 pay 600, 700 and 1000. Starting at 5, both finds pay the last stage's 1000
    // again while the counter stands still.
    const Fall faelle[] = {
        {2, 4, 600 + 700, 2},  // stages 3 and 4 at once
        {3, 5, 700 + 1000, 2},
        {5, 5, 1000 + 1000, 2},  // past the last stage it stays at 5
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.stufe);
        f.DTWStufe = c.stufe;
        // One ship matches both entries, so a single arrival counts as two finds and needs two
        // keys.
        f.DTWOrt(2) = 40;
        f.DTWOrt(5) = 40;
        f.Geld(1) = 0;
        Reisend(1, "SST ", 1, 40, 1);
        ASSERT_TRUE(Abschluss("key space\nkey space\n"));
        EXPECT_EQ(f.DTWStufe, c.danach);
        EXPECT_EQ(f.Geld(1), c.praemie);
        EXPECT_EQ(
            std::count(Gedruckt().begin(), Gedruckt().end(), "15 510 700 FFFF00 Weiter mit einer beliebigen Taste."),
            c.panels);
    }
    // Both panels of the last case tell stage 5.
    ASSERT_EQ(Gedruckt().size(), 14u);
    EXPECT_EQ(Gedruckt()[0], "15 510 280 FFFF00 Ein Triebwerkskonstukteur hat in");
    EXPECT_EQ(Gedruckt()[7], "15 510 280 FFFF00 Ein Triebwerkskonstukteur hat in");
}

TEST_F(Forschung, TheThirdStagesTextKeepsItsTrailingBlanks) {
    f.DTWStufe = 2;
    f.DTWOrt(1) = 40;
    // The ship in record 1 belongs to player 2, so the 600 must follow the owner and not the
    // record number.
    Reisend(1, "SST ", 2, 40, 1);
    ASSERT_TRUE(Abschluss("key space\n"));
    EXPECT_EQ(Gedruckt(), Panel({
                              "Auf dem Planeten, den Sie neu entdeckt ",
                              "haben, hat ein exzentrischer Experte ",
                              "für Fluritid-Vearbeitung entdeckt, wie",
                              "Gantalion zu einem Delta-TW-Filterein-",
                              "satz verarbeitet werden kann. Sie",
                              "erhalten 600 Prämie für die Weiter-",
                              "meldung dieser Entdeckung.",
                          }));
    EXPECT_EQ(f.Geld(2), 600);
}

TEST_F(Forschung, TheYearEndStepAlwaysStopsTheMusic) {
    const std::string tune = Tune("OrdenTalvoran.mid");
    // The tune is started outside the step and before the log of calls is cleared. The lone close
    // expected afterwards therefore comes from a year in which nothing was announced.
    f.Mci.MCI_Play(1, tune, 0);
    ASSERT_TRUE(Abschluss());
    EXPECT_EQ(t.fenster->HeadlessAudio().calls, (std::vector<std::string>{"close " + tune}));
}

}  // namespace
}  // namespace talvoran::test
