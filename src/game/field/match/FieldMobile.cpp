/*
 * Builds a level's board, places and removes the chips in its grids and layers, and takes it all
 * down again. Turns, hints, flights and falls are carried out by helpers that the field owns and
 * forwards to. `generateField` resets the level's state, has the map placed, and ends by starting
 * the first fall, which also makes the gravity and the search for possible moves. A fall runs only
 * in the state `FALLING`; one asked for earlier waits on the bus for a state change. `destroy`
 * does its work once, stopping the helpers before it destroys chips, cells and layers, since those
 * steps still read the grids.
 */
#include "game/field/match/FieldMobile.h"
#include "game/field/match/FieldRules.h"

#include "engine/core/Error.h"
#include "engine/core/Property.h"
#include "engine/display/Display.h"
#include "engine/time/Chance.h"
#include "foundation/MathRandom.h"
#include "game/board/BoardRecords.h"
#include "game/board/FreeBalls.h"
#include "game/board/GoalHandOver.h"
#include "game/board/ScoresManager.h"
#include "game/board/Swap.h"
#include "game/board/TurnState.h"
#include "game/field/blockers/BlockerGeneratorStaticController.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/blockers/StaticBorder.h"
#include "game/field/effects/GameActionsAnimationsManager.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/effects/GameChipBlowManager.h"
#include "game/field/effects/GameChipDecoration.h"
#include "game/field/effects/GroupAnimationManager.h"
#include "game/field/effects/LightAnimation.h"
#include "game/field/features/FieldFrame.h"
#include "game/field/features/SpecialRootController.h"
#include "game/field/features/TeleportController.h"
#include "game/field/features/TeleportPoint.h"
#include "game/field/features/TransporterController.h"
#include "game/field/match/CreateManager.h"
#include "game/field/match/CreateManagerInfo.h"
#include "game/field/match/FieldBuilder.h"
#include "game/field/match/FieldFlights.h"
#include "game/field/match/FieldMatchChecker.h"
#include "game/field/match/FieldShiftManager.h"
#include "game/field/match/SharedChipState.h"
#include "game/field/match/colors/ColorsGenerator.h"
#include "game/field/match/colors/FieldGenerator.h"
#include "game/field/match/colors/SpawnManager.h"
#include "game/field/match/turn/FieldShuffleHelperMobile.h"
#include "game/field/match/turn/IdleTurn.h"
#include "game/field/match/turn/PossibleMoves.h"
#include "game/field/match/turn/TurnLoop.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/CreationCellMobile.h"
#include "game/player/AppUserModel.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/display/DisposeUtil.h"
#include "game/shell/sound/Sounds.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

namespace {

EventDispatcher& bus() {
    return context().bus();
}

// Compares by identity: two chips of the same type and colour are still different chips.
template <class Chip>
bool isAmong(const Ref<Chip>& chip, const std::vector<Ref<Chip>>& chips) {
    return std::ranges::any_of(chips, [&](const Ref<Chip>& other) { return other.get() == chip.get(); });
}

// Takes the balls by value, so dropping the exceptions leaves the caller's list alone. Answers
// null when the exceptions cover every candidate, so callers must expect none.
Ref<BallMobile> pickOne(FieldMobile::Balls balls, const FieldMobile::Balls& exceptions) {
    std::erase_if(balls, [&](const auto& ball) { return isAmong(ball, exceptions); });
    return balls.empty() ? nullptr : balls[FreeBalls::pick(Chance::random(), balls.size())];
}

FieldMobile::Balls ballsOn(const FieldMobile& field, const FreeBalls::Cells& cells) {
    FieldMobile::Balls balls;
    for (const GridPoint cell : cells) {
        balls.push_back(field.balls[cell]);
    }
    return balls;
}

// Without positions, it clears the chip's own cell, and only if that cell still holds this chip,
// so a successor stays. With positions, exactly those cells are emptied, whatever they hold: for a
// chip that spans (2,3) and (3,3), the caller must pass both, as its own cell is not added.
template <class Views, class Chip>
void removeFromGrid(Views& grid, Chip* chip, const std::vector<GridPoint>& positions) {
    if (!chip) {
        return;
    }
    chip->removeFromParent(true);
    if (positions.empty() && grid[chip->position()] == chip) {
        grid.set(chip->position(), nullptr);
    }
    for (const GridPoint position : positions) {
        grid.set(position, nullptr);
    }
}

/// By value, because a chip that is destroyed empties the slot that it came from.
template <class Part>
void destroyIfAny(Ref<Part> part) {
    if (part) {
        part->destroy();
    }
}

} // namespace

