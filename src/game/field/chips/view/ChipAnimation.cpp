/*
 * Gives a chip a bone view in place of its picture and plays the idle, move, action and blow
 * animations of its current state. construct reads the settings, initialize builds the view and
 * swaps it in, and setAnimIndex selects the state whose names the do... methods play. A running
 * blow sets a flag that holds back idle and move actions until it completes.
 */
#include "game/field/chips/view/ChipAnimation.h"

#include "engine/core/Error.h"
#include "engine/display/Image.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/animation/bones/SkeletalAnimation.h"
#include "game/field/model/GameChip.h"

#include <algorithm>

namespace skyrowan {

void ChipAnimationProperties::describe(Members<ChipAnimationProperties>& members) {
    members.field("skinName", &ChipAnimationProperties::skinName);
    members.field("animIdle", &ChipAnimationProperties::animIdle);
    members.field("animBlow", &ChipAnimationProperties::animBlow);
    members.field("animMove", &ChipAnimationProperties::animMove);
    members.field("animAction", &ChipAnimationProperties::animAction);
}

void ChipAnimationConfig::describe(Members<ChipAnimationConfig>& members) {
    members.field("scale", &ChipAnimationConfig::scale);
    members.field("states", &ChipAnimationConfig::states);
}

bool ChipAnimation::isConfigExists(const std::string& viewName) {
    // Looks up the same name that construct builds, so it can be asked before constructing.
    return !viewName.empty() && !Config::getAnimationConfig(viewName + ANIMATION_CONFIG_PREFIX).isNull();
}

void ChipAnimation::construct(const std::string& customViewName, bool isAdditionalName) {
    BaseGamePersonage::construct(customViewName + ANIMATION_CONFIG_PREFIX, isAdditionalName);
    if (customViewName.empty()) {
        throw Error("Parameter 'customViewName' can not be null.");
    }
    _settings = make<ChipAnimationConfig>(_config);
    chooseState();
}

void ChipAnimation::chooseState() {
    const auto& states = _settings->states;
    // Indexes count from 1 and stop at the last state: with 3 states, index 5 takes slot 2.
    _animProperties = states.empty() ? nullptr : states[std::min<std::size_t>(_animIndex, states.size()) - 1];
    // An empty object stands in for a missing state, so the other methods read the names without a
    // null check.
    if (!_animProperties) {
        _animProperties = make<ChipAnimationProperties>();
    }
}

void ChipAnimation::initialize(GameChip* chip, int skinIndex, Callback<DisplayObject*> onComplete) {
    // The chip is held weakly because it may be gone by the time the view is ready; onComplete is
    // called either way.
    init(callback(this, [this, owner = Weak(chip), skinIndex, onComplete] {
        if (owner && owner->sprite()) {
            replacePicture(*owner, skinIndex);
        }
        onComplete(view());
    }));
}

void ChipAnimation::replacePicture(GameChip& chip, int skinIndex) {
    // This reference keeps the picture alive through its removal below.
    const Ref<DisplayObject> picture = chip.sprite();
    chip.setOriginScale(chip.originScale() * scale());
    // Comes before the picture is removed, since it needs the picture's size, place and parent.
    crutchTouch(*picture);

    const Rectangle own = _view->getBounds(_view);
    const Rectangle covered = picture->getBounds(picture);
    // The larger ratio makes the view cover the picture both ways: a view of 100 by 160 over a
    // picture of 80 by 80 takes 0.8, not 0.5, and becomes 80 by 128 at an origin scale of 1.
    const double ratio = std::max(covered.width / own.width, covered.height / own.height) * chip.originScale();
    _view->setSize(own.width * ratio, own.height * ratio);
    // Without a set place, the picture's position is read as its top left corner and half the
    // view's size is added.
    const Point place =
        chip.posSprite().value_or(Point{picture->x() + _view->width() / 2, picture->y() + _view->height() / 2});
    _view->moveTo(place.x, place.y);

    if (is<Image>(picture)) {
        picture->removeFromParent(true);
    }
    chip.addChild(_view);
    setAnimIndex(skinIndex);
    activate();
    chip.setSprite(_view);
    // From here on the chip's origin scale is the view's final scale, which replaces the product
    // set at the start.
    chip.setOriginScale(_view->scale());
}

void ChipAnimation::crutchTouch(DisplayObject& picture) {
    // The bones move, so an unseen rectangle takes the chip's touches in their place.
    const auto area = make<Quad>(picture.width(), picture.height());
    area->setAlpha(0);
    area->alignPivot();
    area->moveTo(picture.x(), picture.y());
    if (picture.parent()) {
        picture.parent()->addChild(area);
    }
    _view->setTouchable(false);
}

void ChipAnimation::init(Callback<IBoneAnimation*> onComplete) {
    createView();
    setAnimIndex(_animIndex);
    BaseGamePersonage::init(std::move(onComplete));
}

void ChipAnimation::release() {
    // A blow cut short by the release no longer reports to whoever started it.
    _onBlowAnimationComplete = nullptr;
    BaseGamePersonage::release();
}

void ChipAnimation::setAnimIndex(int index) {
    if (index < 1) {
        return;
    }
    _animIndex = index;
    chooseState();
    // The state is remembered even without a ready view; the view is brought in line only when it
    // can play.
    if (!isViewReady()) {
        return;
    }
    if (!_animProperties->animIdle.empty()) {
        loop(_animProperties->animIdle);
    } else if (!_animProperties->animAction.empty()) {
        _view->gotoAndStop(_animProperties->animAction);
        _view->setCurrentAnimationName({});
    }
    if (!_animProperties->skinName.empty()) {
        _view->setSkin(_animProperties->skinName);
    }
}

// Answers for any state by its index, clamped as in chooseState, without changing the current one.
double ChipAnimation::blowLength(int index) const {
    const auto& states = _settings->states;
    if (states.empty() || index < 1 || _settings->skeletonName.empty()) {
        return 0;
    }
    const auto& state = states[std::min<std::size_t>(index, states.size()) - 1];
    return state && !state->animBlow.empty() ? SkeletalAnimation::lengthOf(_settings->skeletonName, state->animBlow)
                                             : 0;
}

void ChipAnimation::doIdleAction(bool needSetToSetupPose) {
    if (!_view || _isBlowAnimationPlaying || _animProperties->animAction.empty()) {
        return;
    }
    // The empty name also serves as a mark: onIdleActionComplete takes a name set in the meantime
    // as a sign that another animation has taken over.
    _view->setCurrentAnimationName({});
    if (needSetToSetupPose) {
        _view->setToSetupPose();
    }
    _view->playOnce(_animProperties->animAction, callback(this, &ChipAnimation::onIdleActionComplete), false);
}

void ChipAnimation::onIdleActionComplete() {
    if (_isBlowAnimationPlaying || !_view->currentAnimationName().empty() || _animProperties->animAction.empty()) {
        return;
    }
    // With a loop the view goes back to it and stays among the running animations: stopped, it would leave them and
    // come back last. Which chips play an action, and when, is only shown, while the order of those animations is
    // the order in which blows that end in one frame change the field.
    if (_animProperties->animIdle.empty()) {
        _view->gotoAndStop(_animProperties->animAction);
    }
    _view->setCurrentAnimationName(_animProperties->animIdle);
}

void ChipAnimation::doMoveAction() {
    if (_view && !_isBlowAnimationPlaying && !_animProperties->animMove.empty()) {
        _view->setToSetupPose();
        _view->playOnce(_animProperties->animMove);
    }
}

void ChipAnimation::doBlowAction(Callback<> onComplete) {
    _onBlowAnimationComplete = std::move(onComplete);
    if (!isViewReady() || _animProperties->animBlow.empty()) {
        // With nothing to play the callback runs at once, so the caller is not left waiting for an
        // end that never comes.
        return _onBlowAnimationComplete.callOnce();
    }
    // Set before playing and cleared only in onBlowActionComplete, so idle and move actions asked
    // for meanwhile are ignored.
    _isBlowAnimationPlaying = true;
    _view->setCurrentAnimationName({});
    if (resetsPoseForBlow()) {
        _view->setToSetupPose();
    }
    _view->playOnce(_animProperties->animBlow, callback(this, &ChipAnimation::onBlowActionComplete), false);
}

void ChipAnimation::onBlowActionComplete() {
    // Checked again because setAnimIndex may have switched to a state without a blow while this
    // one played.
    if (!_animProperties->animBlow.empty()) {
        if (resetsPoseForBlow()) {
            _view->setToSetupPose();
            _view->gotoAndStop(_animProperties->animBlow);
        }
        _view->setCurrentAnimationName(_animProperties->animIdle);
    } else if (!_view->currentAnimationName().empty()) {
        _view->gotoAndStop(_view->currentAnimationName());
    }
    // Cleared before the callback, so that the callback can already start another action.
    _isBlowAnimationPlaying = false;
    _onBlowAnimationComplete.callOnce();
}

} // namespace skyrowan
