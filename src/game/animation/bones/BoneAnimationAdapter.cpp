/*
 * Keeps the state that bone animations share, while a subclass builds the skeleton. Names and
 * flags decide when the files are requested from the manager. `notifyReady`, which a failed build
 * reaches too, tells the waiting handler, then the event's listeners, then the bone listeners.
 * Listeners and triggers last until `takeDown`, which also clears the ready flag, so that the
 * files can be requested again.
 */
#include "game/animation/bones/BoneAnimationAdapter.h"

#include "engine/core/Faults.h"
#include "engine/display/Quad.h"
#include "game/animation/AnimationsManager.h"
#include "game/animation/bones/triggers/MapAnimationBehaviourController.h"
#include "game/session/Context.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr double BORDER_ALPHA = 0.5;
constexpr double ERROR_ALPHA = 0.75;
constexpr std::uint32_t ERROR_COLOR = 0xFF0000;

} // namespace

void BoneAnimationAdapter::construct(std::string graphicsType) {
    _graphicsType = std::move(graphicsType);
    _box = make<Quad>(BOX_SIDE, BOX_SIDE);
    addChild(_box);
}

void BoneAnimationAdapter::dispose() {
    takeDown();
    _readyHandler = nullptr;
    _onceHandler = nullptr;
    IBoneAnimation::dispose();
    context().one<AnimationsManager>().removeAnimation(this);
}

void BoneAnimationAdapter::takeDown() {
    context().one<AnimationsManager>().stopAnimation(this);
    _isReady = false;
    _listeners.clear();
    // Each trigger is taken back with the same type and callback it was registered with, which is
    // why `_triggers` keeps both.
    for (; !_triggers.empty(); _triggers.pop_back()) {
        MapAnimationBehaviourController::removeTrigger(_triggers.back().first, _triggers.back().second);
    }
}

void BoneAnimationAdapter::setWaitForAssetsNames(bool wait) {
    _waitForAssetsNames = wait;
    requestAssetsIfAllowed();
}

void BoneAnimationAdapter::setLoadAssetsEnabled(bool enabled) {
    _loadAssetsEnabled = enabled;
    requestAssetsIfAllowed();
}

void BoneAnimationAdapter::requestAssetsIfAllowed() {
    // The setters of both flags come here, so whichever change lifts the last obstacle starts the
    // request. With both names set and waiting on, `setWaitForAssetsNames(false)` does it; with a
    // name still empty, nothing happens.
    if (_loadAssetsEnabled && !_waitForAssetsNames && !_isReady && !_atlasName.empty() && !_skeletonName.empty()) {
        requestAssets();
    }
}

void BoneAnimationAdapter::requestAssets() {
    context().one<AnimationsManager>().getAnimationData(this);
}

Rectangle BoneAnimationAdapter::getBounds(const DisplayObject* targetSpace) const {
    const Rectangle box = boundsIn(targetSpace, {0, 0, _box->width(), _box->height()});
    // Until the bones are there, the picture that stands in for them gives the animation its size, so that a block
    // fits that picture and not the bare box.
    const Sprite* standIn = isReady() ? nullptr : image();
    // A picture that has been taken off this animation, or put under another parent, adds nothing
    // to the size.
    return standIn && standIn->parent() == this ? box.united(standIn->getBounds(targetSpace)) : box;
}

// Also true after a failed build, whose marker is the same box at another alpha.
bool BoneAnimationAdapter::border() const {
    return _box->alpha() > 0;
}

void BoneAnimationAdapter::setBorder(bool border) {
    // The error alpha doubles as the mark of a failed build: while the box has it, switching the
    // border on or off leaves the red marker as it is.
    if (_box->alpha() != ERROR_ALPHA) {
        _box->setAlpha(border ? BORDER_ALPHA : 0);
    }
}

void BoneAnimationAdapter::notifyReady() {
    _readyHandler.callOnce(this);
    dispatch(EVENT_INIT_COMPLETE, this);
    callListeners(EVENT_INIT_COMPLETE.text(), this);
}

void BoneAnimationAdapter::failToBuild(std::string_view reason) {
    Faults::report(Fault::Kind::MissingAnimation, fmt::format("{}: {}", _skeletonName, reason));
    _box->setColor(ERROR_COLOR);
    _box->setAlpha(ERROR_ALPHA);
    notifyReady();
}

void BoneAnimationAdapter::onOnceEnded() {
    _onceHandler.callOnce();
    // The call uses the handler up, so one that is set now was put there during the call, by a new
    // single play. Going back to the loop would cut that play short.
    if (!_onceHandler) {
        returnToLoop();
    }
}

void BoneAnimationAdapter::addListener(std::string_view type, BoneListener listener) {
    _listeners.emplace_back(type, std::move(listener));
}

void BoneAnimationAdapter::removeListener(std::string_view type, const BoneListener& listener) {
    // Takes away one registration, the oldest that matches. A listener added twice and removed
    // once is still called once; removing an unknown one does nothing.
    const auto found = std::find(_listeners.begin(), _listeners.end(), Registration(type, listener));
    if (found != _listeners.end()) {
        _listeners.erase(found);
    }
}

bool BoneAnimationAdapter::hasListener(std::string_view type, const BoneListener& listener) const {
    return std::count(_listeners.begin(), _listeners.end(), Registration(type, listener)) > 0;
}

void BoneAnimationAdapter::callListeners(std::string_view type, const Value& argument) {
    // Walks a copy, because a listener may add or remove others while it runs. One removed by an
    // earlier listener is skipped by the second test, and one added meanwhile waits for the next
    // call.
    for (const auto& [listenedType, listener] : std::vector(_listeners)) {
        if (listenedType == type && hasListener(type, listener)) {
            listener(argument);
        }
    }
}

void BoneAnimationAdapter::activateTrigger(const Triggers& triggers) {
    for (const AnimationTriggerProperty* trigger : triggers) {
        if (MapAnimationBehaviourController::vaildateTrigger(trigger)) {
            const Callback<> action = triggerAction(trigger->action->type, trigger->action->animationName);
            // The callback is kept as well as registered, since `takeDown` needs the same one to
            // unregister it.
            _triggers.emplace_back(trigger->type, action);
            MapAnimationBehaviourController::addTrigger(trigger->type, trigger->settings, action);
        }
    }
}

// A single play leaves the current name alone, so the animation can return to its former loop. The
// other kind sets the name first and so becomes the loop itself. Any other type gives a null
// callback.
Callback<> BoneAnimationAdapter::triggerAction(const std::string& type, const std::string& animationName) {
    if (type == AnimationTriggerAction::PLAY_ONCE) {
        return callback(this, [this, animationName] { playTriggeredOnce(animationName); });
    }
    if (type != AnimationTriggerAction::PLAY_ANIMATION) {
        return nullptr;
    }
    return callback(this, [this, animationName] {
        setCurrentAnimationName(animationName);
        playAnimation(animationName);
    });
}

} // namespace skyrowan
