/*
 * Carries a finished level from its result to the map, by one of two paths. The direct path plays
 * the stop effects, ends the game state and then runs the callback for a win or a loss. The other
 * path, through `restartGame`, runs that callback at once while the level stays on screen, and
 * leaves only when `onDialogHide` sees the last result dialog close. Since the two moments lie
 * apart, `afterWin` and `afterLoss` first store the result in the context's `Return` record, which
 * `leaveAfterResult` reads.
 */
#include "game/rules/goals/flow/LevelReturn.h"

#include "game/ads/Ads.h"
#include "game/ads/PromotionManager.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/RulesRealms.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/rules/goals/flow/AfterLevel.h"
#include "game/session/Context.h"
#include "game/session/GameLogData.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/states/StateView.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shop/BillingManager.h"
#include "game/shop/OfferManager.h"
#include "game/tracking/TessaryManager.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {
namespace {

/// Whether the level that the game in play leaves was won.
struct Return {
    /// The result of the level whose result dialogs are over the screen.
    bool wasWon = false;
};

Return& levelReturn() {
    return context().one<Return>();
}

// Asked twice on the way out: by `afterLoss` to choose the path, and by `leadsToAnotherPlay` when
// a failure dialog closes. Lives can run out in between, so the second answer may differ from the
// first.
bool canRestartGame() {
    return !LossFlow::fromExitButton() && Main::userModel()->lives() > 0 && !context().flags().isBonusLevel &&
           !LevelReturn::isEpisodeOutdated(context().flags().effectiveRealm());
}

void leaveLevel(const Callback<>& onStopped, bool afterLoss) {
    MobileRoot::instance().endGame(onStopped);
    if (afterLoss) {
        context().one<OfferManager>().showAfterLoose(LevelHelper::getLastAvailableLevelId(Realms::REGULAR));
        context().one<PromotionManager>().onLevelFaied();
    }
    Main::userModel()->setIsInGameNow(false);
}

void clearLevelKind() {
    context().flags().isBonusLevel = false;
    context().flags().isOptionalLevel = false;
}

// Clears the flag that led here, so that the next win does not save the same statistic again.
void markFirstPlayTracked() {
    context().flags().isUnicCondition = false;
    const Ref<AppStatData> stats = ApplicationDataManager::getAppStatsData();
    stats->isFirstPlayTracked = true;
    ApplicationDataManager::saveAppStatsData(stats);
}

void gameStateStoppedWinCallback() {
    context().flags().chosenBoosters.clear();
    // The queue is built while the level's kind and realm still stand; the steps at the end of
    // this function reset both.
    context().get<AfterLevel>().updateDialogsQueue(context().flags().effectiveRealm());
    if (context().flags().isUnicCondition) {
        markFirstPlayTracked();
    }
    context().get<Ads>().showInterstitial("level_completed");
    clearLevelKind();
    Realms::updateBackgroundRealm(std::nullopt);
}

/// None for an episode that has run out.
Ref<DialogMobile> failureDialogFor(const std::string& realm) {
    const bool isRegular = Realms::isRegular(realm);
    // A regular realm is not asked about running out, so it gets a dialog in every case that
    // reaches the calls below.
    if (!isRegular && LevelReturn::isEpisodeOutdated(realm)) {
        return nullptr;
    }
    if (LevelGoals::isJigsawLevel() && !Realms::isBackgroundEpisodeServer(realm)) {
        return context().get<AfterLevel>().makeLevelFailedJigsaw(context().flags().isOptionalLevel);
    }
    return context().get<AfterLevel>().makeLevelFailed(
        realm,
        LevelGoals::isSoftCurrencyLevel() && LevelGoals::isLevelLul(context().flags().currentLevel->id(), realm));
}

void showLevelFailedOffer() {
    context().one<TessaryManager>().offer().showLevelFailed();
}

// `restart` is true when `restartGame` calls this with the level still on screen, and false once
// the game state has ended. Just the second case resets the background realm here.
void gameStateStoppedLooseCallback(bool restart) {
    if (context().flags().isBonusLevel) {
        context().get<RulesRealms>().showBonusLevelFailedWithRetry();
    } else if (const Ref<DialogMobile> dialog = failureDialogFor(context().flags().effectiveRealm())) {
        context().get<Dialogs>().addDialog(dialog);
    }
    // While the level is still on screen the offer is held back; `onDelayedEndGameLose` shows it
    // after the dialogs. A quit gets no offer here.
    if (!MobileRoot::isInGameState() && !LossFlow::fromExitButton()) {
        showLevelFailedOffer();
    }
    context().get<Ads>().showInterstitial("level_failed");
    // Must follow the choice of the dialog above, which reads both flags: cleared earlier, a lost
    // bonus level would get the ordinary failure dialog.
    clearLevelKind();
    if (!restart) {
        Realms::updateBackgroundRealm(std::nullopt);
    }
    context().get<Dialogs>().showDialogsQueue();
}

/// Some of these show the start dialog as they answer.
bool leadsToAnotherPlay(DialogMobile& dialog) {
    if (context().get<AfterLevel>().isStartDialogPlayed(dialog)) {
        return true;
    }
    if (context().get<AfterLevel>().asksForAnotherPlay(dialog)) {
        return context().get<AfterLevel>().showLevelStartDialogOfMapLevel();
    }
    // With no life left, for example, the in-game failure dialog cannot lead to another play, and
    // its closing takes the player to the map.
    return context().get<AfterLevel>().isLevelFailedIngame(dialog) && canRestartGame();
}

void onDelayedEndGameLose() {
    showLevelFailedOffer();
}

/// By the result itself: when the last dialog closes, the goals no longer tell a won level from a lost one.
void leaveAfterResult() {
    if (levelReturn().wasWon) {
        // The win callback has already run inside `restartGame`, so an empty callback is passed
        // here.
        context().flags().forceMoveAvatar = true;
        leaveLevel({}, false);
    } else {
        leaveLevel(callback(&onDelayedEndGameLose), true);
    }
}

void onDialogHide(DialogMobile* dialog) {
    Dialogs& dialogs = context().get<Dialogs>();
    // The order matters: `leadsToAnotherPlay` can open a start dialog, so it is asked just for the
    // current dialog, and the count is taken after it. The closing dialog itself still counts as
    // one, hence the comparison with 1.
    if (!dialog || dialog != dialogs.currentDialog() || leadsToAnotherPlay(*dialog) || dialogs.dialogsCount() > 1) {
        return;
    }
    // Watching ends before the effects start, so that a dialog hidden while they play cannot begin
    // a second departure.
    LevelReturn::stopWatchingDialogs();
    LevelReturn::playStopEffects(callback(&leaveAfterResult));
}

} // namespace

