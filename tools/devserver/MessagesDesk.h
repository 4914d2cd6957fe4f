#pragma once

#include "engine/core/Value.h"
#include "engine/host/Database.h"

#include <string>

namespace skyrowan {

/// The players' friendships, their results as friends see them, and the requests and gifts that friends send each
/// other, answered as the game expects of its server. A player is named by their social id.
class MessagesDesk {
public:
    static constexpr int TYPE_REQUEST = 2;
    static constexpr int TYPE_GIFT = 3;
    /// The score of a level that stands open without a win.
    static constexpr int OPENED_SCORE = 1;

    /// Makes the tables that it needs in the database.
    explicit MessagesDesk(Database& database);

    /// Whether the method is one of the desk's.
    static bool answers(std::string_view method);
    /// Throws when the request is malformed.
    Value answer(const std::string& player, const Value& request);

    /// Both become friends of each other.
    void befriend(const std::string& member, const std::string& other);
    bool areFriends(const std::string& member, const std::string& other);
    /// The campaign's last level, past which no level stands open; 0 for none known.
    void setLastLevel(int levelId) { _lastLevel = levelId; }

private:
    Value getFriends(const std::string& player, const Value& request);
    Value getNotified(const std::string& player);
    Value sendNotified(const std::string& player, const Value& request);
    Value acceptGift(const std::string& player, const Value& request);
    Value cancelGift(const std::string& player, const Value& request);
    Value resultsOf(const std::string& member);

    Database& _database;
    int _lastLevel = 0;
};

} // namespace skyrowan
