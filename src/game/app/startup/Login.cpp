/*
 * Settles who the player is and then sends the request that starts the game. `decide` makes the
 * choice at launch and `logInLater` during play; both come to `identify`, except in a page of the
 * social network, where the page does the login. The routes meet in `onSocialUserInfoLoaded`, at
 * once for a device's identity and after the network's answer otherwise. They share the connector
 * held by `SocialFront`, the user model's `ExternalID` and the `Session`, whose handler waits for
 * the result of a later login. A connector may be used again, so listeners are taken off once they
 * have been answered.
 */
#include "game/app/startup/Login.h"

#include "engine/host/PageBridge.h"
#include "foundation/config/MainConfig.h"
#include "game/ads/GoogleAnalytic.h"
#include "game/app/connectors/SocialFB.h"
#include "game/app/preloader/Preloader.h"
#include "game/app/startup/Session.h"
#include "game/app/startup/StartGame.h"
#include "game/app/startup/StartupLoading.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/MergeManager.h"
#include "game/player/PlayerIdentity.h"
#include "game/records/levels/LevelInfo.h"
#include "game/server/SocialFBMobile.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/session/SocialEvents.h"
#include "game/shell/DeviceHelper.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/SettingsConfig.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shell/texts/Language.h"
#include "game/tracking/Remarketing.h"
#include "game/tracking/SessionReports.h"
#include "game/tracking/SocialReports.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {
namespace {

constexpr auto SOCIAL_NETWORK = "fb";
constexpr auto NO_NETWORK = "local";

// The network's name is kept in three places, which this sets together so that they agree.
void setNetwork(const std::string& network) {
    SettingsConfig::setSocial(network);
    MainConfig::setSocial(network);
    MainConfig::configs().set("social", network);
}

// Takes itself off first, because the next login may add it again to the same connector.
void socialFriendsInfoLoaded() {
    context().get<SocialFront>().connector()->removeEventListener(SocialEvents::EXTERNAL_FRIENDS_SIDS_LOADED,
                                                                  callback(&socialFriendsInfoLoaded));
    context().bus().dispatch(GameEvents::FRIENDS_INFO_LOADED);
}

void takeProfileId() {
    // A reference, so the assignments below write straight into the user model. An id from the
    // network comes first, then the device's id on a mobile platform. Elsewhere the id that
    // `useDeviceIdentity` has set stays as it is.
    std::string& profileId = Frame::userModel()->ExternalID;
    const std::string& socialId = context().get<SocialFront>().connector()->userSocialId();
    if (!socialId.empty()) {
        profileId = socialId;
        MergeManager::setUserSocialId(socialId);
    } else if (DeviceHelper::isMobilePlatform()) {
        profileId = DeviceHelper::deviceUniqueID();
        MergeManager::setUserSocialId({});
        SettingsConfig::setSocial(NO_NETWORK);
    }
    if (const std::string lastId = context().get<PlayerIdentity>().lastUserID(); !lastId.empty()) {
        Log::info("lastUserId=" + lastId);
    }
    Log::info("UserID=" + profileId + " social=" + SettingsConfig::social());
}

void onSocialUserInfoLoaded() {
    Log::info("Social connector initialized. Data ready.");
    context().get<SocialFront>().connector()->removeEventListener(SocialEvents::EXTERNAL_USER_INFO_LOADED,
                                                                  callback(&onSocialUserInfoLoaded));
    context().get<SocialFront>().connector()->addEventListener(SocialEvents::EXTERNAL_FRIENDS_SIDS_LOADED,
                                                               callback(&socialFriendsInfoLoaded));
    context().get<PlayerIdentity>().checkAppId();
    // The id has to be settled before the transport is set up and the start request goes out.
    takeProfileId();
    GoogleAnalytic::send(GoogleAnalytic::CATEGORY_FUNNEL, GoogleAnalytic::EVENT_INIT);
    TransportManager::setup();
    // Only the first login of a session has to load the texts before the request; a later one
    // finds them loaded and sends at once.
    if (context().one<Session>().isFirstUserPerSession) {
        StartupLoading::initLocalization(callback(&StartGame::send));
    } else {
        StartGame::send();
    }
}

void onLoginFailed() {
    context().get<SocialFront>().connector()->removeEventListener(SocialEvents::LOGIN_FAILED, callback(&onLoginFailed));
    // With the preloader gone, this was a login during play: its caller gets false and the game
    // goes on. During start-up there is no game to return to, so the login choice is shown again.
    if (Preloader::isRemoved()) {
        context().one<Session>().loginHandler.callOnce(false);
    } else {
        Preloader::showLogin(callback(&Login::identify));
    }
}

void onLoginSuccess() {
    Preloader::hideLogin();
    // The block serves the report alone. An exception while its values are gathered costs that
    // report and leaves the login untouched.
    try {
        const Ref<LevelInfo>& current = context().flags().currentLevel;
        // An id of 0 counts as no level; the last level available in the regular realm is reported
        // in its place.
        const int levelId =
            current && current->id() != 0
                ? current->id()
                : LevelHelper::getLevelById(LevelHelper::getLastAvailableLevelId(Realms::REGULAR))->id();
        context().get<SocialReports>().FBConnectSuccess(levelId, context().flags().realm, current->levelType(),
                                                        toInt32(Main::userModel()->balance()));
    } catch (const std::exception&) {
        Log::warning("Cant't track FBConnectSuccess");
    }
}

// Gives the connector of exactly this type, keeping the present one if it fits. Its data are reset
// even then, as the next player may be another one. The reference returned relies on `SocialFront`
// holding the connector.
template <class Connector>
Connector& useConnector() {
    if (Social* previous = context().get<SocialFront>().connector()) {
        previous->resetData();
        // Compares the exact type, because `Social` is itself asked for by `useDeviceIdentity`: a
        // cast would also accept the connectors derived from it.
        if (typeid(*previous) == typeid(Connector)) {
            return static_cast<Connector&>(*previous);
        }
        // A late answer from the connector being replaced must not start the game for the player
        // who has just been left.
        previous->removeEventListener(SocialEvents::EXTERNAL_USER_INFO_LOADED, callback(&onSocialUserInfoLoaded));
        previous->removeEventListener(SocialEvents::EXTERNAL_FRIENDS_SIDS_LOADED, callback(&socialFriendsInfoLoaded));
    }
    const auto connector = make<Connector>();
    context().get<SocialFront>().connect(connector);
    return *connector;
}

void useSocialNetwork() {
    auto& connector = useConnector<SocialFBMobile>();
    connector.addEventListener(SocialEvents::EXTERNAL_USER_INFO_LOADED, callback(&onSocialUserInfoLoaded));
    connector.addEventListener(SocialEvents::LOGIN_FAILED, callback(&onLoginFailed));
    connector.addEventListener(SocialEvents::LOGIN_SUCCESS, callback(&onLoginSuccess));
    // Comes last, so that an answer given during this very call finds the listeners in place.
    connector.startSession();
}

/// In a page of the social network the page itself logs the player in, and its answer starts the game.
void usePageNetwork() {
    // Has to be read before `useConnector`, after which the connector is a `SocialFB` in either
    // case.
    const bool isKept = as<SocialFB>(context().get<SocialFront>().connector()) != nullptr;
    setNetwork(SOCIAL_NETWORK);
    auto& connector = useConnector<SocialFB>();
    connector.addEventListener(SocialEvents::EXTERNAL_USER_INFO_LOADED, callback(&onSocialUserInfoLoaded));
    // A new connector brings the page's answer by itself; one that was kept has already given it
    // and must be asked again.
    if (isKept) {
        connector.getUserInfo();
    }
}

// There is no network to wait for, so the common continuation is called directly and runs inside
// this call. The id has to be in the user model by then, since `takeProfileId` may leave it as it
// is.
void useDeviceIdentity(const std::string& userId, const std::string& network = NO_NETWORK) {
    if (userId.empty()) {
        Log::warning("Parameter 'userId' is invalid.");
    }
    Frame::userModel()->ExternalID = userId;
    setNetwork(network);
    useConnector<Social>();
    onSocialUserInfoLoaded();
}

} // namespace

