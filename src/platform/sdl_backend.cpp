// The real window: SDL2 video and events, presenting the retained surface when it changed.
#include <SDL.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/keymap.h"
#include "platform/platform.h"
#include "platform/sdl_music.h"
#include "platform/sdl_tasten.h"
#include "platform/surface_box.h"
#include "platform/timers.h"

namespace plat {

namespace {

constexpr Uint32 kMediaEventCode = 953;
// The longest stretch the window sleeps or waits without looking for a signal.
constexpr int kSignalCheckMs = 100;

// SIGINT and SIGTERM end the program; the handler only notes which came, the window acts on it
// at its next look (any thread may take the signal, hence an atomic).
std::atomic<int> gSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void NoteSignal(int number) { gSignal.store(number); }

// Catches the two signals while it lives; the handlers before it come back afterwards.
class EndSignals {
public:
    EndSignals() {
        gSignal.store(0);
        struct sigaction action {};
        action.sa_handler = NoteSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;  // no restart: a wait that is cut short looks at the flag sooner
        sigaction(SIGINT, &action, &before_[0]);
        sigaction(SIGTERM, &action, &before_[1]);
    }
    ~EndSignals() {
        sigaction(SIGINT, &before_[0], nullptr);
        sigaction(SIGTERM, &before_[1], nullptr);
    }
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

private:
    struct sigaction before_[2] {};
};

std::string ExecutableDir() {
    char* base = SDL_GetBasePath();
    std::string dir = base ? base : "./";
    SDL_free(base);
    if (dir.back() != '/') dir += '/';
    return dir;
}

class SdlPlatform : public Platform {
public:
    explicit SdlPlatform(const SdlOptions& o) {
        programDir_ = o.programDir.empty() ? ExecutableDir() : o.programDir;
        if (programDir_.back() != '/') programDir_ += '/';
        start_ = std::chrono::steady_clock::now();
    }
    ~SdlPlatform() override {
        music_.reset();
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
        signals_.reset();
    }

    bool Init(std::string& error) {
        // The surface is drawn in software; a GL-backed window framebuffer would only cost memory.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // SDL would turn the signals into the close button, whose question a player may never
        // see; they end the program instead.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        signals_ = std::make_unique<EndSignals>();
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = SDL_GetError();
            return false;
        }
        // Without a display SDL falls back to a driver that shows nothing: a game no one sees
        // and no key reaches. Only a driver asked for by name may do that.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && driver &&
            (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
            error = "keine Anzeige gefunden (DISPLAY ist nicht gesetzt)";
            return false;
        }
        window_ = SDL_CreateWindow("Talvoran", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Surface::kWidth,
                                   Surface::kHeight, SDL_WINDOW_SHOWN);
        if (!window_) {
            error = SDL_GetError();
            return false;
        }
        SDL_DisplayMode mode;
        if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) refreshMs_ = 1000 / mode.refresh_rate;
        SetIcon();
        SDL_StartTextInput();
        music_ = std::make_unique<SdlMusic>(kMediaEventCode);
        surface_.Clear();
        Present(true);
        return true;
    }

