/*
 * Runs a chip that counts down with the player's moves and loses the level when the count runs
 * out. A successful swap arms the countdown, the next NEW_TURN_READY takes one move off, and at 0
 * the bomb explodes at once or waits on STATE_CHANGE until the board is idle. Exploding plays the
 * blow animation and then, after a configured delay, starts the loss. The settings and the moving
 * part's points are read into the context and shared by the bombs, while TimeBombs holds the
 * level's spawn supply. The view is a DialogView or a plain container with an image, so code that
 * needs animations checks which one it has.
 */
#include "game/field/chips/BallTimebombMobile.h"
#include "game/field/match/FieldRules.h"

#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/board/Bombs.h"
#include "game/board/SpawnTakers.h"
#include "game/board/Spawns.h"
#include "game/board/TimeBombs.h"
#include "game/board/TurnState.h"
#include "game/field/effects/GameChipBlowAnimationManager.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/field/model/CreationCellMobile.h"
#include "game/player/AppUserModel.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/assets/ImageManagerMobile.h"
#include "game/shell/display/TextFieldHelper.h"
#include "game/shell/sound/Sounds.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>

namespace skyrowan {

namespace {

constexpr auto CLIP_NAME = "timebomb";
constexpr auto EXPLOSION_ANIMATION = "BallTimebombMobile2";
// A fraction of the view's height: a view 80 high puts the default counter at 80 * 0.05 = 4.
constexpr double DEFAULT_COUNTER_Y = 0.05;

/// Where the moving part stands on each of its frames, as the game's view of a time bomb gives them.
struct MovingPart {
    // Fractions of the view's unscaled size, ordered from no moves left (first) to the full count
    // (last).
    std::vector<Point> points;
    // Kept apart from the list, so a view without points is not searched again for each new bomb.
    bool isRead = false;
};

/// The time bombs' animation settings as this game read them.
struct ReadSettings {
    Value entry;
};

const Value& config() {
    Value& entry = context().one<ReadSettings>().entry;
    // Once a map has been read it is kept for the whole context; until then each call asks Config
    // again.
    if (!entry.isMap()) {
        entry = Config::getAnimationConfig(BallTimebombMobile::CONFIG_NAME);
    }
    return entry;
}

EventDispatcher& bus() {
    return context().bus();
}

} // namespace

void BallTimebombMobile::initialize() {
    const auto& level = context().flags().currentLevel;
    const Value settings = level ? level->getSettingsForBlocker(MAP_KEY) : Value();
    const int every = settings["spawn"].toInt();
    // The spawn interval goes in twice, as the first and the last value; a negative "max" is
    // raised to 0.
    TimeBombs::ofLevel().supply = {every, std::max(settings["max"].toInt(), 0), every};
    // It joins the kinds that take spawned chips again, after those that joined since.
    SpawnTakers::ofGame().leave(&TimeBombs::takeSpawned);
    // Taken off before it is added below, so running this again for a new field leaves one
    // registration.
    bus().removeEventListener(GameEvents::NEW_TURN_READY, callback(onNewTurnReadyForSpawn));
    SpawnTakers::ofGame().join(&TimeBombs::takeSpawned);
    bus().addEventListener(GameEvents::NEW_TURN_READY, callback(onNewTurnReadyForSpawn));
}

void BallTimebombMobile::setIsBossCreated(bool value) {
    TimeBombs::ofLevel().isBossCreated = value;
}

void BallTimebombMobile::onNewTurnReadyForSpawn() {
    Spawns::moveSpent(TimeBombs::ofLevel().supply);
}

// One bomb

void BallTimebombMobile::construct(int colorId, bool) {
    // The order matters from here on: the view is picked by colour, the counter is looked up in or
    // added to the view, and setMovesLeft writes into the counter.
    BallMobile::construct(colorId, true);
    setClipName(CLIP_NAME);
    setMap(MAP_KEY);
    setType(ChipTypes::TIMEBOMB);
    setAnimationType(CONFIG_NAME);
    setTypeId(GOAL_KEY);
    createView();
    showSprite(_view);
    // Paired with leaves() in destroy, which keeps the level's count of standing bombs right.
    TimeBombs::ofLevel().joins();
    createCounter();
    const auto& level = context().flags().currentLevel;
    // The count starts at 0, so this first value is never lower than the old one and plays no
    // tick.
    setMovesLeft(level ? level->timebombTurns() : 0);
    setTaskAvailable();
    bus().addEventListener(GameEvents::SWAP_BALL_SUCCESS, callback(this, &BallTimebombMobile::onSwapSuccess));
    bus().addEventListener(GameEvents::NEW_TURN_READY, callback(this, &BallTimebombMobile::onNewTurnReady));
    bus().addEventListener(GameEvents::ADD_BOMB_TIME, callback(this, &BallTimebombMobile::onAddTime));
}

void BallTimebombMobile::createView() {
    const Value& params = config()["viewParams"];
    const std::string configName = params["configName"].toString();
    const std::string skinElement = params["skinElementName"].toString();
    // Without a skin element each colour has its own view: "bomb" with colour 3 asks for "bomb3".
    // With one, all colours share the view "bomb" and the skin tells them apart.
    const Value viewConfig =
        configName.empty()
            ? Value()
            : DialogView::configOf(skinElement.empty() ? configName + std::to_string(colorId()) : configName);
    // Without a view config the bomb is a centred picture. It sits in a container so that the
    // counter can be added over it and texture() can find it as child 0.
    if (!viewConfig.isMap()) {
        const auto container = make<Sprite>();
        const auto image = ImageManagerMobile::createImage(CLIP_NAME + std::to_string(colorId()));
        image->alignPivot();
        container->addChild(image);
        _view = container;
        return;
    }
    // The first bomb with a view config fills the shared list; the exchange marks it as read in
    // the same step, so later bombs do not append the points again.
    if (MovingPart& part = context().one<MovingPart>(); !std::exchange(part.isRead, true)) {
        for (const Value& point : viewConfig["movingPartPoints"].items()) {
            part.points.push_back({point["x"].toNumber(), point["y"].toNumber()});
        }
    }
    const auto view = make<DialogView>(viewConfig);
    if (const auto bones = skinElement.empty() ? nullptr : view->getAnimationByName(skinElement)) {
        bones->setSkin("color" + std::to_string(colorId()));
    }
    _movingPart = view->getDisplayByName("particles");
    view->checkAnimations();
    view->initalizeTweens();
    view->activateTweens();
    _view = view;
}

void BallTimebombMobile::createCounter() {
    // A counter laid out in the view's own config wins; the code below builds one only when there
    // is none.
    if (auto* view = as<DialogView>(_view)) {
        _bombTimeTF = view->getTextFieldByName("counter");
    }
    if (_bombTimeTF) {
        return;
    }
    // Measured in the view's own coordinates, because the text field becomes its child.
    const Rectangle bounds = _view->getBounds(_view);
    const Value& place = config()["counter"];
    // The settings are fractions of these bounds: with x 10, width 80 and counterTFX 0.25 the
    // field stands at 10 + 80 * 0.25 = 30.
    if (place.isMap()) {
        _bombTimeTF =
            TextFieldHelper::createTF(bounds.width * place["counterTFWidth"].toNumber(),
                                      bounds.height * place["counterTFHeight"].toNumber(), std::string(TEXT_FORMAT));
        _bombTimeTF->moveTo(bounds.x + bounds.width * place["counterTFX"].toNumber(),
                            bounds.y + bounds.height * place["counterTFY"].toNumber());
    } else {
        _bombTimeTF = TextFieldHelper::createTF(bounds.width, bounds.height, std::string(TEXT_FORMAT));
        _bombTimeTF->setPivotX(bounds.width / 2);
        _bombTimeTF->moveTo(_view->x(), bounds.height * DEFAULT_COUNTER_Y);
    }
    _bombTimeTF->setTouchable(false);
    if (auto* container = as<DisplayObjectContainer>(_view)) {
        container->addChild(_bombTimeTF);
    }
}

void BallTimebombMobile::setTaskAvailable() {
    const auto& level = context().flags().currentLevel;
    // Marks the task as available when the level's locker conditions name this goal, before the
    // base class does its own part.
    if (!isTaskAvailable() && level && level->lockerConditions().has(GOAL_KEY)) {
        setIsTaskAvailable(true);
    }
    BallMobile::setTaskAvailable();
}

void BallTimebombMobile::setMovesLeft(int value) {
    // Compared with the old count before it is overwritten, so only a falling count ticks; added
    // time is silent.
    if (value < _movesLeft && !context().level().endGameInitialized) {
        context().get<Sounds>().playSound("sound_timebomb_tick");
    }
    // Added time stops at the cap: 98 moves plus 5 gives 100, not 103.
    _movesLeft = std::clamp(value, 0, MOST_MOVES);
    if (_bombTimeTF) {
        _bombTimeTF->setText(std::to_string(_movesLeft));
    }
    if (auto* view = as<DialogView>(_view)) {
        if (const auto bones = view->getAnimationByName("bombAnim")) {
            bones->playOnce("move");
        }
    }
    placeMovingPart();
}

void BallTimebombMobile::placeMovingPart() {
    const auto& points = context().one<MovingPart>().points;
    auto* view = as<DialogView>(_view);
    // A plain picture has no moving part, and a view config may list no points; the count then
    // shows in the text alone.
    if (!_movingPart || points.empty() || !view) {
        return;
    }
    // A level without "tB" starts every bomb at 0: the spark then sits at the end of its fuse.
    const int turns = context().flags().currentLevel ? context().flags().currentLevel->timebombTurns() : 0;
    const int last = static_cast<int>(points.size()) - 1;
    // Maps the share of moves left onto the points. With 11 points and 20 turns, 10 moves left
    // give 10 * 10 / 20 = point 5; after added time, 30 moves would give 15 and are held at the
    // last point, 10.
    const int index = turns > 0 ? std::clamp(toInt32(last * _movesLeft / static_cast<double>(turns)), 0, last) : 0;
    _movingPart->moveTo(points[index].x * view->unscaledWidth(), points[index].y * view->unscaledHeight());
}

void BallTimebombMobile::onAddTime(const Value& moves) {
    setMovesLeft(_movesLeft + moves.toInt());
}

void BallTimebombMobile::onNewTurnReady() {
    // Leaving here keeps _canCountdown as it is, so a swap already made is still counted at the
    // next ready turn that gets through.
    if (context().level().endGameInitialized || !context().level().initialized || !stage()) {
        return;
    }
    // A ready turn without a successful swap before it costs no move, nor does one that comes
    // while bombs are animating.
    if (_canCountdown && !Bombs::ofLevel().isAnimating) {
        setMovesLeft(_movesLeft - 1);
    }
    // Tested even when nothing was taken off, so a bomb standing at 0 tries again on each ready
    // turn.
    if (_movesLeft == 0) {
        if (canExplodeNow()) {
            explode();
        } else if (!std::exchange(_isWaitingToExplode, true)) {
            // The flag lets repeated ready turns at 0 add this listener just once.
            bus().addEventListener(GameEvents::STATE_CHANGE, callback(this, &BallTimebombMobile::onStateChange));
        }
    }
    // Cleared even if the countdown was held back by an animation, so that swap is not charged
    // later.
    _canCountdown = false;
}

bool BallTimebombMobile::canExplodeNow() const {
    // The board must be waiting for a turn with no ball still active, and the bomb must not have
    // been struck already.
    return TurnState::ofLevel().state() == GameStates::READY_FOR_TURN && context().level().field &&
           TurnState::ofLevel().activeBallsCount() == 0 && !blowed();
}

void BallTimebombMobile::onStateChange() {
    // The listener stays on through state changes that do not fit and is dropped at the first one
    // that does.
    if (!canExplodeNow()) {
        return;
    }
    // Flag and listener go together before exploding: explode may still return early, and the bomb
    // must then be able to wait anew.
    _isWaitingToExplode = false;
    bus().removeEventListener(GameEvents::STATE_CHANGE, callback(this, &BallTimebombMobile::onStateChange));
    explode();
}

void BallTimebombMobile::explode() {
    // A bomb that reaches 0 does nothing when the game is already ending, when the player has no
    // moves left, or when guaranteedUsed() holds.
    if (context().level().endGameInitialized || Main::userModel()->moves() <= 0 ||
        context().get<FieldRules>().guaranteedUsed()) {
        return;
    }
    animateRemove();
    if (!context().get<FieldRules>().isAllTasksCompleted()) {
        context().get<Sounds>().playSound("sound_timebomb_explode");
    }
    const double delay = config()["blowDelay"].toNumber();
    // Written as a negation so that NaN, which fails every comparison, also takes the immediate
    // path.
    if (!(delay > 0)) {
        startLoss();
        return;
    }
    // The bomb's scope cancels this when the field is torn down first.
    _scope.hold(Clock::main().delayCall(callback(this, &BallTimebombMobile::startLoss), delay));
}

void BallTimebombMobile::startLoss() {
    if (!destroyed()) {
        context().get<FieldRules>().initializeGameLoose(false, true, false);
    }
}

void BallTimebombMobile::blow() {
    strikeOnBoard();
}

void BallTimebombMobile::showStruck() {
    animateRemove();
    // The strike's animation plays even while the game is ending; only its sound is held back.
    if (!context().level().endGameInitialized) {
        context().get<Sounds>().playSound("sound_timebomb_blow");
    }
}

void BallTimebombMobile::animateRemove() {
    if (!playBlowAnimation() || !context().level().field) {
        return;
    }
    // Tells a bomb that ran out from one that was struck. At 0 and not blown it plays the
    // explosion; struck with 3 moves left, or struck at 0, it plays the ordinary blast.
    const bool isExplosion = _movesLeft <= 0 && !context().level().endGameInitialized && !blowed();
    requestBlowAnimation(isExplosion ? EXPLOSION_ANIMATION : std::string(CONFIG_NAME), colorId());
}

void BallTimebombMobile::createIdleAnimation(const Value&) {
    if (auto* view = as<DialogView>(_view)) {
        if (const auto bones = view->getAnimationByName("bombAnim")) {
            bones->playOnce("idle");
        }
    }
}

void BallTimebombMobile::correctSize(double sideMargin) {
    BallMobile::correctSize(sideMargin);
    // The pivot is in unscaled units, so it is divided by the scale: 20 at scale 0.5 becomes 40.
    // The zero checks keep the division defined.
    if (auto* view = as<DialogView>(_view); view && view->scaleX() != 0 && view->scaleY() != 0) {
        view->setPivotX(view->pivotX() / view->scaleX());
        view->setPivotY(view->pivotY() / view->scaleY());
    }
}

Ref<Texture> BallTimebombMobile::texture() const {
    auto* container = as<DisplayObjectContainer>(_view);
    if (!container || container->numChildren() == 0) {
        return nullptr;
    }
    // The plain view answers with the picture it shows; a view whose first child is no image falls
    // back to the picture named by colour.
    if (auto* image = as<Image>(container->getChildAt(0))) {
        return image->texture();
    }
    return ImageManagerMobile::getTexture(CLIP_NAME + std::to_string(colorId()));
}

void BallTimebombMobile::destroy() {
    // A second call must stop here, or leaves() would be counted twice for one bomb.
    if (destroyed()) {
        return;
    }
    // Drops a loss that is still waiting out its blow delay.
    _scope.cancel();
    if (_bombTimeTF) {
        std::exchange(_bombTimeTF, nullptr)->removeFromParent(true);
    }
    BallMobile::destroy();
    TimeBombs::ofLevel().leaves();
    bus().removeEventListener(GameEvents::SWAP_BALL_SUCCESS, callback(this, &BallTimebombMobile::onSwapSuccess));
    bus().removeEventListener(GameEvents::NEW_TURN_READY, callback(this, &BallTimebombMobile::onNewTurnReady));
    bus().removeEventListener(GameEvents::ADD_BOMB_TIME, callback(this, &BallTimebombMobile::onAddTime));
    bus().removeEventListener(GameEvents::STATE_CHANGE, callback(this, &BallTimebombMobile::onStateChange));
    // Sent last, after leaves(), so listeners see the lowered count; the bomb they receive is
    // already destroyed.
    bus().dispatch(GameEvents::TIMEBOMB_REMOVED, this);
}

} // namespace skyrowan
