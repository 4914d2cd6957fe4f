/*
 * Rearranges the balls of the field and shows it: they rise to a huddle in the middle, then fall
 * to their new cells. The new order is settled at once on the chip records and written back to the
 * field, and the tweens and delayed calls on the field's clock merely catch up with it. The turn
 * state is BUSY from the start of the attempt until the fall begins, or until the attempt fails.
 * _needed outlives shuffle, because balls that lack the needed colour are replaced later, between
 * rise and fall.
 */
#include "game/field/match/turn/FieldShuffleHelperMobile.h"

#include "engine/time/Chance.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/AnimationCreateHelper.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/board/TurnState.h"
#include "game/field/match/CreateManager.h"
#include "game/field/match/FieldMatchChecker.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/match/turn/PossibleMoves.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace skyrowan {

namespace {

constexpr double HUDDLE_RADIUS = 50;

Point centerOfCells(const FieldMobile& field) {
    return {field.layerCells->width() / 2, field.layerCells->height() / 2};
}

void announce() {
    context().bus().dispatch(GameEvents::FIELD_SHUFFLED);
}

} // namespace

void FieldShuffleHelperConfig::describe(Members<FieldShuffleHelperConfig>& members) {
    members.field("animationName", &FieldShuffleHelperConfig::animationName);
    members.field("animationScale", &FieldShuffleHelperConfig::animationScale);
    members.field("animationShowDuration", &FieldShuffleHelperConfig::animationShowDuration);
    members.field("ballUpAlpha", &FieldShuffleHelperConfig::ballUpAlpha);
    members.field("putBallUpDuration", &FieldShuffleHelperConfig::putBallUpDuration);
    members.field("dropBallDownDuration", &FieldShuffleHelperConfig::dropBallDownDuration);
    members.field("dropBallDownDelay", &FieldShuffleHelperConfig::dropBallDownDelay);
}

void FieldShuffleHelperMobile::construct() {
    _config = make<FieldShuffleHelperConfig>(Config::getDisplayConfig("FieldShuffleHelperMobile"));
}

// Reads _config, so construct must come first. An earlier animation is disposed of before a new
// one is made, and without an atlas or skeleton name the shuffle simply runs with no animation.
void FieldShuffleHelperMobile::initialization() {
    _field = context().level().field;
    disposeAnimation();
    if (!_config->atlasName().empty() && !_config->skeletonName.empty()) {
        _animation = AnimationCreateHelper::createAnimation(_config);
        _animation->setCurrentAnimationName(_config->animationName);
        _animation->init();
    }
}

void FieldShuffleHelperMobile::destroy() {
    _config.reset();
    _field.reset();
    disposeAnimation();
}

/// The records of the field's balls as the shuffle reads and moves them, and the views that they belong to.
struct FieldShuffleHelperMobile::Records {
    explicit Records(const FieldMobile& field)
        : chips(field.balls.size()), open(field.balls.size()), covered(field.balls.size()),
          swapBlocked(field.balls.size()) {
        for (const GridPoint point : field.balls.points()) {
            const CellMobile* cell = field.cells[point];
            if (BallMobile* ball = field.balls[point]) {
                chips.set(point, &ball->record());
                views.emplace(&ball->record(), ball);
                swapBlocked.set(point, cell && cell->isSwapBlocked());
            }
            // A cell that blocks swaps is not open either, but if it holds a ball, swapBlocked
            // marks it as well, so the two cases can be told apart.
            open.set(point, cell && !cell->isBlocked() && !cell->isSwapBlocked());
            covered.set(point, field.blockers[point] != nullptr);
        }
        const auto& moves = field.possibleMoves();
        walls = moves ? moves->searchWalls() : nullptr;
        // Remembered apart from walls, which may be null even where there are possible moves;
        // tryToShuffle relies on it before it sets a hint.
        searches = moves != nullptr;
    }

    Shuffle::Board board() { return {chips, open, covered, walls, swapBlocked, searches}; }
    const Ref<BallMobile>& viewOf(const Chip* chip) const { return views.at(chip); }

    Grid<Chip*> chips;
    Grid<bool> open;
    Grid<bool> covered;
    Grid<bool> swapBlocked;
    const Walls* walls = nullptr;
    bool searches = false;
    // Leads from a record back to its ball without going through the field's grid, which
    // tryToShuffle overwrites cell by cell.
    std::map<const Chip*, Ref<BallMobile>> views;
};

// Returns true when the balls have started to rise. The turn state then stays BUSY, and
// FIELD_SHUFFLED follows when they have landed.
bool FieldShuffleHelperMobile::shuffle(bool force) {
    _replacedCount = 0;
    const auto needed = _config && _field ? Shuffle::neededColors(Records(*_field).board()) : std::nullopt;
    // Leaves before the turn state is touched, so in this case nothing is announced either.
    if (!needed) {
        return false;
    }
    _needed = *needed;
    TurnState::ofLevel().setState(GameStates::BUSY);
    Records records(*_field);
    const Shuffle::Board board = records.board();
    // force skips the two checks for room, but the rearrangement itself must still succeed.
    if ((force || Shuffle::hasRoomForLine(board) || Shuffle::hasSpecialPair(board)) && tryToShuffle(records)) {
        putBallsUp(Shuffle::movableCells(board));
        return true;
    }
    // Nothing will be shown, so the state is released and listeners are told at once instead of by
    // the clock.
    TurnState::ofLevel().setState(GameStates::IDLE);
    announce();
    return false;
}