    void ProcessEvents() override {
        EndOnSignal();
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e);
        keyDownWaiting_ = false;
        FireTimers();
        PresentIfDue();
    }

    void Sleep(int ms) override {
        auto until = NowMs() + std::uint64_t(std::max(ms, 0));
        // What was drawn before a pause is shown during it.
        if (surface_.IsDirty()) {
            auto slot = lastPresent_ + refreshMs_;
            if (slot > NowMs() && slot < until) SDL_Delay(Uint32(slot - NowMs()));
            Present(false);
        }
        // A fixed pause lets no event through, but a signal ends it.
        for (std::uint64_t now = NowMs(); now < until; now = NowMs()) {
            EndOnSignal();
            SDL_Delay(Uint32(std::min<std::uint64_t>(until - now, kSignalCheckMs)));
        }
        EndOnSignal();
    }

    void WaitPoll() override {
        // Sleep until something can happen: an event, a timer, the next moment to present, or
        // the next look for a signal.
        std::uint64_t now = NowMs();
        std::uint64_t wake = now + kSignalCheckMs;
        if (auto t = timers_.NextDue()) wake = std::min(wake, std::max(*t, now + 1));
        if (surface_.IsDirty()) wake = std::min(wake, std::max(lastPresent_ + refreshMs_, now + 1));
        wake = std::max(wake, now + 5);
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, int(wake - now))) Handle(e);
        ProcessEvents();
    }

    void SetTimer(TimerId id, int periodMs, bool enabled) override { timers_.Set(id, periodMs, enabled, NowMs()); }
    bool TimerEnabled(TimerId id) const override { return timers_.Enabled(id); }

    // The box is drawn in the window itself, so that it is seen on every desktop, also on a bare X
    // server that has no message system for SDL's boxes. Only without the font it is SDL's.
    BoxAnswer MessageBox(BoxKind kind, const std::string& title, const std::string& text) override {
        if (!surface_.HasFont()) return SystemBox(kind, title, text);
        std::optional<BoxAnswer> answer;
        {
            SurfaceBox box(surface_, kind, title, text);
            Present(false);
            // Keys and clicks belong to the box. The game's timers wait: a tick that falls due
            // meanwhile comes once after the box, as after a fixed pause. The end of a tune is
            // kept for the game; a second close request is not asked while the box asks.
            std::vector<SDL_Event> kept;
            // Only what the player does once the box is there answers it: not a key still held or
            // typed ahead, nor the release of a button pressed before.
            SDL_PumpEvents();
            const Uint32 shown = SDL_GetTicks();
            bool pressed = false;
            while (!answer) {
                EndOnSignal();
                SDL_Event e;
                if (!SDL_WaitEventTimeout(&e, kSignalCheckMs)) continue;
                if (e.type == SDL_KEYDOWN) {
                    if (e.key.repeat == 0 && e.key.timestamp > shown)
                        answer = box.Key(SdlVirtualKey(int(e.key.keysym.sym), int(e.key.keysym.scancode)));
                } else if (e.type == SDL_MOUSEBUTTONDOWN) {
                    pressed = pressed || (e.button.button == SDL_BUTTON_LEFT && e.button.timestamp > shown);
                } else if (e.type == SDL_MOUSEBUTTONUP) {
                    if (pressed && e.button.button == SDL_BUTTON_LEFT) answer = box.Click(e.button.x, e.button.y);
                    pressed = false;
                } else if (e.type == SDL_WINDOWEVENT) {
                    if (IsExposure(e)) Present(true);
                } else if (e.type == SDL_USEREVENT) {
                    kept.push_back(e);
                }
            }
            // The character of the answering key is the box's too.
            SDL_PumpEvents();
            SDL_FlushEvents(SDL_TEXTEDITING, SDL_TEXTINPUT);
            for (SDL_Event& e : kept) SDL_PushEvent(&e);
        }
        Present(false);
        return *answer;
    }

    void SetCaption(const std::string& caption) override {
        caption_ = caption;
        SDL_SetWindowTitle(window_, AnsiToUtf8(caption).c_str());
    }
    std::string Caption() const override { return caption_; }
    std::uintptr_t WindowHandle() const override { return reinterpret_cast<std::uintptr_t>(window_); }
    std::uint64_t NowMs() const override {
        return std::uint64_t(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count());
    }
    std::uint32_t ClockSeed() const override {
        return std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count());
    }
    std::string ProgramDir() const override { return programDir_; }
    std::string ProgramFileName() const override { return "Talvoran"; }
    Music& Audio() override { return *music_; }

    void Run() override {
        for (;;) WaitPoll();
    }

