/*
 * Carries a win from its queued dialogs to the next level on the map. updateDialogsQueue opens a
 * flow, queues what fits the kind of level and realm, and starts the dialogs. When the result
 * dialog begins to hide, onLevelCompleteHide waits until the queue has run dry, then the comic,
 * the marker's walk and the step to the next level follow as chained callbacks. On the main map
 * updateDialogAfterReward closes the flow, at once or, if a reward box is due, later. The steps
 * share one AfterWin record, so what one win leaves there reaches the next unless reset.
 */
#include "game/rewards/afterWin/AfterWinFlow.h"

#include "engine/core/Scope.h"
#include "engine/time/Clock.h"
#include "game/ads/OneSignalManager.h"
#include "game/ads/RMModule.h"
#include "game/animation/bones/triggers/MapBehaviourDispatcher.h"
#include "game/bank/dialogs/ComingSoonMobile.h"
#include "game/level/dialogs/EpisodeFinishedMobile.h"
#include "game/map/MapState.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/levels/RewardBoxHelper.h"
#include "game/player/levels/WinProgress.h"
#include "game/realms/dialogs/ExtraEpisodeRewardFlexible.h"
#include "game/realms/managers/BonusLevelManager.h"
#include "game/realms/managers/EEManager.h"
#include "game/realms/managers/EpisodeManagersFactory.h"
#include "game/realms/managers/OptionalLevelsManager.h"
#include "game/realms/managers/SEManager.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/map/LevelData.h"
#include "game/records/rewards/getRewardsVector.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/records/save/RealmContract.h"
#include "game/rewards/LevelWinHelper.h"
#include "game/rewards/afterWin/AfterWinChecks.h"
#include "game/rewards/afterWin/LevelDialogChoice.h"
#include "game/rewards/quests/RewardsQuestManager.h"
#include "game/rewards/wheel/DailyBonusHelper.h"
#include "game/rules/farm/FarmManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/tracking/FBAppEventTrackAdapter.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/dialogs/Dialogs.h"

#include <algorithm>

