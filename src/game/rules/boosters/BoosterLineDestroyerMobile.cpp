/*
 * Sweeps a row or a column, striking its chips one after another. A tap lists the strikes and,
 * index for index, the views they fall on; apply() gives the strikes their times, starts the
 * sweep's animation and hands the list to a sequence on the field's timeline. The sequence reports
 * each strike to struck(), which blows the chip and sends the sweep on to the next, and finished()
 * settles the turn. Both lists must stay filled until the last strike, so only finish() and
 * cancelPending() clear them during a sweep.
 */
#include "game/rules/boosters/BoosterLineDestroyerMobile.h"

#include "engine/time/Tween.h"
#include "game/animation/IGameObjectAnimation.h"
#include "game/board/BoardRecords.h"
#include "game/board/BoosterStrikes.h"
#include "game/board/TurnState.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/blockers/BlockerRespawnMobile.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/effects/AnimationPicker.h"
#include "game/field/match/AnimationMobile.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

// These blockers can be tapped to aim the line, as any ball can. The list limits the aim only;
// which chips are hit is up to BoosterStrikes::lineSweep().
constexpr std::string_view BLOCKERS_IN_AIM[] = {ChipTypes::NET_MOVABLE, ChipTypes::NET, ChipTypes::NET_CLONE,
                                                ChipTypes::WRAPPER, ChipTypes::WRAPPER_CLONE};

} // namespace

void BoosterLineDestroyerHorizontalMobile::construct() {
    BoosterLineDestroyerMobile::construct(ID, true, AnimationPicker::BOOSTER_LINE_DESTROYER_HORIZONTAL_ANIMATION);
}

void BoosterLineDestroyerVerticalMobile::construct() {
    BoosterLineDestroyerMobile::construct(ID, false, AnimationPicker::BOOSTER_LINE_DESTROYER_VERTICAL_ANIMATION);
}

void BoosterLineDestroyerMobile::construct(int id, bool isHorizontal, std::string_view animationName) {
    _isHorizontal = isHorizontal;
    _animationName = animationName;
    identify(id, getLevelNeed(id), false);
}

double BoosterLineDestroyerMobile::delay() {
    // A negative value means that the delay has not been read yet; the first call reads it and
    // later calls reuse it.
    if (_delay < 0) {
        _delay = dataDelay();
    }
    return _delay;
}

bool BoosterLineDestroyerMobile::takesAim(const GameChip& chip) const {
    return is<BallMobile>(&chip) || std::ranges::count(BLOCKERS_IN_AIM, chip.type()) > 0;
}

void BoosterLineDestroyerMobile::touchHandler() {
    playSoundOf(boosterConfig().soundTouch);
    deactivate();
    TurnState::ofLevel().setState(GameStates::BUSY);
    // Listed before the base class goes on, because getClickedCellPosition() and apply() both work
    // from these lists.
    listElements();
    TargetedBoosterMobile::touchHandler();
}

/// A row runs from the left, a column from the top; reversed, each the other way.
void BoosterLineDestroyerMobile::listElements() {
    _elementsToBlow.clear();
    _strikes.clear();
    if (!_clickedObject || !context().level().field) {
        return;
    }
    // A horizontal sweep keeps the tapped chip's y and a vertical one its x: a tap on {3, 5}
    // sweeps row 5 or column 3.
    const int line = _isHorizontal ? _clickedObject->position().y : _clickedObject->position().x;
    const Grid<Chip*> balls = field().board->balls();
    const Grid<Chip*> blockers = field().board->blockers();
    const Grid<Chip*> glasses = field().board->glasses();
    _strikes = BoosterStrikes::lineSweep({balls, blockers, glasses}, _isHorizontal, line, boosterConfig().reverse);
    for (const BoosterStrikes::Timed& timed : _strikes) {
        const auto [point, on] = timed.strike;
        // Exactly one view is added for each strike, so that the index given to struck() finds the
        // view of its strike.
        _elementsToBlow.push_back(on == BoosterStrikes::BALL ? static_cast<GameChip*>(field().balls[point])
                                                             : static_cast<GameChip*>(field().blockers[point]));
    }
}

std::optional<GridPoint> BoosterLineDestroyerMobile::getClickedCellPosition() const {
    if (_elementsToBlow.empty()) {
        return TargetedBoosterMobile::getClickedCellPosition();
    }
    // The cell is the edge of the swept line, whichever chip was tapped. On a field of size 9, a
    // tap on {3, 5} gives {0, 5} for a row and {3, 8} for a column.
    GridPoint start = _elementsToBlow.front()->position();
    (_isHorizontal ? start.x : start.y) = _isHorizontal ? 0 : FieldMobile::config()->fieldSize - 1;
    return start;
}

