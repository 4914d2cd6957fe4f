/*
 * Sends the start-game request and turns its reply into a running game. The reply passes through
 * RMModule to startGameCallback, which stores the user and then starts two chains that do not wait
 * for each other: shop items followed by friends, and level lists followed by the first screen. A
 * later reply enters through updateStartGameData, which compares progress before and after the
 * user is replaced and may send the player to a running episode. Session flags and the current
 * level in the context's flags are the state that ties the steps together, so several steps set
 * the current level again after changing what it depends on.
 */
#include "game/app/startup/StartGame.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/host/Host.h"
#include "game/ads/GoogleAnalytic.h"
#include "game/ads/OneSignalManager.h"
#include "game/ads/PromotionManager.h"
#include "game/ads/RMModule.h"
#include "game/app/startup/FirstScreen.h"
#include "game/app/startup/Session.h"
#include "game/map/MapAssetsHelper.h"
#include "game/player/AppUserModel.h"
#include "game/player/Histories.h"
#include "game/player/LevelHelper.h"
#include "game/player/LevelsComplexityGroupsManager.h"
#include "game/player/LoginsAndStartBalance.h"
#include "game/player/MergeManager.h"
#include "game/player/PlayerIdentity.h"
#include "game/player/PlayerStatData.h"
#include "game/player/PlayerStats.h"
#include "game/player/UnlockLevelsController.h"
#include "game/player/UserLivesController.h"
#include "game/realms/managers/BEESManager.h"
#include "game/realms/managers/EESManager.h"
#include "game/realms/managers/SEManager.h"
#include "game/realms/managers/STEESManager.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/save/RealmContract.h"
#include "game/rewards/LevelWinHelper.h"
#include "game/rewards/quests/RewardsQuestManager.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/AppLifecycleUtil.h"
#include "game/shell/DeviceHelper.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/device/DeviceServicesUtil.h"
#include "game/shell/episodes/ExtraEpisodeData.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shop/BankFactory.h"
#include "game/shop/Billing.h"
#include "game/shop/PaymentGroupsManager.h"
#include "game/shop/Shop.h"
#include "game/social/FriendsModelData.h"
#include "game/social/MessagesMobile.h"
#include "game/tracking/Remarketing.h"
#include "game/tracking/SessionReports.h"
#include "game/tracking/TessaryManager.h"
#include "game/tracking/analytics/TrackServicesSettings.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {
namespace {

AppUserModel& player() {
    return *Main::userModel();
}

int lastWonOnMainMap() {
    return LevelWinHelper::getLastWinLevelId(Realms::REGULAR);
}

// Reports the entry in two separate attempts with their own failure texts. Within the second one,
// an exception from an earlier call skips the calls after it.
void trackEntry(const Value& reply) {
    Session::attempt("trackStartGame failed (GoogleAnalytic): ", [&] {
        // Only a registration field that equals true counts as an install; any other reply is
        // reported as a normal entry.
        const bool isInstall = Answer::field(Answer::field(reply, "game"), "registration") == true;
        GoogleAnalytic::send(GoogleAnalytic::CATEGORY_FUNNEL,
                             isInstall ? GoogleAnalytic::EVENT_INSTALL : GoogleAnalytic::EVENT_ENTER_GAME);
    });
    Session::attempt("trackStartGame failed (TessaryManager): ", [] {
        RMModule::sendEvent("enter_game");
        context().one<PromotionManager>().onEnterGame();
        context().get<Billing>().trackPaymentMarkerFB();
        context().get<Remarketing>().sendEnterGame();
        context().one<TessaryManager>().offer().checkOffer(false);
    });
}

// Stores the user first, because the current level set further down is worked out from the
// player's data. An unsuccessful reply is logged and leaves the user as it was; startGameCallback
// still goes on to the shop and the level lists.
void initUserData(const Value& reply) {
    Log::info("Initialize user data");
    if (!Answer::isSuccess(reply)) {
        Log::log("Accepted user data is invalid:" + Json::write(SerializableObject::copyObject(reply)), "error");
        return;
    }
    Log::log("Main | initUserData - data.success");
    Main::updateUser(reply);
    context().one<PaymentGroupsManager>().updateCurrentGroupId();
    LevelsComplexityGroupsManager::onStartGame();
    context().get<Billing>().chargeOfflineProducts();
    UserLivesController::update();
    StartGame::setCurrentLevel();
    // The quests measure the progress of this run from here, also when the first screen is a level.
    context().one<RewardsQuestManager>();
    // A user who logs in later in the same session is not reported as another game entry.
    if (context().one<Session>().isFirstUserPerSession) {
        trackEntry(reply);
    }
}

void onGetFriends(const Value& reply) {
    Log::log("onGetFriends", reply);
    FriendsModelData::update(reply);
    MessagesMobile::getNotified();
    // No turn of the device lies behind this event; it goes out once the new friends data is
    // stored and the messages are asked for.
    context().bus().dispatch(GameEvents::ORIENTATION_CHANGED);
}

// Runs when the shop items have arrived, or from updateStartGameData when a session opens after
// the shop is ready. The second way covers a session that was not yet open when the shop items
// came in.
void getFriends() {
    // Also without a server: a gate's time may have run out while the game was closed.
    StartGame::updateUnlockLevelsTimer();
    const bool isMerged = MergeManager::hasExternalData() && !MergeManager::userSocialId().empty();
    // With neither an open session nor a merged social identity the friends are not requested, and
    // only the messages are fetched.
    if (!context().one<Session>().hasOpenSession && !isMerged) {
        MessagesMobile::getNotified();
        return;
    }
    // The timer update above may have unlocked levels, so the current level is worked out again
    // before the map is told to refresh.
    StartGame::setCurrentLevel();
    LevelWinHelper::reset();
    context().flags().isNewLevelComplete = false;
    context().bus().dispatch(GameEvents::UPDATE_MAP);
    context().get<Dialogs>().hideLoadingLocker();
    context().get<Server>().getFriends(
        callback(&onGetFriends), Value(context().get<SocialFront>().connector()->friendsAppSids).toString(), 1, "all");
}

// Last step before the first screen. The regular levels are required, so an unsuccessful reply
// stops the start with an error, whereas a failed background list is simply left out.
void levelsDataLoadingComplete(const Value& reply) {
    Log::log("Level data loading complete");
    if (!Answer::isSuccess(reply)) {
        throw Error("App | levelsDataLoadingComplete - invalid levels {} {}", Answer::field(reply, "error"),
                    Answer::field(reply, "response"));
    }
    Log::log("App | levelsDataLoadingComplete - data.success");
    LevelHelper::setLevelsDataForKey(Answer::field(reply, "levels"), Realms::REGULAR);
    // Set again now that the regular level data is stored, and before the first screen starts.
    StartGame::setCurrentLevel();
    FirstScreen::startMobileRoot();
}

void onLaterLoginComplete() {
    // Only a reply of the server itself hides the locker of the login on its way (the friends step), and a login
    // that ended in the device's own identity gets none.
    context().get<Dialogs>().hideLoadingLocker();
    FirstScreen::mobileRootReady();
}

// Both outcomes of loadLevelLists meet here: with a background realm the reply is that realm's
// list, without one it is empty. A list that failed to load does not hold up what follows.
void onBackgroundLevelsLoadComplete(const Value& reply) {
    if (Answer::isSuccess(reply)) {
        Log::log("Main | onBackgroundLevelsLoadComplete - data.success");
        LevelHelper::setLevelsDataForKey(Answer::field(reply, "levels"),
                                         context().one<BEESManager>().backgroundRealm());
    }
    // A later login with the screen already standing takes the short way: it answers the waiting
    // login handler and refreshes the map's assets, without asking for the regular levels again or
    // starting the first screen a second time.
    if (!context().one<Session>().isFirstUserPerSession && MobileRoot::isReady()) {
        context().one<Session>().loginHandler.callOnce(true);
        MapAssetsHelper::updateMapStateAssets(callback(&onLaterLoginComplete));
        return;
    }
    Log::log("Main | startGameCallback - try to get regular levels info...");
    context().get<Server>().getInfoLevels(callback(&levelsDataLoadingComplete), Realms::REGULAR);
}

void loadLevelLists() {
    const std::string realm = context().one<BEESManager>().backgroundRealm();
    if (realm.empty()) {
        onBackgroundLevelsLoadComplete({});
        return;
    }
    // The episode's assets come first and its level list is requested only from their callback.
    // The realm is captured by value, since the callback may run after this function has returned.
    context().one<BEESManager>().loadEpisodeAssets(
        realm, callback([realm] {
            Log::log("Main | startGameCallback - try to get " + realm + " levels info...");
            context().get<Server>().getInfoLevels(callback(&onBackgroundLevelsLoadComplete), realm);
        }));
}

void startTracking() {
    TrackService_1& tracking = context().one<TessaryManager>().track().serviceOne();
    // The lambda holds a reference to a local, so it must not be kept beyond this call.
    Session::attempt("initMobileTrack failed: ", [&] {
        tracking.initMobileTrack(Frame::userModel()->ExternalID, player().level(),
                                 ApplicationDataManager::installDate(), ApplicationDataManager::isFirstLaunch(),
                                 TrackServicesSettings(), DeviceHelper::deviceUniqueID(),
                                 DeviceServicesUtil::deviceModelCasted());
    });
    Session::attempt("trackUserGroup failed: ",
                     [] { context().get<SessionReports>().trackUserGroup(player().userGroup()); });
}

// Takes the analysed reply and starts everything that depends on the user. The user data goes in
// before the shop and level requests, whose callbacks read the player and the current level.
void startGameCallback(const Value& reply) {
    Log::log("Start game response");
    if (!MergeManager::userSocialId().empty()) {
        context().get<PlayerIdentity>().updateSocialUserData();
    }
    context().one<Session>().isGameStarted = true;
    initUserData(reply);
    context().get<Shop>().getShopItems(callback(&getFriends));
    loadLevelLists();
    BankFactory::getData(true);
    startTracking();
}

// The session is started on the record before today's count is read for the tag, and the record is
// saved last so that the change is stored.
void countSession() {
    const auto stats = context().get<PlayerStats>().getPlayerStatsData();
    stats->startSession();
    OneSignalManager::tagDailyStartSession(stats->sessionsTodayCount);
    OneSignalManager::tagAppVersion(AppLifecycleUtil::appVersionLabel());
    context().get<PlayerStats>().savePlayerStatsData(stats);
}

// The login date and the session count are updated before the reply is looked at, so they do not
// depend on its success.
void onStartGameReply(const Value& reply) {
    context().get<LoginsAndStartBalance>().updateLastLoginDate();
    if (context().one<Session>().isFirstUserPerSession) {
        countSession();
    }
    RMModule::analyze(reply, callback(&startGameCallback));
}

/// The manager of an episode that the player has begun but is not in, or null.
AbstractEpisodeManager* runningEpisodeElsewhere() {
    // The order of the candidates is their priority. If a server episode and a story episode are
    // both running elsewhere, the server episode is returned. A story counts only with a duration
    // above zero.
    const Ref<RealmContract>& story = player().realmStoryUserData();
    const std::pair<AbstractEpisodeManager*, bool> candidates[] = {
        {&context().one<EESManager>(), player().realmServerUserData() && !Realms::isExtraEpisodeServer()},
        {&context().one<STEESManager>(),
         player().realmSingleTimerServerUserData() && !Realms::isSingleTimerEpisodeServer()},
        {&context().one<SEManager>(), story && story->duration() > 0 && !Realms::isStoryEpisode()},
    };
    for (const auto& [manager, isElsewhere] : candidates) {
        if (isElsewhere && manager->currentExtraEpisode() && manager->currentExtraEpisode()->isPlayed) {
            return manager;
        }
    }
    return nullptr;
}

// Needs a manager whose current episode is not null, which runningEpisodeElsewhere has checked. A
// standing screen switches realm at once; otherwise the key is kept in expectedRealm, unless the
// current state already has that key and only the enter dialog is needed.
void redirectTo(AbstractEpisodeManager& manager) {
    const std::string key = manager.currentExtraEpisode()->key;
    if (MobileRoot::isReady()) {
        manager.goToEpisodeRealm(key);
        Main::showStartGameDialogs();
    } else if (MobileRoot::currentStateID() != key) {
        context().one<Session>().expectedRealm = key;
    } else {
        manager.showEnterDialog(key);
    }
}

/// The start dialog that is up, or waits, is for a level that the server knows to be won.
void replaceLevelStartDialog() {
    // Asks about the level after the last one won in the current realm: with 41 won, about level
    // 42.
    const bool isBlocked = context().one<TutorialMobile>().isShowLevelStartBlocked(
        LevelWinHelper::getLastWinLevelId(context().flags().realm) + 1);
    Dialogs& dialogs = context().get<Dialogs>();
    const DialogMobile* dialog = dialogs.getDialogByName("LevelStartMobile", false);
    if (!dialog) {
        return;
    }
    Log::info("Main | updateStartGameData | update start game dialog");
    // When the tutorial blocks the level start, the dialog is closed with no successor; otherwise
    // it is hidden and the first dialog is chosen afresh.
    if (isBlocked) {
        dialogs.closeByName(dialog->Object::className().name(), true);
        return;
    }
    dialogs.hideByName(dialog->Object::className().name(), true);
    LevelWinHelper::showFirstDialog();
}

} // namespace

