#pragma once

#include "foundation/records/Record.h"

#include <cmath>
#include <limits>

namespace skyrowan {

/// When an episode is offered, for how long, and for what rewards. Levels are those of the main map.
class ExtraEpisodeSettings : public Record<ExtraEpisodeSettings> {
public:
    static constexpr int NO_LEVEL = std::numeric_limits<int>::max();

    static void describe(Members<ExtraEpisodeSettings>& members);

    /// 0 while unset.
    double durationMinutes() const { return std::isnan(_durationMinutes) ? 0 : _durationMinutes; }
    void setDurationMinutes(double minutes) { _durationMinutes = minutes; }

    int showLevel = 0;
    /// Without `availableLevels`, the episode is available on the levels above this one.
    int avaliableLevel = 0;
    /// [s] stands for the level s + 1, and [s, …, e] for the levels s + 1 to e.
    std::vector<std::vector<int>> availableLevels;
    int maxLevel = NO_LEVEL;
    /// The step between repeated starts of availability.
    int intervalValue = 0;
    int priority = 0;
    double awaitDurationMinutes = NOT_A_NUMBER;
    /// A list; absent while unset.
    Value rewards;
    bool disableBackButton = false;
    bool disableLobbyTimer = false;
    bool disableCustomAddMovesBooster = false;

private:
    double _durationMinutes = NOT_A_NUMBER;
};

/// The names of an episode's assets, by type.
class EpisodeAssetsData : public Record<EpisodeAssetsData> {
public:
    static void describe(Members<EpisodeAssetsData>& members);

    /// The type is the name of one of the lists.
    bool contains(std::string_view assetType, std::string_view assetName) const;

    std::vector<std::string> atlases;
    std::vector<std::string> textures;
    std::vector<std::string> skeletons;
    std::vector<std::string> particles;
    std::vector<std::string> fonts;
    std::vector<std::string> sounds;
    std::vector<std::string> levels;
};

/// One stretch of main-map levels for which an episode is offered.
class ExtraEpisodeInterval : public Record<ExtraEpisodeInterval> {
public:
    static void describe(Members<ExtraEpisodeInterval>& members);

    std::string key;
    int priority = 0;
    int levelStart = 0;
    int maxLevel = 0;
};

} // namespace skyrowan
