// The travel orders: the start to a planet from the target chooser, the teleport between portals
// and the emergency call. They set state, target, origin and time to go, and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/flotte.h"

namespace talvoran::test {
namespace {

// 21 star systems, planets 11 to 220; system s lies at (10 s - 100, 20 (s mod 5) - 40).
struct Spiel : Befehlsspiel {
    explicit Spiel(const std::string& tasten = "") : Befehlsspiel(tasten) {
        f.VORBELEGUNG_VARIABLEN();
        SpielerEinsAmZug(f);
        f.SternAnzahl10 = 210;
        f.Sterne(3).Name = "Sol ";
        for (int s = 1; s <= 21; ++s)
            for (int k = 1; k <= 10; ++k) {
                Stern& p = f.Sterne(10 * s + k);
                p.Name = "Sys" + std::to_string(s) + " ";
                p.X = Integer(10 * s - 100);
                p.Y = Integer(20 * (s % 5) - 40);
                p.Ware = 1;
                p.Produktion = 10;
            }
        f.AnzahlSchiffe = 10;
    }
    Schiff& Neu(int nr, const char* kuerzel, Integer stern, Integer zustand = ZustandGelandet) {
        Schiff& s = SchiffMitVollemTank(f, nr, "Frachter   ", kuerzel, 1, stern, zustand);
        s.Treibstoff = 7;  // none of the orders looks at the fuel
        return s;
    }
    // A freighter 5 at the planet towing station 6.
    void Gespann(Integer stern) {
        Neu(5, "SST ", stern).Partner = 6;
        Schiff& st = Neu(6, "TSR ", stern, ZustandGekoppelt);
        st.Partner = 5;
        st.Restdauer = 7;
        st.HerkunftStern = 0;
    }
    std::uint32_t Punkt(int x, int y) { return t.flaeche().PixelAt(x, y); }
};

// ---- Order 1: start -----------------------------------------------------------------------------

TEST(Starten, EscOrTheShipsOwnPlanetGiveNoOrder) {
    // Enter at once; Esc; Esc after a move; Enter after moving back.
    for (const char* tasten : {"key enter\n", "key esc\n", "key tab\nkey esc\n", "key up\nkey down\nkey enter\n"}) {
        Spiel s(tasten);
        s.Gespann(12);
        const auto vorher = s.f.Schiffe;
        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_STARTEN, 5), Befehlsende::Fertig) << tasten;
        EXPECT_TRUE(s.f.Schiffe == vorher) << tasten;
        EXPECT_LT(s.dauer, 1000u) << "a silent end";
    }
    // From SOL III, the full stop brings the cursor back home.
    Spiel s("key tab\nkey .\nkey enter\n");
    s.Neu(5, "SST ", SolIII);
    const auto vorher = s.f.Schiffe;
    s.Ausfuehren(&frmTalvoran::BEFEHL_STARTEN, 5);
    EXPECT_TRUE(s.f.Schiffe == vorher);
}

TEST(Starten, TheChosenPlanetBecomesTheTargetAndTheStationFollows) {
    Spiel s("key tab\nkey tab\nkey enter\n");
    s.Gespann(12);
    auto erwartet = s.f.Schiffe;
    EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_STARTEN, 5), Befehlsende::Fertig);

    erwartet(5).Zustand = ZustandUnterwegs;
    erwartet(5).HerkunftStern = 12;
    erwartet(5).ZielStern = 31;
    erwartet(5).Restdauer = s.f.ENTFERNUNG(12, 31);
    // The towed station only changes its target; it stays coupled with its old time.
    erwartet(6).ZielStern = 31;
    EXPECT_TRUE(s.f.Schiffe == erwartet);
    EXPECT_EQ(s.f.Schiffe(5).Restdauer, 45);
    EXPECT_LT(s.dauer, 1000u);
    // The star map was drawn for the chooser.
    EXPECT_EQ(s.Punkt(750, 490), Px(Weiss));
}

TEST(Starten, AnEmergencyCallInTheSameTurnBringsTheShipBackAtOnce) {
    Spiel s("key tab\nkey enter\n");
    s.Gespann(12);
    auto erwartet = s.f.Schiffe;
    s.Ausfuehren(&frmTalvoran::BEFEHL_STARTEN, 5);
    EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_NOTRUF, 5), Befehlsende::Fertig);

    // At its origin again; the origin field keeps the planet it was heading for.
    erwartet(5).HerkunftStern = 21;
    EXPECT_TRUE(s.f.Schiffe == erwartet);
}

// ---- Order 14: emergency call -------------------------------------------------------------------

TEST(Notruf, TheWayTravelledIsTheWayBack) {
    Spiel s;
    s.f.Sterne(11).Orbit = 2;
    s.f.Sterne(13).Orbit = 3;
    Schiff& f = s.Neu(5, "SST ", 13, ZustandUnterwegs);
    f.HerkunftStern = 11;
    f.Restdauer = 3;
    f.Partner = 6;
    s.Neu(6, "TSR ", 13, ZustandGekoppelt).Partner = 5;
    ASSERT_EQ(s.f.ENTFERNUNG(11, 13), 5);

    EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_NOTRUF, 5), Befehlsende::Fertig);

    const Schiff& n = s.f.Schiffe(5);
    EXPECT_EQ(n.ZielStern, 11);
    EXPECT_EQ(n.HerkunftStern, 13);
    EXPECT_EQ(n.Restdauer, 2);
    EXPECT_EQ(n.Zustand, ZustandUnterwegs);
    EXPECT_EQ(s.f.Schiffe(6).ZielStern, 11);
    EXPECT_EQ(s.f.Schiffe(6).Zustand, ZustandGekoppelt);
    EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Notruf erhalten. Schiff kehrt um!"});
    // The panel is drawn after the message, and the message stands for the closing second.
    const auto& log = s.t.fenster->Log();
    EXPECT_EQ(log.front(), "15 50 660 FFFFFF Notruf erhalten. Schiff kehrt um!");
    EXPECT_NE(std::find(log.begin(), log.end(), "15 30 140 FF00FF Ziel: Sys1 I"), log.end());
    EXPECT_EQ(s.dauer, 1000u);
}

