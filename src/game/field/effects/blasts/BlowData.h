#pragma once

#include "engine/core/Geometry.h"
#include "game/field/model/BallMobile.h"

#include <optional>
#include <string>

namespace skyrowan {

/// How a special chip's firing shows, beside what the board decides of it (`Firings::Firing`): it holds the chip's
/// view for as long as the firing runs.
struct BlowData {
    /// With what every kind of chip shows alike.
    static BlowData of(BallMobile* ball) { return {.positionAnimation = ball->centerPosition(), .ball = ball}; }

    /// In the field's foreground; without it nothing is shown.
    std::optional<Point> positionAnimation;
    double rotation = 0;
    double duration = 0;
    Ref<BallMobile> ball;
    /// Replaces the name of the animation.
    std::string customAnimType;
};

} // namespace skyrowan