// Building

void FieldMobile::construct() {
    Sprite::construct();
    // A new board has no chip moving.
    TurnState::ofLevel().setActiveBallsCount(0);
    createLayers();
    // Made before the turn loop, which is handed it.
    _idleTurn = make<IdleTurn>(this);
    // First on the bus, so that the owners of the queue's steps can take them over.
    _turn = make<TurnLoop>(this, _idleTurn);
    SharedChipState::initialize();
    _flights = make<FieldFlights>(this);
    _shuffleHelper = make<FieldShuffleHelperMobile>();
    _transporters = make<TransporterController>(bus());
    _specialRoots = make<SpecialRootController>();
    _teleportPoints = make<TeleportController>(bus());
    _generators = make<BlockerGeneratorStaticController>(bus());
}

void FieldMobile::createLayers() {
    // The frame holds no rule and is only ever shown, so a play that nobody sees goes without it.
    if (Display::mayBeSeen()) {
        layerFieldFrame = make<FieldFrame>();
        addChild(layerFieldFrame);
    }
    // Children are drawn in the order they are added, so this list is the stacking order: cells at
    // the bottom, blockers above balls, and the fade mask on top. Moving an entry changes what
    // covers what.
    for (Ref<Sprite>* layer :
         {&layerCells, &layerSpecialRoot, &layerGlasses, &layerBackground, &layerBalls, &layerBlockers,
          &layerBlockersStaticBorder, &layerBallsDecorations, &layerForeground, &layerFadeMask}) {
        *layer = make<Sprite>();
        addChild(*layer);
    }
}

void FieldMobile::generateField() {
    LevelInfo& level = *context().flags().currentLevel;
    // Checked before anything is reset, so a level that cannot be built throws with the former
    // state untouched.
    if (const auto problem = level.findBuildProblem()) {
        throw Error(*problem);
    }
    resetParams();
    SharedChipState::startLevel();
    context().level().initialized = false;
    context().level().setRand(make<MathRandom>());
    const Grid<int> colors = FieldGenerator::generateField(0, level.map());
    initTopLists(config()->fieldSize);
    matrix = std::make_shared<Grid<int>>(config()->fieldSize);
    SpawnManager::init(level.blockerSettings());
    Main::userModel()->setMoves(level.moves());
    TurnState::ofLevel().setState(GameStates::IDLE);
    CellMobile::initialize();
    // Comes before the builder places the map, so that the manager already holds the callbacks and
    // grids of this field.
    CreateManager::initialization(createManagerInfo());

    FieldBuilder builder(*this, level, *_transporters, *_specialRoots);
    builder.placeMap(colors);
    TurnState::ofLevel().setState(GameStates::FALLING);
    // From here the field and the match pass share one grid, until a pass that updates the matrix
    // makes its own.
    FieldMatchChecker::setMatrix(matrix);
    builder.finishCells();
    builder.linkTeleports();

    // These three listeners are taken off again in `destroy` by an equal object and method, so a
    // listener added here needs its counterpart there.
    bus().addEventListener(GameEvents::STATE_CHANGE, callback(this, &FieldMobile::insertBooster));
    bus().addEventListener(Swap::STARTED, callback(this, &FieldMobile::soundSwap));
    bus().addEventListener(Swap::TAKEN_BACK, callback(this, &FieldMobile::soundSwapTakenBack));
    _shuffleHelper->initialization();
    layerFadeMask->moveTo(config()->cellMaskDisplacementX, config()->cellMaskDisplacementY);
    createAnimationManagers();
    context().get<FieldRules>().setGameTask(&level);
    initColorGenerator();
    builder.placeHiddenObjects();

    // Listeners of `NEW_GAME_STARTED` run while the state is `BUSY`. `FALLING` is set again only
    // after the layers are in place, and has to be, because `runShiftField` returns at once in any
    // other state.
    TurnState::ofLevel().setState(GameStates::BUSY);
    bus().dispatch(GameEvents::NEW_GAME_STARTED);
    // Needs the cells to be placed, as it measures them. It shifts each layer from where it
    // stands, so the displacement given to the fade mask above is kept.
    correctPosition();
    layerCells->setTouchable(false);
    TurnState::ofLevel().setState(GameStates::FALLING);
    runShiftField();
}