private:
    // SDL's own box, where the window cannot draw one.
    BoxAnswer SystemBox(BoxKind kind, const std::string& title, const std::string& text) {
        PresentIfDue();
        std::string t = AnsiToUtf8(title), m = AnsiToUtf8(text);
        SDL_MessageBoxButtonData yesNo[] = {
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, "Ja"},
            {0, 2, "Nein"},
        };
        SDL_MessageBoxButtonData ok[] = {
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 3, "OK"},
        };
        Uint32 flags = kind == BoxKind::Error ? SDL_MESSAGEBOX_ERROR
                       : kind == BoxKind::Exclamation ? SDL_MESSAGEBOX_WARNING
                                                      : SDL_MESSAGEBOX_INFORMATION;
        bool question = kind == BoxKind::YesNoQuestion;
        SDL_MessageBoxData data{flags, window_, t.c_str(), m.c_str(), question ? 2 : 1, question ? yesNo : ok, nullptr};
        int pressed = 0;
        if (SDL_ShowMessageBox(&data, &pressed) != 0) pressed = question ? 1 : 3;
        // A box closed without a button keeps the game: for the close query that means saving.
        if (question) return pressed == 2 ? BoxAnswer::No : BoxAnswer::Yes;
        Present(true);
        return BoxAnswer::Ok;
    }

    void SetIcon() {
        auto icon = LoadBmp(programDir_ + "Bilder/Icon32.bmp");
        if (!icon) return;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                                            icon->width * 4, SDL_PIXELFORMAT_RGB888);
        if (!s) return;
        SDL_SetColorKey(s, SDL_TRUE, 0);
        SDL_SetWindowIcon(window_, s);
        SDL_FreeSurface(s);
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_KEYDOWN:
                keyDownWaiting_ = true;
                if (sink_) sink_->KeyDown(SdlVirtualKey(int(e.key.keysym.sym), int(e.key.keysym.scancode)));
                break;
            case SDL_TEXTINPUT:
                for (std::uint32_t cp : Utf8CodePoints(e.text.text)) {
                    auto c = UnicodeToAnsi(cp);
                    if (!c || !sink_) continue;
                    // Every character reaches the game behind a key of its own, also where the
                    // system typed it without one (an input method, a key SDL does not know).
                    if (!keyDownWaiting_) sink_->KeyDown(VirtualKeyForChar(*c));
                    keyDownWaiting_ = false;
                    sink_->KeyPress(*c);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (sink_) sink_->MouseUp(e.button.button, float(e.button.x), float(e.button.y));
                break;
            case SDL_QUIT:
                if (sink_ && !sink_->CloseQuery()) throw ProgramEnd{0};
                break;
            case SDL_WINDOWEVENT:
                if (IsExposure(e)) Present(true);
                break;
            default:
                if (e.type == SDL_USEREVENT && e.user.code == int(kMediaEventCode) && sink_ &&
                    music_->EndIsCurrent(e.user.data1))
                    sink_->MediaNotify(int(kMediaEventCode), 1);
                break;
        }
    }

    static bool IsExposure(const SDL_Event& e) {
        return e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED ||
               e.window.event == SDL_WINDOWEVENT_SHOWN;
    }

    // A signal ends the program as the close button's "no" does: nothing is saved, and the tune
    // stops when the window goes. The exit status is the shell's for a signal.
    static void EndOnSignal() {
        if (int number = gSignal.load()) throw ProgramEnd{128 + number, {}, number};
    }

    void FireTimers() {
        while (auto id = timers_.TakeDue(NowMs()))
            if (sink_) sink_->Timer(*id);
    }

    void PresentIfDue() {
        if (surface_.IsDirty() && NowMs() >= lastPresent_ + refreshMs_) Present(false);
    }

    void Present(bool whole) {
        Rect r = surface_.TakeDirty();
        if (whole) r = {0, 0, Surface::kWidth - 1, Surface::kHeight - 1};
        if (r.Empty()) return;
        SDL_Surface* target = SDL_GetWindowSurface(window_);
        if (!target) return;
        SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(surface_.Pixels()),
                                                              Surface::kWidth, Surface::kHeight, 32,
                                                              Surface::kWidth * 4, SDL_PIXELFORMAT_RGB888);
        if (!src) return;
        SDL_Rect rect{r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1};
        SDL_BlitSurface(src, &rect, target, &rect);
        SDL_FreeSurface(src);
        SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
        lastPresent_ = NowMs();
    }

    SDL_Window* window_ = nullptr;
    std::string programDir_;
    std::string caption_;
    std::chrono::steady_clock::time_point start_;
    std::uint64_t lastPresent_ = 0;
    std::uint64_t refreshMs_ = 16;
    Timers timers_;
    bool keyDownWaiting_ = false;  // a key went down and its character may follow
    std::unique_ptr<SdlMusic> music_;
    std::unique_ptr<EndSignals> signals_;
};

}  // namespace

std::unique_ptr<Platform> CreateSdlPlatform(const SdlOptions& options) {
    auto p = std::make_unique<SdlPlatform>(options);
    std::string error;
    if (!p->Init(error)) {
        std::cerr << "Talvoran: Das Fenster kann nicht geöffnet werden: " << error << std::endl;
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Talvoran", ("Das Fenster kann nicht geöffnet werden: " + error).c_str(), nullptr);
        return nullptr;
    }
    return p;
}

}  // namespace plat
