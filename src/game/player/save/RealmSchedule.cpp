#include "game/player/save/RealmSchedule.h"

#include "foundation/config/Config.h"
#include "game/player/contracts/QuestDataItem.h"
#include "game/player/contracts/RealmContract.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/shell/Realms.h"

#include <vector>

namespace skyrowan {

namespace {

constexpr std::pair<const char*, int> KINDS[] = {{"extraServerEpisodes", 0},
                                                 {"additionalServerEpisodes", 1},
                                                 {"backgroundServerEpisodes", 2},
                                                 {"singleTimerServerEpisodes", 3}};

using Slots = std::vector<Ref<QuestConditionsItem>> StartGameContract::*;
constexpr Slots SAVE_LISTS[] = {&StartGameContract::questConditions, &StartGameContract::additionalQuestConditions,
                                &StartGameContract::backgroundQuestConditions,
                                &StartGameContract::singleTimerQuestConditions};

Milliseconds millisecondsOf(const Value& value) {
    return value.isNumber() ? static_cast<Milliseconds>(value.toNumber()) : 0;
}

/// The record that a slot of the save holds for the realm, if any.
Ref<RealmServerContract> heldRecord(const std::vector<Ref<QuestConditionsItem>>& slots, const std::string& key) {
    for (const auto& slot : slots) {
        for (const auto& entry : slot ? slot->data : std::vector<Ref<QuestDataItem>>{}) {
            if (entry && entry->data() && entry->data()->key == key) {
                return entry->data();
            }
        }
    }
    return nullptr;
}

} // namespace

int RealmSchedule::blockOf(const Value& realm) {
    const std::string kind = realm["kind"].toString();
    for (const auto& [name, index] : KINDS) {
        if (kind == name) {
            return index;
        }
    }
    return -1;
}

Milliseconds RealmSchedule::cycleStart(const Value& schedule, Milliseconds now) {
    const Milliseconds epoch = millisecondsOf(schedule["epoch"]);
    const Milliseconds cycle = millisecondsOf(schedule["cycle"]);
    if (cycle <= 0) {
        return epoch;
    }
    const Milliseconds since = now - epoch;
    const Milliseconds runs = since >= 0 ? since / cycle : (since - cycle + 1) / cycle;
    return epoch + runs * cycle;
}

Value RealmSchedule::recordOf(const Value& realm, Milliseconds runStart) {
    const Milliseconds open = runStart + millisecondsOf(realm["open"]);
    // A single-timer realm's one countdown starts when it opens.
    const bool startsAtOpen = blockOf(realm) == 3;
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

Value RealmSchedule::blocksAt(const Value& schedule, Milliseconds now) {
    const Value blocks = Value::map();
    for (const char* name : BLOCKS) {
        blocks.set(name, Value::list());
    }
    const Milliseconds runStart = cycleStart(schedule, now);
    for (const Value& realm : schedule["realms"].items()) {
        const int block = blockOf(realm);
        const Milliseconds open = runStart + millisecondsOf(realm["open"]);
        const Milliseconds close = open + millisecondsOf(realm["display"]) + millisecondsOf(realm["duration"]);
        if (block < 0 || now < open || now >= close) {
            continue;
        }
        const Value entry = Value::map({{"t", "realm"}, {"d", recordOf(realm, runStart)}});
        // A rule without conditions always holds.
        blocks[BLOCKS[block]].push(Value::map(
            {{"enabled", true}, {"conditions", Value::list({Value::map()})}, {"data", Value::list({entry})}}));
    }
    return blocks;
}

void RealmSchedule::applyToSave(StartGameContract& save, Milliseconds now) {
    const Value schedule = Config::getGameSettingsConfig(CONFIG_NAME);
    if (schedule.isNull()) {
        return;
    }
    const Value blocks = blocksAt(schedule, now);
    // Only the lists of a kind whose scheduled realm the game has are the schedule's to keep.
    bool isScheduled[std::size(BLOCKS)] = {};
    for (const Value& realm : schedule["realms"].items()) {
        if (const int block = blockOf(realm); block >= 0 && Realms::isValid(realm["key"].toString())) {
            isScheduled[block] = true;
        }
    }
    for (std::size_t block = 0; block < std::size(BLOCKS); ++block) {
        if (!isScheduled[block]) {
            continue;
        }
        auto& slots = save.*SAVE_LISTS[block];
        std::vector<Ref<QuestConditionsItem>> fresh;
        for (const Value& slotData : blocks[BLOCKS[block]].items()) {
            const auto slot = make<QuestConditionsItem>(slotData);
            const Ref<QuestDataItem> entry = slot->data.empty() ? nullptr : slot->data.front();
            if (!entry || !entry->data() || !Realms::isValid(entry->data()->key)) {
                continue;
            }
            // The run that the player has begun, played or ended stays as the player left it.
            const auto held = heldRecord(slots, entry->data()->key);
            if (held && held->displayStart == entry->data()->displayStart) {
                entry->d = held;
            }
            fresh.push_back(slot);
        }
        slots = std::move(fresh);
    }
}

} // namespace skyrowan
