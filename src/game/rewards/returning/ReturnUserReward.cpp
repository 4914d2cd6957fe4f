/*
 * Sends the view's booster holders flying among sparks, then hides the dialog. Preparing builds
 * one hidden spark effect for each holder it finds. A tap on either button shows the sparks and
 * starts the flight, the end of the flight starts the fade, and a delay counted from the tap hides
 * the dialog when both are over. Deactivating disposes the effects and removes the holders.
 */
#include "game/rewards/returning/ReturnUserReward.h"

#include "engine/core/Numbers.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Clock.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/display/ParticleFactory.h"
#include "game/ui/views/DialogView.h"

#include <cmath>

namespace skyrowan {

namespace {

constexpr auto CLOSE_BUTTON = "interactiveLayer.buttonClose";
constexpr auto MAIN_BUTTON = "interactiveLayer.buttonMain";

} // namespace

std::string ReturnUserReward::holderName(int index) {
    return "interactiveLayer.boosterHolder" + std::to_string(index);
}

void ReturnUserReward::prepare(const Value& params) {
    if (_view) {
        createParticles();
    }
    DialogMobile::prepare(params);
}

void ReturnUserReward::createParticles() {
    // Effects from an earlier preparing go first, or the list would keep two sets for the same
    // holders.
    disposeParticles();
    for (int index = 0; index < HOLDERS; ++index) {
        const auto holder = _view->getDisplayByName(holderName(index));
        if (!holder) {
            continue;
        }
        // Position and size are rounded before the effect is built on the holder: x 10.4 becomes
        // 10, and a width of 99.6 becomes 100.
        holder->moveTo(std::round(holder->x()), std::round(holder->y()));
        holder->setSize(std::round(holder->width()), std::round(holder->height()));
        const auto sparks = make<ParticleFactory>(ParticleFactory::DAILY_BONUS_SPIN, holder);
        sparks->activate();
        // The particles are asked for after activating and may be null; the effect then keeps its
        // own scale and angle.
        if (const Ref<ParticleSystem>& display = sparks->particles()) {
            display->setScale(PARTICLES_SCALE);
            display->setRotation(toRadians(PARTICLES_TURN));
        }
        sparks->hide();
        _particles.push_back(sparks);
    }
}

void ReturnUserReward::activate() {
    onTap(CLOSE_BUTTON, callback(this, &ReturnUserReward::getGift));
    onTap(MAIN_BUTTON, callback(this, &ReturnUserReward::getGift));
    DialogMobile::activate();
}

void ReturnUserReward::deactivate() {
    offTap(CLOSE_BUTTON);
    offTap(MAIN_BUTTON);
    disposeParticles();
    // The flight leaves the holders displaced and faded, so they are taken out of the view and not
    // put back.
    for (int index = 0; _view && index < HOLDERS; ++index) {
        if (const auto holder = _view->getDisplayByName(holderName(index))) {
            holder->removeFromParent(true);
        }
    }
    DialogMobile::deactivate();
}

void ReturnUserReward::getGift() {
    // The taps go first, so that a second tap cannot start another flight and another hiding.
    offTap(CLOSE_BUTTON);
    offTap(MAIN_BUTTON);
    flyAnimation();
    // The wait covers the flight and the fade: 1.5 + 1 = 2.5 seconds from the tap.
    _whileActive.hold(Clock::main().delayCall(callback(this, [this] { hide(); }), FLY_DELAY + HIDE_DELAY));
}

void ReturnUserReward::flyAnimation() {
    for (const Ref<ParticleFactory>& sparks : _particles) {
        sparks->show();
    }
    // The shares of the stage become a point of the view: on a stage of 1000 by 600 the target is
    // at 150, 30 before the conversion.
    const Point target =
        _view->globalToLocal({DisplayManager::stageWidth() * TARGET_X, DisplayManager::stageHeight() * TARGET_Y});
    for (int index = 0; index < HOLDERS; ++index) {
        const auto holder = _view->getDisplayByName(holderName(index));
        if (!holder) {
            continue;
        }
        // A tween moves a holder in its parent's coordinates, so the point goes back to global
        // ones and from there into the parent.
        const Point local = holder->parent() ? holder->parent()->globalToLocal(_view->localToGlobal(target)) : target;
        _whileActive.hold(Clock::main().tween(holder, FLY_DELAY, "easeIn"))
            .moveTo(local.x, local.y)
            .setOnComplete(callback(this, &ReturnUserReward::hideAnimation));
    }
}

void ReturnUserReward::hideAnimation() {
    for (int index = 0; index < HOLDERS; ++index) {
        // The view is checked again because this runs from a tween's end, well after the tap.
        if (const auto holder = _view ? _view->getDisplayByName(holderName(index)) : nullptr) {
            _whileActive.hold(Clock::main().tween(holder, HIDE_DELAY)).fadeTo(0);
        }
    }
    for (const Ref<ParticleFactory>& sparks : _particles) {
        sparks->hide();
    }
}

void ReturnUserReward::disposeParticles() {
    // The list is emptied before its effects are disposed, so a second call finds nothing to
    // dispose.
    for (const Ref<ParticleFactory>& sparks : std::exchange(_particles, {})) {
        sparks->dispose();
    }
}

} // namespace skyrowan