void Login::decide() {
    Frame::userModel()->ExternalID.clear();
    MergeManager::setUserSocialId({});
    if (PageBridge::available()) {
        usePageNetwork();
        return;
    }
    SocialFBMobile::setup(MainConfig::setting("appID"));
    SocialFBMobile::activateApp();
    context().get<PlayerIdentity>().checkAppId();
    // A session opened under another app id is not carried over: it is closed first, and the
    // player then chooses how to log in.
    if (context().get<PlayerIdentity>().isNewAppId() && SocialFBMobile::hasOpenedSession()) {
        SocialFBMobile::logout(callback([] { Preloader::showLogin(callback(&identify)); }));
        return;
    }
    const bool isFirstLaunch = ApplicationDataManager::isFirstLaunch();
    // An open session is taken up without asking only if all three conditions hold; otherwise the
    // player starts under the device's identity.
    identify(!isFirstLaunch && TransportManager::isOnline() && SocialFBMobile::hasOpenedSession() ? SOCIAL_NETWORK
                                                                                                  : "");
    if (isFirstLaunch) {
        context().get<SessionReports>().firstSession();
        context().get<Remarketing>().sendInstall();
    }
}

void Login::identify(const std::string& network) {
    const std::string& deviceId = DeviceHelper::deviceUniqueID();
    MergeManager::setUserSocialId({});
    setNetwork(network);
    if (!DeviceHelper::isMobilePlatform()) {
        // Outside mobile platforms the prefix keeps local play and a named network apart on one
        // device: with the device id abc, local play gets MOBILE_abc, and the network fb gets abc.
        const bool isLocal = network.empty() || network == NO_NETWORK;
        useDeviceIdentity(isLocal ? "MOBILE_" + deviceId : deviceId, isLocal ? NO_NETWORK : network);
    } else if (network == SOCIAL_NETWORK && SocialFBMobile::isReady()) {
        useSocialNetwork();
    } else {
        useDeviceIdentity(deviceId);
    }
}

