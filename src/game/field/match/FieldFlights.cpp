/*
 * Sends copies of chips flying to the goal counters, and moves other effects across the field. A
 * blown chip is first matched with a goal; a copy of its view is then queued, aimed at the goal's
 * counter and started on the field's animation clock. Each goal flight raises the field's count of
 * flying chips at its start and lowers it at its end, where it also sends an event and removes the
 * copy. Boss, moves and marker effects use the same clock but leave that count alone. After
 * `destroy` no new goal flight starts.
 */
#include "game/field/match/FieldFlights.h"
#include "game/field/match/FieldRules.h"

#include "engine/display/Image.h"
#include "engine/time/Chance.h"
#include "foundation/config/Config.h"
#include "foundation/easing/BezierTween.h"
#include "game/animation/actions/TweenPackageConfig.h"
#include "game/board/GoalHandOver.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/effects/ColorQuadMask.h"
#include "game/field/effects/actions/FlyingObjectConfig.h"
#include "game/field/match/FlyAnimationHelper.h"
#include "game/field/model/BallMobile.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/assets/ImageManagerMobile.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

namespace {

void send(EventName name, const Value& data) {
    context().bus().dispatch(name, data);
}

} // namespace

void FieldFlights::construct(FieldMobile* field) {
    _field = field;
    const Value timing = Config::getPositionConfig("FieldMobile");
    // Both durations include the take-off. With the defaults that is 0.2 + 0.1 = 0.3 seconds, so a
    // normal flight lasts 1.5 and a helper's 1.0.
    const double takeOff =
        timing["scaleDelay"].valueOr(0.2).toNumber() + timing["flyDown"]["delay"].valueOr(0.1).toNumber();
    _flightSeconds = takeOff + timing["flyAway"]["delay"].valueOr(1.2).toNumber();
    _helperFlightSeconds = takeOff + timing["flyAway"]["helperDelay"].valueOr(0.7).toNumber();
}

void FieldFlights::destroy() {
    // The flag makes `startFly` drop later requests, which could still arrive from chips that are
    // being removed.
    _isDestroyed = true;
    _queue.clear();
    _leaving.clear();
    if (const auto mask = std::exchange(_mask, nullptr)) {
        mask->remove();
    }
}

// Handing chips to the goals

void FieldFlights::taskBallBlow(BallMobile* ball, bool needCollectSimple, FlyingObjectConfig* flyConfig) {
    // The ball stays where it is in the field's terms; what flies is a view taken from it. A
    // flight by colour keeps its size, while one to an obstacle goal may wait for the ball's end
    // animation.
    const auto fly = [this, ball, flyConfig](const GoalHandOver::Flight& flight) {
        if (flight.asColour) {
            startFly(getChipFlyingObject(ball), flight.key, FieldMobile::NO_TASK_FLAG, true, false, flyConfig, {});
        } else {
            flyToObstacleGoal(ball, flight.key, flyConfig, flight.afterItsEnd);
        }
    };
    // A ball without a sprite never reaches the goal check, so it is removed without being handed
    // over.
    if (!ball->sprite() ||
        !GoalHandOver::handBall(ball->record(), needCollectSimple, context().get<FieldRules>(), fly)) {
        ball->remove();
        return;
    }
    ball->setIsFlying(true);
    ball->setIsTaskAvailable(false);
    ball->remove();
    // Reached only by a ball that was handed over; the branch above returns before it.
    _field->matrix->set(ball->position(), 0);
}

// The ball must have a sprite, which `taskBallBlow` has checked before it starts any flight.
void FieldFlights::flyToObstacleGoal(BallMobile* ball, const std::string& key, FlyingObjectConfig* flyConfig,
                                     bool afterItsEnd) {
    const auto view = ball->sprite();
    // Starts at once when no wait is asked for, when the view is a plain image, or when it is off
    // the stage. Otherwise the departure is kept under the chip's id until `ballLeaves` is called.
    if (!afterItsEnd || is<Image>(view) || !view->stage()) {
        flyAsBlocker(ball, key, flyConfig);
        return;
    }
    // An animated view plays its end first, which lasts the ball's removal.
    _leaving[ball->record().chipId].push_back({key, flyConfig});
}

void FieldFlights::ballLeaves(BallMobile* ball) {
    const auto waiting = _leaving.find(ball->record().chipId);
    if (waiting == _leaving.end()) {
        return;
    }
    // Taken out of the map before any flight starts, so a second call for the same chip finds
    // nothing. One ball can have several departures waiting, one per goal key.
    const std::vector<Departure> departures = std::move(waiting->second);
    _leaving.erase(waiting);
    for (const auto& [key, flyConfig] : departures) {
        flyAsBlocker(ball, key, flyConfig);
    }
}

