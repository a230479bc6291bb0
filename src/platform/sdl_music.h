// MIDI playback through SDL_mixer; the end of a tune comes back as an SDL user event.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

namespace plat {

class SdlMusic : public Music {
public:
    explicit SdlMusic(std::uint32_t endEventCode);
    ~SdlMusic() override;
    bool Open(const std::string& path) override;
    bool Play(const std::string& path, bool notify) override;
    void Close(const std::string& path) override;
    bool Available() const override { return available_; }

private:
    std::uint32_t endEventCode_;
    bool available_ = false;
};

}  // namespace plat
