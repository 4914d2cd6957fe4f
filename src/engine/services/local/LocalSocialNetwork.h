#pragma once

#include "engine/services/SocialNetwork.h"

#include <optional>

namespace skyrowan {

class Store;
struct HttpResponse;

/// The social network of the development server. The player logs in there under a name and is then a member, with a
/// secret that this installation keeps for each name it logged in under, and which the profile gives the game as
/// "auth_key"; the member asks the members that the host's options name to be friends, and the members who asked the
/// player are the friends to invite, whom an invitation accepts. With no server there is no network at all: the client
/// says it is unavailable and does nothing. The session outlives the run, as a phone keeps it; the network's own
/// dialogs answer at once, as a test has scripted them.
class LocalSocialNetwork : public SocialNetwork {
public:
    /// How the player answers the login page and the network's dialogs.
    enum class Answer { Accept, Cancel, Fail, Refuse };

    static constexpr auto STORE_NAME = "socialNetwork";
    /// The network's own code for a request refused by the recipients' settings.
    static constexpr int REFUSED_CODE = 4201;

    bool isAvailable() const override;
    bool isSupported() const override { return isAvailable(); }
    void initialize(const std::string& appId) override { _appId = appId; }
    void logEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;
    bool isAuthenticated() const override;
    void logout() override;
    void authenticate(const std::string& readPermissions) override;
    void requestProfile(const std::vector<std::string>& fields, AnswerCallback onAnswer) override;
    void graphRequest(const std::string& path, const std::string& method, const Value& parameters,
                      const std::string& permission, AnswerCallback onAnswer) override;
    bool isPermissionGranted(const std::string& permission) const override;
    void requestPublishPermissions(const std::string& permission) override;
    void showShareDialog(const std::string& header, const std::string& body, const std::string& link,
                         const std::string& pictureUrl, DialogCallback onOutcome) override;
    void showGameRequestDialog(const std::string& message, const std::string& title, const Value& data,
                               const std::string& filter, const std::string& recipients,
                               DialogCallback onOutcome) override;

    // What tests script and read.
    /// Without a server the client is unavailable unless a test says otherwise; its requests then fail.
    void setAvailable(bool available) { _availability = available; }
    void setLoginAnswer(Answer answer) { _loginAnswer = answer; }
    void setDialogAnswer(Answer answer) { _dialogAnswer = answer; }
    /// The recipients of each request dialog shown, and the app events logged, in order.
    const std::vector<std::string>& shownRequests() const { return _shownRequests; }
    const std::vector<std::string>& loggedEvents() const { return _loggedEvents; }

private:
    std::string socialUrl(const std::string& operation) const;
    Store& store() const;
    std::string memberName() const;
    void post(const std::string& operation, const Value& body, Callback<const SocialAnswer&> onAnswer);
    static SocialAnswer answerOf(const HttpResponse& response);
    void onLoginAnswer(const std::string& name, const SocialAnswer& answer);
    /// The names of the host's option `socialFriends`.
    static Value hostFriends();
    /// Asks the named members one after the other to be friends, and then reads the profile.
    void askFriends(const Value& names, std::size_t next, AnswerCallback onProfile);
    void report(EventName name, Value data = {});
    void finishDialog(DialogCallback onOutcome, Value answer);

    std::string _appId;
    std::optional<bool> _availability;
    Answer _loginAnswer = Answer::Accept;
    Answer _dialogAnswer = Answer::Accept;
    std::vector<std::string> _askedPermissions;
    bool _isLoggedInThisRun = false;
    /// The host's friends have been asked in this run.
    bool _areFriendsAsked = false;
    int _requestCount = 0;
    std::vector<std::string> _shownRequests;
    std::vector<std::string> _loggedEvents;
};

} // namespace skyrowan