void FieldMobile::resetParams() {
    ScoresManager::setCurrent(0);
    _idleTurn->restartTimers();
}

void FieldMobile::initColorGenerator() {
    ColorsGenerator::setProbabilities(context().flags().currentLevel->colorProbabilities());
}

// Hands over pointers to the field's own grids and lists, not copies, so the manager sees each
// later change. The pointers and the callbacks bound to `this` hold only while the field lives.
CreateManagerInfo FieldMobile::createManagerInfo() {
    CreateManagerInfo info;
    info.addBall = callback(this, &FieldMobile::addBall);
    info.addSpawned = callback(this, &FieldMobile::addSpawned);
    info.addBlocker = callback(this, &FieldMobile::addBlocker);
    info.addMarker = callback(this, &FieldMobile::addMarker);
    info.addGlass = callback(this, &FieldMobile::addGlass);
    info.addCustomCreation = callback(this, &FieldMobile::addCustomCreation);
    info.addTeleport = callback(this, &FieldMobile::addTeleport);
    info.addStaticBorder = callback(this, &FieldMobile::addStaticBorder);
    info.taskBallBlow = callback(this, &FieldMobile::taskBallBlow);
    info.slideIntoShape = callback(this, &FieldMobile::slideIntoShape);
    info.creationCells = &creationCells;
    info.creationCellsCustom = &creationCellsCustom;
    info.cells = &cells;
    info.balls = &balls;
    info.blockers = &blockers;
    info.markers = &markers;
    info.board = board;
    info.staticBorder = &staticBorders;
    info.ballsCount = context().flags().currentLevel->ballsCount();
    info.settings = context().flags().currentLevel->autoMatchSettings();
    info.eventDispatcherMobile = &bus();
    return info;
}

void FieldMobile::createAnimationManagers() {
    _groupAnimations = make<GroupAnimationManager>(this);
    _reactions = make<GameActionsAnimationsManager>();
    _idleTurn->createAnimationManagers();
}

// Moves the layers so that the counted cells start just inside the stroke, and sets the pivot to
// the middle, so that scaling keeps the board centred. Cells that answer `isWhole()` are left out
// of the measure.
void FieldMobile::correctPosition() {
    Rectangle visible;
    for (const GridPoint point : cells.points()) {
        if (!cells[point]->isWhole()) {
            visible = visible.united({cells[point]->x(), cells[point]->y(), config()->cellSizeX, config()->cellSizeY});
        }
    }
    const Point stroke{CellMobile::verticalStrokeWidth(), CellMobile::horizontalStrokeHeight()};
    if (!visible.isEmpty()) {
        for (const auto& layer : children()) {
            // With the leftmost counted cell at 80 and a stroke of 4, a layer at 0 goes to -76,
            // which puts that cell at 4.
            layer->moveTo(layer->x() - visible.x + stroke.x, layer->y() - visible.y + stroke.y);
        }
    }
    // A width of 560 with a stroke of 5 gives 560 + 2 = 562, and so a pivot of 281. If no cell was
    // counted, just the half stroke remains.
    _visibleWidth = visible.width + std::floor(stroke.x / 2);
    _visibleHeight = visible.height + std::floor(stroke.y / 2);
    setPivotX(*_visibleWidth / 2);
    setPivotY(*_visibleHeight / 2);
}

void FieldMobile::soundSwap() {
    context().get<Sounds>().playSound("sound_switch");
}

void FieldMobile::soundSwapTakenBack() {
    context().get<Sounds>().playSound("sound_wrong_move");
}

// Called on each state change until the board first rests with the turn open, then places the
// start boosters once.
void FieldMobile::insertBooster() {
    if (TurnState::ofLevel().activeBallsCount() != 0 || TurnState::ofLevel().state() != GameStates::READY_FOR_TURN) {
        return;
    }
    // Taken off before the boosters are placed, so a state change that placing one causes cannot
    // start this again.
    bus().removeEventListener(GameEvents::STATE_CHANGE, callback(this, &FieldMobile::insertBooster));
    // Loops over a copy, so that the flags' list may change while boosters are placed.
    for (const int id : std::vector(context().flags().startBoosters())) {
        context().get<FieldRules>().placeStartBooster(id);
    }
}

