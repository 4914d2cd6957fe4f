/*
 * Puts registration, tags and incoming notifications of one delivery service behind callbacks, on
 * top of the engine's push extension. setup() comes first: it stores the payload handler and
 * subscribes to the extension's events before it sets up the delivery service, so that events
 * raised by that step already have a listener. registerForNotifications() stores a pair of
 * callbacks, which an event later settles through succeed() or fail(). Notifications take a path
 * of their own, parsed from JSON and handed to the payload handler. release() cancels the
 * subscriptions and drops the callbacks.
 */
#include "game/ads/PushServiceWrapper.h"

#include "engine/core/Json.h"
#include "engine/services/PushService.h"
#include "engine/services/Services.h"
#include "foundation/Log.h"

namespace skyrowan {
namespace {

constexpr auto PREFIX = "[PushServiceWrapper] ---";

// Each word becomes a Value first, so texts and booleans can be mixed in one call.
void log(const auto&... words) {
    Log::log(PREFIX, Log::join({Value(words)...}));
}

PushService& extension() {
    return Services::get<PushService>();
}

} // namespace

// A standard exception on the way to the answer counts as "no", so isReady() and
// registerForNotifications() can ask without a try of their own.
bool PushServiceWrapper::isSupported() {
    try {
        return extension().isAvailable();
    } catch (const std::exception&) {
        return false;
    }
}

// Null means that the extension or the delivery service is absent, or that a step threw. The
// payload handler stays stored even then, and listeners already added stay on until release().
PushServiceWrapper* PushServiceWrapper::setup(const std::string& appId, const std::string& /*projectNumber*/,
                                              PayloadCallback onPayload) {
    _onPayload = std::move(onPayload);
    try {
        extension().init();
        if (!isSupported()) {
            return nullptr;
        }
        log("version", extension().version());
        listen();
        for (const std::string& service : extension().deliveryServices()) {
            log(service, "supported:", extension().isServiceSupported(service));
        }
        if (!extension().isServiceSupported(SERVICE)) {
            log("The push service is not supported here: add its native extension to the application.");
            return nullptr;
        }
        extension().setupService(SERVICE, appId, true);
        // Set last, so that isReady() can turn true only after setupService() has returned without
        // throwing.
        _isReady = true;
        return this;
    } catch (const std::exception& error) {
        log("setup failed:", error.what());
        return nullptr;
    }
}

bool PushServiceWrapper::areNotificationsEnabled() const {
    return isSupported() && extension().authorisationStatus() == PushService::AUTHORISED;
}

void PushServiceWrapper::registerForNotifications(Callback<const std::string&> onSuccess, Callback<> onFailure) {
    // A call made before the last one has settled replaces both callbacks, and the earlier pair is
    // then never called.
    _onSuccess = std::move(onSuccess);
    _onFailure = std::move(onFailure);
    if (!isSupported()) {
        // Goes through fail() because onFailure itself has just been moved from; the caller hears
        // of it before this method returns.
        fail();
        return;
    }
    extension().registerForNotifications();
}

// Tags that cannot be sent now are logged but not kept, so the caller has to pass them again once
// the service is ready.
void PushServiceWrapper::setTags(const Value& tags) {
    if (isReady() && extension().canSendTags()) {
        extension().sendTags(tags);
        log("tags sent:", Json::write(tags));
    } else {
        log("tags not sent:", Json::write(tags));
    }
}

// A registration still pending ends without a report, as its callbacks are dropped, not called.
// After this, setup() has to run again before isReady() can be true.
void PushServiceWrapper::release() {
    _scope.cancel();
    _onSuccess = nullptr;
    _onFailure = nullptr;
    _onPayload = nullptr;
    _isReady = false;
}

void PushServiceWrapper::listen() {
    PushService& service = extension();
    // Drops the listeners of an earlier setup(), which would otherwise handle each event a second
    // time.
    _scope.cancel();
    _scope.listen(service, PushService::AUTHORISATION_CHANGED, callback(this, [](const Value& data) {
                      log(std::string(PushService::AUTHORISATION_CHANGED.text()) + "::" + data["status"].toString());
                  }));
    _scope.listen(service, PushService::REGISTRATION_STARTED, callback(this, [] { log("Registration started"); }));
    _scope.listen(service, PushService::REGISTRATION_SUCCEEDED,
                  callback(this, &PushServiceWrapper::onRegistrationSucceeded));
    _scope.listen(service, PushService::REGISTRATION_ID_CHANGED, callback(this, [](const Value& data) {
                      log("Registration ID has changed: " + data["id"].toString());
                  }));
    // This event and REGISTRATION_ERROR both end in fail(). If both come for one attempt, the
    // second finds no callback left and is only logged.
    _scope.listen(service, PushService::REGISTRATION_FAILED, callback(this, [this](const Value&) {
                      log("Registration failed");
                      fail();
                  }));
    _scope.listen(service, PushService::REGISTRATION_ERROR, callback(this, &PushServiceWrapper::onRegistrationFailed));
    _scope.listen(service, PushService::NOTIFICATION_RECEIVED,
                  callback(this, [this](const Value& data) { onNotification(data, "received"); }));
    _scope.listen(service, PushService::NOTIFICATION_SELECTED,
                  callback(this, [this](const Value& data) { onNotification(data, "selected"); }));
    _scope.listen(service, PushService::NOTIFICATION_ACTION, callback(this, [](const Value& data) {
                      log(fmt::format("Action: [action] identifier={} state={} startup={}", data["actionId"].toString(),
                                      data["state"].toString(), data["startup"].toBool()));
                      log(data["payload"].toString());
                  }));
}

void PushServiceWrapper::onRegistrationSucceeded(const Value& data) {
    log("Registration succeeded with ID: " + data["id"].toString());
    succeed(data["id"].toString());
}

void PushServiceWrapper::onRegistrationFailed(const Value& data) {
    log("ERROR::" + data["error"].toString());
    fail();
}

// The kind reaches only the log: the payload handler is called in the same way for a received and
// for a selected notification, so one that is both reaches it twice.
void PushServiceWrapper::onNotification(const Value& data, std::string_view kind) {
    log(fmt::format("Notification: [{}] state={} startup={}", kind, data["state"].toString(),
                    data["startup"].toBool()));
    const std::string payload = data["payload"].toString();
    log(payload);
    Value parsed;
    // A payload that is not valid JSON is logged and dropped, so the handler is given parsed
    // values only.
    try {
        parsed = Json::parse(payload);
    } catch (const std::exception& error) {
        log("ERROR::" + std::string(error.what()));
        return;
    }
    if (_onPayload) {
        _onPayload(parsed, data["notificationId"].isNull() ? std::string() : data["notificationId"].toString());
    }
}

void PushServiceWrapper::succeed(const std::string& token) {
    // Both callbacks are cleared before the call, so that onSuccess may start a new registration
    // at once without losing the new pair on return.
    const auto onSuccess = std::exchange(_onSuccess, nullptr);
    _onFailure = nullptr;
    if (onSuccess) {
        onSuccess(token);
    }
}

void PushServiceWrapper::fail() {
    const auto onFailure = std::exchange(_onFailure, nullptr);
    _onSuccess = nullptr;
    if (onFailure) {
        onFailure();
    }
}

} // namespace skyrowan
