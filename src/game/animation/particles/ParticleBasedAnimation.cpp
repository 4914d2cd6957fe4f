/*
 * Builds one particle system from assets that are already at hand and times its run on the main
 * clock. `init` swaps the system in, and `play` starts it and puts the timed end into `_scope`.
 * `dispose` cancels that scope, so that a pending end does not reach a disposed object.
 */
#include "game/animation/particles/ParticleBasedAnimation.h"

#include "engine/core/Xml.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/time/Clock.h"
#include "game/shell/DisplayManager.h"

namespace skyrowan {

void ParticleBasedAnimation::init(const std::string& pexName, const std::string& textureName) {
    const XmlRef definition = DisplayManager::getXML(pexName);
    const Ref<Texture> texture = DisplayManager::getTexture(textureName);
    if (!definition || !texture) {
        return;
    }
    // The old system goes only after both assets were found, so a failed call leaves the current
    // one in place.
    removeChild(_system, true);
    _system = make<ParticleSystem>(*definition, texture);
    _system->setStartSize(_system->startSize() * _textureScale);
    _system->setEndSize(_system->endSize() * _textureScale);
    addChild(_system);
    Clock::main().add(_system);
}

void ParticleBasedAnimation::play() {
    if (_system) {
        _system->start();
        _isPlaying = true;
    }
    // The duration starts as NaN, for which this comparison is false, so the end is not timed
    // until a duration is set.
    if (_duration > 0) {
        const auto end = callback(this, [this] {
            stop();
            _onComplete();
        });
        _scope.hold(Ref(&Clock::main().delayCall(end, _duration)));
    }
}

void ParticleBasedAnimation::stop() {
    if (_system) {
        _system->stop();
        _isPlaying = false;
    }
}

void ParticleBasedAnimation::dispose() {
    stop();
    _scope.cancel();
    _onComplete = nullptr;
    _system.reset();
    IGameObjectAnimation::dispose();
}

void SimpleParticleAnimation::construct(const std::string& pexName, const std::string& textureName) {
    init(pexName, textureName);
    if (particleSystem() && particleSystem()->lifespan() > 0) {
        setDuration(particleSystem()->lifespan());
    }
}

} // namespace skyrowan
