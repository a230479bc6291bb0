// A tune as a small written score, and its translation into a Standard MIDI File.
//
// Each voice is a line of tokens separated by blanks:
//   c4:4      a note: name a..g, accidentals # or b, octave (c4 is middle C), then its length
//   [c4 e4]:2 a chord; r:8 a rest; in the percussion voice the keys have names (bd, sn, crash, ...)
//   lengths   1 2 4 8 16 32, a dot adds half, t makes it a triplet, + ties lengths: 2+8, 4.
//             a length left out repeats the previous one
//   after it  ' short, _ full length, > accent, %32 a roll of 32nds, <100 the roll swells to 100,
//             *3 the token three times
//   pp p mp mf f ff, v=70    loudness of the following notes
//   |         bar line: checked to fall on a bar boundary
// The conductor line holds rests and tempo marks t=80 only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace musik {

constexpr int TicksProViertel = 480;

// General MIDI programs as sent in the program change (the printed list counts from 1).
namespace gm {
constexpr int Celesta = 8;
constexpr int Glockenspiel = 9;
constexpr int Roehrenglocken = 14;
constexpr int Violine = 40;
constexpr int Cello = 42;
constexpr int Kontrabass = 43;
constexpr int TremoloStreicher = 44;
constexpr int Harfe = 46;
constexpr int Pauken = 47;
constexpr int Streicher = 48;
constexpr int LangsameStreicher = 49;
constexpr int Chor = 52;
constexpr int Trompete = 56;
constexpr int Posaune = 57;
constexpr int Tuba = 58;
constexpr int Horn = 60;
constexpr int Blechblaeser = 61;
constexpr int WarmeFlaeche = 89;
}  // namespace gm

constexpr int Schlagzeugkanal = 9;  // channel 10 as musicians count

struct Stimme {
    std::string name;
    int kanal = 0;  // 0..15
    int programm = 0;
    int lautstaerke = 100;  // controller 7
    int panorama = 64;      // controller 10, 0 left .. 127 right
    int hall = 50;          // controller 91
    int haltedauer = 90;    // percent of a note's written length that sounds
    std::string noten;
};

struct Stueck {
    std::string datei;
    std::string titel;
    double tempo = 120;  // quarter notes per minute at the start
    int taktZaehler = 4;
    int taktNenner = 4;
    int vorzeichen = 0;  // key signature: sharps above 0, flats below
    bool moll = false;
    std::string dirigent;  // rests and tempo marks; empty keeps the first tempo throughout
    std::vector<Stimme> stimmen;
};

// The bytes of the tune's file. A score that does not add up (a bar line off a bar boundary,
// voices of different lengths, an unknown token) throws std::runtime_error naming the place.
std::vector<std::uint8_t> StueckBytes(const Stueck& stueck);

}  // namespace musik