// Balls in motion and chips in flight both hold back the check for the end of the game.
bool FieldMobile::readyForCheckEndGame() const {
    return TurnState::ofLevel().activeBallsCount() == 0 && _flyChipsCount == 0;
}

Timeline& FieldMobile::timeline() {
    if (!_timeline) {
        _timeline.emplace(*this, *this);
    }
    return *_timeline;
}

// Made on first use. After teardown it still answers a clock, but one made then is not added to
// the main clock, so that clock does not advance it.
Clock& FieldMobile::animationClock() {
    if (!_clock) {
        _clock = make<Clock>();
        if (!_isDestroyed) {
            Clock::main().add(_clock);
            // Sent once `_clock` is set, so a listener that asks for the clock gets this one and
            // does not make another.
            bus().dispatch(GameEvents::FIELD_CLOCK_CREATED);
        }
    }
    return *_clock;
}

void FieldMobile::onLevelWin() {
    LightAnimation::ofLevel().show();
}

// Teardown

void FieldMobile::destroy() {
    // The flag is set before any work, so a call made from within the teardown returns here as
    // well.
    if (std::exchange(_isDestroyed, true)) {
        return;
    }
    _turn->destroy();
    _idleTurn->destroy();
    _flights->destroy();
    bus().removeEventListener(GameEvents::STATE_CHANGE, callback(this, &FieldMobile::insertBooster));
    // May still be waiting if `tryShiftField` was called outside `FALLING`.
    bus().removeEventListener(GameEvents::STATE_CHANGE, callback(this, &FieldMobile::runShiftField));
    bus().removeEventListener(Swap::STARTED, callback(this, &FieldMobile::soundSwap));
    bus().removeEventListener(Swap::TAKEN_BACK, callback(this, &FieldMobile::soundSwapTakenBack));
    TurnState::ofLevel().setActiveBallsCount(0);
    _flyChipsCount = 0;
    _blockersStaticBorderCount = 0;
    SharedChipState::endLevel();
    destroyParts();
    // Going through `animationClock()` makes the clock if nobody had asked for it, so that
    // `_clock` can be used directly below and in `dispose`.
    animationClock().purge();
    Clock::main().remove(_clock);
    ColorsGenerator::destroy();
    destroyChips();
    destroyCells();
    SharedChipState::reset();
    destroyLayers();
    destroyIfAny(_possibleMoves);
    // Chips may have started tweens as they went.
    _clock->purge();
    // Takes off everyone's listeners for these events, not just the field's own, so nothing that
    // outlives the board should count on keeping one.
    for (const EventName name : GameEvents::IN_GAME_EVENTS) {
        bus().removeEventListeners(name);
    }
    bus().dispatch(GameEvents::NEW_GAME_ENDED);
}

void FieldMobile::dispose() {
    destroy();
    // `destroy` may have returned at once because it ran earlier, so whatever was started since
    // then is dropped here.
    _clock->purge();
    Sprite::dispose();
}

void FieldMobile::destroyParts() {
    _teleportPoints->dispose();
    destroyIfAny(_gravity);
    _shuffleHelper->destroy();
    // The members are emptied before the objects are destroyed, so a call that comes in meanwhile,
    // such as `stopGameActionsAnim`, finds null and does nothing.
    destroyIfAny(std::exchange(_groupAnimations, nullptr));
    destroyIfAny(std::exchange(_reactions, nullptr));
    _generators->destroy();
    _specialRoots->destroy();
    _transporters->destroy();
    getTargetPosition = nullptr;
    movesCounter = {};
    animateTargetTask = nullptr;
}

void FieldMobile::destroyChips() {
    // All four grids are walked by the cells' points, so this has to run before `destroyCells`
    // drops the grids.
    for (const GridPoint point : cells.points()) {
        destroyIfAny(balls[point]);
        destroyIfAny(blockers[point]);
        destroyIfAny(markers[point]);
        destroyIfAny(glasses[point]);
    }
    // Forwards to the turn loop, which was destroyed earlier but is kept, so `_turn` must not be
    // set to null during teardown.
    deselectBalls();
    std::ranges::for_each(creationCells, destroyIfAny<CreationCellMobile>);
    std::ranges::for_each(creationCellsCustom, destroyIfAny<CreationCellMobile>);
}

