/*
 * Runs one visit to the level screen. Entering sets up the current level and announces it, takes a
 * life where one is due, and then connects the session's events to the view. While the level runs,
 * score changes are compared with the last score seen to find newly won stars, and a win is passed
 * on to the view's animation. Leaving undoes the listeners and ends the level's session. The win
 * listener is kept apart from the other ones, because it is dropped after a win and put back on
 * restart.
 */
#include "game/level/screen/GameState.h"

#include "engine/core/Error.h"
#include "foundation/Log.h"
#include "game/board/ScoresManager.h"
#include "game/level/screen/GameStateView.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/levels/OwedWins.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/BoosterEvent.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/GameLogData.h"
#include "game/session/TutorialGate.h"
#include "game/shell/BackButtonUtil.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/SettingsConfig.h"
#include "game/shell/assets/FullscreenMapAssets.h"
#include "game/shell/sound/Sounds.h"
#include "game/shop/SettingsManager.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/Dialogs.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// The chips, cells and blockers, which the board's first painting draws.
constexpr auto BOARD_ATLAS = "field";

constexpr int MAX_STARS = 3;

// A level without a saved result keeps the best score it already has.
void recallBestScore(LevelInfo& level) {
    Log::info(fmt::format("GameState | init | levelId={} realm={} episode={} levelType={}", level.id(),
                          context().flags().realm, level.episode(), level.levelType()));
    if (const auto result = Main::userModel()->getLevelFromHistory(level.id(), context().flags().realm)) {
        level.bestScore = toUint32(result->scores());
    }
}

/// The highest star whose threshold lies between the two scores, or 0. A score equal to it has not won it yet.
int starCrossed(const std::vector<int>& thresholds, int before, int now) {
    // Counting down makes one big jump report its highest star. With thresholds 100, 200 and 300,
    // a step from 50 to 250 fails at 300 and returns 2; star 1 is not reported separately. The
    // smaller of MAX_STARS and the list's length keeps the index in range for short lists.
    for (int star = std::min<int>(MAX_STARS, std::ssize(thresholds)); star > 0; --star) {
        if (before <= thresholds[star - 1] && thresholds[star - 1] < now) {
            return star;
        }
    }
    return 0;
}

void countManualBooster() {
    if (const auto log = GameTasksMobile::gameLogData()) {
        ++log->pB;
    }
}

} // namespace

void GameState::construct() {
    State::construct(ID);
    _view = make<GameStateView>();
    holdView(_view);
}

std::vector<std::string> GameState::startAtlasesDrawnAtOnce() const {
    return {BOARD_ATLAS};
}

// The order matters: old dialogs go first, and the start argument is checked before it is read as
// a level. A level that cannot be built leaves early, so it neither announces a start nor costs a
// life.
void GameState::init() {
    context().get<TutorialGate>().gameStateStart();
    context().get<Dialogs>().hideAllDialogs(true);
    context().get<Dialogs>().setState(ID);
    setIsInitialized(true);
    // Stars are counted from zero again, or the first score of this level would be compared with
    // the last one of the level before.
    _lastScores = 0;
    if (_arguments[0].isNull()) {
        throw Error("Invalid game data");
    }
    LevelHelper::updateCurrentLevel(_arguments[0]);
    if (const auto level = context().flags().currentLevel) {
        if (const auto problem = level->findBuildProblem()) {
            return AlertMobile::showMessage(*problem, callback([] { MobileRoot::instance().endGame(); }));
        }
        recallBestScore(*level);
    }
    context().bus().dispatch(GameEvents::LEVEL_START);
    context().flags().isNewLevelComplete = false;
    // The play that delivers an owed win was paid for with the life of the play that bought it.
    const auto key = context().flags().realmLevelKey();
    // Bonus levels and plays that deliver an owed win are free. Without a level key nothing can be
    // owed, so the life is taken. The count stops at 0 and does not turn negative.
    if (!context().flags().isBonusLevel && !(key && OwedWins::isOwed(*key))) {
        Main::userModel()->setLives(std::max(Main::userModel()->lives() - 1, 0), "playLevel");
    }
}

void GameState::restart(Callback<> onComplete) {
    // The win of the finished play has removed this listener, so it must be back before the level
    // starts over.
    listenForWin();
    State::restart(std::move(onComplete));
}

void GameState::onEnter() {
    init();
    BackButtonUtil::addCallback(callback(this, &GameState::onBackKey));
    SettingsConfig::Music() ? context().get<Sounds>().playMusic() : context().get<Sounds>().stopMusic();

    EventDispatcher& bus = context().bus();
    _scope.listen(bus, GameEvents::SCORES_COUNT_CHANGED, callback(this, &GameState::updateScores));
    _scope.listen(bus, GameEvents::MOVES_COUNT_CHANGE, callback(_view, &GameStateView::movesCountChange));
    _scope.listen(bus, BoosterEvent::BOOSTER_APPLIED, callback(_view, &GameStateView::boosterApplied));
    _scope.listen(bus, BoosterEvent::BOOSTER_USED_MANUAL, callback(&countManualBooster));
    listenForWin();
    FullscreenMapAssets::loadMapAssets();
}

void GameState::onExit() {
    // The callback is built anew here and has to match the one added on entering, with the same
    // object and method.
    BackButtonUtil::removeCallback(callback(this, &GameState::onBackKey));
    // This listener is not in the scope, so cancelling the scope would leave it on the bus.
    context().bus().removeEventListener(GameEvents::GAME_WIN, callback(this, &GameState::onWin));
    _scope.cancel();
    // The level has ended: its session goes with it.
    context().endLevel();
}

void GameState::listenForWin() {
    context().bus().addEventListener(GameEvents::GAME_WIN, callback(this, &GameState::onWin));
}

void GameState::onBackKey() {
    // The key may be pressed while another state is the current one; the quit question belongs to
    // this screen alone.
    if (MobileRoot::currentStateID() == ID) {
        SettingsManager::quitGame();
    }
}

void GameState::updateScores() {
    const auto level = context().flags().currentLevel;
    if (!level || level->scores().empty()) {
        return Log::warning("GameState - updateScores failed");
    }
    const int score = ScoresManager::current();
    // The last score must still be the old one here. It is replaced only after the comparison, so
    // a threshold that has been passed is not reported again at the next change.
    if (const int star = starCrossed(level->scores(), _lastScores, score)) {
        _view->starCollected(star);
        context().get<Sounds>().playSound("sound_star_reached");
    }
    _lastScores = score;
    _view->scoresChanged(score);
}

void GameState::onWin(const Value& onPresented) {
    // Removing the listener first makes a play's win count once, until a restart listens again. An
    // event without a callback shows no animation.
    context().bus().removeEventListener(GameEvents::GAME_WIN, callback(this, &GameState::onWin));
    if (onPresented.isCallback()) {
        _view->showWinAnimation(onPresented.to<Callback<>>());
    }
}

} // namespace skyrowan