// ---- Order 2: teleport --------------------------------------------------------------------------

// Portals on SOL III, 57 and 212; the ship stands at 57.
Spiel& Portale(Spiel& s) {
    for (int p : {3, 57, 212}) s.f.Sterne(p).Portal = An;
    s.Gespann(57);
    return s;
}

TEST(Teleportieren, TheChoiceStepsThroughTheOtherPortalsAndWraps) {
    struct Fall {
        const char* tasten;
        std::vector<std::string> zeilen;
        Integer ziel;  // 0: Esc
    };
    const std::string sol = "Sol III" + std::string(23, ' ');
    const std::string weit = "Sys21 II" + std::string(22, ' ');
    const Fall faelle[] = {
        {"key enter\n", {sol}, 3},
        {"key down\nkey enter\n", {sol, weit}, 212},
        {"key down\nkey up\nkey enter\n", {sol, weit, sol}, 3},
        {"key down\nkey up\nkey up\nkey enter\n", {sol, weit, sol, weit}, 212},
        {"key X\nkey 5\nkey space\nkey left\nkey enter\n", {sol}, 3},
        {"key down\nkey esc\n", {sol, weit}, 0},
    };
    for (const Fall& c : faelle) {
        Spiel s(c.tasten);
        Portale(s);
        auto erwartet = s.f.Schiffe;
        s.f.SetzeFuellungVoll(true);

        EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_TELEPORTIEREN, 5), Befehlsende::Fertig) << c.tasten;

        EXPECT_EQ(s.Texte(70, 660), c.zeilen) << c.tasten;
        if (c.ziel) {
            erwartet(5).HerkunftStern = -57;
            erwartet(5).ZielStern = c.ziel;
            erwartet(5).Restdauer = 1;
            erwartet(5).Zustand = ZustandUnterwegs;
            erwartet(6).ZielStern = c.ziel;
        }
        EXPECT_TRUE(s.f.Schiffe == erwartet) << c.tasten;
        EXPECT_LT(s.dauer, 1000u) << "a silent end";
    }
}

TEST(Teleportieren, MarkersAreRingsThatTheNextStepErases) {
    // System 21 lies at map (110, -20): screen (887.5, 465), drawn at the nearest pixel 888.
    {
        Spiel s("key esc\n");
        Portale(s);
        s.Ausfuehren(&frmTalvoran::BEFEHL_TELEPORTIEREN, 5);
        EXPECT_EQ(s.Punkt(753, 490), Px(Weiss));
        EXPECT_EQ(s.Punkt(750, 493), Px(Weiss));
        EXPECT_EQ(s.Punkt(890, 465), Px(Schwarz));
    }
    {
        Spiel s("key down\nkey esc\n");
        Portale(s);
        s.Ausfuehren(&frmTalvoran::BEFEHL_TELEPORTIEREN, 5);
        EXPECT_EQ(s.Punkt(753, 490), Px(Schwarz));
        EXPECT_EQ(s.Punkt(750, 490), Px(Weiss)) << "SOL itself stays";
        EXPECT_EQ(s.Punkt(890, 465), Px(Weiss));
        EXPECT_EQ(s.Punkt(888, 463), Px(Weiss));
        // The fill is transparent: the system's yellow dot shows inside the ring.
        EXPECT_EQ(s.Punkt(888, 465), Px(Gelb));
    }
}

TEST(Teleportieren, NoOtherPortal) {
    Spiel s("key enter\n");
    s.f.Sterne(57).Portal = An;
    s.Gespann(57);
    const auto vorher = s.f.Schiffe;
    EXPECT_EQ(s.Ausfuehren(&frmTalvoran::BEFEHL_TELEPORTIEREN, 5), Befehlsende::Fertig);
    EXPECT_TRUE(s.f.Schiffe == vorher);
    EXPECT_EQ(s.Texte(50, 660), std::vector<std::string>{"Kein weiteres Portal vorhanden!"});
    EXPECT_EQ(s.dauer, 1000u);
    EXPECT_EQ(s.Punkt(750, 490), Px(Schwarz)) << "no star map";
}

TEST(Teleportieren, OnlyOneOtherPortalStaysChosenUnderUpAndDown) {
    Spiel s("key up\nkey down\nkey enter\n");
    s.f.Sterne(57).Portal = An;
    s.f.Sterne(220).Portal = An;
    s.Neu(5, " XS ", 57);
    s.Ausfuehren(&frmTalvoran::BEFEHL_TELEPORTIEREN, 5);
    EXPECT_EQ(s.f.Schiffe(5).ZielStern, 220);
    EXPECT_EQ(s.f.Schiffe(5).HerkunftStern, -57);
    EXPECT_EQ(s.Texte(70, 660).size(), 3u);
}

}  // namespace
}  // namespace talvoran::test
