#pragma once

#include "engine/core/Geometry.h"
#include "game/board/Blasts.h"
#include "game/field/model/BallMobile.h"

#include <optional>
#include <string>

namespace skyrowan {

/// One firing of a special chip, as it is handed to `GameChipBlowManager`.
struct BlowData {
    static constexpr std::string_view HORIZONTAL = Blasts::HORIZONTAL;
    static constexpr std::string_view VERTICAL = Blasts::VERTICAL;

    /// With what every kind of chip fills in alike.
    static BlowData of(BallMobile* ball) {
        return {.type = ball->type(),
                .position = ball->position(),
                .positionAnimation = ball->centerPosition(),
                .blowsCount = ball->blowsCount(),
                .ball = ball};
    }

    /// What the board reads of it to choose its cells.
    Blasts::Blast area() const { return {type, position, direction, bigBlow}; }

    /// Chooses the cells and the animation.
    std::string type;
    GridPoint position;
    /// In the field's foreground; without it nothing is shown.
    std::optional<Point> positionAnimation;
    double rotation = 0;
    std::string soundName;
    double duration = 0;
    /// Which way a striped chip sweeps, whatever its own stripes say.
    std::string direction;
    /// Paired with a wrapped chip.
    bool bigBlow = false;
    /// What the ball had left before this blast.
    unsigned blowsCount = 1;
    Ref<BallMobile> ball;
    /// Replaces the name of the animation.
    std::string customAnimType;
    /// From the start of the animation to the hits.
    double delay = 0;
};

} // namespace skyrowan
