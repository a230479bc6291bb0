/*
 * Compiles tunes written as text into the bytes of a Standard MIDI File. Each voice is read by its
 * own Leser, which walks through the words, keeps a running position in ticks and collects notes
 * with absolute start times. The voices become tracks after track 0, which is reserved for the
 * conductor and filled once the common length is known. Faults in the notation are thrown with the
 * voice and bar, and voices of unequal length are refused.
 */
#include "partitur.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

#include "smf.h"

namespace musik {

namespace {

// Note lengths are fractions of a whole note, so they are derived from this value.
constexpr std::uint32_t TicksProGanze = 4 * TicksProViertel;
constexpr std::uint32_t Ausklang = 2 * TicksProViertel;  // silence at the end, for the last notes to ring out

// One stroke of one key; a chord becomes several of these with the same beginn, counted in ticks
// from the start of the tune.
struct Note {
    std::uint32_t beginn = 0;
    std::uint32_t klingt = 0;  // ticks until its note-off
    int taste = 0;
    int staerke = 0;
};

// While reading, laenge is the current position; at the end it is the length of the voice, rests
// included. The tempi are pairs of tick and tempo.
struct Gelesen {
    std::vector<Note> noten;
    std::vector<std::pair<std::uint32_t, double>> tempi;
    std::uint32_t laenge = 0;
};

// Reads one line of notation. Length and loudness carry over from word to word until changed, so
// "c4:8 d4 e4" is three eighths. Lesen moves the result out, so an object is good for one text.
class Leser {
public:
    Leser(std::string wo, bool schlagzeug, bool dirigent, int haltedauer, std::uint32_t taktLaenge)
        : wo_(std::move(wo)), schlagzeug_(schlagzeug), dirigent_(dirigent), haltedauer_(haltedauer),
          taktLaenge_(taktLaenge) {}

    Gelesen Lesen(const std::string& text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (std::isspace(static_cast<unsigned char>(text[i]))) {
                ++i;
                continue;
            }
            std::size_t anfang = i;
            // A chord contains blanks, so the search for the word's end starts at the closing
            // bracket; marks attached behind it still belong to the word.
            if (text[i] == '[') {
                i = text.find(']', i);
                if (i == std::string::npos) Fehler("chord without ']'");
            }
            while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
            Wort(text.substr(anfang, i - anfang));
        }
        return std::move(ergebnis_);
    }

private:
    // The bar is worked out from the position reached: in 4/4, nine quarters in, 9 / 4 + 1 gives
    // bar 3.
    [[noreturn]] void Fehler(const std::string& was) const {
        throw std::runtime_error(wo_ + ", bar " + std::to_string(ergebnis_.laenge / taktLaenge_ + 1) + ": " + was);
    }

    // Loudness names are tried before notes. There is no clash with the note f, because a note
    // needs an octave number.
    void Wort(const std::string& wort) {
        static const std::map<std::string, int> staerken{{"pp", 36}, {"p", 50}, {"mp", 64},
                                                         {"mf", 80}, {"f", 96}, {"ff", 112}};
        if (wort == "|") {
            // A bar line adds no time; it only checks that the notes so far fill whole bars.
            if (ergebnis_.laenge % taktLaenge_ != 0) Fehler("bar line off the bar boundary");
        } else if (auto s = staerken.find(wort); s != staerken.end()) {
            staerke_ = s->second;
        } else if (wort.starts_with("v=")) {
            staerke_ = Zahl(wort.substr(2), 1, 127);
        } else if (wort.starts_with("t=")) {
            if (!dirigent_) Fehler("tempo marks belong to the conductor line");
            ergebnis_.tempi.emplace_back(ergebnis_.laenge, double(Zahl(wort.substr(2), 20, 300)));
        } else {
            Klang(wort);
        }
    }

    // Accepts digits only, so an empty text or a sign is refused. Callers rely on this to catch
    // missing numbers.
    int Zahl(const std::string& text, int kleinste, int groesste) const {
        if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            Fehler("'" + text + "' is not a number");
        int n = std::stoi(text);
        if (n < kleinste || n > groesste) Fehler(text + " lies outside " + std::to_string(kleinste) + ".." + std::to_string(groesste));
        return n;
    }

    // Returns the MIDI key of a name. Percussion has a fixed set of names; otherwise a letter,
    // optional # or b signs and an octave are expected.
    int Taste(const std::string& name) const {
        if (schlagzeug_) {
            static const std::map<std::string, int> tasten{{"bd", 35}, {"kick", 36}, {"sn", 38}, {"crash", 49},
                                                           {"ride", 51}, {"tri", 81}};
            auto t = tasten.find(name);
            if (t == tasten.end()) Fehler("unknown percussion key '" + name + "'");
            return t->second;
        }
        // Semitones above c, indexed from the letter a.
        static const int stufen[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
        if (name.empty() || name[0] < 'a' || name[0] > 'g') Fehler("'" + name + "' is not a note");
        int halbton = stufen[name[0] - 'a'];
        std::size_t i = 1;
        for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) halbton += name[i] == '#' ? 1 : -1;
        // c4 gives 12 * 5 + 0 = 60, and bb3 gives 12 * 4 + 11 - 1 = 58. The highest key is g9 with
        // 127; g#9 is refused below.
        int taste = 12 * (Zahl(name.substr(i), 0, 9) + 1) + halbton;
        if (taste < 0 || taste > 127) Fehler("'" + name + "' lies outside the MIDI keys");
        return taste;
    }

