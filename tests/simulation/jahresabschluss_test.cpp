// The year-end step: promotions, medals, the millionaire, tax, port fee, meteor storm, warehouse
// fire and strike, with their draws, texts and the year's tune.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "support/flotte.h"
#include "support/spiel.h"
#include "support/ziehungen.h"

namespace talvoran::test {
namespace {

// Runs the year-end step JAHRESABSCHLUSS on small prepared games and compares cash, ranks, medals,
// stocks, damage, messages and the year's tune with hand-worked values. The fixture begins with no
// event due and no invention possible, so a test switches on just what it examines, usually by
// setting an event's count to 1. For random events, a test seeds the generator, runs the step,
// then replays the same seed with Ziehungen and assigns the draws by position; the order of draws
// is thus part of what is checked. Messages gather over several runs unless MeldungAnzahl is
// reset.
struct Jahresabschluss : ::testing::Test {
    TestSpiel t;
    frmTalvoran& f = t.f();

    void SetUp() override {
        f.AnzahlSpieler = 2;
        f.VORBELEGUNG_VARIABLEN();
        KeinEreignisFaellig(f);
        SpielerNamen(f, 6);
        for (int p = 1; p <= 6; ++p) {
            f.Rang(p) = 1;
            // The positive balance stops inventions, but the research draws still happen. They
            // follow the event draws, so event tests can count from the seed's first number.
            f.ForschungRest(p) = 1;  // no invention comes
        }
        // Thirty records from 11 on form three systems of ten: 11 to 20, 21 to 30 and 31 to 40.
        // Record 30 gives (30 - 11) / 10 = 1 and so gets the second name.
        f.SternAnzahl10 = 30;
        const char* const systeme[3] = {"Ankor ", "Belun ", "Cetus "};
        for (int s = 11; s <= 40; ++s) {
            f.Sterne(s).Name = systeme[(s - 11) / 10];
            f.Sterne(s).Ware = 1;
        }
        f.MeldungAnzahl = 0;
        f.SoundAn = An;
    }
    // Only event k is due this year.
    void NurFaellig(int k) {
        KeinEreignisFaellig(f);
        // Counts go down by one a year and the event strikes on reaching 0, so 1 means this year.
        f.EreignisJahre(k) = 1;
    }
    void Abschluss() {
        // A failed ASSERT leaves just this helper; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(t.Ausfuehren([&] { f.JAHRESABSCHLUSS(); }));
    }
    std::vector<std::string> Meldungen() const {
        std::vector<std::string> r;
        for (int i = 1; i <= f.MeldungAnzahl; ++i) r.push_back(Utf8(f.MeldungText(i)));
        return r;
    }
    void FarbenSind(Farbwert farbe) const {
        // With no messages the loop checks nothing, so a test has to verify the texts separately.
        for (int i = 1; i <= f.MeldungAnzahl; ++i) EXPECT_EQ(f.MeldungFarbe(i), farbe) << i;
    }
    // By default the ship is landed at SOL III. The record is returned by reference for cargo,
    // damage and equipment to be filled in.
    Schiff& SchiffIn(int n, const char* kuerzel, Integer besitzer, Integer zustand = ZustandGelandet,
                     Integer ziel = SolIII) {
        Schiff& s = SchiffSetzen(f, n, kuerzel, besitzer, zustand, ziel);
        s.TypName = "Schiff";
        return s;
    }
};

// ---- Promotions ------------------------------------------------------------------------------

TEST_F(Jahresabschluss, TheWorthCountsCashCreditShipsCargoWarehouseAndInventionsExactly) {
    f.Rang(1) = 3;  // the next threshold is 120000
    f.Kredit(1) = 1000;
    f.MarktPreis(20) = 245;
    Schiff& frachter = SchiffIn(1, "SST ", 1);  // (1000 + 800 + 100) x 0.5 = 950
    frachter.Laderaum = 90;
    frachter.Bewaffnung = 2;
    frachter.Schaden = 50;
    frachter.Ladung(1) = 10;                   // 10 x 10 = 100
    frachter.Ladung(20) = 150;                 // 150 x 245 = 36750: past the 16-bit range
    Schiff& kreuzer = SchiffIn(2, "FSS ", 1);  // 820 x 0.67 = 549.4: 549
    kreuzer.Bewaffnung = 5;
    kreuzer.Schaden = 33;
    // Under way to star 25: ships count towards the worth wherever they are.
    Schiff& tanker = SchiffIn(3, "TST ", 1, ZustandUnterwegs, 25);  // 1300, fuel 20 x 30 = 600
    tanker.Laderaum = 50;
    tanker.Ladung(LadungTank) = 20;
    Schiff& station = SchiffIn(4, "TSR ", 1);  // 2050 x 0.9 = 1845; cargo 100 x 38; fuel 10 x 30
    station.Bewaffnung = 1;
    station.Schaden = 10;
    station.Ladung(5) = 100;
    station.Ladung(LadungTank) = 10;
    SchiffIn(5, " XS ", 1, ZustandWerftReparatur);  // 400, in the spacedocks too
    SchiffIn(6, "XXL ", 1);                         // 400
    // The cargo alone is worth 36750, so counting it for player 1 by mistake would lift the worth
    // far past the threshold.
    SchiffIn(7, "SST ", 2).Ladung(20) = 150;        // another player's
    // Without the top rank, player 2's cargo would exceed the 30000 needed from rank 1 and add a
    // promotion message.
    f.Rang(2) = 9;
    f.Lager(3, 1) = 200;  // 200 x 18 = 3600
    f.Erfindung(ErfindungLaderaum, 1) = An;
    f.Erfindung(ErfindungPortal, 1) = An;
    // The millionaire mark is stored among the inventions. Counting it would add another 5000.
    f.Erfindung(MillionaerGemeldet, 1) = An;  // no invention: 2 inventions, 10000
    // The parts sum to 59594, so the cash set below is 60405 and the worth 119999.
    const Long ohneGeld = -1000 + 950 + 100 + 36750 + 549 + 1300 + 600 + 1845 + 3800 + 300 + 400 + 400 + 3600 + 10000;

    f.Geld(1) = 120000 - ohneGeld - 1;
    Abschluss();
    EXPECT_EQ(f.Rang(1), 3) << "one SD short";
    EXPECT_EQ(f.MeldungAnzahl, 0);

    // One more SD makes exactly 120000: reaching the threshold is enough. The second run can reuse
    // the setup because the first changed nothing that counts.
    f.Geld(1) += 1;
    Abschluss();
    EXPECT_EQ(f.Rang(1), 4);
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Die Gilde ernennt Anna zum Organisator!"}));
    FarbenSind(Gelb);
    EXPECT_EQ(f.JahresMusik, MusikErnennung);
}

TEST_F(Jahresabschluss, EachShipsWornValueIsRoundedIntoTheWorthTiesToEven) {
    // Two cruisers of 750 at 1 % damage: 742.5 each. Rounding the running worth ties to even gives
    // cash + 1485 from odd cash and cash + 1484 from even cash; rounding each value alone, or
    // halves upwards, would not.
    struct Fall {
        Long geld;
        Integer rang;
    };
    // Cash 28515 runs 29257.5 to 29258, then 30000.5 to 30000, and is promoted. Cash 28514 runs
    // 29256.5 to 29256, then 29998.5 to 29998, and is not. Rounding halves up would promote the
    // second; rounding each ship to 742 would leave the first at 29999.
    for (const Fall& c : {Fall{30000 - 1485, 2}, Fall{30000 - 1486, 1}}) {
        SCOPED_TRACE(c.geld);
        for (int n = 1; n <= 2; ++n) {
            Schiff& s = SchiffIn(n, "FSS ", 1);
            s.Bewaffnung = 4;
            s.Schaden = 1;
        }
        // The first case earns a promotion, so the rank has to be put back for the second.
        f.Rang(1) = 1;
        f.Geld(1) = c.geld;
        Abschluss();
        EXPECT_EQ(f.Rang(1), c.rang);
    }
}

TEST_F(Jahresabschluss, PromotionsRiseOneRankAYearAndLongTextsTakeTwoLines) {
    f.AnzahlSpieler = 4;
    f.SpielerName(1) = "Bo";   // 39 characters before the "!": one line
    f.SpielerName(2) = "Ben";  // 40: two lines
    f.Geld(1) = 30000;
    f.Geld(2) = 30000;
    f.Rang(3) = 9;  // the top rank is not assessed
    // Close to the upper end of a 32-bit number, so the worth has little room left. The mark set
    // next keeps the millionaire message out of the list.
    f.Geld(3) = 2000000000;
    f.Erfindung(MillionaerGemeldet, 3) = An;
    f.Geld(4) = 100000;  // past two thresholds
    Abschluss();
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{
                               "Die Gilde ernennt Bo zum Handelstreiber!",
                               "Die Gilde ernennt Ben zum ",
                               "   Handelstreiber!",
                               "Die Gilde ernennt Dora zum ",
                               "   Handelstreiber!",
                           }));
    EXPECT_EQ(f.Rang(3), 9);
    EXPECT_EQ(f.Rang(4), 2);
    // The messages of the first year are still in the list, so this run is judged by ranks alone.
    Abschluss();
    EXPECT_EQ(f.Rang(4), 3) << "the next rank a year later";
    // An unchanged 30000 does not reach the second threshold.
    EXPECT_EQ(f.Rang(1), 2);
}

