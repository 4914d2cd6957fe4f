#pragma once

#include "devserver/Secrets.h"
#include "engine/core/Value.h"
#include "engine/host/Database.h"

#include <filesystem>
#include <string>

namespace skyrowan {

/// Stands in for the social network that players log in to. Whoever logs in under a new name is a member from then on,
/// and gets a secret that every later login under that name must give. A member asks another to be friends by name
/// ("befriend", or the names of a login) or by inviting them through the network's request dialog; the other, who
/// finds the asker among the friends to invite, accepts by asking back. Every request but the login carries the
/// session's token, which the server checks. The member's secret is also the one by which the game server knows the
/// member.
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
    /// The network's request dialog: an invitation asks each recipient to be friends, or accepts their asking; a
    /// request to players reaches only friends.
    Value request(const std::string& member, const Value& request);
    /// Asks the other to be friends, or accepts when the other has asked; true when they are friends now.
    bool ask(const std::string& member, const std::string& other);
    /// The member of the session, or empty.
    std::string memberOfSession(const Value& request);
    /// The member of the name, made when the name is new; "" for a secret that is not the member's.
    std::string memberLoggingIn(const std::string& name, const std::string& secret, const Value& reply);
    /// "" when nobody has that name.
    std::string memberNamed(const std::string& name);
    bool isMember(const std::string& id);
    bool areFriends(const std::string& member, const std::string& other);
    Value friendsOf(const std::string& member);
    /// The members who asked this one to be friends, and are waiting.
    Value askersOf(const std::string& member);
    Value personOf(const std::string& id, const std::string& name);

    Database _database;
    Secrets _secrets{_database};
};

} // namespace skyrowan