void FieldFlights::taskBlockerBlow(BlockerMobile* blocker, FlyingObjectConfig* flyConfig) {
    if (!blocker || !blocker->sprite()) {
        return;
    }
    if (const auto goal = GoalHandOver::obstacleGoal(blocker->record(), context().get<FieldRules>())) {
        // The copy is made while the blocker still has its view, hence before `remove`. Without a
        // goal the blocker is just removed.
        flyAsBlocker(blocker, *goal, flyConfig);
        blocker->setIsFlying(true);
    }
    blocker->remove();
}

void FieldFlights::taskMarkerBlow(GlassMobile* glass, FlyingObjectConfig* flyConfig) {
    const auto goal = GoalHandOver::obstacleGoal(glass->record(), context().get<FieldRules>());
    // Only a glass that does not fly is destroyed here. Unlike a blocker, the glass must not be
    // null, as its record is read first.
    if (glass->sprite() && goal) {
        flyAsBlocker(glass, *goal, flyConfig);
    } else {
        glass->destroy();
    }
}

void FieldFlights::taskSpecialRootBlow(GameChip* root, FlyingObjectConfig* flyConfig) {
    // No goal is looked up: the root's own type id serves as the key.
    flyAsBlocker(root, root->typeId(), flyConfig);
}

void FieldFlights::flyAsBlocker(GameChip* chip, const std::string& key, FlyingObjectConfig* flyConfig) {
    startFly(getChipFlyingObject(chip), key, FieldMobile::NO_TASK_FLAG, false, false, flyConfig, {});
}

// Gives the view that will fly, placed at the chip's coordinates. A chip with no composite view
// gets an image of its texture, or of the empty texture when it has none, so callers receive an
// object either way.
Ref<DisplayObject> FieldFlights::getChipFlyingObject(GameChip* chip) {
    Ref<DisplayObject> copy = chip->compositeView();
    if (copy) {
        copy->alignPivot(Align::LEFT, Align::TOP);
        const Rectangle fitted = GameChip::getCorrectRect(copy);
        // A view that is still a child of the chip keeps its size, and so does one whose fitted
        // rectangle is empty.
        if (copy->parent() != chip && !fitted.isEmpty()) {
            copy->setSize(fitted.width, fitted.height);
        }
    } else {
        const auto texture = chip->texture();
        copy = make<Image>(texture ? texture : ImageManagerMobile::getEmptyTexture());
    }
    copy->moveTo(chip->x(), chip->y());
    return copy;
}

// Flights to the goals

void FieldFlights::startFly(DisplayObject* copy, const std::string& key, int taskFlag, bool isSimpleBall, bool saveSize,
                            FlyingObjectConfig* flyConfig, const Value& meta) {
    // A dropped flight never ran up the count, so its end handler is not called either.
    if (_isDestroyed || !copy) {
        return;
    }
    FlyingChipParams flight{.chipView = copy, .key = key, .flyConfig = flyConfig};
    // The handler holds its own reference, which keeps the copy alive until the flight ends.
    flight.completeHandler = callback(this, [this, view = Ref(copy), key, isSimpleBall] {
        isSimpleBall ? removeFlyingBall(view, key) : removeFlyingBlocker(view, key);
    });
    // The locator may be unset or may find no counter. The flight is then queued without a target,
    // and `fly` decides how it ends.
    if (const auto counter =
            _field->getTargetPosition ? _field->getTargetPosition(key, taskFlag, meta) : std::nullopt) {
        aim(flight, *counter, saveSize);
    }
    _queue.push_back(std::move(flight));
    flyChips();
}

// Works out where the copy lands and how large it is there. Take a counter of 80 by 40 on a field
// scaled by 2, which leaves room for 40 by 20. A copy of 10 by 10 that keeps its proportions grows
// by min(4, 2) = 2 to 20 by 20, and its corner moves 10 to the right to centre it. Without that
// setting it is stretched to 40 by 20.
void FieldFlights::aim(FlyingChipParams& flight, Rectangle counter, bool saveSize) const {
    Point corner = _field->layerForeground->globalToLocal(counter.topLeft());
    const Point own{flight.chipView->width(), flight.chipView->height()};
    const Point room{counter.width / _field->scaleX(), counter.height / _field->scaleY()};
    // An empty counter or a copy without area gets no target size, which also avoids dividing by
    // zero.
    if (!counter.isEmpty() && own.x > 0 && own.y > 0) {
        if (saveSize) {
            flight.tweenWidthHeight = own;
        } else if (flight.flyConfig && flight.flyConfig->saveProportions) {
            flight.tweenWidthHeight = own * std::min(room.x / own.x, room.y / own.y);
            corner = corner + (room - *flight.tweenWidthHeight) * 0.5;
        } else {
            flight.tweenWidthHeight = room;
        }
    }
    flight.targetPosition = {corner.x, corner.y, counter.width, counter.height};
}

