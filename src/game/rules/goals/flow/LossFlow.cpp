/*
 * Decides what happens when a running level is about to be lost or quit. `initializeGameLoose`
 * filters the report, stores its reason and chooses a booster; a booster in stock resumes the
 * level at once, otherwise a dialog opens. The dialog's answer arrives in
 * `gameLoosePopupCallback`, which ends the game, resumes it through `PlayOnBooster`, or opens the
 * offer again. A bonus level whose goals are met has a parallel pair, `proceedBonusLevelAttempt`
 * and `bonusLevelBuyMovesPopupCallback`, where declining means a win. Both pairs share the
 * context's `Loss` record, which `resetLoss` clears.
 */
#include "game/rules/goals/flow/LossFlow.h"

#include "engine/core/Scope.h"
#include "engine/time/Clock.h"
#include "game/board/ScoresManager.h"
#include "game/player/AppUserModel.h"
#include "game/player/PlayerStatData.h"
#include "game/player/PlayerStats.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/RulesRealms.h"
#include "game/rules/boosters/AddMovesBoosters.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/rules/goals/flow/AfterLevel.h"
#include "game/rules/goals/flow/PlayOnBooster.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/GameLogData.h"
#include "game/shell/Main.h"
#include "game/tracking/TessaryManager.h"

