#include "platform/sdl_music.h"

namespace plat {

// Playback comes with the music player; until then every tune is silent.
SdlMusic::SdlMusic(std::uint32_t endEventCode) : endEventCode_(endEventCode) {}
SdlMusic::~SdlMusic() = default;
bool SdlMusic::Open(const std::string&) { return false; }
bool SdlMusic::Play(const std::string&, bool) { return false; }
void SdlMusic::Close(const std::string&) {}

}  // namespace plat
