#pragma once

#include "engine/display/Sprite.h"
#include "game/animation/particles/IParticleAnimation.h"

namespace skyrowan {

class ParticleSystem;

/// Loads one emitter and plays it without end, upside down: in its definition y points up.
class ParticleEmitterAnimation : public Sprite, public IParticleEmitter {
public:
    void init(const std::string& pexName, const std::string& textureName = {}) override;
    void play() override;
    void stop() override;
    void dispose() override;
    bool playing() const override { return _wantsToPlay && isReady(); }
    double duration() const override { return -1; }
    void moveEmitter(double x, double y) override;

    bool isReady() const { return _system != nullptr; }

private:
    void onDefinitionLoaded();

    Ref<ParticleSystem> _system;
    /// Empty once it is disposed.
    std::string _pexName;
    std::string _textureName;
    bool _wantsToPlay = false;
};

} // namespace skyrowan
