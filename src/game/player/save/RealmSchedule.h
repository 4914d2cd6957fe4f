#pragma once

#include "engine/core/Numbers.h"
#include "engine/core/Value.h"

#include <optional>
#include <string_view>

namespace skyrowan {

class StartGameContract;

/// When the server-driven realms run: the shipped schedule repeats a cycle in which each realm opens at its own time,
/// is offered for a while and then played for its length. The device answers from it when there is no server, and the
/// development server from the same file. Times are milliseconds since 1970.
class RealmSchedule {
public:
    /// The entry of the game settings that holds it.
    static constexpr auto CONFIG_NAME = "realmSchedule";
    /// The reply blocks of the four kinds, each a list of conditional slots.
    static constexpr const char* BLOCKS[] = {"questConditions", "additionalQuestConditions",
                                             "backgroundQuestConditions", "singleTimerQuestConditions"};

    /// The blocks as the server sends them at that moment: for each kind, a slot for each of its realms whose run
    /// holds `now` and has not ended, with a record of that run. `runs` is what the player has done with runs, a list
    /// of {"k": realm, "o": the run's opening, "s": the start of its countdown or 0, "e": whether it has ended}, as the
    /// save and the server keep it.
    static Value blocksAt(const Value& schedule, Milliseconds now, const Value& runs = {});
    /// Puts the runs of `now` into the save's lists, keeping the record of a run the player has already begun, and
    /// empties the list of a kind that has none. With a server, its answers bring the lists instead.
    static void applyToSave(StartGameContract& save, Milliseconds now);
    /// Where `now` lies in the cycle, from its start; for tools that set the calendar.
    static Milliseconds cycleStart(const Value& schedule, Milliseconds now);

    /// Whether the schedule has the realm at all; the others are no business of these rules.
    static bool isScheduled(const Value& schedule, std::string_view realm);
    /// Begins the countdown of the realm's run that holds `now`, unless it began already, and returns the runs to
    /// keep. Null, with `runs` as they were, when no run of it holds or the run has ended.
    static Value startRun(const Value& schedule, const Value& runs, std::string_view realm, Milliseconds now);
    /// Ends the realm's run that holds `now`, and returns the runs to keep; null when no run of it holds.
    static Value endRun(const Value& schedule, const Value& runs, std::string_view realm, Milliseconds now);

    struct ScheduleKept {
        /// Whether a server's answers bring the realm lists, so that the device leaves them to it.
        bool isServed = false;
        /// For testers: from that moment on, every realm's run is taken to open then, so that each kind is offered at
        /// once and runs for its display and its length; none puts the calendar back.
        std::optional<Milliseconds> allOpenAt;
    };
    /// The game's.
    static ScheduleKept& scheduleKept();

private:
    struct Run {
        Value realm;
        Milliseconds open = 0;
    };

    static int blockOf(const Value& realm);
    static Value recordOf(const Value& realm, Milliseconds runStart);
    /// The realm's run that holds `now`, if any.
    static std::optional<Run> runAt(const Value& schedule, std::string_view realm, Milliseconds now);
    /// The runs of this cycle and the last, with the entry of `run` replaced by `entry`.
    static Value keptRuns(const Value& schedule, const Value& runs, Milliseconds now, const Value& entry);

    /// The start of the cycle in which the realm's run holds `now`.
    static Milliseconds runStartOf(const Value& schedule, const Value& realm, Milliseconds now);
};

} // namespace skyrowan
