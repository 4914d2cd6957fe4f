/*
 * Turns a player's touches, the board's falls and the strikes of a blow into what a ball shows,
 * while the ball's state sits in its record. A tap goes through the shared selection and a drag
 * through a summed movement, and both end in the field's `swapBalls`. A strike passes from `blow`
 * to the board's `Blows`, which calls back through `BlowHands`. Removal runs in two halves:
 * `remove` counts the ball as active and starts the view's end, then `onRemovalEnd` destroys it,
 * lowers the count and tells the listeners. Falls are drawn by one tween for the ball's cell and a
 * separate chain of squashes for the sprite inside it.
 */
#include "game/field/model/BallMobile.h"
#include "game/field/match/FieldRules.h"

#include "engine/display/Display.h"
#include "engine/display/Image.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/time/Clock.h"
#include "game/board/Blows.h"
#include "game/board/Fall.h"
#include "game/board/TurnState.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/effects/GameActionAnimation.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/effects/GameChipTopDecoration.h"
#include "game/field/match/CreateManager.h"
#include "game/field/match/FieldMatchChecker.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/match/SelectionMobile.h"
#include "game/field/model/BallTweenData.h"
#include "game/field/model/CellMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/FieldConfig.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/assets/IngameAnimationsConfig.h"
#include "game/shell/assets/SubTexturesConfig.h"
#include "game/shell/sound/Sounds.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

namespace {

constexpr double FADE_IN_SECONDS = 0.3;
constexpr double REMOVED_SCALE = 0.2;
constexpr auto ADD_TIME_TEXTURE = "mc_addTimeChip";

Clock& fieldClock() {
    return context().level().field->animationClock();
}

void send(EventName name, const Value& data) {
    context().bus().dispatch(name, data);
}

/// One cell along the longer side of an offset whose y runs upwards; a tie is vertical.
GridPoint stepAlong(double dx, double dy) {
    // The comparison is strict, so (5, -5) gives {0, -1} while (30, -12) gives {1, 0}. A zero
    // offset counts as upwards: {0, 1}.
    if (std::abs(dx) > std::abs(dy)) {
        return {dx > 0 ? 1 : -1, 0};
    }
    return {0, dy < 0 ? -1 : 1};
}

// Expects a step along one axis, as `stepAlong` gives, with y growing upwards. The names are
// compared as text with the record's `allowedSwitches`, so the two must keep the same spelling.
std::string_view directionOf(GridPoint step) {
    if (step.x != 0) {
        return step.x > 0 ? BallMobile::DIRECTION_RIGHT : BallMobile::DIRECTION_LEFT;
    }
    return step.y > 0 ? BallMobile::DIRECTION_TOP : BallMobile::DIRECTION_BOTTOM;
}

} // namespace

void BallMobile::construct(int colorId, bool fromChild) {
    GameChip::construct();
    setType(ChipTypes::SIMPLE);
    setAnimationType(IngameAnimationsConfig::BALL_BLOW_SIMPLE);
    setColorId(colorId);
    setOriginScale(FieldConfig::ofGame()->ballsScale);
    if (!fromChild) {
        // The texture is the clip name with the colour's number appended, so colour 3 adds "3".
        // The goal check below compares `colorId()`, so it must come after `setColorId`.
        _clipName = SubTexturesConfig::BALL_TEXTURE;
        showSprite(ImageManagerMobile::createImage(_clipName + std::to_string(colorId)));
        setTaskAvailable();
    }
    // Without a receiver, or the ball's own listener would keep a ball that is never placed alive.
    addEventListener(TouchEvent::TOUCH, callback([this](TouchEvent& event) { onTouch(event); }));
    context().bus().addEventListener(GameEvents::ALL_BALLS_FELLDOWN_2, callback(this, &BallMobile::onAllBallsFell));
}

// The order matters: the grid slot is given up first, then listeners get the record, and the view
// goes last. `keepTexture` and `leaveTheBoard` must run before the sprite is disposed of, and both
// are skipped for a ball without a sprite.
void BallMobile::destroy() {
    removeBallFromBallsMatrix();
    context().bus().dispatch(Chip::DESTROYED, record());
    setDestroyed(true);
    if (const auto view = sprite()) {
        keepTexture();
        leaveTheBoard();
        view->removeFromParent(true);
    }
    setRemoved(true);
    SelectionMobile::remove();
    context().bus().removeEventListener(GameEvents::ALL_BALLS_FELLDOWN_2, callback(this, &BallMobile::onAllBallsFell));
    GameChip::destroy();
}

