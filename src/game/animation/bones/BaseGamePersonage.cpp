/*
 * Runs the life of one bone animation: merges its settings, makes or adopts the view, and fades it
 * in and out on the main clock. Settings come from `construct`; a view must then be created or
 * adopted before `init`, and the view's ready call schedules the first appearance. `_visible` is
 * the wanted state and changes as soon as a fade begins, not when it ends. The remembered resting
 * scale lets a new fade take over from one that is still running.
 */
#include "game/animation/bones/BaseGamePersonage.h"

#include "engine/core/Error.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/AnimationCreateHelper.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/session/Context.h"
#include "game/shell/views/LightsDecorationsManager.h"

namespace skyrowan {
namespace {

constexpr auto BASE_ENTRY = "BaseGamePersonage";
constexpr double APPEARANCE_DELAY = 0.01;
/// Of the resting scale, while it is faded out.
constexpr double HIDDEN_SCALE = 0.5;

Point scaleOf(const DisplayObject& object) {
    return {object.scaleX(), object.scaleY()};
}

void setScale(DisplayObject& object, Point scale) {
    object.setScaleX(scale.x);
    object.setScaleY(scale.y);
}

// A missing duration counts as 0. The tween is returned so that the caller can add a completion
// handler and keep the id.
Tween& fade(DisplayObject* object, const Value& seconds, const Value& transition, double alpha, Point scale) {
    return Clock::main()
        .tween(object, seconds.valueOr(0).toNumber(), transition.toString())
        .fadeTo(alpha)
        .animate("scaleX", scale.x)
        .animate("scaleY", scale.y);
}

} // namespace

// For a class named "Boss" and the custom name "Red", the entry is "Red", or "BossRed" when the
// name is additional. Without a custom name it is "Boss".
void BaseGamePersonage::construct(const std::string& customViewName, bool isAdditionalName) {
    const bool usesClassName = customViewName.empty() || isAdditionalName;
    _configName = std::string(usesClassName ? className().name() : "") + customViewName;
    const Value base = Config::getAnimationConfig(BASE_ENTRY);
    if (base.isNull()) {
        throw Error("Invalid AnimationConfig.json. GamePersonage not found.");
    }
    // The merge works on a copy, so the base entry that other personages start from keeps its
    // values.
    _config = SerializableObject::mergeObjects(base.deepCopy(), Config::getAnimationConfig(_configName));
}

void BaseGamePersonage::init(Callback<IBoneAnimation*> onComplete) {
    _onViewInitComplete = std::move(onComplete);
    if (!_view) {
        throw Error("view must be initialized.");
    }
    _view->init(callback(this, &BaseGamePersonage::viewInitCompleteHandler));
    initLights();
}

void BaseGamePersonage::initLights() {
    const auto lights = SerializableObject::parseVector<Ref<LightProperties>>(_config[LIGHTS_CONFIG_NAME]);
    context().one<LightsDecorationsManager>().addLights(_view, lights);
}

// The caller's handler runs first, so a scale it gives the view counts as the resting one. The
// delayed appearance is held in `_appearance`, through which `removeView` can still cancel it.
void BaseGamePersonage::viewInitCompleteHandler(IBoneAnimation* animation) {
    _onViewInitComplete.callOnce(animation);
    rememberRestingScale(scaleOf(*animation));
    _appearance.hold(Clock::main().delayCall(callback(this, [this] { setVisible(true); }), APPEARANCE_DELAY));
}

void BaseGamePersonage::activate() {
    addListeners();
    _isActivated = true;
    if (isViewReady()) {
        // With the flag already true, a later `setVisible(true)`, the delayed one included,
        // returns early and starts no fade.
        _visible = true;
    } else if (_view) {
        _view->addEventListener(IBoneAnimation::EVENT_INIT_COMPLETE, callback(this, &BaseGamePersonage::onViewInit));
    }
}

void BaseGamePersonage::deactivate() {
    removeListeners();
    _isActivated = false;
    if (_view) {
        _view->removeEventListener(IBoneAnimation::EVENT_INIT_COMPLETE, callback(this, &BaseGamePersonage::onViewInit));
    }
}

void BaseGamePersonage::removeView() {
    // The pending appearance and the running fade both act on the view, so they end before it is
    // disposed.
    _appearance.cancel();
    if (_view) {
        Clock::main().removeTweens(_view);
        _view->removeFromParent(true);
    }
}

void BaseGamePersonage::createView(bool forIngameBlow) {
    removeView();
    _view = AnimationCreateHelper::createAnimation(_config, forIngameBlow);
}

// The order matters: the listener and the lights are found through `_view`, so they go before the
// view is disposed.
void BaseGamePersonage::release() {
    deactivate();
    context().one<LightsDecorationsManager>().removeDisplayObjectLights(_view);
    removeView();
    _hasExternalView = false;
    _config = {};
    _onViewInitComplete = nullptr;
}

// Adopting the present view again must change nothing, or `removeView` would dispose the very
// animation that is passed in. After a real change, an active personage adds its listeners again
// for the new view.
bool BaseGamePersonage::setExternalView(IBoneAnimation* animation) {
    if (animation == _view) {
        return false;
    }
    removeView();
    _view = animation;
    _hasExternalView = animation != nullptr;
    if (_isActivated) {
        addListeners();
    }
    return true;
}

DisplayObject* BaseGamePersonage::view() const {
    return _view;
}

bool BaseGamePersonage::isViewReady() const {
    return _view && _view->isReady();
}

void BaseGamePersonage::setViewToSetupPose() {
    if (_view) {
        _view->setToSetupPose();
    }
}

void BaseGamePersonage::loop(const std::string& animationName) {
    _view->setCurrentAnimationName(animationName);
    _view->playAnimation(animationName);
}

void BaseGamePersonage::setVisible(bool visible) {
    // The wanted state is stored even when there is no view to fade. Asking for the state that
    // already holds leaves a running fade alone.
    if (std::exchange(_visible, visible) == visible || !_view) {
        return;
    }
    Point restingScale = scaleOf(*_view);
    if (Clock::main().containsId(_alphaTween)) {
        Clock::main().removeById(_alphaTween);
        _alphaTween = -1;
        // In the middle of a fade the view's own scale is a passing value. With a resting scale of
        // 2, a show grows from 1 to 2; a hide that comes at 1.5 shrinks to 0.75, but afterwards
        // puts back 2 and not 1.5.
        restingScale = {_viewScaleX, _viewScaleY};
    } else if (visible) {
        rememberRestingScale(restingScale);
    }
    visible ? fadeIn(restingScale) : fadeOut(restingScale);
}

void BaseGamePersonage::rememberRestingScale(Point scale) {
    _viewScaleX = scale.x;
    _viewScaleY = scale.y;
}

void BaseGamePersonage::fadeIn(Point restingScale) {
    _view->setAlpha(0);
    setScale(*_view, scaleOf(*_view) * HIDDEN_SCALE);
    _view->setVisible(true);
    _alphaTween = fade(_view, _config["showDuration"], _config["showTransition"], 1, restingScale).id();
}

void BaseGamePersonage::fadeOut(Point restingScale) {
    // Runs when the fade has ended. The view is hidden first, so its return to full alpha and
    // resting scale is not seen, and the next show starts from normal values.
    const auto rest = [view = _view, restingScale] {
        view->setVisible(false);
        setScale(*view, restingScale);
        view->setAlpha(1);
    };
    _alphaTween = fade(_view, _config["hideDuration"], _config["hideTransition"], 0, scaleOf(*_view) * HIDDEN_SCALE)
                      .setOnComplete(callback(rest))
                      .id();
}

void BaseGamePersonage::setVisibleAtOnce(bool visible) {
    _visible = visible;
    if (_view) {
        _view->setVisible(visible);
    }
}

std::optional<Point> BaseGamePersonage::getFlyingObjectPoint() const {
    const std::string bone = _config["anchorBoneName"].toString();
    const auto point = _view && !bone.empty() ? _view->getBonePosition(bone) : std::nullopt;
    // Empty without a view, an anchor bone name or a position for that bone. While the view is off
    // the stage, the bone's position is returned unconverted.
    return point && _view->stage() ? _view->localToGlobal(*point) : point;
}

} // namespace skyrowan
