/*
 * Answers signed game requests from a database, by rules read once from the game's package.
 * respond() checks the signature, wraps answer() in a transaction and signs what comes back.
 * answer() picks the work by the request's method; for syncs and realm runs it first settles the
 * player, then lets a member adopt progress from a device or another member, and only then stores
 * and reports. Scores, balances and realm runs live in tables keyed by the prefixed player name,
 * so each step reads back what the one before it wrote.
 */
#include "devserver/GameServer.h"

#include "devserver/WholeNumbers.h"
#include "engine/core/Digest.h"
#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "engine/host/Files.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/RealmSchedule.h"
#include "game/server/Server.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace skyrowan {
namespace {

// Puts the resolved path before the error's text, since a parse error by itself need not tell
// which of the package's files it came from.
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

// An empty id stays empty instead of becoming a bare prefix, so callers can test for "no such
// player" with empty(). The prefix keeps a member and a device with the same id apart in the
// tables.
std::string prefixed(const char* prefix, const Value& id) {
    return id.toString().empty() ? "" : prefix + id.toString();
}

constexpr const char* MEMBER = Secrets::MEMBER;
constexpr const char* DEVICE = Secrets::DEVICE;

bool isRealmMethod(const std::string& method) {
    return method == Server::START_REALM || method == Server::END_REALM;
}

/// Each realm's levels by its key: its alias names its level file.
std::map<std::string, Value, std::less<>> readRealmLevels(const Files& files) {
    const Value kinds = readJson(files, "configs/android/gameConfigs/extraEpisodesConfig.json");
    const Value blocks = readJson(files, "configs/android/gameConfigs/mobileConfig.json");
    std::map<std::string, Value, std::less<>> levels;
    for (const auto& [kind, realms] : kinds.members()) {
        for (const auto& [key, realm] : realms.members()) {
            // The way from a realm to its file takes two steps: the alias "X" picks the block
            // "levelsX", whose levelsName is the file's name. A realm without a name or file is
            // left out, and realmLevels() later refuses it.
            const Value name = blocks["levels" + realm["alias"].toString()]["levelsName"];
            const std::string file = "levels/android/" + name.toString() + ".json";
            if (name.isString() && files.exists(file)) {
                levels[key] = readJson(files, file);
            }
        }
    }
    return levels;
}

} // namespace

ServerRules ServerRules::fromPackage(const std::filesystem::path& folder) {
    const Files files(folder, Files::Threading::NextTurn);
    ServerRules rules;
    rules.signingKey = readJson(files, "configs/android/projectConfig.json")["connection"]["signingKey"].toString();
    const Value levels = readJson(files, "levels/android/levels.json");
    for (const Value& level : levels.items()) {
        // A level without "e" belongs to episode 1. "s" lists the scores that starsFor() counts as
        // bars, and a repeated id overwrites the earlier level.
        rules.levels[level["id"].toInt()] = {level["e"].valueOr(1).toInt(), level["s"].to<std::vector<double>>()};
    }
    rules.realmSchedule =
        readJson(files, "configs/android/gameConfigs/gameSettingsConfig.json")[RealmSchedule::CONFIG_NAME];
    rules.realmLevels = readRealmLevels(files);
    return rules;
}

Milliseconds GameServer::systemClock() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The signer reads the key from _rules, as the parameter has been moved from by then; this relies
// on _rules being declared before _signer. The primary keys below are what the REPLACE, OR IGNORE
// and ON CONFLICT statements of the other methods act on.
GameServer::GameServer(const std::filesystem::path& databaseFile, ServerRules rules, Clock clock)
    : _rules(std::move(rules)), _clock(std::move(clock)), _signer(_rules.signingKey), _database(databaseFile) {
    _database.run("CREATE TABLE IF NOT EXISTS scores "
                  "(player TEXT, level INTEGER, score INTEGER, PRIMARY KEY (player, level))");
    _database.run("CREATE TABLE IF NOT EXISTS balances "
                  "(player TEXT, currency TEXT, amount INTEGER, PRIMARY KEY (player, currency))");
    _database.run("CREATE TABLE IF NOT EXISTS realmRuns (player TEXT PRIMARY KEY, runs TEXT)");
    // The map is sorted by level id, so its last key is the highest level.
    _messages.setLastLevel(_rules.levels.empty() ? 0 : _rules.levels.rbegin()->first);
}

