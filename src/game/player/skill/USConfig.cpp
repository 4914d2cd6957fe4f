/*
 * Turns a player's level statistics into skill marks by the rows of a setting. A marker level adds
 * up what its triggers give, and the highest sum it can reach is worked out from the same rows. A
 * group then tests a ratio against its range. The wrapper finds the marker level of a realm and
 * keeps a config even when the setting is not ready.
 */
#include "game/player/skill/USConfig.h"

#include "foundation/utils/StringUtils.h"
#include "game/player/USStatsData.h"

#include <algorithm>

namespace skyrowan {
namespace {

// List order decides among several matches. Null entries are passed over before the test sees
// them, and no match gives null.
template <class T, class Test>
Ref<T> firstOf(const std::vector<Ref<T>>& records, Test passes) {
    const auto found = std::ranges::find_if(records, [&](const Ref<T>& record) { return record && passes(*record); });
    return found == records.end() ? nullptr : *found;
}

} // namespace

void USTriggerValueConfig::describe(Members<USTriggerValueConfig>& members) {
    members.field("mark", &USTriggerValueConfig::mark).alias("m");
    members.field("comparisonType", &USTriggerValueConfig::comparisonType).alias("ct");
    members.field("comparisonValue", &USTriggerValueConfig::comparisonValue).alias("cv");
}

// Equality is settled first, so the later branches deal with strict differences: "gte" with 5
// holds at 5 and at 6, "gt" only at 6. An unknown comparison type never holds.
bool USTriggerValueConfig::isTriggered(int measured) const {
    if (measured == comparisonValue) {
        return comparisonType == EQ || comparisonType == GTE || comparisonType == LTE;
    }
    if (measured > comparisonValue) {
        return comparisonType == GT || comparisonType == GTE;
    }
    return comparisonType == LT || comparisonType == LTE;
}

void USTriggerConfig::describe(Members<USTriggerConfig>& members) {
    members.field("triggerType", &USTriggerConfig::triggerType).alias("tt");
    members.field("triggerValues", &USTriggerConfig::triggerValues).alias("tv");
}

// Row order matters: with "gte" 3 for mark 1 ahead of "gte" 5 for mark 2, a measured 6 earns 1.
// Without statistics the mark is 0.
int USTriggerConfig::calculateMark(const USStatsData* stats) const {
    const auto row = firstOf(triggerValues, [&](const auto& one) { return stats && one.isTriggered(measure(*stats)); });
    return row ? row->mark : 0;
}

int USTriggerConfig::highestMark() const {
    int highest = 0;
    for (const auto& row : triggerValues) {
        highest = std::max(highest, row ? row->mark : 0);
    }
    return highest;
}

// An unknown trigger type measures as 0, which is still compared, so a row such as "lte" 2 holds
// for it.
int USTriggerConfig::measure(const USStatsData& stats) const {
    if (triggerType == TRIGGER_TYPE_PLAY_ATTEMPTS) {
        return stats.playLevelAttemptsCount;
    }
    return triggerType == TRIGGER_TYPE_TARGETS_LEFT ? stats.firstAttemptTargetLeft : 0;
}

void USMarkerLevelConfig::describe(Members<USMarkerLevelConfig>& members) {
    members.field("id", &USMarkerLevelConfig::id);
    members.field("triggers", &USMarkerLevelConfig::triggers).alias("t");
}

int USMarkerLevelConfig::calculateMarkForLevel(const USStatsData* stats) const {
    int sum = 0;
    for (const auto& trigger : triggers) {
        sum += trigger ? trigger->calculateMark(stats) : 0;
    }
    return sum;
}

// Takes the best row of each trigger: triggers with marks 1 and 3, and 2 and 0, give 3 + 2 = 5.
int USMarkerLevelConfig::getMaxMarkForMarkerLevel() const {
    int sum = 0;
    for (const auto& trigger : triggers) {
        sum += trigger ? trigger->highestMark() : 0;
    }
    return sum;
}

void USRealmConfig::describe(Members<USRealmConfig>& members) {
    members.field("realmName", &USRealmConfig::realmName).alias("r");
    members.field("markerLevels", &USRealmConfig::markerLevels).alias("l");
}

void USGroupSetting::describe(Members<USGroupSetting>& members) {
    members.field("name", &USGroupSetting::name).alias("n");
    members.field("range", &USGroupSetting::range).alias("r");
}

bool USGroupSetting::isInRange(double ratio) const {
    const auto bounds = StringUtils::split(StringUtils::trim(range), ",");
    if (bounds.size() != 2) {
        return false;
    }
    // The braces make `std::minmax` return copies; its two-argument form would return references
    // to temporaries that are gone by the next line. Sorting lets "0.833,0.667" hold 0.7 as well.
    const auto [lower, upper] = std::minmax({parseNumber(bounds[0]), parseNumber(bounds[1])});
    return ratio >= lower && ratio <= upper;
}

void USConfig::describe(Members<USConfig>& members) {
    members.field("realms", &USConfig::realms).alias("r");
    members.field("groupsSettings", &USConfig::groupsSettings).alias("gs");
    members.field("controlLevel", &USConfig::controlLevel).alias("c");
}

// `_isReady` must stay declared ahead of `_config`, whose initialiser reads it. An unready setting
// still yields a default config, so the getters need no null check.
USConfigWrapper::USConfigWrapper(const Value& setting)
    : _isReady(!setting["realms"].isNull()), _config(make<USConfig>(_isReady ? setting : Value())) {}

Ref<USRealmConfig> USConfigWrapper::getConfigByRealm(std::string_view realm) const {
    return firstOf(_config->realms, [realm](const USRealmConfig& config) { return config.realmName == realm; });
}

Ref<USMarkerLevelConfig> USConfigWrapper::getMarkerLevel(int levelId, std::string_view realm) const {
    const auto config = getConfigByRealm(realm);
    return config ? firstOf(config->markerLevels, [levelId](const auto& level) { return level.id == levelId; })
                  : nullptr;
}

} // namespace skyrowan
