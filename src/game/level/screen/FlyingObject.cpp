/*
 * Sends a view along a bent or straight path while its alpha and scale change, and separately
 * draws the item that a star drops. For a flight, `construct` loads the timings, the start and end
 * points are set, and `startFly` launches a path tween and two fades on the main clock. Arrival
 * and the last fade each count down `_stepsLeft`, and the last of them calls `remove`. The drawn
 * item lives in the context, not in the object, so the static methods share it.
 */
#include "game/level/screen/FlyingObject.h"
#include "game/session/Context.h"

#include "engine/time/Chance.h"
#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "foundation/easing/BezierTween.h"
#include "foundation/easing/CurvatoneEaseUtil.h"
#include "game/field/model/GameChip.h"
#include "game/shell/DisplayManager.h"

#include <array>
#include <cmath>

namespace skyrowan {
namespace {

/// The drop items of the level in play, and the skin that they fly in.
struct DropItems {
    bool hasItems = false;
    std::string currentDropItem;
    std::string currentSkin;
};

DropItems& dropItems() {
    return context().one<DropItems>();
}

/// The skin of each is its place, counted from 1.
constexpr std::array DROP_ITEMS{"hrse", "ball", "podushka", "plane", "crn", "kloun"};

} // namespace

void FlyingObjectTimings::describe(Members<FlyingObjectTimings>& members) {
    members.field("flyDuration", &FlyingObjectTimings::flyDuration);
    members.field("showDuration", &FlyingObjectTimings::showDuration);
    members.field("hideDuration", &FlyingObjectTimings::hideDuration);
    members.field("transitionVectorLength", &FlyingObjectTimings::transitionVectorLength);
    members.field("transitionVectorAngle", &FlyingObjectTimings::transitionVectorAngle);
    members.field("autoRotate", &FlyingObjectTimings::autoRotate);
    members.field("startAlpha", &FlyingObjectTimings::startAlpha);
    members.field("flyAlpha", &FlyingObjectTimings::flyAlpha);
    members.field("endAlpha", &FlyingObjectTimings::endAlpha);
    members.field("startScale", &FlyingObjectTimings::startScale);
    members.field("flyScale", &FlyingObjectTimings::flyScale);
    members.field("endScale", &FlyingObjectTimings::endScale);
    members.field("ease", &FlyingObjectTimings::ease);
    members.field("rotation", &FlyingObjectTimings::rotation);
}

void FlyingObject::getSkin() {
    if (dropItems().hasItems) {
        // Only shown: the game's random source decides the field's chips, and each star that a play reaches would
        // otherwise move the chips after it.
        const int index = toInt32(ShowChance::random() * DROP_ITEMS.size());
        // A draw of 0.5 gives index 3, which is "plane" with skin "4". Both are set together so
        // that the item and its skin always belong to each other.
        dropItems().currentDropItem = DROP_ITEMS[index];
        dropItems().currentSkin = std::to_string(index + 1);
    }
}

double FlyingObject::getAngle(Point first, Point second) {
    // The direction points from the second point to the first, turned on by 120 degrees. If the
    // first lies straight to the right of the second, the result is just those 120 degrees.
    return std::atan2(first.y - second.y, first.x - second.x) + 2 * PI / 3;
}

void FlyingObject::construct(DisplayObject* view, const std::string& configName) {
    _view = view;
    if (!view) {
        Log::log("FlyingObject: view is null. configName = " + configName, "error");
    }
    _config = make<FlyingObjectTimings>(Config::getAnimationConfig(configName));
    // This also opens `getSkin`, which draws nothing until the flag is set.
    initTextures();
}

void FlyingObject::setAngle() {
    if (_view) {
        _view->setRotation(getAngle(_start, _end));
    }
}

void FlyingObject::startFly(bool removeView, Callback<DisplayObject*> onComplete) {
    if (!_view || !_config) {
        return;
    }
    _removesView = removeView;
    _onComplete = std::move(onComplete);
    // The view's own alpha and scale are kept before the start values change them, because the
    // fades multiply these and not the current ones.
    _originAlpha = _view->alpha();
    _originScale = {_view->scaleX(), _view->scaleY()};
    _view->setAlpha(_originAlpha * _config->startAlpha);
    _view->setScaleX(_originScale.x * _config->startScale);
    _view->setScaleY(_originScale.y * _config->startScale);
    _view->moveTo(_start.x, _start.y);

    const Point control = controlPoint();
    // The length is measured along the two lines through the control point. On a stage 1000 wide,
    // a straight path of 500 gives 0.5, so a `flyDuration` of 2 takes one second.
    const double pace = (_start.distanceTo(control) + control.distanceTo(_end)) / DisplayManager::stageWidth();
    move(control, _config->flyDuration * pace);
    // With a pace of 1, a `flyDuration` of 2 and a `hideDuration` of 0.3 this is 0.85. The second
    // fade then starts at 0.85, lasts 1.15 and ends at 2, together with the flight.
    const double halfWay = (_config->flyDuration - _config->hideDuration) * pace / 2;
    const bool fades = _config->flyDuration > _config->hideDuration;
    // The view may go only when both the path and the last fade are done; without fades the
    // arrival alone is awaited.
    _stepsLeft = fades ? 2 : 1;
    if (fades) {
        fade(_config->showDuration * pace, _config->flyAlpha, _config->flyScale);
        fade(_config->hideDuration * pace + halfWay, _config->endAlpha, _config->endScale)
            .setDelay(halfWay)
            .setOnComplete(callback(this, &FlyingObject::completeStep));
    }
}

Point FlyingObject::controlPoint() const {
    // Returning the start means no bend, and `move` reads it that way. Equal ends must stop here
    // too, as 0 / 0 below would make the angle not a number.
    if (_config->transitionVectorLength == 0 || _config->transitionVectorAngle == 0 || _start == _end) {
        return _start;
    }
    const Point path = _end - _start;
    // A vertical path divides by zero, which gives an infinity that `atan` turns into a quarter
    // turn. For a path of 100 straight to the right, a length of 0.5 and an angle of 1 put the
    // bend 50 away at -1 radian.
    const double angle = std::atan(path.y / path.x) - _config->transitionVectorAngle;
    return _start + Point{std::cos(angle), std::sin(angle)} * (path.length() * _config->transitionVectorLength);
}

void FlyingObject::move(Point control, double seconds) {
    // The tween wants a middle point in either case; halfway between the ends keeps the path
    // straight.
    const Point via = control == _start ? (_start + _end) * 0.5 : control;
    const auto tween = make<BezierTween>(_view, seconds, CurvatoneEaseUtil::getConfiguredEase(_config->ease));
    tween->setUseAbsoluteCoords(true)
        .setCurveByPath(true)
        .setTrackRotation(_config->autoRotate)
        .setBezierVector({via.x, via.y});
    tween->moveTo(_end.x, _end.y).setOnComplete(callback(this, &FlyingObject::onArrival));
    // Not a number is the default and stands for no turn. It has to be tested with `isnan`, since
    // it equals nothing, not even itself.
    if (!std::isnan(_config->rotation)) {
        tween->animate("rotation", _config->rotation);
    }
    Clock::main().add(tween);
}

Tween& FlyingObject::fade(double seconds, double alpha, double scale) {
    return Clock::main()
        .tween(_view, seconds)
        .fadeTo(_originAlpha * alpha)
        .animate("scaleX", _originScale.x * scale)
        .animate("scaleY", _originScale.y * scale);
}

void FlyingObject::onArrival() {
    // The callback has to come before the step is counted, because the last step drops the
    // callback and may remove the view.
    _onComplete.callOnce(_view);
    completeStep();
}

void FlyingObject::completeStep() {
    if (--_stepsLeft == 0) {
        remove(_removesView);
    }
}

void FlyingObject::remove(bool removeView) {
    // Without a config `startFly` returns at once, so another flight needs a new `construct`.
    _config = nullptr;
    _onComplete = nullptr;
    if (!_view) {
        return;
    }
    // Called in mid-flight, this stops the path and the fades, and as the callback is already
    // dropped, the flight ends without reporting an arrival.
    Clock::main().removeTweens(_view);
    // A chip is taken away through its own `destroy`, other views by leaving their parent.
    if (auto* chip = as<GameChip>(_view); chip && removeView) {
        chip->destroy();
    } else if (removeView) {
        _view->removeFromParent(true);
    }
}

void FlyingObject::initTextures() {
    dropItems().hasItems = true;
}

const std::string& FlyingObject::currentDropItem() {
    return dropItems().currentDropItem;
}

const std::string& FlyingObject::currentSkin() {
    return dropItems().currentSkin;
}

} // namespace skyrowan
