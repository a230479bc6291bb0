#include "platform/sdl_music.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <filesystem>
#include <system_error>

namespace plat {

namespace {

// The General MIDI sound font of the fluid-soundfont-gm package, under either of its names.
constexpr const char* kSoundFonts[] = {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};

// SDL_mixer reports the end of a tune on its audio thread, without any context: these tell the
// hook whether to post the end and under which code. One device, so one player at a time.
std::atomic<bool> gEndWanted{false};
std::atomic<std::uint32_t> gEndCode{0};

void SDLCALL TuneFinished() {
    // Only a tune that played to its end and asked for it; each play is reported once.
    if (!gEndWanted.exchange(false)) return;
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    e.user.code = int(gEndCode.load());
    SDL_PushEvent(&e);  // thread-safe; the window's event processing takes it from here
}

// Stops the tune now playing without reporting its end. Halting waits for the audio thread's
// mixing pass, so no end of the stopped tune can be reported after this.
void HaltQuietly() {
    gEndWanted = false;
    Mix_HaltMusic();
}

}  // namespace

void SdlMusic::FreeMusic::operator()(_Mix_Music* m) const {
    Mix_FreeMusic(m);
}

SdlMusic::SdlMusic(std::uint32_t endEventCode) : endEventCode_(endEventCode) {}

SdlMusic::~SdlMusic() {
    if (!available_) return;
    HaltQuietly();
    Mix_HookMusicFinished(nullptr);
    open_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMusic::Available() const {
    return OpenDevice();
}

bool SdlMusic::OpenDevice() const {
    if (tried_) return available_;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Set before the first tune is loaded, so that FluidSynth plays with this font.
    for (const char* font : kSoundFonts) {
        std::error_code ec;
        if (std::filesystem::exists(font, ec)) {
            Mix_SetSoundFonts(font);
            break;
        }
    }
    Mix_Init(MIX_INIT_MID);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    gEndCode = endEventCode_;
    Mix_HookMusicFinished(TuneFinished);
    available_ = true;
    return true;
}

bool SdlMusic::Open(const std::string& path) {
    if (!OpenDevice() || open_.count(path) != 0) return false;
    Mix_Music* m = Mix_LoadMUS(path.c_str());
    if (!m) return false;
    open_[path].reset(m);
    return true;
}

bool SdlMusic::Play(const std::string& path, bool notify) {
    if (!OpenDevice()) return false;
    auto it = open_.find(path);
    if (it == open_.end()) return false;
    // One tune at a time: the one playing now gives way, unreported.
    HaltQuietly();
    playing_ = path;
    gEndWanted = notify;
    if (Mix_PlayMusic(it->second.get(), 0) != 0) {
        gEndWanted = false;
        playing_.clear();
        return false;
    }
    return true;
}

void SdlMusic::Close(const std::string& path) {
    if (!available_) return;
    auto it = open_.find(path);
    if (it == open_.end()) return;
    // A tune stopped by closing it has not played to its end.
    if (path == playing_) {
        HaltQuietly();
        playing_.clear();
    }
    open_.erase(it);
}

}  // namespace plat
