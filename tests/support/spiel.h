// A game on the headless backend, for tests that drive the real procedures.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/frm_talvoran.h"
#include "platform/headless.h"
#include "ui/kopflos.h"

namespace talvoran::test {

struct TestSpiel {
    // programDir: the folder that plays the program's folder (the build's by default; tests that
    // write files pass a folder of their own, see EigenerOrdner).
    explicit TestSpiel(const std::string& script = "", std::uint32_t seed = 1,
                       const std::string& programDir = TALVORAN_PROGRAM_DIR) {
        plat::HeadlessOptions o;
        o.programDir = programDir;
        o.scriptText = script;
        o.hasSeed = true;
        o.seed = seed;
        fenster = plat::CreateHeadlessPlatform(o);
        fenster->OpenFont();
        form = std::make_unique<frmTalvoran>(*fenster);
    }
    // Runs the whole game from the window's load until the script is used up.
    KopflosErgebnis Laufen() { return KopflosLaufen(*fenster, *form); }
    // Runs one procedure until it returns or the script is used up; true when it returned.
    template <class F>
    bool Ausfuehren(F&& f) {
        try {
            f();
            return true;
        } catch (const plat::ScriptFinished&) {
            return false;
        }
    }
    frmTalvoran& f() { return *form; }
    plat::Surface& flaeche() { return fenster->Screen(); }

    // The rest of every print whose log line starts with the head ("size x y RRGGBB " or a part
    // of it), in order (UTF-8).
    std::vector<std::string> TexteNach(const std::string& kopf) const {
        std::vector<std::string> r;
        for (const std::string& z : fenster->Log())
            if (z.starts_with(kopf)) r.push_back(z.substr(kopf.size()));
        return r;
    }
    // The same without the prints of blanks only (a field erasing its entry).
    std::vector<std::string> EintraegeNach(const std::string& kopf) const {
        std::vector<std::string> r;
        for (std::string& z : TexteNach(kopf))
            if (z.find_first_not_of(' ') != std::string::npos) r.push_back(std::move(z));
        return r;
    }
    // The whole log lines that start with the head.
    std::vector<std::string> ZeilenMit(const std::string& kopf) const {
        std::vector<std::string> r;
        for (const std::string& z : fenster->Log())
            if (z.starts_with(kopf)) r.push_back(z);
        return r;
    }
    // The texts printed in the size at (x, y) in the colour ("RRGGBB"), in order (UTF-8).
    std::vector<std::string> Texte(int groesse, int x, int y, const std::string& farbe = "FFFFFF") const {
        return TexteNach(std::to_string(groesse) + " " + std::to_string(x) + " " + std::to_string(y) + " " + farbe +
                         " ");
    }

    std::unique_ptr<plat::HeadlessPlatform> fenster;
    std::unique_ptr<frmTalvoran> form;
};

// A fresh program folder below the test's temporary folder, holding a copy of the planet list.
std::string EigenerOrdner(const std::string& name);

// Whether the log holds the line.
inline bool Gedruckt(const TestSpiel& t, const std::string& zeile) {
    const auto& log = t.fenster->Log();
    return std::find(log.begin(), log.end(), zeile) != log.end();
}

// The message queue's lines 1 to MeldungAnzahl, as the game holds them (Windows-1252).
inline std::vector<std::string> Meldungsliste(const frmTalvoran& f) {
    std::vector<std::string> r;
    for (int i = 1; i <= f.MeldungAnzahl; ++i) r.push_back(f.MeldungText(i));
    return r;
}

// Player 1 of `spieler` on turn, with the selection fields' key list as start-up leaves it.
inline void SpielerEinsAmZug(frmTalvoran& f, int spieler = 2) {
    f.BuchstabenKuerzel(1) = "*";
    f.AnzahlSpieler = Integer(spieler);
    f.AktuellerSpieler = 1;
}

// Players 1 to n named Anna, Bert, Cleo, Dora, Emil and Finn.
inline void SpielerNamen(frmTalvoran& f, int n) {
    static const char* const namen[6] = {"Anna", "Bert", "Cleo", "Dora", "Emil", "Finn"};
    for (int p = 1; p <= n; ++p) f.SpielerName(p) = namen[p - 1];
}

// None of the five year-end events is due within a game's years.
inline void KeinEreignisFaellig(frmTalvoran& f) {
    for (int k = 1; k <= 5; ++k) f.EreignisJahre(k) = 100;
}

// The surface's 0xRRGGBB of a game colour, for pixel checks.
inline std::uint32_t Px(Farbwert f) { return Bildpunkt(f); }

}  // namespace talvoran::test
