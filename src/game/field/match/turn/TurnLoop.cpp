/*
 * Drives a move through bus events, where each handler does one stage and sends the event that
 * starts the next. Handlers that end a stage first wait until the count of active balls is zero,
 * so many chips finishing give one step forward. The turn state shared through `TurnState` gates
 * the rest: setting it to idle leads to the delayed ready check, which runs a queue step or opens
 * the next turn. `_field` holds the selection, match matrix and combo that the stages pass along.
 */
#include "game/field/match/turn/TurnLoop.h"
#include "game/field/match/FieldRules.h"

#include "engine/core/ObjectIds.h"
#include "engine/time/Chance.h"
#include "engine/time/Timer.h"
#include "foundation/config/Config.h"
#include "game/board/Lines.h"
#include "game/board/Swap.h"
#include "game/board/TurnState.h"
#include "game/field/blockers/StaticBorderController.h"
#include "game/field/effects/GameChipDecoration.h"
#include "game/field/effects/GameChipTopDecoration.h"
#include "game/field/effects/SplashAnimation.h"
#include "game/field/match/AnimationMobile.h"
#include "game/field/match/CreateManager.h"
#include "game/field/match/FieldMatchChecker.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/match/SelectionMobile.h"
#include "game/field/match/SharedChipState.h"
#include "game/field/match/turn/IdleTurn.h"
#include "game/field/match/turn/QueueMediator.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/player/AppUserModel.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/FieldLog.h"
#include "game/session/GameEvents.h"
#include "game/session/TutorialGate.h"
#include "game/shell/Main.h"
#include "game/shell/sound/Sounds.h"

#include <algorithm>

