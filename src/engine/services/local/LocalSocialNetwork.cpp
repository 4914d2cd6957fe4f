/*
 * Talks to the development server's social endpoints in JSON and turns what comes back into events
 * and callbacks. Each request passes through `post` and, with a server, comes back through
 * `answerOf`, while what a player would decide is read from the scripted `_loginAnswer` and
 * `_dialogAnswer`. The session token, the permissions, the guest name and the secrets lie in the
 * store `STORE_NAME`, so they outlast the run, whereas the flags and the request count start
 * afresh with each object. A stored token is what makes the player authenticated, and permission
 * checks and dialogs depend on it. Results that are made up locally go through `Timer::after(0,
 * ...)`, so that a caller has returned before it hears of them.
 */
#include "engine/services/local/LocalSocialNetwork.h"

#include "engine/core/Json.h"
#include "engine/host/Host.h"
#include "engine/host/Http.h"
#include "engine/host/Store.h"
#include "engine/time/Chance.h"
#include "engine/time/Timer.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace skyrowan {
namespace {

// `TOKEN_KEY` and `NAME_KEY` serve twice, as keys of the store and as field names in the requests.
// Changing one would lose the saved value and also change what the server is sent.
constexpr auto TOKEN_KEY = "token";
constexpr auto NAME_KEY = "name";
constexpr auto PERMISSIONS_KEY = "permissions";
/// The secret that the network gave each name at its first login, which a later login under that name gives back.
constexpr auto SECRETS_KEY = "secrets";
constexpr auto SOCIAL_PATH = "/social/";
constexpr auto NO_NETWORK = "There is no social network without a server.";
// Guest names run from "Guest 0000" to "Guest 9999". The four digits in the format of `memberName`
// go with this limit.
constexpr int GUEST_NUMBERS = 10'000;

/// "http://host:port" of an address.
std::string originOf(const std::string& url) {
    // The search for the path starts three characters after the start of "://", past its two
    // slashes, which would otherwise end the origin at once. With a four-letter scheme it starts
    // at index 7. An address without a path is returned whole, and one without "://" gives "",
    // which the callers take to mean that there is no server.
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) {
        return {};
    }
    return url.substr(0, url.find('/', scheme + 3));
}

// Splits at commas and drops every space and empty entry: "email, ,friends" gives "email" and
// "friends". The comma added to the text closes the last entry, which would otherwise never be
// pushed.
std::vector<std::string> splitPermissions(const std::string& text) {
    std::vector<std::string> permissions;
    std::string current;
    for (const char letter : text + ",") {
        if (letter == ',') {
            if (!current.empty()) {
                permissions.push_back(current);
            }
            current.clear();
        } else if (letter != ' ') {
            current += letter;
        }
    }
    return permissions;
}

} // namespace

Ref<SocialNetwork> SocialNetwork::createLocal() {
    return make<LocalSocialNetwork>();
}

bool LocalSocialNetwork::isAvailable() const {
    // A value set by a test wins both ways: false hides the network even where there is a server.
    return _availability.value_or(!originOf(Host::instance().options().serverUrl).empty());
}

Store& LocalSocialNetwork::store() const {
    return Host::instance().store(STORE_NAME);
}

std::string LocalSocialNetwork::socialUrl(const std::string& operation) const {
    // Only the origin of the option is used, so a path in `serverUrl` is dropped and "login" is
    // always asked at "/social/login" on that host.
    return originOf(Host::instance().options().serverUrl) + SOCIAL_PATH + operation;
}

/// The name of the host's options, else the one that this installation was given the first time: made by the system's
/// entropy, since copies of the game that run with one seed are still other players, while the draw from the rules'
/// source stays, so that a seed goes on giving the game that it gave.
std::string LocalSocialNetwork::memberName() const {
    if (const std::string& given = Host::instance().options().socialName; !given.empty()) {
        return given;
    }
    if (!store().has(NAME_KEY)) {
        std::random_device entropy;
        const auto drawn = static_cast<unsigned>(Chance::random() * GUEST_NUMBERS);
        // The sum is unsigned and may wrap, and the remainder brings it back into range: a draw of
        // 9990 and an entropy of 25 give 10015, hence "Guest 0015".
        store().set(NAME_KEY, fmt::format("Guest {:04}", (drawn + entropy()) % GUEST_NUMBERS));
    }
    return store().get(NAME_KEY).toString();
}

