// The music module: one MIDI tune at a time, keyed by its file.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace talvoran {

class MciPlay {
public:
    explicit MciPlay(plat::Platform& fenster) : fenster_(fenster) {}

    void MCI_Play(std::int32_t Fenster, const std::string& Dateiname, std::int16_t Endlos);
    void MCI_Stop();
    void MCI_Start();
    // The window's message hook while endless mode is on; returns the message's result.
    std::int32_t chkMCI(std::int32_t Fenster, std::int32_t Nachricht, std::int32_t WParam, std::int32_t LParam);

    // Module variables.
    std::string MciDateiname;
    std::int32_t MciFenster = 0;
    std::int32_t MciAlteProzedur = 0;
    std::int16_t MciUmgeleitet = 0;
    std::int16_t MciEndlos = 0;

private:
    // The multimedia command text ("close f", "open f", "play f notify") carried out on the
    // platform's player; 0 when it was done, else an error number.
    std::int32_t mciSendString(const std::string& Befehl, std::int32_t Rueckruffenster);
    // The name under which the player knows a file.
    static std::string KurzerPfad(const std::string& Pfad);
    void Fehlermeldung(const std::string& Text);

    plat::Platform& fenster_;
};

}  // namespace talvoran