// Writes the outcome of the rearrangement to the field whether or not it was found good, and
// returns that verdict.
bool FieldShuffleHelperMobile::tryToShuffle(Records& records) {
    Shuffle::Board board = records.board();
    const Shuffle::Result result = Shuffle::rearrange(board, _needed);
    _replacedCount = result.passes;
    // Cells without a chip keep what the field has there, so this counts on the rearrangement
    // emptying no cell that held a ball.
    for (const GridPoint point : records.chips.points()) {
        if (const Chip* chip = records.chips[point]) {
            _field->balls.set(point, records.viewOf(chip));
        }
    }
    // Comes after the grid is complete; putBallUp then starts from wherever these balls have been
    // placed.
    for (const Chip* chip : result.moved) {
        records.viewOf(chip)->followPosition();
    }
    if (records.searches && result.searched) {
        std::vector<Ref<BallMobile>> hint;
        for (const Chip* chip : result.hint) {
            hint.push_back(records.viewOf(chip));
        }
        _field->possibleMoves()->setHint(&*_field, std::move(hint));
    }
    return result.found;
}

// Showing it

void FieldShuffleHelperMobile::putBallsUp(const std::vector<GridPoint>& movable) {
    for (const GridPoint cell : movable) {
        putBallUp(_field->balls[cell]);
    }
    Clock& clock = _field->animationClock();
    // Matches the tweens: dropBallDown runs when the rise ends and waits dropBallDownDelay. With a
    // rise of 0.5, a delay of 0.25, a fall of 0.5 and a show duration of 0.125, the state turns
    // IDLE at 0.75, the announcement and the match check come at 1.25, and the animation appears
    // at 0.375 and goes at 0.875.
    const double dropStart = _config->putBallUpDuration + _config->dropBallDownDelay;
    clock.delayCall(callback([] { TurnState::ofLevel().setState(GameStates::IDLE); }), dropStart);
    clock.delayCall(callback([] {
                        announce();
                        FieldMatchChecker::checkThreeInLineMobile(false);
                    }),
                    dropStart + _config->dropBallDownDuration);
    clock.delayCall(callback(this, &FieldShuffleHelperMobile::showAnimation),
                    _config->putBallUpDuration - _config->animationShowDuration);
    clock.delayCall(callback(this, &FieldShuffleHelperMobile::hideAnimation),
                    dropStart + _config->animationShowDuration);
}

void FieldShuffleHelperMobile::putBallUp(BallMobile* ball) {
    // Read before touch is switched off and carried through both tweens, so that a ball which was
    // untouchable before the shuffle stays so after landing.
    const bool wasTouchable = ball->touchable();
    ball->setTouchable(false);
    const Point center = centerOfCells(*_field);
    // Spreads the balls over a square: around a centre of 200 by 300, x falls within 150 to 250
    // and y within 250 to 350.
    const double x = center.x + ShowChance::between(-HUDDLE_RADIUS, HUDDLE_RADIUS);
    const double y = center.y + ShowChance::between(-HUDDLE_RADIUS, HUDDLE_RADIUS);
    _field->animationClock()
        .tween(ball, _config->putBallUpDuration, Transitions::EASE_OUT)
        .moveTo(x, y)
        .fadeTo(_config->ballUpAlpha)
        .setOnComplete(callback(this, [this, risen = Ref(ball), wasTouchable] { dropBallDown(risen, wasTouchable); }));
}

void FieldShuffleHelperMobile::dropBallDown(BallMobile* ball, bool wasTouchable) {
    // Balls that have the needed colour already do not use up the count. With a count of 2 and
    // colour 3 needed, balls of colours 1, 3 and 4 arriving in that order have the first and the
    // last replaced.
    if (_needed.count > 0 && ball->colorId() != _needed.color) {
        --_needed.count;
        ball = CreateManager::replaceBall(as<BallMobile>(ChipTypes::getChipByType(ball->type(), _needed.color)), ball,
                                          {}, true);
        // From here ball is the replacement, which must be untouchable during the fall too and
        // regains touch if either of the two had it.
        wasTouchable = wasTouchable || ball->touchable();
        ball->setTouchable(false);
    }
    // The record already holds the new cell, so this is where the ball lands, not where it rose
    // from. The corner is cut to whole units, 96.7 to 96.
    const Point corner = FieldMobile::config()->cornerOf(ball->position());
    _field->animationClock()
        .tween(ball, _config->dropBallDownDuration, Transitions::EASE_OUT)
        .setDelay(_config->dropBallDownDelay)
        .moveTo(std::trunc(corner.x), std::trunc(corner.y))
        .fadeTo(1)
        .setOnComplete(callback(ball, [ball, wasTouchable] { ball->setTouchable(wasTouchable); }));
}

void FieldShuffleHelperMobile::showAnimation() {
    DisplayObject* view = _animation && _animation->isReady() ? _animation->view() : nullptr;
    if (!view) {
        return;
    }
    // The same animation serves one shuffle after another, so pose and alpha are reset before it
    // plays again. The fade then ends just as the balls reach the top.
    _animation->setToSetupPose();
    view->setAlpha(0);
    _animation->playOnce(_config->animationName);
    view->setScale(_config->animationScale * DisplayManager::textScale());
    const Point center = centerOfCells(*_field);
    view->moveTo(center.x, center.y);
    _field->layerForeground->addChild(view);
    _field->animationClock().tween(view, _config->animationShowDuration).fadeTo(1);
}

void FieldShuffleHelperMobile::hideAnimation() {
    if (!_animation) {
        return;
    }
    if (!_config->animationName.empty()) {
        _animation->gotoAndStop(_config->animationName);
    }
    _animation->view()->removeFromParent();
}

// The member is emptied before the disposal, so a second call finds nothing to do, and
// showAnimation and hideAnimation, which test it, do nothing afterwards.
void FieldShuffleHelperMobile::disposeAnimation() {
    if (const auto animation = std::exchange(_animation, nullptr)) {
        animation->view()->removeFromParent();
        animation->dispose();
    }
}

} // namespace skyrowan
