#include "game/rules/goals/GameTasksMobile.h"

#include "game/board/ScoresManager.h"
#include "game/board/TurnState.h"
#include "game/field/match/FieldMobile.h"
#include "game/player/AppUserModel.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/goals/GameActionsController.h"
#include "game/rules/goals/flow/AfterLevel.h"
#include "game/rules/goals/flow/LevelReturn.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/session/DeveloperData.h"
#include "game/session/GameEvents.h"
#include "game/session/GameLogData.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shop/ItemSaleHelper.h"
#include "game/shop/Shop.h"

namespace skyrowan {
namespace {

/// Whether the goals of the level in play are counted from its start.
struct FromStart {
    bool fromStart = true;
};

FromStart& countedFrom() {
    return context().one<FromStart>();
}

/// The key of the integration mode that restarts the level.
constexpr int RESTART_KEY = 114;

void setListener(EventName name, const Listener& listener, bool listens) {
    EventDispatcher& bus = context().bus();
    listens ? bus.addEventListener(name, listener) : bus.removeEventListener(name, listener);
}

/// The benchmark that the game in play runs, if any.
struct Benchmark {
    Ref<Object> manager;
};

Ref<Object>& benchmark() {
    return context().one<Benchmark>().manager;
}

/// A goal that a late blow met, after the field had been judged (a basket's fill that ends after the rest, while a swap
/// is tried and taken back), would wait for a move that nobody needs to make: the field is judged again when it is
/// ready for a turn with the goals met.
void onStateChange() {
    if (TurnState::ofLevel().state() == GameStates::READY_FOR_TURN && GameTasksMobile::isGameEnded()) {
        GameTasksMobile::checkGameStatus();
    }
}

void onExitButtonTriggered() {
    GameTasksMobile::exitGame();
}

void onOrientationChanged(const Value& data) {
    if (data["key"] == RESTART_KEY) {
        LevelReturn::restartGame();
        MobileRoot::instance().restartGame({});
    }
}

void forgetPendingRewards() {
    ItemSaleHelper::resetData();
    WinProgress::setLevelReward(nullptr);
    context().get<AfterLevel>().resetStartReward();
}

void startLevel() {
    GameTasksMobile::startLog();
    GameTasksMobile::allowEndRequest();
    Main::userModel()->setMovesAfterWin(0);
    context().get<Shop>().getShopItems({});
    GameTasksMobile::resetOldHistory();
    // A reward held back for a presentation that never ended it shows now, as the save holds it.
    Main::userModel()->releaseWithheldSoftCurrency();
    Main::userModel()->releaseHeldCoins();
    GameTasksMobile::buildGoals();
    context().flags().levelEasingBoughtPrice = 0;
    TurnState::ofLevel().setState(GameStates::BUSY);
    GameTasksMobile::showTaskAnimation();
}

bool isGameLost() {
    if (context().level().bombBlowing) {
        return false;
    }
    if (GameTasksMobile::isGameTask(TaskFlags::TASK_FLAG_TIME_MODE)) {
        return context().flags().currentLevel->time() <= 0;
    }
    return Main::userModel()->moves() <= 0;
}

/// A bonus level is played to its last move, for the score.
void judgeMetBonusLevel() {
    if (!GameTasksMobile::hasMovesToReset()) {
        LossFlow::hasThirdStarScore() ? GameTasksMobile::initializeGameWin()
                                      : GameTasksMobile::proceedBonusLevelAttempt();
        return;
    }
    AppUserModel& player = *Main::userModel();
    if (!GameTasksMobile::beginBonusPlayOn() && player.movesAfterWin() == 0) {
        player.setMovesAfterWin(player.moves());
    }
    GameActionsController::allTasksComplete();
    GameTasksMobile::afterWinDelay([] { context().bus().dispatch(GameEvents::ALL_TASKS_COMPLETE); });
}
} // namespace

void GameTasksMobile::setGameTask(LevelInfo* level, bool fromStart) {
    countedFrom().fromStart = fromStart;
    resetLoss(fromStart);
    context().level().initialized = false;
    forgetPendingRewards();
    initGameTasks(level->type(), fromStart);
    LevelReturn::stopWatchingDialogs();
    if (fromStart) {
        cancelWin();
        cancelBanner();
        startLevel();
    } else {
        ++gameLogData()->nP;
        onTaskAnimationEnd();
    }
    context().level().endGameInitialized = false;
    listenToTurns(true);
    listenToExit(true);
    if (!fromStart && context().flags().isBonusLevel) {
        TurnState::ofLevel().setState(GameStates::BUSY);
        checkGameStatus();
        TurnState::ofLevel().setState(GameStates::IDLE);
    }
    if (context().level().field) {
        context().level().field->moveEnd();
    }
    if (fromStart) {
        context().bus().dispatch(GameEvents::GAME_TASKS_INITIALIZED);
    }
}

void GameTasksMobile::checkGameStatus() {
    if (isAllTasksCompleted()) {
        context().flags().isBonusLevel ? judgeMetBonusLevel() : initializeGameWin();
        return;
    }
    // A helper charged by the moves that are gone has its strike first, and the field is judged again once the
    // strike has settled: the charge was earned, and the goals may be one strike from done.
    if (isGameLost() && !strikeChargedHelper()) {
        initializeGameLoose();
    }
}

void GameTasksMobile::onTimeElapsed() {
    if (TurnState::ofLevel().state() == GameStates::IDLE) {
        checkGameStatus();
    }
}

void GameTasksMobile::destroy() {
    BoosterMobile::deactivateAll();
    cancelLoss();
    cancelWin();
    cancelBanner();
    removeListeners();
    dropGoals();
}

void GameTasksMobile::initBenchmark() {
    benchmark() = context().get<DeveloperData>().armBenchmark(callback(&onEndGame));
}

void GameTasksMobile::listenToTurns(bool listens) {
    setListener(GameEvents::NEW_TURN_READY, callback(&checkGameStatus), listens);
    setListener(GameEvents::TASK_AUTO_COMPLETED, callback(&checkGameStatus), listens);
    setListener(GameEvents::STATE_CHANGE, callback(&onStateChange), listens);
    setListener(GameEvents::ORIENTATION_CHANGED, callback(&onOrientationChanged),
                listens && DebugSwitches::isIntegrationMode());
}

void GameTasksMobile::listenToExit(bool listens) {
    setListener(GameEvents::EXIT_GAME, callback(&onExitButtonTriggered), listens);
}

void GameTasksMobile::removeListeners() {
    setListener(GameEvents::MOVE_END, callback(&onEndGame), false);
    listenToTurns(false);
    listenToExit(false);
}

bool GameTasksMobile::fromStart() {
    return countedFrom().fromStart;
}

} // namespace skyrowan