    // Adds up parts joined by '+', so "2+8" is a half and an eighth tied together.
    std::uint32_t Laenge(const std::string& text) const {
        std::uint32_t summe = 0;
        std::size_t i = 0;
        // The <= lets an empty part after a final '+', or an entirely empty length, reach Zahl and
        // be refused there.
        while (i <= text.size()) {
            std::size_t ende = text.find('+', i);
            if (ende == std::string::npos) ende = text.size();
            std::string teil = text.substr(i, ende - i);
            std::size_t ziffern = 0;
            while (ziffern < teil.size() && std::isdigit(static_cast<unsigned char>(teil[ziffern]))) ++ziffern;
            int teiler = Zahl(teil.substr(0, ziffern), 1, 64);
            // The length must come out in whole ticks, or the voices would drift apart.
            if (TicksProGanze % std::uint32_t(teiler) != 0) Fehler("length 1/" + std::to_string(teiler));
            std::uint32_t wert = TicksProGanze / std::uint32_t(teiler);
            std::uint32_t zusatz = wert;
            for (char c : teil.substr(ziffern)) {
                if (c == '.') {
                    // Each dot adds half of the previous addition: "4." is 1/4 + 1/8 = 3/8, and
                    // "4.." is 7/16.
                    zusatz /= 2;
                    wert += zusatz;
                } else if (c == 't') {
                    // A triplet takes two thirds of the value, so "8t" is 1/12 of a whole note.
                    wert = wert * 2 / 3;
                } else {
                    Fehler("length '" + text + "'");
                }
            }
            summe += wert;
            i = ende + 1;
        }
        return summe;
    }

    // Splits a word into its body, an optional length after ':' and the marks, in that order. "[c4
    // e4]:2%32<100" is a chord of a half note, rolled in 1/32 strokes and swelling to loudness
    // 100.
    void Klang(const std::string& wort) {
        std::size_t i = 0;
        std::string koerper;
        if (wort[0] == '[') {
            // Lesen has already made sure that the bracket is closed.
            i = wort.find(']') + 1;
            koerper = wort.substr(1, i - 2);
        } else {
            while (i < wort.size() && std::string(":'_>%<*").find(wort[i]) == std::string::npos) ++i;
            koerper = wort.substr(0, i);
        }
        if (i < wort.size() && wort[i] == ':') {
            std::size_t anfang = ++i;
            while (i < wort.size() && std::string("0123456789.t+").find(wort[i]) != std::string::npos) ++i;
            // Stored in the object, so it also holds for the words that follow.
            dauer_ = Laenge(wort.substr(anfang, i - anfang));
        }
        // These marks apply to this word only, unlike length and loudness.
        int halten = haltedauer_, akzent = 0, wirbel = 0, zielStaerke = 0, mal = 1;
        while (i < wort.size()) {
            char c = wort[i++];
            std::size_t anfang = i;
            while (i < wort.size() && std::isdigit(static_cast<unsigned char>(wort[i]))) ++i;
            std::string zahl = wort.substr(anfang, i - anfang);
            switch (c) {
                case '\'': halten = 50; break;
                case '_': halten = 100; break;
                case '>': akzent = 20; break;
                case '%': wirbel = Zahl(zahl, 4, 64); break;
                case '<': zielStaerke = Zahl(zahl, 1, 127); break;
                case '*': mal = Zahl(zahl, 1, 64); break;
                default: Fehler("unknown mark '" + std::string(1, c) + "' in '" + wort + "'");
            }
        }
        if (zielStaerke != 0 && wirbel == 0) Fehler("a swell needs a roll: '" + wort + "'");

        std::vector<int> tasten;
        // A rest keeps the key list empty: Spielen adds nothing for it, but the position still
        // moves on.
        if (koerper != "r") {
            if (dirigent_) Fehler("the conductor line holds rests only");
            std::size_t k = 0;
            while (k < koerper.size()) {
                std::size_t ende = koerper.find(' ', k);
                if (ende == std::string::npos) ende = koerper.size();
                if (ende > k) {
                    int t = Taste(koerper.substr(k, ende - k));
                    if (std::find(tasten.begin(), tasten.end(), t) != tasten.end()) Fehler("key twice in '" + wort + "'");
                    tasten.push_back(t);
                }
                k = ende + 1;
            }
            if (tasten.empty()) Fehler("empty chord");
        }
        // With a swell, only the first repetition rises; Spielen leaves the loudness at the
        // target, so the later ones stay level.
        for (int m = 0; m < mal; ++m) {
            Spielen(tasten, halten, akzent, wirbel, zielStaerke);
            ergebnis_.laenge += dauer_;
        }
    }