void FieldMobile::destroyCells() {
    CellMobile::destroy();
    // The map is emptied first and its former content walked, so a teleport that goes cannot
    // disturb the loop.
    for (const auto& [key, teleport] : std::exchange(teleports, {})) {
        teleport->destroy();
    }
    std::ranges::for_each(std::exchange(teleportPoints, {}), destroyIfAny<TeleportPoint>);
    for (const GridPoint point : cells.points()) {
        if (cells[point]) {
            cells[point]->dispose();
        }
    }
    // Last, because the loop above still reads the cells.
    dropGrids();
}

void FieldMobile::destroyLayers() {
    for (const auto& layer : {layerCells, layerBalls, layerBlockers, layerBlockersStaticBorder, layerSpecialRoot,
                              layerGlasses, layerForeground, layerBackground, layerBallsDecorations}) {
        DisposeUtil::disposeSprite(layer);
        layer->removeFromParent(true);
    }
}

// Placing and removing

void FieldMobile::addBall(GridPoint position, GameChip* chip) {
    if (!chip) {
        return;
    }
    // A cell taken by another ball keeps it. Adding the ball that is already there is allowed and
    // puts it on its layer again.
    if (!balls[position] || balls[position] == chip) {
        balls.set(position, as<BallMobile>(chip));
        // Cells run from 0 to `fieldSize` - 1, so this row lies just outside them: with a size of
        // 9, a ball at y = 9 goes to the gravity instead of the layer. `_gravity` must exist by
        // then, and the first `runShiftField` makes it.
        if (position.y == config()->fieldSize) {
            _gravity->addBall(chip, position);
        } else {
            layerBalls->addChild(chip);
            loadInGameAnimation(chip);
        }
    }
    placeDecoration(chip);
}

// An empty share or a taken cell is ignored. Otherwise the share passes to the gravity, and the
// grid's slot is not filled here.
void FieldMobile::addSpawned(GridPoint position, BoardRecords::ChipShare spawned) {
    if (spawned && !balls[position]) {
        _gravity->addSpawned(std::move(spawned), position);
    }
}

// The blocker must already carry its position, as both its slot and its place on screen come from
// it. Whatever the slot held before is replaced.
void FieldMobile::addBlocker(BlockerMobile* blocker) {
    if (blocker) {
        blockers.set(blocker->position(), blocker);
        placeOnCell(blocker, layerBlockers);
        loadInGameAnimation(blocker);
    }
}

void FieldMobile::addMarker(GameChip* marker) {
    if (marker) {
        markers.set(marker->position(), marker);
        // Shares the layer of the static borders, which lies above the blockers, so a marker is
        // drawn over the blocker on its cell.
        placeOnCell(marker, layerBlockersStaticBorder);
    }
}

// A marker sits in `markers` only while a blocker shares its cell; on a cell without one it
// becomes the blocker itself. Moved from (2,2) to (2,3), it lands in `markers` if (2,3) has a
// blocker, else in `blockers`.
void FieldMobile::moveMarker(GameChip* marker, GridPoint position) {
    if (!marker) {
        return;
    }
    // The old slot has to be emptied before `setPosition`, after which the chip no longer knows
    // where it was.
    markers.set(marker->position(), nullptr);
    marker->setPosition(position);
    if (blockers[position]) {
        markers.set(position, marker);
    } else {
        blockers.set(position, as<BlockerMobile>(marker));
    }
}

void FieldMobile::addStaticBorder(StaticBorder* border) {
    if (border) {
        // A count above 0 makes the first fall choose the gravity and the move search that know
        // borders. Borders must therefore be placed before that fall, since the choice is made
        // once.
        ++_blockersStaticBorderCount;
        staticBorders.set(border->position(), border);
        walls.set(border->position(), border->sides());
        placeOnCell(border, layerBlockersStaticBorder);
    }
}

void FieldMobile::addGlass(GlassMobile* glass) {
    if (!glass) {
        Log::log("Field - addGlass | invalid glass");
        return;
    }
    glasses.set(glass->position(), glass);
    placeOnCell(glass, layerGlasses);
    loadInGameAnimation(glass);
}

