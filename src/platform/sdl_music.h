// MIDI playback through FluidSynth on an SDL audio device; the end of a tune comes back as an SDL
// user event.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/synthesizer.h"

namespace plat {

class SdlMusic : public Music {
public:
    // Opens the audio device and starts loading the sound font in the background. endEventCode:
    // the code of the SDL user event posted when a tune played to its end.
    explicit SdlMusic(std::uint32_t endEventCode);
    ~SdlMusic() override;
    SdlMusic(const SdlMusic&) = delete;
    SdlMusic& operator=(const SdlMusic&) = delete;

    bool Open(const std::string& path) override;
    bool Play(const std::string& path, bool notify) override;
    void Close(const std::string& path) override;
    // False without an audio device, and then every call does nothing.
    bool Available() const override { return device_ != 0; }

    // An end event (its user.data1) of the tune playing now: one that was still queued when the
    // tune was stopped or another one started is stale.
    bool EndIsCurrent(const void* request);

    // Waits until the sound font is loaded; false when there is none (the tunes are not heard).
    bool WaitLoaded() { return synth_ && synth_->WaitLoaded(); }

private:
    // The device's thread asks for the next frames here.
    static void Fill(void* self, std::uint8_t* stream, int len);

    std::uint32_t endEventCode_;
    std::uint32_t device_ = 0;  // SDL's audio device, 0 when none could be opened
    std::unique_ptr<Synthesizer> synth_;
    std::map<std::string, Synthesizer::Tune> open_;  // by path
    std::string playing_;
};

}  // namespace plat
