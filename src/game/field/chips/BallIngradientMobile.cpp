/*
 * Takes a drop from its creation to the start of its flight to the goal. Two bus events drive it:
 * the end of a fall tries to collect it, and the end of a move makes it wobble when it stands on
 * an exit cell. The collection depends on `canBeRemoved`, which `isOnRemoveCell` sets, so `remove`
 * does nothing until that check has once said yes. What flies is a copy on the foreground layer,
 * and the field's count of flying chips includes it until the flight is handed over.
 */
#include "game/field/chips/BallIngradientMobile.h"

#include "engine/time/Chance.h"
#include "game/board/ScoresManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/FieldConfig.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/sound/Sounds.h"
#include "game/ui/views/DialogView.h"

#include <numbers>

namespace skyrowan {

namespace {

// One way of the bounce. Down and up take 2 * 0.4 = 0.8 seconds, and with the delay of 0.3 after
// it the copy sets off 1.1 seconds after the removal's animation begins.
constexpr double BOUNCE_SECONDS = 0.4;
constexpr double FLIGHT_DELAY = 0.3;
constexpr double WOBBLE_SECONDS = 0.5;
constexpr double WOBBLE_ANGLE = 15 * std::numbers::pi / 180;

EventDispatcher& bus() {
    return context().bus();
}

} // namespace

// A draw of 0.5 gives 100000 + 0.5 * 10000 = 105000.
int BallIngradientMobile::drawColor() {
    return toInt32(FIRST_COLOR + Chance::random() * COLOR_RANGE);
}

// The id has to be set before `init`, which names the view by it. `init` is virtual, so a derived
// drop picks its own type and picture here, and may leave without a sprite; hence the check before
// the size is corrected.
void BallIngradientMobile::construct(int id, bool fromChild) {
    BallMobile::construct(id, true);
    setId(id);
    init();
    if (sprite()) {
        correctSize();
    }
    bus().addEventListener(GameEvents::MOVE_END, callback(this, &BallIngradientMobile::onMoveEnd));
    bus().addEventListener(GameEvents::ALL_BALLS_FELLDOWN, callback(this, &BallIngradientMobile::onAllBallsFelldown));
    (void)fromChild;
}

void BallIngradientMobile::init() {
    setClipName("drop");
    setColorId(drawColor());
    setAnimationType("");
    setType(ChipTypes::INGRADIENT);
    showSprite(compositeView());
    bus().dispatch(GameEvents::DROP_CHIP_CREATED, this);
}

// The move listener may be gone by now, as `onMoveEnd` takes it off when the wobble starts.
void BallIngradientMobile::destroy() {
    bus().removeEventListener(GameEvents::MOVE_END, callback(this, &BallIngradientMobile::onMoveEnd));
    bus().removeEventListener(GameEvents::ALL_BALLS_FELLDOWN,
                              callback(this, &BallIngradientMobile::onAllBallsFelldown));
    BallMobile::destroy();
}

// A view with no width or height counts as missing, and the sprite that the chip already has is
// given instead.
Ref<DisplayObject> BallIngradientMobile::compositeView() {
    const auto view = make<DialogView>(DialogView::configOf(std::string(VIEW_PREFIX) + std::to_string(id())));
    if (view->width() == 0 || view->height() == 0) {
        return sprite();
    }
    return view;
}

// Asking has an effect: a yes also sets `canBeRemoved`. With no field, or no cell at its position,
// the answer is no and the flag stays as it was.
bool BallIngradientMobile::isOnRemoveCell() {
    const FieldMobile* field = context().level().field;
    const CellMobile* cell = field ? field->cells[position()].get() : nullptr;
    if (cell && cell->removeCell()) {
        canBeRemoved = true;
    }
    return cell && cell->removeCell();
}

void BallIngradientMobile::onAllBallsFelldown() {
    if (isOnRemoveCell()) {
        remove();
    }
}

// `removed()` keeps a drop from scoring twice. The goals are told last, when the base class has
// already been asked to remove the chip.
void BallIngradientMobile::remove() {
    if (!canBeRemoved || removed()) {
        return;
    }
    if (CellMobile* cell = context().level().field->cells[position()]) {
        cell->animateDropArrowDecoration();
    }
    context().get<Sounds>().playSound(_soundRemove);
    ScoresManager::addScores(ChipTypes::INGRADIENT);
    canBeRemoved = false;
    BallMobile::remove();
    dispachRemove();
}

void BallIngradientMobile::dispachRemove() {
    bus().dispatch(GameEvents::DROP_CHIP_COLLECTED, this);
}

void BallIngradientMobile::animateRemove() {
    // A puzzle piece without a puzzle to belong to has no picture, and no goal to fly to.
    if (!sprite()) {
        return;
    }
    FieldMobile& field = *context().level().field;
    const auto copy = field.getChipFlyingObject(this);
    if (!copy) {
        return;
    }
    field.layerForeground->addChild(copy);
    copy->setScale(originScale());
    // Counted only now, so the early returns above leave the count alone; `onCopyBounced` takes it
    // off again.
    field.setFlyChipsCount(field.flyChipsCount() + 1);
    // Two runs with the second reversed bring the copy back to its start: in a cell 80 high it
    // goes down 20 and up again.
    field.animationClock()
        .tween(copy, BOUNCE_SECONDS)
        .animate("y", copy->y() + FieldConfig::ofGame()->cellSizeY / 4)
        .setRepeatCount(2)
        .setReverse(true);
    // It sets off for the goal once its bounce, up and down, is over on the board's timeline, whatever its view does.
    field.timeline().after(2 * BOUNCE_SECONDS, [chip = Ref(this), copy = Ref(copy)] { chip->onCopyBounced(copy); });
}

// The count goes down only after `startFly` is called, so it covers the bounce and the delay with
// no gap before the flight.
void BallIngradientMobile::onCopyBounced(DisplayObject* copy) {
    context().level().field->animationClock().delayCall(callback(this,
                                                                 [this, copy = Ref(copy)] {
                                                                     onCompleteRemove(copy);
                                                                     if (FieldMobile* field = context().level().field) {
                                                                         field->setFlyChipsCount(
                                                                             field->flyChipsCount() - 1);
                                                                     }
                                                                 }),
                                                        FLIGHT_DELAY);
}

void BallIngradientMobile::onCompleteRemove(DisplayObject* copy) {
    context().level().field->startFly(copy, std::to_string(id()), FieldMobile::NO_TASK_FLAG, false);
}

void BallIngradientMobile::onMoveEnd() {
    if (!isOnRemoveCell() || !sprite()) {
        return;
    }
    // Off the bus before the wobble starts, so a drop wobbles for one move end at most.
    bus().removeEventListener(GameEvents::MOVE_END, callback(this, &BallIngradientMobile::onMoveEnd));
    Clock& clock = context().level().field->animationClock();
    DisplayObject* view = sprite();
    clock.tween(view, WOBBLE_SECONDS)
        .animate("rotation", WOBBLE_ANGLE)
        .setRepeatCount(2)
        .setReverse(true)
        .setOnComplete(callback(this, [this] {
            // The sprite and the field are looked up again, since either may have gone during the
            // first swing. Each swing goes out and back in 2 * 0.5 = 1 second, first to 15 degrees
            // and then to -15.
            if (sprite() && context().level().field) {
                context()
                    .level()
                    .field->animationClock()
                    .tween(sprite(), WOBBLE_SECONDS)
                    .animate("rotation", -WOBBLE_ANGLE)
                    .setRepeatCount(2)
                    .setReverse(true);
            }
        }));
}

} // namespace skyrowan
