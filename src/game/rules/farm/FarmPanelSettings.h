#pragma once

#include "foundation/records/Record.h"

#include <map>
#include <string>

namespace skyrowan {

/// The farm's tables of levels, by realm or screen: when its button shows, when a tap enters, and when a level
/// starts or redirects to it. A missing key reads as 0.
class FarmPanelSettings : public Record<FarmPanelSettings> {
public:
    static constexpr auto CONFIG_NAME = "FarmPanelSettings";

    static void describe(Members<FarmPanelSettings>& members) {
        members.field("showLevels", &FarmPanelSettings::showLevels);
        members.field("availableLevels", &FarmPanelSettings::availableLevels);
        members.field("redirectLevels", &FarmPanelSettings::redirectLevels);
    }

    /// Built anew from the farm's configuration at each call; none without that entry.
    static Ref<FarmPanelSettings> read();

    using Levels = std::map<std::string, int, std::less<>>;

    static int levelOf(const Levels& levels, std::string_view key) {
        const auto found = levels.find(key);
        return found == levels.end() ? 0 : found->second;
    }

    Levels showLevels;
    Levels availableLevels;
    Levels redirectLevels;
};

/// One zone of the farm: its place in the list of zones, counted from 0.
class FarmZoneData : public Record<FarmZoneData> {
public:
    static void describe(Members<FarmZoneData>& members) {
        members.field("zoneId", &FarmZoneData::zoneId);
        members.field("petLevel", &FarmZoneData::petLevel);
    }

    std::uint32_t zoneId = 0;
    /// Kept with the zone; nothing reads it.
    std::uint32_t petLevel = 0;
};

} // namespace skyrowan