// Teleport points go to a plain list and lie behind the balls. Other teleports are kept by key and
// lie in front of them; a second one with the same key takes the first one's entry.
void FieldMobile::addTeleport(TeleportMobile* teleport, const std::string& key) {
    auto* point = as<TeleportPoint>(teleport);
    if (point) {
        teleportPoints.emplace_back(point);
    } else {
        teleports[key] = teleport;
    }
    teleport->startPortalIdleAnimation();
    (point ? layerBackground : layerForeground)->addChild(teleport);
}

void FieldMobile::addCustomCreation(CreationCellMobile* spawnPoint) {
    creationCellsCustom.emplace_back(spawnPoint);
    layerBackground->addChild(spawnPoint);
}

// The decoration comes last, as it copies the place that the chip has just been given.
void FieldMobile::placeOnCell(GameChip* chip, Sprite* layer) {
    const Point corner = config()->cornerOf(chip->position());
    chip->moveTo(corner.x, corner.y);
    layer->addChild(chip);
    placeDecoration(chip);
}

// The decoration lives in a layer of its own and gets the chip's place once, here; being no child
// of the chip, it does not follow it.
void FieldMobile::placeDecoration(GameChip* chip) {
    if (const auto decoration = chip->decoration()) {
        decoration->moveTo(chip->x(), chip->y());
        layerBallsDecorations->addChild(decoration);
    }
}

void FieldMobile::removeGlass(GlassMobile* glass) {
    removeFromGrid(glasses, glass, {});
}

void FieldMobile::removeBlocker(BlockerMobile* blocker, const std::vector<GridPoint>& positions) {
    if (blocker) {
        // Set on the record before the grid lets the blocker go, so whoever still holds the record
        // can tell that it has left.
        blocker->record().offBoard = true;
    }
    removeFromGrid(blockers, blocker, positions);
}

void FieldMobile::removeMarker(GameChip* marker, const std::vector<GridPoint>& positions) {
    removeFromGrid(markers, marker, positions);
}

void FieldMobile::slideIntoShape(BallMobile* ball, GridPoint target) {
    _groupAnimations->slide(ball, target);
}

void FieldMobile::loadInGameAnimation(GameChip* chip) {
    GameChipBlowAnimationProperties request;
    request.skinTypeId = GameChipBlowManager::getColorAnimation(chip);
    // Nothing is prepared for an animation id that is neither the default one nor a valid colour.
    if (request.skinTypeId == GameChip::DEFAULT_COLOR_ID || ChipTypes::isColorValid(request.skinTypeId)) {
        request.delay = chip->blowAnimDelay();
        request.animName = chip->animationType();
        GameChipBlowAnimationManager::prepareAnimation(request);
    }
}

// Gravity

void FieldMobile::tryShiftField() {
    if (TurnState::ofLevel().state() == GameStates::FALLING) {
        runShiftField();
    } else if (!_isDestroyed) {
        // Removing first keeps a single registration however often a fall is asked for while the
        // state is not `FALLING`.
        bus().removeEventListener(GameEvents::STATE_CHANGE, callback(this, &FieldMobile::runShiftField));
        bus().addEventListener(GameEvents::STATE_CHANGE, callback(this, &FieldMobile::runShiftField));
    }
}

// Serves both as a direct call and as the listener that `tryShiftField` adds. In another state it
// returns still registered, and so tries again at the next change.
void FieldMobile::runShiftField() {
    if (TurnState::ofLevel().state() != GameStates::FALLING || _isDestroyed) {
        return;
    }
    // Taken off before the fall starts, so that state changes during the fall do not start a
    // second one.
    bus().removeEventListener(GameEvents::STATE_CHANGE, callback(this, &FieldMobile::runShiftField));
    // The gravity and the move search are made as a pair, on the first fall only, and then kept
    // for the whole level.
    if (!_gravity && _blockersStaticBorderCount == 0) {
        _gravity = make<FieldShiftManager>(this);
        _possibleMoves = make<PossibleMoves>();
    } else if (!_gravity) {
        _gravity = make<FieldShiftManagerStaticBorder>(this);
        _possibleMoves = make<PossibleMovesStaticBorder>();
    }
    _gravity->shiftField();
}

// Questions

FieldMobile::Balls FieldMobile::getAllFreeBall() {
    const FieldMobile& field = *context().level().field;
    return ballsOn(field, FreeBalls::of(field.board->balls(), field.board->blockers()));
}