// ---- Medals and the millionaire ----------------------------------------------------------------

TEST_F(Jahresabschluss, MedalsComeOneLevelAYearAndOnlyWhenEveryListedGoodsPassesItsMark) {
    // Player 1 has sold enough for Gold: Bronze, Silber and Gold come in three years.
    const long gold[20] = {10001, 5001, 5001, 5001, 5001, 4001, 3001, 1501, 1501, 1501,
                           1001,  1001, 701,  301,  301,  101,  101,  0,    0,    0};
    for (int g = 1; g <= 20; ++g) f.Statistik(g, 1) = gold[g - 1];
    // Player 2 has Bronze's marks except Damast, sold exactly 400 t: not more than the mark.
    const long fastBronze[7] = {3001, 1001, 1001, 1001, 1001, 701, 400};
    // Six goods above their marks and one exactly on it must give no medal in any of the four
    // years.
    for (int g = 1; g <= 7; ++g) f.Statistik(g, 2) = fastBronze[g - 1];

    const char* const stufen[3] = {"Versorgungsmedaille in Bronze!", "Versorgungsmedaille in Silber!",
                                   "Versorgungsmedaille in Gold!"};
    for (int jahr = 1; jahr <= 4; ++jahr) {
        // Both are reset so that a year's checks cannot pass on the messages or the tune of the
        // year before.
        f.MeldungAnzahl = 0;
        f.JahresMusik = 0;
        Abschluss();
        // The level follows the year up to 3 and then stays, since the sales never change inside
        // the loop.
        const int stufe = std::min(jahr, 3);
        EXPECT_EQ(f.Orden(1), stufe) << jahr;
        EXPECT_EQ(f.Orden(2), 0) << jahr;
        if (jahr <= 3) {
            EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Die Gilde verleiht Anna die ", stufen[jahr - 1]}));
            FarbenSind(Gelb);
            EXPECT_EQ(f.JahresMusik, MusikOrden);
        } else {
            EXPECT_TRUE(Meldungen().empty()) << "Sen needs all 20 goods";
        }
    }

    // Sen: every goods past its mark.
    for (int g = 18; g <= 20; ++g) f.Statistik(g, 1) = 701;
    for (int g = 1; g <= 17; ++g) f.Statistik(g, 1) = 15001;
    f.MeldungAnzahl = 0;
    Abschluss();
    EXPECT_EQ(f.Orden(1), OrdenSen);
    EXPECT_EQ(Meldungen().back(), "Versorgungsmedaille in Sen!");
    // With the highest medal already held, the same sales bring no further message.
    f.MeldungAnzahl = 0;
    Abschluss();
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(Jahresabschluss, AMillionaireIsCongratulatedOnceFromExactlyOneMillion) {
    struct Jahr {
        Long geld1, geld2;
        std::vector<std::string> meldungen;
    };
    // The third year drops player 1 to 5 SD and the fourth lifts the cash above a million again.
    // The mark survives the dip, so only player 2 is named then.
    const std::vector<Jahr> jahre = {
        {999999, 0, {}},
        {1000000, 0, {"Herzlichen Glückwunsch Anna!", "   Sie sind Millionär!"}},
        {5, 0, {}},
        {2000000, 1000001, {"Herzlichen Glückwunsch Bert!", "   Sie sind Millionär!"}},
    };
    f.Rang(1) = f.Rang(2) = 9;  // no promotions in the way
    for (const Jahr& j : jahre) {
        f.Geld(1) = j.geld1;
        f.Geld(2) = j.geld2;
        f.MeldungAnzahl = 0;
        f.JahresMusik = 0;
        Abschluss();
        EXPECT_EQ(Meldungen(), j.meldungen) << j.geld1;
        // The congratulation has a tune of its own, and a year without one must leave none.
        EXPECT_EQ(f.JahresMusik, j.meldungen.empty() ? MusikKeine : MusikDTW) << j.geld1;
        FarbenSind(Gelb);
    }
    EXPECT_EQ(f.Erfindung(MillionaerGemeldet, 1), An);
    EXPECT_EQ(f.Erfindung(MillionaerGemeldet, 2), An);
}

// ---- Tax and port fee ----------------------------------------------------------------------

TEST_F(Jahresabschluss, TaxTakesTenPercentRoundedDownFromPositiveCashOnlyAndReArmsAtTwenty) {
    f.AnzahlSpieler = 3;
    // The cash left is what gets rounded down: 90 % of 1005 is 904.5, so 904 remain and 101 are
    // taken.
    f.Geld(1) = 1005;
    f.Geld(2) = 0;
    f.Geld(3) = -50;
    f.Geld(4) = 1000;  // not playing
    f.Statistik(Steuern, EinzelspielerSpalte) = 7;
    // Counts 1 to 5 on the five events make the first one strike, while the others must each drop
    // by exactly one.
    for (int k = 1; k <= 5; ++k) f.EreignisJahre(k) = Integer(k);  // only the tax is due
    Abschluss();
    EXPECT_EQ(f.Geld(1), 904);
    EXPECT_EQ(f.Geld(2), 0);
    EXPECT_EQ(f.Geld(3), -50);
    EXPECT_EQ(f.Geld(4), 1000);
    EXPECT_EQ(f.Statistik(Steuern, EinzelspielerSpalte), 7) << "counted in a one-player game only";
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Es waren wieder 10% Steuern auf das", "Barvermögen fällig!"}));
    FarbenSind(Rot);
    EXPECT_EQ(f.EreignisJahre(1), 20);
    for (int k = 2; k <= 5; ++k) EXPECT_EQ(f.EreignisJahre(k), k - 1);

    // Everybody in debt: no cash changes, both lines all the same; a lone player's counter.
    f.AnzahlSpieler = 1;
    f.Geld(1) = -1;
    NurFaellig(EreignisSteuer);
    f.MeldungAnzahl = 0;
    Abschluss();
    EXPECT_EQ(f.Geld(1), -1);
    // The two lines appear even if nobody paid.
    EXPECT_EQ(Meldungen().size(), 2u);
    EXPECT_EQ(f.Statistik(Steuern, EinzelspielerSpalte), 7);
    // The counter grows by what was really taken, 1005 - 904 = 101, and not by an exact tenth.
    f.Geld(1) = 1005;
    NurFaellig(EreignisSteuer);
    Abschluss();
    EXPECT_EQ(f.Statistik(Steuern, EinzelspielerSpalte), 7 + 101);
}

TEST_F(Jahresabschluss, PortFeeCharges20PerShipOfThePlayersAndReArmsFrom18To24) {
    // A ship still being built and one under way are charged like a landed one; the pirate ship
    // and the free record are not.
    SchiffIn(1, "SST ", 1);
    SchiffIn(2, "FSS ", 1, ZustandWerftBau);
    SchiffIn(3, "TST ", 2, ZustandUnterwegs, 25);
    SchiffIn(4, "FSS ", BesitzerPiraten);
    f.Schiffe(5).ZielStern = 3;  // a free record
    f.AnzahlSchiffe = 5;
    f.Geld(1) = 30;
    f.Geld(2) = 100;
    f.Geld(3) = 100;
    f.EreignisJahre(EreignisHafengebuehr) = 1;
    const std::uint32_t saat = 12;
    f.Zufallsgenerator.Saeen(saat);
    Abschluss();
    // Two ships cost 40, and 30 - 40 = -10.
    EXPECT_EQ(f.Geld(1), -10) << "cash may become negative";
    EXPECT_EQ(f.Geld(2), 80);
    EXPECT_EQ(f.Geld(3), 100);
    EXPECT_EQ(Meldungen(),
              (std::vector<std::string>{"Die Gilde verlangt 20 pro Schiff für ", "die Nutzung des Raumfahrthafens!"}));
    FarbenSind(Rot);
    // The new count uses the seed's first draw. A factor of 7 yields 0 to 6, hence 18 to 24 years.
    EXPECT_EQ(f.EreignisJahre(EreignisHafengebuehr), 18 + IntMal(Ziehungen(saat, 1)[0], 7));
    EXPECT_EQ(f.Statistik(Hafengebuehren, EinzelspielerSpalte), 0);

    // A lone player's counter.
    f.AnzahlSpieler = 1;
    // Handing over the third ship makes 3 x 20 = 60, which takes the cash from -10 to -70.
    f.Schiffe(3).Besitzer = 1;
    f.EreignisJahre(EreignisHafengebuehr) = 1;
    Abschluss();
    EXPECT_EQ(f.Statistik(Hafengebuehren, EinzelspielerSpalte), 60);
    EXPECT_EQ(f.Geld(1), -70);
}

// ---- Meteor storm ----------------------------------------------------------------------------

int System(float r, int sternAnzahl10) {
    return (IntMal(r, float(sternAnzahl10)) + 11) / 10;
}

TEST_F(Jahresabschluss, AMeteorStormStrikesTheFirstExploredPlanetAndDamagesShipsInAndAroundTheSystem) {
    // A nonzero production marks a planet as explored. Record 22 is the first such planet in
    // system 2, so the stock loss falls on it and 23 keeps its 5000.
    f.Sterne(22).Produktion = 5;  // 21 is not explored
    f.Sterne(22).Bestand = 600;
    f.Sterne(23).Produktion = 7;
    f.Sterne(23).Bestand = 5000;
    // Schwer adds 20 to 40 damage, Leicht 10 to 20. Keiner adds none and also takes no draw.
    enum Art { Keiner, Schwer, Leicht };
    struct Fall {
        const char* kuerzel;
        Integer besitzer, zustand, ziel, herkunft;
        Art art;
    };
    // The order matters, because damage is drawn in record order. A ship wrongly hit or missed
    // shifts the numbers of the ships behind it and of the re-arm.
    const std::vector<Fall> schiffe = {
        {"SST ", 1, ZustandGelandet, 24, 0, Schwer},
        {"SST ", 1, ZustandUnterwegs, 25, 3, Leicht},    // on the way there
        {"TST ", 2, ZustandUnterwegs, 3, 23, Leicht},    // on the way from there
        {"SST ", 2, ZustandGelandet, 3, 0, Keiner},      // at SOL III
        {"FSS ", 7, ZustandGelandet, 26, 0, Schwer},     // pirates too
        {"", 0, ZustandGelandet, 22, 0, Keiner},         // a free record
        {"SST ", 1, ZustandUnterwegs, 12, -22, Keiner},  // teleported from there: origin negated
        {"FSS ", 1, ZustandAngriff, 27, 0, Leicht},      // attacking there
        {"TSR ", 2, ZustandGekoppelt, 28, 0, Leicht},    // towed there
        {"SST ", 1, ZustandWerftBau, 3, 0, Keiner},
        {" XS ", 1, ZustandGelandet, 30, 0, Schwer},  // record 30 belongs to system 2
        {" XS ", 1, ZustandGelandet, 20, 0, Keiner},  // record 20 to system 1
    };
    for (std::size_t i = 0; i < schiffe.size(); ++i) {
        const Fall& c = schiffe[i];
        Schiff& s = SchiffIn(int(i + 1), c.kuerzel, c.besitzer, c.zustand, c.ziel);
        s.HerkunftStern = c.herkunft;
        // Starting at 5 shows that the storm adds to existing damage and does not overwrite it.
        s.Schaden = 5;
    }
    f.EreignisJahre(EreignisMeteorsturm) = 1;
    // Three heavy and four light hits in the table. Change it together with the rows, or the
    // replay below has the wrong length.
    const int getroffen = 7;
    // Only the first draw is constrained, to bring the storm to system 2; the damage draws may be
    // anything.
    const std::uint32_t saat = SaatFuer(1, [&](const std::vector<float>& r) { return System(r[0], 30) == 2; });
    f.Zufallsgenerator.Saeen(saat);
    Abschluss();

    const std::vector<float> r = Ziehungen(saat, 2 + getroffen);
    // Draw 0 chose the system, so damage starts at 1. After seven hits k is 8, the last of the 9
    // replayed numbers, and that one is the re-arm.
    int k = 1;
    for (std::size_t i = 0; i < schiffe.size(); ++i) {
        int erwartet = 5;
        if (schiffe[i].art == Schwer) erwartet += 20 + IntMal(r[k++], 21);
        if (schiffe[i].art == Leicht) erwartet += 10 + IntMal(r[k++], 11);
        EXPECT_EQ(f.Schiffe(int(i + 1)).Schaden, erwartet) << "ship " << i + 1;
    }
    // A whole number from 0 to 29 on top of 5 puts the next storm 5 to 34 years away.
    EXPECT_EQ(f.EreignisJahre(EreignisMeteorsturm), 5 + IntMal(r[k], 30));
    // The stock began at 600, less than the loss, so it stops at 0.
    EXPECT_EQ(f.Sterne(22).Bestand, 0) << "not below 0";
    EXPECT_EQ(f.Sterne(23).Bestand, 5000);
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Meteorsturm auf Belun ", "Es wurden Schiffe beschädigt!"}));
    FarbenSind(Rot);
    EXPECT_EQ(f.JahresMusik, MusikMeteor);
}

TEST_F(Jahresabschluss, AMeteorStormOnAnUnexploredSystemOrPastTheGalaxyLeavesNoTrace) {
    f.Sterne(22).Produktion = 5;  // only system 2 has an explored planet
    f.Sterne(22).Bestand = 3000;
    SchiffIn(1, "SST ", 1, ZustandGelandet, 12);
    SchiffIn(2, "SST ", 1, ZustandGelandet, 35);
    // 1 and 3 exist but have no explored planet; 4 is the number just past the last system.
    for (int system : {1, 3, 4}) {
        SCOPED_TRACE(system);
        f.EreignisJahre(EreignisMeteorsturm) = 1;
        const std::uint32_t saat = SaatFuer(1, [&](const std::vector<float>& r) { return System(r[0], 30) == system; });
        f.Zufallsgenerator.Saeen(saat);
        Abschluss();
        EXPECT_TRUE(Meldungen().empty());
        EXPECT_EQ(f.Schiffe(1).Schaden, 0);
        EXPECT_EQ(f.Schiffe(2).Schaden, 0);
        EXPECT_EQ(f.Sterne(22).Bestand, 3000);
        EXPECT_EQ(f.JahresMusik, MusikKeine);
        // The re-arm already reads the second draw, so a storm without effect uses none for
        // damage.
        EXPECT_EQ(f.EreignisJahre(EreignisMeteorsturm), 5 + IntMal(Ziehungen(saat, 2)[1], 30))
            << "re-armed all the same";
    }
}

// ---- Warehouse fire --------------------------------------------------------------------------

// The fire's next count: 1 + Int(Rnd * 40 / players).
int Wiederkehr(float r, int spieler) {
    // Two players give 1 to 20 years, one player 1 to 40. The product is formed in single
    // precision and widened afterwards; computing in double could land on the other side of a
    // whole number.
    return 1 + int(Ganzzahl(double(r * 40.0f / float(spieler))));
}

TEST_F(Jahresabschluss, FireProtectionTakesItsOwnDrawAndStopsAFireOnlyUpTo065) {
    // Draws: the player, the protection's draw, five goods, then the re-arm.
    struct Fall {
        const char* was;
        bool geschuetzt, ueber065;
        bool brand;
    };
    const Fall faelle[] = {
        {"protected, draw up to 0.65: no fire", true, false, false},
        {"protected, draw above 0.65: fire", true, true, true},
        {"unprotected: fire whatever the draw", false, false, true},
    };
    f.Lager(1, 1) = f.Lager(1, 2) = 0;
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        // Both players get the same protection because the draw decides whose warehouse is
        // concerned.
        f.Erfindung(ErfindungBrandschutz, 1) = f.Erfindung(ErfindungBrandschutz, 2) = c.geschuetzt ? An : Aus;
        f.MeldungAnzahl = 0;
        f.JahresMusik = 0;
        f.EreignisJahre(EreignisLagerbrand) = 1;
        // The re-arm must read a draw other than the protection's, or a skipped draw would not show.
        const int rearm = c.brand ? 7 : 2;
        const std::uint32_t saat = SaatFuer(rearm + 1, [&](const std::vector<float>& r) {
            // Adjacent draws have to give different counts, otherwise reading one position too
            // early would still pass.
            return (r[1] > 0.65f) == c.ueber065 && Wiederkehr(r[rearm], 2) != Wiederkehr(r[rearm - 1], 2);
        });
        f.Zufallsgenerator.Saeen(saat);
        Abschluss();
        const std::vector<float> r = Ziehungen(saat, rearm + 1);
        // The name comes from the replayed first draw, so the test follows whichever player the
        // seed picks.
        const std::string name = f.SpielerName(1 + IntMal(r[0], 2));
        if (c.brand) {
            // An empty warehouse burns nothing.
            EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Lagerbrand bei " + name + ": ", "   keine Schäden!"}));
            FarbenSind(Rot);
            EXPECT_EQ(f.JahresMusik, MusikLagerbrand);
        } else {
            EXPECT_TRUE(Meldungen().empty());
            EXPECT_EQ(f.JahresMusik, MusikKeine);
        }
        EXPECT_EQ(f.EreignisJahre(EreignisLagerbrand), Wiederkehr(r[rearm], 2));
    }
}

