#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

/// A row of friends' pictures that stands at a level's marker on the map and can move from marker to marker.
class LevelViewFriends : public Sprite {
public:
    static constexpr double MOVE_SECONDS = 2.5;
    static constexpr auto MOVE_EASING = "easeInOutBack";
    /// When a scale is applied again, as pictures that arrive later change the size.
    static constexpr double SCALE_REPEATS[] = {1, 2, 3};

    void construct(int levelId);
    void dispose() override;

    /// One picture for each address, side by side with a fifth of a picture between.
    void setViews(const std::vector<std::string>& urls);
    /// Without a target it completes at once. Completing takes on the level id and calls back.
    void moveTo(std::optional<Point> target, int levelId, Callback<> onComplete = {}, bool isAnimate = true);

    int levelId() const { return _levelId; }
    void setLevelId(int levelId) { _levelId = levelId; }
    /// The assigned scale once there is one, else the container's own.
    double groupScale() const { return _scaleOverride.value_or(scale()); }
    void setGroupScale(double scale);

private:
    void complete(int levelId, const Callback<>& onComplete);
    void applyScale();

    int _levelId = 0;
    std::optional<double> _scaleOverride;
    Scope _pending;
};

} // namespace skyrowan
