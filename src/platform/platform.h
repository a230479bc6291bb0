// The one interface between the game and the machine. Only the files of this folder include SDL.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/surface.h"

namespace plat {

// Timers of the window; each has a fixed period and can be switched on and off.
enum class TimerId { Start = 0, Zeit = 1 };
constexpr int kTimerCount = 2;

enum class BoxKind { YesNoQuestion, Information, Exclamation, Error };
enum class BoxAnswer { Yes, No, Ok };

// What the window reports to the game. The handlers run only inside ProcessEvents (and the
// calls that include it), on the game's one thread.
class EventSink {
public:
    virtual ~EventSink() = default;
    virtual void KeyDown(int virtualKey) = 0;
    virtual void KeyPress(std::uint8_t ansiChar) = 0;
    virtual void MouseUp(int button, float x, float y) = 0;
    virtual void Timer(TimerId id) = 0;
    // The close button: returns true when the window must stay open.
    virtual bool CloseQuery() = 0;
    // Multimedia notification (message, wParam), sent when a tune played to its end.
    virtual void MediaNotify(int message, int wParam) = 0;
    // True while a posted key waits to be taken; the headless script holds back its next event
    // until the game has taken the one before.
    virtual bool InputPending() const = 0;
};

// Thrown to end the program at once; unwinds to main. An end after an error has a non-zero
// exit code and says why (UTF-8), for standard error.
struct ProgramEnd {
    int exitCode = 0;
    std::string reason{};
    int signal = 0;  // the signal that ended the program, if one did
};

// Playback of one MIDI file at a time. Results are reported but the game may ignore them.
class Music {
public:
    virtual ~Music() = default;
    virtual bool Open(const std::string& path) = 0;
    // Plays the opened file from the start; its successful end is reported once through
    // EventSink::MediaNotify(953, 1) when notify is set.
    virtual bool Play(const std::string& path, bool notify) = 0;
    virtual void Close(const std::string& path) = 0;
    virtual bool Available() const = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    void SetSink(EventSink* sink) { sink_ = sink; }

    // The retained 1024 x 768 drawing surface with its persistent settings.
    Surface& Screen() { return surface_; }
    const Surface& Screen() const { return surface_; }

    // Let every pending window event through (key, mouse, timers, close query, media end).
    virtual void ProcessEvents() = 0;
    // A fixed pause: no events are processed.
    virtual void Sleep(int ms) = 0;
    // One pass of a waiting loop: pause 5 ms, then process pending events. Every loop that waits
    // for the player goes through here.
    virtual void WaitPoll() = 0;

    virtual void SetTimer(TimerId id, int periodMs, bool enabled) = 0;
    virtual bool TimerEnabled(TimerId id) const = 0;

    virtual BoxAnswer MessageBox(BoxKind kind, const std::string& title, const std::string& text) = 0;

    virtual void SetCaption(const std::string& caption) = 0;
    virtual std::string Caption() const = 0;
    virtual std::uintptr_t WindowHandle() const = 0;

    // Milliseconds since start-up (virtual in the headless backend).
    virtual std::uint64_t NowMs() const = 0;
    // Value used where the game seeds its random numbers from the clock.
    virtual std::uint32_t ClockSeed() const = 0;

    // The program's own folder, with a trailing '/'.
    virtual std::string ProgramDir() const = 0;
    virtual std::string ProgramFileName() const = 0;  // without extension

    virtual Music& Audio() = 0;

    // Runs the window until the program ends; the start timer's handler takes it from there.
    virtual void Run() = 0;

    // Opens Liberation Mono from the program's folder or from the system's fonts.
    bool OpenFont();

    // Every print-at call is reported here (the headless backend logs it).
    virtual void NotePrint(int size, int x, int y, std::uint32_t rgb, const std::string& ansiText) {}

protected:
    EventSink* sink_ = nullptr;
    Surface surface_;
};

struct SdlOptions {
    std::string programDir;  // empty: the executable's folder
};
std::unique_ptr<Platform> CreateSdlPlatform(const SdlOptions& options);

struct HeadlessOptions {
    std::string programDir;
    std::string scriptText;        // the script's lines
    bool hasSeed = false;
    std::uint32_t seed = 0;
    std::uint64_t maxMs = 10'000'000;
};
class HeadlessPlatform;
std::unique_ptr<HeadlessPlatform> CreateHeadlessPlatform(const HeadlessOptions& options);

}  // namespace plat