void BoosterLineDestroyerMobile::apply() {
    playSoundOf(boosterConfig().soundApply);
    updateCount();
    if (_elementsToBlow.empty() || !context().level().field) {
        return;
    }
    _sweep = AnimationMobile::getGameObjectAnimation(_animationName);
    if (_sweep) {
        _sweep->initialize();
        _sweep->moveTo(_elementsToBlow.front()->centerPosition().x, _elementsToBlow.front()->centerPosition().y);
        _sweep->play();
    }
    // Counts the sweep as active while its strikes are falling; finish() takes the count back.
    TurnState::ofLevel().countActive(+1);
    // Fills in the strikes' times, so it has to run before the sequence is given the list.
    BoosterStrikes::timeSweep(_strikes, _isHorizontal, FieldMobile::config()->fieldSize, delay());
    // The old sequence refers to the old timeline, so it is destroyed before emplace() replaces
    // that timeline.
    _sequence.reset();
    _timeline.emplace(field(), *this);
    _sequence = std::make_unique<StrikeSequence>(*_timeline, *this);
    _sequence->start(_strikes, &BoosterStrikes::boosterStrike);
}

/// The struck chip's view shows its blow; the sweep's view moves on to the next chip in the time until its strike.
void BoosterLineDestroyerMobile::struck(std::size_t index, BoosterStrikes::Does does, std::optional<double> untilNext) {
    if (does == BoosterStrikes::Does::BLOWS) {
        GameChip& chip = *_elementsToBlow[index];
        // The blower is set before the strike, so that it is already in place when the chip is
        // struck.
        chip.setBlower(ChipTypes::BOOSTER_BLOWER);
        chip.strikeOnBoard();
    }
    // A time until the next strike is given only when one follows, which keeps index + 1 inside
    // the list. Without a sweep view the strikes go on just the same.
    if (untilNext && _sweep) {
        const Point to = _elementsToBlow[index + 1]->centerPosition();
        _sweeping.hold(field().animationClock().tween(_sweep, *untilNext).moveTo(to.x, to.y));
    }
}

void BoosterLineDestroyerMobile::finished() {
    finish();
}

void BoosterLineDestroyerMobile::finish() {
    TurnState::ofLevel().countActive(-1);
    TargetedBoosterMobile::apply();
    BlockerRespawnMobile::setRespawnRemoved(true);
    stopSweep();
    // The state is IDLE and the lists are empty before the event goes out, so a listener finds the
    // sweep already over.
    TurnState::ofLevel().setState(GameStates::IDLE);
    context().bus().dispatch(GameEvents::BALL_REMOVED);
}

void BoosterLineDestroyerMobile::stopSweep() {
    // The member is emptied before the view is removed, so a second call finds no view and only
    // clears the lists again.
    if (const auto sweep = std::exchange(_sweep, nullptr)) {
        sweep->removeFromParent(true);
    }
    _elementsToBlow.clear();
    _strikes.clear();
}

void BoosterLineDestroyerMobile::cancelPending() {
    // The sequence is cancelled before the lists are cleared, since a strike that fell afterwards
    // would index an empty list in struck().
    if (_sequence) {
        _sequence->cancel();
    }
    _sweeping.cancel();
    stopSweep();
    TargetedBoosterMobile::cancelPending();
}

double BoosterLineDestroyerMobile::elementsBlowX() const {
    // The distance has a sign: with the first chip at x 300 and the last at x 50, as in a reversed
    // row, it is -250.
    return _elementsToBlow.empty() ? 0 : _elementsToBlow.back()->x() - _elementsToBlow.front()->x();
}

double BoosterLineDestroyerMobile::elementsBlowY() const {
    if (_elementsToBlow.empty() || !context().level().field) {
        return 0;
    }
    const GridPoint last = _elementsToBlow.back()->position();
    const auto bounds = field().getCellBounds(last.x, last.y);
    return bounds ? bounds->center().y : 0;
}

void BoosterLineDestroyerMobile::updateTargetCellsPositions(GridPoint touchedCell) {
    if (!context().level().field) {
        return;
    }
    TargetedBoosterMobile::updateTargetCellsPositions(touchedCell);
    const int line = _isHorizontal ? touchedCell.y : touchedCell.x;
    const int size = field().cells.size();
    // Cells are added by falling x and, within a column, by rising y: row 2 of a field of size 9
    // gives {8, 2} first and {0, 2} last. Whole cells and cells under a FORM blocker are left out.
    for (int x = size - 1; x >= 0; --x) {
        for (int y = 0; y < size; ++y) {
            const CellMobile* cell = field().cells[{x, y}];
            const BlockerMobile* blocker = field().blockers[{x, y}];
            if (isOnLine({x, y}, line) && cell && !cell->isWhole() &&
                !(blocker && blocker->type() == ChipTypes::FORM)) {
                _targetCellsPositions.push_back({x, y});
            }
        }
    }
}

Ref<DisplayObject> BoosterLineDestroyerMobile::flyingIcon() const {
    const Ref<IGameObjectAnimation> icon =
        AnimationMobile::getGameObjectAnimation(AnimationPicker::BOOSTER_LINE_DESTROYER_FLYING_ANIMATION, false);
    // The icon may be null, and is then returned as it is for the caller to handle.
    if (icon) {
        icon->initialize();
    }
    return icon;
}

} // namespace skyrowan