// An envelope that fails the signature check gets a plain, unsigned refusal and does not touch the
// database. After that, a thrown Error undoes all that the request wrote, while a refusal that
// answer() returns is committed with whatever was stored before it.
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
        // SQLite ends a transaction by itself on some errors, and a ROLLBACK without one would
        // fail in turn.
        if (_database.isInTransaction()) {
            _database.run("ROLLBACK");
        }
        reply = refusal(error.what());
    }
    reply.set("method", request["method"]);
    // The count makes the token differ even when the same envelope arrives twice. It starts again
    // from 0 with each GameServer.
    reply.set("token", Digest::md5(fmt::format("{}{}", ++_replyCount, envelope)));
    return Json::write(Value::map({{HTTPTalk::FIELD, _signer.sign(reply)}}));
}

Value GameServer::answer(const Value& request) {
    const std::string method = request["method"].toString();
    // The realm's levels come from the rules alone, so this method is answered before a player is
    // looked for.
    if (method == Server::GET_INFO_LEVELS) {
        return realmLevels(request);
    }
    const bool isMessage = MessagesDesk::answers(method);
    if (!isMessage && method != Server::MOBILE_SYNC_METHOD && !isRealmMethod(method)) {
        return refusal("The method is unknown.");
    }
    Value refused;
    const std::string player = playerOf(request, refused);
    if (player.empty()) {
        return refused;
    }
    if (isMessage) {
        return _messages.answer(request["SID"].toString(), request);
    }
    // Adoption comes before the request is carried out, so that the reply already shows the
    // adopted scores and a balance in the request replaces an adopted one. The device goes first:
    // where it and the source both have a row that the member lacks, the device's is kept.
    if (player.starts_with(MEMBER)) {
        if (const std::string device = prefixed(DEVICE, request["me"]);
            !device.empty() && _secrets.matches(device, request[DEVICE_KEY_FIELD].toString())) {
            adoptProgress(player, device);
        }
        if (const std::string source = prefixed(MEMBER, request["sourceSID"]);
            !source.empty() && _secrets.matches(source, request[SOURCE_KEY_FIELD].toString())) {
            adoptProgress(player, source);
        }
    }
    const Value reply = isRealmMethod(method) ? answerRealm(player, request) : synchronise(player, request);
    if (!player.starts_with(MEMBER)) {
        // Only a device is handed a key, and only if the request did not already carry the same
        // one.
        if (const auto handed = _secrets.handOut(player); handed && *handed != request[KEY_FIELD].toString()) {
            reply.set(KEY_FIELD, *handed);
        }
    }
    return reply;
}

/// A member proves the secret of the first login; a device, the one that this server gave it, and it is given one
/// while it has none or has not shown yet that it keeps it.
std::string GameServer::playerOf(const Value& request, Value& refused) {
    const std::string member = prefixed(MEMBER, request["SID"]);
    // A member's id takes precedence: when both are given, "me" does not name the player but only
    // a device to adopt progress from.
    const std::string player = member.empty() ? prefixed(DEVICE, request["me"]) : member;
    const std::string given = request[KEY_FIELD].toString();
    if (player.empty()) {
        refused = refusal("The request names no player.");
        return {};
    }
    const bool isProved = _secrets.matches(player, given) || (member.empty() && _secrets.handOut(player));
    if (!isProved) {
        refused = refusal("The player's key is wrong.");
        return {};
    }
    return player;
}

// Stores before it reads, so that the history and the game block include what this request
// reported. The request's "coin" is kept and sent back under the name "currency".
Value GameServer::synchronise(const std::string& player, const Value& request) {
    storeScores(player, request["lvls"]);
    storeBalance(player, "currency", request["coin"]);
    storeBalance(player, "soft", request["soft"]);
    const Value history = historyOf(player);
    const Value reply = Value::map({{"success", true}, {"history", history}, {"game", gameBlockOf(player, history)}});
    addRealmBlocks(player, reply);
    return reply;
}

/// Begins or ends the player's run of a scheduled realm by the schedule's rules, and answers with the realm lists.
Value GameServer::answerRealm(const std::string& player, const Value& request) {
    const std::string realm = request[Server::REALM_KEY_FIELD].toString();
    if (!RealmSchedule::isScheduled(_rules.realmSchedule, realm)) {
        return refusal("The realm is not scheduled.");
    }
    // Both rules take the same arguments and return the player's new runs, or null when the run
    // cannot go on. answer() lets only the two realm methods through, so anything but a start is
    // an end.
    const auto rule = request["method"] == Server::START_REALM ? RealmSchedule::startRun : RealmSchedule::endRun;
    const Value runs = rule(_rules.realmSchedule, runsOf(player), realm, _clock());
    if (runs.isNull()) {
        return refusal("The realm's run is over.");
    }
    // Must precede addRealmBlocks(), which reads the runs from the table again. There is one row
    // for each player, holding all the runs as JSON.
    _database.run("REPLACE INTO realmRuns VALUES (?, ?)", {player, Json::write(runs)});
    const Value reply = Value::map({{"success", true}});
    addRealmBlocks(player, reply);
    return reply;
}