TEST_F(Jahresabschluss, HistarinBurnsTheWholeWarehouseWithoutTheNoDamageLine) {
    f.AnzahlSpieler = 1;
    // Good 17 is Histarin. Together with 10 and 3 of other goods the stock is 18, all of which
    // must be gone and counted.
    f.Lager(17, 1) = 5;
    f.Lager(1, 1) = 10;
    f.Lager(20, 1) = 3;
    // Player 2's stock has to survive although the game has one player.
    f.Lager(4, 2) = 9;  // another column
    f.Statistik(AbgebrannteWaren, EinzelspielerSpalte) = 2;
    f.EreignisJahre(EreignisLagerbrand) = 1;
    const std::uint32_t saat = 5;
    f.Zufallsgenerator.Saeen(saat);
    Abschluss();
    for (int g = 1; g <= 20; ++g) EXPECT_EQ(f.Lager(g, 1), 0) << g;
    EXPECT_EQ(f.Lager(4, 2), 9);
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{"Lagerbrand bei Anna: ", "   Lagerbestand komplett abgebrannt!"}));
    EXPECT_EQ(f.Statistik(AbgebrannteWaren, EinzelspielerSpalte), 2 + 18);
    // The re-arm is still draw 7: losing everything does not shorten the five goods draws.
    EXPECT_EQ(f.EreignisJahre(EreignisLagerbrand), Wiederkehr(Ziehungen(saat, 8)[7], 1));
}

