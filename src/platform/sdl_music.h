// MIDI playback through SDL_mixer; the end of a tune comes back as an SDL user event.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/platform.h"

struct _Mix_Music;  // SDL_mixer's Mix_Music, kept out of the game's headers

namespace plat {

class SdlMusic : public Music {
public:
    // endEventCode: the code of the SDL user event posted when a tune played to its end.
    explicit SdlMusic(std::uint32_t endEventCode);
    ~SdlMusic() override;
    SdlMusic(const SdlMusic&) = delete;
    SdlMusic& operator=(const SdlMusic&) = delete;

    bool Open(const std::string& path) override;
    bool Play(const std::string& path, bool notify) override;
    void Close(const std::string& path) override;
    // Opens the audio device on first use; false without one, and then every call does nothing.
    bool Available() const override;

private:
    struct FreeMusic {
        void operator()(_Mix_Music* m) const;
    };
    bool OpenDevice() const;

    std::uint32_t endEventCode_;
    mutable bool tried_ = false;
    mutable bool available_ = false;
    std::map<std::string, std::unique_ptr<_Mix_Music, FreeMusic>> open_;  // by path
    std::string playing_;
};

}  // namespace plat
