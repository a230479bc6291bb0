/*
 * Runs the game without a window, on a virtual clock that moves only through Advance. ParseScript
 * splits the script into three queues: events handed out one at a time by WaitPoll, timed events
 * delivered by ProcessEvents once the clock has reached them, and answers used up by MessageBox.
 * Deliver passes input to the sink as a window would. A run ends by exception: script used up,
 * time limit passed, or the program closed. Prints and boxes go to the log, music commands to the
 * list of calls.
 */
#include "platform/headless.h"

#include <chrono>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "platform/keymap.h"

namespace plat {

namespace {

// Carriage returns count as blanks, so scripts with Windows line ends parse the same. A string of
// nothing but blanks becomes empty.
std::string Trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    std::size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// The whole word must be a number: for "12x" stoll stops after 2 of 3 characters and the word is
// refused. Negative and overflowing values end in the same error, which names the script line.
std::uint64_t ParseMs(const std::string& word, int line) {
    try {
        std::size_t used = 0;
        long long v = std::stoll(word, &used);
        if (used != word.size() || v < 0) throw std::invalid_argument(word);
        return std::uint64_t(v);
    } catch (const std::exception&) {
        throw std::runtime_error("script line " + std::to_string(line) + ": not a time in ms: " + word);
    }
}

// Accepts the names in the table, digits and capital letters; a lowercase "a" is an unknown key.
// Capital letters and digits serve as their own virtual-key code.
ScriptEvent KeyEvent(const std::string& name, int line) {
    ScriptEvent e;
    e.kind = ScriptEvent::Kind::Key;
    struct Named {
        const char* name;
        int code;
        int ch;  // -1: the key types no character
    };
    static const Named kNames[] = {
        {"enter", vk::Return, 13}, {"esc", vk::Escape, 27}, {"space", vk::Space, ' '}, {"back", vk::Back, 8},
        {"tab", vk::Tab, 9},       {"up", vk::Up, -1},      {"down", vk::Down, -1},   {"left", vk::Left, -1},
        {"right", vk::Right, -1},  {"pgup", vk::Prior, -1}, {"pgdn", vk::Next, -1},   {"f3", vk::F3, -1},
        {"f4", vk::F4, -1},        {"f5", vk::F5, -1},      {".", vk::Period, '.'},
    };
    for (const Named& n : kNames) {
        if (name == n.name) {
            e.virtualKey = n.code;
            // Arrow and function keys carry -1, so Deliver sends them as KeyDown without a
            // KeyPress.
            e.hasChar = n.ch >= 0;
            e.ansiChar = static_cast<unsigned char>(n.ch < 0 ? 0 : n.ch);
            return e;
        }
    }
    if (name.size() == 1 && ((name[0] >= '0' && name[0] <= '9') || (name[0] >= 'A' && name[0] <= 'Z'))) {
        e.virtualKey = name[0];
        e.hasChar = true;
        e.ansiChar = static_cast<unsigned char>(name[0]);
        return e;
    }
    throw std::runtime_error("script line " + std::to_string(line) + ": unknown key: " + name);
}

}  // namespace

Script ParseScript(const std::string& text) {
    Script script;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    std::uint64_t pendingWait = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = raw;
        // A '#' starts a comment, except where it is the text typed.
        if (line.rfind("text ", 0) != 0) line = line.substr(0, line.find('#'));
        line = Trim(line);
        if (line.empty()) continue;

        // "at 500 key enter" is split into the time 500 and the rest, which is then read like an
        // ordinary line.
        bool timed = false;
        std::uint64_t at = 0;
        if (line.rfind("at ", 0) == 0) {
            std::string rest = Trim(line.substr(3));
            std::size_t sp = rest.find(' ');
            if (sp == std::string::npos) throw std::runtime_error("script line " + std::to_string(lineNo) + ": 'at' without event");
            at = ParseMs(rest.substr(0, sp), lineNo);
            line = Trim(rest.substr(sp + 1));
            timed = true;
        }
        std::size_t sp = line.find(' ');
        std::string verb = line.substr(0, sp);
        std::string arg = sp == std::string::npos ? std::string() : line.substr(sp + 1);

        // One line may yield several events, since text makes one per character; they all get
        // their time in the loop below.
        std::vector<ScriptEvent> made;
        if (verb == "key") {
            made.push_back(KeyEvent(Trim(arg), lineNo));
        } else if (verb == "text") {
            // Everything after "text " is typed, blanks included.
            std::string typed = raw.substr(raw.find("text ") + 5);
            while (!typed.empty() && (typed.back() == '\r' || typed.back() == '\n')) typed.pop_back();
            // Characters are converted to Windows-1252 first; those it lacks yield no event.
            for (unsigned char c : Utf8ToAnsi(typed)) {
                ScriptEvent e;
                e.virtualKey = VirtualKeyForChar(c);
                e.hasChar = true;
                e.ansiChar = c;
                made.push_back(e);
            }
        } else if (verb == "click") {
            std::istringstream xy(arg);
            ScriptEvent e;
            e.kind = ScriptEvent::Kind::Click;
            if (!(xy >> e.x >> e.y)) throw std::runtime_error("script line " + std::to_string(lineNo) + ": click needs X Y");
            made.push_back(e);
        } else if (verb == "close") {
            ScriptEvent e;
            e.kind = ScriptEvent::Kind::Close;
            // Answers and waits make no event and are refused after "at", where they fall through
            // to the unknown-line error.
            made.push_back(e);
        } else if (verb == "answer" && !timed) {
            std::string a = Trim(arg);
            if (a == "yes") script.answers.push_back(BoxAnswer::Yes);
            else if (a == "no") script.answers.push_back(BoxAnswer::No);
            else throw std::runtime_error("script line " + std::to_string(lineNo) + ": answer yes or no");
            continue;
        } else if (verb == "wait" && !timed) {
            // Waits add up until the next untimed event: "wait 100" and "wait 50" before a key
            // give it 150 ms.
            pendingWait += ParseMs(Trim(arg), lineNo);
            continue;
        } else {
            throw std::runtime_error("script line " + std::to_string(lineNo) + ": unknown line: " + raw);
        }
        for (ScriptEvent& e : made) {
            if (timed) {
                e.atMs = at;
                script.timed.push_back(e);
            } else {
                // Only the first event takes the wait: after "wait 100", "text ab" gives a 100 and
                // b 0. Timed events leave the wait untouched for the next untimed one.
                e.waitMs = pendingWait;
                pendingWait = 0;
                script.events.push_back(e);
            }
        }
    }
    if (pendingWait > 0) {
        // A closing wait lets that much time pass before the run may end.
        ScriptEvent e;
        e.kind = ScriptEvent::Kind::End;
        e.waitMs = pendingWait;
        script.events.push_back(e);
    }
    return script;
}

