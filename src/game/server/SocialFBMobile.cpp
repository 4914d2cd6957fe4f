/*
 * Logs the player in to the social network on a mobile device, fills the player's model and the
 * friend lists from it, and sends invitations, posts and app events. `setup` has to come first, as
 * the operations check `isReady`. A login runs from `startSession` through the network's events to
 * `onLoggedIn`, then `getUserInfo`, `onProfile` and `requestInvitableFriends`, with the outcome
 * told to listeners as `SocialEvents`. Invitations go out batch by batch, each started by the
 * outcome of the one before. A post that lacks the publish permission waits in a `PendingPost`.
 */
#include "game/server/SocialFBMobile.h"

#include "engine/core/Json.h"
#include "engine/core/Uri.h"
#include "engine/services/Services.h"
#include "engine/services/SocialNetwork.h"
#include "engine/time/Activity.h"
#include "foundation/Log.h"
#include "foundation/config/MainConfig.h"
#include "game/server/ServerNotices.h"
#include "game/server/TransportManager.h"
#include "game/server/transport/ServerKeys.h"
#include "game/session/Context.h"
#include "game/shell/Frame.h"
#include "game/shell/SettingsConfig.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/tracking/FBAppEventTrackAdapter.h"
#include "game/tracking/Remarketing.h"
#include "game/tracking/TessaryManager.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// Whether the game in play has just logged in to the social network.
struct AfterLogin {
    // Set by `onLoggedIn` and taken by the next profile, so that a session resumed without a login
    // isn't reported as one.
    bool isAfterLogin = false;
};

AfterLogin& afterLogin() {
    return context().one<AfterLogin>();
}

} // namespace

/// One request to friends on its way, batch by batch.
class SocialInvitation : public Object {
public:
    std::string message;
    std::string title;
    // Which friends the dialog offers: those who play or those who don't.
    std::string filter;
    /// As the caller gave them: the recipients of a finished batch whose answer names none.
    std::string allIds;
    // Ids not yet shown in a dialog; `sendBatch` takes them from the front.
    std::vector<std::string> waiting;
    // Ids gathered from the finished batches, reported together after the last one.
    std::vector<std::string> recipients;
};

namespace {

/// A post that waits for the publish permission: it goes once the permission is granted, and never when it is refused.
class PendingPost : public Object {
public:
    void construct(Callback<> post) { _post = std::move(post); }

    void listen(SocialNetwork& network) {
        // Kept weakly, just to remove the listeners later. `explicitPost` holds no reference to
        // this object, so the two callbacks registered here are its only link to the events.
        _network = &network;
        network.addEventListener(SocialNetwork::PERMISSION_UPDATED, callback(this, &PendingPost::onGranted));
        network.addEventListener(SocialNetwork::PERMISSION_FAILED, callback(this, &PendingPost::onRefused));
    }

private:
    // Removal relies on a callback rebuilt from the same object and method matching the registered
    // one. Both go together, since one of the two events settles the request and the other would
    // otherwise meet a post already gone.
    void stopListening() {
        _network->removeEventListener(SocialNetwork::PERMISSION_UPDATED, callback(this, &PendingPost::onGranted));
        _network->removeEventListener(SocialNetwork::PERMISSION_FAILED, callback(this, &PendingPost::onRefused));
    }
    void onGranted() {
        stopListening();
        // Emptied before it is called, so the post can't run twice and what it captured is
        // released afterwards.
        std::exchange(_post, nullptr)();
    }
    void onRefused(const Value& why) {
        stopListening();
        _post = nullptr;
        Log::error("SocialFBMobile - the publish permission was refused: " + why.toString());
    }

    Callback<> _post;
    Weak<SocialNetwork> _network;
};

/// Whether the game in play has set the social network up.
struct SocialSetUp {
    /// Set up once the client has been created; until then every operation does nothing.
    bool isSetUp = false;
};

SocialSetUp& socialSetUp() {
    return context().one<SocialSetUp>();
}

// {"1", "2", "3"} gives "1,2,3", and an empty list an empty text.
std::string joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) {
        text += (text.empty() ? "" : ",") + id;
    }
    return text;
}

// The reverse of `joined`: "1,2" gives "1" and "2". Empty pieces are kept, so "1," gives "1" and
// an empty id, and an empty text gives one empty id, not an empty list.
std::vector<std::string> splitIds(const std::string& text) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (start <= text.size()) {
        // A missing comma is read as one at the end of the text; the start then moves past the
        // size and the loop ends.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        ids.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return ids;
}

