// Small hand-made galaxies for the tests, and the three-system galaxy the round's simulation tests
// play in.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/flotte.h"
#include "support/spiel.h"

namespace talvoran::test {

struct System {
    const char* name;  // UTF-8, without the blank the game's names end in
    int x, y;
};

// System s in all ten records 10 s + 1 to 10 s + 10, with its name and point.
inline void SystemeSetzen(frmTalvoran& f, const std::vector<System>& systeme) {
    f.SternAnzahl10 = Integer(10 * systeme.size());
    for (std::size_t s = 1; s <= systeme.size(); ++s)
        for (int k = 1; k <= 10; ++k) {
            Stern& st = f.Sterne(long(10 * s) + k);
            st.Name = Ansi(systeme[s - 1].name) + " ";
            st.X = Integer(systeme[s - 1].x);
            st.Y = Integer(systeme[s - 1].y);
        }
}

// A fresh game state with SOL III named and the systems.
inline void HandgemachteGalaxie(frmTalvoran& f, const std::vector<System>& systeme) {
    f.VORBELEGUNG_VARIABLEN();
    f.Sterne(SolIII).Name = "Sol ";
    SystemeSetzen(f, systeme);
}

// Every planet of the systems carries the goods.
inline void WareUeberall(frmTalvoran& f, Integer ware) {
    for (int k = 11; k <= f.SternAnzahl10 + 10; ++k) f.Sterne(k).Ware = ware;
}

// Three star systems (planets 11 to 40, systems at x 30, 60 and 90 on the axis, so that systems 1
// and 2 are 30 apart and 1 and 3 are 60), goods 3 everywhere; two players, Anna and Bert; no
// headquarters unless a test places it; no messages yet.
struct KleineGalaxie : ::testing::Test {
    TestSpiel t;
    frmTalvoran& f = t.f();

    void SetUp() override {
        f.AnzahlSpieler = 2;
        HandgemachteGalaxie(f, {{"Ankor", 30, 0}, {"Belun", 60, 0}, {"Cirrus", 90, 0}});
        WareUeberall(f, 3);
        SpielerNamen(f, 2);
        f.Schiffe(Piratenhauptquartier).ZielStern = 0;
        f.MeldungAnzahl = 0;
    }
    // A fresh "Testschiff" of the owner at the planet with a full tank of 30, counted.
    Schiff& Testschiff(int n, const char* kuerzel, Integer besitzer, Integer planet,
                       Integer zustand = ZustandGelandet) {
        Schiff& s = SchiffMitVollemTank(f, n, "Testschiff", kuerzel, besitzer, planet, zustand);
        Mitzaehlen(f, n);
        return s;
    }
    void Angriff(int n, int opfer) {
        f.Schiffe(n).Zustand = ZustandAngriff;
        f.Schiffe(n).Partner = Integer(opfer);
    }
    std::vector<std::string> Meldungen() const { return Meldungsliste(f); }
};

}  // namespace talvoran::test
