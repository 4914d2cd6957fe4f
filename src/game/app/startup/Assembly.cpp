/*
 * Connects the start-up code, the game's screens and the overlays to the hooks through which the
 * shell asks for them. The context is assembled first, then the two answering classes are provided
 * and the handler for user updates is registered. Those classes keep no state of their own: they
 * forward each call, and read what changes, such as the start-up progress and the current level,
 * from the context. A screen is asked for by id, and a realm's key serves as the id of its map.
 */
#include "game/app/startup/Assembly.h"

#include "game/ads/PushNotificationsManager.h"
#include "game/ads/RMModule.h"
#include "game/app/startup/ContextAssembly.h"
#include "game/app/startup/FirstScreen.h"
#include "game/app/startup/Login.h"
#include "game/app/startup/ReplyBlocks.h"
#include "game/app/startup/Session.h"
#include "game/app/startup/StartDialogs.h"
#include "game/app/startup/StartGame.h"
#include "game/app/startup/StartupLoading.h"
#include "game/console/benchmark/BenchmarkManager.h"
#include "game/farm/map/FarmState.h"
#include "game/jigsaw/screen/JigsawState.h"
#include "game/level/screen/GameState.h"
#include "game/map/MapState.h"
#include "game/player/AppUserModel.h"
#include "game/player/achievements/AchievementsHelper.h"
#include "game/player/levels/WinProgress.h"
#include "game/realms/managers/AESManager.h"
#include "game/realms/managers/EEManager.h"
#include "game/realms/managers/EESManager.h"
#include "game/realms/managers/EpisodeManagersFactory.h"
#include "game/realms/managers/SEManager.h"
#include "game/realms/managers/STEESManager.h"
#include "game/realms/map/MapStateExtraEpisode.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/shell/DeviceHelper.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/Realms.h"
#include "game/shell/RootAssembly.h"
#include "game/shell/StartupSteps.h"
#include "game/shell/device/ConnectionMonitor.h"
#include "game/shell/device/DeviceServicesUtil.h"
#include "game/shell/sound/SoundManager.h"
#include "game/tracking/LevelReports.h"
#include "game/tracking/SessionInfoManager.h"
#include "game/tracking/Variables.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/tooltips/TooltipManager.h"