Ref<BallMobile> FieldMobile::getRandomFreeBallWithField(const Balls& exceptions) {
    return pickOne(getAllFreeBall(), exceptions);
}

// Like `getRandomFreeBallWithField`, but balls on conveyors are not candidates. Null when none is
// left.
Ref<BallMobile> FieldMobile::getRandomFreeBallWithoutTransporter(const Balls& exceptions) {
    const FieldMobile& field = *context().level().field;
    return pickOne(
        ballsOn(field, FreeBalls::offConveyors(field.board->balls(), field.board->blockers(), field.board->cells())),
        exceptions);
}

// Goes slot by slot, so a blocker that fills several cells of the grid is listed once for each. An
// empty list of types finds nothing.
FieldMobile::Blockers FieldMobile::getBlockersByType(const Blockers& exceptions,
                                                     const std::vector<std::string_view>& types) {
    const auto& grid = context().level().field->blockers;
    Blockers found;
    for (const GridPoint point : grid.points()) {
        if (grid[point] && std::ranges::count(types, grid[point]->type()) > 0 && !isAmong(grid[point], exceptions)) {
            found.push_back(grid[point]);
        }
    }
    return found;
}

// Measures the cells' layer alone, so effects that reach past the board do not widen it. The
// absolute scale keeps the width positive when the field is mirrored.
double FieldMobile::width() const {
    return layerCells->width() * std::abs(scaleX());
}

double FieldMobile::height() const {
    return layerCells->height() * std::abs(scaleY());
}

// Uses the value that `correctPosition` stored. Asked before that, it measures once and keeps the
// answer until `correctPosition` replaces it.
double FieldMobile::visibleWidth() {
    return _visibleWidth ? *_visibleWidth : _visibleWidth.emplace(width());
}

double FieldMobile::visibleHeight() {
    return _visibleHeight ? *_visibleHeight : _visibleHeight.emplace(height());
}

const Property* FieldMobile::findProperty(std::string_view name) const {
    // The setter for both properties: they can be read by name, and a write to them changes
    // nothing.
    constexpr auto ignore = [](Object&, double) {};
    static constexpr Property PROPERTIES[] = {
        {"visibleWidth", [](Object& field) { return static_cast<FieldMobile&>(field).visibleWidth(); }, ignore},
        {"visibleHeight", [](Object& field) { return static_cast<FieldMobile&>(field).visibleHeight(); }, ignore},
    };
    return Property::find(PROPERTIES, name, Sprite::findProperty(name));
}

// Answers none for coordinates off the field, which are also logged, and for a slot without a
// cell. With a field size of 9, indices 0 to 8 are valid.
std::optional<Rectangle> FieldMobile::getCellBounds(int cellX, int cellY) const {
    const auto isOutside = [](int index) { return index < 0 || index >= config()->fieldSize; };
    if (isOutside(cellX) || isOutside(cellY)) {
        Log::error(fmt::format("[ERROR] FieldMobile | getCellBounds | Invalid cell coordinates: cellX={} cellY={}",
                               cellX, cellY));
        return std::nullopt;
    }
    if (cells.size() == 0) {
        Log::error("[ERROR] FieldMobile | getCellBounds | Field is not ready.");
    }
    const auto& cell = cells[{cellX, cellY}];
    if (!cell) {
        return std::nullopt;
    }
    const Point corner = layerCells->localToGlobal({cell->x(), cell->y()});
    // The corner is in global coordinates. A cell 80 wide on a field scaled to 0.5 gets a width of
    // 40.
    return Rectangle{corner.x, corner.y, config()->cellSizeX * scaleX(), config()->cellSizeY * scaleY()};
}

// The turn

bool FieldMobile::checkPossibleMoves() {
    return _possibleMoves && _possibleMoves->check(this);
}

FieldMobile::Balls FieldMobile::hintingBalls() const {
    return _possibleMoves ? _possibleMoves->hintingBalls() : Balls();
}

// Switched off and straight on again: running reactions stop, but later ones can still play. Does
// nothing once teardown has dropped them.
void FieldMobile::stopGameActionsAnim() {
    if (_reactions) {
        _reactions->deactivate();
        _reactions->activate();
    }
}