TEST_F(Jahresabschluss, AFireNamesAtMostTwoGoodsOnOneLineAndAThirdInStockSurvives) {
    f.AnzahlSpieler = 1;
    // The five goods draws (draws 2 to 6) are five different goods other than Histarin.
    auto ware = [](float r) { return 1 + IntMal(r, 20); };
    // Draws 0 and 1 are left free. Distinct goods keep a repeat from blurring which draw burned
    // what, and leaving out 17 avoids the total loss.
    const std::uint32_t saat = SaatFuer(7, [&](const std::vector<float>& r) {
        std::set<int> g;
        for (int i = 2; i <= 6; ++i) g.insert(ware(r[i]));
        return g.size() == 5 && !g.contains(17);
    });
    const std::vector<float> r = Ziehungen(saat, 7);
    std::vector<int> gezogen;
    // Keeps the order of the draws, which decides both what burns and which name comes first.
    for (int i = 2; i <= 6; ++i) gezogen.push_back(ware(r[i]));
    const std::string name1 = Utf8(f.WarenName(gezogen[0])), name2 = Utf8(f.WarenName(gezogen[1]));

    struct Fall {
        const char* was;
        std::vector<int> vorrat;  // indexes into the drawn goods that are in stock
        std::vector<std::string> meldungen;
        std::vector<int> verbrannt;
    };
    // Goods not in stock are passed over without using up one of the two places, so the second and
    // third draw can fill the line.
    const Fall faelle[] = {
        {"all in stock: the first two burn",
         {0, 1, 2, 3, 4},
         {"Lagerbrand bei Anna: ", "   " + name1 + "  und " + name2 + " weg!"},
         {0, 1}},
        {"the first drawn is not in stock: the second opens the line",
         {1, 2},
         {"Lagerbrand bei Anna: ", "   " + name2 + "  und " + Utf8(f.WarenName(gezogen[2])) + " weg!"},
         {1, 2}},
        {"only the last drawn is in stock",
         {4},
         {"Lagerbrand bei Anna: ", "   " + Utf8(f.WarenName(gezogen[4])) + " weg!"},
         {4}},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        // The whole warehouse is emptied because the cases share it and leave unburned goods
        // behind.
        for (int g = 1; g <= 20; ++g) f.Lager(g, 1) = 0;
        // Amounts 10 to 14 differ by draw, so the counted total shows which goods burned: 10 + 11
        // = 21 in the first case, 11 + 12 = 23 in the second, 14 in the third.
        for (int i : c.vorrat) f.Lager(gezogen[i], 1) = Integer(10 + i);
        f.Statistik(AbgebrannteWaren, EinzelspielerSpalte) = 0;
        f.MeldungAnzahl = 0;
        f.EreignisJahre(EreignisLagerbrand) = 1;
        f.Zufallsgenerator.Saeen(saat);
        Abschluss();
        EXPECT_EQ(Meldungen(), c.meldungen);
        long verbrannt = 0;
        for (int i : c.vorrat) {
            const bool brennt = std::find(c.verbrannt.begin(), c.verbrannt.end(), i) != c.verbrannt.end();
            // In the first case the third to fifth goods must keep their 12, 13 and 14.
            EXPECT_EQ(f.Lager(gezogen[i], 1), brennt ? 0 : 10 + i) << i;
            if (brennt) verbrannt += 10 + i;
        }
        EXPECT_EQ(f.Statistik(AbgebrannteWaren, EinzelspielerSpalte), verbrannt);
    }
}

