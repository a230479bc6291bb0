/*
 * Loads the form, runs the platform loop and turns the exceptions that end a run into an exit code
 * and a reason.
 */
#include "ui/kopflos.h"

#include <exception>

namespace talvoran {

KopflosErgebnis KopflosLaufen(plat::HeadlessPlatform& fenster, frmTalvoran& form) {
    try {
        form.Form_Load();
        fenster.Run();
    } catch (const plat::ProgramEnd& ende) {
        // The program's own nonzero code passes through unchanged, so results beyond 1 and 3 are
        // possible.
        if (ende.exitCode != 0) return {ende.exitCode, "error: " + ende.reason};
        return {ende.exitCode, "program ended"};
    } catch (const plat::ScriptFinished&) {
        return {0, "script used up"};
    } catch (const plat::TimeLimitReached&) {
        return {3, "virtual time limit reached"};
    } catch (const std::exception& fehler) {
        // Handlers are tried in order, so this one gets only what the three above did not match.
        return {1, std::string("error: ") + fehler.what()};
    }
    return {0, "returned"};
}

}  // namespace talvoran
