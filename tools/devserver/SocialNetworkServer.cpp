#include "devserver/SocialNetworkServer.h"

#include "engine/core/Json.h"

#include <fmt/format.h>

#include <random>

namespace skyrowan {
namespace {

constexpr auto INVITABLE_FRIENDS_PATH = "/me/invitable_friends";

Value failure(std::string_view message) {
    return Value::map({{"error", message}});
}

std::string newToken() {
    std::random_device entropy;
    std::string token;
    for (int part = 0; part < 4; ++part) {
        token += fmt::format("{:08x}", entropy());
    }
    return token;
}

/// Blanks at the ends go, and a name must be printable text of some length.
std::string cleanName(const Value& given) {
    std::string name = given.isString() ? given.toString() : "";
    const auto first = name.find_first_not_of(' ');
    const auto last = name.find_last_not_of(' ');
    name = first == std::string::npos ? "" : name.substr(first, last - first + 1);
    for (const char letter : name) {
        if (static_cast<unsigned char>(letter) < ' ') {
            return {};
        }
    }
    return name.size() <= SocialNetworkServer::LONGEST_NAME ? name : "";
}

} // namespace

SocialNetworkServer::SocialNetworkServer(const std::filesystem::path& databaseFile) : _database(databaseFile) {
    _database.run("CREATE TABLE IF NOT EXISTS members (id INTEGER PRIMARY KEY, name TEXT UNIQUE, plays INTEGER)");
    _database.run("INSERT OR IGNORE INTO members VALUES (?, '', 0)", {std::to_string(FIRST_ID - 1)});
    // The game server's messages read the same friendships.
    _database.run("CREATE TABLE IF NOT EXISTS friendships (member TEXT, friend TEXT, PRIMARY KEY (member, friend))");
    _database.run("CREATE TABLE IF NOT EXISTS sessions (token TEXT PRIMARY KEY, member INTEGER)");
    _database.run("CREATE TABLE IF NOT EXISTS posts (id INTEGER PRIMARY KEY, member INTEGER, path TEXT, body TEXT)");
}

std::string SocialNetworkServer::respond(const std::string& operation, const std::string& body) {
    Value reply;
    _database.run("BEGIN");
    try {
        reply = answer(operation, Json::parse(body));
        _database.run("COMMIT");
    } catch (const std::exception& error) {
        if (_database.isInTransaction()) {
            _database.run("ROLLBACK");
        }
        reply = failure(error.what());
    }
    return Json::write(reply);
}

Value SocialNetworkServer::answer(const std::string& operation, const Value& request) {
    if (operation == "login") {
        return login(request);
    }
    const std::string member = memberOfSession(request);
    if (member.empty()) {
        return failure("The session is unknown.");
    }
    if (operation == "logout") {
        return logout(member, request);
    }
    if (operation == "me") {
        return profile(member);
    }
    if (operation == "graph") {
        return graph(member, request);
    }
    if (operation == "befriend") {
        return befriend(member, request);
    }
    return failure("The operation is unknown.");
}

Value SocialNetworkServer::login(const Value& request) {
    const std::string name = cleanName(request["name"]);
    if (name.empty()) {
        return failure("A member needs a name of 1 to 40 letters.");
    }
    const std::string member = memberNamed(name, true);
    for (const Value& friendName : request["friends"].items()) {
        befriend(member, Value::map({{"name", friendName}}));
    }
    const std::string token = newToken();
    _database.run("INSERT INTO sessions VALUES (?, ?)", {token, member});
    return Value::map({{"token", token}, {"id", member}});
}

Value SocialNetworkServer::logout(const std::string& /*member*/, const Value& request) {
    _database.run("DELETE FROM sessions WHERE token = ?", {request["token"].toString()});
    return Value::map({{"success", true}});
}

Value SocialNetworkServer::profile(const std::string& member) {
    const auto rows = _database.run("SELECT name FROM members WHERE id = ?", {member});
    const Value me = personOf(member, rows.at(0).at(0));
    me.set("locale", "en_US");
    me.set("friends", Value::map({{"data", friendsOf(member, true)}}));
    return me;
}

/// Lists the invitable friends; any other path is a post, which is kept.
Value SocialNetworkServer::graph(const std::string& member, const Value& request) {
    const std::string path = request["path"].toString();
    if (path == INVITABLE_FRIENDS_PATH) {
        return Value::map({{"data", friendsOf(member, false)}});
    }
    if (request["method"].toString() != "POST") {
        return failure("The path is unknown.");
    }
    _database.run("INSERT INTO posts (member, path, body) VALUES (?, ?, ?)",
                  {member, path, Json::write(request["parameters"])});
    return Value::map({{"id", _database.run("SELECT last_insert_rowid()").at(0).at(0)}});
}

Value SocialNetworkServer::befriend(const std::string& member, const Value& request) {
    const std::string name = cleanName(request["name"]);
    if (name.empty()) {
        return failure("A member needs a name of 1 to 40 letters.");
    }
    const std::string other = memberNamed(name, false);
    if (other != member) {
        _database.run("INSERT OR IGNORE INTO friendships VALUES (?, ?), (?, ?)", {member, other, other, member});
    }
    return Value::map({{"id", other}});
}

std::string SocialNetworkServer::memberOfSession(const Value& request) {
    const auto rows = _database.run("SELECT member FROM sessions WHERE token = ?", {request["token"].toString()});
    return rows.empty() ? "" : rows[0][0];
}

/// Made when the name is new; a login also marks the member as one who plays.
std::string SocialNetworkServer::memberNamed(const std::string& name, bool playsTheGame) {
    _database.run("INSERT OR IGNORE INTO members (name, plays) VALUES (?, ?)", {name, playsTheGame ? "1" : "0"});
    if (playsTheGame) {
        _database.run("UPDATE members SET plays = 1 WHERE name = ?", {name});
    }
    return _database.run("SELECT id FROM members WHERE name = ?", {name}).at(0).at(0);
}

Value SocialNetworkServer::friendsOf(const std::string& member, bool playing) {
    const Value list = Value::list();
    for (const Database::Row& row :
         _database.run("SELECT id, name FROM members JOIN friendships ON friend = CAST(id AS TEXT) "
                       "WHERE member = ? AND plays = ? ORDER BY id",
                       {member, playing ? "1" : "0"})) {
        const Value person = personOf(row[0], row[1]);
        if (playing) {
            person.set("installed", true);
        }
        list.push(person);
    }
    return list;
}

/// The first word of the name is the first name; a member's portrait follows from the id.
Value SocialNetworkServer::personOf(const std::string& id, const std::string& name) {
    const std::size_t blank = name.find(' ');
    const std::string picture =
        fmt::format("{}{}", PORTRAIT_PREFIX, PORTRAITS[static_cast<std::size_t>(std::stoi(id)) % std::size(PORTRAITS)]);
    return Value::map({
        {"id", id},
        {"first_name", name.substr(0, blank)},
        {"last_name", blank == std::string::npos ? "" : name.substr(blank + 1)},
        {"picture", Value::map({{"data", Value::map({{"url", picture}, {"is_silhouette", false}})}})},
    });
}

} // namespace skyrowan
