/*
 * Plays a particle effect after a delay and, when the config asks for looping, waits the same
 * delay again before each replay. startAnimation() schedules play(), whose completion callback
 * leads back to startAnimation(). stopAnimation() breaks both links of that circle.
 */
#include "game/level/hud/helpers/GameHelperTopDecorationView.h"

#include "engine/core/Error.h"
#include "engine/time/Clock.h"
#include "game/animation/particles/IParticleAnimation.h"
#include "game/level/hud/helpers/GameHelperSlotAnimationProperty.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIElement.h"

namespace skyrowan {

void GameHelperTopDecorationView::construct(DialogView* view, const std::string& path) {
    Object::construct();
    if (!view) {
        throw Error("GameHelperDecorationView| view is null");
    }
    _config = make<GameHelperSlotAnimationProperty>();
    if (const auto element = view->getElementByName(path + ".decorationLocked")) {
        _particles = element->particles();
        // _particles is a plain pointer, so the element's content is held along with it to keep
        // the effect alive.
        _particlesOwner = _particles ? element->content() : nullptr;
    }
    if (_particles) {
        _particles->stop();
    }
}

void GameHelperTopDecorationView::startAnimation() {
    // A second start restarts the wait instead of queuing another play.
    _pending.cancel();
    _pending.hold(
        Clock::main().delayCall(callback(this, &GameHelperTopDecorationView::play), _config->particleLockedDelay));
}

void GameHelperTopDecorationView::play() {
    if (!_particles) {
        return;
    }
    if (_config->needParticleLoop) {
        _particles->setOnComplete(callback(this, &GameHelperTopDecorationView::startAnimation));
    }
    _particles->play();
}

void GameHelperTopDecorationView::stopAnimation() {
    _pending.cancel();
    if (_particles) {
        // Cleared before stop(), so that a completion reported while stopping cannot schedule a
        // new round.
        _particles->setOnComplete({});
        _particles->stop();
    }
}

void GameHelperTopDecorationView::dispose() {
    stopAnimation();
    if (_particles) {
        _particles->dispose();
        _particles = nullptr;
        _particlesOwner = nullptr;
    }
}

} // namespace skyrowan
