// One FluidSynth synthesizer for the whole run and one MIDI file player at a time, rendered into
// 16-bit stereo by whoever asks for the next frames (the audio device's thread in the game).
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace plat {

class Synthesizer {
public:
    static constexpr int kRate = 44100;  // frames a second, two channels
    // The synthesizer's output level: at this gain the tunes peak between a third and three
    // quarters of full scale. FluidSynth's own default (0.2) leaves the quiet ones faint, and much
    // more than this clips the loud ones.
    static constexpr double kGain = 0.34;

    using Tune = std::shared_ptr<const std::vector<std::uint8_t>>;  // a Standard MIDI File's bytes

    // The General MIDI font of the system, empty when there is none.
    static std::string SoundFont();

    // Loads the font on a thread of its own, so that the caller never waits for it; until it is
    // loaded, and for good without a font, the output is silence. tuneEnded is called on the
    // rendering thread when a tune that asked for it has played to its end, with the number of
    // the request that played it.
    Synthesizer(const std::string& soundFont, std::function<void(std::uint64_t request)> tuneEnded);
    ~Synthesizer();
    Synthesizer(const Synthesizer&) = delete;
    Synthesizer& operator=(const Synthesizer&) = delete;

    // True when the font is loaded, false when it could not be; waits for the loading thread.
    bool WaitLoaded();

    // Any thread, at once: the tune plays from its start at the next rendering, in place of the
    // one playing now. With notify its end is reported once.
    void Play(Tune tune, bool notify);
    // The tune playing now stops; once this returns, no end of it is reported.
    void Stop();
    // True while the request of a reported end is still the last Play or Stop: an end that was
    // on its way when another tune started, or the tune stopped, is no longer current.
    bool IsCurrent(std::uint64_t request);

    // The rendering thread: the next frames, interleaved left and right.
    void Render(std::int16_t* stereo, int frames);

private:
    struct Fluid;
    void Load(const std::string& soundFont);

    std::function<void(std::uint64_t)> tuneEnded_;
    std::unique_ptr<Fluid> fluid_;
    std::atomic<bool> loaded_{false};
    std::promise<bool> loadResult_;
    std::shared_future<bool> loadDone_;
    std::thread loader_;

    // What the game wants played, handed to the rendering thread; each request counts one up.
    std::mutex mutex_;
    Tune wanted_;
    bool notify_ = false;
    std::uint64_t request_ = 0;

    // The rendering thread's own.
    std::uint64_t rendering_ = 0;  // the request that plays now
    bool ended_ = false;           // its end was seen
    long quietFrames_ = 0;         // rendered since the last voice fell silent, with no tune playing
};

}  // namespace plat