void LevelReturn::afterWin(bool goesToMap) {
    levelReturn().wasWon = true;
    if (goesToMap) {
        playStopEffects(callback([] { leaveLevel(callback(&gameStateStoppedWinCallback), false); }));
    } else {
        restartGame(callback(&gameStateStoppedWinCallback));
    }
}

void LevelReturn::afterLoss() {
    levelReturn().wasWon = false;
    // Out of moves with two lives left in an ordinary level whose episode still runs, the dialogs
    // open over the level. With no life left, the game state ends first and they open after it.
    if (canRestartGame()) {
        restartGame(callback(&gameStateStoppedLooseCallback));
    } else {
        playStopEffects(callback([] { leaveLevel(callback([] { gameStateStoppedLooseCallback(false); }), true); }));
    }
}

void LevelReturn::restartGame(const Callback<bool>& onStopped) {
    PlayCounters::gameLogData()->reset();
    EndReply::resetOldHistory();
    // Listening starts before the callback below, which may put up dialogs, so that the closing of
    // the first one is noticed too.
    context().one<DialogManager>().addEventListener(DialogManager::DIALOG_HIDE, callback(&onDialogHide));
    onStopped(true);
    context().get<Dialogs>().hideLoadingLocker();
}

void LevelReturn::stopWatchingDialogs() {
    context().one<DialogManager>().removeEventListener(DialogManager::DIALOG_HIDE, callback(&onDialogHide));
}

void LevelReturn::playStopEffects(const Callback<>& onComplete) {
    if (StateView* view = MobileRoot::hasInstance() ? MobileRoot::instance().getCurrentStateView() : nullptr) {
        view->showStopStateEffects(onComplete);
    } else {
        // With no root or no view there is nothing to animate, and the callback runs before this
        // function returns. Dropping it would leave the caller's departure unfinished.
        onComplete();
    }
}

bool LevelReturn::isEpisodeOutdated(const std::string& realm) {
    return context().get<RulesRealms>().isEpisodeOutdated(realm);
}

} // namespace skyrowan
