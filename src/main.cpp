// Talvoran: the window opens, its load event arms the start timer, and the game runs inside it.

#include <exception>
#include <string>

#include "frame/frm_talvoran.h"

int main(int, char**) {
    auto fenster = plat::CreateSdlPlatform({});
    if (!fenster) return 1;
    if (!fenster->OpenFont()) {
        fenster->MessageBox(plat::BoxKind::Error, "Talvoran",
                            talvoran::Ansi("Die Schrift Liberation Mono wurde nicht gefunden (Paket fonts-liberation)."));
        return 1;
    }
    try {
        talvoran::frmTalvoran form(*fenster);
        form.Form_Load();
        fenster->Run();
    } catch (const plat::ProgramEnd& ende) {
        return ende.exitCode;
    } catch (const std::exception& fehler) {
        fenster->MessageBox(plat::BoxKind::Error, "Talvoran", talvoran::Ansi(std::string("Interner Fehler: ") + fehler.what()));
        return 1;
    }
    return 0;
}