// The two checks come before anything is changed, so a refusal leaves the present player and the
// open dialogs alone. A refusal also drops any handler still waiting from an earlier try and
// answers `onDone` with false at once.
void Login::logInLater(Callback<bool> onDone, const std::string& network) {
    if (!TransportManager::isOnline()) {
        AlertMobile::showMessage(Language::getText("no_connection"));
        context().one<Session>().loginHandler = nullptr;
        onDone(false);
        return;
    }
    SocialFBMobile::setup(MainConfig::setting("appID"));
    if (network == SOCIAL_NETWORK && DeviceHelper::isMobilePlatform() && !SocialFBMobile::isReady()) {
        AlertMobile::showMessage(Language::getText("social_network_unavailable"));
        context().one<Session>().loginHandler = nullptr;
        onDone(false);
        return;
    }
    // Stored before `identify`, which may run through to the start request within the call.
    // Clearing the flag below makes that run skip the loading of the texts.
    context().one<Session>().loginHandler = std::move(onDone);
    context().one<Session>().isFirstUserPerSession = false;
    context().get<Dialogs>().showLoadingLocker();
    context().get<Dialogs>().hideAllDialogs(true);
    identify(network);
}

void Login::logOut(Callback<> onDone) {
    context().get<Dialogs>().showLoadingLocker();
    MergeManager::setUserSocialId({});
    if (context().get<SocialFront>().connector()) {
        SocialFBMobile::logout(std::move(onDone));
    }
    // Sent without waiting for the logout to finish, so a listener cannot count on `onDone` having
    // run.
    context().bus().dispatch(GameEvents::FB_LOGOUT);
}

} // namespace skyrowan
