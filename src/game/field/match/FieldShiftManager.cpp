#include "game/field/match/FieldShiftManager.h"

#include "foundation/config/Config.h"
#include "game/board/Gravity.h"
#include "game/field/blockers/StaticBorderController.h"
#include "game/field/match/CreateManager.h"
#include "game/field/match/FieldMatchChecker.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/FieldRecords.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/sound/SoundManager.h"

#include <algorithm>

namespace skyrowan {

namespace {

constexpr double RECHECK_DELAY = 0.02;

bool keepsSpawnColor(std::string_view type) {
    return type.starts_with(ChipTypes::LICORICE) || ChipTypes::isBallNotBlowedByType(type);
}

void placeAbove(GameChip* chip, const CellMobile* cell) {
    chip->moveTo(cell->x(), cell->y() - FieldMobile::config()->cellSizeY);
}

} // namespace

void FieldShiftManager::construct(FieldMobile* field) {
    _field = field;
    const Value entry = Config::getAnimationConfig("BallMobile");
    _timing = FallTiming::read(entry);
    _isTimed = !entry.isNull();
    _lastOrders.resize(field->cells.size());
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
    _passesSinceRest.clear();
    _enteredSinceRest.clear();
    _timing = {};
    _isTimed = false;
    for (const auto& [id, fall] : std::exchange(_falls, {})) {
        _field->animationClock().removeTweens(fall.ball);
        _field->animationClock().removeById(fall.nextStep);
    }
}

// A pass

void FieldShiftManager::shiftField() {
    if (context().level().field && context().level().state() == GameStates::FALLING && _count == 0) {
        runShift();
    }
}

void FieldShiftManager::runShift() {
    clearRemovedBall();
    std::ranges::fill(_lastOrders, 0);
    // Between two rests no ball comes or goes unless something spawns or blows, and then the balls' ids differ; so
    // the same balls on the same cells as at an earlier pass mean that gravity alone only takes them round, as
    // through a teleport whose exit drains back into its entrance, and the field rests here rather than for ever.
    const bool isRound = !_passesSinceRest.insert(standings()).second;
    for (int y = 0; y < _field->balls.size() && !isRound; ++y) {
        for (int x = 0; x < _field->balls.size(); ++x) {
            BallMobile* ball = _field->balls[{x, y}];
            if (ball && !ball->isMoved() && !_field->cells[{x, y}]->isBlocked() && checkPossibleMove(ball, {})) {
                ++_lastOrders[x];
            }
        }
    }
    checkCreate();
    if (_count == 0) {
        allBallFelldownHandler();
    }
}

std::vector<ObjectId> FieldShiftManager::standings() const {
    std::vector<ObjectId> ids;
    ids.reserve(static_cast<std::size_t>(_field->balls.size() * _field->balls.size()));
    for (const GridPoint point : _field->balls.points()) {
        const BallMobile* ball = _field->balls[point];
        ids.push_back(ball ? ball->objectId() : 0);
    }
    return ids;
}

void FieldShiftManager::clearRemovedBall() {
    for (const GridPoint point : _field->balls.points()) {
        if (BallMobile* ball = _field->balls[point]; ball && ball->removed()) {
            ball->checkIsRemoved();
        }
    }
}

void FieldShiftManager::checkCreate() {
    if (_count == 0) {
        ++_count;
        FieldMatchChecker::checkThreeInLineMobile(false);
        --_count;
    }
    CreateManager::checkCreate();
}

void FieldShiftManager::allBallFelldownHandler() {
    _passesSinceRest.clear();
    _enteredSinceRest.clear();
    for (const EventName name : {GameEvents::ALL_BALLS_FELLDOWN_3, GameEvents::ALL_BALLS_FELLDOWN_2,
                                 GameEvents::ALL_BALLS_FELLDOWN_1, GameEvents::ALL_BALLS_FELLDOWN}) {
        context().bus().dispatch(name);
    }
    if (_field->activeBallsCount() == 0) {
        _field->moveEnd();
    }
}

// Planning

void FieldShiftManager::addBall(GameChip* chip, GridPoint position) {
    if (!chip || !_isTimed) {
        return;
    }
    const Ref<CellMobile> target = _field->cells[position];
    chip->setPosition(position);
    placeAbove(chip, &*target);
    checkPossibleMove(chip, {target});
    _lastOrders[position.x] = 0;
}

bool FieldShiftManager::checkPossibleMove(GameChip* chip, Path path) {
    if (chip->type() != ChipTypes::GINGERMAN || !chip->blocked()) {
        _planned = chip->objectId();
        checkPossiblePath(chip->position(), path);
        _planned = 0;
    }
    if (path.empty()) {
        return false;
    }
    const GridPoint landing = path.back()->position();
    const double delay = _timing.startDelay(_lastOrders[landing.x]);
    BallMobile* ball = chip->justCreated() ? checkNewBallByAutoMatch(chip, landing, delay) : as<BallMobile>(chip);
    runMove(ball, std::move(path), delay);
    return true;
}

void FieldShiftManager::checkPossiblePath(GridPoint origin, Path& path) const {
    std::vector<GridPoint> cells;
    cells.reserve(path.size());
    for (const auto& cell : path) {
        cells.push_back(cell->position());
    }
    std::vector<GridPoint> entered;
    for (const auto& [ball, x, y] : _enteredSinceRest) {
        if (_planned && ball == _planned) {
            entered.push_back({x, y});
        }
    }
    const std::size_t held = cells.size();
    Gravity::checkPossiblePath(FieldRecords(*_field, walls()), origin, cells, entered);
    for (std::size_t i = held; i < cells.size(); ++i) {
        path.emplace_back(_field->cells[cells[i]]);
    }
}

BallMobile* FieldShiftManager::checkNewBallByAutoMatch(GameChip* spawned, GridPoint landing, double delay) {
    const GridPoint origin = spawned->position();
    if (!keepsSpawnColor(spawned->type())) {
        synsBallsAndFutureBalls();
        _futureBallColors.set(origin, 0);
        spawned->setColorId(CreateManager::fixOrCreateAutomatch(landing, _futureBallColors, origin));
    }
    const Ref<BallMobile> ball = as<BallMobile>(ChipTypes::getChipByType(spawned->type(), spawned->colorId()));
    ball->setSpawnEntry(origin);
    ball->setPosition(origin);
    ball->moveTo(spawned->x(), spawned->y());
    spawned->destroy();
    ball->playAnimationCreated(delay);
    _field->addBall(origin, ball);
    return ball;
}

// Falling

void FieldShiftManager::runMove(BallMobile* ball, Path path, double delay) {
    if (!prepareMove(path.back())) {
        return;
    }
    GridPoint from = ball->position();
    for (const auto& cell : path) {
        if (const auto& entrance = _field->cells[from]->teleportIn(); entrance && entrance->other == cell->position()) {
            _enteredSinceRest.insert({ball->objectId(), from.x, from.y});
        }
        from = cell->position();
    }
    moveCell(ball, path.back());

    const ObjectId id = ball->objectId();
    const double stepSeconds = _timing.stepSeconds(path.size());
    _falls[id] = {ball, std::move(path), stepSeconds};
    if (delay > 0) {
        _field->animationClock().delayCall(callback(this, [this, id] { startFall(id); }), delay);
    } else {
        startFall(id);
    }
}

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
    _field->balls.set(ball->position(), nullptr);
    _field->cells[ball->position()]->setClaimed(false);
    _field->balls.set(landing->position(), ball);
    ball->setPosition(landing->position());
    ball->setIsMoved(true);
}

