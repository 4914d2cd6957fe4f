#pragma once

#include "engine/core/Scope.h"
#include "game/animation/IGameObjectAnimation.h"
#include "game/animation/particles/IParticleAnimation.h"

namespace skyrowan {

class ParticleSystem;

/// One emitter whose files are loaded already, played for a duration or without end.
class ParticleBasedAnimation : public IGameObjectAnimation, public IParticleAnimation {
public:
    /// Stays empty when the definition or the texture is missing.
    virtual void init(const std::string& pexName, const std::string& textureName);
    /// With a duration above 0 it stops and calls back after that, even when it is empty.
    void play() override;
    void stop() override;
    void dispose() override;

    bool playing() const override { return _isPlaying; }
    double duration() const override { return _duration; }
    void setDuration(double seconds) override { _duration = seconds; }
    void setOnComplete(Callback<> onComplete) override { _onComplete = std::move(onComplete); }
    /// Multiplies the particles' sizes, from the next `init` on.
    double textureScale() const { return _textureScale; }
    void setTextureScale(double scale) { _textureScale = scale; }

protected:
    ParticleSystem* particleSystem() const { return _system; }

private:
    Ref<ParticleSystem> _system;
    Callback<> _onComplete;
    Scope _scope;
    double _duration = NOT_A_NUMBER;
    double _textureScale = 1;
    bool _isPlaying = false;
};

/// A particle animation that lasts as long as one of its particles.
class SimpleParticleAnimation : public ParticleBasedAnimation {
public:
    void construct(const std::string& pexName, const std::string& textureName);
};

} // namespace skyrowan
