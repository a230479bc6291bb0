// A game on the headless backend, for tests that drive the real procedures.
#pragma once

#include <memory>
#include <string>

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

    std::unique_ptr<plat::HeadlessPlatform> fenster;
    std::unique_ptr<frmTalvoran> form;
};

// A fresh program folder below the test's temporary folder, holding a copy of the planet list.
std::string EigenerOrdner(const std::string& name);

// The surface's 0xRRGGBB of a game colour, for pixel checks.
inline std::uint32_t Px(Farbwert f) { return Bildpunkt(f); }

}  // namespace talvoran::test