void FieldShiftManager::startFall(ObjectId ball) {
    context().level().setState(GameStates::BUSY);
    _field->setActiveBallsCount(_field->activeBallsCount() + 1);
    takeStep(ball);
    _falls.at(ball).ball->startMoveHandler();
}

void FieldShiftManager::takeStep(ObjectId ball) {
    Fall& fall = _falls.at(ball);
    if (fall.stepsTaken == fall.path.size()) {
        completeMove(ball);
        return;
    }
    (fall.stepsTaken == 0 ? fall.path.back() : fall.path[fall.stepsTaken - 1])->setTempChip(0);
    CellMobile* cell = fall.path[fall.stepsTaken++];
    cell->setTempChip(ball);
    if (const auto& exit = cell->teleportOut()) {
        if (exit->drawn) {
            SoundManager::playSound("sound_teleportation");
        }
        placeAbove(fall.ball, cell);
        fall.ball->playAnimationCreated();
    }
    Clock& clock = _field->animationClock();
    // A step begins at the clock's next step, which ends a step's time after the clock's time now; the step before
    // ended that much earlier within this one, and the new step has had that time already.
    const double now = clock.elapsedTime();
    const double ranOver = fall.stepsTaken > 1 ? std::max(0.0, now - fall.stepEndsAt) : 0;
    fall.stepEndsAt = (fall.stepsTaken > 1 ? fall.stepEndsAt : now) + fall.stepSeconds;
    // The ball's view is told where to go and for how long, and the fall goes on when the step's time is up, whatever
    // the view does: the view's tween comes first on the clock, so that the ball stands on the cell as the next step
    // begins.
    Tween& view = clock.tween(fall.ball, fall.stepSeconds).moveTo(cell->x(), cell->y());
    DelayedCall& next = clock.delayCall(callback(this, [this, ball] { takeStep(ball); }), fall.stepSeconds);
    fall.nextStep = next.id();
    clock.delayCall(callback(this, &FieldShiftManager::checkCreate), std::max(0.0, RECHECK_DELAY - ranOver));
    if (ranOver > ClockTask::TOLERANCE) {
        view.advanceTime(ranOver);
        next.advanceTime(ranOver);
    }
}

void FieldShiftManager::completeMove(ObjectId ball) {
    const Fall fall = std::move(_falls.extract(ball).mapped());
    CellMobile* landing = fall.path.back();
    landing->setWaitingBall(false);
    landing->setClaimed(false);
    landing->setTempChip(0);
    _field->setActiveBallsCount(_field->activeBallsCount() - 1);
    --_count;
    fall.ball->setIsMoved(false);
    fall.ball->playEndFalling();
    tryShift();
}

void FieldShiftManager::tryShift() {
    if (_count == 0 && _field->activeBallsCount() == 0) {
        context().level().setState(GameStates::FALLING);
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

const Walls* FieldShiftManagerStaticBorder::walls() const {
    return &field().walls;
}

} // namespace skyrowan
