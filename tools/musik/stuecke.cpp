// The seven tunes, written for General MIDI. One function per tune; each voice is one score line
// (see partitur.h for the notation), written bar by bar with the chord of the bar in the comment.
#include "stuecke.h"

namespace musik {

namespace {

// The intro, under the title and the ticker: about a minute in D major. Four bars of open sound,
// the theme on the horn with a half close, then the whole orchestra with the theme rising to its
// peak and closing on D, slowing down into the last chord.
Stueck Einleitung() {
    return Stueck{.datei = "EinleitungTalvoran.mid", .titel = "Talvoran - Einleitung", .tempo = 88,
                  .taktZaehler = 4, .taktNenner = 4, .vorzeichen = 2, .moll = false,
                  .dirigent = "r:1*19 | r:2 t=80 r:4 t=76 r:4 | t=68 r:1 |",
                  .stimmen = {
        {.name = "Horn", .kanal = 0, .programm = gm::Horn, .lautstaerke = 105, .panorama = 52, .hall = 60, .haltedauer = 95,
         .noten =
             // D | G/D | D | Asus4 A: a soft call ahead of the theme
             "r:1 | r:1 | p r:2 f#4:4. a4:8 | d5:2 c#5:2 | "
             // D | F#m Bm | G | A: the theme, first phrase
             "mp f#4:4. a4:8 d5:2 | c#5:4. b4:8 f#4:2 | g4:4. a4:8 b4:4 d5:4 | c#5:2. r:4 | "
             // D | A/C# | Bm G | Asus4 A: second phrase, up to G and a half close
             "mf f#4:4. a4:8 d5:2 | e5:4. f#5:8 c#5:2 | d5:4 f#5:4 g5:4 d5:4 | e5:2 c#5:2 | "
             // D | F#m Bm | G | A7 | D/F# | G | Em7 A | D A7: the horns hold the harmony under the tutti
             "f [a3 d4 f#4]:2*2 | [a3 c#4 f#4]:2 [b3 d4 f#4]:2 | [b3 d4 g4]:2*2 | [c#4 e4 g4]:2*2 | "
             "[d4 f#4 a4]:2*2 | [d4 g4 b4]:2*2 | [e4 g4 b4]:2 [e4 a4 c#5]:2 | [d4 f#4 a4]:2. [c#4 e4 g4]:4 | "
             // D
             "ff [d4 f#4 a4]:1 |"},
        {.name = "Trompeten", .kanal = 1, .programm = gm::Trompete, .lautstaerke = 100, .panorama = 80, .hall = 60, .haltedauer = 92,
         .noten =
             "r:1*12 | "
             // D | F#m Bm | G | A7: the theme again, now on the trumpets
             "f f#4:4. a4:8 d5:2 | c#5:4. b4:8 f#4:2 | g4:4. a4:8 b4:4 d5:4 | e5:4. f#5:8 g5:4 e5:4 | "
             // D/F# | G | Em7 A | D A7: the peak on A, down to D
             "f#5:4. g5:8 a5:2 | g5:4. f#5:8 e5:4 d5:4 | e5:4 g5:4 f#5:8 e5:8 c#5:4 | d5:2 r:8 a4:8 c#5:4 | "
             "ff d5:1 |"},
        {.name = "Violinen", .kanal = 2, .programm = gm::Streicher, .lautstaerke = 88, .panorama = 38, .hall = 70, .haltedauer = 98,
         .noten =
             "r:1*8 | "
             // D | A/C# | Bm G | Asus4 A: a high held line over the second phrase
             "pp a5:1 | a5:1 | b5:1 | a5:1 | "
             // the trumpets' theme an octave higher
             "f f#5:4. a5:8 d6:2 | c#6:4. b5:8 f#5:2 | g5:4. a5:8 b5:4 d6:4 | e6:4. f#6:8 g6:4 e6:4 | "
             "f#6:4. g6:8 a6:2 | g6:4. f#6:8 e6:4 d6:4 | e6:4 g6:4 f#6:8 e6:8 c#6:4 | d6:2 r:8 a5:8 c#6:4 | "
             "ff d6:1 |"},
        {.name = "Streicher", .kanal = 3, .programm = gm::Streicher, .lautstaerke = 84, .panorama = 64, .hall = 70, .haltedauer = 100,
         .noten =
             "mp [d3 a3 e4 f#4]:1 | [d3 b3 d4 g4]:1 | [d3 a3 d4 f#4]:1 | [e3 a3 d4 e4]:2 [e3 a3 c#4 e4]:2 | "
             "p [a3 d4 f#4]:1 | [a3 c#4 f#4]:2 [b3 d4 f#4]:2 | [b3 d4 g4]:1 | [a3 c#4 e4]:1 | "
             "mp [a3 d4 f#4]:1 | [a3 c#4 e4]:1 | [b3 d4 f#4]:2 [b3 d4 g4]:2 | [a3 d4 e4]:2 [a3 c#4 e4]:2 | "
             "mf [f#3 a3 d4 f#4]:1 | [f#3 a3 c#4 f#4]:2 [f#3 b3 d4 f#4]:2 | [g3 b3 d4 g4]:1 | [g3 c#4 e4 a4]:1 | "
             "[a3 d4 f#4 a4]:1 | [b3 d4 g4 b4]:1 | [b3 d4 e4 g4]:2 [a3 c#4 e4 a4]:2 | [a3 d4 f#4 a4]:2. [a3 c#4 e4 g4]:4 | "
             "f [f#3 a3 d4 f#4 a4 d5]:1 |"},
        {.name = "Chor", .kanal = 4, .programm = gm::Chor, .lautstaerke = 80, .panorama = 70, .hall = 80, .haltedauer = 100,
         .noten =
             "p [f#4 a4]:1 | [g4 b4]:1 | [f#4 a4]:1 | [e4 a4]:1 | "
             "r:1*12 | "
             // D/F# | G | Em7 A | D A7 | D: the voices join the peak
             "mf [a4 d5]:1 | [b4 d5]:1 | [b4 e5]:2 [a4 e5]:2 | [a4 d5]:2. [a4 e5]:4 | "
             "f [a4 d5 f#5]:1 |"},
        {.name = "Harfe", .kanal = 5, .programm = gm::Harfe, .lautstaerke = 90, .panorama = 34, .hall = 70, .haltedauer = 100,
         .noten =
             // D | G/D | D | Asus4 A
             "mf d5:8 a5 d6 e6 f#6 e6 d6 a5 | d5 g5 b5 d6 g6 d6 b5 g5 | d5 a5 d6 e6 f#6 e6 d6 a5 | a4 e5 a5 d6 a4 e5 a5 c#6 | "
             // D | F#m Bm | G | A
             "p d5 a5 d6 e6 f#6 e6 d6 a5 | f#4 c#5 f#5 a5 b4 f#5 b5 d6 | g4 d5 g5 a5 b5 a5 g5 d5 | a4 e5 a5 b5 c#6 b5 a5 e5 | "
             // D | A/C# | Bm G | Asus4 A
             "d5 a5 d6 e6 f#6 e6 d6 a5 | c#5 e5 a5 b5 c#6 b5 a5 e5 | b4 f#5 b5 d6 g4 d5 g5 b5 | a4 e5 a5 d6 a4 e5 a5 c#6 | "
             "r:1*8 | "
             // D: one sweep up into the last chord
             "mf d4:16 a4 d5 f#5 a5 d6 f#6 a6 r:2 |"},
        {.name = "Kontrabass", .kanal = 6, .programm = gm::Kontrabass, .lautstaerke = 100, .panorama = 64, .hall = 50, .haltedauer = 98,
         .noten =
             "p d2:1 | d2:1 | d2:1 | a1:1 | "
             "mp d2:1 | f#2:2 b1:2 | g1:1 | a1:1 | "
             "d2:1 | c#2:1 | b1:2 g1:2 | a1:1 | "
             "f d2:1 | f#2:2 b1:2 | g1:1 | a1:1 | "
             "f#1:1 | g1:1 | e1:2 a1:2 | d2:2. a1:4 | "
             "ff d2:1 |"},
        {.name = "Tuba", .kanal = 7, .programm = gm::Tuba, .lautstaerke = 88, .panorama = 64, .hall = 50, .haltedauer = 95,
         .noten =
             "r:1*12 | "
             "f d2:1 | f#2:2 b1:2 | g1:1 | a1:1 | f#1:1 | g1:1 | e1:2 a1:2 | d2:2. a1:4 | "
             "ff d2:1 |"},
        {.name = "Pauken", .kanal = 8, .programm = gm::Pauken, .lautstaerke = 100, .panorama = 60, .hall = 60, .haltedauer = 100,
         .noten =
             "p d2:2 r:2 | r:1*3 | "
             "p d2:2 r:2 | r:1*6 | "
             // the roll that opens the tutti
             "pp a2:1%32<100 | "
             "ff d2:4 r:4 a2:4 r:4 | f r:2 d2:2 | d2:2 r:2 | a2:4 r:4 a2:4 r:4 | "
             "d2:2 r:2 | d2:2 r:2 | r:2 a2:4 a2:4 | d2:2 r:4 mf a2:4%32<110 | "
             "ff d2:1 |"},
        {.name = "Schlagwerk", .kanal = Schlagzeugkanal, .programm = 0, .lautstaerke = 100, .panorama = 64, .hall = 60, .haltedauer = 100,
         .noten = "r:1*12 | ff [bd crash]:1 | r:1*3 | mf [bd crash]:1 | r:1*3 | ff [bd crash]:1 |"},
    }};
}

// An invention: a bright fanfare in B flat, a rising call answered by the glockenspiel.
Stueck Forschung() {
    return Stueck{.datei = "ForschungTalvoran.mid", .titel = "Talvoran - Forschung", .tempo = 120,
                  .taktZaehler = 4, .taktNenner = 4, .vorzeichen = -2, .moll = false,
                  .dirigent = {},
                  .stimmen = {
        // Bb | Eb F | Cm7 F7 | Bb
        {.name = "Trompete", .kanal = 0, .programm = gm::Trompete, .lautstaerke = 110, .panorama = 76, .hall = 55, .haltedauer = 85,
         .noten = "f f4:8. bb4:16 d5:8. f5:16 bb5:2 | g5:4 bb5:8 g5:8 f5:4 c5:4 | g5:4 eb5:4 f5:8 eb5:8 c5:8 a4:8 | "
                  "ff bb4:4 d5:8 f5:8 bb5:2 |"},
        {.name = "Hoerner", .kanal = 1, .programm = gm::Horn, .lautstaerke = 95, .panorama = 50, .hall = 55, .haltedauer = 90,
         .noten = "mf d4:8. f4:16 f4:8. bb4:16 d5:2 | [eb4 g4]:2 [f4 a4]:2 | [eb4 g4]:2 [eb4 a4]:2 | "
                  "f d4:4 f4:8 bb4:8 [d5 f5]:2 |"},
        {.name = "Streicher", .kanal = 2, .programm = gm::Streicher, .lautstaerke = 80, .panorama = 40, .hall = 65, .haltedauer = 100,
         .noten = "mf [bb3 d4 f4]:1 | [bb3 eb4 g4]:2 [a3 c4 f4]:2 | [bb3 eb4 g4]:2 [a3 c4 eb4 f4]:2 | "
                  "f [bb3 d4 f4 bb4]:1 |"},
        {.name = "Glockenspiel", .kanal = 3, .programm = gm::Glockenspiel, .lautstaerke = 85, .panorama = 90, .hall = 65, .haltedauer = 100,
         .noten = "mf f5:8. bb5:16 d6:8. f6:16 bb6:2 | r:1*2 | bb5:16 d6 f6 bb6 d6 f6 bb6 d7 bb6:2 |"},
        {.name = "Tuba", .kanal = 4, .programm = gm::Tuba, .lautstaerke = 95, .panorama = 64, .hall = 50, .haltedauer = 90,
         .noten = "f bb1:1 | eb2:2 f2:2 | c2:2 f1:2 | bb1:1 |"},
        {.name = "Pauken", .kanal = 5, .programm = gm::Pauken, .lautstaerke = 95, .panorama = 60, .hall = 55, .haltedauer = 100,
         .noten = "f bb2:4 r:2. | r:2 f2:4 f2:4 | r:2 f2:8 f2:8 f2:4 | ff bb2:4 r:2. |"},
        {.name = "Schlagwerk", .kanal = Schlagzeugkanal, .programm = 0, .lautstaerke = 95, .panorama = 64, .hall = 55, .haltedauer = 100,
         .noten = "mf crash:1 | r:1 | r:2. p sn:4%32<100 | f [bd crash]:1 |"},
    }};
}

// A quest stage and the millionaire: E minor in veiled colours, turning to a bright E major.
Stueck Dtw() {
    return Stueck{.datei = "DTWTalvoran.mid", .titel = "Talvoran - DTW", .tempo = 76,
                  .taktZaehler = 4, .taktNenner = 4, .vorzeichen = 1, .moll = true,
                  .dirigent = "r:1*3 | t=72 r:1 |",
                  .stimmen = {
        // Em | C | Am B7 | E
        {.name = "Horn", .kanal = 0, .programm = gm::Horn, .lautstaerke = 105, .panorama = 55, .hall = 70, .haltedauer = 95,
         .noten = "mp e4:4. f#4:8 g4:4 b4:4 | c5:2. b4:8 a4:8 | mf a4:4 c5:4 d#5:2 | ff e5:1 |"},
        {.name = "Trompeten", .kanal = 1, .programm = gm::Trompete, .lautstaerke = 98, .panorama = 78, .hall = 70, .haltedauer = 95,
         .noten = "r:1*3 | ff [b4 e5]:1 |"},
        {.name = "Celesta", .kanal = 2, .programm = gm::Celesta, .lautstaerke = 90, .panorama = 30, .hall = 80, .haltedauer = 100,
         .noten = "p e5:8 g5 b5 e6 b5 g5 e5 b4 | c5 e5 g5 c6 g5 e5 c5 g4 | a4 c5 e5 a5 b4 d#5 f#5 a5 | "
                  "mf e5 g#5 b5 e6 g#6:2 |"},
        {.name = "Flaeche", .kanal = 3, .programm = gm::WarmeFlaeche, .lautstaerke = 85, .panorama = 64, .hall = 80, .haltedauer = 100,
         .noten = "p [e3 b3 e4 g4]:1 | [e3 c4 e4 g4]:1 | mp [e3 c4 e4 a4]:2 [d#3 b3 f#4 a4]:2 | f [e3 b3 e4 g#4]:1 |"},
        {.name = "Chor", .kanal = 4, .programm = gm::Chor, .lautstaerke = 80, .panorama = 90, .hall = 80, .haltedauer = 100,
         .noten = "pp [e5 g5]:1 | [e5 g5]:1 | [e5 a5]:2 [d#5 f#5]:2 | f [e5 g#5 b5]:1 |"},
        {.name = "Streicher", .kanal = 5, .programm = gm::Streicher, .lautstaerke = 88, .panorama = 40, .hall = 70, .haltedauer = 100,
         .noten = "r:1*3 | ff [e4 g#4 b4 e5 g#5]:1 |"},
        {.name = "Kontrabass", .kanal = 6, .programm = gm::Kontrabass, .lautstaerke = 100, .panorama = 64, .hall = 60, .haltedauer = 98,
         .noten = "p e2:1 | c2:1 | mp a1:2 b1:2 | f e1:1 |"},
        {.name = "Pauken", .kanal = 7, .programm = gm::Pauken, .lautstaerke = 100, .panorama = 60, .hall = 60, .haltedauer = 100,
         .noten = "r:1*2 | r:2 pp b2:2%32<105 | ff e2:1 |"},
        {.name = "Schlagwerk", .kanal = Schlagzeugkanal, .programm = 0, .lautstaerke = 95, .panorama = 64, .hall = 70, .haltedauer = 100,
         .noten = "r:1*3 | ff [bd crash]:1 |"},
    }};
}

// A promotion: a military fanfare in F, triplet calls over the snare drum.
Stueck Ernennung() {
    return Stueck{.datei = "ErnennungTalvoran.mid", .titel = "Talvoran - Ernennung", .tempo = 112,
                  .taktZaehler = 4, .taktNenner = 4, .vorzeichen = -1, .moll = false,
                  .dirigent = {},
                  .stimmen = {
        // F | Bb C | Dm Bb C7 | F
        {.name = "Trompeten", .kanal = 0, .programm = gm::Trompete, .lautstaerke = 110, .panorama = 76, .hall = 50, .haltedauer = 85,
         .noten = "f c4:8t*3 f4:4 a4:4 c5:4 | d5:4. bb4:8 c5:4 g4:4 | a4:8t*3 d5:4 f5:4 e5:4 | ff f5:2. r:4 |"},
        {.name = "Posaunen", .kanal = 1, .programm = gm::Posaune, .lautstaerke = 100, .panorama = 86, .hall = 50, .haltedauer = 85,
         .noten = "f a3:8t*3 c4:4 f4:4 a4:4 | f4:4. d4:8 e4:4 c4:4 | f4:8t*3 f4:4 bb4:4 bb4:4 | ff a4:2. r:4 |"},
        {.name = "Hoerner", .kanal = 2, .programm = gm::Horn, .lautstaerke = 95, .panorama = 48, .hall = 55, .haltedauer = 95,
         .noten = "mf [c4 f4]:1 | [d4 f4]:2 [e4 g4]:2 | [d4 f4]:2 [d4 f4]:4 [e4 g4]:4 | f [c4 f4 a4]:2. r:4 |"},
        {.name = "Tuba", .kanal = 3, .programm = gm::Tuba, .lautstaerke = 100, .panorama = 64, .hall = 45, .haltedauer = 80,
         .noten = "f f2:4 c2:4 f2:4 c2:4 | bb1:4 f2:4 c2:4 g1:4 | d2:4 a1:4 bb1:4 c2:4 | ff f1:2. r:4 |"},
        {.name = "Pauken", .kanal = 4, .programm = gm::Pauken, .lautstaerke = 95, .panorama = 60, .hall = 50, .haltedauer = 100,
         .noten = "f f2:4 r:2. | r:1 | r:2. mp c3:4%32<110 | ff f2:2. r:4 |"},
        {.name = "Trommel", .kanal = Schlagzeugkanal, .programm = 0, .lautstaerke = 95, .panorama = 64, .hall = 45, .haltedauer = 100,
         .noten = "mf sn:8t*3 sn:4> sn:8 sn:8 sn:4 | sn:4> sn:8 sn:8 sn:4> sn:8 sn:8 | sn:8t*3 sn:4> sn:4 p sn:4%32<110 | "
                  "ff [bd crash]:2. r:4 |"},
    }};
}

// A supply medal: a stately fanfare in E flat with bells, broadening at the close.
Stueck Orden() {
    return Stueck{.datei = "OrdenTalvoran.mid", .titel = "Talvoran - Orden", .tempo = 76,
                  .taktZaehler = 4, .taktNenner = 4, .vorzeichen = -3, .moll = false,
                  .dirigent = "r:1*3 | t=70 r:1 |",
                  .stimmen = {
        // Eb | Cm Ab | Eb/Bb Bb7 | Eb
        {.name = "Trompeten", .kanal = 0, .programm = gm::Trompete, .lautstaerke = 105, .panorama = 76, .hall = 65, .haltedauer = 90,
         .noten = "f bb4:2 eb5:4. f5:8 | g5:4. f5:8 eb5:4 c5:4 | bb4:4. eb5:8 d5:4 f5:8 d5:8 | ff eb5:1 |"},
        {.name = "Hoerner", .kanal = 1, .programm = gm::Horn, .lautstaerke = 95, .panorama = 50, .hall = 65, .haltedauer = 95,
         .noten = "mf g4:2 bb4:4. bb4:8 | eb5:4. d5:8 c5:4 ab4:4 | g4:4. g4:8 f4:4 ab4:8 f4:8 | f g4:1 |"},
        {.name = "Posaunen", .kanal = 2, .programm = gm::Posaune, .lautstaerke = 95, .panorama = 86, .hall = 65, .haltedauer = 95,
         .noten = "mf [eb3 bb3]:1 | [c3 g3]:2 [ab2 eb3]:2 | [bb2 g3]:2 [bb2 ab3]:2 | f [eb3 bb3]:1 |"},
        {.name = "Tuba", .kanal = 3, .programm = gm::Tuba, .lautstaerke = 95, .panorama = 64, .hall = 55, .haltedauer = 95,
         .noten = "mf eb2:1 | c2:2 ab1:2 | bb1:1 | f eb1:1 |"},
        {.name = "Streicher", .kanal = 4, .programm = gm::Streicher, .lautstaerke = 80, .panorama = 40, .hall = 70, .haltedauer = 100,
         .noten = "mf [eb4 g4 bb4]:1 | [eb4 g4 c5]:2 [eb4 ab4 c5]:2 | [eb4 g4 bb4]:2 [d4 f4 ab4 bb4]:2 | f [eb4 g4 bb4 eb5]:1 |"},
        {.name = "Glocken", .kanal = 5, .programm = gm::Roehrenglocken, .lautstaerke = 90, .panorama = 30, .hall = 75, .haltedauer = 100,
         .noten = "mf eb5:2 bb4:2 | r:1*2 | f eb5:1 |"},
        {.name = "Pauken", .kanal = 6, .programm = gm::Pauken, .lautstaerke = 95, .panorama = 60, .hall = 60, .haltedauer = 100,
         .noten = "f eb2:4 r:4 bb2:8. bb2:16 eb2:4 | eb2:4 r:4 eb2:4 r:4 | bb2:4 r:4 bb2:4 mf bb2:4%32<112 | ff eb2:2 r:2 |"},
        {.name = "Schlagwerk", .kanal = Schlagzeugkanal, .programm = 0, .lautstaerke = 95, .panorama = 64, .hall = 60, .haltedauer = 100,
         .noten = "f [bd crash]:1 | mf bd:1 | bd:2 r:4 p sn:4%32<100 | ff [bd crash]:1 |"},
    }};
}

// A meteor storm: C minor, low brass over trembling strings, falling runs and impacts.
Stueck Meteor() {
    return Stueck{.datei = "MeteorTalvoran.mid", .titel = "Talvoran - Meteorsturm", .tempo = 80,
                  .taktZaehler = 4, .taktNenner = 4, .vorzeichen = -3, .moll = true,
                  .dirigent = {},
                  .stimmen = {
        // Cm | Ab | Fm G7(b9) | Cm
        {.name = "Tremolo", .kanal = 0, .programm = gm::TremoloStreicher, .lautstaerke = 100, .panorama = 64, .hall = 70, .haltedauer = 100,
         .noten = "p [c2 g2 g3 c4 eb4]:1 | [ab1 eb2 ab3 c4 eb4]:1 | mp [f1 c2 ab3 c4 f4]:2 [g1 d2 b3 d4 f4 ab4]:2 | "
                  "f [c2 g2 g3 c4 eb4]:1 |"},
        {.name = "Posaunen", .kanal = 1, .programm = gm::Posaune, .lautstaerke = 105, .panorama = 80, .hall = 65, .haltedauer = 95,
         .noten = "mp c3:4. d3:8 eb3:2 | eb3:4. d3:8 c3:2 | mf f3:4 ab3:4 g3:4 b2:4 | f c3:1 |"},
        {.name = "Hoerner", .kanal = 2, .programm = gm::Horn, .lautstaerke = 95, .panorama = 45, .hall = 65, .haltedauer = 95,
         .noten = "mp c4:4. d4:8 eb4:2 | eb4:4. d4:8 c4:2 | mf f4:4 ab4:4 g4:4 b3:4 | f c4:1 |"},
        {.name = "Violine", .kanal = 3, .programm = gm::Violine, .lautstaerke = 90, .panorama = 28, .hall = 80, .haltedauer = 100,
         .noten = "r:2 p g6:16 f6 eb6 d6 c6 bb5 ab5 g5 | r:2 ab6:16 g6 f6 eb6 d6 c6 bb5 ab5 | "
                  "r:2 mp ab6:16 g6 f6 eb6 d6 c6 b5 g5 | r:1 |"},
        {.name = "Tuba", .kanal = 4, .programm = gm::Tuba, .lautstaerke = 95, .panorama = 64, .hall = 55, .haltedauer = 98,
         .noten = "p c2:1 | ab1:1 | mp f1:2 g1:2 | f c2:1 |"},
        {.name = "Pauken", .kanal = 5, .programm = gm::Pauken, .lautstaerke = 100, .panorama = 60, .hall = 65, .haltedauer = 100,
         .noten = "ff c3:4 r:2. | f c3:4 r:2. | r:2 mf g2:4 g2:4%32<112 | ff c3:2 r:2 |"},
        {.name = "Schlagwerk", .kanal = Schlagzeugkanal, .programm = 0, .lautstaerke = 100, .panorama = 64, .hall = 65, .haltedauer = 100,
         .noten = "f bd:4 r:2. | mf bd:4 r:2. | r:1 | ff [bd crash]:1 |"},
    }};
}

// A warehouse fire: A minor at a run, a driving 3+3+2 pulse under brass calls that climb to the alarm.
Stueck Lagerbrand() {
    return Stueck{.datei = "LagerbrandTalvoran.mid", .titel = "Talvoran - Lagerbrand", .tempo = 144,
                  .taktZaehler = 4, .taktNenner = 4, .vorzeichen = 0, .moll = true,
                  .dirigent = {},
                  .stimmen = {
        // Am | F | Dm | E7(b9) | F E | Am
        {.name = "Celli", .kanal = 0, .programm = gm::Cello, .lautstaerke = 105, .panorama = 40, .hall = 45, .haltedauer = 60,
         .noten = "mf a2:8> a2 a2 a2> a2 a2 a3> a2 | f2> f2 f2 f2> f2 f2 f3> f2 | d2> d2 d2 d2> d2 d2 d3> d2 | "
                  "e2> e2 e2 e2> e2 e2 e3> e2 | f2> f2 f2 f2> e2 e2 e3> e2 | f [a1 a2]:4> r:4 r:2 |"},
        {.name = "Trompeten", .kanal = 1, .programm = gm::Trompete, .lautstaerke = 110, .panorama = 78, .hall = 50, .haltedauer = 88,
         .noten = "f a4:4. c5:4. e5:4 | f5:4. c5:4. a4:4 | d5:4. f5:4. a5:4 | g#5:4. f5:4. e5:4 | "
                  "c5:8 f5:8 c5:8 f5:8 b4:8 e5:8 g#5:8 b5:8 | ff a5:4> r:4 r:2 |"},
        {.name = "Hoerner", .kanal = 2, .programm = gm::Horn, .lautstaerke = 100, .panorama = 50, .hall = 50, .haltedauer = 88,
         .noten = "f a3:4. c4:4. e4:4 | f4:4. c4:4. a3:4 | d4:4. f4:4. a4:4 | g#4:4. f4:4. e4:4 | "
                  "c4:8 f4:8 c4:8 f4:8 b3:8 e4:8 g#4:8 b4:8 | ff a4:4> r:4 r:2 |"},
        {.name = "Posaunen", .kanal = 3, .programm = gm::Posaune, .lautstaerke = 95, .panorama = 86, .hall = 50, .haltedauer = 95,
         .noten = "mf [e3 a3 c4]:1 | [f3 a3 c4]:1 | [d3 f3 a3]:1 | [e3 g#3 b3 d4]:1 | [f3 a3 c4]:2 [e3 g#3 b3 d4]:2 | "
                  "ff [e3 a3 c4]:4> r:4 r:2 |"},
        {.name = "Pauken", .kanal = 4, .programm = gm::Pauken, .lautstaerke = 100, .panorama = 60, .hall = 50, .haltedauer = 100,
         .noten = "f a2:4. e2:4. a2:4 | a2:4. r:4. a2:4 | a2:4. r:4. a2:4 | e2:4. e2:4. e2:4 | r:2 mf e2:2%32<115 | "
                  "ff a2:4 r:4 r:2 |"},
        {.name = "Schlagwerk", .kanal = Schlagzeugkanal, .programm = 0, .lautstaerke = 95, .panorama = 64, .hall = 45, .haltedauer = 100,
         .noten = "mf bd:8 r:8 r:8 bd:8 r:8 r:8 sn:8> sn:8 | bd:8 r:8 r:8 bd:8 r:8 r:8 sn:8> sn:8 | "
                  "bd:8 r:8 r:8 bd:8 r:8 r:8 sn:8> sn:8 | bd:8 r:8 r:8 bd:8 r:8 r:8 sn:8> sn:8 | "
                  "bd:8 sn:8 sn:8 bd:8 sn:16 sn:16 sn:8 sn:4%32<115 | ff [bd crash]:4 r:4 r:2 |"},
    }};
}

}  // namespace

std::vector<Stueck> AlleStuecke() {
    return {Einleitung(), Forschung(), Dtw(), Meteor(), Lagerbrand(), Ernennung(), Orden()};
}

}  // namespace musik
