#pragma once

#include "engine/core/Scope.h"
#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

class DisplayObject;
class ParticleEmitterAnimation;
class Quad;

/// How a `ColorQuadMask` fades in and out, and what particles play beneath it. All delays count from the show.
class ColorQuadMaskConfig : public Record<ColorQuadMaskConfig> {
public:
    static void describe(Members<ColorQuadMaskConfig>& members);

    double showDelay = 0;
    double showDuration = 0;
    std::string showTransition = "linear";
    double hideDelay = 0;
    double hideDuration = 0;
    std::string hideTransition = "linear";
    double alpha = 1;
    unsigned color = 0;
    std::string particlesPexName;
    std::string particlesTextureName;
    double particlesDelay = 0;
    double particlesDuration = 0;
    /// In fractions of the rectangle.
    double particlesX = 0;
    double particlesY = 0;
    double particlesScale = 1;
};

/// Dims the whole screen beneath one object for a while.
class ColorQuadMask : public Object {
public:
    const Ref<Quad>& view() const { return _view; }
    /// Without a target on the stage it covers everything; without a configuration it keeps the last one.
    void show(DisplayObject* target, ColorQuadMaskConfig* config);
    void remove();

private:
    void placeBeneath(DisplayObject* target);
    void coverStage();
    void startParticles();
    void removeParticles();

    Ref<Quad> _view;
    Ref<ColorQuadMaskConfig> _config;
    Ref<ParticleEmitterAnimation> _particles;
    Scope _scope;
};

} // namespace skyrowan