void FieldFlights::flyChips() {
    // Swapped out first, because a flight can end at once and its event may lead to new flights,
    // which then go into a fresh queue.
    auto flights = std::exchange(_queue, {});
    // Sorting puts equal keys side by side, so each goal is animated once per batch: keys b, a, b
    // become b, b, a, and b and a are each announced once. Flights with the same key keep their
    // order.
    std::ranges::stable_sort(flights, std::greater(), &FlyingChipParams::key);
    for (std::size_t i = 0; i < flights.size(); ++i) {
        _field->layerForeground->addChild(flights[i].chipView);
        if (i == 0 || flights[i].key != flights[i - 1].key) {
            _field->animateTargetTask(flights[i].key);
        }
        fly(flights[i]);
    }
}

void FieldFlights::fly(const FlyingChipParams& flight) {
    DisplayObject* copy = flight.chipView;
    // A copy must not take the touches of the chips that it passes.
    copy->setTouchable(false);
    // Raised before the flight starts, since the handler may run within this call and lowers the
    // count again.
    _field->setFlyChipsCount(_field->flyChipsCount() + 1);
    double seconds = context().get<FieldRules>().isHelperTask(flight.key) ? _helperFlightSeconds : _flightSeconds;
    if (flight.flyConfig && flight.flyConfig->leftToRight) {
        seconds = flyConfigured(flight, seconds);
    } else if (flight.targetPosition) {
        // The curve dips one width to the left and one height down: a copy of 40 by 40 at (100,
        // 50) heads by way of (60, 90).
        const Point dip{copy->x() - copy->width(), copy->y() + copy->height()};
        flyThrough(copy, dip, flight.targetPosition->topLeft(), seconds, flight.completeHandler);
    } else {
        // With no target there is nothing to fly to, so the copy is counted out and removed
        // straight away.
        flight.completeHandler();
    }
    // A size is set only along with a target, so this does not touch a copy that was finished just
    // above. The target scale follows from the current one: 40 wide at scale 0.5 and 20 wanted
    // gives 0.25.
    if (const auto size = flight.tweenWidthHeight) {
        const std::string easing = flight.flyConfig ? flight.flyConfig->flyingScaleTransition : Transitions::LINEAR;
        _field->animationClock()
            .tween(copy, seconds, easing)
            .animate("scaleX", copy->scaleX() * size->x / copy->width())
            .animate("scaleY", copy->scaleY() * size->y / copy->height());
    }
}

double FieldFlights::flyConfigured(const FlyingChipParams& flight, double seconds) {
    if (flight.flyConfig->maskConfig) {
        // One mask is made on first need and shared by later flights; `destroy` removes it.
        _mask = _mask ? _mask : make<ColorQuadMask>();
        _mask->show(flight.chipView, flight.flyConfig->maskConfig);
    }
    const auto end = flight.targetPosition ? std::optional(flight.targetPosition->topLeft()) : std::nullopt;
    const Tween* tween = FlyAnimationHelper::startFly(flight.chipView, end, flight.flyConfig, flight.completeHandler, 0,
                                                      false, &_field->animationClock(), _field);
    // Returns the real length of the configured flight, so that the resizing in `fly` ends with
    // it. When no tween comes back, the usual duration stands.
    return tween ? tween->totalTime() : seconds;
}

// The points are absolute positions in the parent's coordinates, so the object must already stand
// at its start.
void FieldFlights::flyThrough(DisplayObject* object, Point via, Point end, double seconds, Callback<> onEnd) {
    const auto tween = make<BezierTween>(object, seconds, Transitions::EASE_OUT_QUAD);
    tween->setUseAbsoluteCoords(true).setCurveByPath(true).setBezierVector({via.x, via.y});
    tween->moveTo(end.x, end.y).setOnComplete(std::move(onEnd));
    _field->animationClock().add(tween);
}

void FieldFlights::removeFlyingBall(DisplayObject* copy, const std::string& key) {
    // Lowered before the event goes out, so listeners see a count without this chip.
    _field->setFlyChipsCount(_field->flyChipsCount() - 1);
    send(GameEvents::FLYING_BLOWED, BallMobile::getColorByType(key));
    copy->removeFromParent(true);
}