void StartGame::send() {
    Log::log("Send StartGame command.");
    const Value parameters = RMModule::getParams();
    parameters.set("locale", Frame::userModel()->locale);
    const Host& host = context().host();
    context().get<Server>().startGame(callback(&onStartGameReply), parameters,
                                      host.options().startParameters.contains("code") ? "install" : "",
                                      host.startParameter("ref"));
}

// Applies a reply that arrives apart from the start chain. An empty one still marks the session as
// open and clears the expected realm, but leaves the user untouched.
void StartGame::updateStartGameData(const Value& reply) {
    // The exchange sets the flag and returns its former value, so the friends are fetched here
    // only when the session was not open before. If the shop is not ready yet, its own callback
    // fetches them later.
    if (!std::exchange(context().one<Session>().hasOpenSession, true) && context().get<Shop>().isInitialized()) {
        getFriends();
    }
    context().one<Session>().expectedRealm.clear();
    if (!reply) {
        return;
    }
    // Has to be read before updateUser replaces the data, or the comparison below would find no
    // progress.
    const int lastWonBefore = lastWonOnMainMap();
    Main::updateUser(reply);
    const bool hasProgressed = lastWonOnMainMap() != lastWonBefore;
    if (hasProgressed) {
        context().bus().dispatch(GameEvents::UPDATE_MAP);
    }
    // A running episode goes before the level dialog: when the player is redirected, the start
    // dialog is not replaced.
    if (AbstractEpisodeManager* manager = runningEpisodeElsewhere()) {
        redirectTo(*manager);
    } else if (hasProgressed) {
        replaceLevelStartDialog();
    }
}