void BallMobile::leaveTheBoard() {
    if (const auto& field = context().level().field) {
        field->ballLeaves(this);
    }
}

// Compares identity, not mere occupancy: a ball whose slot is empty or already holds another ball
// is not in the grid.
bool BallMobile::isInGrid() const {
    return context().level().field && context().level().field->balls[position()] == this;
}

void BallMobile::removeBallFromBallsMatrix() {
    // The test keeps a ball that has been replaced from wiping its successor out of the slot.
    if (isInGrid()) {
        context().level().field->balls.set(position(), nullptr);
    }
}

Ref<BlockerMobile> BallMobile::blocker() const {
    return context().level().field && !isHelpersChip() ? context().level().field->blockers[position()] : nullptr;
}

void BallMobile::setIsMoved(bool value) {
    record().isMoved = value;
    alignDecoration();
}

Point BallMobile::centerPosition() const {
    const auto view = sprite();
    // The sprite's place inside the ball is added, so the centre follows a squash: a ball at x 120
    // with its sprite at 30 answers 150.
    return view ? Point{x() + view->x(), y() + view->y()} : GameChip::centerPosition();
}

void BallMobile::addTime() {
    _addTimeChip = ImageManagerMobile::createImage(ADD_TIME_TEXTURE + std::to_string(colorId()));
    addChild(_addTimeChip);
    // `remove` takes this mark away as it reports the extra time, so one badge pays once.
    _haveTime = true;
}

// Goals

int BallMobile::getColorByType(std::string_view goalKey) {
    // Strips each "b" and reads a single digit: "b3" becomes "3" and gives 3, "b12" gives 1. A key
    // that starts otherwise has its first character skipped, so "x4" gives 4. A bare "b" leaves
    // nothing to read and gives 0.
    std::string rest(goalKey);
    std::erase(rest, 'b');
    const std::size_t index = goalKey.starts_with('b') ? 0 : 1;
    return index < rest.size() ? toInt32(parseInt(rest.substr(index, 1))) : 0;
}

void BallMobile::setTaskAvailable() {
    const auto& level = context().flags().currentLevel;
    // A ball already marked as wanted is not judged again.
    if (isTaskAvailable() || !level) {
        return;
    }
    // Boss conditions take precedence; the collect conditions are read only in their absence.
    const auto keys = level->bossModeConditions().valueOr(level->collectModeConditions()).members().keys();
    const bool isWanted =
        std::ranges::any_of(keys, [this](const auto& key) { return getColorByType(key) == colorId(); });
    // When no key has the ball's colour, the last key alone decides whether this is a helper's
    // task. The test for emptiness must stay in front of `back()`.
    setIsTaskAvailable(isWanted || (!keys.empty() && context().get<FieldRules>().isHelperTask(keys.back())));
}

// Blowing and removal

void BallMobile::BlowHands::hitCover(std::string_view blower) {
    // Expects a blocker on the cell, as the pointer is used unchecked. `blowEnabled` gives the
    // board null for the cover when there is none.
    const Ref<BlockerMobile> cover = _ball.blocker();
    // An empty name leaves the blower that the cover already has.
    if (!blower.empty()) {
        cover->setBlower(blower);
    }
    cover->blow();
}

void BallMobile::BlowHands::handOver() {
    _ball.taskBallBlow();
}

void BallMobile::BlowHands::showStruck() {
    _ball.showStruck();
}

Grid<int>& BallMobile::BlowHands::marks() {
    // This is the match checker's own grid by reference, so marks that the board writes are seen
    // by the match pass.
    return FieldMatchChecker::matrix();
}

bool BallMobile::blowEnabled() {
    // Without a field there is neither cover nor grid to ask, so the blow is allowed outright.
    if (!context().level().field) {
        return true;
    }
    BlowHands hands(*this);
    const auto cover = blocker();
    return Blows::mayBlow(record(), cover ? &cover->record() : nullptr, isInGrid(), hands);
}