void LocalSocialNetwork::logEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    std::string line = name;
    // The map yields its keys in sorted order, so the line doesn't depend on how the caller filled
    // it: "level" with b=2 and a=1 becomes "level a=1 b=2".
    for (const auto& [key, value] : parameters) {
        line += fmt::format(" {}={}", key, value);
    }
    _loggedEvents.push_back(line);
}

bool LocalSocialNetwork::isAuthenticated() const {
    // Goes by the stored token alone and asks the server nothing, so a session from an earlier run
    // counts at once.
    return isAvailable() && store().has(TOKEN_KEY);
}

void LocalSocialNetwork::logout() {
    if (!store().has(TOKEN_KEY)) {
        return;
    }
    // The token has to be read for the request before it is erased below. The answer is ignored:
    // the session ends here whatever the server says. The name and the secrets stay in the store,
    // so that the same member can log in again.
    post("logout", Value::map({{TOKEN_KEY, store().get(TOKEN_KEY)}}), callback([](const SocialAnswer&) {}));
    store().erase(TOKEN_KEY);
    store().erase(PERMISSIONS_KEY);
    // Listeners hear of a logout only if this run also had a login. A session merely kept from an
    // earlier run ends without an event.
    if (std::exchange(_isLoggedInThisRun, false)) {
        report(LOGGED_OUT);
    }
}

void LocalSocialNetwork::authenticate(const std::string& readPermissions) {
    if (_loginAnswer == Answer::Cancel) {
        report(LOGIN_CANCELLED);
        return;
    }
    // `Fail` and `Refuse` come to the same thing here; only the dialogs tell them apart.
    if (_loginAnswer != Answer::Accept) {
        report(LOGIN_FAILED, "The login was refused.");
        return;
    }
    const std::string name = memberName();
    const Value body = Value::map({{NAME_KEY, name},
                                   {"secret", store().get(SECRETS_KEY)[name].valueOr("")},
                                   {"friends", hostFriends()},
                                   {"app", _appId}});
    // The login body already carries the host's friends, so the next `requestProfile` need not ask
    // them one by one.
    _areFriendsAsked = true;
    // Held back until the answer arrives: `onLoginAnswer` stores the permissions only together
    // with a session.
    _askedPermissions = splitPermissions(readPermissions);
    post("login", body, callback(this, [this, name](const SocialAnswer& answer) { onLoginAnswer(name, answer); }));
}

void LocalSocialNetwork::onLoginAnswer(const std::string& name, const SocialAnswer& answer) {
    // An answer without error still fails the login if its token is not a string, since everything
    // after it relies on that token.
    if (!answer.ok() || !answer.data[TOKEN_KEY].isString()) {
        report(LOGIN_FAILED, answer.ok() ? "The network sent no session." : answer.error);
        return;
    }
    if (const Value secret = answer.data["secret"]; secret.isString()) {
        // The map is changed as a deep copy and written back whole, so the secrets of other names
        // are kept beside the new one.
        const Value secrets = store().get(SECRETS_KEY).valueOr(Value::map()).deepCopy();
        secrets.set(name, secret);
        store().set(SECRETS_KEY, secrets);
    }
    store().set(TOKEN_KEY, answer.data[TOKEN_KEY]);
    store().set(PERMISSIONS_KEY, Value(_askedPermissions));
    _isLoggedInThisRun = true;
    report(LOGGED_IN);
}

/// A session kept from an earlier run first asks the members that the host's options name, as a login does.
void LocalSocialNetwork::requestProfile(const std::vector<std::string>& /*fields*/, AnswerCallback onAnswer) {
    askFriends(std::exchange(_areFriendsAsked, true) ? Value::list() : hostFriends(), 0, std::move(onAnswer));
}