// Both steps depend on the hand-over taking the ball: one that it refuses is neither counted as
// removed nor flown to a goal.
void FieldMobile::taskBallBlow(BallMobile* ball, bool needCollectSimple, FlyingObjectConfig* flyConfig) {
    if (ball && GoalHandOver::takes(ball->record())) {
        _turn->countRemovedBall();
        _flights->taskBallBlow(ball, needCollectSimple, flyConfig);
    }
}

// The turn's steps all go to the turn loop. The match pass relies on three of them:
// `finishSwapBalls` after a swap that matched, `cancelSwapBalls` after one that did not, and
// `removeBalls` after a fall that matched.
bool FieldMobile::swapBalls(BallMobile* ball1, BallMobile* ball2, bool cancelSwap) {
    return _turn->swapBalls(ball1, ball2, cancelSwap);
}

void FieldMobile::cancelSwapBalls() {
    _turn->cancelSwapBalls();
}

void FieldMobile::finishSwapBalls() {
    _turn->finishSwapBalls();
}

void FieldMobile::deselectBalls() {
    _turn->deselectBalls();
}

void FieldMobile::removeBalls(bool fromSwapBalls) {
    _turn->removeBalls(fromSwapBalls);
}

void FieldMobile::deleteBall(GridPoint position) {
    _turn->deleteBall(position);
}

void FieldMobile::moveEnd(double ballsRemovedCount) {
    _turn->moveEnd(ballsRemovedCount);
}

void FieldMobile::checkReadyForTurn() {
    _turn->checkReadyForTurn();
}

// Hints and the chips' idle tweens belong to the idle turn, not to the turn loop, though the loop
// holds it too.
void FieldMobile::pulseHint() {
    _idleTurn->pulseHint();
}

void FieldMobile::stopPulseHint(bool clearTimers) {
    _idleTurn->stopPulseHint(clearTimers);
}

void FieldMobile::stopChipsTweens() {
    _idleTurn->stopChipsTweens();
}

// Unlike `taskBallBlow`, the calls from here on go to the flights with no check and no count.
// `_flights` is kept after teardown, so a late call still reaches an object.
void FieldMobile::taskBlockerBlow(BlockerMobile* blocker, FlyingObjectConfig* flyConfig) {
    _flights->taskBlockerBlow(blocker, flyConfig);
}

void FieldMobile::taskMarkerBlow(GlassMobile* glass, FlyingObjectConfig* flyConfig) {
    _flights->taskMarkerBlow(glass, flyConfig);
}

void FieldMobile::taskSpecialRootBlow(GameChip* root, FlyingObjectConfig* flyConfig) {
    _flights->taskSpecialRootBlow(root, flyConfig);
}

void FieldMobile::ballLeaves(BallMobile* ball) {
    _flights->ballLeaves(ball);
}

Ref<DisplayObject> FieldMobile::getChipFlyingObject(GameChip* chip) {
    return _flights->getChipFlyingObject(chip);
}

void FieldMobile::startFly(DisplayObject* copy, const std::string& key, int taskFlag, bool isSimpleBall, bool saveSize,
                           FlyingObjectConfig* flyConfig, const Value& meta) {
    _flights->startFly(copy, key, taskFlag, isSimpleBall, saveSize, flyConfig, meta);
}

void FieldMobile::flyChips() {
    _flights->flyChips();
}

void FieldMobile::bossActionFly(DisplayObject* object, FlightEnd onEnd, Point end) {
    _flights->bossActionFly(object, std::move(onEnd), end);
}

double FieldMobile::actionFly(DisplayObject* object, FlightEnd onEnd, Point start, Point end, double seconds) {
    return _flights->actionFly(object, std::move(onEnd), start, end, seconds);
}

void FieldMobile::spendMovesEffectFly(DisplayObject* object, FlightEnd onEnd, Point end, const TweenConfig* tween) {
    _flights->spendMovesEffectFly(object, std::move(onEnd), end, tween);
}

void FieldMobile::addMovesEffectFly(DisplayObject* object, FlightEnd onEnd, Point start, const TweenConfig* tween) {
    _flights->addMovesEffectFly(object, std::move(onEnd), start, tween);
}

void FieldMobile::markerFly(DisplayObject* object, std::optional<Point> start, Point end, double seconds,
                            Callback<> onComplete) {
    _flights->markerFly(object, start, end, seconds, std::move(onComplete));
}

} // namespace skyrowan
