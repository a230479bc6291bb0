#include "platform/synthesizer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace plat {

namespace {

// The General MIDI sound font of the fluid-soundfont-gm package, under either of its names.
constexpr const char* kSoundFonts[] = {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};

}  // namespace

struct Synthesizer::Fluid {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;  // the rendering thread's

    ~Fluid() {
        if (player) delete_fluid_player(player);
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

std::string Synthesizer::SoundFont() {
    for (const char* font : kSoundFonts) {
        std::error_code ec;
        if (std::filesystem::exists(font, ec)) return font;
    }
    return {};
}

Synthesizer::Synthesizer(const std::string& soundFont, std::function<void(std::uint64_t)> tuneEnded)
    : tuneEnded_(std::move(tuneEnded)), fluid_(std::make_unique<Fluid>()), loadDone_(loadResult_.get_future()) {
    loader_ = std::thread([this, soundFont] { Load(soundFont); });
}

Synthesizer::~Synthesizer() {
    // The font cannot be abandoned half loaded; it takes a few tens of milliseconds.
    loader_.join();
}

void Synthesizer::Load(const std::string& soundFont) {
    bool ok = false;
    if (!soundFont.empty()) {
        Fluid& f = *fluid_;
        f.settings = new_fluid_settings();
        if (f.settings) {
            fluid_settings_setnum(f.settings, "synth.sample-rate", kRate);
            fluid_settings_setnum(f.settings, "synth.gain", kGain);
            // Only the instruments a tune selects are read from the font, not all of its 148 MB.
            fluid_settings_setint(f.settings, "synth.dynamic-sample-loading", 1);
            f.synth = new_fluid_synth(f.settings);
        }
        ok = f.synth && fluid_synth_sfload(f.synth, soundFont.c_str(), 1) != FLUID_FAILED;
    }
    loaded_.store(ok, std::memory_order_release);
    loadResult_.set_value(ok);
}

bool Synthesizer::WaitLoaded() {
    return loadDone_.get();
}

void Synthesizer::Play(Tune tune, bool notify) {
    std::lock_guard<std::mutex> lock(mutex_);
    wanted_ = std::move(tune);
    notify_ = notify;
    ++request_;
}

void Synthesizer::Stop() {
    Play(nullptr, false);
}

bool Synthesizer::IsCurrent(std::uint64_t request) {
    std::lock_guard<std::mutex> lock(mutex_);
    return request == request_;
}

void Synthesizer::Render(std::int16_t* stereo, int frames) {
    auto silence = [&] { std::fill(stereo, stereo + 2 * std::size_t(std::max(frames, 0)), std::int16_t(0)); };
    if (!loaded_.load(std::memory_order_acquire)) return silence();
    Fluid& f = *fluid_;

    bool changed = false;
    Tune tune;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (request_ != rendering_) {
            rendering_ = request_;
            tune = wanted_;
            changed = true;
        }
    }
    if (changed) {
        // One tune at a time: the one playing now breaks off where it is.
        if (f.player) {
            delete_fluid_player(f.player);
            f.player = nullptr;
            fluid_synth_all_sounds_off(f.synth, -1);
        }
        ended_ = false;
        quietFrames_ = 0;
        if (tune) {
            f.player = new_fluid_player(f.synth);
            if (f.player && (fluid_player_add_mem(f.player, tune->data(), tune->size()) != FLUID_OK ||
                             fluid_player_play(f.player) != FLUID_OK)) {
                delete_fluid_player(f.player);
                f.player = nullptr;
            }
        }
    }

    // Once nothing has sounded for a second, not even the reverberation, the synthesizer rests
    // until the next tune: a game waiting for a key should cost next to nothing.
    const bool idle = !f.player || ended_;
    if (idle && quietFrames_ >= kRate) return silence();
    fluid_synth_write_s16(f.synth, frames, stereo, 0, 2, stereo, 1, 2);
    if (idle && fluid_synth_get_active_voice_count(f.synth) == 0) quietFrames_ += frames;

    // The player is done once the last notes have died away. A file it could not read is done
    // at once, without a single tick: that one was never heard and has no end to report.
    if (f.player && !ended_ && fluid_player_get_status(f.player) == FLUID_PLAYER_DONE) {
        ended_ = true;
        if (fluid_player_get_total_ticks(f.player) > 0) {
            std::lock_guard<std::mutex> lock(mutex_);
            if (request_ == rendering_ && notify_ && tuneEnded_) tuneEnded_(rendering_);
        }
    }
}

}  // namespace plat