// ---- Strike ----------------------------------------------------------------------------------

TEST_F(Jahresabschluss, AStrikeRaisesAnExploredPlanetsPriceUpToItsCap) {
    f.SternAnzahl10 = 10;  // records 11 to 20
    f.Sterne(14).Produktion = 50;
    f.Sterne(14).Ware = 6;  // cap 29
    // A try picks one of the records 11 to 20, and 14 is the explored one among them.
    auto planet = [](float r) { return 11 + IntMal(r, 10); };
    struct Fall {
        const char* was;
        Integer preis;
        int treffer;  // the try that hits planet 14, 0: none of the five
        bool meldung;
    };
    // The prices lie around the cap of 29: well below, one below and on it. The last row uses up
    // all five tries.
    const Fall faelle[] = {
        {"second try hits", 20, 2, true},
        {"one below the cap is capped", 28, 1, true},
        {"at the cap nothing happens", 29, 1, false},
        {"five misses", 20, 0, false},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        f.Sterne(14).Preis = c.preis;
        f.MeldungAnzahl = 0;
        f.EreignisJahre(EreignisStreik) = 1;
        const int versuche = c.treffer == 0 ? 5 : c.treffer;
        const std::uint32_t saat = SaatFuer(versuche, [&](const std::vector<float>& r) {
            // Demands a hit on the chosen try and misses before it. With treffer 0 no try may hit,
            // as i + 1 is never 0.
            for (int i = 0; i < versuche; ++i)
                if ((planet(r[i]) == 14) != (i + 1 == c.treffer)) return false;
            return true;
        });
        f.Zufallsgenerator.Saeen(saat);
        Abschluss();
        // Two numbers beyond the tries cover the price rise and the re-arm.
        const std::vector<float> r = Ziehungen(saat, versuche + 2);
        int naechste = versuche;
        Integer preis = c.preis;
        // A miss or a price already at the cap takes no draw for the rise, so the re-arm moves up
        // by one position.
        if (c.treffer != 0 && c.preis != 29)
            preis = Integer(std::min<long long>(c.preis + 2 + Ganzzahl(double(6.0f * r[naechste++] / 2.0f)), 29));
        EXPECT_EQ(f.Sterne(14).Preis, preis);
        if (c.meldung) {
            EXPECT_EQ(Meldungen(),
                      (std::vector<std::string>{"Streik auf Ankor IV",
                                                "   Arbeiter fordern " + ZahlText(preis) + "SD pro Tonne!"}));
            FarbenSind(Rot);
        } else {
            EXPECT_TRUE(Meldungen().empty());
        }
        // The next strike is due in 5 to 15 years.
        EXPECT_EQ(f.EreignisJahre(EreignisStreik), 5 + IntMal(r[naechste], 11));
        EXPECT_EQ(f.JahresMusik, MusikKeine) << "a strike has no tune";
    }
}