namespace skyrowan {

namespace {

constexpr Milliseconds READY_CHECK_DELAY = 500;
constexpr int COMBO_SOUNDS = 9;
constexpr int LANDING_SOUNDS = 3;
constexpr auto BOOSTER_CANCELED = EventName{"boosterCanceled"};

void send(EventName name) {
    context().bus().dispatch(name);
}

void logAndSend(EventName name) {
    if (FieldLog::enabled) {
        FieldMobile::log(fmt::format("dispatchEvent:{}", name.text()));
    }
    send(name);
}

bool isTutorialShowing() {
    return context().get<TutorialGate>().isStepShowing();
}

void startSwapOf(BallMobile* ball, bool forward, double seconds) {
    TurnState::ofLevel().startSwap(ball->record());
    ball->swapBall(forward, seconds);
}

void endSwapOf(BallMobile* ball, bool forward, bool isTouch) {
    // The swap is ended before anything is sent, because `swapBall`, reached through
    // `BALL_SWAPPED_2`, reads the count of active balls. A swap taken back sends nothing.
    const bool isLast = TurnState::ofLevel().endSwap(ball->record(), forward);
    if (!forward) {
        return;
    }
    const Value data = Value::map({{"ball", ball}});
    if (isTouch && isLast) {
        context().bus().dispatch(GameEvents::BALL_SWAPPED_2, data);
    }
    context().bus().dispatch(GameEvents::BALL_SWAPPED_1, data);
    context().bus().dispatch(GameEvents::BALL_SWAPPED, data);
}

} // namespace

void TurnLoop::construct(FieldMobile* field, IdleTurn* idleTurn) {
    _field = field;
    _idleTurn = idleTurn;
    _walls = make<StaticBorderController>();
    _queue = make<QueueMediator>();
    _queue->init(context().bus());

    // Removed balls and blown blockers share a handler, since the fall must wait for both.
    const std::pair<EventName, void (TurnLoop::*)()> handlers[] = {
        {GameEvents::BALL_REMOVED, &TurnLoop::removeBall},
        {GameEvents::BLOCKER_BLOWED, &TurnLoop::removeBall},
        {GameEvents::ALL_BALLS_REMOVED, &TurnLoop::playFallBallsAnimation},
        {GameEvents::BALL_SWAPPED_2, &TurnLoop::swapBall},
        {GameEvents::ALL_BALLS_SWAPPED, &TurnLoop::swapBallsEnd},
        {GameEvents::ALL_BALLS_FELLDOWN, &TurnLoop::allBallsFeldown},
        {GameEvents::STATE_CHANGE, &TurnLoop::setPosibleMovesCheck},
        {BOOSTER_CANCELED, &TurnLoop::setPosibleMovesCheck},
    };
    for (const auto& [name, handler] : handlers) {
        _scope.listen(context().bus(), name, callback(this, handler));
    }
}

void TurnLoop::destroy() {
    // Listeners go first, so no event can reach a handler once the queue is gone.
    _scope.cancel();
    std::exchange(_queue, nullptr)->destroy();
    if (const auto splash = std::exchange(_splash, nullptr)) {
        splash->dispose();
    }
}

// The swap

bool TurnLoop::swapBalls(BallMobile* ball1, BallMobile* ball2, bool cancelSwap) {
    // These refusals come before any change, so a refused swap leaves hints and activation as they
    // were.
    if (context().get<FieldRules>().isBoosterActivated() || !_field->isSwapBallsAllowed ||
        _walls->isSwapBlocked(ball1->position(), ball2->position())) {
        return false;
    }
    _idleTurn->stopPulseHint(true);
    ball1->setActivated(false);
    ball2->setActivated(false);
    _field->returnAfterSwapBalls = cancelSwap;
    if (!ball1->position().isNeighbourOf(ball2->position())) {
        // The pending check was cancelled above, so this exit has to arm it again.
        _idleTurn->setShuffleTimeout();
        return false;
    }
    _field->selectedBall1 = ball1;
    _field->selectedBall2 = ball2;
    // The board has already changed when `Swap::STARTED` goes out; only the slide is still to be
    // seen.
    exchange(ball1, ball2, true);
    send(Swap::STARTED);
    TurnState::ofLevel().setState(GameStates::BUSY);
    context().bus().dispatch(Swap::MADE,
                             Value::map({{"ball1", ball1->record().toValue()}, {"ball2", ball2->record().toValue()}}));
    return true;
}

void TurnLoop::exchange(BallMobile* ball1, BallMobile* ball2, bool forward) {
    // The old cell is saved because the next line overwrites it. With balls at (2,3) and (3,3),
    // the first takes (3,3), the second takes the saved (2,3), and the grid is then written from
    // the new positions. A second call with the same balls restores the board.
    const GridPoint from = ball1->position();
    ball1->setPosition(ball2->position());
    ball2->setPosition(from);
    _field->balls.set(ball1->position(), ball1);
    _field->balls.set(ball2->position(), ball2);
    slide(ball1, ball2, forward, Swap::SECONDS, true);
}

void TurnLoop::slide(BallMobile* first, BallMobile* second, bool forward, double seconds, bool isTouch) {
    startSwapOf(first, forward, seconds);
    // One call ends the swap for both chips. It passes over the id that a call for each would take, so that what is
    // made after a swap keeps its id.
    ObjectIds::pass(1);
    startSwapOf(second, forward, seconds);
    // The strong reference keeps the second chip alive until the delayed call runs.
    const Ref<BallMobile> last = second;
    context().level().field->animationClock().delayCall(callback(first,
                                                                 [first, last, forward, isTouch] {
                                                                     endSwapOf(first, forward, isTouch);
                                                                     endSwapOf(last, forward, isTouch);
                                                                 }),
                                                        seconds);
}

void TurnLoop::swapBall() {
    if (TurnState::ofLevel().activeBallsCount() == 0) {
        // Rewinds the queue, so the settling after each swap begins with its first step again.
        _queue->reset();
        logAndSend(GameEvents::ALL_BALLS_SWAPPED);
    }
}

void TurnLoop::swapBallsEnd() {
    // Reading the flag also clears it, so only this swap is taken back. The board is restored at
    // once, and the match pass below therefore sees the old arrangement.
    if (std::exchange(_field->returnAfterSwapBalls, false)) {
        cancelSwapBalls();
    }
    FieldMatchChecker::checkThreeInLineMobile(true);
}

void TurnLoop::cancelSwapBalls() {
    if (!_field->isSwapBallsAllowed || !_field->selectedBall1 || !_field->selectedBall2) {
        return;
    }
    // A backward exchange sends no swap events, so it cannot lead back into `swapBallsEnd`. It
    // must precede `deselectBalls`, which drops both references.
    exchange(_field->selectedBall1, _field->selectedBall2, false);
    deselectBalls();
    send(Swap::TAKEN_BACK);
}

void TurnLoop::finishSwapBalls() {
    // The move is counted before the event goes out, so its listeners read the reduced number.
    SharedChipState::spendMove();
    Main::userModel()->setMoves(Main::userModel()->moves() - 1);
    send(GameEvents::SWAP_BALL_SUCCESS);
    removeBalls(true);
    deselectBalls();
}

void TurnLoop::deselectBalls() {
    SelectionMobile::remove();
    _field->selectedBall1.reset();
    _field->selectedBall2.reset();
}

// Removals and falls

void TurnLoop::removeBalls(bool fromSwapBalls) {
    // The combo grows by one for each wave until `moveEnd` clears it. Wave 1 plays `sound_combo1`,
    // and wave 12 is held at `sound_combo9`.
    context().get<Sounds>().playSound(fmt::format("sound_combo{}", std::clamp(++_field->combo, 1, COMBO_SOUNDS)));
    for (const GridPoint point : _field->balls.points()) {
        BallMobile* ball = _field->balls[point];
        // The matrix holds the colours of the match pass; a chip fires only if it is activated and
        // its colour still equals the entry for its cell.
        if (!ball || !ball->activated() || (*_field->matrix)[point] != ball->colorId()) {
            continue;
        }
        if (fromSwapBalls) {
            // Sent before the chip is struck, so listeners get its record ahead of the removal.
            context().bus().dispatch(Lines::TAKEN_BY_SWAP, ball->record());
        }
        if (ball->type() == ChipTypes::BOMB) {
            ball->remove();
        } else {
            ball->strikeOnBoard();
        }
    }
    // The field is about to move, so checks and idle animations stop here; `moveEnd` arms the
    // timers again.
    _idleTurn->clearShuffleTimer();
    _idleTurn->stopPeriodicAnimations();
    _field->runShiftField();
}

void TurnLoop::deleteBall(GridPoint position) {
    TurnState::ofLevel().setState(GameStates::BUSY);
    // A fresh matrix drops the marks of the last pass, so the struck ball's cell is the only one
    // marked when the checker runs.
    _field->matrix = std::make_shared<Grid<int>>(_field->balls.size());
    if (BallMobile* ball = _field->balls[position]) {
        FieldMatchChecker::matrix().set(position, ball->colorId());
        ball->strikeOnBoard();
        FieldMatchChecker::checkThreeInLineMobile(false, false, true);
    }
}

void TurnLoop::removeBall() {
    // Called for every removal, but only the one that leaves no ball active goes on. The end of
    // the queue arrives here too.
    if (TurnState::ofLevel().activeBallsCount() == 0) {
        logAndSend(GameEvents::ALL_BALLS_REMOVED);
    }
}

void TurnLoop::playFallBallsAnimation() {
    // The state changes before the event, so listeners to `START_FALLING` already find the field
    // falling.
    TurnState::ofLevel().setState(GameStates::FALLING);
    logAndSend(GameEvents::START_FALLING);
    _field->tryShiftField();
}

void TurnLoop::allBallsFeldown() {
    // One landing sound for a whole cascade; `moveEnd` clears the flag once nothing is active. A
    // draw of 0.5 gives 3 × 0.5 = 1.5, cut to 1, and so `sound_land2`.
    if (!std::exchange(_hasPlayedLanding, true)) {
        context().get<Sounds>().playSound(
            fmt::format("sound_land{}", 1 + toInt32(LANDING_SOUNDS * ShowChance::random())));
    }
    TurnState::ofLevel().setState(GameStates::IDLE);
    // This pass decides whether the fall made new matches, with the swap flag off.
    FieldMatchChecker::checkThreeInLineMobile(false);
}

// The end of a move

void TurnLoop::moveEnd(double ballsRemovedCount) {
    // A count of 0 keeps the running total gathered by `countRemovedBall`.
    if (ballsRemovedCount > 0) {
        _ballsRemovedCount = ballsRemovedCount;
    }
    if (!_field->animationPlaying) {
        CreateManager::fieldCameToRest();
        // A field already ready for a turn keeps that state; going back to idle would end the
        // player's turn.
        if (TurnState::ofLevel().state() != GameStates::READY_FOR_TURN) {
            TurnState::ofLevel().setState(GameStates::IDLE);
        }
        // While ingredients are still to be removed, the move is not announced as ended.
        if (!context().get<FieldRules>().hasIngradientsToRemove()) {
            send(GameEvents::MOVE_END_2);
            send(GameEvents::MOVE_END_1);
            send(GameEvents::MOVE_END);
        }
    }
    if (TurnState::ofLevel().activeBallsCount() == 0) {
        _hasPlayedLanding = false;
    }
    // Taking the count also clears it, so a later settle of the same move does not show the same
    // combo again.
    showComboText(
        SplashAnimation::getComboIndex(context().flags().currentLevel->id(), std::exchange(_ballsRemovedCount, 0)));
    setCorrectBallsLayers();
    setCorrectDirectionsLayers();
    _idleTurn->restartTimers();
    _idleTurn->stopPeriodicAnimations();
    _field->combo = 0;
}

void TurnLoop::showComboText(int index) {
    // A negative index means no combo. The queue is empty after `destroy`, so this test also keeps
    // a new splash from being made then.
    if (index < 0 || !_queue || context().level().endGameInitialized || isTutorialShowing()) {
        return;
    }
    if (const Value voices = Config::getSoundConfig("Game")["voice"]; voices.size() > 0) {
        // Higher combos repeat the last voice: with 4 voices, index 6 plays voice 3.
        context().get<Sounds>().playSound(voices[std::min<std::size_t>(index, voices.size() - 1)].toString());
    }
    // Made on first use and then reused, so later combos replay the same view.
    if (!_splash) {
        _splash = AnimationMobile::getGameObjectAnimation("splash");
        if (_splash && _field->splashLayer) {
            _field->splashLayer->addChild(_splash->view());
        }
    }
    if (auto* splash = as<SplashAnimation>(_splash)) {
        splash->playCombo(index);
    }
}

void TurnLoop::setCorrectBallsLayers() {
    // Loops over a copy, because removing a decoration may change the shared list. A chip that has
    // no parent is passed over and its decoration stays where it is.
    for (const auto& decoration : std::vector(GameChipDecoration::decorations())) {
        const GameChip* chip = decoration->chip();
        if (!chip) {
            decoration->remove();
        } else if (chip->parent()) {
            decoration->moveTo(chip->x(), chip->y());
            _field->layerBallsDecorations->addChild(decoration);
        }
    }
}

void TurnLoop::setCorrectDirectionsLayers() {
    // A copy again, for the same reason.
    for (const auto& direction : std::vector(GameChipTopDecoration::directions())) {
        if (GameChip* chip = direction->chip()) {
            chip->setLayer();
        } else {
            direction->remove();
        }
    }
}

// The next turn

void TurnLoop::setPosibleMovesCheck() {
    const bool isIdle = TurnState::ofLevel().state() == GameStates::IDLE;
    const bool isQuiet = TurnState::ofLevel().activeBallsCount() == 0;
    const bool goesOn = !context().level().endGameInitialized;
    if (isIdle && isQuiet && goesOn) {
        // Each quiet change restarts the wait, so only the last one counts: changes at 0 and 300
        // ms give one check at 800 ms. A change to a busy state does not cancel the timer, which
        // is why `checkReadyForTurn` tests everything again.
        if (_readyCheck) {
            _readyCheck->cancel();
        }
        _readyCheck = &_scope.hold(Timer::after(READY_CHECK_DELAY, callback(this, &TurnLoop::checkReadyForTurn)));
    } else {
        FieldMobile::log("FieldMobile|checkReadyForTurn fail|reason", isIdle, isQuiet, goesOn);
    }
    if (TurnState::ofLevel().state() == GameStates::READY_FOR_TURN) {
        // `begin` and `end` follow every state change, so hints and the move check run only while
        // the player may act.
        _idleTurn->begin();
    } else {
        _idleTurn->end();
    }
}

void TurnLoop::checkReadyForTurn() {
    const bool isIdle = TurnState::ofLevel().state() == GameStates::IDLE;
    const bool isQuiet = TurnState::ofLevel().activeBallsCount() == 0;
    // The boss is asked only now, when the delay is over, and can still hold back the turn.
    const bool bossRests = !context().get<FieldRules>().bossReady();
    const bool goesOn = !context().level().endGameInitialized;
    if (!(isIdle && isQuiet && bossRests && goesOn)) {
        Log::info("FieldMobile|NEW_TURN_READY fail|reason", isIdle, isQuiet, bossRests, goesOn);
        return;
    }
    // A started step takes over: its end leads through a fall back to idle and to another check.
    // The search for moves therefore waits until the queue has no step left.
    if (!_queue || _queue->doNext()) {
        return;
    }
    if (_field->checkPossibleMoves()) {
        readyTurnWithMove();
    } else {
        readyTurnWithoutMove();
    }
}

void TurnLoop::readyTurnWithMove() {
    // The goals judge the level at this event.
    send(GameEvents::NEW_TURN_READY);
    // What the judging set going (a helper's strike once the moves are out) keeps the field from the player.
    if (!context().get<FieldRules>().isGameEnded() && TurnState::ofLevel().state() == GameStates::IDLE) {
        TurnState::ofLevel().setState(GameStates::READY_FOR_TURN);
        Log::info("FieldMobile|NEW_TURN_READY pm");
        setCorrectBallsLayers();
    }
}

void TurnLoop::readyTurnWithoutMove() {
    if (context().get<FieldRules>().isGameEnded()) {
        // A level that is won needs no reshuffle, and no turn will come to judge it.
        context().get<FieldRules>().checkGameStatus();
        return;
    }
    // The reshuffle is not made here. The timer armed below reaches `IdleTurn::checkShuffling` a
    // second later, and that acts only in this state, so the state must be set.
    TurnState::ofLevel().setState(GameStates::READY_FOR_TURN);
    Log::info("FieldMobile|NEW_TURN_READY");
    _idleTurn->setShuffleTimeout();
}

} // namespace skyrowan
