/*
 * Previews a particle scene beside a bone animation and lets two keys drive it. initializeView()
 * finds the particles, starts them through toggleParticles() and listens for keys last, so the key
 * handler can count on _particles being set. The indicator hangs on the main stage, not in the
 * dialog's view, so onHideComplete() has to take it down itself.
 */
#include "game/console/SandBoxDialog.h"

#include "engine/core/Error.h"
#include "engine/display/Display.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/input/KeyboardEvent.h"
#include "engine/host/Host.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/animation/particles/ParticleAnimationScene.h"
#include "game/session/Context.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

constexpr double INDICATOR_SIDE = 40;
constexpr std::uint32_t PLAYING_COLOR = 0x008000;
constexpr std::uint32_t STOPPED_COLOR = 0xFF0000;

Stage& mainStage() {
    return *context().host().display().stage();
}

} // namespace

void SandBoxDialog::initializeView() {
    DialogMobile::initializeView();
    _particles = as<ParticleAnimationScene>(_view->getParticleByName("targetParticles"));
    if (!_particles) {
        Host::trace("No particles in config!..");
        throw Error("No particles in config!..");
    }
    // Stopped first so that the toggle below finds them idle and starts them; particles left
    // playing would be stopped by it and shown red.
    _particles->stop();
    const Ref<IBoneAnimation> animation = _view->getAnimationByName("targetAnimation");
    animation->playAnimation(animation->currentAnimationName());
    toggleParticles();
    _keys.listen(mainStage(), KeyboardEvent::KEY_DOWN, callback(this, &SandBoxDialog::onKeyDown));
}

// The codes are those of the capital letters, 83 for S and 82 for R; other keys are only traced.
void SandBoxDialog::onKeyDown(int keyCode) {
    Host::trace(std::to_string(keyCode));
    if (keyCode == 'S') {
        toggleParticles();
    } else if (keyCode == 'R') {
        _particles->reload();
    }
}

void SandBoxDialog::toggleParticles() {
    if (!_indicator) {
        _indicator = make<Quad>(INDICATOR_SIDE, INDICATOR_SIDE);
        mainStage().addChild(_indicator);
    }
    // Read before the switch, because the colour shows the state after it: particles that were
    // playing turn the square red.
    const bool wasPlaying = _particles->playing();
    wasPlaying ? _particles->stop() : _particles->play();
    _indicator->setColor(wasPlaying ? STOPPED_COLOR : PLAYING_COLOR);
}

void SandBoxDialog::onHideComplete() {
    // Cancelled before the indicator goes, since a late S would make a new one.
    _keys.cancel();
    if (const Ref<Quad> indicator = std::exchange(_indicator, nullptr)) {
        indicator->removeFromParent(true);
    }
    DialogMobile::onHideComplete();
}

} // namespace skyrowan
