/*
 * Runs a fixed set of particle emitters over a target or the stage. construct makes them and
 * begins a chain in which sparkle books its own next call and then starts one emitter at a random
 * point. updateTargetArea must run again when the target moves, as Splash::fitToStage does, and
 * dispose breaks the chain.
 */
#include "game/app/preloader/PreloaderParticles.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/time/Chance.h"
#include "engine/time/Clock.h"
#include "engine/time/Timer.h"
#include "game/app/preloader/PreloaderRecords.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/display/DisposeUtil.h"

namespace skyrowan {

void PreloaderParticles::construct(Ref<PreloaderParticlesConfig> config, DisplayObject* target) {
    Sprite::construct();
    setTouchable(false);
    _config = std::move(config);
    _target = target;
    const Ref<Texture> texture = DisplayManager::getTexture(_config->textureName);
    const XmlRef emitter = DisplayManager::getXML(_config->pexName);
    for (int made = 0; texture && emitter && made < _config->count; ++made) {
        addChild(_systems.emplace_back(make<ParticleSystem>(*emitter, texture)));
        Clock::main().add(_systems.back());
    }
    updateTargetArea();
    // Without a texture or an emitter description there are no systems, and sparkle would take a
    // remainder by zero.
    if (!_systems.empty()) {
        sparkle();
    }
}

void PreloaderParticles::dispose() {
    // The pending timer goes first, since sparkle must not run on the emptied list.
    _scope.cancel();
    for (ParticleSystem* system : std::exchange(_systems, {})) {
        Clock::main().remove(system);
        DisposeUtil::disposeParticleSystem(system);
    }
    DisplayManager::removeTexture(_config->textureName);
    Sprite::dispose();
}

void PreloaderParticles::updateTargetArea() {
    if (!_target) {
        _targetArea = {0, 0, 1.0 * DisplayManager::stageWidth(), 1.0 * DisplayManager::stageHeight()};
        return;
    }
    const Rectangle bounds = _target->bounds();
    // Half of the growth goes to each side: a scale of 1.5 on a width of 200 adds 50 left and
    // right, making 300.
    const double growth = (_config->targetAreaScale - 1) / 2;
    _targetArea = bounds.inflated(bounds.width * growth, bounds.height * growth);
}

void PreloaderParticles::sparkle() {
    const double delay = _config->delayMin + std::floor(ShowChance::random() * (_config->delayMax - _config->delayMin));
    _scope.hold(Ref(&Timer::after(toInt64(delay), callback(this, &PreloaderParticles::sparkle))));
    // Emitters take turns: three of them run as 0, 1, 2, 0.
    ParticleSystem& system = *_systems[_next++ % _systems.size()];
    system.setEmitterX(ShowChance::between(_targetArea.left(), _targetArea.right()));
    system.setEmitterY(ShowChance::between(_targetArea.top(), _targetArea.bottom()));
    system.start(ShowChance::between(_config->durationMin, _config->durationMax));
}

} // namespace skyrowan
