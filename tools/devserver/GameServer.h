#pragma once

#include "devserver/MessagesDesk.h"
#include "devserver/Secrets.h"
#include "engine/core/Value.h"
#include "engine/host/Database.h"
#include "game/server/transport/HTTPTalk.h"

#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace skyrowan {

/// What a stand-in for the game server takes from the game's package.
struct ServerRules {
    struct Level {
        int episode = 1;
        std::vector<double> starScores;
    };

    /// Throws when the project configuration or the levels cannot be read.
    static ServerRules fromPackage(const std::filesystem::path& folder);

    std::string signingKey;
    std::map<int, Level> levels;
    /// When the server-driven realms run; the same file as the device's.
    Value realmSchedule;
    /// Each realm's levels by its key, as the package holds them.
    std::map<std::string, Value, std::less<>> realmLevels;
};

/// Keeps each player's best scores and balances, and answers signed requests with them. A request names its player
/// by the member's social id ("SID") or by the device ("me"), and proves it with that player's secret in "auth_key":
/// a member's is the one that the social network gave at the first login, a device's the one that this server gives
/// in "auth_key" of its answer to the device's first request. Taking over another player's progress needs that
/// player's secret too: "meKey" for the device that "me" names beside a member, "sourceKey" for the member of
/// "sourceSID".
class GameServer {
public:
    /// The fields that carry secrets.
    static constexpr auto KEY_FIELD = "auth_key";
    static constexpr auto DEVICE_KEY_FIELD = "meKey";
    static constexpr auto SOURCE_KEY_FIELD = "sourceKey";

    /// The highest score of a level that is kept.
    static constexpr std::int64_t MOST_SCORE = std::numeric_limits<std::int32_t>::max();

    /// The calendar, in milliseconds since 1970.
    using Clock = std::function<Milliseconds()>;

    GameServer(const std::filesystem::path& databaseFile, ServerRules rules, Clock clock = systemClock);

    static Milliseconds systemClock();

    /// The body of the reply to one envelope.
    std::string respond(std::string_view envelope);
    /// The friendships, requests and gifts.
    MessagesDesk& messages() { return _messages; }
    /// The secrets by which it knows its players.
    Secrets& secrets() { return _secrets; }

private:
    Value answer(const Value& request);
    /// The player that the request names and proves, or "" after setting the refusal.
    std::string playerOf(const Value& request, Value& refusal);
    Value synchronise(const std::string& player, const Value& request);
    Value answerRealm(const std::string& player, const Value& request);
    Value realmLevels(const Value& request) const;
    Value runsOf(const std::string& player);
    void addRealmBlocks(const std::string& player, const Value& reply);
    void adoptProgress(const std::string& player, const std::string& from);
    void storeScores(const std::string& player, const Value& scoresText);
    void storeBalance(const std::string& player, const std::string& currency, const Value& amount);
    Value historyOf(const std::string& player);
    Value gameBlockOf(const std::string& player, const Value& history);
    int starsFor(int level, double score) const;

    ServerRules _rules;
    Clock _clock;
    HTTPTalk _signer;
    Database _database;
    Secrets _secrets{_database};
    MessagesDesk _messages{_database};
    int _replyCount = 0;
};

} // namespace skyrowan