namespace skyrowan {
namespace {

// The kinds of realm whose key may be used as a state id; each of them is shown by the same extra
// episode map state.
bool hasOwnMap(const std::string& realm) {
    return Realms::isExtraEpisode(realm) || Realms::isStoryEpisode(realm) || Realms::isExtraEpisodeServer(realm) ||
           Realms::isAdditionalEpisodeServer(realm) || Realms::isSingleTimerEpisodeServer(realm);
}

// The fixed ids are tried before the realms, and an id that is neither gives null.
Ref<State> createState(const std::string& id) {
    if (id == MobileRoot::LOBBY_STATE) {
        return make<MapState>();
    }
    if (id == MobileRoot::GAME_STATE) {
        return make<GameState>();
    }
    if (id == MobileRoot::FARM_STATE) {
        return make<FarmState>();
    }
    if (id == MobileRoot::JIGSAW_STATE) {
        return make<JigsawState>();
    }
    return hasOwnMap(id) ? make<MapStateExtraEpisode>(id) : nullptr;
}

// The keys come out grouped by manager, in the order of the array, and are not checked for
// duplicates: a key that two managers held would be listed twice.
std::vector<std::string> realmStateIds() {
    std::vector<std::string> ids;
    const AbstractEpisodeManager* managers[] = {&context().one<EEManager>(), &context().one<EESManager>(),
                                                &context().one<SEManager>(), &context().one<AESManager>(),
                                                &context().one<STEESManager>()};
    for (const AbstractEpisodeManager* manager : managers) {
        for (const std::string& key : manager->getExtraEpisodesKeys()) {
            ids.push_back(key);
        }
    }
    return ids;
}

// Puts a new level record in the shared flags, so whatever the previous one held is gone from
// there. A history of 12 entries gives level id 12; without a history the new record keeps the id
// it was made with.
void standAtEndOfHistory(const std::string& realm) {
    context().flags().currentLevel = LevelInfo::getLevelInfoByObject();
    if (const History history = Main::userModel()->getHistoryByRealm(realm)) {
        context().flags().currentLevel->setIdLevel(static_cast<int>(history->size()));
    }
}

/// A realm that invites the player starts the game on its map, at the end of its history.
std::string chooseInitialState() {
    // An empty key means that no realm invites. The empty id is then returned before anything is
    // reported or the current level is touched.
    const std::string invitation = EpisodeManagersFactory::getEEKeyToInvite();
    if (invitation.empty()) {
        return {};
    }
    // The report has to go out before the current level is replaced below, since it carries the
    // type of the level that the player comes from. The current level is dereferenced here, so it
    // must already be set by now.
    context().get<LevelReports>().extraEpisodeEnter(
        invitation, Variables::Place::EXTRA_EPISODE_START_GAME, WinProgress::getLastWinLevelId(Realms::REGULAR),
        context().flags().realm, context().flags().currentLevel->levelType());
    standAtEndOfHistory(invitation);
    return invitation;
}

/// The services that the application sets up as it is made.
void setUpServices() {
    // Comes before the other services, so their set-up falls after the benchmark has been told of
    // the start.
    BenchmarkManager::appInitStarted();
    AchievementsHelper::setup();
    SoundManager::setup();
    DeviceHelper::setup();
    ConnectionMonitor::setup();
    DeviceServicesUtil::setup();
    PushNotificationsManager::setup();
    // The session's tracking hears of the start last, when the services above have been set up.
    context().one<SessionInfoManager>().onAppStarted();
}

// The two questions about progress read the session anew at each call, so their answers can change
// while the game starts.
class StartupAnswer final : public StartupSteps {
public:
    Ref<AppUserModel> makeUserModel() override {
        const auto model = make<AppUserModel>();
        // Done before the model is handed out, so no caller receives one that has not yet been
        // told to follow the ledger.
        model->followLedger();
        return model;
    }
    void setUp() override { setUpServices(); }
    void readAhead() override { StartupLoading::readConfigsAhead(); }
    // The module is initialised before loading begins; keep this order, so that nothing the
    // loading sets off runs ahead of it.
    void begin() override {
        RMModule::init();
        StartupLoading::begin();
    }
    bool isGameStarted() override { return context().one<Session>().isGameStarted; }
    bool configsReady() override { return context().one<Session>().configsReady; }
    bool isFirstPlay() override { return FirstScreen::isFirstPlay(); }
    void updateStartGameData(const Value& reply) override { StartGame::updateStartGameData(reply); }
    void setCurrentLevel() override { StartGame::setCurrentLevel(); }
    void showStartGameDialogs() override { StartDialogs::show(); }
    void showLastLevelStartPopup() override { StartDialogs::showLastLevelStartPopup(); }
    void initSocialMobile(const std::string& network) override { Login::identify(network); }
    void loginSocial(Callback<bool> onDone, const std::string& network) override {
        Login::logInLater(std::move(onDone), network);
    }
    void logoutSocial(Callback<> onDone) override { Login::logOut(std::move(onDone)); }
    void updateConfigs(unsigned keyCode) override { StartupLoading::reload(keyCode); }
    void integrationUpdate() override { StartupLoading::integrationUpdate(); }
};

class RootAnswer final : public RootAssembly {
public:
    // The root gets the context's own two managers, the same objects that other callers reach
    // through the context. Tooltips are added after dialogs, which makes them the later child, and
    // in a display list a later child lies over an earlier one.
    void addOverlays(MobileRoot& root) override {
        root.addChild(&context().one<DialogManager>());
        root.addChild(&context().one<TooltipManager>());
    }
    // The namespace is needed: inside the class the bare name means this method, which would then
    // call itself without end. The same holds for the two methods below.
    Ref<State> createState(const std::string& id) override { return skyrowan::createState(id); }
    std::vector<std::string> realmStateIds() override { return skyrowan::realmStateIds(); }
    std::string chooseInitialState() override { return skyrowan::chooseInitialState(); }
    // Adding the tooltip manager to the root does not configure it; that waits until the first
    // state has started.
    void onFirstStateStarted() override { context().one<TooltipManager>().initConfig(); }
    void showLoadingLocker() override { context().get<Dialogs>().showLoadingLockerWithMoblieRoot(true); }
    void hideLoadingLocker() override { context().get<Dialogs>().hideLoadingLocker(); }
};

} // namespace

// The context must be assembled before the hooks are provided in it and its bus is used.
void installAssembly() {
    assembleContext(context());
    context().provide<StartupSteps, StartupAnswer>();
    context().provide<RootAssembly, RootAnswer>();
    // From here on, every user update sent over the bus is passed to the reply blocks. The handler
    // is a plain function, so no object has to be kept alive for it.
    context().bus().addEventListener(Main::USER_UPDATED, callback(&ReplyBlocks::apply));
}

} // namespace skyrowan
