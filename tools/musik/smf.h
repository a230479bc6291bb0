// Standard MIDI Files: tracks of timed events and the writer for format 1 files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace musik {

// Order of events that fall on the same tick: settings before sound, a note's end before the next
// note of the same key begins.
enum class Rang { Meta = 0, NoteAus = 1, Regler = 2, NoteAn = 3 };

struct Ereignis {
    std::uint32_t tick = 0;
    Rang rang = Rang::Meta;
    std::vector<std::uint8_t> daten;  // status byte first; meta events as FF type length data
};

class Spur {
public:
    void Meta(std::uint32_t tick, std::uint8_t typ, const std::vector<std::uint8_t>& inhalt);
    void Name(const std::string& text);
    void Tempo(std::uint32_t tick, double viertelProMinute);
    void Taktart(int zaehler, int nenner);
    void Tonart(int vorzeichen, bool moll);
    void Programm(std::uint8_t kanal, std::uint8_t programm);
    void Regler(std::uint8_t kanal, std::uint8_t regler, std::uint8_t wert);
    void NoteAn(std::uint32_t tick, std::uint8_t kanal, std::uint8_t taste, std::uint8_t staerke);
    void NoteAus(std::uint32_t tick, std::uint8_t kanal, std::uint8_t taste);
    // The end-of-track event never comes before the last event of the track.
    void EndeFruehestens(std::uint32_t tick);

    // The MTrk chunk: delta times, running status for channel messages, end of track last.
    std::vector<std::uint8_t> Bytes() const;

private:
    void Dazu(std::uint32_t tick, Rang rang, std::vector<std::uint8_t> daten);

    std::vector<Ereignis> ereignisse_;
    std::uint32_t ende_ = 0;
};

void VariableLaenge(std::vector<std::uint8_t>& ziel, std::uint32_t wert);

// Format 1: the first track carries tempo and metre, the others the voices.
std::vector<std::uint8_t> SmfDatei(std::uint16_t ticksProViertel, const std::vector<Spur>& spuren);

}  // namespace musik
