/*
 * Shakes the whole field around the place where it stands. start() notes the field's place and
 * scale, then either hands the field to a named tween package or queues its own jolts, and the
 * base class is started only if one of the two took hold. Both get stop() as their callback, and
 * it puts the noted place and scale back. stop() also drops the config, so construct() must run
 * again before another start() can do anything.
 */
#include "game/field/effects/reactions/ShakeAnimation.h"

#include "engine/time/Chance.h"
#include "game/animation/actions/TweenPackage.h"
#include "game/field/match/FieldMobile.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

// Attempts count from 0, so a point is drawn at most four times.
constexpr int LAST_ATTEMPT = 3;

Point polar(double radius, double angle) {
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

} // namespace

void ShakeAnimation::construct(ShakeAnimationConfig* config, int priority) {
    GameActionAnimation::construct(priority);
    _config = config;
}

void ShakeAnimation::start() {
    FieldMobile* field = context().level().field;
    // A field that is still being built has no place on the screen yet: its layout places it afterwards, and a shake
    // begun now would end by putting it back where it stood before, off the screen and out of reach.
    if (!field || !field->parent() || !_config) {
        return;
    }
    _restPlace = {field->x(), field->y()};
    _restScale = {field->scaleX(), field->scaleY()};
    if (_config->tweenName.empty() ? startJolts(*field) : startPackage(*field)) {
        GameActionAnimation::start();
    }
}

bool ShakeAnimation::startPackage(FieldMobile& field) {
    _package = TweenPackage::tween(&field, _config->tweenName, callback(this, &ShakeAnimation::stop));
    return _package != nullptr;
}

bool ShakeAnimation::startJolts(FieldMobile& field) {
    if (!(_config->pointsCount > 1 && _config->rMin > 0 && _config->rMax > _config->rMin)) {
        return false;
    }
    // The extra step is the way home. With a duration of 0.6 and 5 points a step is 0.1: the jolts
    // begin at 0 to 0.4, the return at 0.5, and all ends at 0.6.
    const double step = _config->duration / (_config->pointsCount + 1);
    std::optional<Point> point;
    for (int index = 0; index < _config->pointsCount; ++index) {
        point = nextRandomPoint(point);
        const Point place = _restPlace + *point * DisplayManager::textScale();
        addTween(&field, step).moveTo(place.x, place.y).setDelay(step * index);
    }
    addTween(&field, step).moveTo(_restPlace.x, _restPlace.y).setDelay(step * _config->pointsCount);

    // The field jumps to the larger scale at once and eases back over the whole duration; the end
    // of this tween is what ends the shake.
    field.setScaleX(_restScale.x * _config->scale);
    field.setScaleY(_restScale.y * _config->scale);
    addTween(&field, _config->duration)
        .animate("scaleX", _restScale.x)
        .animate("scaleY", _restScale.y)
        .setOnComplete(callback(this, &ShakeAnimation::stop));
    return true;
}

Point ShakeAnimation::nextRandomPoint(std::optional<Point> previous, int attempt) const {
    const auto isTooClose = [&](Point point) { return previous && point.distanceTo(*previous) < _config->rMax; };
    const double radius = ShowChance::between(_config->rMin, _config->rMax);
    const double angle = ShowChance::between(0, 2 * PI);
    Point point = polar(radius, angle);
    if (isTooClose(point)) {
        // Pushes the point out by half the band, but never past rMax: with radii from 4 to 10, a
        // radius of 5 becomes 8 and one of 8 becomes 10.
        const double wider = std::min(_config->rMax, radius + (_config->rMax - _config->rMin) / 2);
        point = polar(wider, (angle + std::atan(previous->y / previous->x)) / 2 - PI);
    }
    // The last attempt is taken even if it is still too close, which bounds the recursion.
    return isTooClose(point) && attempt < LAST_ATTEMPT ? nextRandomPoint(previous, attempt + 1) : point;
}

void ShakeAnimation::stop() {
    _config.reset();
    // The member is emptied first, so a nested call of stop() finds no package to stop again.
    if (const auto package = std::exchange(_package, nullptr)) {
        package->stop(false, true);
    }
    FieldMobile* field = context().level().field;
    // One that has ended must not take the tweens of the shake after it.
    if (field && isPlaying()) {
        removeTweensIdsByObject(field, field->animationClock());
        field->setScaleX(_restScale.x);
        field->setScaleY(_restScale.y);
        field->moveTo(_restPlace.x, _restPlace.y);
    }
    GameActionAnimation::stop();
}

bool ShakeAnimation::isPriorityHigherThan(const GameActionAnimation* other) const {
    const auto* rival = other && other->isPlaying() ? as<ShakeAnimationConfig>(other->config()) : nullptr;
    // On equal radii the shake that asks wins. A rival that is not playing, or is no shake, is
    // left to the base rule.
    if (rival && _config && priority() == other->priority()) {
        return _config->rMax >= rival->rMax;
    }
    return GameActionAnimation::isPriorityHigherThan(other);
}

} // namespace skyrowan
