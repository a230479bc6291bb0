// Saved games at the ends of the stored widths: a game whose amounts stand at the ends of a Long
// plays on, saves and loads again with its amounts still there; the player's actions stop at the
// ends too; and the save writes nothing the load would refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "frame/spielstand_datei.h"
#include "support/spiel.h"
#include "support/spielstaende.h"

namespace talvoran::test {
namespace {

namespace fs = std::filesystem;

constexpr Long kMax = std::numeric_limits<Long>::max();
constexpr Long kMin = std::numeric_limits<Long>::min();

// Keys enough for every announcement of a few rounds; what is left over the name field ignores.
std::string Leertasten(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "key space\n";
    return s;
}

TEST(SpielstandGrenzen, AGameAtTheEndsOfItsAmountsPlaysOnSavesAndLoadsAgain) {
    struct Fall {
        const char* was;
        std::function<void(frmTalvoran&)> setzen;
        std::function<void(const frmTalvoran&)> pruefen;  // on the game loaded from the save
    };
    const Fall faelle[] = {
        {"the year", [](frmTalvoran& f) { f.Jahr = kMax; }, [](const frmTalvoran& f) { EXPECT_EQ(f.Jahr, kMax); }},
        {"cash at the top earns a first-landing bonus",
         [](frmTalvoran& f) {
             f.Geld(1) = kMax;
             f.Kredit(1) = 0;
         },
         [](const frmTalvoran& f) {
             EXPECT_GT(f.Sterne(25).Produktion, 0) << "the freighter landed on an unexplored planet";
             EXPECT_EQ(f.Geld(1), kMax);
         }},
        {"cash at the bottom pays credit and the port fee",
         [](frmTalvoran& f) {
             f.Geld(1) = kMin;
             f.EreignisJahre(EreignisHafengebuehr) = 1;
         },
         [](const frmTalvoran& f) {
             EXPECT_EQ(f.Kredit(1), 10000 - 4 * 50);
             EXPECT_EQ(f.Geld(1), kMin);
         }},
        {"a lone player's counters at the top",
         [](frmTalvoran& f) {
             f.AnzahlSpieler = 1;
             f.Geld(1) = 70000;
             f.EreignisJahre(EreignisSteuer) = 1;
             for (int z : {Steuern, WerftZeit, WerftKapazitaet, WerftZeitBau})
                 f.Statistik(z, EinzelspielerSpalte) = kMax;
         },
         [](const frmTalvoran& f) {
             EXPECT_LT(f.Geld(1), 70000) << "the tax was paid";
             for (int z : {Steuern, WerftZeit, WerftKapazitaet, WerftZeitBau})
                 EXPECT_EQ(f.Statistik(z, EinzelspielerSpalte), kMax) << z;
         }},
        {"research at the bottom, inventions at the top",
         [](frmTalvoran& f) {
             f.ForschungRest(1) = kMin;
             for (int e = 1; e <= 11; ++e) f.ErfindungKosten(e) = kMax;
         },
         [](const frmTalvoran& f) {
             // Each invention adds the top price, until the balance is no longer below 0.
             int neu = -1;  // the spacedocks were invented before
             for (int e = 1; e <= 11; ++e) neu += f.Erfindung(e, 1) == An;
             const Long rest[3] = {kMin, -1, kMax - 1};
             ASSERT_LE(neu, 2);
             EXPECT_EQ(f.ForschungRest(1), rest[neu]);
             EXPECT_EQ(f.ErfindungKosten(1), kMax);
         }},
        {"stocks at both ends",
         [](frmTalvoran& f) {
             f.Sterne(11).Bestand = kMax;
             f.Sterne(12).Bestand = kMin;
             f.Sterne(12).Produktion = -100;
         },
         [](const frmTalvoran& f) {
             EXPECT_EQ(f.Sterne(11).Bestand, 9500);
             EXPECT_EQ(f.Sterne(12).Bestand, kMin);
         }},
        {"a ship lost with its tank at the bound",
         [](frmTalvoran& f) { f.Schiffe(1).Treibstoff = -TreibstoffGrenze + 0.5f; },
         [](const frmTalvoran& f) {
             // The freed record may hold a new pirate by now, which leaves the fuel as it was.
             EXPECT_NE(f.Schiffe(1).Besitzer, 1);
             EXPECT_EQ(f.Schiffe(1).Treibstoff, -TreibstoffGrenze);
         }},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        const std::string ordner = EigenerOrdner("grenzen");
        TestSpiel t(Leertasten(40) + "text Grenze\nkey enter\n", 1, ordner);
        frmTalvoran& f = t.f();
        ZweiSpielerStand(f);
        c.setzen(f);
        ASSERT_TRUE(SpielstandLesen(SpielstandBytes(f))) << "the game starts from a file the load takes";
        ASSERT_TRUE(t.Ausfuehren([&] {
            for (int runde = 0; runde < 4; ++runde) f.RUNDE_AUSWERTEN();
            f.SPIEL_SICHERN();
        }));
        ASSERT_TRUE(Gedruckt(t, "15 50 660 FFFFFF Spiel erfolgreich gespeichert."));

        TestSpiel laden("key enter\n", 1, ordner);
        laden.f().BuchstabenKuerzel(1) = "*";
        ASSERT_TRUE(laden.Ausfuehren([&] { laden.f().SPIEL_LADEN(); }));
        ASSERT_EQ(laden.f().Ergebnis, 1);
        EXPECT_EQ(laden.f().Jahr, f.Jahr);
        c.pruefen(laden.f());
    }
}

TEST(SpielstandGrenzen, ThePlayersActionsStopAtTheEndsOfALong) {
    struct Fall {
        const char* was;
        void (frmTalvoran::*aktion)();
        const char* skript;
        std::function<void(frmTalvoran&)> setzen;
        std::function<void(const frmTalvoran&)> pruefen;
    };
    const Fall faelle[] = {
        {"a sale", &frmTalvoran::WAREN_VERKAUFEN, "key enter\nkey enter\n",
         [](frmTalvoran& f) {
             f.AnzahlSpieler = 1;
             f.Lager(4, 1) = 40;
             f.Geld(1) = kMax;
             f.Statistik(4, 1) = kMax;
             f.Statistik(Gesamterloes, EinzelspielerSpalte) = kMax;
         },
         [](const frmTalvoran& f) {
             EXPECT_EQ(f.Lager(4, 1), 0);
             EXPECT_EQ(f.Geld(1), kMax);
             EXPECT_EQ(f.Statistik(4, 1), kMax);
             EXPECT_EQ(f.Statistik(Gesamterloes, EinzelspielerSpalte), kMax);
         }},
        {"a credit", &frmTalvoran::KREDIT_AUFNEHMEN_ABZAHLEN, "key enter\ntext 500\nkey enter\n",
         [](frmTalvoran& f) { f.Geld(1) = kMax - 100; },
         [](const frmTalvoran& f) {
             EXPECT_EQ(f.Kredit(1), 500);
             EXPECT_EQ(f.Geld(1), kMax);
         }},
        {"research", &frmTalvoran::FORSCHUNG_FINANZIEREN, "text 700\nkey enter\n",
         [](frmTalvoran& f) {
             f.Geld(1) = 5000;
             f.ForschungRest(1) = kMin + 100;
         },
         [](const frmTalvoran& f) {
             EXPECT_EQ(f.Geld(1), 4300);
             EXPECT_EQ(f.ForschungRest(1), kMin);
         }},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        TestSpiel t(c.skript);
        frmTalvoran& f = t.f();
        f.VORBELEGUNG_VARIABLEN();
        SpielerEinsAmZug(f, 2);
        c.setzen(f);
        ASSERT_TRUE(t.Ausfuehren([&] { (f.*c.aktion)(); }));
        c.pruefen(f);
    }
}

// A state the load would refuse is not written: the same red line, in the same place and for the
// same time as a save that cannot be written, and the old game stays.
TEST(SpielstandGrenzen, TheSaveRefusesWhatTheLoadWouldRefuseAsItDoesAFailedWrite) {
    struct Ausgang {
        std::vector<std::string> log;
        std::uint64_t dauer = 0;
        std::string alt;
        bool tmpUebrig = false;
    };
    auto sichern = [](bool schreibenGeht, bool standGut) {
        const std::string ordner = EigenerOrdner("grenzen-sichern");
        const fs::path alt = fs::path(ordner) / "Daten" / "Alt.tvr";
        fs::create_directories(alt.parent_path());
        std::ofstream(alt, std::ios::binary) << "alt";
        // A folder where the new bytes would go first: the write fails, the old file stays.
        if (!schreibenGeht) fs::create_directories(fs::path(ordner) / "Daten" / "Alt.tvr.tmp" / "im Weg");
        TestSpiel t("text Alt\nkey enter\nkey enter\n", 1, ordner);
        ZweiSpielerStand(t.f());
        // A pirate at SOL III: the next rounds would send it into records of no system.
        if (!standGut) t.f().Schiffe(2).Besitzer = BesitzerPiraten;
        t.f().BeendenNachSpeichern = An;
        const auto vorher = t.fenster->NowMs();
        EXPECT_TRUE(t.Ausfuehren([&] { t.f().SPIEL_SICHERN(); })) << "the game goes on";
        Ausgang a;
        a.dauer = t.fenster->NowMs() - vorher;
        a.log = t.fenster->Log();
        std::ifstream ein(alt, std::ios::binary);
        a.alt = std::string(std::istreambuf_iterator<char>(ein), {});
        a.tmpUebrig = fs::exists(fs::path(ordner) / "Daten" / "Alt.tvr.tmp");
        EXPECT_EQ(t.f().BeendenNachSpeichern, An);
        return a;
    };
    const Ausgang schreibfehler = sichern(false, true);
    const Ausgang abgelehnt = sichern(true, false);
    EXPECT_EQ(std::count(abgelehnt.log.begin(), abgelehnt.log.end(), "15 50 660 FF0000 Spiel wurde nicht gespeichert!"),
              1);
    EXPECT_EQ(abgelehnt.log, schreibfehler.log);
    EXPECT_EQ(abgelehnt.dauer, schreibfehler.dauer);
    EXPECT_EQ(schreibfehler.alt, "alt");
    EXPECT_EQ(abgelehnt.alt, "alt");
    EXPECT_FALSE(abgelehnt.tmpUebrig) << "no temporary file is left beside the old file";
}

}  // namespace
}  // namespace talvoran::test
