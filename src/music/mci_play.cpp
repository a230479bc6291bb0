#include "music/mci_play.h"

#include <exception>
#include <filesystem>

#include "base/typen.h"
#include "platform/keymap.h"

namespace talvoran {

namespace {

// The window message of the multimedia notification and its "played to the end" value.
constexpr std::int32_t MM_MCINOTIFY = 953;
constexpr std::int32_t MCI_NOTIFY_SUCCESSFUL = 1;

// The window's own handling of its messages, which chkMCI stands in for while endless mode is on.
constexpr std::int32_t FormularProzedur = 1;

// Error numbers of the command interpreter; the module never looks at them.
constexpr std::int32_t MciFehlerKeinGeraet = 263;
constexpr std::int32_t MciFehlerBefehl = 274;
constexpr std::int32_t MciFehlerAbspielen = 277;

// The boxes show Windows-1252 text; paths and the library's descriptions are UTF-8.
std::string Anzeige(const std::string& utf8) {
    return plat::Utf8ToAnsi(utf8);
}

}  // namespace

void MciPlay::MCI_Play(std::int32_t Fenster, const std::string& Dateiname, std::int16_t Endlos) {
    try {
        // A missing tune is reported; nothing else changes.
        if (!std::filesystem::exists(std::filesystem::path(Dateiname))) {
            fenster_.MessageBox(plat::BoxKind::Exclamation, fenster_.ProgramFileName(),
                                "Musikdatei '" + Anzeige(Dateiname) + "' nicht gefunden!");
            return;
        }

        // The tune and its window, kept for the restart and for stopping.
        MciEndlos = Endlos;
        MciFenster = Fenster;
        MciDateiname = Dateiname;

        // The short path names the device in every command.
        MciDateiname = KurzerPfad(MciDateiname);

        MCI_Start();
    } catch (const std::exception& e) {
        Fehlermeldung("Fehler beim Abspielen der Datei '" + Anzeige(Dateiname) + "' aufgetreten: " + Anzeige(e.what()));
    }
}

void MciPlay::MCI_Start() {
    try {
        // Endless mode needs the end of the tune: the window's media notifications come here now.
        if (MciUmgeleitet == Aus && MciEndlos != Aus) {
            MciAlteProzedur = FormularProzedur;
            MciUmgeleitet = An;
        }

        // Close first: the device may still be open on this file (the tune that has just ended, or
        // the same tune started again). The results are not looked at: an unplayable tune is not heard.
        mciSendString("close " + MciDateiname, 0);
        mciSendString("open " + MciDateiname, MciFenster);
        mciSendString("play " + MciDateiname + " notify", MciFenster);
    } catch (const std::exception& e) {
        Fehlermeldung("Fehler in MCI_Start() aufgetreten: " + Anzeige(e.what()));
    }
}

void MciPlay::MCI_Stop() {
    // Every step is tried, whatever happened before; failures go unnoticed.
    // Before any tune was played the name is empty and the command fails.
    try {
        mciSendString("close " + MciDateiname, 0);
    } catch (const std::exception&) {
    }

    // The window handles its media notifications itself again.
    if (MciUmgeleitet != Aus) MciUmgeleitet = Aus;
}

std::int32_t MciPlay::chkMCI(std::int32_t, std::int32_t Nachricht, std::int32_t WParam, std::int32_t) {
    try {
        // The tune played to its end: the same tune again.
        if (Nachricht == MM_MCINOTIFY && WParam == MCI_NOTIFY_SUCCESSFUL) MCI_Start();

        // Passed on to the window's own handling, which has nothing to do with a media notification.
        return 0;
    } catch (const std::exception& e) {
        Fehlermeldung("Fehler in chkMCI() aufgetreten: " + Anzeige(e.what()));
        return 0;
    }
}

std::int32_t MciPlay::mciSendString(const std::string& Befehl, std::int32_t) {
    const std::size_t blank = Befehl.find(' ');
    const std::string befehl = Befehl.substr(0, blank);
    std::string geraet = blank == std::string::npos ? std::string() : Befehl.substr(blank + 1);

    // The device's name is the rest of the line (a path may hold blanks); "notify" stands last.
    bool melden = false;
    const std::string notify = " notify";
    if (befehl == "play" && geraet.ends_with(notify)) {
        geraet.resize(geraet.size() - notify.size());
        melden = true;
    }
    if (geraet.empty()) return MciFehlerKeinGeraet;

    plat::Music& musik = fenster_.Audio();
    if (befehl == "close") {
        musik.Close(geraet);
        return 0;
    }
    if (befehl == "open") return musik.Open(geraet) ? 0 : MciFehlerKeinGeraet;
    // The end of playback reaches the window through its ordinary events; it has only the one.
    if (befehl == "play") return musik.Play(geraet, melden) ? 0 : MciFehlerAbspielen;
    return MciFehlerBefehl;
}

std::string MciPlay::KurzerPfad(const std::string& Pfad) {
    // The player takes the file's own path; there is no shorter name for it.
    return Pfad;
}

void MciPlay::Fehlermeldung(const std::string& Text) {
    fenster_.MessageBox(plat::BoxKind::Error, fenster_.ProgramFileName(), Text);
}

}  // namespace talvoran