// Takes the smallest of three limits. With player level 50, next locked level 46 and last win 44,
// the result is min(50, 46, 45) = 45.
void StartGame::setCurrentLevel() {
    const int levelId = std::min({player().level(), UnlockLevelsController::nextLockedLevelId(),
                                  LevelWinHelper::getLastWinLevelId(context().flags().realm) + 1});
    // The first call creates the level object and only gives it the number. Later calls go through
    // LevelHelper, which may leave no current level, hence the check after it.
    if (!context().flags().currentLevel) {
        context().flags().currentLevel = LevelInfo::getLevelInfoByObject();
        context().flags().currentLevel->setIdLevel(levelId);
        return;
    }
    LevelHelper::changeCurrentLevel(levelId);
    if (!context().flags().currentLevel) {
        throw Error("Level data for level {} is undefined.", levelId);
    }
}

void StartGame::updateUnlockLevelsTimer() {
    double unlockTime = UnlockLevelsController::getUnlockedAt();
    const int lastUnlocked = player().lastUnlockedLevelId();
    // An unlock time in the past opens the levels and is stored as 0. With a time of 1000, a
    // server time of 1500 opens them, while at 800 the 1000 is kept and the wait goes on.
    if (unlockTime > 0 && unlockTime < Main::serverTime()) {
        UnlockLevelsController::unlockLevels();
        unlockTime = 0;
    } else if (unlockTime == 0 && lastUnlocked > 0 && lastUnlocked == lastWonOnMainMap()) {
        // Reached with no timer running when the last level won is also the last one unlocked. The
        // test for a value above zero keeps out a player who has unlocked nothing yet.
        UnlockLevelsController::update();
    }
    context().get<Histories>().updateUnlockTimer(unlockTime);
    player().setUserUnlockEpisodeTime(unlockTime);
}

} // namespace skyrowan