// ---- The year's tune -------------------------------------------------------------------------

TEST_F(Jahresabschluss, TheYearsTuneIsTheHighestCodeThatOccurred) {
    struct Fall {
        bool befoerderung, orden, sturm, brand;
        Integer musik;
    };
    // Every row but the last sets two occurrences against each other. Together they give the
    // order: promotion above meteor storm, medal above warehouse fire, and fire above storm.
    const Fall faelle[] = {
        {true, false, true, false, MusikErnennung},
        {false, true, false, true, MusikOrden},
        {false, false, true, true, MusikLagerbrand},
        {false, false, true, false, MusikMeteor},
    };
    f.Sterne(22).Produktion = 5;
    SchiffIn(1, "SST ", 2, ZustandGelandet, 22);
    // Draws: the storm's system, its one damage, its re-arm; then the fire.
    const std::uint32_t saat = SaatFuer(1, [](const std::vector<float>& r) { return System(r[0], 30) == 2; });
    for (const Fall& c : faelle) {
        // Rank and medal are put back because a case may have raised them, and a second promotion
        // or medal would need more than the cash and sales given here.
        f.Rang(1) = 1;
        f.Geld(1) = c.befoerderung ? 30000 : 0;
        f.Orden(1) = 0;
        // 3001 is the highest of the first medal's marks used above, so seven goods at that amount
        // pass them all.
        for (int g = 1; g <= 7; ++g) f.Statistik(g, 1) = c.orden ? 3001 : 0;
        // A count of 100 keeps the event out of this year.
        f.EreignisJahre(EreignisMeteorsturm) = c.sturm ? 1 : 100;
        f.EreignisJahre(EreignisLagerbrand) = c.brand ? 1 : 100;
        // Cleared so that no case starts with the higher code of an earlier one.
        f.JahresMusik = 0;
        f.Zufallsgenerator.Saeen(saat);
        Abschluss();
        EXPECT_EQ(f.JahresMusik, c.musik) << c.befoerderung << c.orden << c.sturm << c.brand;
    }
}

}  // namespace
}  // namespace talvoran::test