    // Adds the notes of one word at the current position; moving the position is left to Klang.
    void Spielen(const std::vector<int>& tasten, int halten, int akzent, int wirbel, int zielStaerke) {
        if (tasten.empty()) return;
        if (wirbel == 0) {
            // At least one tick, so that the note-off never falls on the note-on.
            auto klingt = std::max<std::uint32_t>(1, dauer_ * std::uint32_t(halten) / 100);
            for (int t : tasten) ergebnis_.noten.push_back({ergebnis_.laenge, klingt, t, std::min(127, staerke_ + akzent)});
            return;
        }
        // A roll: repeated strokes over the whole length, swelling evenly to the target loudness.
        std::uint32_t schlag = TicksProGanze / std::uint32_t(wirbel);
        // The strokes must fit exactly, or the roll would end before the note does.
        if (dauer_ % schlag != 0) Fehler("a roll of 1/" + std::to_string(wirbel) + " does not fill the note");
        std::uint32_t schlaege = dauer_ / schlag;
        int von = staerke_, bis = zielStaerke != 0 ? zielStaerke : staerke_;
        for (std::uint32_t n = 0; n < schlaege; ++n) {
            // From 50 to 120 in 8 strokes, each is 10 louder than the last: 50, 60 and so on up to
            // 120. A single stroke takes the target at once, which also avoids dividing by zero.
            int s = schlaege > 1 ? von + int((bis - von) * int(n) / int(schlaege - 1)) : bis;
            for (int t : tasten) ergebnis_.noten.push_back({ergebnis_.laenge + n * schlag, schlag, t, std::min(127, s + akzent)});
        }
        // The music goes on at the loudness the swell has reached.
        staerke_ = bis;
    }

    std::string wo_;
    bool schlagzeug_;
    bool dirigent_;
    int haltedauer_;
    std::uint32_t taktLaenge_;
    std::uint32_t dauer_ = TicksProViertel;
    int staerke_ = 80;
    Gelesen ergebnis_;
};

}  // namespace

// Builds the complete file in memory and throws if the voices are faulty, uneven or absent.
std::vector<std::uint8_t> StueckBytes(const Stueck& stueck) {
    // A 6/8 bar and a 3/4 bar both come to three quarters of a whole note.
    const auto taktLaenge = TicksProGanze * std::uint32_t(stueck.taktZaehler) / std::uint32_t(stueck.taktNenner);
    std::vector<Spur> spuren(1);
    std::uint32_t laenge = 0;
    for (const Stimme& st : stueck.stimmen) {
        std::string wo = stueck.datei + ", voice " + st.name;
        bool schlagzeug = st.kanal == Schlagzeugkanal;
        Gelesen g = Leser(wo, schlagzeug, false, st.haltedauer, taktLaenge).Lesen(st.noten);
        // While track 0 is the only one, this is the first voice, and it sets the length for all
        // others.
        if (spuren.size() == 1) laenge = g.laenge;
        if (g.laenge != laenge || laenge % taktLaenge != 0)
            throw std::runtime_error(wo + ": ends after " + std::to_string(g.laenge) + " ticks, the first voice after " +
                                     std::to_string(laenge) + " (" + std::to_string(taktLaenge) + " to the bar)");

        // The reference is used only within this pass, since adding the next track may move the
        // vector's contents.
        Spur& spur = spuren.emplace_back();
        auto kanal = std::uint8_t(st.kanal);
        spur.Name(st.name);
        spur.Programm(kanal, std::uint8_t(st.programm));
        // Controllers 7, 10 and 91 are the MIDI numbers for volume, pan and reverb.
        spur.Regler(kanal, 7, std::uint8_t(st.lautstaerke));
        spur.Regler(kanal, 10, std::uint8_t(st.panorama));
        spur.Regler(kanal, 91, std::uint8_t(st.hall));
        for (const Note& n : g.noten) {
            spur.NoteAn(n.beginn, kanal, std::uint8_t(n.taste), std::uint8_t(n.staerke));
            spur.NoteAus(n.beginn + n.klingt, kanal, std::uint8_t(n.taste));
        }
    }
    if (stueck.stimmen.empty()) throw std::runtime_error(stueck.datei + ": no voices");

    // Taken after the last track has been added, so the reference stays valid.
    Spur& dirigent = spuren.front();
    dirigent.Name(stueck.titel);
    dirigent.Taktart(stueck.taktZaehler, stueck.taktNenner);
    dirigent.Tonart(stueck.vorzeichen, stueck.moll);
    dirigent.Tempo(0, stueck.tempo);
    if (!stueck.dirigent.empty()) {
        // The conductor line holds rests and tempo marks; the rests place each mark at its tick.
        Gelesen g = Leser(stueck.datei + ", conductor", false, true, 100, taktLaenge).Lesen(stueck.dirigent);
        if (g.laenge != laenge) throw std::runtime_error(stueck.datei + ": the conductor line is not as long as the voices");
        for (auto [tick, tempo] : g.tempi) dirigent.Tempo(tick, tempo);
    }
    // The end lies two quarters behind the last bar.
    dirigent.EndeFruehestens(laenge + Ausklang);
    return SmfDatei(TicksProViertel, spuren);
}

}  // namespace musik
