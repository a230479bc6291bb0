// The backend without a window: a virtual clock, input from a script, a log of every print.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/timers.h"

namespace plat {

// The script has been used up while the game waits for input.
struct ScriptFinished {};
// Virtual time passed the bound set for the run.
struct TimeLimitReached {};

struct ScriptEvent {
    enum class Kind { Key, Click, Close, End } kind = Kind::Key;
    int virtualKey = 0;
    bool hasChar = false;
    unsigned char ansiChar = 0;
    float x = 0, y = 0;
    std::uint64_t waitMs = 0;  // virtual time that must pass after the previous event
    std::uint64_t atMs = 0;    // for timed events
};

struct Script {
    std::deque<ScriptEvent> events;  // delivered when the game waits for input
    std::deque<ScriptEvent> timed;   // delivered at their time, in file order
    std::deque<BoxAnswer> answers;
};
// Throws std::runtime_error with the line number on a line it cannot read.
Script ParseScript(const std::string& text);

class HeadlessMusic : public Music {
public:
    bool Open(const std::string& path) override;
    bool Play(const std::string& path, bool notify) override;
    void Close(const std::string& path) override;
    bool Available() const override { return true; }
    // Lets the tune playing now end, as if it had been heard to its end.
    void FinishPlaying();

    std::vector<std::string> calls;  // "open f", "play f", "close f"
    bool endPending = false;
    std::string playing;
    bool notify = false;
};

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(const HeadlessOptions& options);

    void ProcessEvents() override;
    void Sleep(int ms) override;
    void WaitPoll() override;
    void SetTimer(TimerId id, int periodMs, bool enabled) override { timers_.Set(id, periodMs, enabled, now_); }
    bool TimerEnabled(TimerId id) const override { return timers_.Enabled(id); }
    BoxAnswer MessageBox(BoxKind kind, const std::string& title, const std::string& text) override;
    void SetCaption(const std::string& caption) override { caption_ = caption; }
    std::string Caption() const override { return caption_; }
    std::uintptr_t WindowHandle() const override { return 1; }
    std::uint64_t NowMs() const override { return now_; }
    std::uint32_t ClockSeed() const override;
    std::string ProgramDir() const override { return programDir_; }
    std::string ProgramFileName() const override { return "Talvoran"; }
    Music& Audio() override { return music_; }
    void NotePrint(int size, int x, int y, std::uint32_t rgb, const std::string& ansiText) override;

    // Runs until the game ends the program or the run stops; the start timer takes it from there.
    void Run() override;

    // For tests: more script, or input delivered at once.
    void AddScript(const std::string& text);
    Script& PendingScript() { return script_; }
    void SetSeed(std::uint32_t seed) {
        hasSeed_ = true;
        seed_ = seed;
    }
    const std::vector<std::string>& Log() const { return log_; }
    void ClearLog() { log_.clear(); }
    HeadlessMusic& HeadlessAudio() { return music_; }
    // Called at every print-at call before its events are let through; a test can post input
    // there, as if it arrived while the text was being printed.
    std::function<void(const std::string& utf8Text)> printHook;
    // Counts the waits for input; a test can see that the game is waiting.
    std::uint64_t WaitCount() const { return waits_; }

private:
    void Deliver(const ScriptEvent& e);
    bool ScriptUsedUp() const;
    void Advance(std::uint64_t ms);

    std::string programDir_;
    std::string caption_;
    std::uint64_t now_ = 0;
    std::uint64_t maxMs_;
    std::uint64_t lastDelivery_ = 0;
    std::uint64_t waits_ = 0;
    bool hasSeed_;
    std::uint32_t seed_;
    Timers timers_;
    Script script_;
    HeadlessMusic music_;
    std::vector<std::string> log_;
};

}  // namespace plat
