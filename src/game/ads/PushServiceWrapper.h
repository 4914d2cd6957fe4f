#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Scope.h"

#include <string>

namespace skyrowan {

class PushService;

/// The game's hold on the phone's push extension for its one delivery service: setting it up, registering, the
/// authorisation, tags, and the payloads of the notifications that arrive.
class PushServiceWrapper : public Object {
public:
    /// The delivery service that the game speaks to.
    static constexpr auto SERVICE = "onesignal";
    /// What the handler receives: the payload's object, and the service's id of the notification ("" without one).
    using PayloadCallback = Callback<const Value&, const std::string&>;

    /// The extension is there; false when asking fails.
    static bool isSupported();

    /// This wrapper when the delivery service is set up, else none.
    PushServiceWrapper* setup(const std::string& appId, const std::string& projectNumber, PayloadCallback onPayload);
    bool areNotificationsEnabled() const;
    /// Reports once, to one of the two.
    void registerForNotifications(Callback<const std::string&> onSuccess, Callback<> onFailure);
    void setTags(const Value& tags);
    bool isReady() const { return _isReady && isSupported(); }
    /// Stops listening to the extension and drops the callbacks.
    void release();

private:
    void listen();
    void onRegistrationSucceeded(const Value& data);
    void onRegistrationFailed(const Value& data);
    void onNotification(const Value& data, std::string_view kind);
    void succeed(const std::string& token);
    void fail();

    bool _isReady = false;
    Callback<const std::string&> _onSuccess;
    Callback<> _onFailure;
    PayloadCallback _onPayload;
    Scope _scope;
};

} // namespace skyrowan
