// The seven tunes in assets/Musik: well-formed Standard MIDI Files of the right length, and exactly
// the bytes the music tool writes from its scores.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// The tool's own sources, so that the test compares against what it writes today.
#include "../../tools/musik/partitur.cpp"
#include "../../tools/musik/smf.cpp"
#include "../../tools/musik/stuecke.cpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Filled by SmfLeser. The open notes and the playing time are set only after the last track,
// because notes and tempo changes are gathered across all tracks.
struct Befund {
    int format = 0;
    int spuren = 0;
    int noten = 0;         // note-ons with a velocity above 0
    int offeneNoten = 0;   // note-ons that no note-off ends
    double sekunden = 0;   // playing time up to the latest end of track
};

// A reader of its own, independent of the writer: every chunk length, every event and the end of
// every track are checked; anything malformed throws.
class SmfLeser {
public:
    // Keeps a reference, so the bytes must outlive the reader.
    explicit SmfLeser(const Bytes& d) : d_(d) {}

    // Good for one call: the position and the counts are not reset.
    Befund Lesen() {
        if (Text(4) != "MThd") throw std::runtime_error("no MThd header");
        std::uint32_t kopfLaenge = Zahl(4);
        if (kopfLaenge < 6) throw std::runtime_error("header too short");
        std::size_t kopfEnde = pos_ + kopfLaenge;
        befund_.format = int(Zahl(2));
        int angesagt = int(Zahl(2));
        teilung_ = Zahl(2);
        if (befund_.format > 1) throw std::runtime_error("format 2 is not played");
        if (befund_.format == 0 && angesagt != 1) throw std::runtime_error("format 0 with several tracks");
        // With the top bit set the division counts time-code frames instead of quarters.
        // Sekunden() divides by this value, so 0 must not get through either.
        if (teilung_ == 0 || (teilung_ & 0x8000) != 0) throw std::runtime_error("division is not ticks per quarter");
        // A header may be longer than the six bytes read here; its length, not the reading
        // position, says where the first chunk starts.
        pos_ = kopfEnde;
        while (pos_ < d_.size()) {
            std::string art = Text(4);
            std::uint32_t laenge = Zahl(4);
            // Compared by subtraction, which cannot wrap, as pos_ is never past the end here. From
            // here on `ende` lies within the file, and a read bounded by it needs no second check.
            if (laenge > d_.size() - pos_) throw std::runtime_error("chunk runs past the end of the file");
            std::size_t ende = pos_ + laenge;
            if (art == "MTrk") {
                Spur(ende);
                ++befund_.spuren;
            }
            pos_ = ende;  // chunks of other kinds are skipped, as players do
        }
        if (befund_.spuren != angesagt) throw std::runtime_error("track count differs from the header");
        // The keys name channel and note but no track, so a note begun in one track may be ended
        // in another. The sum is right only when all tracks are read.
        for (const auto& [taste, offen] : offen_) befund_.offeneNoten += offen;
        befund_.sekunden = Sekunden();
        return befund_;
    }

private:
    // Every single-byte read goes through this check; `ende` is the end of the file for headers
    // and the end of the track for events, so that an event cannot run on into the next chunk.
    std::uint8_t Byte(std::size_t ende) {
        if (pos_ >= ende) throw std::runtime_error("the data end too early");
        return d_[pos_++];
    }

    // Most significant byte first: the bytes 0, 96 give 96. At most four bytes fit the result.
    std::uint32_t Zahl(int n) {
        std::uint32_t wert = 0;
        for (int i = 0; i < n; ++i) wert = (wert << 8) | Byte(d_.size());
        return wert;
    }

    std::string Text(int n) {
        std::string t;
        for (int i = 0; i < n; ++i) t += char(Byte(d_.size()));
        return t;
    }

