#pragma once

#include "foundation/records/Record.h"
#include "game/animation/actions/FlyingObjectParams.h"

namespace skyrowan {

/// How a colour bomb's sparks fly, from the animation entry "BallBombMobile", whose rhythm the board reads
/// (`BombStrikes::Rhythm`).
class BallBombConfig : public Record<BallBombConfig> {
public:
    static void describe(Members<BallBombConfig>& members);

    std::vector<double> curve;
    double particleScaleStart = 1;
    double particleScaleEnd = 1;
};

/// A curved flight during which the picture also grows or shrinks.
class FlyingScalableObjectParams : public Record<FlyingScalableObjectParams, FlyingObjectParams> {
public:
    static void describe(Members<FlyingScalableObjectParams>& members);

    double scale = 1;
    /// Empty to scale with the flight's own ease.
    std::string scaleTransition;
};

} // namespace skyrowan
