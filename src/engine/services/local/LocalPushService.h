#pragma once

#include "engine/core/Numbers.h"
#include "engine/services/PushService.h"

#include <map>

namespace skyrowan {

class HttpTransfer;
struct HttpResponse;
class Timer;

/// A push extension that reaches no delivery service. It writes registrations and tags to the journal, and hands
/// over the payloads that it is given: those of the host's option `pushPayloads`, those that a test delivers, and,
/// with a server, those that the development server holds for the device, which it asks for every `POLL_SECONDS` as
/// long as the server answers that path. The device is known there by a token drawn for the installation and by the
/// secret that the server gives with its first answer; both stay in the save's store `STORE_NAME`, and only their
/// owner can send the device a payload or fetch its payloads.
class LocalPushService : public PushService {
public:
    /// The one delivery service that it knows.
    static constexpr auto SERVICE = "onesignal";
    static constexpr auto STORE_NAME = "push";
    /// Where the development server keeps the payloads sent to the device, which it gives only once: a POST of
    /// {"device", "key"}, answered with {"payloads"} and, while the device has not shown that it keeps its secret, the
    /// secret as "key".
    static constexpr auto SERVER_PATH = "/push/pending";
    static constexpr double POLL_SECONDS = 10;

    /// How the extension answers; tests change it.
    struct Script {
        bool isAvailable = true;
        bool supportsService = true;
        std::string authorisation = AUTHORISED;
        /// "succeed", "fail", "error" or "silent".
        std::string registration = "succeed";
    };

    bool isAvailable() const override { return script.isAvailable; }
    void init() override {}
    std::string version() const override { return "local"; }
    std::vector<std::string> deliveryServices() const override { return {SERVICE}; }
    bool isServiceSupported(const std::string& service) const override;
    /// Hands over the host's payloads from now on.
    void setupService(const std::string& service, const std::string& appId, bool showInForeground) override;

    std::string authorisationStatus() const override { return script.authorisation; }
    void registerForNotifications() override;
    bool canSendTags() const override { return _service.size() > 0; }
    void sendTags(const Value& tags) override;

    /// Sends the payload in a later turn, as `NOTIFICATION_RECEIVED` or `NOTIFICATION_SELECTED`; gives its id.
    std::string deliver(const std::string& payload, EventName how, Milliseconds delay = 0);
    /// The player opens a notification that was received earlier: the same one again, as selected.
    void select(const std::string& notificationId);
    /// Every set of tags sent so far, merged.
    const Value& tags() const { return _tags; }
    /// The installation's token, by which the services know the device; drawn at the first use and kept.
    static std::string deviceToken();
    /// The secret that the development server gave the device, or "".
    static std::string deviceKey();

    Script script;

private:
    void send(const std::string& notificationId, EventName how, Milliseconds delay);
    void deliverHostPayloads();
    void askServer();
    void onServerAnswer(const HttpResponse& response);

    std::string _service;
    Value _tags = Value::map();
    Ref<Timer> _poll;
    Ref<HttpTransfer> _request;
    int _delivered = 0;
    /// The payloads of the notifications sent, by id.
    std::map<std::string, std::string, std::less<>> _sent;
};

} // namespace skyrowan
