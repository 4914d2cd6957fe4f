#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class BindToAnimationBoneProperties;
class TaskConditionModel;

/// A way to weaken a level's boss for coins.
struct LevelEasingData {
    int cost = 0;
    /// Shown crossed out when above 0.
    int oldPrice = 0;
    int bossLife = 0;
    /// Counts by goal key that replace the boss's; may be absent.
    Value conditions;
};

/// One level as the map shows it.
class LevelData : public Object {
public:
    static constexpr int NO_HELPER = -1;

    /// The plain fields, as the log and the server's diagnostics show a level.
    Value toValue() const;

    int id = 0;
    /// The task flags.
    int type = 0;
    /// What each star needs.
    std::vector<int> scores;
    /// In the order in which they are shown; like the helper, filled only in lists of episodes.
    std::vector<Ref<TaskConditionModel>> levelCondition;
    int helperIndex = NO_HELPER;
    std::vector<LevelEasingData> easingData;

    // The members above follow from the level's object and the bosses' easing setting alone; the map's records keep
    // them from one build to the next (`MapRecords`), so a new one is copied there too. Those below are read anew.

    /// Reached, and not behind a locker.
    bool isInHistory = false;
    bool isCurrentLevel = false;
    int userScores = 0;
    int stars = 0;

    /// Within its episode; a level without one gets no marker.
    std::optional<Point> position = Point();
    /// Of its episode within the map, once the marker is placed.
    double verticalOffset = NOT_A_NUMBER;
    /// Empty for the usual layer.
    std::string layerName;
    Ref<BindToAnimationBoneProperties> bindProperties;
};

} // namespace skyrowan