namespace skyrowan {

namespace {

using Helper = LevelWinHelper;

// In seconds, from the hiding of a dialog to the check that queues the episode's reward.
constexpr double LEVEL_REWARD_DELAY = 2;

struct Flow {
    /// Empty when it was given no valid one.
    std::string realm;
    /// The player's, before the win could open the next.
    int episodeId = 0;
    /// The level that was won, which stays current until the map moves on to the next.
    int levelId = 0;
};

/// The after-win flow of the game in play.
struct AfterWin {
    // Set when a win begins and reset by updateDialogAfterReward, which does nothing without it,
    // so its checks run at most once for each flow.
    std::optional<Flow> flow;
    // Decided in queueRegularDialogs. It stays set until the next win begins or offerNextLevel
    // finds that the realm has changed.
    bool isRewardBoxDue = false;
    bool isNextLevelForced = false;
    /// The wait for the dialogs that follow the result dialog.
    Scope waiting;
};

AfterWin& afterWin() {
    return context().one<AfterWin>();
}

// The realm in the flags stands in once the flow has been reset, or when it was begun with an
// invalid realm.
std::string flowRealm() {
    return afterWin().flow && !afterWin().flow->realm.empty() ? afterWin().flow->realm : context().flags().realm;
}

// A background realm goes before the flow's own, so the result dialog and the reward are those of
// the realm that was really played.
std::string playedRealm() {
    return context().flags().realmBackground.empty() ? flowRealm() : context().flags().realmBackground;
}

int lastWonOnMainMap() {
    return Helper::getLastWinLevelId(Realms::REGULAR);
}

// The queue

void queueRegularDialogs() {
    afterWin().flow->episodeId = Main::userModel()->episode();
    // finishEpisodeIfDue returns early for a level that ends no episode and then leaves this flag
    // alone. Without the reset, a lock from an earlier win would keep handleLevelCompleteHide from
    // offering the next level.
    Helper::nextEpisode().isNextEpisodeLocked = false;
    AfterWinChecks::askAboutCommunityLike();
    context().one<DailyBonusHelper>().showDailyBonusAfterWin();
    AfterWinChecks::checkNewRecord();
    AfterWinChecks::checkPushPermission();
    AfterWinChecks::checkTimeBonus();
    LevelDialogChoice::queueCompleteDialog(playedRealm());
    context().one<RewardsQuestManager>().showPopupAfterWin();
    AfterWinChecks::checkLikeUs(flowRealm());
    AfterWinChecks::checkLikeUsExternal();
    afterWin().isRewardBoxDue = context().one<RewardBoxHelper>().hasBoxAt(lastWonOnMainMap());
    // With a box due, the remaining checks are put off and the flow stays open for them; without
    // one they run now, so that their dialogs join the same queue.
    if (!afterWin().isRewardBoxDue) {
        Helper::updateDialogAfterReward();
    }
}

void queueEpisodeDialogs() {
    const std::string realm = playedRealm();
    const int levelId = context().flags().currentLevel->id();
    context().one<DailyBonusHelper>().showDailyBonusAfterWin();
    LevelDialogChoice::queueCompleteDialog(realm);
    AbstractEpisodeManager* manager = EpisodeManagersFactory::getManagerByEpisodeKey(realm);
    if (manager && Helper::isNewLevelComplete()) {
        // The last level of an episode that is also a farm's start already gets the ordinary
        // result dialog from LevelDialogChoice, so the manager is told to stay silent about it.
        const bool isSilent =
            manager->isLastLevelInEpisode(realm, levelId) && FarmManager::isFarmStartOnLevel(levelId, realm);
        manager->extraEpisodeLevelCompleted(realm, levelId, isSilent);
    }
}

// The current realm may have no manager; the bonus levels hear of the new level either way.
void tellRealmsOfNewLevel() {
    if (AbstractEpisodeManager* manager = EpisodeManagersFactory::getManagerByEpisodeKey(context().flags().realm)) {
        manager->regularLevelComplete(Helper::getLastWinLevelId());
    }
    context().one<BonusLevelManager>().onRegularLevelComplete(Helper::getLastWinLevelId());
}

// The way to the next level

/// True at the end of the map, where it shows what is to come.
bool checkCompleteGame() {
    // It holds only while the map is on screen and its current level is the highest there is. The
    // callers then stop, as no further level can be offered.
    const Ref<LevelData> level = MapState::currentLevelData();
    if (!MobileRoot::shown<MapState>() || !level || level->id != Helper::maxLevelId()) {
        return false;
    }
    RMModule::sendEvent("end_game");
    // A realm that the player cannot play from here would answer with an alert that names a level long won.
    const auto& additional = Main::userModel()->realmAdditionalServerUserData();
    AbstractEpisodeManager* manager =
        additional ? EpisodeManagersFactory::getManagerByEpisodeKey(additional->key) : nullptr;
    if (manager && manager->isPlayEpisodeAvailable(additional->key)) {
        manager->showEnterDialog(additional->key, true);
    } else {
        context().get<Dialogs>().addDialog(make<ComingSoonMobile>());
    }
    return true;
}

// Runs after the comic. On the main map, other modes may first put in an invitation of their own;
// if the story episode's is among the dialogs, the start dialog is left out so that the two do not
// compete.
void showNextDialog() {
    if (Realms::isRegular()) {
        context().one<OptionalLevelsManager>().checkShowStartDialog(lastWonOnMainMap());
        if (Main::userModel()->realmStoryUserData()) {
            context().one<SEManager>().regularLevelComplete(lastWonOnMainMap());
        } else {
            context().one<EEManager>().checkForShowInvitePopup(lastWonOnMainMap());
        }
    }
    if (!context().get<Dialogs>().getDialogByName("StoryEpisodeInvite")) {
        Helper::showLevelStartDialog();
    }
}

/// Turns the map's record of the won level into that of the next.
void advanceMapLevel(LevelData& level, const std::string& realm) {
    const AppUserModel& player = *Main::userModel();
    const int reached = player.getLastLevelIdByRealm(realm);
    // Looked up while level.id is still the won level's; the id is overwritten below.
    const auto played = player.getLevelFromHistory(level.id + 1, realm);
    // The step is capped at the last level reached: after a win of 14 with 15 reached, the current
    // level is 15, and a replay of 10 leads to 11. It must come before currentLevel is read for
    // the map's record.
    LevelHelper::changeCurrentLevel(std::min(level.id + 1, reached), realm);

    const LevelInfo& next = *context().flags().currentLevel;
    const int locked = UnlockLevelsController::nextLockedLevelId();
    level.id = next.id();
    level.scores = next.scores();
    level.type = next.type();
    // Only a level behind the furthest one shows stars from the history. With 15 reached, 11 shows
    // those it was won with and 15 shows none.
    level.stars = next.id() < reached && played ? played->stars() : 0;
    // With the locker at 20, level 15 is current if it is in the history and has no stars yet, and
    // level 20 is current as the locker itself. A level beyond 20 is not.
    level.isCurrentLevel = (locked > level.id && level.isInHistory && level.stars == 0) || locked == level.id;
}

void offerNextLevel(const std::string& realm) {
    // The current level has already moved on, so the one before it is the level just won: 14 when
    // the map now stands at 15.
    const int previous = context().flags().currentLevel->id() - 1;
    const bool endedEpisode = Realms::isRegular(realm) && Helper::isEpisodeLevel(previous, true) &&
                              !UnlockLevelsController::isLockerLevel(previous);
    auto* celebration =
        endedEpisode ? context().get<Dialogs>().getDialogByClass<EpisodeFinishedMobile>(false) : nullptr;
    // An open celebration goes first, and the comic starts when it has hidden. This comic is given
    // no callback, so no start dialog follows from here.
    if (celebration && !celebration->isHiding()) {
        celebration->setOnHideCompleteCallback(
            callback([] { Helper::showLevelComix(lastWonOnMainMap(), Realms::REGULAR); }));
    } else if (afterWin().isRewardBoxDue && !MobileRoot::isInGameState() && context().flags().realm == realm) {
        // The box's event follows, and its dialog goes on with what follows the win: the episode's celebration, if
        // the box's level ends one, and the next start dialog.
    } else if (endedEpisode ||
               (context().flags().realm == realm && (!afterWin().isRewardBoxDue || MobileRoot::isInGameState()))) {
        Helper::showLevelComix(Helper::getLastWinLevelId(realm), realm, callback(showNextDialog));
    } else if (context().flags().realm != realm) {
        // The player has gone to another realm, so the box is dropped and handleLevelCompleteHide,
        // which called this, sends no event for it.
        afterWin().isRewardBoxDue = false;
    }
}

void handleLevelCompleteHide(bool showNext) {
    if (checkCompleteGame()) {
        return;
    }
    const std::string realm = flowRealm();
    // At a realm's last level there is nothing to move on to, but a due box is still announced
    // below.
    if (const Ref<LevelData> level = MapState::currentLevelData();
        level && level->id < Helper::getMaxLevelIdForRealm(realm)) {
        advanceMapLevel(*level, realm);
        // The map's record is moved on first, then the last won level is compared with the locker.
        // If they are the same, the gate takes the place of the start dialog. A locked next
        // episode holds back the main map only.
        if (const int locked = UnlockLevelsController::nextLockedLevelId(); Helper::getLastWinLevelId() == locked) {
            Helper::queueGateDialog(locked);
        } else if ((showNext || afterWin().isNextLevelForced) &&
                   (!Helper::nextEpisode().isNextEpisodeLocked || !Realms::isRegular(realm))) {
            // The force is used up only here, so a win that ends at a gate leaves it set.
            afterWin().isNextLevelForced = false;
            offerNextLevel(realm);
        }
    }
    if (afterWin().isRewardBoxDue) {
        context().bus().dispatch(GameEvents::GET_LEVEL_REWARD_BOX);
    }
}

void walkToNextLevel(bool showNext) {
    // A replayed level has no comic or walk to show, and neither has a map that is not on screen
    // because a game is running.
    if (!Helper::isNewLevelComplete() || MobileRoot::isInGameState()) {
        handleLevelCompleteHide(showNext);
        return;
    }
    Helper::showLevelComix(Helper::getLastWinLevelId(flowRealm()), flowRealm(), callback([showNext] {
                               // The arrival may come at once and make the last level the map's, which is then still to
                               // be won.
                               const Ref<LevelData> won = MapState::currentLevelData();
                               const bool wasLast = won && won->id == Helper::maxLevelId();
                               // At the end of the map the marker stays, but the walk still shows its node won.
                               Helper::movePlayerAvatar(callback([showNext, wasLast] {
                                   // For the last level the end of the map is checked below
                                   // without waiting for the walk, so the arrival must not handle
                                   // it again.
                                   if (!wasLast) {
                                       handleLevelCompleteHide(showNext);
                                   }
                               }));
                               if (wasLast) {
                                   checkCompleteGame();
                               }
                           }));
}

// The wait for the other dialogs

bool isLevelRewardPending() {
    return Helper::isNewLevelComplete() && !getRewardsVector(Helper::levelReward()).empty();
}

void checkLevelRewards() {
    if (isLevelRewardPending()) {
        context().get<Dialogs>().addDialog(make<LevelRewardFlexible>(playedRealm(), true), Dialogs::CONFIGURED_PRIORITY,
                                           nullptr, Helper::levelReward());
    }
    // Clearing the reward is what lets isQueueDone succeed later. It also stops a second delayed
    // call, from another dialog that hid within the delay, from queueing the same reward twice.
    if (Helper::isNewLevelComplete()) {
        Helper::setLevelReward(nullptr);
    }
}

// One dialog may remain, since the result dialog calls this while it is itself still hiding. A
// reward that is not yet queued keeps the wait going even when no other dialog is left.
bool isQueueDone() {
    return context().get<Dialogs>().dialogsCount() <= 1 && !isLevelRewardPending();
}

void goOnAfterHide(bool showNext) {
    // The result's dialogs have all closed: whatever they were to present has been presented, or never will be.
    Main::userModel()->releaseWithheldSoftCurrency();
    // The map moves on only after the hide animation; with no duration set, it does so in the same
    // call.
    if (const double seconds = DialogMobile::getDialogHideDuration(); seconds > 0) {
        Clock::main().delayCall(callback([showNext] { walkToNextLevel(showNext); }), seconds);
    } else {
        walkToNextLevel(showNext);
    }
}

void waitForDialogs(bool showNext) {
    if (!Realms::isRegular(flowRealm())) {
        context().one<MapBehaviourDispatcher>().dispatchBehaviourEvent(
            BehaviourEvent::NEW_LEVEL_COMPLETE,
            Value::map({{BehaviourEvent::FIELD_LEVEL_ID, context().flags().currentLevel->id()}}));
    }
    // Drops a wait left from an earlier call, so that one closing dialog cannot move the map on
    // twice.
    afterWin().waiting.cancel();
    if (isQueueDone()) {
        goOnAfterHide(showNext);
        return;
    }
    // With a reward pending and only the result dialog open, the next hide still finds the queue
    // unfinished and schedules checkLevelRewards. That adds the reward dialog and clears the
    // reward, and the hide of that dialog then ends the wait.
    afterWin().waiting.listen(context().bus(), DialogManager::DIALOG_HIDE, callback([showNext] {
                                  if (isQueueDone()) {
                                      // Cancelled before going on, because the next steps open
                                      // dialogs of their own, whose hiding must not start them
                                      // again.
                                      afterWin().waiting.cancel();
                                      goOnAfterHide(showNext);
                                  } else {
                                      Clock::main().delayCall(callback(checkLevelRewards), LEVEL_REWARD_DELAY);
                                  }
                              }));
}
} // namespace

void AfterWinFlow::updateDialogsQueue(const std::string& realm) {
    const std::string key = realm.empty() ? context().flags().realm : realm;
    // An invalid realm is kept as an empty one, so ingameRealm answers empty while flowRealm falls
    // back to the flags. The episode stays 0 unless the main map's queue fills it in.
    afterWin().flow = Flow{Realms::isValid(key) ? key : "", 0,
                           context().flags().currentLevel ? context().flags().currentLevel->id() : 0};
    Helper::forgetLastComix();
    afterWin().isRewardBoxDue = false;
    // Bonus and optional levels get their result dialog alone, without the daily bonus, the
    // records or the box.
    if (context().flags().isBonusLevel || context().flags().isOptionalLevel) {
        LevelDialogChoice::queueCompleteDialog(playedRealm());
    } else if (Realms::isRegular(key)) {
        queueRegularDialogs();
    } else if (Realms::isValid(key)) {
        queueEpisodeDialogs();
    }
    // Shown only after everything has been queued; otherwise the first dialog added could open
    // ahead of one with a higher priority.
    context().get<Dialogs>().showDialogsQueue();
}

void AfterWinFlow::updateDialogAfterReward() {
    if (!afterWin().flow) {
        return;
    }
    // Read once, before the calls below, so that the steps for a new level either all run or are
    // all left out.
    const bool isNew = Helper::isNewLevelComplete();
    AfterWinChecks::checkAchievements();
    if (isNew) {
        tellRealmsOfNewLevel();
    }
    Helper::finishEpisodeIfDue(afterWin().flow->episodeId, afterWin().flow->levelId);
    if (isNew) {
        AfterWinChecks::checkBoosterUnlocked();
    }
    AfterWinChecks::checkSocialConnect();
    // From here on a second call returns at once.
    afterWin().flow.reset();
}

void AfterWinFlow::onLevelCompleteHide(bool showNextLevelDialog) {
    // A passed quest shows its own popup first, and the wait for the other dialogs begins when
    // that has hidden.
    if (RewardsQuestManager& quests = context().one<RewardsQuestManager>(); quests.isCurrentQuestPassed()) {
        quests.onRewardsQuestPopupHide(callback([showNextLevelDialog] { waitForDialogs(showNextLevelDialog); }));
    } else {
        waitForDialogs(showNextLevelDialog);
    }
}

std::string AfterWinFlow::ingameRealm() {
    return afterWin().flow ? afterWin().flow->realm : "";
}

void AfterWinFlow::setForceShowNextLevelDialog(bool force) {
    afterWin().isNextLevelForced = force;
}

} // namespace skyrowan
