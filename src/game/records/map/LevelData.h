#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

#include <memory>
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

/// A level's goals as the lists of episodes hold them, in the order in which they are shown. The map's records keep
/// the goals of all the levels of a realm together under one count (`MapRecords`), and a level's goals point into
/// them: a build of a thousand levels' records, and the end of one, then writes that one count rather than the count
/// of every goal, which a copy of the process would pay for with a page of its parent's for each few levels.
class LevelConditionList {
public:
    using List = std::vector<Ref<TaskConditionModel>>;

    LevelConditionList() = default;
    /// Goals of their own.
    explicit LevelConditionList(List goals) : _goals(std::make_shared<const List>(std::move(goals))) {}
    /// Goals that `owner` keeps.
    LevelConditionList(std::shared_ptr<const void> owner, const List& goals) : _goals(std::move(owner), &goals) {}

    const List& list() const { return _goals ? *_goals : none(); }
    List::const_iterator begin() const { return list().begin(); }
    List::const_iterator end() const { return list().end(); }
    std::size_t size() const { return list().size(); }
    bool empty() const { return list().empty(); }
    const Ref<TaskConditionModel>& operator[](std::size_t index) const { return list()[index]; }

private:
    static const List& none() {
        static const List empty;
        return empty;
    }

    std::shared_ptr<const List> _goals;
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
    /// Like the helper, filled only in lists of episodes.
    LevelConditionList levelCondition;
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
