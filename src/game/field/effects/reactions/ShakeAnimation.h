#pragma once

#include "engine/core/Geometry.h"
#include "game/field/effects/GameActionAnimation.h"
#include "game/field/effects/reactions/ReactionConfigs.h"

#include <optional>

namespace skyrowan {

class FieldMobile;
class TweenPackage;

/// Jolts the whole field, or plays a tween package on it. Stopping it puts the field back at once.
class ShakeAnimation : public GameActionAnimation {
public:
    void construct(ShakeAnimationConfig* config, int priority = 0);

    void start() override;
    void stop() override;
    /// Of two shakes of one priority, the wider wins.
    bool isPriorityHigherThan(const GameActionAnimation* other) const override;
    ShakeAnimationConfig* config() const override { return _config; }

private:
    bool startPackage(FieldMobile& field);
    bool startJolts(FieldMobile& field);
    /// Tries for one that is far from the previous.
    Point nextRandomPoint(std::optional<Point> previous, int attempt = 0) const;

    Ref<ShakeAnimationConfig> _config;
    Ref<TweenPackage> _package;
    Point _restPlace;
    Point _restScale{1, 1};
};

} // namespace skyrowan