void FieldFlights::removeFlyingBlocker(DisplayObject* copy, const std::string& key) {
    _field->setFlyChipsCount(_field->flyChipsCount() - 1);
    send(GameEvents::FLYING_BLOCKER_BLOWED, Value::map({{"type", key}}));
    copy->removeFromParent(true);
}

// Other flights

void FieldFlights::bossActionFly(DisplayObject* object, FlightEnd onEnd, Point end) {
    // Added first, because the boss's position is converted through the object's parent. If no
    // boss is found, the flight starts from the origin.
    _field->layerForeground->addChild(object);
    const auto& locate = _field->getTargetPosition;
    const auto boss = locate ? locate("", FieldMobile::NO_TASK_FLAG, {}) : std::nullopt;
    actionFly(object, std::move(onEnd), boss ? object->parent()->globalToLocal(boss->topLeft()) : Point{}, end, 0);
}

double FieldFlights::actionFly(DisplayObject* object, FlightEnd onEnd, Point start, Point end, double seconds) {
    if (!object->parent()) {
        _field->layerForeground->addChild(object);
    }
    object->moveTo(start.x, start.y);
    // Picks at random whether the curve bends up or down: for an end at y = 300 the middle point
    // lies at y = 150 or -150.
    const double side = ShowChance::random() < 0.5 ? -1 : 1;
    // Zero seconds stands for the normal goal flight time, and the time used is returned to the
    // caller.
    const double flight = seconds == 0 ? _flightSeconds : seconds;
    flyThrough(object, {start.x, side * end.y / 2}, end, flight, callback(this, [flown = Ref(object), onEnd] {
                   flown->removeFromParent(true);
                   onEnd(flown);
               }));
    return flight;
}

void FieldFlights::spendMovesEffectFly(DisplayObject* object, FlightEnd onEnd, Point end, const TweenConfig* tween) {
    // Must precede `movesCounterFor`, whose result depends on the object's parent.
    adoptEffect(object);
    shoot(object, std::move(onEnd), movesCounterFor(object), end, tween);
}

void FieldFlights::addMovesEffectFly(DisplayObject* object, FlightEnd onEnd, Point start, const TweenConfig* tween) {
    if (!object) {
        return;
    }
    // Off the stage the object is not adopted; if it has no parent, its target stays in global
    // coordinates.
    if (_field->layerForeground->stage()) {
        adoptEffect(object);
    }
    shoot(object, std::move(onEnd), start, movesCounterFor(object), tween);
}

void FieldFlights::adoptEffect(DisplayObject* object) {
    if (!object->parent()) {
        // It keeps the size that it would have on the stage.
        const Matrix toStage = _field->layerForeground->getTransformationMatrix(nullptr);
        // On a layer that appears at scale 2, an object of scale 1 is set to 0.5. An object that
        // already has a parent is left as it is.
        object->setScaleX(object->scaleX() / toStage.a);
        object->setScaleY(object->scaleY() / toStage.d);
        _field->layerForeground->addChild(object);
    }
}

Point FieldFlights::movesCounterFor(const DisplayObject* object) const {
    const Point center = _field->movesCounter.bounds().center();
    return object->parent() ? object->parent()->globalToLocal(center) : center;
}

void FieldFlights::shoot(DisplayObject* object, FlightEnd onEnd, Point start, Point end, const TweenConfig* tween) {
    // Subtracting a quarter turn makes straight down the unrotated direction: a flight by (0, 100)
    // gives 0, one by (100, 0) gives minus a quarter turn.
    object->setRotation(std::atan2(end.y - start.y, end.x - start.x) - PI / 2);
    object->moveTo(start.x, start.y);
    // Without a tween the object is only placed and turned, and `onEnd` is never called. With one,
    // `onEnd` receives the object still in its parent, unlike in `actionFly`, so removing it is up
    // to the callback.
    if (tween) {
        _field->animationClock()
            .tween(object, tween->duration, tween->ease)
            .configure(tween->targetProperties)
            .moveTo(end.x, end.y)
            .setOnComplete(callback(this, [flown = Ref(object), onEnd] { onEnd(flown); }));
    }
}

void FieldFlights::markerFly(DisplayObject* object, std::optional<Point> start, Point end, double seconds,
                             Callback<> onComplete) {
    // Without a start the object flies from where it stands.
    if (start) {
        object->moveTo(start->x, start->y);
    }
    _field->animationClock().tween(object, seconds, Transitions::EASE_IN_OUT).moveTo(end.x, end.y);
    if (onComplete) {
        // Runs on a delay of the same length as the tween, not as the tween's own end handler.
        _field->animationClock().delayCall(std::move(onComplete), seconds);
    }
}

} // namespace skyrowan