    // Seven bits per byte, the highest first; a set top bit says that another byte follows. 0x81
    // 0x40 gives 1 * 128 + 64 = 192. Four bytes make 28 bits, so the value cannot overflow.
    std::uint32_t VariableLaenge(std::size_t ende) {
        std::uint32_t wert = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = Byte(ende);
            wert = (wert << 7) | (b & 0x7F);
            if ((b & 0x80) == 0) return wert;
        }
        throw std::runtime_error("variable-length number longer than 4 bytes");
    }

    void Spur(std::size_t ende) {
        // Each track counts its ticks from 0, since the tracks of a file play side by side.
        std::uint32_t tick = 0;
        // The status that a following data byte may reuse; 0 means there is none.
        std::uint8_t laufend = 0;
        bool beendet = false;
        while (pos_ < ende) {
            if (beendet) throw std::runtime_error("events after the end of track");
            tick += VariableLaenge(ende);
            std::uint8_t status = Byte(ende);
            if (status == 0xFF) {
                std::uint8_t typ = Byte(ende);
                std::uint32_t laenge = VariableLaenge(ende);
                if (laenge > ende - pos_) throw std::runtime_error("meta event runs past its track");
                if (typ == 0x51) {
                    if (laenge != 3) throw std::runtime_error("tempo event of the wrong length");
                    // Read by index, which leaves pos_ at the start of the data for the common
                    // skip below; the two length checks above keep the three bytes inside the
                    // track. The map is ordered by tick, and of two tempi on one tick the one read
                    // last stays.
                    tempi_[tick] = (std::uint32_t(d_[pos_]) << 16) | (std::uint32_t(d_[pos_ + 1]) << 8) | d_[pos_ + 2];
                }
                if (typ == 0x2F) {
                    if (laenge != 0) throw std::runtime_error("end of track with data");
                    beendet = true;
                    letzterTick_ = std::max(letzterTick_, tick);
                }
                pos_ += laenge;
                // Meta and system exclusive events cancel running status, so the next channel
                // event must bring its own status byte.
                laufend = 0;
            } else if (status == 0xF0 || status == 0xF7) {
                std::uint32_t laenge = VariableLaenge(ende);
                if (laenge > ende - pos_) throw std::runtime_error("system exclusive runs past its track");
                pos_ += laenge;
                laufend = 0;
            } else {
                if (status < 0x80) {  // running status: this byte is already the first data byte
                    if (laufend == 0) throw std::runtime_error("data byte without a status");
                    // Steps back so that Daten() reads the byte again as the first data byte.
                    --pos_;
                    status = laufend;
                } else if (status >= 0xF0) {
                    throw std::runtime_error("system message inside a file");
                }
                laufend = status;
                int art = status & 0xF0;
                std::uint8_t eins = Daten(ende);
                // Program change and channel pressure have a single data byte; reading a second
                // would swallow the next delta time.
                std::uint8_t zwei = (art == 0xC0 || art == 0xD0) ? 0 : Daten(ende);
                // One number for channel and note: note 60 on channel 1, counted from 0, gives 128
                // + 60 = 188. For events other than notes it is not used.
                int schluessel = (status & 0x0F) * 128 + eins;
                if (art == 0x90 && zwei > 0) {
                    ++befund_.noten;
                    // A count and not a flag: a note struck twice needs two note-offs.
                    ++offen_[schluessel];
                } else if ((art == 0x80 || art == 0x90) && offen_[schluessel] > 0) {
                    --offen_[schluessel];
                }
            }
        }
        if (!beendet) throw std::runtime_error("track without end of track");
    }

    std::uint8_t Daten(std::size_t ende) {
        std::uint8_t b = Byte(ende);
        if (b >= 0x80) throw std::runtime_error("status byte where a data byte belongs");
        return b;
    }

    // Adds up the stretches between tempo events, each at the tempo that held before the event. In
    // KleineDatei the tempo at tick 0 closes a stretch of no length, and the rest is 192 ticks /
    // 96 * 1 000 000 microseconds = 2 seconds.
    double Sekunden() const {
        double sekunden = 0;
        std::uint32_t tick = 0, mikroProViertel = 500000;  // 120 per minute until the first tempo event
        for (const auto& [wann, tempo] : tempi_) {
            // A tempo after the last end of track is not heard, and going on would make the
            // unsigned difference in the return line wrap.
            if (wann > letzterTick_) break;
            sekunden += double(wann - tick) * mikroProViertel / teilung_ / 1e6;
            tick = wann;
            mikroProViertel = tempo;
        }
        return sekunden + double(letzterTick_ - tick) * mikroProViertel / teilung_ / 1e6;
    }

    const Bytes& d_;
    std::size_t pos_ = 0;
    std::uint32_t teilung_ = 0;
    std::uint32_t letzterTick_ = 0;
    std::map<std::uint32_t, std::uint32_t> tempi_;
    std::map<int, int> offen_;
    Befund befund_;
};