// Each answer starts the next step, so the requests never overlap. With two names, steps 0 and 1
// send "befriend" and step 2, equal to the size, sends "me". A "befriend" that fails doesn't stop
// the chain, because its answer isn't looked at.
void LocalSocialNetwork::askFriends(const Value& names, std::size_t next, AnswerCallback onProfile) {
    const Value session = Value::map({{TOKEN_KEY, store().get(TOKEN_KEY)}});
    if (next == names.size()) {
        // The member's secret is also the proof by which the game server knows the member.
        const Value secret = store().get(SECRETS_KEY)[memberName()];
        post("me", session, callback(this, [onProfile, secret](const SocialAnswer& answer) {
                 if (answer.ok() && secret.isString()) {
                     answer.data.set("auth_key", secret);
                 }
                 onProfile(answer);
             }));
        return;
    }
    // `session` is built anew in each step, so it holds the token and this one name only.
    session.set(NAME_KEY, names[next]);
    post("befriend", session, callback(this, [this, names, next, onProfile](const SocialAnswer&) {
             askFriends(names, next + 1, onProfile);
         }));
}

Value LocalSocialNetwork::hostFriends() {
    const Value friends = Value::list();
    // The added comma closes the last name, and every pass cuts the text up to and including a
    // comma, so the loop ends. "Ann,,Bob" gives "Ann" and "Bob". Unlike in `splitPermissions`,
    // spaces stay, as they may belong to a name: "Guest 0015" has one.
    std::string names = Host::instance().options().socialFriends + ",";
    for (std::size_t comma = names.find(','); comma != std::string::npos; comma = names.find(',')) {
        if (comma > 0) {
            friends.push(names.substr(0, comma));
        }
        names.erase(0, comma + 1);
    }
    return friends;
}

void LocalSocialNetwork::graphRequest(const std::string& path, const std::string& method, const Value& parameters,
                                      const std::string& permission, AnswerCallback onAnswer) {
    // An empty permission means that none is needed. A missing one is answered here, without a
    // request to the server.
    if (!permission.empty() && !isPermissionGranted(permission)) {
        Timer::after(0, callback(this, [onAnswer] { onAnswer({.error = "The permission is missing."}); }));
        return;
    }
    const Value body = Value::map(
        {{TOKEN_KEY, store().get(TOKEN_KEY)}, {"path", path}, {"method", method}, {"parameters", parameters}});
    post("graph", body, std::move(onAnswer));
}

bool LocalSocialNetwork::isPermissionGranted(const std::string& permission) const {
    // Compares whole names with the stored list. The session is checked first, so without a token
    // nothing is granted.
    return isAuthenticated() && std::ranges::count(store().get(PERMISSIONS_KEY).items(), Value(permission)) > 0;
}

// Settled on this side alone: the permission is added to the stored list and the server isn't
// told. One already granted is not added twice, yet is reported as updated all the same.
void LocalSocialNetwork::requestPublishPermissions(const std::string& permission) {
    if (_dialogAnswer != Answer::Accept || !isAuthenticated()) {
        report(PERMISSION_FAILED, "The permission was not given.");
        return;
    }
    if (!isPermissionGranted(permission)) {
        const Value granted = store().get(PERMISSIONS_KEY).deepCopy();
        granted.push(permission);
        store().set(PERMISSIONS_KEY, granted);
    }
    report(PERMISSION_UPDATED);
}

void LocalSocialNetwork::showShareDialog(const std::string& header, const std::string& body, const std::string& link,
                                         const std::string& pictureUrl, DialogCallback onOutcome) {
    const Value parameters =
        Value::map({{"header", header}, {"message", body}, {"link", link}, {"picture", pictureUrl}});
    // Nothing is sent to the server. The number is taken before the outcome is known, so a
    // cancelled share uses one up as well, and game requests count on from the same counter.
    finishDialog(std::move(onOutcome), Value::map({{"post_id", ++_requestCount}, {"shared", parameters}}));
}