// Closes the loading locker when a login fails or is cancelled.
void hideLocker() {
    context().get<ServerNotices>().unlock();
}

} // namespace

// `readProfile` depends on these names: without "currency" prices fall back to the default, and
// without "friends" the playing friends aren't read. The list is built once, so the returned
// reference stays valid.
const std::vector<std::string>& SocialFBMobile::profileFields() {
    static const std::vector<std::string> fields = {
        "locale",
        "devices",
        "gender",
        "email",
        "birthday",
        "last_name",
        "first_name",
        "id",
        "currency",
        "picture.height(100).width(100)",
        "friends.fields(first_name,last_name,picture.height(100).width(100),installed).limit(1000)"};
    return fields;
}

SocialNetwork& SocialFBMobile::network() {
    return Services::get<SocialNetwork>();
}

// The client must be both set up by the game and available now; either alone isn't enough to call
// it.
bool SocialFBMobile::isReady() {
    return socialSetUp().isSetUp && network().isAvailable();
}

// Where the network isn't available the flag stays false, and later operations return early.
void SocialFBMobile::setup(const std::string& appId) {
    if (!network().isAvailable()) {
        return;
    }
    Log::info("setup:", appId);
    socialSetUp().isSetUp = true;
    if (network().isSupported()) {
        network().initialize(appId);
        // From here on the tracking adapter's events go out through `sendAppEvent`.
        FBAppEventTrackAdapter::setTrackAppEvent(callback(&SocialFBMobile::sendAppEvent));
    } else {
        Log::error("SocialFBMobile - setup | the social network is not supported on this device");
    }
}

void SocialFBMobile::activateApp() {
    if (isReady()) {
        sendAppEvent(ACTIVATE_APP_EVENT, {});
    }
}

void SocialFBMobile::trackTutorialComplete() {
    if (isReady()) {
        sendAppEvent(TUTORIAL_COMPLETION_EVENT, {});
    }
}

// The network takes texts only, so each parameter is converted. An exception is logged and stops
// here, so that tracking can't interrupt the game's own action.
void SocialFBMobile::sendAppEvent(const std::string& name, const Value& parameters) {
    if (!isReady() || name.empty()) {
        return;
    }
    try {
        std::map<std::string, std::string> texts;
        Log::info("*** FB log event - " + name);
        for (const auto& [key, value] : parameters.members()) {
            texts[key] = value.toString();
            Log::info("* param: " + key + "=" + texts[key]);
        }
        Log::info("***");
        network().logEvent(name, texts);
    } catch (const std::exception& error) {
        Log::error("Can't log fb app event", std::string(error.what()));
    }
}

bool SocialFBMobile::hasOpenedSession() {
    return isReady() && network().isAuthenticated();
}

void SocialFBMobile::logout(Callback<> onDone) {
    if (isReady()) {
        network().logout();
    }
    // A session resumed from an earlier run brings no report of its end, so the lists are emptied here too.
    if (auto* connector = as<SocialFBMobile>(context().get<SocialFront>().connector())) {
        connector->forgetFriends();
    }
    // Called even if there was nothing to log out of, and without waiting for the network's report
    // of the logout.
    if (onDone) {
        onDone();
    }
}

// Hands the event to `Activity::whenActive`, since a login or a dialog may have put the game in
// the background. The listeners may therefore run later than the lines after a `send`. It carries
// no data; an event with data is dispatched directly.
void SocialFBMobile::send(EventName name) {
    Activity::whenActive(callback(this, [this, name] { dispatch(name); }));
}

// Ends in one of three ways: a failed login if the client isn't ready, a loaded user without an id
// when offline, or a request for the profile, with a login first if no session is open.
void SocialFBMobile::startSession() {
    _userSocialId.clear();
    if (!isReady()) {
        // Handled as a failed login, so that neither the start nor a login from the menus waits for ever.
        Log::error("SocialFBMobile - startSession | the social network is not available on this system");
        send(SocialEvents::LOGIN_FAILED);
        hideLocker();
        return;
    }
    if (!TransportManager::isOnline()) {
        Log::info("SocialFBMobile - startSession | offline, social id: " + _userSocialId);
        // Offline counts as loaded, so that whoever waits for the user's data can go on.
        send(SocialEvents::EXTERNAL_USER_INFO_LOADED);
        return;
    }
    try {
        if (network().isAuthenticated()) {
            // A session that is still open needs no login, so neither `LOGIN_SUCCESS` nor the
            // login's tracking follows.
            getUserInfo();
        } else {
            // Listening starts before the request, or an immediate answer would be missed.
            listenForLogin(true);
            network().authenticate(READ_PERMISSIONS);
        }
    } catch (const std::exception& error) {
        Log::error("SocialFBMobile - startSession | " + std::string(error.what()));
    }
}