Befund SmfPruefen(const Bytes& d) { return SmfLeser(d).Lesen(); }

// A file that cannot be opened gives no bytes, which the tests report as missing or different.
Bytes DateiLesen(const std::string& name) {
    std::ifstream ein(std::string(TALVORAN_SOURCE_DIR) + "/assets/Musik/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(ein), {});
}

struct Erwartet {
    const char* datei;
    double kuerzest, laengst;  // seconds
};

// The intro runs under the 58 seconds of title and ticker; the others accompany one announcement.
const Erwartet Tunes[] = {
    {"EinleitungTalvoran.mid", 50, 75}, {"ForschungTalvoran.mid", 3, 20}, {"DTWTalvoran.mid", 3, 20},
    {"MeteorTalvoran.mid", 3, 20},      {"LagerbrandTalvoran.mid", 3, 20}, {"ErnennungTalvoran.mid", 3, 20},
    {"OrdenTalvoran.mid", 3, 20},
};

TEST(MidiDateien, EveryTuneIsAWellFormedFileWithNotesAndItsPlayingTime) {
    for (const Erwartet& e : Tunes) {
        SCOPED_TRACE(e.datei);
        Bytes d = DateiLesen(e.datei);
        ASSERT_FALSE(d.empty()) << "missing in assets/Musik";
        Befund b;
        ASSERT_NO_THROW(b = SmfPruefen(d));
        EXPECT_GE(b.spuren, 2);
        EXPECT_GT(b.noten, 20);
        EXPECT_EQ(b.offeneNoten, 0) << "notes left hanging";
        EXPECT_GE(b.sekunden, e.kuerzest);
        EXPECT_LE(b.sekunden, e.laengst);
    }
}

TEST(MidiDateien, TheCommittedFilesAreExactlyWhatTheToolWrites) {
    std::vector<musik::Stueck> stuecke = musik::AlleStuecke();
    // The loop indexes Tunes by the position of the piece, so the counts must agree before it
    // starts, and both lists must keep the same order.
    ASSERT_EQ(stuecke.size(), std::size(Tunes));
    for (std::size_t i = 0; i < stuecke.size(); ++i) {
        SCOPED_TRACE(stuecke[i].datei);
        EXPECT_EQ(stuecke[i].datei, Tunes[i].datei);
        Bytes geschrieben;
        ASSERT_NO_THROW(geschrieben = musik::StueckBytes(stuecke[i]));
        EXPECT_EQ(geschrieben, musik::StueckBytes(stuecke[i])) << "the writer is not deterministic";
        // Compared inside EXPECT_TRUE, so that a difference prints the hint and not the bytes of
        // both files.
        EXPECT_TRUE(geschrieben == DateiLesen(stuecke[i].datei)) << "regenerate with musik-werkzeug assets/Musik";
    }
}

// A format 0 file of one track at 96 ticks per quarter, tempo 60 per minute: two notes, the second
// note-on, and both note-offs as note-ons of velocity 0, under running status.
Bytes KleineDatei() {
    // The broken copies below change single bytes by position: 11 is the low byte of the track
    // count, 21 that of the track length, 22 the first byte of the track and 30 the status of the
    // first note-on. The track holds 7 + 4 + 3 + 4 + 3 + 4 = 25 bytes.
    return {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,
            'M', 'T', 'r', 'k', 0, 0, 0, 25,
            0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40,  // 1 000 000 microseconds per quarter
            0x00, 0x90, 60, 100,
            0x00, 64, 90,                              // running status
            0x81, 0x40, 60, 0,                         // 192 ticks later: off by velocity 0
            0x00, 64, 0,
            0x00, 0xFF, 0x2F, 0x00};
}

TEST(MidiDateien, TheReaderFollowsRunningStatusAndRefusesBrokenFiles) {
    Befund b = SmfPruefen(KleineDatei());
    EXPECT_EQ(b.format, 0);
    EXPECT_EQ(b.noten, 2);
    EXPECT_EQ(b.offeneNoten, 0);
    EXPECT_DOUBLE_EQ(b.sekunden, 2.0);

    struct Fall {
        const char* was;
        Bytes d;
    };
    Bytes ohneEnde = KleineDatei();
    ohneEnde.resize(ohneEnde.size() - 4);
    // The length shrinks with the data, 25 - 4 = 21, so that the missing end of track is the only
    // fault left to find.
    ohneEnde[21] = 21;
    Bytes zuLang = KleineDatei();
    // One more than the 25 bytes that follow.
    zuLang[21] = 26;
    Bytes ohneStatus = KleineDatei();
    ohneStatus[30] = 0x40;  // the first note-on loses its status byte: nothing runs yet
    Bytes falscheZahl = KleineDatei();
    falscheZahl[11] = 2;
    Bytes abgeschnitten = KleineDatei();
    // Ten bytes reach just past the format, so reading the track count fails.
    abgeschnitten.resize(10);
    const Fall faelle[] = {
        {"no end of track", ohneEnde},
        {"track length past the end of the file", zuLang},
        {"data byte before any status", ohneStatus},
        {"format 0 announcing two tracks", falscheZahl},
        {"cut off inside the header", abgeschnitten},
    };
    for (const Fall& f : faelle) EXPECT_THROW(SmfPruefen(f.d), std::runtime_error) << f.was;
}

TEST(MidiDateien, TheScoreReaderRefusesScoresThatDoNotAddUp) {
    // Each string becomes one voice; everything else in the piece keeps its default.
    auto stueck = [](std::vector<std::string> zeilen) {
        musik::Stueck s;
        s.datei = "probe.mid";
        for (const std::string& z : zeilen) {
            musik::Stimme v;
            v.name = "v";
            v.noten = z;
            s.stimmen.push_back(v);
        }
        return s;
    };
    // The sound score shows that the bare piece is accepted, so the refusals below come from the
    // notes. In the second voice 3 + 1/2 + 1/2 beats fill the bar.
    EXPECT_NO_THROW(musik::StueckBytes(stueck({"c4:4 e4 g4 c5 | [c4 e4 g4]:1 |", "c3:2. r:8 g2:8 | c3:1 |"})));
    // Each entry is one piece, and its strings are the voices.
    const std::vector<std::string> falsch[] = {
        {"c4:4 e4 g4 | c5:1 |"},               // a bar of three beats
        {"c4:1 | c4:1 |", "c3:1 |"},           // voices of different lengths
        {"c4:4 e4 g4 h4 |"},                   // not a note
        {"c4:4 e4 g4 c5:4<90 |"},              // a swell without a roll
        {"[c4 c4]:1 |"},                       // one key twice in a chord
    };
    for (const auto& f : falsch) EXPECT_THROW(musik::StueckBytes(stueck(f)), std::runtime_error) << f.front();
}

}  // namespace
