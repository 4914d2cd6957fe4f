/*
 * Plays a small social network whose members, sessions, friendships and posts live in one
 * database. respond() parses the body, runs a single operation inside a transaction and writes the
 * reply as JSON. Login creates or recognises a member by name and secret and returns a token; the
 * other operations first turn that token into a member id. Friendship needs both sides: ask()
 * stores the first request and turns the second, coming from the other side, into a friendship.
 */
#include "devserver/SocialNetworkServer.h"

#include "engine/core/Json.h"
#include "foundation/utils/StringUtils.h"

#include <fmt/format.h>

namespace skyrowan {
namespace {

constexpr auto INVITABLE_FRIENDS_PATH = "/me/invitable_friends";
/// The recipient filter of an invitation to play.
constexpr auto NOT_PLAYERS = "app_non_users";

Value failure(std::string_view message) {
    return Value::map({{"error", message}});
}

/// Blanks at the ends go, and a name must be printable text of some length.
std::string cleanName(const Value& given) {
    std::string name = given.isString() ? given.toString() : "";
    // "  Ann Lee " has its first letter at 2 and its last at 8, so 7 characters remain. Only
    // spaces are trimmed; a tab anywhere rejects the whole name in the loop below.
    const auto first = name.find_first_not_of(' ');
    const auto last = name.find_last_not_of(' ');
    name = first == std::string::npos ? "" : name.substr(first, last - first + 1);
    for (const char letter : name) {
        // The cast matters where char is signed: the bytes of accented letters in UTF-8 would be
        // negative there and would count as control characters.
        if (static_cast<unsigned char>(letter) < ' ') {
            return {};
        }
    }
    return name.size() <= SocialNetworkServer::LONGEST_NAME ? name : "";
}

} // namespace

SocialNetworkServer::SocialNetworkServer(const std::filesystem::path& databaseFile) : _database(databaseFile) {
    _database.run("CREATE TABLE IF NOT EXISTS members (id INTEGER PRIMARY KEY, name TEXT UNIQUE, plays INTEGER)");
    // A nameless row just below FIRST_ID makes SQLite number the first real member FIRST_ID, as a
    // new id is one more than the largest. Lookups by name or id exclude the empty name so that
    // this row never passes for a member.
    _database.run("INSERT OR IGNORE INTO members VALUES (?, '', 0)", {std::to_string(FIRST_ID - 1)});
    // The game server's messages read the same friendships.
    _database.run("CREATE TABLE IF NOT EXISTS friendships (member TEXT, friend TEXT, PRIMARY KEY (member, friend))");
    _database.run("CREATE TABLE IF NOT EXISTS sessions (token TEXT PRIMARY KEY, member INTEGER)");
    _database.run("CREATE TABLE IF NOT EXISTS friendRequests (asker TEXT, asked TEXT, PRIMARY KEY (asker, asked))");
    _database.run("CREATE TABLE IF NOT EXISTS posts (id INTEGER PRIMARY KEY, member INTEGER, path TEXT, body TEXT)");
}

// An exception undoes everything that the operation wrote and becomes an error reply. A failure
// that answer() returns normally is still committed.
std::string SocialNetworkServer::respond(const std::string& operation, const std::string& body) {
    Value reply;
    _database.run("BEGIN");
    try {
        reply = answer(operation, Json::parse(body));
        _database.run("COMMIT");
    } catch (const std::exception& error) {
        // SQLite ends the transaction by itself on some errors, and a ROLLBACK without one would
        // throw out of this handler.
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
    if (operation == "request") {
        // The parameter hides the method of the same name, hence this->.
        return this->request(member, request);
    }
    return failure("The operation is unknown.");
}

Value SocialNetworkServer::login(const Value& request) {
    const std::string name = cleanName(request["name"]);
    if (name.empty()) {
        return failure("A member needs a name of 1 to 40 letters.");
    }
    const Value reply = Value::map();
    const std::string member = memberLoggingIn(name, request["secret"].toString(), reply);
    if (member.empty()) {
        return failure("The name is another member's.");
    }
    // Names that nobody has are skipped, so a login does not fail over its list of friends. Each
    // known one is asked, which makes a friendship at once if that member had asked before.
    for (const Value& friendName : request["friends"].items()) {
        if (const std::string other = memberNamed(cleanName(friendName)); !other.empty()) {
            ask(member, other);
        }
    }
    const std::string token = Secrets::make();
    _database.run("INSERT INTO sessions VALUES (?, ?)", {token, member});
    reply.set("token", token);
    reply.set("id", member);
    return reply;
}

/// A new name is a new member with a new secret; the secret is handed out again until the member has used it.
std::string SocialNetworkServer::memberLoggingIn(const std::string& name, const std::string& secret,
                                                 const Value& reply) {
    _database.run("INSERT OR IGNORE INTO members (name, plays) VALUES (?, 1)", {name});
    // Covers a name that already had a row, which the insert ignored: friendsOf() lists only
    // members whose plays is 1.
    _database.run("UPDATE members SET plays = 1 WHERE name = ?", {name});
    const std::string member = memberNamed(name);
    const std::string owner = Secrets::MEMBER + member;
    if (const auto handed = _secrets.handOut(owner)) {
        reply.set("secret", *handed);
        return member;
    }
    return _secrets.matches(owner, secret) ? member : "";
}

// Ends the session of this token only; the member's other sessions go on.
Value SocialNetworkServer::logout(const std::string& /*member*/, const Value& request) {
    _database.run("DELETE FROM sessions WHERE token = ?", {request["token"].toString()});
    return Value::map({{"success", true}});
}

Value SocialNetworkServer::profile(const std::string& member) {
    const auto rows = _database.run("SELECT name FROM members WHERE id = ?", {member});
    // at() throws if the member has no row, which respond() turns into an error reply.
    const Value me = personOf(member, rows.at(0).at(0));
    me.set("locale", "en_US");
    me.set("friends", Value::map({{"data", friendsOf(member)}}));
    return me;
}

/// Lists the invitable friends; any other path is a post, which is kept.
Value SocialNetworkServer::graph(const std::string& member, const Value& request) {
    const std::string path = request["path"].toString();
    if (path == INVITABLE_FRIENDS_PATH) {
        return Value::map({{"data", askersOf(member)}});
    }
    if (request["method"].toString() != "POST") {
        return failure("The path is unknown.");
    }
    _database.run("INSERT INTO posts (member, path, body) VALUES (?, ?, ?)",
                  {member, path, Json::write(request["parameters"])});
    // Must directly follow the insert into posts, as SQLite reports the id of the latest insert on
    // the connection.
    return Value::map({{"id", _database.run("SELECT last_insert_rowid()").at(0).at(0)}});
}

Value SocialNetworkServer::befriend(const std::string& member, const Value& request) {
    const std::string name = cleanName(request["name"]);
    if (name.empty()) {
        return failure("A member needs a name of 1 to 40 letters.");
    }
    const std::string other = memberNamed(name);
    if (other.empty()) {
        return failure("Nobody has that name.");
    }
    // friends is false while the request waits for the other member, and true once both have asked
    // or if they were friends already.
    return Value::map({{"id", other}, {"friends", ask(member, other)}});
}

// An invitation reaches any other member and also asks for friendship; a plain request reaches
// friends only. Ids that are unknown or the sender's own are left out of the reply.
Value SocialNetworkServer::request(const std::string& member, const Value& request) {
    const bool isInvitation = request["filter"].toString() == NOT_PLAYERS;
    const Value reached = Value::list();
    for (const std::string& other : StringUtils::split(request["to"].toString(), ",")) {
        if (!isMember(other) || other == member) {
            continue;
        }
        if (isInvitation) {
            ask(member, other);
        }
        if (isInvitation || areFriends(member, other)) {
            reached.push(other);
        }
    }
    return Value::map({{"to", reached}});
}

// Returns whether the two are friends afterwards. If 12 asks 15, the row (12, 15) is stored and
// the result is false. When 15 then asks 12, that row is found and deleted, both directions of the
// friendship are written and the result is true. Asking oneself stores nothing and gives false.
bool SocialNetworkServer::ask(const std::string& member, const std::string& other) {
    if (member == other || areFriends(member, other)) {
        return member != other;
    }
    if (_database.run("SELECT 1 FROM friendRequests WHERE asker = ? AND asked = ?", {other, member}).empty()) {
        _database.run("INSERT OR IGNORE INTO friendRequests VALUES (?, ?)", {member, other});
        return false;
    }
    _database.run("DELETE FROM friendRequests WHERE asker = ? AND asked = ?", {other, member});
    _database.run("INSERT OR IGNORE INTO friendships VALUES (?, ?), (?, ?)", {member, other, other, member});
    return true;
}

// An empty id means that the token is unknown. From the first use of a session the secret is no
// longer handed out, so the member's next login has to give it.
std::string SocialNetworkServer::memberOfSession(const Value& request) {
    const auto rows = _database.run("SELECT member FROM sessions WHERE token = ?", {request["token"].toString()});
    if (rows.empty()) {
        return "";
    }
    // Whoever uses a session keeps the answer of its login, and with it the secret.
    _secrets.markKept(Secrets::MEMBER + rows[0][0]);
    return rows[0][0];
}

std::string SocialNetworkServer::memberNamed(const std::string& name) {
    const auto rows = _database.run("SELECT id FROM members WHERE name = ? AND name != ''", {name});
    return rows.empty() ? "" : rows[0][0];
}

// Compares as text because other tables hold ids as text: "0100" would equal 100 as a number, but
// would then be stored as a different member.
bool SocialNetworkServer::isMember(const std::string& id) {
    return !_database.run("SELECT 1 FROM members WHERE CAST(id AS TEXT) = ? AND name != ''", {id}).empty();
}

bool SocialNetworkServer::areFriends(const std::string& member, const std::string& other) {
    return !_database.run("SELECT 1 FROM friendships WHERE member = ? AND friend = ?", {member, other}).empty();
}

Value SocialNetworkServer::friendsOf(const std::string& member) {
    const Value list = Value::list();
    for (const Database::Row& row :
         _database.run("SELECT id, name FROM members JOIN friendships ON friend = CAST(id AS TEXT) "
                       "WHERE member = ? AND plays = 1 ORDER BY id",
                       {member})) {
        const Value person = personOf(row[0], row[1]);
        person.set("installed", true);
        list.push(person);
    }
    return list;
}

// Those who asked this member and wait for an answer. graph() offers them as invitable friends,
// and inviting one makes the friendship at once, since ask() finds the waiting request.
Value SocialNetworkServer::askersOf(const std::string& member) {
    const Value list = Value::list();
    for (const Database::Row& row :
         _database.run("SELECT id, name FROM members JOIN friendRequests ON asker = CAST(id AS TEXT) "
                       "WHERE asked = ? ORDER BY id",
                       {member})) {
        list.push(personOf(row[0], row[1]));
    }
    return list;
}

// The name splits at its first blank: "Ann Lee Moore" gives "Ann" and "Lee Moore", and a name
// without a blank is all first name. The portrait follows from the id, so it stays the same
// between calls; with 4 portraits, id 10 would take index 2.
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