// Adds or removes the three outcomes as a set. A login brings one of them, so each handler first
// removes all three; left in place, they would answer the next login a second time.
void SocialFBMobile::listenForLogin(bool on) {
    SocialNetwork& client = network();
    const auto loggedIn = callback(this, &SocialFBMobile::onLoggedIn);
    const auto cancelled = callback(this, &SocialFBMobile::onLoginCancelled);
    const auto failed = callback(this, &SocialFBMobile::onLoginFailed);
    if (on) {
        client.addEventListener(SocialNetwork::LOGGED_IN, loggedIn);
        client.addEventListener(SocialNetwork::LOGIN_CANCELLED, cancelled);
        client.addEventListener(SocialNetwork::LOGIN_FAILED, failed);
    } else {
        client.removeEventListener(SocialNetwork::LOGGED_IN, loggedIn);
        client.removeEventListener(SocialNetwork::LOGIN_CANCELLED, cancelled);
        client.removeEventListener(SocialNetwork::LOGIN_FAILED, failed);
    }
}

void SocialFBMobile::onLoggedIn() {
    listenForLogin(false);
    // Added after a login made in this run; `onLoggedOut` takes it away again, so each login has
    // its own.
    network().addEventListener(SocialNetwork::LOGGED_OUT, callback(this, &SocialFBMobile::onLoggedOut));
    // The start-up hides the preloader's login buttons on this event.
    send(SocialEvents::LOGIN_SUCCESS);
    // Must be set before the profile is asked for, because `onProfile` reads and clears it.
    afterLogin().isAfterLogin = true;
    getUserInfo();
    try {
        // Written only the first time. A storage failure is logged and doesn't undo the login.
        if (!ApplicationDataManager::isFacebookConnectedUsed()) {
            ApplicationDataManager::setIsFacebookConnectedUsed(true);
        }
    } catch (const std::exception&) {
        Log::error("Can't save isFacebookConnectedUsed to storage");
    }
}

// A cancelled login isn't an error: it has its own event and nothing goes to the error log.
void SocialFBMobile::onLoginCancelled() {
    listenForLogin(false);
    send(SocialEvents::LOGIN_CANCELED);
    hideLocker();
}

void SocialFBMobile::onLoginFailed(const Value& message) {
    listenForLogin(false);
    Log::error("SocialFBMobile - login failed: " + message.toString());
    send(SocialEvents::LOGIN_FAILED);
    hideLocker();
}

void SocialFBMobile::onLoggedOut() {
    // Removed so that the next login can add it afresh without doubling it.
    network().removeEventListener(SocialNetwork::LOGGED_OUT, callback(this, &SocialFBMobile::onLoggedOut));
    forgetFriends();
}

/// What the network's report of a logout empties; the ids of the friends who play stay.
void SocialFBMobile::forgetFriends() {
    friendsNotApp.clear();
    friendsAll.clear();
    friendsSids.clear();
    friends.clear();
    _userSocialId.clear();
}

void SocialFBMobile::getUserInfo() {
    // Locks before the request; `onProfile` unlocks if the request fails.
    context().get<ServerNotices>().lock();
    if (isReady()) {
        network().requestProfile(profileFields(), callback(this, &SocialFBMobile::onProfile));
    }
}

// An answer with an error counts as a failed login, even where the login itself went through.
void SocialFBMobile::onProfile(const SocialAnswer& answer) {
    if (!answer.ok()) {
        Log::error("profile failed: " + answer.error);
        send(SocialEvents::LOGIN_FAILED);
        hideLocker();
        return;
    }
    const Value& profile = answer.data;
    // Set before `readProfile`, which files the server key under this id.
    _userSocialId = profile["id"].toString();
    // Read and cleared in one step, so one login is reported to remarketing once, however many
    // profiles follow.
    if (std::exchange(afterLogin().isAfterLogin, false)) {
        context().get<Remarketing>().sendFBLogin(_userSocialId);
    }
    try {
        // If a part of the profile can't be read, the error is logged and the invitable friends
        // are still requested.
        readProfile(profile);
    } catch (const std::exception& error) {
        Log::error("SocialFBMobile - profile | " + std::string(error.what()));
    }
    requestInvitableFriends();
}

