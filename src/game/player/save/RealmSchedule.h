#pragma once

#include "engine/core/Numbers.h"
#include "engine/core/Value.h"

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
    /// holds `now`, with a fresh record of that run.
    static Value blocksAt(const Value& schedule, Milliseconds now);
    /// Puts the runs of `now` into the save's lists, keeping the record of a run the player has already begun, and
    /// empties the list of a kind that has none.
    static void applyToSave(StartGameContract& save, Milliseconds now);
    /// Where `now` lies in the cycle, from its start; for tools that set the calendar.
    static Milliseconds cycleStart(const Value& schedule, Milliseconds now);

private:
    static int blockOf(const Value& realm);
    static Value recordOf(const Value& realm, Milliseconds runStart);
};

} // namespace skyrowan