// --- music -----------------------------------------------------------------------------------

bool HeadlessMusic::Open(const std::string& path) {
    calls.push_back("open " + path);
    return true;
}
bool HeadlessMusic::Play(const std::string& path, bool wantNotify) {
    calls.push_back("play " + path);
    playing = path;
    notify = wantNotify;
    return true;
}
void HeadlessMusic::Close(const std::string& path) {
    calls.push_back("close " + path);
    // Closing some other file leaves the current tune playing.
    if (path == playing) playing.clear();
}
// Only sets a flag; the sink hears of it in the next ProcessEvents, and only if Play asked for
// notification.
void HeadlessMusic::FinishPlaying() {
    if (!playing.empty() && notify) endPending = true;
    playing.clear();
}

// --- platform --------------------------------------------------------------------------------

HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& o)
    : programDir_(o.programDir), maxMs_(o.maxMs), hasSeed_(o.hasSeed), seed_(o.seed) {
    // The program directory always ends in a slash unless it is empty, so a file name can be
    // appended directly.
    if (!programDir_.empty() && programDir_.back() != '/') programDir_ += '/';
    script_ = ParseScript(o.scriptText);
}

std::unique_ptr<HeadlessPlatform> CreateHeadlessPlatform(const HeadlessOptions& options) {
    return std::make_unique<HeadlessPlatform>(options);
}

// Appends behind what is still queued. A wait in the added text counts from the delivery before
// its event, not from this call.
void HeadlessPlatform::AddScript(const std::string& text) {
    Script more = ParseScript(text);
    for (auto& e : more.events) script_.events.push_back(e);
    for (auto& e : more.timed) script_.timed.push_back(e);
    for (auto& a : more.answers) script_.answers.push_back(a);
}