void SocialFBMobile::readProfile(const Value& profile) {
    readPlayerProfile(*Frame::userModel(), profile, "url");
    // The network's proof of the member, by which the game server knows them.
    if (const Value key = profile[ServerKeys::KEY_FIELD]; key.isString()) {
        Frame::userModel()->auth_key = key.toString();
        // Also kept under the member's id, apart from the model's copy.
        ServerKeys::keep(ServerKeys::member(_userSocialId), key.toString());
    }
    // Prices are shown in the member's currency at the profile's exchange rate, or in the default
    // when the profile has none.
    Currency& prices = context().one<TessaryManager>().userCurrency();
    if (const Value currency = profile["currency"]; profile.has("currency")) {
        prices.init(currency["user_currency"].toString(), currency["exchange"].toNumber());
    } else {
        prices.initDefault();
    }
    // Sent ahead of the friends, who have an event of their own.
    send(SocialEvents::EXTERNAL_USER_INFO_LOADED);
    if (profile.has("friends")) {
        readPlayingFriends(profile["friends"]["data"]);
    }
}

// The lists are filled before the event, so listeners find them ready. The same event comes again
// after the invitable friends, so a listener must accept it twice in one login.
void SocialFBMobile::readPlayingFriends(const Value& friendsData) {
    takePlayingFriends(friendsData);
    send(SocialEvents::EXTERNAL_FRIENDS_SIDS_LOADED);
}

void SocialFBMobile::requestInvitableFriends() {
    if (!isReady()) {
        return;
    }
    const Value parameters = Value::map({{"fields", INVITABLE_FRIENDS_FIELDS}, {"limit", FRIENDS_LIMIT}});
    network().graphRequest(INVITABLE_FRIENDS_PATH, "GET", parameters, "",
                           callback(this, &SocialFBMobile::onInvitableFriends));
}

// On a failure the friends stay marked as not loaded and no event is sent; the user's data isn't
// affected.
void SocialFBMobile::onInvitableFriends(const SocialAnswer& answer) {
    if (!answer.ok()) {
        Log::error("The friends request failed: " + answer.error);
        return;
    }
    try {
        for (const Value& entry : answer.data["data"].items()) {
            const Ref<UserModel> profile = profileOf(entry);
            // Each friend joins three lists, which have to stay in step. Entries are added to what
            // the lists already hold; `forgetFriends` is what empties them.
            friendsNotApp.push_back(profile);
            friendsAll.push_back(profile);
            friendsSids.push_back(profile->ExternalID);
        }
        // Reached only when all entries were read; an exception leaves the earlier ones in the
        // lists but the flag unset.
        isFriendsLoaded = true;
        send(SocialEvents::EXTERNAL_FRIENDS_SIDS_LOADED);
    } catch (const std::exception& error) {
        Log::error("SocialFBMobile - invitable friends | " + std::string(error.what()));
    }
}

// The parameter hides the member list of the same name: here it is the comma-separated text of the
// ids to invite.
void SocialFBMobile::inviteFriend(Text friendsSids, Text message, Text title, bool isAppUsers) {
    if (!isReady()) {
        return;
    }
    const auto invitation = make<SocialInvitation>();
    invitation->message = message;
    invitation->title = title;
    invitation->filter = isAppUsers ? SocialNetwork::PLAYERS : SocialNetwork::NOT_PLAYERS;
    invitation->allIds = friendsSids;
    invitation->waiting = splitIds(friendsSids);
    sendBatch(*invitation);
}

// Takes the next ids off the front and shows them in one dialog. If `INVITE_BATCH_SIZE` were 3,
// seven ids would go as 3, 3 and 1.
void SocialFBMobile::sendBatch(SocialInvitation& invitation) {
    const auto cut = invitation.waiting.begin() +
                     static_cast<std::ptrdiff_t>(std::min<std::size_t>(invitation.waiting.size(), INVITE_BATCH_SIZE));
    // Copied before the erase, which would invalidate the iterators it reads from.
    const std::vector<std::string> batch(invitation.waiting.begin(), cut);
    invitation.waiting.erase(invitation.waiting.begin(), cut);
    // Keeps the invitation alive until the dialog's outcome, as the reference in `inviteFriend`
    // ends with that call.
    const Ref<SocialInvitation> kept = &invitation;
    network().showGameRequestDialog(
        invitation.message, invitation.title, nullptr, invitation.filter, joined(batch),
        callback(this, [this, kept](const SocialDialogOutcome& outcome) { onBatchOutcome(*kept, outcome); }));
}

