/*
 * Shows the level's goals at its start and then opens play. showTaskAnimation puts up the banner
 * that fits the level and schedules its end; the end comes through onTaskAnimationEnd, either when
 * the dialog is hidden or when the time is up. That method waits while chips are falling, then
 * removes the banner, starts the timer, marks the level as initialized and dispatches
 * GAME_INITIALIZED. The delayed calls sit in one scope in the game's context, which cancelBanner
 * empties.
 */
#include "game/rules/goals/flow/GoalsBanner.h"

#include "engine/core/Scope.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/board/TurnState.h"
#include "game/rules/RulesRealms.h"
#include "game/rules/boosters/BoosterAddTimeMobile.h"
#include "game/rules/goals/flow/AfterLevel.h"
#include "game/rules/goals/flow/LevelGoals.h"
#include "game/rules/goals/tasks/TimeModeTaskMobile.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/dialogs/Dialogs.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr double DEFAULT_AUTO_HIDE_SECONDS = 2;
constexpr double RETRY_SECONDS = 0.1;

/// The banner's calls that wait in the game in play.
struct PendingCalls {
    Scope calls;
};

Scope& pendingCalls() {
    return context().one<PendingCalls>().calls;
}

/// A field may be played bare, without a screen around it.
bool hasScreen() {
    return !MobileRoot::currentStateID().empty();
}

bool isEpisodeRealm(const std::string& realm) {
    return Realms::isExtraEpisode(realm) || Realms::isStoryEpisode(realm) || Realms::isServerEpisode(realm);
}

// The first match wins: a level with both a boss and a helper gets the boss banner. The jigsaw
// banner ignores the given view name and depends on whether the level is optional.
Ref<DialogMobile> getGameTasksDialog(const std::string& viewName) {
    GoalsBannerDialogs& dialogs = context().get<GoalsBannerDialogs>();
    const bool isAdditionalName = !viewName.empty();
    if (LevelGoals::isGameTask(TaskFlags::TASK_FLAG_BOSS_TASK)) {
        return dialogs.makeBanner(GoalsBanner::Kind::Boss, viewName, isAdditionalName);
    }
    if (LevelGoals::isGameTask(TaskFlags::TASK_FLAG_GAME_HELPER_TASK)) {
        return dialogs.makeBanner(GoalsBanner::Kind::Helper, viewName, isAdditionalName);
    }
    if (LevelGoals::isJigsawLevel()) {
        return dialogs.makeBanner(GoalsBanner::Kind::Jigsaw, context().flags().isOptionalLevel ? "Optional" : "", true);
    }
    return dialogs.makeBanner(GoalsBanner::Kind::Goals, viewName, isAdditionalName);
}

void initTaskAnimation() {
    const std::string& realm = context().flags().effectiveRealm();
    if (context().flags().isBonusLevel) {
        context().get<RulesRealms>().showBonusLevelGoals();
    } else if (Realms::isRegular(realm) || isEpisodeRealm(realm)) {
        // A regular realm passes an empty view name, an episode its own realm name. A null banner
        // shows nothing, and the scheduled end still opens play.
        if (const Ref<DialogMobile> banner = getGameTasksDialog(Realms::isRegular(realm) ? "" : realm)) {
            context().get<Dialogs>().showDialog(banner, context().flags().levelEasingBoughtPrice);
        }
    }
}

void hideBanner() {
    if (const DialogMobile* banner = context().get<GoalsBannerDialogs>().heldBanner(context().flags().isBonusLevel)) {
        context().get<Dialogs>().hideByName(banner->name());
    }
}

// A bonus level takes the extended delay if configured, else the usual one; with neither set, both
// kinds of level wait 2 seconds.
double autoHideSeconds() {
    const Value config = Config::getDisplayConfig("GameTasksDialog");
    const Value usual = config["autoHideDelaySec"].valueOr(DEFAULT_AUTO_HIDE_SECONDS);
    return (context().flags().isBonusLevel ? config["autoHideExtendedDelaySec"].valueOr(usual) : usual).toNumber();
}

void onDialogHide(DialogMobile* dialog) {
    if (context().get<GoalsBannerDialogs>().isBanner(dialog)) {
        GoalsBanner::onTaskAnimationEnd();
    }
}

void startLevelTimer() {
    auto* timeGoal = LevelGoals::goal<TimeModeTaskMobile>();
    // With the add-time booster among the start boosters, the timer is not started here.
    if (timeGoal && std::ranges::count(context().flags().startBoosters(), BoosterAddTimeMobile::ID) == 0) {
        timeGoal->startTimer();
    }
}

/// It is not called off when the banner is closed earlier.
void initTaskAnimationAutohide() {
    pendingCalls().hold(Clock::main().delayCall(callback(&GoalsBanner::onTaskAnimationEnd), autoHideSeconds()));
}

void endUnlessPlaying() {
    // Play may have begun during the wait, for instance because the dialog was hidden, so the
    // retry checks first.
    if (!context().level().initialized) {
        GoalsBanner::onTaskAnimationEnd();
    }
}

} // namespace

void GoalsBanner::showTaskAnimation(bool force) {
    // Returns before the listener and the timed end are set up, so play does not open from this
    // call.
    if (context().get<AfterLevel>().isComicOnScene() && !force) {
        return;
    }
    context().one<DialogManager>().addEventListener(DialogManager::DIALOG_HIDE, callback(&onDialogHide));
    if (hasScreen()) {
        initTaskAnimation();
    }
    // Scheduled even without a screen or a banner, since this is then what lets play begin.
    initTaskAnimationAutohide();
}

void GoalsBanner::onTaskAnimationEnd() {
    // Ending is put off by 0.1 seconds at a time for as long as the field is still falling.
    if (TurnState::ofLevel().state() == GameStates::FALLING) {
        // Nothing else would let play begin.
        pendingCalls().hold(Clock::main().delayCall(callback(&endUnlessPlaying), RETRY_SECONDS));
        return;
    }
    // Removed before the banner is hidden, so hiding it here does not call this method again
    // through onDialogHide.
    context().one<DialogManager>().removeEventListener(DialogManager::DIALOG_HIDE, callback(&onDialogHide));
    hideBanner();
    startLevelTimer();
    if (hasScreen()) {
        context().get<Dialogs>().setState(MobileRoot::currentStateID());
    }
    // Set before the event goes out, so its listeners already find the level initialized.
    context().level().initialized = true;
    context().bus().dispatch(GameEvents::GAME_INITIALIZED);
}

void GoalsBanner::cancelBanner() {
    pendingCalls().cancel();
    context().one<DialogManager>().removeEventListener(DialogManager::DIALOG_HIDE, callback(&onDialogHide));
}

} // namespace skyrowan
