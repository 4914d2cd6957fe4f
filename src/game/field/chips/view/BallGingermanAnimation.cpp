/*
 * Plays the crawler's bone animations and keeps a timer that makes it smile at random intervals.
 * activate sets the timer, smile plays and sets it again, and deactivate or actionRemove stops it.
 */
#include "game/field/chips/view/BallGingermanAnimation.h"

#include "engine/time/Chance.h"
#include "engine/time/Timer.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/animation/bones/SkeletalAnimation.h"
#include "game/field/model/ChipTypes.h"

namespace skyrowan {
namespace {

constexpr double DEFAULT_SMILE_SECONDS = 5;

} // namespace

void BallGingermanAnimation::init(Callback<IBoneAnimation*> onComplete) {
    createView();
    _view->setCurrentAnimationName(idleName());
    // A colour set before the view existed was only stored, so it is applied as a skin here.
    setColorId(_colorId);
    BaseGamePersonage::init(std::move(onComplete));
}

void BallGingermanAnimation::activate() {
    // An interval already drawn survives deactivate and is used again; smile zeroes it to get a
    // new one. The default of 5 seconds gives 5000 to 10000 milliseconds.
    if (_smileInterval == 0) {
        const double least = _config["smileDelay"].valueOr(DEFAULT_SMILE_SECONDS).toNumber() * 1000;
        _smileInterval = toInt64(ShowChance::between(least, 2 * least));
    }
    // Repeated calls restart the one timer instead of adding a second.
    _smile.cancel();
    _smile.hold(Timer::after(_smileInterval, callback(this, &BallGingermanAnimation::smile)));
}

void BallGingermanAnimation::smile() {
    if (_view) {
        _view->playOnce(_config["animationSmile"].valueOr("smile").toString(), nullptr, true, false);
    }
    _smileInterval = 0;
    activate();
}

void BallGingermanAnimation::setColorId(int colorId) {
    if (!ChipTypes::isColorValid(colorId)) {
        return;
    }
    _colorId = colorId;
    if (_view) {
        _view->setSkin(fmt::format("gingerman{}", colorId));
    }
}

void BallGingermanAnimation::actionMove() {
    if (isViewReady()) {
        _view->playOnce(moveName());
    }
}

void BallGingermanAnimation::actionSwap(bool forward) {
    if (!isViewReady()) {
        return;
    }
    _view->setToSetupPose();
    if (forward) {
        // The forward swap plays the move once, then calls back into this method without the flag,
        // which ends in the idle loop.
        return _view->playOnce(moveName(), callback(this, [this] { actionSwap(); }), false);
    }
    _view->gotoAndStop(moveName());
    loop(idleName());
}

void BallGingermanAnimation::actionRemove() {
    // Stopped even when the view is not ready, so that no smile breaks into the remove action.
    _smile.cancel();
    if (isViewReady()) {
        _view->playOnce(removeName());
    }
}

double BallGingermanAnimation::removeLength() const {
    return SkeletalAnimation::lengthOf(_config["skeletonName"].toString(), removeName());
}

} // namespace skyrowan
