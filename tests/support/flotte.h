// Ship set-up for the tests: fresh ship records, and a game that runs one ship order directly with
// its virtual duration and reads what the order printed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/spiel.h"

namespace talvoran::test {

// The type code of ship type 1..6.
inline const char* KuerzelVonTyp(int typ) {
    static const char* const kuerzel[6] = {"SST ", "TST ", "FSS ", " XS ", "TSR ", "XXL "};
    return kuerzel[typ - 1];
}
// The ship type (1..6) of a type code; 0 for a code of no type.
inline int TypVonKuerzel(const std::string& kuerzel) {
    for (int typ = 1; typ <= 6; ++typ)
        if (kuerzel == KuerzelVonTyp(typ)) return typ;
    return 0;
}

// Ship nr counted in AnzahlSchiffe.
inline void Mitzaehlen(frmTalvoran& f, int nr) {
    if (nr > f.AnzahlSchiffe) f.AnzahlSchiffe = Integer(nr);
}

// Record nr made afresh: a ship of the name and code, of the owner, bound for the planet.
inline Schiff& SchiffEintragen(frmTalvoran& f, int nr, const std::string& typName, const std::string& kuerzel,
                               Integer besitzer, Integer stern) {
    Schiff& s = f.Schiffe(nr);
    s = Schiff{};
    s.TypName = typName;
    s.TypKuerzel = kuerzel;
    s.Besitzer = besitzer;
    s.ZielStern = stern;
    return s;
}

// The same in the state, with a full tank of 30 and nothing aboard.
inline Schiff& SchiffMitVollemTank(frmTalvoran& f, int nr, const std::string& typName, const std::string& kuerzel,
                                   Integer besitzer, Integer stern, Integer zustand = ZustandGelandet) {
    Schiff& s = SchiffEintragen(f, nr, typName, kuerzel, besitzer, stern);
    s.Zustand = zustand;
    s.TankGroesse = 30;
    s.Treibstoff = 30;
    return s;
}

// A ship of the type (1..6) with its own name and code, a full tank of 30, nothing aboard.
inline Schiff& SchiffVomTyp(frmTalvoran& f, int nr, int typ, Integer besitzer, Integer stern,
                            Integer zustand = ZustandGelandet) {
    return SchiffMitVollemTank(f, nr, f.SchiffTypName(typ), KuerzelVonTyp(typ), besitzer, stern, zustand);
}

// Ship nr of the code and owner in the state, bound for the planet, counted; the record's other
// fields stay.
inline Schiff& SchiffSetzen(frmTalvoran& f, int nr, const std::string& kuerzel, Integer besitzer, Integer zustand,
                            Integer ziel) {
    Schiff& s = f.Schiffe(nr);
    s.TypKuerzel = kuerzel;
    s.Besitzer = besitzer;
    s.Zustand = zustand;
    s.ZielStern = ziel;
    Mitzaehlen(f, nr);
    return s;
}

// The ships whose panels were drawn, in order (the number ends the panel's name line).
inline std::vector<int> GezeigtePanels(const TestSpiel& t) {
    std::vector<int> r;
    for (const std::string& z : t.fenster->Log())
        if (z.starts_with("15 30 110 ")) r.push_back(std::stoi(z.substr(z.rfind(' ') + 1)));
    return r;
}

using Befehl = Befehlsende (frmTalvoran::*)(Integer);

// A game for calling the ship orders directly; the test file sets up its galaxy and ships.
struct Befehlsspiel {
    TestSpiel t;
    frmTalvoran& f;
    std::uint64_t dauer = 0;  // virtual milliseconds the last order took

    explicit Befehlsspiel(const std::string& tasten = "") : t(tasten), f(t.f()) {}

    // The order for ship n; it must end with the keys given.
    Befehlsende Ausfuehren(Befehl b, Integer n) {
        Befehlsende r = Befehlsende::Abgelehnt;
        const std::uint64_t vorher = t.fenster->NowMs();
        EXPECT_TRUE(t.Ausfuehren([&] { r = (f.*b)(n); })) << "the order waits for more keys";
        dauer = t.fenster->NowMs() - vorher;
        return r;
    }

    // The texts printed in size 15 at (x, y) in the colour, in order (UTF-8).
    std::vector<std::string> Texte(int x, int y, const std::string& farbe = "FFFFFF") const {
        return t.Texte(15, x, y, farbe);
    }
    // The white ones without the blanks a selection field prints to erase its entry.
    std::vector<std::string> Eintraege(int x, int y) const {
        return t.EintraegeNach("15 " + std::to_string(x) + " " + std::to_string(y) + " FFFFFF ");
    }
    std::vector<int> Panels() const { return GezeigtePanels(t); }
};

}  // namespace talvoran::test
