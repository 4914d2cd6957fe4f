#pragma once

#include "foundation/records/Record.h"

#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

class USStatsData;

/// A mark, and the comparison that earns it.
class USTriggerValueConfig : public Record<USTriggerValueConfig> {
public:
    static constexpr std::string_view GT = "gt";
    static constexpr std::string_view GTE = "gte";
    static constexpr std::string_view EQ = "eq";
    static constexpr std::string_view LT = "lt";
    static constexpr std::string_view LTE = "lte";

    static void describe(Members<USTriggerValueConfig>& members);

    bool isTriggered(int measured) const;

    int mark = 0;
    std::string comparisonType;
    int comparisonValue = 0;
};

/// Marks one statistic of a level by the first of its rows that holds.
class USTriggerConfig : public Record<USTriggerConfig> {
public:
    static constexpr std::string_view TRIGGER_TYPE_PLAY_ATTEMPTS = "try";
    static constexpr std::string_view TRIGGER_TYPE_TARGETS_LEFT = "target";

    static void describe(Members<USTriggerConfig>& members);

    int calculateMark(const USStatsData* stats) const;
    /// Not below 0.
    int highestMark() const;

    std::string triggerType;
    std::vector<Ref<USTriggerValueConfig>> triggerValues;

private:
    int measure(const USStatsData& stats) const;
};

/// A level by which the player's skill is judged.
class USMarkerLevelConfig : public Record<USMarkerLevelConfig> {
public:
    static void describe(Members<USMarkerLevelConfig>& members);

    int calculateMarkForLevel(const USStatsData* stats) const;
    int getMaxMarkForMarkerLevel() const;

    int id = 0;
    std::vector<Ref<USTriggerConfig>> triggers;
};

/// The marker levels of one realm.
class USRealmConfig : public Record<USRealmConfig> {
public:
    static void describe(Members<USRealmConfig>& members);

    std::string realmName;
    std::vector<Ref<USMarkerLevelConfig>> markerLevels;
};

/// A skill group, and the share of the attainable marks that puts a player into it.
class USGroupSetting : public Record<USGroupSetting> {
public:
    static void describe(Members<USGroupSetting>& members);

    /// Both bounds count as inside.
    bool isInRange(double ratio) const;

    std::string name;
    /// Such as "0.667,0.833", in either order.
    std::string range;
};

/// The game setting "sg".
class USConfig : public Record<USConfig> {
public:
    static void describe(Members<USConfig>& members);

    std::vector<Ref<USRealmConfig>> realms;
    std::vector<Ref<USGroupSetting>> groupsSettings;
    /// Groups are computed once the player is past it.
    int controlLevel = 0;
};

/// Looks things up in a `USConfig`; without one it finds nothing.
class USConfigWrapper {
public:
    /// Ready only when the setting has its realms under their long key.
    explicit USConfigWrapper(const Value& setting);

    bool isReady() const { return _isReady; }
    Ref<USRealmConfig> getConfigByRealm(std::string_view realm) const;
    Ref<USMarkerLevelConfig> getMarkerLevel(int levelId, std::string_view realm) const;
    int getControlLevelId() const { return _config->controlLevel; }
    const std::vector<Ref<USGroupSetting>>& getUserGroupSettings() const { return _config->groupsSettings; }

private:
    bool _isReady;
    Ref<USConfig> _config;
};

} // namespace skyrowan
