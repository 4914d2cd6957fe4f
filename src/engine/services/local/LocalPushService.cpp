/*
 * Plays the push service on a desktop. Payloads come from the host's options, from a server that
 * is polled over HTTP, and from direct calls; all pass through `deliver`, which gives them an id,
 * and `send`, which journals and dispatches them from a timer. `_sent` keeps each payload by its
 * id, so that `select` can send it again as a notification the player opened. The device's token
 * and the server's key are kept in a store, and each request to the server carries both.
 */
#include "engine/services/local/LocalPushService.h"

#include "engine/core/Json.h"
#include "engine/host/Host.h"
#include "engine/host/Http.h"
#include "engine/host/Store.h"
#include "engine/services/Journal.h"
#include "engine/time/Timer.h"

#include <cctype>
#include <random>

namespace skyrowan {
namespace {

void note(std::string_view event, const Value& data = {}) {
    Host::instance().journal().write("push", event, data);
}

/// "12:{…}" is received 12 s in; a payload without seconds before it is the one that the game was opened from.
std::pair<std::optional<double>, std::string> splitOption(const std::string& option) {
    // Only the first colon counts, as JSON has colons of its own: in {"a":1} the text before it is
    // not a number, so the whole option is the payload. "1.5:{}" splits into 1.5 and "{}".
    const auto colon = option.find(':');
    if (colon == std::string::npos || colon == 0) {
        return {std::nullopt, option};
    }
    const std::string seconds = option.substr(0, colon);
    for (const char c : seconds) {
        // The cast is needed because `isdigit` is undefined for negative values, which a plain
        // char can hold for bytes outside ASCII.
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') {
            return {std::nullopt, option};
        }
    }
    return {parseNumber(seconds), option.substr(colon + 1)};
}

/// "http://host:port" of the server's address, which goes on with the game's own path.
std::string originOf(const std::string& url) {
    const std::size_t scheme = url.find("://");
    const std::size_t path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return url.substr(0, path);
}

Store& store() {
    return Host::instance().store(LocalPushService::STORE_NAME);
}

} // namespace

std::string LocalPushService::deviceToken() {
    // The token is drawn on first use and read back afterwards, so the device keeps one identity
    // with the server. Zero padding keeps each half at eight hexadecimal digits or more.
    if (!store().has("device")) {
        std::random_device entropy;
        store().set("device", fmt::format("local-{:08x}{:08x}", entropy(), entropy()));
    }
    return store().get("device").toString();
}

std::string LocalPushService::deviceKey() {
    // Empty until `onServerAnswer` has stored a key.
    return store().get("key").valueOr("").toString();
}

Ref<PushService> PushService::createLocal() {
    return make<LocalPushService>();
}

bool LocalPushService::isServiceSupported(const std::string& service) const {
    return script.supportsService && service == SERVICE;
}

void LocalPushService::setupService(const std::string& service, const std::string& appId, bool showInForeground) {
    _service = service;
    note("setup", Value::map({{"service", service}, {"appId", appId}, {"showInForeground", showInForeground}}));
    deliverHostPayloads();
    if (!Host::instance().options().serverUrl.empty()) {
        askServer();
    }
}

void LocalPushService::registerForNotifications() {
    note("register", script.registration);
    // The script is read when the timer fires, so a change made after the call still counts,
    // though the journal shows the earlier value. A value other than the three below leaves the
    // registration started, with no outcome.
    Timer::after(
        0, callback(this, [this] {
            dispatch(REGISTRATION_STARTED, Value::map());
            if (script.registration == "succeed") {
                dispatch(REGISTRATION_SUCCEEDED, Value::map({{"id", deviceToken()}}));
            } else if (script.registration == "fail") {
                dispatch(REGISTRATION_FAILED, Value::map());
            } else if (script.registration == "error") {
                dispatch(REGISTRATION_ERROR, Value::map({{"error", "The local push service was told to fail."}}));
            }
        }));
}

