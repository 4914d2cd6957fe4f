#include "devserver/GameServer.h"

#include "engine/core/Digest.h"
#include "engine/core/Json.h"
#include "engine/host/Files.h"

#include <algorithm>

namespace skyrowan {
namespace {

Value readJson(const Files& files, const std::string& path) {
    try {
        return Json::parse(files.require(path));
    } catch (const Error& error) {
        throw Error("{}: {}", files.resolve(path).string(), std::string_view(error.what()));
    }
}

Value refusal(std::string_view reason) {
    return Value::map({{"success", false}, {"response", reason}});
}

std::string prefixed(const char* prefix, const Value& id) {
    return id.toString().empty() ? "" : prefix + id.toString();
}

} // namespace

ServerRules ServerRules::fromPackage(const std::filesystem::path& folder) {
    const Files files(folder, Files::Threading::NextTurn);
    ServerRules rules;
    rules.signingKey = readJson(files, "configs/android/projectConfig.json")["connection"]["signingKey"].toString();
    const Value levels = readJson(files, "levels/android/levels.json");
    for (const Value& level : levels.items()) {
        rules.levels[level["id"].toInt()] = {level["e"].valueOr(1).toInt(), level["s"].to<std::vector<double>>()};
    }
    return rules;
}

GameServer::GameServer(const std::filesystem::path& databaseFile, ServerRules rules)
    : _rules(std::move(rules)), _signer(_rules.signingKey), _database(databaseFile) {
    _database.run("CREATE TABLE IF NOT EXISTS scores "
                  "(player TEXT, level INTEGER, score INTEGER, PRIMARY KEY (player, level))");
    _database.run("CREATE TABLE IF NOT EXISTS balances "
                  "(player TEXT, currency TEXT, amount INTEGER, PRIMARY KEY (player, currency))");
}

std::string GameServer::respond(std::string_view envelope) {
    const Value request = _signer.unsign(envelope);
    if (!request.isMap()) {
        return Json::write(refusal("The request's signature is wrong."));
    }
    Value reply;
    _database.run("BEGIN");
    try {
        reply = answer(request);
        _database.run("COMMIT");
    } catch (const Error& error) {
        if (_database.isInTransaction()) {
            _database.run("ROLLBACK");
        }
        reply = refusal(error.what());
    }
    reply.set("method", request["method"]);
    reply.set("token", Digest::md5(fmt::format("{}{}", ++_replyCount, envelope)));
    return Json::write(Value::map({{HTTPTalk::FIELD, _signer.sign(reply)}}));
}

Value GameServer::answer(const Value& request) {
    const std::string method = request["method"].toString();
    if (MessagesDesk::answers(method)) {
        return _messages.answer(request["SID"].toString(), request);
    }
    if (method != "MobileSync") {
        return refusal("The method is unknown.");
    }
    const std::string user = prefixed("user:", request["SID"]);
    const std::string device = prefixed("device:", request["me"]);
    if (user.empty() && device.empty()) {
        return refusal("The request names no player.");
    }
    if (!user.empty()) {
        adoptProgress(user, device);
        adoptProgress(user, prefixed("user:", request["sourceSID"]));
    }
    return synchronise(user.empty() ? device : user, request);
}

Value GameServer::synchronise(const std::string& player, const Value& request) {
    storeScores(player, request["lvls"]);
    storeBalance(player, "currency", request["coin"]);
    storeBalance(player, "soft", request["soft"]);
    const Value history = historyOf(player);
    return Value::map({{"success", true}, {"history", history}, {"game", gameBlockOf(player, history)}});
}

/// What the player has already stands.
void GameServer::adoptProgress(const std::string& player, const std::string& from) {
    _database.run("INSERT OR IGNORE INTO scores SELECT ?, level, score FROM scores WHERE player = ?", {player, from});
    _database.run("INSERT OR IGNORE INTO balances SELECT ?, currency, amount FROM balances WHERE player = ?",
                  {player, from});
}

void GameServer::storeScores(const std::string& player, const Value& scoresText) {
    if (!scoresText) {
        return;
    }
    const Value scores = Json::parse(scoresText.toString());
    for (const auto& [level, score] : scores.members()) {
        _database.run("INSERT INTO scores VALUES (?, ?, ?) "
                      "ON CONFLICT DO UPDATE SET score = max(score, excluded.score)",
                      {player, std::to_string(Value(level).toInt()), std::to_string(score.toInt())});
    }
}

void GameServer::storeBalance(const std::string& player, const std::string& currency, const Value& amount) {
    if (amount.isNumber() && amount.toNumber() >= 0) {
        _database.run("REPLACE INTO balances VALUES (?, ?, ?)",
                      {player, currency, std::to_string(toInt64(amount.toNumber()))});
    }
}

Value GameServer::historyOf(const std::string& player) {
    const Value history = Value::list();
    for (const Database::Row& row :
         _database.run("SELECT level, score FROM scores WHERE player = ? ORDER BY level", {player})) {
        const int level = Value(row[0]).toInt();
        const double score = Value(row[1]).toNumber();
        history.push(Value::map({{"level", level}, {"scores", score}, {"stars", starsFor(level, score)}}));
    }
    return history;
}

/// A balance that was never reported is left out, so that the device keeps its own.
Value GameServer::gameBlockOf(const std::string& player, const Value& history) {
    int reached = 1;
    for (const Value& entry : history.items()) {
        if (const int next = entry["level"].toInt() + 1; entry["stars"].toInt() > 0) {
            reached = _rules.levels.contains(next) ? next : next - 1;
        }
    }
    const auto level = _rules.levels.find(reached);
    const Value game =
        Value::map({{"level", reached}, {"episode", level == _rules.levels.end() ? 1 : level->second.episode}});
    for (const Database::Row& row : _database.run("SELECT currency, amount FROM balances WHERE player = ?", {player})) {
        game.set(row[0], Value(row[1]).toNumber());
    }
    return game;
}

int GameServer::starsFor(int level, double score) const {
    const auto found = _rules.levels.find(level);
    if (found == _rules.levels.end()) {
        return 0;
    }
    return static_cast<int>(
        std::ranges::count_if(found->second.starScores, [score](double bar) { return score > bar; }));
}

} // namespace skyrowan