void BallMobile::blow() {
    if (!Blows::takesStrike(record())) {
        return;
    }
    // The call is virtual, so a subclass can refuse here. It may also spend the strike on the
    // cover, so it must be asked just once per strike.
    if (blowEnabled()) {
        BlowHands hands(*this);
        Blows::blow(record(), hands);
    }
    // Reached whether or not the blow was allowed; only a strike turned away at the top leaves no
    // trace here.
    Blows::struck(record());
}

std::unique_ptr<Blows::Hands> BallMobile::blowHands() {
    return std::make_unique<BlowHands>(*this);
}

void BallMobile::taskBallBlow() {
    context().level().field->taskBallBlow(this);
}

void BallMobile::remove() {
    // Set on each call, even a repeated one; the guard below lets the rest happen once, so that
    // the active count rises only once per ball.
    setRemoved(true);
    if (_removing) {
        return;
    }
    record().isFlying = false;
    animateRemove();
    _removing = true;
    // Balanced by `removeFromActiveBalls` in `onRemovalEnd`. A subclass that overrides one of the
    // pair must keep the sum at zero, or the turn's count of active balls drifts.
    addToActiveBalls();
    if (std::exchange(_haveTime, false)) {
        send(GameEvents::BALL_ADD_TIME, this);
    }
    if (const auto arrows = direction()) {
        arrows->remove();
    }
    // A ball that goes by its blow shows its blow; any other only its going.
    if (blowed()) {
        blowView();
    } else {
        removeView();
    }
    // Its removal holds it for its time on the board's clock, whatever its view does.
    if (const double seconds = removalSeconds(); seconds > 0) {
        // The captured `Ref` keeps the ball alive until the timer fires, even if the grid has let
        // go of it. With 0 seconds the ball is destroyed before `remove` returns.
        context().level().field->timeline().after(seconds, [ball = Ref(this)] { ball->onRemovalEnd(); });
    } else {
        onRemovalEnd();
    }
}

void BallMobile::animateRemove() {
    if (type() != ChipTypes::SIMPLE || !playBlowAnimation()) {
        return;
    }
    // A colour outside the valid ones gets no blast, yet the flag below is still cleared, so a
    // later call does not play one either.
    if (ChipTypes::isColorValid(colorId())) {
        requestBlowAnimation(animationType(), colorId());
    }
    setPlayBlowAnimation(false);
}

void BallMobile::requestBlowAnimation(const std::string& name, int skin) {
    GameChipBlowAnimationProperties request;
    request.delay = blowAnimDelay();
    request.animName = name;
    request.position = centerPosition();
    request.skinTypeId = skin;
    request.chip = this;
    GameChipBlowAnimationManager::createBlowAnimation(request);
}

void BallMobile::removeView() {
    if (const auto view = sprite()) {
        fieldClock()
            .tween(view, REMOVAL_SECONDS, Transitions::EASE_OUT)
            .fadeTo(0)
            .scaleTo(REMOVED_SCALE * originScale());
    }
}

void BallMobile::onRemovalEnd() {
    // The slot is emptied and the count lowered before the events go out, so their listeners meet
    // a board without this ball.
    destroy();
    removeFromActiveBalls();
    blowDispatch();
}

void BallMobile::blowDispatch() {
    send(GameEvents::BALL_BLOWED, this);
    send(GameEvents::BALL_REMOVED, this);
}

void BallMobile::addToActiveBalls() {
    TurnState::ofLevel().countActive(+1);
}

void BallMobile::removeFromActiveBalls() {
    TurnState::ofLevel().countActive(-1);
}

Ref<BallMobile> BallMobile::replaceBy(BallMobile* other, std::string_view calledFrom) {
    const Ref<BallMobile> standing = CreateManager::replaceBall(other, this, calledFrom, true);
    if (standing != other) {
        other->destroy();
    }
    return standing;
}

void BallMobile::checkIsRemoved() {
    if (!parent() || !isInGrid()) {
        context().level().field->balls.set(position(), nullptr);
        destroy();
    }
}

// Falling

void BallMobile::playAnimationCreated(double delay) {
    if (const auto view = sprite()) {
        // Hidden at once, not when the tween starts, or the ball would flash during the delay.
        // With the default delay of 0.05 it is fully shown after 0.35 seconds.
        view->setAlpha(0);
        fieldClock().tween(view, FADE_IN_SECONDS).fadeTo(1).setDelay(delay);
    }
}

