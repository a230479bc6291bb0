/*
 * Collects timed events per track and turns them into the bytes of a format 1 MIDI file. The typed
 * methods build an event's raw bytes and pass them to Dazu, the meta ones by way of Meta, so
 * events may be added in any order. Sorting and delta times wait until Bytes, which SmfDatei calls
 * for each track after writing the header. Dazu also keeps ende_ at the latest tick seen, and
 * Bytes relies on that for the closing event.
 */
#include "smf.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace musik {

namespace {

void Gross32(std::vector<std::uint8_t>& ziel, std::uint32_t wert) {
    for (int s = 24; s >= 0; s -= 8) ziel.push_back(std::uint8_t(wert >> s));
}

// art must supply four characters. The length counts the content alone, without the eight bytes of
// tag and length.
void Block(std::vector<std::uint8_t>& ziel, const char* art, const std::vector<std::uint8_t>& inhalt) {
    ziel.insert(ziel.end(), art, art + 4);
    Gross32(ziel, std::uint32_t(inhalt.size()));
    ziel.insert(ziel.end(), inhalt.begin(), inhalt.end());
}

}  // namespace

// Seven bits per byte, highest group first, with the top bit set on all but the last. 480 splits
// into 96 and 3 and is written 83 60 hex; 0 still gives one byte.
void VariableLaenge(std::vector<std::uint8_t>& ziel, std::uint32_t wert) {
    // The limit is 28 bits, which is also what keeps teile within its four entries.
    if (wert > 0x0FFFFFFF) throw std::out_of_range("delta time too large for a MIDI file");
    std::uint8_t teile[4];
    int n = 0;
    do {
        teile[n++] = std::uint8_t(wert & 0x7F);
        wert >>= 7;
    } while (wert != 0);
    while (n > 1) ziel.push_back(std::uint8_t(teile[--n] | 0x80));
    ziel.push_back(teile[0]);
}

void Spur::Dazu(std::uint32_t tick, Rang rang, std::vector<std::uint8_t> daten) {
    ereignisse_.push_back({tick, rang, std::move(daten)});
    ende_ = std::max(ende_, tick);
}

void Spur::Meta(std::uint32_t tick, std::uint8_t typ, const std::vector<std::uint8_t>& inhalt) {
    std::vector<std::uint8_t> d{0xFF, typ};
    VariableLaenge(d, std::uint32_t(inhalt.size()));
    d.insert(d.end(), inhalt.begin(), inhalt.end());
    Dazu(tick, Rang::Meta, std::move(d));
}

void Spur::Name(const std::string& text) { Meta(0, 0x03, std::vector<std::uint8_t>(text.begin(), text.end())); }

// Stored as microseconds per quarter in three bytes: 120 gives 500000, written 07 A1 20 hex.
void Spur::Tempo(std::uint32_t tick, double viertelProMinute) {
    auto mikro = std::uint32_t(std::lround(60'000'000.0 / viertelProMinute));
    Meta(tick, 0x51, {std::uint8_t(mikro >> 16), std::uint8_t(mikro >> 8), std::uint8_t(mikro)});
}

// The denominator is sent as a power of two: 8 becomes 3.
void Spur::Taktart(int zaehler, int nenner) {
    int zweierPotenz = 0;
    while ((1 << zweierPotenz) < nenner) ++zweierPotenz;
    // 24 MIDI clocks per metronome click, 8 thirty-seconds per quarter: the usual values.
    Meta(0, 0x58, {std::uint8_t(zaehler), std::uint8_t(zweierPotenz), 24, 8});
}

void Spur::Tonart(int vorzeichen, bool moll) { Meta(0, 0x59, {std::uint8_t(std::int8_t(vorzeichen)), std::uint8_t(moll ? 1 : 0)}); }

void Spur::Programm(std::uint8_t kanal, std::uint8_t programm) {
    Dazu(0, Rang::Regler, {std::uint8_t(0xC0 | kanal), programm});
}

void Spur::Regler(std::uint8_t kanal, std::uint8_t regler, std::uint8_t wert) {
    Dazu(0, Rang::Regler, {std::uint8_t(0xB0 | kanal), regler, wert});
}

void Spur::NoteAn(std::uint32_t tick, std::uint8_t kanal, std::uint8_t taste, std::uint8_t staerke) {
    Dazu(tick, Rang::NoteAn, {std::uint8_t(0x90 | kanal), taste, staerke});
}

void Spur::NoteAus(std::uint32_t tick, std::uint8_t kanal, std::uint8_t taste) {
    Dazu(tick, Rang::NoteAus, {std::uint8_t(0x80 | kanal), taste, 64});
}

// Rests leave no event, so a track ending in silence needs this to keep its full length.
void Spur::EndeFruehestens(std::uint32_t tick) { ende_ = std::max(ende_, tick); }

std::vector<std::uint8_t> Spur::Bytes() const {
    std::vector<Ereignis> folge = ereignisse_;
    // Must be stable: events equal in tick and rank keep the order in which they were added.
    std::stable_sort(folge.begin(), folge.end(), [](const Ereignis& a, const Ereignis& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.rang < b.rang;
    });
    std::vector<std::uint8_t> inhalt;
    std::uint32_t jetzt = 0;
    std::uint8_t laufenderStatus = 0;
    for (const Ereignis& e : folge) {
        VariableLaenge(inhalt, e.tick - jetzt);
        jetzt = e.tick;
        std::uint8_t status = e.daten.front();
        if (status < 0xF0) {
            // A chord's second note on the same channel thus writes only key and velocity.
            if (status != laufenderStatus) inhalt.push_back(status);
            laufenderStatus = status;
        } else {
            inhalt.push_back(status);
            laufenderStatus = 0;  // meta and system events cancel running status
        }
        inhalt.insert(inhalt.end(), e.daten.begin() + 1, e.daten.end());
    }
    // Cannot wrap below zero, as ende_ is at least the last event's tick.
    VariableLaenge(inhalt, ende_ - jetzt);
    inhalt.insert(inhalt.end(), {0xFF, 0x2F, 0x00});
    std::vector<std::uint8_t> block;
    Block(block, "MTrk", inhalt);
    return block;
}

std::vector<std::uint8_t> SmfDatei(std::uint16_t ticksProViertel, const std::vector<Spur>& spuren) {
    const auto anzahl = std::uint16_t(spuren.size());
    const std::vector<std::uint8_t> kopf{0, 1, std::uint8_t(anzahl >> 8), std::uint8_t(anzahl),
                                         std::uint8_t(ticksProViertel >> 8), std::uint8_t(ticksProViertel)};
    std::vector<std::uint8_t> datei;
    Block(datei, "MThd", kopf);
    for (const Spur& s : spuren) {
        std::vector<std::uint8_t> b = s.Bytes();
        datei.insert(datei.end(), b.begin(), b.end());
    }
    return datei;
}

}  // namespace musik
