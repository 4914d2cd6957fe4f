#pragma once

#include "engine/core/Geometry.h"

#include <optional>

namespace skyrowan {

class BoosterAnimConfig;

/// What the level screen needs to know to present the use of a booster.
class IBoosterAnim {
public:
    /// On the stage.
    virtual std::optional<Point> getApplyPoint() const = 0;
    virtual BoosterAnimConfig* animConfig() const = 0;
    /// -1 without a touched chip.
    virtual int clickedColorID() const = 0;

protected:
    ~IBoosterAnim() = default;
};

} // namespace skyrowan