namespace skyrowan {
namespace {

constexpr int MOVES_FOR_A_VIDEO = 3;

struct Reason {
    bool fromExitButton = false;
    bool fromTimebomb = false;
    bool fromGingerman = false;
};

// The loss in progress. `isBeingHandled` makes further reports bounce off while one is open, and
// `pending` holds the delayed reopening of an offer so that `cancelLoss` can drop it.
struct Loss {
    Reason reason;
    bool isBeingHandled = false;
    bool isProceedingBonusLevel = false;
    Ref<BoosterMobile> booster;
    Scope pending;
};

Loss& loss() {
    return context().one<Loss>();
}

void resume() {
    GameTasksMobile::setGameTask(context().flags().currentLevel, false);
}

// Takes everything from the stored record and has no parameters, so `offerAgain` can call it later
// and the dialog returns with the same reason.
void showOffer() {
    const auto [fromExitButton, fromTimebomb, fromGingerman] = loss().reason;
    const auto handler = callback(&LossFlow::gameLoosePopupCallback);
    if (context().flags().isBonusLevel) {
        context().get<RulesRealms>().showBonusLevelFailedIngame(handler, fromExitButton, fromTimebomb, fromGingerman,
                                                                false);
    } else {
        context().get<AfterLevel>().showLevelFailedIngame(handler, fromExitButton, fromTimebomb, fromGingerman);
    }
}

/// In the next step, when the dialog that has just answered is gone.
void offerAgain(void (*offer)()) {
    loss().pending.hold(Clock::main().delayCall(callback(offer), 0));
}

void preparePlayOn(bool fromTimebomb) {
    GameTasksMobile::removeListeners();
    PlayCounters::gameLogData()->r =
        fromTimebomb ? GameLogData::LOOSE_REASON_TIMEBOMB : GameLogData::LOOSE_REASON_NO_MOVES;
    loss().booster = PlayOnBooster::choose(fromTimebomb);
}

} // namespace

void LossFlow::initializeGameLoose(bool fromExitButton, bool fromTimebomb, bool fromGingerman) {
    Loss& state = loss();
    if (!fromExitButton) {
        context().one<TessaryManager>().offer().checker().lose();
    }
    // Quitting during a bonus level's play-on has to pass the filter below, although its goals are
    // met and would otherwise count as beyond losing.
    const bool leavesBonusPlayOn = state.isProceedingBonusLevel && fromExitButton;
    // Met goals alone do not prevent a loss; the third star's score is needed as well, or an end
    // sequence that has begun.
    const bool isBeyondLosing =
        context().level().endGameInitialized || (LevelGoals::isAllTasksCompleted() && hasThirdStarScore());
    if (!leavesBonusPlayOn && (state.isBeingHandled || isBeyondLosing)) {
        return;
    }
    // False for a quit out of the bonus play-on. The dialog's answer is still accepted then,
    // because `gameLoosePopupCallback` also lets a quit through.
    state.isBeingHandled = !leavesBonusPlayOn;
    state.reason = {fromExitButton, fromTimebomb, fromGingerman};
    if (fromExitButton) {
        // A field without a move arrives with all three flags set, so it takes this branch too: it
        // is logged with its own reason, and no booster is chosen for it.
        PlayCounters::gameLogData()->r =
            fromTimebomb && fromGingerman ? GameLogData::LOOSE_REASON_NO_MATCHES : GameLogData::LOOSE_REASON_USER_EXIT;
    } else {
        preparePlayOn(fromTimebomb);
        // A play-on already paid for is used without asking, and no dialog opens.
        if (PlayOnBooster::playOnWithStock(state.booster)) {
            return;
        }
    }
    showOffer();
}

void LossFlow::gameLoosePopupCallback(bool proceedGame, bool isInvite, bool isBoosterBought, bool guarantedBought,
                                      int boosterId) {
    if (!proceedGame) {
        EndRequest::dummyEndGame(true);
        return;
    }
    Loss& state = loss();
    // A video has resumed the level already, or the level has ended beneath the dialog.
    if ((!state.isBeingHandled && !state.reason.fromExitButton) || context().level().endGameInitialized) {
        return;
    }
    // The booster chosen at the loss is kept unless the dialog names another one that was bought.
    // With id 0 and a booster chosen, for example, the chosen one stays.
    if (!state.booster || (boosterId > 0 && !isInvite && isBoosterBought)) {
        state.booster = BoosterMobile::getBoosterByType(boosterId);
    }
    if (!state.booster) {
        // Nothing to activate, as after a quit that was called off: the level goes on as it was.
        resume();
    } else if (!PlayOnBooster::playOn(state.booster, {isInvite, isBoosterBought, guarantedBought})) {
        offerAgain(&showOffer);
    }
}

void LossFlow::proceedBonusLevelAttempt() {
    PlayCounters::gameLogData()->r = GameLogData::LOOSE_REASON_NO_MOVES;
    loss().booster = context().get<RulesRealms>().bonusLevelProceedBooster();
    if (PlayOnBooster::playOnWithStock(loss().booster)) {
        return;
    }
    // Turns go unheard while the offer is open. The answer's callback listens again if play goes
    // on; if the offer has to reopen, this line switches listening off once more.
    GameTasksMobile::listenToTurns(false);
    context().get<RulesRealms>().showBonusLevelFailedIngame(callback(&bonusLevelBuyMovesPopupCallback), false, false,
                                                            false, true);
}

void LossFlow::bonusLevelBuyMovesPopupCallback(bool proceedGame, bool isInvite, bool isBoosterBought,
                                               bool guarantedBought) {
    if (!proceedGame) {
        // Declining costs nothing: the goals were met before this offer, so the level is finished
        // as won.
        WinFlow::initializeGameWin();
        return;
    }
    GameTasksMobile::listenToTurns(true);
    if (!loss().booster) {
        resume();
    } else if (!PlayOnBooster::playOn(loss().booster, {isInvite, isBoosterBought, guarantedBought})) {
        offerAgain(&proceedBonusLevelAttempt);
    }
}

void LossFlow::proceedFromAd() {
    // The moves are raised before the level resumes: from 0 moves left, it continues with 3.
    Main::userModel()->setMoves(Main::userModel()->moves() + MOVES_FOR_A_VIDEO);
    resume();
    if (const auto key = context().flags().realmLevelKey()) {
        context().get<PlayerStats>().changePlayerStats(
            {"proceedFromAdLevels"}, [&](PlayerStatData& stats) { stats.proceedFromAdLevels[*key] = true; });
    }
}

bool LossFlow::isProceededFromAd() {
    const auto key = context().flags().realmLevelKey();
    // A level without a key has no record to look up and counts as not yet continued by a video.
    return key && context().get<PlayerStats>().getPlayerStatsData({"proceedFromAdLevels"})->proceedFromAdLevels[*key];
}

BoosterMobile* LossFlow::proceedingBooster() {
    return loss().booster;
}

int LossFlow::preferredProceedingBoosterId() {
    return PlayOnBooster::preferredId();
}

bool LossFlow::fromExitButton() {
    return loss().reason.fromExitButton;
}

bool LossFlow::beginBonusPlayOn() {
    // The first call since the last reset returns false and sets the flag; later calls return
    // true.
    return std::exchange(loss().isProceedingBonusLevel, true);
}

bool LossFlow::hasThirdStarScore() {
    const std::vector<int>& thresholds = context().flags().currentLevel->scores();
    // With thresholds of 100, 200 and 300, a score of 299 fails and 300 passes. A level with fewer
    // than three thresholds can never pass, so its loss is not filtered out on this ground.
    return thresholds.size() >= 3 && ScoresManager::current() >= thresholds[2];
}

void LossFlow::resetLoss(bool fromStart) {
    Loss& state = loss();
    state.reason = {};
    state.isBeingHandled = false;
    state.isProceedingBonusLevel = false;
    state.booster = nullptr;
    // These outlast a single loss: a reset without `fromStart` keeps the preferred booster and the
    // mark of a guaranteed win.
    if (fromStart) {
        PlayOnBooster::forgetPreferred();
        lossAsks().guaranteedUsed = false;
        PlayOnBooster::awaitOwedWin();
    }
}

// Stops what is still waiting but leaves the reason in place, so `fromExitButton` still answers
// when the level is being left.
void LossFlow::cancelLoss() {
    loss().pending.cancel();
    PlayOnBooster::cancel();
    lossAsks().isFriendAsked = false;
}

LossFlow::LossAsks& LossFlow::lossAsks() {
    return context().one<LossAsks>();
}

} // namespace skyrowan
