/*
 * Moves balls down into free cells in passes and starts the next pass when the board comes to
 * rest. A pass plans falls over the board records; each ball that sets off takes its landing slot
 * in the grids at once, while the falls later report back the steps to show and the landing. New
 * chips join through the same path, after getting a colour that suits their landing cell. `_count`
 * holds the falls set off and not yet landed, and no new pass starts until it is zero. A pass that
 * moves nothing announces that all balls are down and may end the move.
 */
#include "game/field/match/FieldShiftManager.h"

#include "foundation/config/Config.h"
#include "game/board/TurnState.h"
#include "game/field/blockers/StaticBorderController.h"
#include "game/field/match/CreateManager.h"
#include "game/field/match/FieldMatchChecker.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <algorithm>

namespace skyrowan {

namespace {

bool keepsSpawnColor(std::string_view type) {
    return type.starts_with(ChipTypes::LICORICE) || ChipTypes::isBallNotBlowedByType(type);
}

// Starts a chip one cell height above its cell: with a cell at y 120 and a height of 60 it stands
// at y 60.
void placeAbove(GameChip* chip, const CellMobile* cell) {
    chip->moveTo(cell->x(), cell->y() - FieldMobile::config()->cellSizeY);
}

} // namespace

void FieldShiftManager::construct(FieldMobile* field) {
    _field = field;
    _records = std::make_unique<BoardRecords::Reader>(field->board, walls());
    _timeline = std::make_unique<FieldTimeline>(*field, *this);
    Falls::Listener& listener = *this;
    _falls = std::make_unique<Falls>(*_records, *_timeline, listener);
    const Value entry = Config::getAnimationConfig("BallMobile");
    _falls->setTiming(FallTiming::read(entry), field->cells.size());
    // Without an animation entry for balls this stays false, and added or spawned chips are
    // ignored.
    _isTimed = !entry.isNull();
    synsBallsAndFutureBalls();
}

/// Balls in flight already stand on their landing cells.
void FieldShiftManager::synsBallsAndFutureBalls() {
    // Every slot is written below, so a grid of the right size is written over rather than made anew.
    if (_futureBallColors.size() != _field->balls.size()) {
        _futureBallColors = Grid<int>(_field->balls.size());
    }
    for (const GridPoint point : _futureBallColors.points()) {
        _futureBallColors.set(point, _field->balls[point] ? _field->balls[point]->colorId() : 0);
    }
}

void FieldShiftManager::destroy() {
    _count = 0;
    _isTimed = false;
    // The stopped falls name their balls by id, so the tweens have to go before the map is
    // cleared.
    for (const ObjectId ball : _falls->stop()) {
        _field->animationClock().removeTweens(_fallingBalls.at(ball));
    }
    _fallingBalls.clear();
}

// A pass

void FieldShiftManager::shiftField() {
    if (context().level().field && TurnState::ofLevel().state() == GameStates::FALLING && _count == 0) {
        runShift();
    }
}

void FieldShiftManager::runShift() {
    clearRemovedBall();
    _falls->pass([this](Fall fall) { setOff(_field->balls[fall.from].get(), std::move(fall)); });
    checkCreate();
    if (_count == 0) {
        allBallFelldownHandler();
    }
}

void FieldShiftManager::clearRemovedBall() {
    for (const GridPoint point : _field->balls.points()) {
        if (BallMobile* ball = _field->balls[point]; ball && ball->removed()) {
            ball->checkIsRemoved();
        }
    }
}

// The match check runs only when nothing falls. The count is raised to 1 around it, so that a
// `shiftField` called from inside returns instead of starting a pass within this one. Creation
// runs in either case.
void FieldShiftManager::checkCreate() {
    if (_count == 0) {
        ++_count;
        FieldMatchChecker::checkThreeInLineMobile(false);
        --_count;
    }
    CreateManager::checkCreate();
}

void FieldShiftManager::allBallFelldownHandler() {
    _falls->rest();
    for (const EventName name : {GameEvents::ALL_BALLS_FELLDOWN_3, GameEvents::ALL_BALLS_FELLDOWN_2,
                                 GameEvents::ALL_BALLS_FELLDOWN_1, GameEvents::ALL_BALLS_FELLDOWN}) {
        context().bus().dispatch(name);
    }
    // Read after the events, so a listener that sets chips moving holds back the end of the move.
    if (TurnState::ofLevel().activeBallsCount() == 0) {
        _field->moveEnd();
    }
}

// Planning

void FieldShiftManager::addBall(GameChip* chip, GridPoint position) {
    if (!chip || !_isTimed) {
        return;
    }
    chip->setPosition(position);
    placeAbove(chip, _field->cells[position].get());
    if (std::optional<Fall> fall = _falls->plan(chip->record(), chip->record().chipId, position)) {
        setOff(as<BallMobile>(chip), std::move(*fall));
    }
    _falls->restartColumn(position.x);
}

void FieldShiftManager::addSpawned(BoardRecords::ChipShare spawned, GridPoint position) {
    if (!_isTimed) {
        return;
    }
    spawned->position = position;
    if (std::optional<Fall> fall = _falls->plan(*spawned, spawned->chipId, position)) {
        // The spawned chip's real ball falls in its place.
        BallMobile* ball = checkNewBallByAutoMatch(*spawned, fall->landing(), fall->delay);
        setOff(ball, std::move(*fall));
    }
    _falls->restartColumn(position.x);
}

void FieldShiftManager::setOff(BallMobile* ball, Fall fall) {
    // The plan for a spawned chip carries the id of its record, but the listener calls look up the
    // real ball, so the fall takes over that ball's id.
    fall.chip = ball->record().chipId;
    runMove(ball, std::move(fall));
}

BallMobile* FieldShiftManager::checkNewBallByAutoMatch(Chip& spawned, GridPoint landing, double delay) {
    const GridPoint origin = spawned.position;
    if (!keepsSpawnColor(spawned.type)) {
        // The colours are refreshed first, and the chip's own start cell is blanked, since the
        // chip will stand on the landing cell: spawned at row 0 and landing at row 3, it must not
        // count at row 0.
        synsBallsAndFutureBalls();
        _futureBallColors.set(origin, 0);
        spawned.colorId = CreateManager::fixOrCreateAutomatch(landing, _futureBallColors, origin);
    }
    const Ref<BallMobile> ball = as<BallMobile>(ChipTypes::getChipByType(spawned.type, spawned.colorId));
    ball->setSpawnEntry(origin);
    ball->setPosition(origin);
    placeAbove(ball, _field->cells[origin].get());
    ball->playAnimationCreated(delay);
    _field->addBall(origin, ball);
    return ball;
}

// Falling

void FieldShiftManager::runMove(BallMobile* ball, Fall fall) {
    CellMobile* landing = _field->cells[fall.landing()];
    if (!prepareMove(landing)) {
        return;
    }
    moveCell(ball, landing);
    // Filed before the fall starts, because the calls that follow look the ball up with `at`,
    // which throws for an unknown id.
    _fallingBalls[ball->record().chipId] = ball;
    _falls->start(std::move(fall));
}

// Claims the landing cell and counts the fall. A claim by a removed ball is dropped first; one by
// a ball still on display refuses the move, and then neither the grids nor the count change.
bool FieldShiftManager::prepareMove(CellMobile* landing) {
    if (const auto rival = landing->pretendent(); rival && rival->removed()) {
        landing->setClaimed(false);
    }
    if (const auto rival = landing->pretendent(); rival && rival->parent()) {
        return false;
    }
    landing->setWaitingBall(true);
    landing->setClaimed(true);
    ++_count;
    return true;
}

void FieldShiftManager::moveCell(BallMobile* ball, CellMobile* landing) {
    // The old slot is emptied before the new one is filled, so a ball that lands on its own start
    // cell is not wiped out. Both steps need the old position, which is overwritten last.
    _field->balls.set(ball->position(), nullptr);
    _field->cells[ball->position()]->setClaimed(false);
    _field->balls.set(landing->position(), ball);
    ball->setPosition(landing->position());
    ball->setIsMoved(true);
}

// What the falls tell

void FieldShiftManager::fallBegins(const Fall& /*fall*/) {
    TurnState::ofLevel().setState(GameStates::BUSY);
    TurnState::ofLevel().countActive(+1);
}

void FieldShiftManager::stepBegins(const Fall& fall, std::size_t step, double late) {
    _fallingBalls.at(fall.chip)->showFallStep(fall, step, late);
}

void FieldShiftManager::fallUnderWay(const Fall& fall) {
    _fallingBalls.at(fall.chip)->startMoveHandler();
}

void FieldShiftManager::landed(const Fall& fall) {
    // Taking the reference out of the map keeps the ball alive here and frees its id for another
    // fall, which `tryShift` may start below.
    const Ref<BallMobile> ball = std::move(_fallingBalls.extract(fall.chip).mapped());
    TurnState::ofLevel().countActive(-1);
    --_count;
    ball->setIsMoved(false);
    ball->playEndFalling();
    tryShift();
}

// Acts on the last landing only: with three falls, the first two leave the count at 2 and 1. The
// state goes back to `FALLING` because the falls made it `BUSY`, and `shiftField` checks state and
// count again after the matches and creation.
void FieldShiftManager::tryShift() {
    if (_count == 0 && TurnState::ofLevel().activeBallsCount() == 0) {
        TurnState::ofLevel().setState(GameStates::FALLING);
        checkCreate();
        shiftField();
    }
}

// With walls

void FieldShiftManagerStaticBorder::construct(FieldMobile* field) {
    FieldShiftManager::construct(field);
    _walls = make<StaticBorderController>();
}

void FieldShiftManagerStaticBorder::destroy() {
    FieldShiftManager::destroy();
    _walls->destroy();
}

// The base `construct` asks for this after it has set the field, and hands the walls to the
// records that falls are planned on.
const Walls* FieldShiftManagerStaticBorder::walls() const {
    return &field().walls;
}

} // namespace skyrowan