void BallMobile::showFallStep(const Fall& fall, std::size_t step, double late) {
    const CellMobile& cell = *context().level().field->cells[fall.steps[step].cell];
    if (fall.steps[step].entry == Fall::Entry::Portal) {
        if (cell.teleportOut()->drawn) {
            context().get<Sounds>().playSound("sound_teleportation");
        }
        // Screen y grows downwards, so subtracting a cell's height puts the ball above the exit.
        // It must stand there before the tween below is made, which then slides it into the cell.
        moveTo(cell.x(), cell.y() - FieldMobile::config()->cellSizeY);
        playAnimationCreated();
    }
    Tween& view = fieldClock().tween(this, fall.stepSeconds).moveTo(cell.x(), cell.y());
    if (late > ClockTask::TOLERANCE) {
        // Skips the part already past, so the view arrives with the board: a step of 0.1 seconds
        // that is 0.03 late has 0.07 left to show.
        view.advanceTime(late);
    }
}

void BallMobile::startMoveHandler() {
    // A fall of several cells squashes only at its first call. The mark is set even if the checks
    // below return early, and `playEndFalling` takes it back.
    if (std::exchange(_isDestination, true)) {
        return;
    }
    const auto view = sprite();
    if (!parent() || !view || type() == ChipTypes::GINGERMAN || type() == ChipTypes::INGRADIENT) {
        return;
    }
    GameActionAnimation::removeTweensIdsByObject(view, fieldClock());
    fieldClock().removeById(_fallingTweenId);
    if (!Display::mayBeSeen()) {
        standAtRest();
        return;
    }
    // Only the place is restored here. The stretched scale stays until the landing, whose phases
    // set it anew.
    const auto backToRest = callback(this, [this, view] { view->moveTo(restOfView().x, restOfView().y); });
    _fallingTweenId = tweenSquash(BallTweenData::ofGame()->fallStart()).setOnComplete(backToRest).id();
}

void BallMobile::playEndFalling() {
    if (!sprite() || type() == ChipTypes::GINGERMAN || type() == ChipTypes::INGRADIENT ||
        type() == ChipTypes::PUZZLE_DROP) {
        return;
    }
    fieldClock().removeById(_fallingTweenId);
    // Cleared before the unseen case returns, so that the next fall can set off in either case.
    _isDestination = false;
    if (!Display::mayBeSeen()) {
        standAtRest();
        return;
    }
    _fallingTweenId = playLandingPhase(BallTweenData::END_FALLING).id();
}

void BallMobile::standAtRest() {
    // Both callers have checked the sprite and removed the running tween by its id, so nothing
    // pulls the view away again.
    _fallingTweenId = 0;
    const Point rest = restOfView();
    sprite()->moveTo(rest.x, rest.y);
    sprite()->setScaleX(originScale());
    sprite()->setScaleY(originScale());
}

// Each phase starts the next as it completes, from `END_FALLING` through to `STOP`, where the
// chain ends. With the default data that is four phases of 0.08 seconds and one of 0.8, or 1.12 in
// all.
Tween& BallMobile::playLandingPhase(std::size_t index) {
    const Squash squash = BallTweenData::ofGame()->landingPhase(index);
    Tween& tween = tweenSquash(squash);
    if (index == BallTweenData::MOVE_UP || index == BallTweenData::STOP) {
        bounceArrows(squash.seconds, squash.lift);
    }
    return tween.setOnComplete(callback(this, [this, index] {
        if (index == BallTweenData::STOP) {
            _fallingTweenId = 0;
        } else {
            playLandingPhase(index + 1);
        }
    }));
}

Tween& BallMobile::tweenSquash(const Squash& squash) {
    // Targets are measured from the fixed rest, not from the present pose, so phases do not add
    // up. A lift of -30 over a rest at y 40 leads to 70, below the rest; a share of 1.3 at origin
    // scale 0.5 leads to 0.65.
    const Point rest = restOfView();
    return fieldClock()
        .tween(sprite(), squash.seconds, BallTweenData::ofGame()->transition)
        .moveTo(rest.x, rest.y - squash.lift)
        .animate("scaleX", squash.scaleX * originScale())
        .animate("scaleY", squash.scaleY * originScale());
}

