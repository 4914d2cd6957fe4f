#pragma once

#include "foundation/records/Record.h"
#include "game/animation/actions/FlyingObjectParams.h"

namespace skyrowan {

/// The rhythm of a colour bomb's blast, from the animation entry "BallBombMobile".
class BallBombConfig : public Record<BallBombConfig> {
public:
    static void describe(Members<BallBombConfig>& members);

    /// The unit by which the flights to the targets are staggered.
    double stagger(bool colored) const { return colored ? coloredParticleDelay : particleDelay; }

    unsigned viewControllerIndex = 0;
    std::vector<double> curve;
    /// From the start of a flight to its hit.
    double delay = 1;
    double delayColored = 1;
    double particleDelay = 0;
    double coloredParticleDelay = 0;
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
