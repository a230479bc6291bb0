// Talvoran: the window opens, its load event arms the start timer, and the game runs inside it.

#include <csignal>
#include <exception>
#include <iostream>
#include <string>

#include "frame/frm_talvoran.h"

namespace {

// An error that ends the program goes to standard error as well, so that it is seen (and the
// exit status counted) however the program was started.
int Abbruch(plat::Platform& fenster, const std::string& grund) {
    std::cerr << "Talvoran: " << grund << std::endl;
    try {
        fenster.MessageBox(plat::BoxKind::Error, "Talvoran", talvoran::Ansi(grund));
    } catch (const plat::ProgramEnd& ende) {
        return ende.exitCode;  // a signal while the box was up
    }
    return 1;
}

}  // namespace

int main(int, char**) {
    auto fenster = plat::CreateSdlPlatform({});
    if (!fenster) return 1;
    if (!fenster->OpenFont())
        return Abbruch(*fenster, "Die Schrift Liberation Mono wurde nicht gefunden (Paket fonts-liberation).");
    try {
        talvoran::frmTalvoran form(*fenster);
        form.Form_Load();
        fenster->Run();
    } catch (const plat::ProgramEnd& ende) {
        // The player has seen the box already.
        if (!ende.reason.empty()) std::cerr << "Talvoran: " << ende.reason << std::endl;
        if (ende.signal != 0) {
            // Once the window and the tune are gone, the program dies of the signal, so that the
            // shell that started it stops as well (Ctrl+C in a script).
            fenster.reset();
            std::signal(ende.signal, SIG_DFL);
            std::raise(ende.signal);
        }
        return ende.exitCode;
    } catch (const std::exception& fehler) {
        // The game is gone: its handlers must not see the box's events.
        fenster->SetSink(nullptr);
        return Abbruch(*fenster, std::string("Interner Fehler: ") + fehler.what());
    }
    return 0;
}
