#pragma once

#include "engine/core/Callback.h"
#include "engine/core/InUse.h"
#include "engine/core/Numbers.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <utility>

namespace skyrowan {

class Clock;
class Timer;
struct RandomStreams;

/// The running time, the calendar, the timers, the main clock, the numbering of the clocks' tasks, the activity and the
/// random streams of one game, which its host keeps and sets. `SystemTime`, `Timer` and `Clock::main` answer from the
/// one in use: a host puts its own in use as it is made and whenever it is put in use again (`Host::Use`), so that two
/// games in one process each keep their own. Before any host, the process has one of its own, which the first host goes
/// on with.
class HostTime {
public:
    /// When a timer is due, and a serial number.
    using Slot = std::pair<Milliseconds, std::uint64_t>;

    /// The one in use.
    static HostTime& inUse();
    static const std::shared_ptr<HostTime>& inUseShared();
    /// For a host as it is made: from now on its time is the one in use.
    static void setInUse(std::shared_ptr<HostTime> time);

    /// Puts one in use for as long as it lasts, and the one before back at its end.
    class Use {
    public:
        explicit Use(std::shared_ptr<HostTime> time);

    private:
        InUse<std::shared_ptr<HostTime>> _time;
    };

    HostTime();
    HostTime(const HostTime&) = delete;
    HostTime& operator=(const HostTime&) = delete;
    ~HostTime();

    /// The display advances it; made when first asked.
    Clock& mainClock();

    Milliseconds sinceLaunch = 0;
    Milliseconds calendarAtLaunch = 0;
    Milliseconds localOffset = 0;
    /// The running timers, the earliest first, and the last serial number given.
    std::map<Slot, Ref<Timer>> timers;
    std::uint64_t lastSerial = 0;
    /// The id given last to a task of any of the game's clocks (`ClockId`), which the ids of all their tasks follow.
    int lastTaskId = 0;
    /// Whether the game is in the foreground, and the calls that wait for it to return there (`Activity`).
    bool isInForeground = true;
    std::deque<Callback<>> callsWhenActive;
    /// What `Chance` and `ShowChance` draw from, made when first drawn from.
    std::shared_ptr<RandomStreams> randomStreams;

private:
    Ref<Clock> _mainClock;
};

} // namespace skyrowan
