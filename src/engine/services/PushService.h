#pragma once

#include "engine/core/EventDispatcher.h"

#include <string>
#include <vector>

namespace skyrowan {

/// The phone's push extension: the delivery services it knows, registration with one of them, the player's tags and
/// the notifications that arrive. Every event carries a map; none comes inside a call.
class PushService : public EventDispatcher {
public:
    /// {"status"}: "authorised", "not_determined" or "denied".
    static constexpr auto AUTHORISATION_CHANGED = EventName{"PushService::AUTHORISATION_CHANGED"};
    static constexpr auto REGISTRATION_STARTED = EventName{"PushService::REGISTRATION_STARTED"};
    /// {"id"}: the device's token at the delivery service.
    static constexpr auto REGISTRATION_SUCCEEDED = EventName{"PushService::REGISTRATION_SUCCEEDED"};
    static constexpr auto REGISTRATION_ID_CHANGED = EventName{"PushService::REGISTRATION_ID_CHANGED"};
    static constexpr auto REGISTRATION_FAILED = EventName{"PushService::REGISTRATION_FAILED"};
    /// {"error"}.
    static constexpr auto REGISTRATION_ERROR = EventName{"PushService::REGISTRATION_ERROR"};
    /// These three carry {"notificationId", "state", "startup", "payload"}, the payload as the raw text that came, and
    /// the action also {"actionId"}. Received: it came while the game ran; selected: the player opened it.
    static constexpr auto NOTIFICATION_RECEIVED = EventName{"PushService::NOTIFICATION_RECEIVED"};
    static constexpr auto NOTIFICATION_SELECTED = EventName{"PushService::NOTIFICATION_SELECTED"};
    static constexpr auto NOTIFICATION_ACTION = EventName{"PushService::NOTIFICATION_ACTION"};

    static constexpr auto AUTHORISED = "authorised";
    static constexpr auto NOT_DETERMINED = "not_determined";
    static constexpr auto DENIED = "denied";

    static Ref<PushService> createLocal();

    /// False where the phone has no such extension. May throw.
    virtual bool isAvailable() const = 0;
    /// Comes before all that follows.
    virtual void init() = 0;
    virtual std::string version() const = 0;
    /// The delivery services that the extension can speak to, and whether each is supported here.
    virtual std::vector<std::string> deliveryServices() const = 0;
    virtual bool isServiceSupported(const std::string& service) const = 0;
    /// Speaks to that service from now on, as the given application.
    virtual void setupService(const std::string& service, const std::string& appId, bool showInForeground) = 0;

    virtual std::string authorisationStatus() const = 0;
    /// Answers with the registration events.
    virtual void registerForNotifications() = 0;
    virtual bool canSendTags() const = 0;
    /// One map of tag names to values; the values keep their type.
    virtual void sendTags(const Value& tags) = 0;
};

} // namespace skyrowan