Value GameServer::realmLevels(const Value& request) const {
    const auto found = _rules.realmLevels.find(request[Server::REALM_KEY_FIELD].toString());
    if (found == _rules.realmLevels.end()) {
        return refusal("The realm has no levels.");
    }
    return Value::map({{"success", true}, {"levels", found->second}});
}

// A player without a row has begun no run and gets an empty list.
Value GameServer::runsOf(const std::string& player) {
    const auto rows = _database.run("SELECT runs FROM realmRuns WHERE player = ?", {player});
    return rows.empty() ? Value::list() : Json::parse(rows.front()[0]);
}

// Adds the blocks to the caller's reply itself, which set() permits although the reference is
// const. Without a schedule in the package the reply stays as it is.
void GameServer::addRealmBlocks(const std::string& player, const Value& reply) {
    if (_rules.realmSchedule.isNull()) {
        return;
    }
    const Value blocks = RealmSchedule::blocksAt(_rules.realmSchedule, _clock(), runsOf(player));
    for (const auto& [name, slots] : blocks.members()) {
        reply.set(name, slots);
    }
}

/// What the player has already stands.
void GameServer::adoptProgress(const std::string& player, const std::string& from) {
    // The primary key decides what is ignored. A member with 500 on level 3 who adopts 900 on
    // level 3 and 200 on level 4 keeps the 500 and gains level 4.
    _database.run("INSERT OR IGNORE INTO scores SELECT ?, level, score FROM scores WHERE player = ?", {player, from});
    _database.run("INSERT OR IGNORE INTO balances SELECT ?, currency, amount FROM balances WHERE player = ?",
                  {player, from});
}

/// Only the campaign's levels are kept, each with a score that a level can count; any other entry is left out, so
/// that the answer does not list it as taken.
void GameServer::storeScores(const std::string& player, const Value& scoresText) {
    if (!scoresText) {
        return;
    }
    const Value scores = Json::parse(scoresText.toString());
    // Without levels the range is 1 to 0, which no number meets.
    const int last = _rules.levels.empty() ? 0 : _rules.levels.rbegin()->first;
    for (const auto& [levelText, scoreGiven] : scores.members()) {
        const auto level = wholeNumberIn(Value(levelText), 1, last);
        const auto score = wholeNumberIn(scoreGiven, 0, MOST_SCORE);
        // The range alone is not enough, as ids may have gaps: with levels 1 and 3, level 2 is in
        // range but not in the map. It does bound the level, so that the cast to int loses
        // nothing.
        if (level && score && _rules.levels.contains(static_cast<int>(*level))) {
            // A score never falls: with 900 stored, a report of 500 leaves 900.
            _database.run("INSERT INTO scores VALUES (?, ?, ?) "
                          "ON CONFLICT DO UPDATE SET score = max(score, excluded.score)",
                          {player, std::to_string(*level), std::to_string(*score)});
        }
    }
}

/// A balance is a whole number that play can bring a purse to, the bound past which the game refuses a server's copy;
/// any other is not taken.
void GameServer::storeBalance(const std::string& player, const std::string& currency, const Value& amount) {
    if (const auto balance = wholeNumberIn(amount, 0, static_cast<std::int64_t>(GameContract::MOST_OF_PLAY))) {
        // Unlike a score, a balance may fall, so the latest report replaces the stored one.
        _database.run("REPLACE INTO balances VALUES (?, ?, ?)", {player, currency, std::to_string(*balance)});
    }
}

// Stars are not stored but counted anew from the rules each time. gameBlockOf() depends on the
// order by level.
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
    // The last level with a star decides, whatever gaps lie before it. With levels 1 to 3, stars
    // on 1 and 2 lead to 3; a star on 3 stays at 3, as there is no level 4. A player without stars
    // is at level 1.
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

// A bar must be exceeded, not just met: with bars 100, 200 and 300, a score of 200 earns one star.
// A level missing from the rules earns none.
int GameServer::starsFor(int level, double score) const {
    const auto found = _rules.levels.find(level);
    if (found == _rules.levels.end()) {
        return 0;
    }
    return static_cast<int>(
        std::ranges::count_if(found->second.starScores, [score](double bar) { return score > bar; }));
}

} // namespace skyrowan
