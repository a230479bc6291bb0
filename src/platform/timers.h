// The window's two timers, driven by whichever clock the backend has.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/platform.h"

namespace plat {

class Timers {
public:
    void Set(TimerId id, int periodMs, bool enabled, std::uint64_t now) {
        Slot& s = slots_[std::size_t(id)];
        const std::uint64_t period = periodMs > 0 ? std::uint64_t(periodMs) : 1;
        // Switching a timer on, or giving a running one a new period, starts its period afresh.
        if (enabled && (!s.enabled || period != s.period)) s.due = now + period;
        s.period = period;
        s.enabled = enabled;
    }
    bool Enabled(TimerId id) const { return slots_[std::size_t(id)].enabled; }

    // The earliest timer due at or before now; it is rescheduled before its handler runs, and
    // periods that passed unseen are merged into one tick.
    std::optional<TimerId> TakeDue(std::uint64_t now) {
        std::optional<TimerId> best;
        for (int i = 0; i < kTimerCount; ++i) {
            const Slot& s = slots_[std::size_t(i)];
            if (s.enabled && s.due <= now && (!best || s.due < slots_[std::size_t(*best)].due)) best = TimerId(i);
        }
        if (best) {
            Slot& s = slots_[std::size_t(*best)];
            s.due += s.period;
            if (s.due <= now) s.due = now + s.period;
        }
        return best;
    }
    std::optional<std::uint64_t> NextDue() const {
        std::optional<std::uint64_t> next;
        for (const Slot& s : slots_)
            if (s.enabled && (!next || s.due < *next)) next = s.due;
        return next;
    }

private:
    struct Slot {
        bool enabled = false;
        std::uint64_t period = 1;
        std::uint64_t due = 0;
    };
    std::array<Slot, kTimerCount> slots_{};
};

}  // namespace plat
