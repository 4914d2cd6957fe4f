/*
 * Runs the crawlers, chips that step through the board in a turn of their own and at the bottom
 * lose the level or, for the easy kind, remove themselves. The live crawlers, their settings and
 * their clock are shared by all of them. A start event hands a copy of the list to the board's
 * CrawlerTurn, and takeAStep then picks a swap, a walk or a stay for one crawler.
 * Crawlers::carryOut gets the step with a timeline and the crawler itself, whose setOff, pass,
 * exchange, move, changedPlaces and arrive do the parts of it. A crawler that stays put must still
 * answer its step, or the turn can't settle.
 */
#include "game/field/chips/BallGingermanMobile.h"
#include "game/field/match/FieldRules.h"

#include "engine/display/Image.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/board/BoardRecords.h"
#include "game/board/CrawlerTurn.h"
#include "game/board/Crawlers.h"
#include "game/board/SpawnTakers.h"
#include "game/board/Spawns.h"
#include "game/board/TurnState.h"
#include "game/field/blockers/BlockerMobile.h"
#include "game/field/chips/view/BallGingermanAnimation.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/match/CreateManager.h"
#include "game/field/match/FieldMatchChecker.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/match/MainTimeline.h"
#include "game/field/match/SelectionMobile.h"
#include "game/field/match/turn/PossibleMoves.h"
#include "game/field/match/turn/TurnLoop.h"
#include "game/field/model/CellMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/CreationCellMobile.h"
#include "game/field/model/FieldConfig.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/QueueEvent.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/sound/Sounds.h"

#include <algorithm>

namespace skyrowan {

namespace {

constexpr auto CLIP_NAME = "gingerman";
constexpr double DEFAULT_SWAP_SECONDS = 0.35;

// A crawler enters the list in construct and leaves it in destroy. Between levels deinitialize
// empties the list and the settings but keeps _cfg, which doesn't depend on the level.
struct Shared {
    std::vector<Ref<BallGingermanMobile>> _gingermans;
    Value _settings;
    /// The display configuration's entry, read once.
    Value _cfg;
    /// The waits of the crawlers' turn that the rules put on the main clock.
    MainTimeline mainClock;
};

Shared& shared() {
    return context().one<Shared>();
}

EventDispatcher& bus() {
    return context().bus();
}

FieldMobile& field() {
    return *context().level().field;
}

/// The board's records as they stand, with the walls that the search for moves heeds.
BoardRecords::Reader records() {
    const auto& moves = field().possibleMoves();
    // Without a search for moves there are no walls to heed, and the reader is given null.
    return BoardRecords::Reader(field().board, moves ? moves->searchWalls() : nullptr);
}

bool isGap(GridPoint cell) {
    return Crawlers::isGap(records(), cell);
}

// A named function, so that initialize and deinitialize can refer to the same callback when they
// add and remove it.
void onStep() {
    BallGingermanMobile::tryTakeStep();
}

CrawlerTurn& turn() {
    return CrawlerTurn::ofLevel();
}

/// The crawlers of a turn as the board goes through them: those listed as it begins, or as it looks.
class Listed final : public CrawlerTurn::Hands {
public:
    // The copy keeps the indexes steady: a crawler destroyed during the turn erases itself from
    // the shared list, which would shift those after it.
    Listed() : _crawlers(BallGingermanMobile::gingermans()) {}

