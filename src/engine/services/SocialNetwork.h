#pragma once

#include "engine/core/EventDispatcher.h"

#include <map>
#include <string>
#include <vector>

namespace skyrowan {

/// One answer of the social network to a request: its raw object, or the message of a failure.
struct SocialAnswer {
    Value data;
    std::string error;

    bool ok() const { return error.empty(); }
};

/// How one of the social network's own dialogs ended. A finished dialog carries the network's answer.
struct SocialDialogOutcome {
    enum class Kind { Cancelled, Failed, Finished };

    Kind kind = Kind::Failed;
    std::string error;
    Value answer;
};

/// The client of the social network that the player logs in to: the session, the profile and friends, requests to
/// friends, posts and app events. Reports that the network makes on its own come as events; the answer to a request
/// comes to its callback, exactly once and never inside the call.
class SocialNetwork : public EventDispatcher {
public:
    /// The login reports; a failure carries its message as text.
    static constexpr auto LOGGED_IN = EventName{"SocialNetwork::LOGGED_IN"};
    static constexpr auto LOGIN_CANCELLED = EventName{"SocialNetwork::LOGIN_CANCELLED"};
    static constexpr auto LOGIN_FAILED = EventName{"SocialNetwork::LOGIN_FAILED"};
    /// Comes after a `logout` of a session that was opened by a login in this process.
    static constexpr auto LOGGED_OUT = EventName{"SocialNetwork::LOGGED_OUT"};
    /// The answers to `requestPublishPermissions`; a failure carries its message as text.
    static constexpr auto PERMISSION_UPDATED = EventName{"SocialNetwork::PERMISSION_UPDATED"};
    static constexpr auto PERMISSION_FAILED = EventName{"SocialNetwork::PERMISSION_FAILED"};

    /// The recipient filters of a game request.
    static constexpr auto PLAYERS = "app_users";
    static constexpr auto NOT_PLAYERS = "app_non_users";

    using AnswerCallback = Callback<const SocialAnswer&>;
    using DialogCallback = Callback<const SocialDialogOutcome&>;

    static Ref<SocialNetwork> createLocal();

    /// Whether the client works on this device at all.
    virtual bool isAvailable() const = 0;
    /// Whether logins can work on this device.
    virtual bool isSupported() const = 0;
    virtual void initialize(const std::string& appId) = 0;
    /// Fire and forget.
    virtual void logEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
    /// True while a session is open, also one kept from an earlier run.
    virtual bool isAuthenticated() const = 0;
    virtual void logout() = 0;
    /// Answered by exactly one of the three login reports.
    virtual void authenticate(const std::string& readPermissions) = 0;
    virtual void requestProfile(const std::vector<std::string>& fields, AnswerCallback onAnswer) = 0;
    /// `permission` is the publish permission that a post needs, else empty.
    virtual void graphRequest(const std::string& path, const std::string& method, const Value& parameters,
                              const std::string& permission, AnswerCallback onAnswer) = 0;
    virtual bool isPermissionGranted(const std::string& permission) const = 0;
    virtual void requestPublishPermissions(const std::string& permission) = 0;
    /// A finished share carries the network's answer.
    virtual void showShareDialog(const std::string& header, const std::string& body, const std::string& link,
                                 const std::string& pictureUrl, DialogCallback onOutcome) = 0;
    /// `recipients` are social ids with commas between; a finished request's answer may hold "error_code" or a list
    /// "to" of the recipients.
    virtual void showGameRequestDialog(const std::string& message, const std::string& title, const Value& data,
                                       const std::string& filter, const std::string& recipients,
                                       DialogCallback onOutcome) = 0;
};

} // namespace skyrowan
