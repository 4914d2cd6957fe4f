/*
 * Shows a figure whose bone animations follow the direction of its latest step. The view is built
 * asleep, and `awake` later starts its tweens and animations. Between `startMove` and `stopMove`,
 * `updateAngle` compares the place with the one before, turns the step into degrees and looks up a
 * state, which `updateState` plays, after a transition where the config has one. The progress of
 * the same walk also carries the camera displacement from its start value to its end value.
 */
#include "game/map/personages/MapPersonage.h"

#include "engine/time/Tween.h"
#include "foundation/Log.h"
#include "game/animation/bones/AnimationCreateHelper.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/map/personages/MapPersonagesConfig.h"
#include "game/shell/DisplayManager.h"
#include "game/ui/views/DialogView.h"

#include <cmath>

namespace skyrowan {
namespace {

/// The least change of direction, in radians, at which the state is chosen again.
constexpr double ANGLE_DELTA = 0.087;

// `atan2` gives negative angles for half of the circle, so these get a full turn added to match
// ranges that run from 0 to 360 degrees. A step of (0, -1) gives -PI/2, which becomes 3/2 PI, or
// 270 degrees.
double directionOf(Point step) {
    const double angle = std::atan2(step.y, step.x);
    return angle < 0 ? angle + 2 * PI : angle;
}

// The start belongs to the range and the end does not, so neighbouring ranges can share a border.
// An end below the start means that the range passes through zero: [315, 45] holds 350 and 10, but
// not 45.
bool holdsDirection(const Value& range, double degrees) {
    const double start = range[0].toNumber();
    const double end = range[1].toNumber();
    return end < start ? degrees >= start || degrees < end : degrees >= start && degrees < end;
}

} // namespace

void MapPersonage::construct(int id, const MapPersonageConfig* config) {
    Sprite3D::construct();
    _id = id;
    initialize(config);
    // This comes after `initialize`, because `updateState` ignores every state until `_config` is
    // there.
    setIsMoving(false);
    setTouchable(false);
    setName(fmt::format("MapPersonage_{}", id));
}

void MapPersonage::initialize(const MapPersonageConfig* config) {
    if (!config) {
        Log::error("[MapPersonage] initialize | Parameter 'config' can not be null.");
        return;
    }
    layer = config->layer;
    layerName = config->layerName;
    _moveCallbackDelay = config->moveCallbackDelay;
    _isSleeping = true;
    moveTo(0, 0);
    const Value viewConfig = DialogView::configOf(config->viewConfigName);
    if (viewConfig) {
        initializeView(viewConfig, *config);
    } else {
        Log::error("[MapPersonage] initialize | View config named '" + config->viewConfigName + "' not found.");
    }
    _config = make<MapPersonageViewConfig>(viewConfig["config"]);
    setRotationX(toRadians(config->angle3dX));
    setRotationY(toRadians(config->angle3dY));
    setRotationZ(toRadians(config->angle3dZ));
}

void MapPersonage::awake() {
    // Without a view the exchange is not reached, so the figure stays asleep and a later call can
    // still wake it. After that, further calls do nothing until `initialize` puts it to sleep
    // again.
    if (!_view || !std::exchange(_isSleeping, false)) {
        return;
    }
    _view->activateTweens();
    _view->playAnimations();
    _view->checkAnimations();
    // The state equals the current one, so it starts directly, with no transition.
    updateState(_currentState);
}

void MapPersonage::destroy() {
    removeFromParent(true);
    _view.reset();
    _config.reset();
    _currentState = STATE_STOPPED;
}

// The view gets the opposite of the container's rotation, so the two cancel out. NaN leaves both
// as they were.
void MapPersonage::setUprightRotation(double radians) {
    if (std::isnan(radians)) {
        return;
    }
    setRotation(radians);
    if (_view) {
        _view->setRotation(-rotation());
    }
}

// Resets what `updateAngle` measures from: the first step counts from the present place, and with
// no previous angle it is sure to choose a state.
void MapPersonage::setIsMoving(bool isMoving) {
    updateState(STATE_STOPPED);
    _isMoving = isMoving;
    _lastPlace = {x(), y()};
    _previousAngle.reset();
}

void MapPersonage::startMove() {
    setIsMoving(true);
    _movementProgress = 0;
}

void MapPersonage::stopMove() {
    setIsMoving(false);
    _movementProgress = 1;
}

void MapPersonage::updateAngle(const Tween* walk) {
    if (!_isMoving) {
        return;
    }
    const Point step = Point{x(), y()} - _lastPlace;
    _lastPlace = {x(), y()};
    if (step == Point{}) {
        // After a pause the next step chooses afresh, however small its turn. The state itself
        // stays as it is.
        _previousAngle.reset();
    } else if (const double angle = directionOf(step);
               !_previousAngle || std::abs(angle - *_previousAngle) > ANGLE_DELTA) {
        // The angle is stored only when a state is chosen, so a slow bend adds up: two turns of
        // 0.05 make 0.1, which exceeds the threshold, though neither does alone.
        _previousAngle = angle;
        if (const std::string state = getStateByAngle(toDegrees(angle)); state != _currentState) {
            updateState(state);
        }
    }
    if (walk) {
        _movementProgress = walk->progress();
    }
}

Point MapPersonage::cameraDisplacement() const {
    // Without a start value the start equals the end, and the progress has no effect. From (0, 0)
    // to (0, 100), a progress of 0.25 gives (0, 25).
    const Point start = _cameraDisplacement0.value_or(_cameraDisplacement);
    return start + (_cameraDisplacement - start) * _movementProgress;
}

void MapPersonage::setCameraDisplacement0(std::optional<Point> atStart) {
    _cameraDisplacement0 = atStart;
    // Holds the camera at the start value until a walk reports progress.
    _movementProgress = 0;
}

void MapPersonage::initializeView(const Value& viewConfig, const MapPersonageConfig& config) {
    if (_view) {
        _view->removeFromParent(true);
    }
    // The flag is set through a static call and not on the view, so it is switched back right
    // after this one view is built.
    AnimationCreateHelper::setWaitForAssetsNames(true);
    _view = make<DialogView>(viewConfig, config.viewConfigName);
    AnimationCreateHelper::setWaitForAssetsNames(false);
    _view->updateMasks();
    _view->moveTo(config.x, config.y);
    _view->setScale(config.scale / DisplayManager::textScale());
    _view->alignPivot(config.hAlign, config.vAlign);
    addChild(_view);
}

std::string MapPersonage::getStateByAngle(double degrees) const {
    const Value ranges = _config ? _config->angles : Value();
    for (const auto& [state, range] : ranges.members()) {
        // The current state is passed over, so where ranges overlap another state wins. When no
        // other range fits, the current state is kept.
        if (state != _currentState && holdsDirection(range, degrees)) {
            return state;
        }
    }
    return _currentState;
}

void MapPersonage::updateState(const std::string& state) {
    if (!_config || !_config->states.has(state)) {
        return;
    }
    const std::string previous = std::exchange(_currentState, state);
    // Reads the state when the transition ends, not when it starts, so a change made in between is
    // respected. The weak reference lets the figure go while a transition is still playing.
    const auto settle = callback([personage = Weak(this)] {
        if (personage) {
            personage->playStateAnimation(personage->_currentState);
        }
    });
    // A transition is found by joining two names: from "s" to a state "r" it is "sr". If no slot
    // starts one, the state plays at once.
    if (previous == state || !playStateAnimation(previous + state, settle)) {
        playStateAnimation(state);
    }
}

/// With a callback it plays once, and says whether any slot did.
bool MapPersonage::playStateAnimation(const std::string& state, const Callback<>& afterOnce) {
    bool hasStarted = false;
    const Value names = _view && _config ? _config->states[state] : Value();
    // The shorter of the two lists sets the limit, and an unlisted state has no names, so nothing
    // starts and the result is false.
    for (std::size_t slot = 0; slot < names.size() && slot < _config->animations.size(); ++slot) {
        const Ref<IBoneAnimation> animation = _view->getAnimationByName(_config->animations[slot]);
        if (!animation) {
            continue;
        }
        animation->setVisible(names[slot].isString());
        // A slot without an animation in this state is hidden and also stopped, so it does not run
        // on unseen.
        if (!names[slot].isString()) {
            animation->gotoAndStop(animation->currentAnimationName());
            continue;
        }
        const std::string name = names[slot].toString();
        animation->setCurrentAnimationName(name);
        animation->setToSetupPose();
        if (afterOnce) {
            animation->playOnce(name, afterOnce);
        } else if (animation->isReady()) {
            animation->gotoAndStop(name);
            animation->playAnimation(name);
        }
        hasStarted = true;
    }
    return hasStarted;
}

} // namespace skyrowan
