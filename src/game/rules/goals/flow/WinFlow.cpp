#include "game/rules/goals/flow/WinFlow.h"

#include "engine/core/Scope.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/board/BoardRecords.h"
#include "game/board/ScoresManager.h"
#include "game/board/TurnState.h"
#include "game/board/WinSequence.h"
#include "game/field/blockers/GlassMobile.h"
#include "game/field/match/FieldMatchChecker.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/player/AppUserModel.h"
#include "game/puzzle/JPManager.h"
#include "game/records/levelfiles/GameConfig.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/goals/GameActionsController.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/rules/goals/flow/BonusChipManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"

#include <algorithm>

namespace skyrowan {
namespace {

using Balls = FieldMobile::Balls;

constexpr double CONVERSION_SECONDS = 0.2;
constexpr double MATCH_CHECK_DELAY = 0.01;
constexpr int DEBUG_WIN_SCORE = 230000;
/// A chip that cannot be set off must not hold the win: a volley is waited for only so long.
constexpr double VOLLEY_CHECK_SECONDS = 2;
constexpr int MOST_CHECKS_OF_A_VOLLEY = 10;
/// The last sparks and their blasts are waited for before the result is taken, but not for ever.
constexpr double SETTLE_CHECK_SECONDS = 0.25;
constexpr int MOST_SETTLE_CHECKS = 40;

struct Win {
    bool hasBegun = false;
    /// The presentation has called back, and the request is not sent yet.
    bool isMessageShowed = false;
    bool isSequenceFinished = false;
    bool hasGivenUpSettling = false;
    int volleys = 0;
    /// On the main clock.
    double firstVolleyAt = 0;
    /// Tells a presentation that outlived its level from the next level's.
    int serial = 0;
    Scope pending;
    Scope volleyWatch;
};

Win& win() {
    return context().one<Win>();
}

EventDispatcher& bus() {
    return context().bus();
}

int moves() {
    return Main::userModel()->moves();
}

void later(Callback<> call, double seconds) {
    win().pending.hold(Clock::main().delayCall(std::move(call), seconds));
}

double getWinDelay() {
    const Value delay = Config::getAnimationConfig("GameTasksMobile")["winDelay"];
    return delay ? delay.toNumber() : 0;
}

/// Column by column, each from the bottom.
template <class Test>
Balls ballsThat(Test passes) {
    Balls found;
    if (const FieldMobile* field = context().level().field) {
        for (const GridPoint cell : field->balls.points()) {
            if (BallMobile* ball = field->balls[cell]; ball && passes(*ball)) {
                found.emplace_back(ball);
            }
        }
    }
    return found;
}

bool hasVolleyedEnough() {
    return WinSequence::hasVolleyedEnough(win().volleys, Clock::main().elapsedTime() - win().firstVolleyAt);
}

Balls pendingSpecials() {
    if (context().flags().isBonusLevel || hasVolleyedEnough()) {
        return {};
    }
    return ballsThat([](const BallMobile& ball) { return WinSequence::isLeftToFire(ball.record()); });
}

bool hasNotActivatedBoosters() {
    return !pendingSpecials().empty();
}

/// No spark in flight, no chip moving, no bomb going off: the score is final.
bool isFieldSettled() {
    const FieldMobile* field = context().level().field;
    return !field || (field->readyForCheckEndGame() && !context().level().bombBlowing);
}

/// The last sparks and blasts are waited for, unless that has taken too long.
bool canFinishGame() {
    return TurnState::ofLevel().state() == GameStates::IDLE && (isFieldSettled() || win().hasGivenUpSettling);
}

void watchSettling(int checksLeft) {
    const auto check = [checksLeft] {
        if (isFieldSettled() || checksLeft == 0) {
            win().hasGivenUpSettling = checksLeft == 0;
            WinFlow::onEndGame();
        } else {
            watchSettling(checksLeft - 1);
        }
    };
    win().volleyWatch.hold(Clock::main().delayCall(callback(check), SETTLE_CHECK_SECONDS));
}

void watchVolley(int checksLeft) {
    const auto check = [checksLeft] {
        const bool isQuiet = !context().level().field ||
                             (TurnState::ofLevel().activeBallsCount() == 0 && !context().level().bombBlowing);
        isQuiet || checksLeft == 0 ? WinFlow::onEndGame() : watchVolley(checksLeft - 1);
    };
    win().volleyWatch.hold(Clock::main().delayCall(callback(check), VOLLEY_CHECK_SECONDS));
}

/// The cascade that follows ends in `MOVE_END`, which brings the next step.
void activateBoosters(const Balls& specials) {
    if (win().volleys++ == 0) {
        win().firstVolleyAt = Clock::main().elapsedTime();
    }
    watchVolley(MOST_CHECKS_OF_A_VOLLEY);
    for (BallMobile* special : specials) {
        if (special->type() == ChipTypes::BOMB) {
            special->activate();
        } else {
            special->strikeOnBoard();
        }
    }
    later(callback([] { FieldMatchChecker::checkThreeInLineMobile(false, false); }), MATCH_CHECK_DELAY);
}

/// The balls whose places the moves left take, as the board orders them.
Balls getBallsForCandies(int count) {
    const Balls balls = ballsThat([](const BallMobile&) { return true; });
    std::vector<const Chip*> records;
    for (const Ref<BallMobile>& ball : balls) {
        records.push_back(&ball->record());
    }
    Balls targets;
    if (const FieldMobile* field = context().level().field) {
        for (const std::size_t index : WinSequence::candyOrder(records, field->board->glasses(), count)) {
            targets.push_back(balls[index]);
        }
    }
    return targets;
}

void checkEndGame() {
    bus().addEventListener(GameEvents::MOVE_END, callback(&WinFlow::onEndGame));
    WinFlow::onEndGame();
}

void sendCandy(const BallMobile& target) {
    const WinSequence::Candy candy = WinSequence::drawCandy(GameConfig::BALLS_COUNT);
    BonusChipManager::createCandy(candy.colorId, context().level().field->cells[target.position()], candy.type, true);
}

void makeCandies(Balls targets) {
    if (moves() <= 0 || hasNotActivatedBoosters()) {
        checkEndGame();
        return;
    }
    bus().removeEventListener(GameEvents::MOVE_END, callback(&WinFlow::onEndGame));
    Main::userModel()->setMoves(moves() - 1);
    // A listener of the move count may have closed the level.
    if (!context().level().field || !win().hasBegun) {
        return;
    }
    if (targets.empty()) {
        later(callback(&checkEndGame), CONVERSION_SECONDS);
        return;
    }
    sendCandy(*targets.front());
    targets.erase(targets.begin());
    later(callback([targets] { makeCandies(targets); }), CONVERSION_SECONDS);
}

/// Turns each move left into a striped chip, one after the other.
void resetMoves() {
    makeCandies(getBallsForCandies(moves()));
}

/// Met goals are worth a star, in the save as on the screen.
void ensureFirstStar() {
    const std::vector<int>& thresholds = context().flags().currentLevel->scores();
    const int firstStar = std::max(thresholds.empty() ? 0 : thresholds.front(), 1);
    if (!context().flags().isBonusLevel && ScoresManager::current() <= firstStar) {
        ScoresManager::setCurrent(toInt32(firstStar + 1.0));
    }
}

/// The result goes once the presentation has ended and the bonus has scored all it will.
void checkExitGame() {
    if (win().isSequenceFinished && std::exchange(win().isMessageShowed, false)) {
        ensureFirstStar();
        EndRequest::dummyEndGame();
    }
}

void checkEndGameAfterAnimation() {
    win().isMessageShowed = true;
    checkExitGame();
}

void initGameWin() {
    const int serial = win().serial;
    bus().dispatch(GameEvents::GAME_WIN, callback([serial] {
                       if (serial == win().serial) {
                           checkEndGameAfterAnimation();
                       }
                   }));
    if (serial == win().serial) {
        LevelGoals::disableAllTasks();
        WinFlow::initializeGameEnd();
    }
}

} // namespace

void WinFlow::initializeGameWin() {
    if (std::exchange(win().hasBegun, true)) {
        return;
    }
    GameActionsController::allTasksComplete();
    if (getWinDelay() > 0) {
        TurnState::ofLevel().setState(GameStates::BUSY);
    }
    afterWinDelay(&initGameWin);
}

void WinFlow::afterWinDelay(void (*call)()) {
    const double delay = getWinDelay();
    delay > 0 ? later(callback(call), delay) : call();
}

void WinFlow::initializeGameEnd() {
    win().hasBegun = true;
    GameTasksMobile::listenToExit(false);
    checkEndGame();
}

void WinFlow::onEndGame() {
    win().volleyWatch.cancel();
    context().level().endGameInitialized = true;
    TurnState::ofLevel().setState(GameStates::IDLE);
    const Balls specials = pendingSpecials();
    switch (WinSequence::next(!specials.empty(), hasMovesToReset(), canFinishGame())) {
    case WinSequence::VOLLEY:
        activateBoosters(specials);
        break;
    case WinSequence::TURN_MOVES:
        resetMoves();
        break;
    case WinSequence::SETTLE:
        watchSettling(MOST_SETTLE_CHECKS);
        break;
    case WinSequence::FINISH:
        win().isSequenceFinished = true;
        TurnState::ofLevel().setState(GameStates::BUSY);
        GameTasksMobile::removeListeners();
        checkExitGame();
        break;
    }
}

bool WinFlow::hasMovesToReset() {
    return moves() > 0 && !LevelGoals::isGameTask(TaskFlags::TASK_FLAG_TIME_MODE | TaskFlags::TASK_FLAG_JIGSAW);
}

void WinFlow::debugEndGame(bool win) {
    ScoresManager::setCurrent(win ? DEBUG_WIN_SCORE : 0);
    if (!win) {
        EndRequest::dummyEndGame();
    } else if (LevelGoals::isJigsawLevel()) {
        context().one<JPManager>().skipJigsawLevel();
    } else {
        initializeGameWin();
    }
}

void WinFlow::cancelWin() {
    Win& state = win();
    state.pending.cancel();
    state.volleyWatch.cancel();
    state.hasBegun = state.isMessageShowed = state.isSequenceFinished = state.hasGivenUpSettling = false;
    state.volleys = 0;
    ++state.serial;
    bus().removeEventListener(GameEvents::MOVE_END, callback(&onEndGame));
}

} // namespace skyrowan
