/*
 * Small helpers on realm names, the clock and scores kept by level, which drop a waiting score
 * once a request has carried it.
 */
#include "game/player/save/SaveRules.h"

#include "engine/time/SystemTime.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/shell/Realms.h"

#include <cmath>

namespace skyrowan {

bool isMainMap(std::string_view realm) {
    return realm.empty() || realm == Realms::REGULAR;
}

double deviceSeconds() {
    return std::floor(static_cast<double>(SystemTime::now()) / 1000);
}

// A waiting 500 goes when 500 or 700 was sent but stays after 400, so a score raised while a
// request was under way is kept.
void acknowledgeScore(LevelScores& waiting, int level, const Value& sent) {
    const auto found = waiting.find(level);
    if (found != waiting.end() && sent[level].toNumber() >= found->second) {
        waiting.erase(found);
    }
}

void acknowledgeScores(LevelScores& waiting, const History& listed, const Value& sent) {
    for (const auto& entry : *listed) {
        if (entry) {
            acknowledgeScore(waiting, entry->level(), sent);
        }
    }
}

// Levels become text keys, 12 turning into "12".
Value scoresToValue(const LevelScores& scores) {
    const Value map = Value::map();
    for (const auto& [level, score] : scores) {
        map.set(std::to_string(level), score);
    }
    return map;
}

} // namespace skyrowan
