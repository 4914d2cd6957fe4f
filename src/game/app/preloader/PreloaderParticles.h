#pragma once

#include "engine/core/Scope.h"
#include "engine/display/Sprite.h"

namespace skyrowan {

class ParticleSystem;
struct PreloaderParticlesConfig;

/// Lets a few emitters sparkle in turn at random places over an element of the splash.
class PreloaderParticles : public Sprite {
public:
    /// Without a target, over the whole stage.
    void construct(Ref<PreloaderParticlesConfig> config, DisplayObject* target);
    void dispose() override;
    void updateTargetArea();

private:
    void sparkle();

    Ref<PreloaderParticlesConfig> _config;
    Weak<DisplayObject> _target;
    std::vector<Ref<ParticleSystem>> _systems;
    Rectangle _targetArea;
    std::size_t _next = 0;
    Scope _scope;
};

} // namespace skyrowan