// Gathers the recipients of one dialog, then opens the next or reports the whole invitation. A
// cancelled or failed dialog ends it there: the waiting ids aren't shown.
void SocialFBMobile::onBatchOutcome(SocialInvitation& invitation, const SocialDialogOutcome& outcome) {
    using Kind = SocialDialogOutcome::Kind;
    if (outcome.kind == Kind::Cancelled) {
        send(SocialEvents::FRIENDS_INVITE_CANCEL);
        return;
    }
    if (outcome.kind == Kind::Failed) {
        send(SocialEvents::FRIENDS_INVITE_FAIL);
        return;
    }
    const Value& answer = outcome.answer;
    if (answer.isMap() && !answer.has("error_code")) {
        // The answer's own list comes first, as the player may have unticked some of those
        // offered.
        const std::vector<std::string> reached =
            answer.has("to") ? answer["to"].to<std::vector<std::string>>() : splitIds(invitation.allIds);
        invitation.recipients.insert(invitation.recipients.end(), reached.begin(), reached.end());
    } else if (!invitation.waiting.empty()) {
        send(SocialEvents::FRIENDS_INVITE_FAIL);
    }
    if (!invitation.waiting.empty()) {
        sendBatch(invitation);
        return;
    }
    // Dispatched directly, because it carries the ids: batches that reached "1", "2" and then "3"
    // are reported as "1,2,3".
    dispatch(SocialEvents::FRIENDS_INVITE_SUCCESS, joined(invitation.recipients));
}

// Publishes a story through the graph interface without a dialog, so it needs the publish
// permission; `wallPost` is the way that doesn't.
void SocialFBMobile::explicitPost(const ExplicitPostData& post) {
    if (!isReady() || !TransportManager::isOnline()) {
        Log::warning(fmt::format("ExplicitPost failed: ready {}, online {}", isReady(), TransportManager::isOnline()));
        return;
    }
    try {
        const std::string space = MainConfig::setting("appNamespace");
        // With the namespace "ns" and the action "win" the path is "me/ns:win"; the object's type
        // below is built the same way.
        const std::string path = "me/" + space + ":" + post.actionType;
        const std::string image = decodeURIComponent(post.image);
        const Value object = Value::map({
            {"app_id", MainConfig::setting("appID")},
            {"type", space + ":" + post.objectType},
            {"url", SettingsConfig::getMobileSocialWallpostLink(post.objectType, post.title, image, post.description)},
            {"title", post.title},
            {"image", image},
            {"description", post.description},
        });
        const Value parameters = Value::map();
        if (!post.message.empty()) {
            parameters.set("message", post.message);
        }
        parameters.set("fb:explicitly_shared", "true");
        // The object goes as JSON text, under its own type as the parameter's name.
        parameters.set(post.objectType, Json::write(object));
        if (network().isPermissionGranted(PUBLISH_PERMISSION)) {
            sendPost(path, parameters);
            return;
        }
        // Path and parameters are captured by value, as the permission may come long after this
        // method has returned. It listens before asking, so that a quick reply isn't lost.
        make<PendingPost>(callback(this, [this, path, parameters] { sendPost(path, parameters); }))->listen(network());
        network().requestPublishPermissions(PUBLISH_PERMISSION);
    } catch (const std::exception& error) {
        Log::error("SocialFBMobile - explicitPost | " + std::string(error.what()));
    }
}

// The outcome is only logged; the game isn't told whether the post went through.
void SocialFBMobile::sendPost(const std::string& path, const Value& parameters) {
    network().graphRequest(path, "POST", parameters, PUBLISH_PERMISSION, callback([](const SocialAnswer& answer) {
                               if (answer.ok()) {
                                   Log::info("SocialFBMobile - posted: " + Json::write(answer.data));
                               } else {
                                   Log::error("SocialFBMobile - post failed: " + answer.error);
                               }
                           }));
}

void SocialFBMobile::wallPost(Text /*extId*/, Text messageBody, Text headerBody, Text photo, Text link) {
    if (!isReady() || !TransportManager::isOnline()) {
        return;
    }
    // The player decides in the network's dialog, so no publish permission is asked for, and each
    // outcome ends in the log alone.
    network().showShareDialog(headerBody, messageBody, link, photo + "?v=1",
                              callback([](const SocialDialogOutcome& outcome) {
                                  using Kind = SocialDialogOutcome::Kind;
                                  if (outcome.kind == Kind::Cancelled) {
                                      Log::info("The Share Dialog was canceled.");
                                  } else if (outcome.kind == Kind::Failed) {
                                      Log::info("The Share Dialog has failed: " + outcome.error);
                                  } else {
                                      Log::info("Successfully posted to share dialog: " + Json::write(outcome.answer));
                                  }
                              }));
}

} // namespace skyrowan
