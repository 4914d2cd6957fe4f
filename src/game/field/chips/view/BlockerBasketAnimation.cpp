/*
 * Keeps the names of a basket's idle and change animations and plays them on its bone view.
 * setAnimationsNameByKey has to run before actionRemove and burstLength, which use the names it
 * chose.
 */
#include "game/field/chips/view/BlockerBasketAnimation.h"

#include "game/animation/bones/IBoneAnimation.h"
#include "game/animation/bones/SkeletalAnimation.h"

namespace skyrowan {

void BlockerBasketAnimation::init(Callback<IBoneAnimation*> onComplete) {
    createView(true);
    BaseGamePersonage::init(std::move(onComplete));
}

bool BlockerBasketAnimation::visible() const {
    return _view ? _view->visible() : _visible;
}

void BlockerBasketAnimation::setAnimationsNameByKey(int basketType) {
    choose(_idleName, "idle", basketType);
    // Going from 2 to 3 picks "explosion2", by the old type; going back from 3 to 2 picks
    // "revert2", by the new one. The first call has no old type and uses its own.
    if (!_basketType || basketType > *_basketType) {
        choose(_burstName, "explosion", _basketType.value_or(basketType));
    } else {
        choose(_burstName, "revert", basketType);
    }
    // Stored last, as the choice above compares against the previous type.
    _basketType = basketType;
}

void BlockerBasketAnimation::choose(std::string& name, std::string_view key, int basketType) const {
    // A key missing from the config leaves the name as it was.
    name = _config[fmt::format("{}{}", key, basketType)].valueOr(name).toString();
}

void BlockerBasketAnimation::startIdleAnimation() {
    if (_view) {
        loop(_idleName);
    }
}

void BlockerBasketAnimation::actionRemove() {
    if (!isViewReady()) {
        return;
    }
    _view->setToSetupPose();
    _view->playOnce(_burstName);
    _view->setCurrentAnimationName(_idleName);
}

double BlockerBasketAnimation::burstLength() const {
    return SkeletalAnimation::lengthOf(_config["skeletonName"].toString(), _burstName);
}

} // namespace skyrowan
