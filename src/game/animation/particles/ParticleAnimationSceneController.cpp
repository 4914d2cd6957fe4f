/*
 * Chains timed calls that switch one particle scene on and off. `play` and `stop` schedule each
 * other through `after`, which puts the delayed call into the scene's own scope and holds a
 * reference to the properties for it. Without a duration the chain ends at the first `play`.
 */
#include "game/animation/particles/ParticleAnimationSceneController.h"

#include "engine/time/Clock.h"
#include "game/animation/particles/ParticleAnimationScene.h"
#include "game/shell/views/records/ParticleUIProperties.h"

namespace skyrowan {
namespace {

using Step = void (*)(ParticleAnimationScene&, ParticleUIProperties&);

void after(double seconds, Step step, ParticleAnimationScene& scene, ParticleUIProperties& properties) {
    const auto run = callback(&scene, [step, &scene, properties = Ref(&properties)] { step(scene, *properties); });
    scene.scope().hold(Ref(&Clock::main().delayCall(run, seconds)));
}

void play(ParticleAnimationScene& scene, ParticleUIProperties& properties);

void stop(ParticleAnimationScene& scene, ParticleUIProperties& properties) {
    scene.stop();
    // A `repeatCount` of 2 with a delay set gives three plays in all: the first, and one for each
    // count taken off here.
    if (properties.repeatDelay != 0 && properties.repeatCount > 0) {
        --properties.repeatCount;
        after(properties.repeatDelay, &play, scene, properties);
    }
}

void play(ParticleAnimationScene& scene, ParticleUIProperties& properties) {
    scene.play();
    if (properties.duration != 0) {
        after(properties.duration, &stop, scene, properties);
    }
}

} // namespace

void ParticleAnimationSceneController::prepare(ParticleAnimationScene* scene, ParticleUIProperties* properties) {
    if (!scene || !properties || scene->isDisposed()) {
        return;
    }
    if (properties->startPlaying) {
        play(*scene, *properties);
    } else if (properties->startDelay != 0) {
        after(properties->startDelay, &play, *scene, *properties);
    }
}

} // namespace skyrowan
