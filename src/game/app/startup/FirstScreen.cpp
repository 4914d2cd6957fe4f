/*
 * Decides whether the player lands in level 1 or on the map, and carries out what follows.
 * `startMobileRoot` starts the root: a new player goes straight into the level, where
 * `onGameStateReady` puts up the comic, and anyone else arrives at `mobileRootReady`. That
 * function may first lead on into an episode's realm, and then runs again through the callback it
 * gave. The choice is made afresh on each pass, from the player's history and lives at that
 * moment.
 */
#include "game/app/startup/FirstScreen.h"

#include "game/ads/Ads.h"
#include "game/app/preloader/Preloader.h"
#include "game/app/startup/Session.h"
#include "game/app/startup/StartDialogs.h"
#include "game/console/DebugHelper.h"
#include "game/console/benchmark/BenchmarkManager.h"
#include "game/map/MapState.h"
#include "game/map/graphics/EpisodeComix.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/realms/managers/EESManager.h"
#include "game/realms/managers/STEESManager.h"
#include "game/records/map/LevelData.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/rewards/LevelWinHelper.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/server/Server.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"
#include "game/shell/AppLifecycleUtil.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/display/ScreenParticlesController.h"
#include "game/shell/episodes/ExtraEpisodeData.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/tracking/SessionReports.h"
#include "game/tracking/Variables.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/AdditionalGUIManager.h"

namespace skyrowan {
namespace {

constexpr int FIRST_LEVEL = 1;

// A new player without lives is sent to the map like anyone else.
bool canStartFirstGame() {
    return FirstScreen::isFirstPlay() && Main::userModel()->lives() > 0;
}

void trackVersion() {
    context().get<SessionReports>().trackVersion(AppLifecycleUtil::appVersion(), AppLifecycleUtil::appVersionLabel());
}

void goToGameFirstTime() {
    context().get<Dialogs>().showLoadingLockerWithMoblieRoot(false);
    MapState::startGameFirstTime(LevelHelper::getLevelData(FIRST_LEVEL));
    if (!ApplicationDataManager::getAppStatsData()->isFirstPlayTracked) {
        context().flags().isUnicCondition = true;
    }
}

// Runs when the comic is over. The version is reported here because this route starts the root
// without `mobileRootReady`, which reports it otherwise.
void showStartComixComplete() {
    if (EpisodeComix::isOnScene()) {
        GameTasksMobile::showTaskAnimation(true);
    }
    context().get<SessionReports>().loadingFunnel(Variables::LoadingSteps::COMIX_FINISH);
    trackVersion();
}

// The comic is asked for first; only then do the preloader and the loading locker, which cover the
// screen, go away.
void onGameStateReady() {
    LevelWinHelper::showLevelComix(0, Realms::REGULAR, callback(&showStartComixComplete), "episodeBackgroundLow_1");
    context().get<SessionReports>().loadingFunnel(Variables::LoadingSteps::COMIX_START);
    Preloader::remove();
    context().get<Dialogs>().hideLoadingLocker();
}

/// False when there is none to enter, or its manager refuses.
bool enterPlayedEpisode(AbstractEpisodeManager& manager) {
    const ExtraEpisodeData* episode = manager.currentExtraEpisode();
    if (!episode || !episode->isPlayed) {
        return false;
    }
    // The callback brings the start back to `mobileRootReady` once the realm is up. The call
    // itself returns nothing, so the state's id right after it tells whether the manager let the
    // player in.
    manager.goToEpisodeRealm(episode->key, false, {}, callback(&FirstScreen::mobileRootReady));
    return MobileRoot::currentStateID() == episode->key;
}

// True means that the start goes on elsewhere and the caller must stop. The expected realm only
// decides whether to try: the episode entered is the manager's current one. The second manager is
// asked only if the first led nowhere.
bool enterExpectedRealm() {
    const std::string& realm = context().one<Session>().expectedRealm;
    if (realm.empty() || realm == MobileRoot::currentStateID()) {
        return false;
    }
    return (!Realms::isExtraEpisodeServer() && enterPlayedEpisode(context().one<EESManager>())) ||
           (!Realms::isSingleTimerEpisodeServer() && enterPlayedEpisode(context().one<STEESManager>()));
}

} // namespace

// While online, a history that the server has not confirmed proves nothing, since an old player
// could look new in it. Offline, the history at hand is enough.
bool FirstScreen::isFirstPlay() {
    if (!Realms::isRegular() || (TransportManager::isOnline() && !context().get<Server>().isRealHistoryAccepted())) {
        return false;
    }
    const History history = Main::userModel()->history();
    const auto first = Main::userModel()->getLevelFromHistory(FIRST_LEVEL, Realms::REGULAR);
    // Exactly one entry, and level 1 without a score: level 1 with 0 points is a first play, with
    // 500 points it is not, nor is an empty history.
    return history && history->size() == 1 && first && first->scores() == 0;
}

void FirstScreen::startMobileRoot() {
    Log::info("Start mobile root");
    make<AdditionalGUIManager>();
    MobileRoot& root = MobileRoot::instance();
    if (!canStartFirstGame()) {
        root.start(callback(&mobileRootReady));
        return;
    }
    root.start(nullptr);
    // Has to be set before `goToGameFirstTime` starts the level, or the start of that state would
    // pass unheard.
    root.setStateStartedHandler(callback(&onGameStateReady));
    Main::userModel()->setEpisode(1);
    goToGameFirstTime();
}

void FirstScreen::mobileRootReady() {
    Log::info("App | mobileRootReady");
    const bool isFirstLogin = context().one<Session>().isFirstUserPerSession;
    if (isFirstLogin) {
        trackVersion();
    }
    // The rest waits for the next pass. By then the expected realm is normally the current state,
    // `enterExpectedRealm` answers false, and the start is completed.
    if (enterExpectedRealm()) {
        return;
    }
    Log::info("App| Init complete");
    if (DebugHelper::isDebugEnabled()) {
        BenchmarkManager::appInitFinished();
    }
    ScreenParticlesController::init();
    Preloader::remove();
    // A login made later in the session shows no ad, as `Login::logInLater` clears the flag.
    if (isFirstLogin) {
        context().get<Ads>().showInterstitial("enter_game");
    }
    if (!canStartFirstGame()) {
        StartDialogs::show();
    } else if (!MobileRoot::isInGameState()) {
        // A later login during the first game leaves that game running.
        goToGameFirstTime();
    }
}

} // namespace skyrowan