    std::size_t count() const override { return _crawlers.size(); }
    const Chip& record(std::size_t crawler) const override { return _crawlers[crawler]->record(); }
    void unmark(std::size_t crawler) override { _crawlers[crawler]->setIsMoved(false); }
    void step(std::size_t crawler) override { _crawlers[crawler]->takeAStep(); }

private:
    std::vector<Ref<BallGingermanMobile>> _crawlers;
};

/// A chip that a crawler's step through a teleport has taken has come out on its new cell.
void comeOut(BallMobile* ball) {
    if (FieldMobile* place = context().level().field) {
        // Takes back one of the two that setOff counted for a swap through a teleport. It comes
        // before the events because onBallSwap reads the count.
        TurnState::ofLevel().countActive(-1);
    }
    const Value data = Value::map({{"ball", ball}});
    bus().dispatch(GameEvents::BALL_SWAPPED_1, data);
    bus().dispatch(GameEvents::BALL_SWAPPED, data);
}

} // namespace

// The crawlers together

void BallGingermanMobile::initialize() {
    Shared& state = shared();
    const auto& level = context().flags().currentLevel;
    state._settings = level ? level->getSettingsForBlocker(SETTINGS_KEY) : Value();
    // A negative setting counts as 0.
    const int every = std::max(state._settings["spawn"].toInt(), 0);
    turn().supply = {every, state._settings["max"].toInt(), every};
    SpawnTakers::ofGame().join(&takeSpawned);
    // Clears the event's listeners first, so that a second initialize doesn't make the crawlers
    // step twice for one event.
    bus().removeEventListeners(QueueEvent::GINGERMAN_START);
    bus().addEventListener(QueueEvent::GINGERMAN_START, callback(onStep));
}

void BallGingermanMobile::deinitialize() {
    Shared& state = shared();
    SpawnTakers::ofGame().leave(&takeSpawned);
    bus().removeEventListener(QueueEvent::GINGERMAN_START, callback(onStep));
    // The pending waits and the turn go before the crawlers do, because each destroy below still
    // calls checkComplete.
    state.mainClock.cancelAll();
    turn().clear();
    // Goes through a copy, since destroy erases the crawler from the shared list and would break a
    // loop over it.
    for (const auto& crawler : std::vector(state._gingermans)) {
        crawler->destroy();
    }
    state._gingermans.clear();
    state._settings = {};
}

const std::vector<Ref<BallGingermanMobile>>& BallGingermanMobile::gingermans() {
    return shared()._gingermans;
}

double BallGingermanMobile::swapDuration() {
    Value& cfg = shared()._cfg;
    if (cfg.isNull()) {
        cfg = Config::getDisplayConfig(CONFIG_NAME);
    }
    return cfg["swapDuration"].valueOr(DEFAULT_SWAP_SECONDS).toNumber();
}

// Makes a crawler of a freshly spawned placeholder when the supply is due, given how many crawlers
// are alive, and the spawn code is theirs. Once the end of the game has begun no more are made,
// and a chip that fails a test is left as it was.
void BallGingermanMobile::takeSpawned(Chip& spawned, std::string_view spawnCode) {
    Spawns::Supply& supply = turn().supply;
    const bool isDue =
        !context().level().endGameInitialized && Spawns::isDue(supply, static_cast<int>(shared()._gingermans.size()));
    if (isDue && spawnCode == SPAWN_CODE && Spawns::isPlaceholder(&spawned)) {
        Spawns::take(supply, spawned, ChipTypes::GINGERMAN);
    }
}

void BallGingermanMobile::tryTakeStep(bool fromTutorial) {
    Listed crawlers;
    turn().take(fromTutorial, crawlers);
}

void BallGingermanMobile::checkComplete() {
    turn().check(Listed());
}

// One crawler

void BallGingermanMobile::construct(int colorId, bool) {
    BallMobile::construct(colorId, true);
    setBlocked(true);
    // It stands on no real cell until it is placed.
    setPosition({-1, -1});
    setAnimationType(CONFIG_NAME);
    setType(ChipTypes::GINGERMAN);
    setTypeId(GOAL_KEY);
    setClipName(CLIP_NAME);
    // The still picture shows until the animation is ready; onViewReady then puts the bones in its
    // place.
    showSprite(ImageManagerMobile::createImage(CLIP_NAME + std::to_string(colorId)));
    shared()._gingermans.push_back(this);
    bus().addEventListener(GameEvents::GINGERMAN_ADD_MOVES, callback(this, &BallGingermanMobile::onAddMoves));
    setTaskAvailable();
    _animation = make<BallGingermanAnimation>();
    _animation->setColorId(colorId);
    _animation->init(callback(this, [this](IBoneAnimation* bones) {
        // The animation may become ready after the crawler has gone, so a destroyed one ignores
        // it.
        if (bones && bones->isReady() && !destroyed()) {
            onViewReady(bones);
        }
    }));
}

void BallGingermanMobile::onViewReady(DisplayObject* view) {
    const auto image = sprite();
    if (!image || !_animation) {
        return;
    }
    // At the picture's own size: the chip's base scale follows.
    const Rectangle picture = image->getBounds(image.get());
    const Rectangle own = view->getBounds(view);
    // An empty box would make the scale below a division by zero. The still picture then simply
    // stays.
    if (own.width <= 0 || own.height <= 0) {
        return;
    }
    // With the pivot in the middle of the view's own box, the scaling and the move act about its
    // centre.
    view->setPivotX(own.x + own.width / 2);
    view->setPivotY(own.y + own.height / 2);
    // The larger ratio makes the view cover the picture both ways: a picture of 80 by 90 and a
    // view of 160 by 120 give max(0.5, 0.75) = 0.75, before the two further scales. The origin
    // scale is read here, before it is replaced below.
    view->setScale(std::max(picture.width / own.width, picture.height / own.height) * _animation->scale() *
                   originScale());
    view->moveTo(image->x(), image->y());
    addChild(view);
    image->removeFromParent(true);
    _animation->setColorId(colorId());
    _animation->activate();
    setSprite(view);
    setOriginScale(view->scaleX());
    setPosSprite(Point{view->x(), view->y()});
}

void BallGingermanMobile::setTaskAvailable() {
    const auto& level = context().flags().currentLevel;
    // Either set of conditions is enough to make the crawler a goal.
    if (!isTaskAvailable() && level &&
        (level->lockerConditions().has(GOAL_KEY) || level->bossModeConditions().has(GOAL_KEY))) {
        setIsTaskAvailable(true);
    }
    BallMobile::setTaskAvailable();
}

Point BallGingermanMobile::centerPosition() const {
    const auto view = sprite();
    if (!view) {
        return GameChip::centerPosition();
    }
    return {x() + toInt32(view->width() / 2), y() + toInt32(view->height() / 2)};
}

Ref<Texture> BallGingermanMobile::texture() const {
    if (auto* image = as<Image>(sprite())) {
        return image->texture();
    }
    // A sprite that isn't an Image has no texture to hand over here, so the still picture's is
    // fetched by colour.
    return ImageManagerMobile::getTexture(CLIP_NAME + std::to_string(colorId()));
}

// The step

void BallGingermanMobile::takeAStep() {
    context().get<Sounds>().playSound("sound_run_snail");
    if (_animation) {
        _animation->actionMove();
    }
    // The order of the tries matters: a swap comes first, then the bottom, and a walk is looked
    // for only when neither applies.
    if (const auto swap = Crawlers::swapOf(records(), position(), FieldConfig::ofGame()->fieldSize)) {
        switch (swap->kind) {
        case Crawlers::Swap::HELD_BY_WALL:
            return stayForWall();
        case Crawlers::Swap::THROUGH_PORTAL:
            return step(Crawlers::Step::SWAP_THROUGH_PORTAL, swap->with);
        case Crawlers::Swap::PLAIN:
            return step(Crawlers::Step::SWAP, swap->with);
        }
    }
    if (isInLastCell()) {
        return handleBottom();
    }
    // The check for matches may take the crawler itself, and then it must not walk: it is reported
    // as having acted, and its step ends here.
    FieldMatchChecker::checkThreeInLineMobile(false);
    if (destroyed() || removed() || blowed()) {
        turn().acted();
        return;
    }
    const auto walk = Crawlers::walkOf(records(), position());
    switch (walk.kind) {
    case Crawlers::Walk::HELD_BY_WALL:
        return stayForWall();
    case Crawlers::Walk::THROUGH_PORTAL:
        return step(Crawlers::Step::WALK_THROUGH_PORTAL, walk.to);
    case Crawlers::Walk::DOWN:
        break;
    }
    if (const auto cell = Crawlers::walkDown(records(), position())) {
        return step(Crawlers::Step::WALK, *cell);
    }
    // Something below stops it, or nothing below can take it: it stays, and the turn goes on.
    stay();
}

void BallGingermanMobile::stay() {
    turn().stepped();
    checkComplete();
}

// Answers the step at once, as stay does, but leaves checkComplete to the rules, with the shared
// clock that deinitialize cancels.
void BallGingermanMobile::stayForWall() {
    turn().stepped();
    Crawlers::stayForWall(shared().mainClock, checkComplete);
}

// The two marks serve different readers: the moved mark keeps other crawlers from taking this one,
// and _isStepping keeps swapBall from starting a swap action over the step's own. finishStep takes
// both off.
void BallGingermanMobile::markStepping() {
    setIsMoved(true);
    _isStepping = true;
    turn().stepped();
    TurnState::ofLevel().setState(GameStates::BUSY);
}

void BallGingermanMobile::step(Crawlers::Step::Kind kind, GridPoint to) {
    // Made on the first step and kept for the later ones.
    if (!_timeline) {
        _timeline.emplace(field(), *this);
    }
    Crawlers::carryOut({kind, position(), to, swapDuration()}, *_timeline, *this);
}

void BallGingermanMobile::setOff(const Crawlers::Step& step) {
    const bool isSwap = step.kind == Crawlers::Step::SWAP || step.kind == Crawlers::Step::SWAP_THROUGH_PORTAL;
    // The partner is picked up while the grid still has it on the target cell, before exchange. A
    // walk has none.
    _partner = isSwap ? field().balls[step.to] : nullptr;
    // A swap through a teleport counts as a step only from its middle, in pass; the other kinds do
    // so from the start.
    if (step.kind != Crawlers::Step::SWAP_THROUGH_PORTAL) {
        markStepping();
    }
    Clock& clock = field().animationClock();
    const double halfHeight = FieldConfig::ofGame()->cellSizeY / 2;
    // Remembered so that the fade in ends at the crawler's own opacity and not at a fixed 1.
    _ownAlpha = alpha();
    switch (step.kind) {
    // Nothing moves yet: changedPlaces slides both chips once the grid has changed.
    case Crawlers::Step::SWAP:
        return;
    case Crawlers::Step::SWAP_THROUGH_PORTAL:
        TurnState::ofLevel().countActive(+2);
        // Both are on their way from now on: no other crawler takes either while they fade out, before they change
        // places in the grid.
        setIsMoved(true);
        _partner->setIsMoved(true);
        _partnerAlpha = _partner->alpha();
        // With cells 80 high the partner's y grows by 40 and the crawler's shrinks by 40 while
        // both fade to nothing.
        clock.tween(_partner, step.leg(), Transitions::EASE_IN).animate("y", _partner->y() + halfHeight).fadeTo(0);
        clock.tween(this, step.leg(), Transitions::EASE_IN).animate("y", y() - halfHeight).fadeTo(0);
        return;
    case Crawlers::Step::WALK: {
        const Point corner = FieldConfig::ofGame()->cornerOf(step.to);
        clock.tween(this, step.seconds, Transitions::EASE_OUT).moveTo(corner.x, corner.y);
        return;
    }
    case Crawlers::Step::WALK_THROUGH_PORTAL:
        clock.tween(this, step.leg(), Transitions::EASE_OUT).animate("y", y() + halfHeight).fadeTo(0);
        return;
    }
}

void BallGingermanMobile::pass(const Crawlers::Step& step) {
    if (step.kind == Crawlers::Step::SWAP_THROUGH_PORTAL) {
        // The partner has faded out, so the mark that setOff put on it comes off; the crawler
        // stays marked until finishStep.
        _partner->setIsMoved(false);
        markStepping();
        return;
    }
    const Point corner = FieldConfig::ofGame()->cornerOf(step.to);
    // A walk through a teleport comes out from half a cell above its new place: with cells 80 high
    // and a corner at y 240, it starts at 200 and slides to 240 as it fades in.
    moveTo(corner.x, corner.y - FieldConfig::ofGame()->cellSizeY / 2);
    field()
        .animationClock()
        .tween(this, step.leg(), Transitions::EASE_OUT)
        .moveTo(corner.x, corner.y)
        .fadeTo(_ownAlpha);
}

// The grid and both chips' positions change together, since other code finds a chip through either
// one. It needs the _partner that setOff stored.
void BallGingermanMobile::exchange(GridPoint crawler, GridPoint other) {
    field().balls.set(other, this);
    field().balls.set(crawler, _partner);
    setPosition(other);
    _partner->setPosition(crawler);
}

void BallGingermanMobile::changedPlaces(const Crawlers::Step& step) {
    // The listener goes on before the slide starts, so that the end of the swap can't be missed;
    // onBallSwap takes it off again.
    bus().addEventListener(GameEvents::BALL_SWAPPED, callback(this, &BallGingermanMobile::onBallSwap));
    if (step.kind == Crawlers::Step::SWAP) {
        // The exchange empties _partner as it hands the chip over, so the crawler doesn't hold on
        // to it after the swap.
        TurnLoop::slide(std::exchange(_partner, nullptr), this, true, step.seconds, false);
        return;
    }
    const double halfHeight = FieldConfig::ofGame()->cellSizeY / 2;
    const Point ownCorner = FieldConfig::ofGame()->cornerOf(step.from);
    const Point theirCorner = FieldConfig::ofGame()->cornerOf(step.to);
    Clock& clock = field().animationClock();
    // Each chip starts half a cell off its new place, on the side that continues its fade out: the
    // partner comes from above and the crawler from below.
    _partner->moveTo(ownCorner.x, ownCorner.y - halfHeight);
    moveTo(theirCorner.x, theirCorner.y + halfHeight);
    clock.tween(_partner, step.leg(), Transitions::EASE_OUT).moveTo(ownCorner.x, ownCorner.y).fadeTo(_partnerAlpha);
    clock.tween(this, step.leg(), Transitions::EASE_OUT).moveTo(theirCorner.x, theirCorner.y).fadeTo(_ownAlpha);
}

void BallGingermanMobile::move(GridPoint to) {
    // Clears the old cell only while the crawler is still the one in it, so a chip that has taken
    // the cell since isn't wiped out.
    if (field().balls[position()] == this) {
        field().balls.set(position(), nullptr);
    }
    setPosition(to);
    field().balls.set(to, this);
}

void BallGingermanMobile::arrive(const Crawlers::Step& step) {
    if (step.kind != Crawlers::Step::SWAP_THROUGH_PORTAL) {
        return finishStep();
    }
    // Both arrive when the leg's time is up, whatever their views do.
    const Ref<BallMobile> partner = std::exchange(_partner, nullptr);
    // The partner goes first. If the count was 0 before the swap, it now falls from 2 to 1 and the
    // event names another chip, so onBallSwap ignores it; the crawler's own event then ends the
    // step.
    comeOut(partner);
    comeOut(this);
}

void BallGingermanMobile::onBallSwap(const Value& data) {
    // While chips are still active, only the crawler's own event ends the step; once none is, any
    // chip's event does.
    if (TurnState::ofLevel().activeBallsCount() != 0 && data["ball"].toObject<BallMobile>() != this) {
        return;
    }
    bus().removeEventListener(GameEvents::BALL_SWAPPED, callback(this, &BallGingermanMobile::onBallSwap));
    finishStep();
}

void BallGingermanMobile::finishStep() {
    // The marks come off before checkComplete, which shows the turn the crawlers' records.
    setIsMoved(false);
    _isStepping = false;
    SelectionMobile::remove();
    checkComplete();
}

bool BallGingermanMobile::isInLastCell() {
    const CellMobile* cell = context().level().field ? field().cells[position()].get() : nullptr;
    // More than a question: a cell with a teleportIn doesn't count as the last, whatever lies
    // below, and asking also takes the block off the crawler.
    if (cell && cell->teleportIn()) {
        setBlocked(false);
        return false;
    }
    return Crawlers::isAboveOnlyGaps(records(), position());
}

void BallGingermanMobile::handleBottom() {
    setIsMoved(false);
    // Set before initGameLoose, which for the easy kind removes the crawler at once.
    _isGameLose = true;
    turn().acted();
    checkComplete();
    initGameLoose();
}

void BallGingermanMobile::initGameLoose() {
    // After the move that met every goal, the settled turn wins the level, whatever the score: the crawler takes no
    // loss from it, waits at the bottom, and answers its step so that the turn settles.
    if (context().get<FieldRules>().isGameEnded()) {
        return stay();
    }
    context().get<FieldRules>().initializeGameLoose(false, false, true);
}

// The easy kind costs no level: at the bottom it only takes itself off the board.
void BallGingermanEasy::initGameLoose() {
    remove();
}

void BallGingermanEasy::blowDispatch() {
    // A crawler lost at the bottom announces its removal but no blow.
    if (!isGameLose()) {
        bus().dispatch(GameEvents::BALL_BLOWED, this);
    }
    bus().dispatch(GameEvents::BALL_REMOVED, this);
}

// Moving back after a play-on

void BallGingermanMobile::onAddMoves(const Value& data) {
    // The crawlers all hear the event, but only one at the bottom goes back, by as many steps as
    // there are added moves.
    if (context().level().field && isInLastCell()) {
        moveBack(data["moves"].toInt());
    }
}

// Climbs the column one simple chip per step, rows growing upwards. Gaps and chips of other types
// are passed over, while a blocker or an empty cell ends the climb. From row 0 with 3 steps,
// simple chips in rows 1, 2 and 4 and a special one in row 3, it reaches row 4; a blocker in row 3
// would keep it at row 2.
void BallGingermanMobile::moveBack(int steps) {
    const int column = position().x;
    int row = position().y;
    for (int step = 0; step < steps; ++step) {
        std::optional<int> found;
        for (int above = row + 1; above < field().balls.size(); ++above) {
            const GridPoint cell{column, above};
            if (isGap(cell)) {
                continue;
            }
            if (field().blockers[cell] || !field().balls[cell]) {
                break;
            }
            if (field().balls[cell]->type() == ChipTypes::SIMPLE) {
                found = above;
                break;
            }
        }
        if (!found) {
            break;
        }
        row = *found;
    }
    const int color = colorId();
    const GridPoint own = position();
    const auto plain = make<BallMobile>(color);
    // The crawler isn't moved: a plain chip of its colour takes its cell, and a new crawler
    // replaces the chip at the target. If the climb found nothing, the target is its own cell, and
    // the plain chip just put there is replaced in turn.
    CreateManager::replaceBall(plain, this, {}, true);
    const GridPoint target{column, row};
    if (const Ref<BallMobile> there = field().balls[target]) {
        CreateManager::replaceBall(make<BallGingermanMobile>(color), there, {}, true);
    }
    // A field left busy by the crawlers' turn would accept no play, so the turn is let go and the
    // field made idle; other states are left alone.
    if (TurnState::ofLevel().state() == GameStates::BUSY) {
        turn().letGo();
        TurnState::ofLevel().setState(GameStates::IDLE);
    }
    (void)own;
}

// Removal

void BallGingermanMobile::swapBall(bool forward, double seconds) {
    // During the crawler's own step the move action is already playing, so the swap action is left
    // out.
    if (_animation && !_isStepping) {
        if (forward) {
            _animation->actionSwap(true);
        } else {
            // The way back is shown only after the given seconds. The scope holds the call, so
            // destroy cancels it.
            _scope.hold(Clock::main().delayCall(callback(this,
                                                         [this] {
                                                             if (_animation) {
                                                                 _animation->actionSwap(false);
                                                             }
                                                         }),
                                                seconds));
        }
    }
    BallMobile::swapBall(forward, seconds);
}

void BallGingermanMobile::onSelect() {
    // Blocked input leaves out only the action; the base class still hears of the selection.
    if (!TurnState::ofLevel().inputBlocked() && _animation) {
        _animation->actionSwap(true);
    }
    BallMobile::onSelect();
}

void BallGingermanMobile::remove() {
    // The mark comes off before the check, so that the turn doesn't wait for a step from a crawler
    // that is leaving.
    setIsMoved(false);
    checkComplete();
    context().get<Sounds>().playSound("sound_spider_die");
    BallMobile::remove();
}

void BallGingermanMobile::animateRemove() {
    if (!context().level().field) {
        return;
    }
    requestBlowAnimation(std::string(CONFIG_NAME), colorId());
}

double BallGingermanMobile::removalSeconds() const {
    const double action = _animation ? _animation->removeLength() : 0;
    // Without an animation, or with one of no length, the fixed time is used.
    return action > 0 ? action : REMOVAL_SECONDS;
}

void BallGingermanMobile::removeView() {
    // The removal action plays only if the bones are what the chip shows; while the still picture
    // is up, the base class removes the view.
    if (_animation && _animation->removeLength() > 0 && _animation->isViewReady() && sprite() == _animation->view()) {
        _animation->actionRemove();
    } else {
        BallMobile::removeView();
    }
}

void BallGingermanMobile::onRemovalEnd() {
    // The crawler may have been destroyed before its removal ran out, and then there is nothing
    // left to end.
    if (!destroyed()) {
        BallMobile::onRemovalEnd();
    }
}

void BallGingermanMobile::destroy() {
    // A second call does nothing, so the steps below run once.
    if (destroyed()) {
        return;
    }
    _scope.cancel();
    if (_animation) {
        // Its copy sets off as its end ends, before it leaves the turn.
        leaveTheBoard();
        // The field is emptied before the release, so code that tests _animation from here on
        // finds none.
        std::exchange(_animation, nullptr)->release();
    }
    // Keeps the crawler alive to the end of the method, since the list's reference is dropped on
    // the next line.
    const Ref<BallGingermanMobile> self = this;
    std::erase(shared()._gingermans, self);
    checkComplete();
    BallMobile::destroy();
    checkComplete();
    bus().removeEventListener(GameEvents::GINGERMAN_ADD_MOVES, callback(this, &BallGingermanMobile::onAddMoves));
    // Still on if the crawler goes in the middle of a swap, before onBallSwap could take it off.
    bus().removeEventListener(GameEvents::BALL_SWAPPED, callback(this, &BallGingermanMobile::onBallSwap));
}

} // namespace skyrowan