/// The network takes a request that the player sends: an invitation asks each recipient to be friends, or accepts
/// their asking, and a request to players reaches only friends. Its answer names those whom it reached.
void LocalSocialNetwork::showGameRequestDialog(const std::string& /*message*/, const std::string& /*title*/,
                                               const Value& /*data*/, const std::string& filter,
                                               const std::string& recipients, DialogCallback onOutcome) {
    // Noted before any check, so dialogs that are cancelled or fail are listed too.
    _shownRequests.push_back(filter + ":" + recipients);
    if (_dialogAnswer != Answer::Accept || !isAuthenticated()) {
        // The empty answer is never handed on, because `finishDialog` gives an answer of its own
        // in each case that leads here.
        finishDialog(std::move(onOutcome), Value());
        return;
    }
    const Value body = Value::map({{TOKEN_KEY, store().get(TOKEN_KEY)}, {"to", recipients}, {"filter", filter}});
    post("request", body, callback(this, [this, onOutcome](const SocialAnswer& answer) {
             if (!answer.ok()) {
                 // The server's error is passed on directly, since `finishDialog` would report the
                 // scripted answer instead.
                 Timer::after(0, callback(this, [onOutcome, answer] {
                                  onOutcome({.kind = SocialDialogOutcome::Kind::Failed, .error = answer.error});
                              }));
                 return;
             }
             // `finishDialog` looks at the session again, so a logout while the request was under
             // way turns the outcome into `Failed`.
             finishDialog(onOutcome, Value::map({{"request", ++_requestCount}, {"to", answer.data["to"]}}));
         }));
}

/// The player's answer to a dialog of the network, in a later turn.
void LocalSocialNetwork::finishDialog(DialogCallback onOutcome, Value answer) {
    SocialDialogOutcome outcome;
    switch (_dialogAnswer) {
    case Answer::Accept:
        outcome = {.kind = SocialDialogOutcome::Kind::Finished, .answer = std::move(answer)};
        break;
    case Answer::Cancel:
        outcome = {.kind = SocialDialogOutcome::Kind::Cancelled};
        break;
    case Answer::Fail:
        outcome = {.kind = SocialDialogOutcome::Kind::Failed, .error = "The dialog failed."};
        break;
    case Answer::Refuse:
        // A refusal counts as `Finished` and shows only in the "error_code" of its answer, so a
        // caller has to look there before taking the dialog for a success.
        outcome = {.kind = SocialDialogOutcome::Kind::Finished, .answer = Value::map({{"error_code", REFUSED_CODE}})};
        break;
    }
    // Comes last because it overrides every scripted answer.
    if (!isAuthenticated()) {
        outcome = {.kind = SocialDialogOutcome::Kind::Failed, .error = "Nobody is logged in."};
    }
    Timer::after(0, callback(this, [onOutcome, outcome] { onOutcome(outcome); }));
}

void LocalSocialNetwork::report(EventName name, Value data) {
    Timer::after(0, callback(this, [this, name, data] { dispatch(name, data); }));
}

void LocalSocialNetwork::post(const std::string& operation, const Value& body, Callback<const SocialAnswer&> onAnswer) {
    // Reached without a server when a test has set the client available, for example. The caller
    // still gets its answer, in a later turn.
    if (originOf(Host::instance().options().serverUrl).empty()) {
        Timer::after(0, callback(this, [onAnswer] { onAnswer({.error = NO_NETWORK}); }));
        return;
    }
    // The body becomes text here, before `post` returns, so `logout` can erase the token right
    // afterwards.
    const HttpRequest request = {
        .url = socialUrl(operation), .body = Json::write(body), .headers = {"Content-Type: application/json"}};
    Host::instance().http().send(
        request, callback(this, [onAnswer](const HttpResponse& response) { onAnswer(answerOf(response)); }));
}

SocialAnswer LocalSocialNetwork::answerOf(const HttpResponse& response) {
    // A failed response that has a body is parsed all the same, so that the error text the server
    // wrote there reaches the caller.
    if (!response.ok() && response.body.empty()) {
        return {.error = response.error.empty() ? "The network did not answer." : response.error};
    }
    try {
        const Value reply = Json::parse(response.body);
        if (reply["error"].isString()) {
            return {.error = reply["error"].toString()};
        }
        return {.data = reply};
    } catch (const std::exception& error) {
        return {.error = error.what()};
    }
}

} // namespace skyrowan