void LocalPushService::sendTags(const Value& tags) {
    // Tags are merged by name: sending {"a": 1} and then {"b": 2} leaves both in `_tags`.
    for (const auto& [name, value] : tags.members()) {
        _tags.set(name, value);
    }
    note("tags", tags);
}

std::string LocalPushService::deliver(const std::string& payload, EventName how, Milliseconds delay) {
    const std::string id = fmt::format("local-{}", ++_delivered);
    // Stored before `send`, which looks the payload up by id, and kept after delivery for
    // `select`.
    _sent[id] = payload;
    send(id, how, delay);
    return id;
}

void LocalPushService::select(const std::string& notificationId) {
    // An id that was never delivered is ignored; without this check, `at` in `send` would throw.
    if (_sent.contains(notificationId)) {
        send(notificationId, NOTIFICATION_SELECTED, 0);
    }
}

void LocalPushService::send(const std::string& notificationId, EventName how, Milliseconds delay) {
    const bool selected = how == NOTIFICATION_SELECTED;
    // Built now and copied into the callback, so the event does not depend on `_sent` when the
    // delay ends.
    const Value data = Value::map({{"notificationId", notificationId},
                                   {"state", selected ? "inactive" : "active"},
                                   {"startup", selected},
                                   {"payload", _sent.at(notificationId)}});
    Timer::after(delay, callback(this, [this, how, data] {
                     note(how == NOTIFICATION_SELECTED ? "selected" : "received", data);
                     dispatch(how, data);
                 }));
}

void LocalPushService::deliverHostPayloads() {
    for (const std::string& option : Host::instance().options().pushPayloads) {
        const auto [seconds, payload] = splitOption(option);
        if (seconds) {
            // The option counts in seconds and the timer in milliseconds: 1.5 becomes 1500.
            deliver(payload, NOTIFICATION_RECEIVED, static_cast<Milliseconds>(*seconds * 1000));
        } else {
            deliver(payload, NOTIFICATION_SELECTED);
        }
    }
}

void LocalPushService::askServer() {
    // The poll ticks whether or not an answer has come, so a tick during a slow request is skipped
    // and two requests never overlap.
    if (_request && _request->isPending()) {
        return;
    }
    HttpRequest request;
    request.url = originOf(Host::instance().options().serverUrl) + SERVER_PATH;
    request.body = Json::write(Value::map({{"device", deviceToken()}, {"key", deviceKey()}}));
    request.headers = {"Content-Type: application/json"};
    _request = Host::instance().http().send(request, callback(this, &LocalPushService::onServerAnswer));
}

void LocalPushService::onServerAnswer(const HttpResponse& response) {
    Value answer;
    try {
        // A failed response and unreadable JSON both end as an empty value, and so take the same
        // way out as an answer without a list of payloads.
        answer = response.ok() ? Json::parse(response.body) : Value();
    } catch (const std::exception&) {
        answer = {};
    }
    const Value payloads = answer["payloads"];
    // A server that does not stand in for the push service is asked once only.
    if (!payloads.isList()) {
        // An earlier answer may have started the poll. Clearing `_poll` along with the cancel
        // keeps it true that a set pointer means a running timer.
        if (_poll) {
            std::exchange(_poll, nullptr)->cancel();
        }
        return;
    }
    // An answer without a usable key leaves the stored one in place for the next request.
    if (const Value key = answer["key"]; key.isString() && !key.toString().empty()) {
        store().set("key", key);
    }
    // The first answer with a list, even an empty one, starts the poll; later answers find it set,
    // so there is only one timer.
    if (!_poll) {
        _poll =
            &Timer::every(static_cast<Milliseconds>(POLL_SECONDS * 1000), callback(this, &LocalPushService::askServer));
    }
    for (const Value& payload : payloads.items()) {
        // Payloads are held as text: a string passes unchanged, and an object is written out as
        // JSON.
        deliver(payload.isString() ? payload.toString() : Json::write(payload), NOTIFICATION_RECEIVED);
    }
}

} // namespace skyrowan
