/*
 * Works out from the configured schedule which timed realms are open at a given moment, and puts
 * them into the save's quest lists. Time runs in cycles: `cycleStart` finds the current one, and a
 * realm's opening is an offset into it. The player's runs are entries named by realm and opening
 * time; `startRun` and `endRun` return a new list of them, and storing it is left to the caller.
 * `blocksAt` reads that list to leave out ended runs and carry over begun ones, and `applyToSave`
 * merges the outcome with the records that the save already holds.
 */
#include "game/player/save/RealmSchedule.h"
#include "game/session/Context.h"

#include "foundation/config/Config.h"
#include "game/player/contracts/QuestDataItem.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/records/save/RealmContract.h"
#include "game/shell/Realms.h"

#include <algorithm>
#include <vector>

namespace skyrowan {
namespace {} // namespace

namespace {

// The number is the index into both `SAVE_LISTS` and `BLOCKS`, so the three must keep one order.
// The single-timer kind is also tested as a bare 3 in `recordOf` and `startRun`.
constexpr std::pair<const char*, int> KINDS[] = {{"extraServerEpisodes", 0},
                                                 {"additionalServerEpisodes", 1},
                                                 {"backgroundServerEpisodes", 2},
                                                 {"singleTimerServerEpisodes", 3}};

using Slots = std::vector<Ref<QuestConditionsItem>> StartGameContract::*;
constexpr Slots SAVE_LISTS[] = {&StartGameContract::questConditions, &StartGameContract::additionalQuestConditions,
                                &StartGameContract::backgroundQuestConditions,
                                &StartGameContract::singleTimerQuestConditions};

// A missing or non-numeric field counts as 0, so a realm without a display time simply adds none.
Milliseconds millisecondsOf(const Value& value) {
    return value.isNumber() ? static_cast<Milliseconds>(value.toNumber()) : 0;
}

/// The record that a slot of the save holds for the realm, if any.
Ref<RealmServerContract> heldRecord(const std::vector<Ref<QuestConditionsItem>>& slots, const std::string& key) {
    // Null slots, and entries without a record, are passed over. The record returned is the save's
    // own, not a copy.
    for (const auto& slot : slots) {
        for (const auto& entry : slot ? slot->data : std::vector<Ref<QuestDataItem>>{}) {
            if (entry && entry->data() && entry->data()->key == key) {
                return entry->data();
            }
        }
    }
    return nullptr;
}

/// The player's entry of one run, or null.
Value entryOf(const Value& runs, std::string_view realm, Milliseconds open) {
    // The opening time is part of the match because the same realm opens again in each cycle, and
    // every opening is a run of its own.
    for (const Value& entry : runs.items()) {
        if (entry["k"].toString() == realm && millisecondsOf(entry["o"]) == open) {
            return entry;
        }
    }
    return Value(nullptr);
}

// A start of 0 stands for a run that was never begun.
Value entry(std::string_view realm, Milliseconds open, Milliseconds start, bool isEnded) {
    return Value::map({{"k", std::string(realm)}, {"o", double(open)}, {"s", double(start)}, {"e", isEnded}});
}

} // namespace

// An unknown or missing kind gives -1, which callers must check before using it as an index.
int RealmSchedule::blockOf(const Value& realm) {
    const std::string kind = realm["kind"].toString();
    for (const auto& [name, index] : KINDS) {
        if (kind == name) {
            return index;
        }
    }
    return -1;
}

// Without a positive cycle there is a single run, which starts at the epoch.
Milliseconds RealmSchedule::cycleStart(const Value& schedule, Milliseconds now) {
    const Milliseconds epoch = millisecondsOf(schedule["epoch"]);
    const Milliseconds cycle = millisecondsOf(schedule["cycle"]);
    if (cycle <= 0) {
        return epoch;
    }
    const Milliseconds since = now - epoch;
    // Rounds down before the epoch too, where plain division would round towards zero. With a
    // cycle of 100, 250 after the epoch gives 2 runs, and 1 before it gives (-1 - 100 + 1) / 100 =
    // -1, the cycle that starts at -100.
    const Milliseconds runs = since >= 0 ? since / cycle : (since - cycle + 1) / cycle;
    return epoch + runs * cycle;
}

// With `allOpenAt` set, the realm's own offset is taken off here, so that adding it back in the
// callers makes each realm open at exactly that moment.
Milliseconds RealmSchedule::runStartOf(const Value& schedule, const Value& realm, Milliseconds now) {
    return scheduleKept().allOpenAt ? *scheduleKept().allOpenAt - millisecondsOf(realm["open"])
                                    : cycleStart(schedule, now);
}

Value RealmSchedule::recordOf(const Value& realm, Milliseconds runStart) {
    const Milliseconds open = runStart + millisecondsOf(realm["open"]);
    // A single-timer realm's one countdown starts when it opens.
    const bool startsAtOpen = blockOf(realm) == 3;
    // The nested values are copied deeply so that a change to the record cannot reach the
    // configuration.
    return Value::map({{"k", realm["key"]},
                       {"s", startsAtOpen ? Value(double(open)) : Value(0)},
                       {"d", realm["duration"]},
                       {"lvl", realm["levels"].deepCopy()},
                       {"r", realm["rewards"].deepCopy()},
                       {"p", realm["checkPoints"].valueOr(Value::list()).deepCopy()},
                       {"ds", double(open)},
                       {"dst", realm["display"].valueOr(Value(0))},
                       {"rt", realm["restart"].valueOr(Value(0))}});
}

Value RealmSchedule::blocksAt(const Value& schedule, Milliseconds now, const Value& runs) {
    const Value blocks = Value::map();
    for (const char* name : BLOCKS) {
        blocks.set(name, Value::list());
    }
    for (const Value& realm : schedule["realms"].items()) {
        const Milliseconds runStart = runStartOf(schedule, realm, now);
        const int block = blockOf(realm);
        const Milliseconds open = runStart + millisecondsOf(realm["open"]);
        const Milliseconds close = open + millisecondsOf(realm["display"]) + millisecondsOf(realm["duration"]);
        // The opening moment is inside the window and the closing one is not: a realm that opens
        // at 1000, with a display of 500 and a duration of 300, is listed from 1000 to 1799.
        if (block < 0 || now < open || now >= close) {
            continue;
        }
        const Value played = entryOf(runs, realm["key"].toString(), open);
        if (played["e"] == true) {
            continue;
        }
        const Value record = recordOf(realm, runStart);
        // Carries over the start that the player's entry holds, or a rebuilt record would look
        // like a run not yet begun.
        if (millisecondsOf(played["s"]) > 0) {
            record.set("s", played["s"]);
        }
        const Value entry = Value::map({{"t", "realm"}, {"d", record}});
        // A rule without conditions always holds.
        blocks[BLOCKS[block]].push(Value::map(
            {{"enabled", true}, {"conditions", Value::list({Value::map()})}, {"data", Value::list({entry})}}));
    }
    return blocks;
}

bool RealmSchedule::isScheduled(const Value& schedule, std::string_view realm) {
    return std::ranges::any_of(schedule["realms"].items(),
                               [realm](const Value& each) { return each["key"].toString() == realm; });
}

// Uses the same window as `blocksAt`, and the two must stay alike, so that a realm that is listed
// can also be started.
std::optional<RealmSchedule::Run> RealmSchedule::runAt(const Value& schedule, std::string_view realm,
                                                       Milliseconds now) {
    for (const Value& each : schedule["realms"].items()) {
        const Milliseconds runStart = runStartOf(schedule, each, now);
        const Milliseconds open = runStart + millisecondsOf(each["open"]);
        const Milliseconds close = open + millisecondsOf(each["display"]) + millisecondsOf(each["duration"]);
        if (each["key"].toString() == realm && open <= now && now < close) {
            return Run{each, open};
        }
    }
    return std::nullopt;
}

// Builds a new list and leaves `runs` unchanged; `entry` takes the place of an earlier entry for
// the same run. With an epoch of 0, a cycle of 100 and the time at 250, the limit is 100: a run
// opened at 90 is dropped, and one opened at 130 stays.
Value RealmSchedule::keptRuns(const Value& schedule, const Value& runs, Milliseconds now, const Value& entry) {
    // An entry of a cycle before the last can never match a run again.
    const Milliseconds oldest = cycleStart(schedule, now) - millisecondsOf(schedule["cycle"]);
    const Value kept = Value::list();
    for (const Value& each : runs.items()) {
        const bool isReplaced = each["k"] == entry["k"] && each["o"] == entry["o"];
        if (!isReplaced && millisecondsOf(each["o"]) >= oldest) {
            kept.push(each.deepCopy());
        }
    }
    kept.push(entry);
    return kept;
}

// Null means that there is nothing to start: the realm is not open now, or its present run has
// already ended.
Value RealmSchedule::startRun(const Value& schedule, const Value& runs, std::string_view realm, Milliseconds now) {
    const auto run = runAt(schedule, realm, now);
    if (!run) {
        return Value(nullptr);
    }
    const Value played = entryOf(runs, realm, run->open);
    if (played["e"] == true) {
        return Value(nullptr);
    }
    // Starting a run a second time keeps its first start, so the countdown cannot be set back by
    // starting again.
    if (millisecondsOf(played["s"]) > 0) {
        return keptRuns(schedule, runs, now, played.deepCopy());
    }
    // A single-timer realm's countdown has run since it opened.
    const Milliseconds start = blockOf(run->realm) == 3 ? run->open : now;
    return keptRuns(schedule, runs, now, entry(realm, run->open, start, false));
}

// Gives null when the realm is not open. A run that was never begun can still be ended; its start
// is then noted as 0.
Value RealmSchedule::endRun(const Value& schedule, const Value& runs, std::string_view realm, Milliseconds now) {
    const auto run = runAt(schedule, realm, now);
    if (!run) {
        return Value(nullptr);
    }
    const Milliseconds start = millisecondsOf(entryOf(runs, realm, run->open)["s"]);
    return keptRuns(schedule, runs, now, entry(realm, run->open, start, true));
}

// The live save calls this at every refresh, so repeating it within one run must leave the
// player's progress as it is. Without a schedule, or with `isServed` set, the lists are not
// touched.
void RealmSchedule::applyToSave(StartGameContract& save, Milliseconds now) {
    const Value schedule = Config::getGameSettingsConfig(CONFIG_NAME);
    if (schedule.isNull() || scheduleKept().isServed) {
        return;
    }
    const Value blocks = blocksAt(schedule, now, save.realmRuns);
    // Only the lists of a kind whose scheduled realm the game has are the schedule's to keep.
    bool isScheduled[std::size(BLOCKS)] = {};
    for (const Value& realm : schedule["realms"].items()) {
        if (const int block = blockOf(realm); block >= 0 && Realms::isValid(realm["key"].toString())) {
            isScheduled[block] = true;
        }
    }
    for (std::size_t block = 0; block < std::size(BLOCKS); ++block) {
        // A list that no scheduled realm belongs to keeps its contents. The others are rebuilt
        // whole, and become empty when none of their realms is open.
        if (!isScheduled[block]) {
            continue;
        }
        auto& slots = save.*SAVE_LISTS[block];
        std::vector<Ref<QuestConditionsItem>> fresh;
        for (const Value& slotData : blocks[BLOCKS[block]].items()) {
            const auto slot = make<QuestConditionsItem>(slotData);
            const Ref<QuestDataItem> entry = slot->data.empty() ? nullptr : slot->data.front();
            // A realm that the game does not have is dropped here, even though the schedule lists
            // it.
            if (!entry || !entry->data() || !Realms::isValid(entry->data()->key)) {
                continue;
            }
            // The run that the player has begun, played or ended stays as the player left it.
            const auto held = heldRecord(slots, entry->data()->key);
            // The opening time tells the runs apart: a record held from an earlier cycle has
            // another `displayStart`, and gives way to the new one.
            if (held && held->displayStart == entry->data()->displayStart) {
                entry->d = held;
            }
            fresh.push_back(slot);
        }
        // Replaced only after the loop, because `heldRecord` still searches the old slots for each
        // new one.
        slots = std::move(fresh);
    }
}

RealmSchedule::ScheduleKept& RealmSchedule::scheduleKept() {
    return context().one<ScheduleKept>();
}

} // namespace skyrowan
