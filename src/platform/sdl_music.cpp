#include "platform/sdl_music.h"

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace plat {

namespace {

// About 46 ms at a time: enough to cover the first frames of a tune, which read its instruments
// from the font.
constexpr Uint16 kBufferFrames = 2048;

}  // namespace

void SdlMusic::Fill(void* self, std::uint8_t* stream, int len) {
    static_cast<SdlMusic*>(self)->synth_->Render(reinterpret_cast<std::int16_t*>(stream), len / 4);
}

SdlMusic::SdlMusic(std::uint32_t endEventCode) : endEventCode_(endEventCode) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{};
    want.freq = Synthesizer::kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = Fill;
    want.userdata = this;
    // SDL converts to whatever the device takes. The device starts paused: it renders once the
    // synthesizer is there.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    synth_ = std::make_unique<Synthesizer>(Synthesizer::SoundFont(), [code = endEventCode_](std::uint64_t request) {
        SDL_Event e{};
        e.type = SDL_USEREVENT;
        e.user.code = int(code);
        e.user.data1 = reinterpret_cast<void*>(std::uintptr_t(request));  // which play ended
        SDL_PushEvent(&e);  // thread-safe; the window's event processing takes it from here
    });
    SDL_PauseAudioDevice(device_, 0);
}

SdlMusic::~SdlMusic() {
    if (device_ == 0) return;
    // Closing waits for the device's thread: nothing renders any more after this.
    SDL_CloseAudioDevice(device_);
    synth_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMusic::Open(const std::string& path) {
    if (device_ == 0 || open_.count(path) != 0) return false;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A Standard MIDI File, or nothing to play.
    if (bytes.size() < 14 || std::memcmp(bytes.data(), "MThd", 4) != 0) return false;
    open_[path] = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    return true;
}

bool SdlMusic::Play(const std::string& path, bool notify) {
    auto it = open_.find(path);
    if (device_ == 0 || it == open_.end()) return false;
    // One tune at a time: the one playing now gives way, unreported.
    synth_->Play(it->second, notify);
    playing_ = path;
    return true;
}

bool SdlMusic::EndIsCurrent(const void* request) {
    return synth_ && synth_->IsCurrent(std::uint64_t(reinterpret_cast<std::uintptr_t>(request)));
}

void SdlMusic::Close(const std::string& path) {
    auto it = open_.find(path);
    if (it == open_.end()) return;
    // A tune stopped by closing it has not played to its end.
    if (path == playing_) {
        synth_->Stop();
        playing_.clear();
    }
    open_.erase(it);
}

}  // namespace plat