// A fixed seed makes a run repeatable; otherwise the real clock is used, not the virtual one.
std::uint32_t HeadlessPlatform::ClockSeed() const {
    if (hasSeed_) return seed_;
    return std::uint32_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Reaching maxMs_ exactly is still allowed; only going past it ends the run.
void HeadlessPlatform::Advance(std::uint64_t ms) {
    now_ += ms;
    if (now_ > maxMs_) throw TimeLimitReached{};
}

void HeadlessPlatform::Deliver(const ScriptEvent& e) {
    // Timed events count here as well, so they postpone the wait of the next untimed event.
    lastDelivery_ = now_;
    if (!sink_) return;
    switch (e.kind) {
        case ScriptEvent::Kind::Key:
            sink_->KeyDown(e.virtualKey);
            // KeyPress follows KeyDown, and only for keys that type a character.
            if (e.hasChar) sink_->KeyPress(e.ansiChar);
            break;
        case ScriptEvent::Kind::Click:
            sink_->MouseUp(1, e.x, e.y);
            break;
        case ScriptEvent::Kind::Close:
            // A false result from CloseQuery means the program may end; with true the run goes on.
            if (!sink_->CloseQuery()) throw ProgramEnd{0};
            break;
        // Its wait has already passed by now, which was its whole purpose.
        case ScriptEvent::Kind::End:
            break;
    }
}

void HeadlessPlatform::ProcessEvents() {
    // Only the front is looked at: with "at 500" written before "at 100", the second waits until
    // 500 too.
    while (!script_.timed.empty() && script_.timed.front().atMs <= now_) {
        ScriptEvent e = script_.timed.front();
        script_.timed.pop_front();
        Deliver(e);
    }
    if (music_.endPending) {
        // Cleared before the call, so that a handler which processes events again does not get the
        // same notification twice. 953 and 1 are the values chkMCI compares with.
        music_.endPending = false;
        if (sink_) sink_->MediaNotify(953, 1);
    }
    while (auto id = timers_.TakeDue(now_))
        if (sink_) sink_->Timer(*id);
}

void HeadlessPlatform::Sleep(int ms) { Advance(ms > 0 ? std::uint64_t(ms) : 0); }

bool HeadlessPlatform::ScriptUsedUp() const { return script_.events.empty() && script_.timed.empty(); }

// One polling step of a game waiting for input. The clock moves 5 ms each time, so script waits
// take effect in steps of 5, and at most one untimed event is delivered per call.
void HeadlessPlatform::WaitPoll() {
    ++waits_;
    Advance(5);
    ProcessEvents();
    bool pending = sink_ && sink_->InputPending();
    // Input the game has not fetched yet holds back the script, and also its end.
    if (pending) return;
    if (!script_.events.empty()) {
        const ScriptEvent& next = script_.events.front();
        if (now_ >= lastDelivery_ + next.waitMs) {
            // Copied before pop_front, which would leave the reference dangling during Deliver.
            ScriptEvent e = next;
            script_.events.pop_front();
            Deliver(e);
        }
        return;
    }
    // The untimed queue is empty here; timed events still to come keep the run alive.
    if (ScriptUsedUp()) throw ScriptFinished{};
}

// Jumps the clock from one due time to the next instead of sleeping. The loop has no exit of its
// own: it is left by an exception, at the latest when neither a timer nor a timed event remains.
void HeadlessPlatform::Run() {
    // Before the game starts its own loops only the timers can happen.
    for (;;) {
        auto next = timers_.NextDue();
        if (!next) {
            if (!script_.timed.empty()) next = script_.timed.front().atMs;
            else throw ScriptFinished{};
        }
        if (*next > now_) Advance(*next - now_);
        ProcessEvents();
    }
}

BoxAnswer HeadlessPlatform::MessageBox(BoxKind kind, const std::string& title, const std::string& text) {
    static const char* kKinds[] = {"question", "information", "exclamation", "error"};
    // Without a scripted answer a question counts as yes. Other boxes give ok and use up no
    // answer.
    BoxAnswer answer = kind == BoxKind::YesNoQuestion ? BoxAnswer::Yes : BoxAnswer::Ok;
    std::string how = "default";
    if (kind == BoxKind::YesNoQuestion && !script_.answers.empty()) {
        answer = script_.answers.front();
        script_.answers.pop_front();
        how = "script";
    }
    const char* said = answer == BoxAnswer::Yes ? "yes" : answer == BoxAnswer::No ? "no" : "ok";
    // The word is picked by the number of the kind, so the list must keep the order of BoxKind.
    log_.push_back(std::string("box ") + kKinds[int(kind)] + " \"" + AnsiToUtf8(title) + "\" \"" + AnsiToUtf8(text) +
                   "\" -> " + said + " (" + how + ")");
    return answer;
}

void HeadlessPlatform::NotePrint(int size, int x, int y, std::uint32_t rgb, const std::string& ansiText) {
    // 48 bytes suffice: three numbers of at most 11 characters, six hex digits, four blanks and
    // the end mark make 44.
    char head[48];
    std::snprintf(head, sizeof head, "%d %d %d %06X ", size, x, y, unsigned(rgb & 0xFFFFFF));
    log_.push_back(head + AnsiToUtf8(ansiText));
    if (printHook) printHook(AnsiToUtf8(ansiText));
}

}  // namespace plat
