/*
 * Runs the shared life of a booster's bone animation, from building the skeleton to taking it
 * down. When the skeleton is ready, the cell's position is settled and the kind's own set-up runs.
 * The kind's apply step plays the clip and listens for the skeleton's event, whose handler sets
 * the booster off. Tweens and delays share one scope, which is cancelled when the view is removed.
 */
#include "game/level/screen/boosterBoneAnimation/BoosterBoneAnimation.h"

#include "engine/core/Error.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/AnimationCreateHelper.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/field/match/FieldMobile.h"
#include "game/level/screen/GameStateView.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/sound/Sounds.h"

namespace skyrowan {
namespace {

constexpr double ORIENTATION_DELAY = 0.05;
constexpr auto APPLY_SOUND_KEY = "applySoundName";

} // namespace

void BoosterBoneAnimation::construct(GameStateView* screen) {
    _screen = screen;
    // The key is virtual, so this has to run in construct: a C++ constructor of the base would not
    // reach the kind's override.
    _config = Config::getAnimationConfig(animConfigKey());
    _applySoundName = _config.isMap() ? _config[APPLY_SOUND_KEY].toString() : std::string();
}

std::string BoosterBoneAnimation::animConfigKey() const {
    throw Error("Abstract. Implementation required");
}

double BoosterBoneAnimation::setting(std::string_view key, double defaultValue) const {
    return hasSetting(key) ? _config[key].toNumber() : defaultValue;
}

bool BoosterBoneAnimation::hasSetting(std::string_view key) const {
    return _config.isMap() && _config.has(key);
}

Point BoosterBoneAnimation::fieldScale() {
    if (!context().level().field) {
        return {1, 1};
    }
    // The diagonal of the matrix is the scale only while the field is neither rotated nor skewed.
    const Matrix matrix = context().level().field->getTransformationMatrix(nullptr);
    return {matrix.a, matrix.d};
}

// Building

void BoosterBoneAnimation::prepare(BoosterMobile* booster, Point position) {
    _booster = booster;
    _position = position;
    _isBoosterUsed = false;
    // Without an entry or a screen no view is built, and the later steps must cope with a null
    // animation.
    if (_config.isMap() && _screen) {
        _animation = AnimationCreateHelper::createAnimation(_config);
        _animation->setCurrentAnimationName(INITIAL_ANIMATION);
        _screen->addChild(_animation);
        _animation->init(callback(this, &BoosterBoneAnimation::onReady));
    }
    _orientation.listen(context().bus(), GameEvents::ORIENTATION_CHANGED,
                        callback(this, &BoosterBoneAnimation::onOrientationChanged));
}

void BoosterBoneAnimation::onReady() {
    // Must come before the set-up, which moves the view to _position. If the booster gives no
    // point, the position passed to prepare stands.
    correctPosition(true);
    onAnimationInit();
}

void BoosterBoneAnimation::onAnimationInit() {
    if (!_animation) {
        return;
    }
    _animation->moveTo(_position.x, _position.y);
    _animation->setVisible(false);
    _animation->setTouchable(false);
}

void BoosterBoneAnimation::correctPosition(bool atOnce) {
    const auto point = _animation && _booster ? _booster->getApplyPoint() : std::nullopt;
    if (!point) {
        return;
    }
    // The view is shifted, not set, so it keeps any offset its kind gave it. If the cell goes from
    // (100, 200) to (300, 150), the shift is (200, -50), and a view at (80, 230) goes to (280,
    // 180).
    const Point shift = *point - _position;
    _position = *point;
    const auto moveBy = [this, shift] {
        if (!_animation) {
            return;
        }
        _animation->moveTo(_animation->x() + shift.x, _animation->y() + shift.y);
        // On top again.
        if (DisplayObjectContainer* parent = _animation->parent()) {
            parent->addChild(_animation);
        }
    };
    if (atOnce) {
        moveBy();
    } else {
        // Only the move waits; _position is already new, so a second turn within the delay adds
        // just its own shift.
        _motions.hold(Clock::main().delayCall(callback(this, moveBy), ORIENTATION_DELAY));
    }
}

// The effect

void BoosterBoneAnimation::apply() {
    if (!_applySoundName.empty()) {
        context().get<Sounds>().playSound(_applySoundName);
    }
}

void BoosterBoneAnimation::onApply() {
    // Stops first, so that one apply step sets the booster off at most once.
    stopListeningForApply();
    if (!_animation && _config.isMap()) {
        Log::cherror(Log::CH_SKELVA, "BoosterSkelvaAnimation | onApply | _animation = null");
    }
    if (!_booster) {
        if (_config.isMap()) {
            Log::cherror(Log::CH_SKELVA, "BoosterSkelvaAnimation | onApply | _booster = null");
        }
        return;
    }
    // Set before the effect, so code reached from the booster's apply already sees it as used.
    _isBoosterUsed = true;
    _booster->apply();
}

void BoosterBoneAnimation::listenForApply(Callback<> listener) {
    if (!_animation) {
        return;
    }
    stopListeningForApply();
    // Kept in a field because removal needs the same callback object; the wrapper also drops the
    // event's value, which the kinds do not take.
    _applyListener = callback(this, [listener] { listener(); });
    _animation->addListener(EVENT_TYPE_APPLY, _applyListener);
}

void BoosterBoneAnimation::stopListeningForApply() {
    if (_animation && _applyListener) {
        _animation->removeListener(EVENT_TYPE_APPLY, _applyListener);
    }
    _applyListener = nullptr;
}

Tween& BoosterBoneAnimation::move(double seconds, Transition transition) {
    return _motions.hold(Clock::main().tween(_animation, seconds, std::move(transition)));
}

void BoosterBoneAnimation::playOnce(const std::string& name, Callback<> onComplete) {
    // Without a view the completion callback is dropped, not called.
    if (_animation) {
        _animation->playOnce(name, std::move(onComplete));
    }
}

void BoosterBoneAnimation::scaleView(double factor, double defaultScale) {
    // With a factor of 1.2, a default of 0.5 and no "scale" in the entry, the result is 0.6. The
    // view must exist.
    const double scale = factor * setting("scale", defaultScale);
    _animation->setScaleX(scale);
    _animation->setScaleY(scale);
}

void BoosterBoneAnimation::playFromSetupPose() {
    _animation->setVisible(true);
    _animation->setToSetupPose();
    playOnce(INITIAL_ANIMATION);
}

// Taking down

void BoosterBoneAnimation::removeAnimation() {
    // Has to precede the exchange below, since the listener is removed through _animation.
    stopListeningForApply();
    _motions.cancel();
    if (const auto animation = std::exchange(_animation, nullptr)) {
        animation->removeFromParent(true);
    }
}

void BoosterBoneAnimation::destroy() {
    _orientation.cancel();
    // With the entry gone, an onApply that comes after this returns without logging an error.
    _config = {};
    _screen = nullptr;
    _booster = nullptr;
    // Virtual, so the kind's own clean-up runs as well. A repeated destroy finds no view and does
    // nothing more to it.
    removeAnimation();
}

} // namespace skyrowan