void BallMobile::bounceArrows(double seconds, double lift) {
    if (direction() && direction()->topView()) {
        DisplayObject* arrows = direction()->topView();
        fieldClock().tween(arrows, seconds, BallTweenData::ofGame()->transition).animate("y", arrows->y() - lift);
    }
}

Point BallMobile::restOfView() const {
    // The ball itself stands at its cell's corner, so half a cell centres a view that has no place
    // of its own.
    return posSprite().value_or(FieldConfig::ofGame()->halfCell());
}

// Touches and swaps

void BallMobile::onTouch(TouchEvent& event) {
    // An armed booster takes the touch for itself.
    if (context().level().endGameInitialized || context().get<FieldRules>().isBoosterActivated()) {
        return;
    }
    if (event.getTouch(this, TouchPhase::Ended)) {
        onSelect();
        resetDrag();
    }
    const Touch* moved = event.getTouch(this, TouchPhase::Moved);
    if (!moved) {
        resetDrag();
    } else if (event.touches().size() == 1) {
        const Point movement = moved->getMovement(this);
        _ballTouchDeltaX += movement.x;
        _ballTouchDeltaY += movement.y;
        processDrag();
    }
}

void BallMobile::resetDrag() {
    _ballTouchDeltaX = 0;
    _ballTouchDeltaY = 0;
}

void BallMobile::processDrag() {
    const FieldConfig& config = *FieldConfig::ofGame();
    const bool isLongEnough =
        std::abs(_ballTouchDeltaX) > config.cellSizeX / 2 || std::abs(_ballTouchDeltaY) > config.cellSizeY / 2;
    // Either axis is enough: with cells of 60, a sum of 31 swaps and 30 does not. While input is
    // blocked the sum stays, so a drag still under way can swap later.
    if (!isLongEnough || TurnState::ofLevel().inputBlocked()) {
        return;
    }
    if (SelectionMobile::selectedBall()) {
        // The first long drag only drops the selection; its sum is kept, so the next movement can
        // make the swap.
        SelectionMobile::remove();
    } else {
        swapByDrag();
    }
}

void BallMobile::swapByDrag() {
    FieldMobile& field = *context().level().field;
    // Touches count y downwards and the board upwards, hence the sign: a drag of (10, -40) becomes
    // the step {0, 1}.
    const GridPoint step = stepAlong(_ballTouchDeltaX, -_ballTouchDeltaY);
    const GridPoint target = position() + step;
    const Ref<BallMobile> neighbour = field.balls[target];
    if (!neighbour || !field.cells[target] || (field.blockers[target] && field.cells[target]->isSwapBlocked())) {
        return;
    }
    // A forbidden direction is passed on rather than refused here. If the field declines the swap,
    // the sum stays and further movement tries again.
    if (field.swapBalls(this, neighbour, forbids(step))) {
        SelectionMobile::remove();
        resetDrag();
    }
}

void BallMobile::onSelect() {
    if (TurnState::ofLevel().inputBlocked()) {
        return;
    }
    BallMobile* selected = SelectionMobile::selectedBall();
    if (!selected) {
        SelectionMobile::setSelectedBall(this);
    } else if (selected == this) {
        SelectionMobile::remove();
    } else {
        swapByTap(selected);
    }
}

void BallMobile::swapByTap(BallMobile* selected) {
    SelectionMobile::hide();
    // Points from this ball to the selected one, so this ball's own permissions are tested. With
    // the selected ball at column 2 and this one at column 3 of a row, the direction is "left".
    const GridPoint offset = selected->position() - position();
    if (!context().level().field->swapBalls(selected, this, forbids(stepAlong(offset.x, offset.y)))) {
        SelectionMobile::remove();
    }
}

bool BallMobile::forbids(GridPoint step) const {
    // An empty list permits each direction. With only "left" in it, the step {1, 0} reads "right",
    // is not found, and is forbidden.
    return !record().allowedSwitches.empty() && std::ranges::count(record().allowedSwitches, directionOf(step)) == 0;
}

void BallMobile::swapBall(bool /*forward*/, double seconds) {
    const Point corner = FieldConfig::ofGame()->cornerOf(position());
    fieldClock().tween(this, seconds, Transitions::EASE_OUT).moveTo(corner.x, corner.y);
}

} // namespace skyrowan
