/*
 * Carries a display object to a point with a tween, straight or along a configured curve, and puts
 * that tween on a clock. `startFly` settles the space and the clock; `makeFlight` picks one of the
 * config's four cases from the start and the end and builds the tween; `addPulseAndTurn` then
 * hangs scaling and turning on its updates. Removing the object and calling back happen in one
 * handler, which the early exit uses too.
 */
#include "game/field/match/FlyAnimationHelper.h"

#include "engine/time/Clock.h"
#include "foundation/easing/BezierTween.h"
#include "foundation/utils/StringUtils.h"
#include "game/field/effects/actions/FlyingObjectConfig.h"
#include "game/field/match/FieldMobile.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"

#include <cmath>

namespace skyrowan {
namespace {

FlyingObjectParams* caseFor(const FlyingObjectConfig& config, Point start, Point end, const DisplayObject* space) {
    // Half the width in the space's own units, before its scale: a width of 800 at scale 2 gives
    // 200. Without a space the stage stands in.
    const double half = (space ? space->width() / space->scaleX() : DisplayManager::stageWidth()) / 2.0;
    // With `quarters` the start alone picks the case, and the end has no say in it.
    if (config.quarters) {
        if (start.y < half) {
            return start.x < half ? config.leftToRight : config.rightToLeft;
        }
        return start.x < half ? config.leftToLeft : config.rightToRight;
    }
    // With a half of 400, a flight from x 100 to 600 is long and takes `leftToRight`, while one
    // from 100 to 300 is short and takes `rightToRight`. Equal x counts as leftward, so a vertical
    // flight takes `leftToLeft`.
    const bool isLong = std::abs(start.x - end.x) > half;
    if (end.x > start.x) {
        return isLong ? config.leftToRight : config.rightToRight;
    }
    return isLong ? config.rightToLeft : config.leftToLeft;
}

/// From fractions of the space, counted from the middle of the stage with y upwards.
std::vector<double> absolutePoints(std::vector<double> points, const DisplayObject& space) {
    // The numbers are x and y in turn, so the loop stands on each y and reaches back for its x.
    // With space and stage both 800 wide and no scale, x 0.25 becomes 200 + 400 = 600.
    for (std::size_t y = 1; y < points.size(); y += 2) {
        points[y - 1] = points[y - 1] * space.width() / space.scaleX() + (DisplayManager::stageWidth() >> 1);
        points[y] = -points[y] * space.height() / space.scaleY() + (DisplayManager::stageHeight() >> 1);
    }
    return points;
}

Ref<Tween> makeFlight(DisplayObject* target, Point end, const FlyingObjectConfig* config, double seconds,
                      const DisplayObject* space) {
    const FlyingObjectParams* flight = config ? caseFor(*config, {target->x(), target->y()}, end, space) : nullptr;
    // With no config, or none for this case, the flight is a plain tween and `seconds` is taken as
    // it is: 0 is not replaced by a configured time here.
    if (!flight) {
        return make<Tween>(target, seconds);
    }
    const double duration = seconds > 0 ? seconds : flight->duration;
    if (flight->curve().empty()) {
        return make<Tween>(target, duration, flight->transition);
    }
    // Fractions can only be turned into stage points when there is a space to measure them by;
    // otherwise the curve goes to the tween as configured.
    const bool isAbsolute = !flight->useUnitCurveCoords && space;
    const auto tween = make<BezierTween>(target, duration, flight->transition);
    tween->setUseAbsoluteCoords(isAbsolute)
        .setTrackRotation(config->rotateByTraectory)
        .setBezierVector(isAbsolute ? absolutePoints(flight->curve(), *space) : flight->curve());
    return tween;
}

void addPulseAndTurn(Tween& tween, DisplayObject* target, const FlyingObjectConfig& config) {
    const double scale = target->scale();
    const double rotation = target->rotation();
    // What the pulse adds at its peak, relative to the present scale: scale 0.5 with `flyingScale`
    // 1.5 gives 0.25, so the peak is 0.75. Zero or less means no pulse.
    const double growth = config.flyingScale > 0 ? scale * (config.flyingScale - 1) : 0;
    // The configured rotation is the angle to end at, in degrees, so the present one is taken off;
    // NaN means no turn.
    const double turn = std::isnan(config.flyingRotation) ? 0 : toRadians(config.flyingRotation) - rotation;
    if (growth == 0 && turn == 0) {
        return;
    }
    // The tween keeps this callback, so the callback holds the tween weakly: a strong reference
    // would tie the two in a cycle. The target is held strongly.
    tween.setOnUpdate(
        callback([=, flight = Weak(&tween), object = Ref(target), pulse = Transition(config.flyingScaleTransition),
                  spin = Transition(config.flyingRotationTransition)] {
            if (growth != 0) {
                // Rises from 0 to full growth when the eased progress is 0.5 and falls back to 0
                // at 1; at 0.25 it stands at half. The object thus ends at the scale it set off
                // with.
                object->setScale(scale + growth * (1 - std::abs(2 * pulse(flight->progress()) - 1)));
            }
            if (turn != 0) {
                object->setRotation(rotation + turn * spin(flight->progress()));
            }
        }));
}

} // namespace

std::string FlyAnimationHelper::invertTransition(std::string_view transition) {
    std::vector<std::string> numbers = StringUtils::split(transition, ",");
    for (std::size_t second = 1; second < numbers.size(); second += 2) {
        std::swap(numbers[second - 1], numbers[second]);
    }
    return fmt::format("{}", fmt::join(numbers, ","));
}

Tween* FlyAnimationHelper::startFly(DisplayObject* target, std::optional<Point> end, FlyingObjectConfig* config,
                                    Callback<> onComplete, double seconds, bool removeOnComplete, Clock* clock,
                                    DisplayObject* space) {
    // Without an end this still removes the target if asked to, and then calls back; only a null
    // target is passed over.
    const auto arrive = [object = Ref(target), removeOnComplete, onComplete] {
        if (removeOnComplete && object) {
            object->removeFromParent(true);
        }
        onComplete();
    };
    if (!target || !end) {
        arrive();
        return nullptr;
    }
    FieldMobile* field = context().level().field;
    // The case depends on where the target stands now, so it must be in its starting place before
    // the call. The field may be null, which leaves the flight without a space.
    const Ref<Tween> tween = makeFlight(target, *end, config, seconds, space ? space : field);
    tween->moveTo(end->x, end->y).setOnComplete(callback(arrive));
    if (config) {
        addPulseAndTurn(*tween, target, *config);
    }
    if (!clock) {
        clock = field ? &field->animationClock() : &Clock::main();
    }
    clock->add(tween);
    return tween;
}

} // namespace skyrowan
