#pragma once

#include "engine/core/Value.h"
#include "engine/host/Database.h"

#include <filesystem>
#include <string>

namespace skyrowan {

/// Stands in for the social network that players log in to: whoever logs in under a name is a member from then on,
/// and members befriend each other by name. A member who never logged in from a game is one whom friends can invite.
/// Every request but the login carries the session's token, which the server checks.
class SocialNetworkServer {
public:
    /// Ids have six digits, as short ones are kept for the game's test friends.
    static constexpr int FIRST_ID = 100'001;
    static constexpr std::size_t LONGEST_NAME = 40;
    /// A member's photo is one of the dragons' heads that the game's package holds, by the id.
    static constexpr int PORTRAITS[] = {0, 2, 3, 4, 5, 6};
    static constexpr auto PORTRAIT_PREFIX = "helperLeaderBoard_";

    explicit SocialNetworkServer(const std::filesystem::path& databaseFile);

    /// The body of the reply to one request of the named operation, whose body is JSON.
    std::string respond(const std::string& operation, const std::string& body);

private:
    Value answer(const std::string& operation, const Value& request);
    Value login(const Value& request);
    Value logout(const std::string& member, const Value& request);
    Value profile(const std::string& member);
    Value graph(const std::string& member, const Value& request);
    Value befriend(const std::string& member, const Value& request);
    /// The member of the session, or empty.
    std::string memberOfSession(const Value& request);
    std::string memberNamed(const std::string& name, bool playsTheGame);
    Value friendsOf(const std::string& member, bool playing);
    Value personOf(const std::string& id, const std::string& name);

    Database _database;
};

} // namespace skyrowan
