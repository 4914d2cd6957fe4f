/*
 * Answers five messaging methods from tables in a shared database. answer() picks the handler by
 * the request's method name, and the handlers return either a map with success true or a refusal
 * with a reason. A request or gift is a row in messages that starts as pending; answering a
 * request or cancelling deletes the row, while accepting a gift only changes its state. Friendship
 * decides whose results a player sees and who can be sent a message.
 */
#include "devserver/MessagesDesk.h"
#include "devserver/Secrets.h"
#include "devserver/WholeNumbers.h"
#include "foundation/utils/StringUtils.h"

#include <algorithm>
#include <limits>

namespace skyrowan {
namespace {

constexpr std::string_view METHODS[] = {"GetFriends", "GetNotified", "SendNotified", "AcceptGift", "CancelGift"};
constexpr const char* PENDING = "pending";
constexpr const char* ACCEPTED = "accepted";

Value refusal(std::string_view reason) {
    return Value::map({{"success", false}, {"response", reason}});
}

/// A message's type, item or id as the client sent it: 0 when it sent none, nothing when it sent what is no whole
/// number that an int holds.
std::optional<int> wholeIntIn(const Value& given) {
    if (given.isNull()) {
        return 0;
    }
    const auto number = wholeNumberIn(given, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return number ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

// Drops empty parts and repeats but keeps the order: "12,,15,12" gives 12 and 15. Without this a
// friend named twice would get the same gift twice.
std::vector<std::string> idsIn(const Value& text) {
    std::vector<std::string> ids;
    for (std::string& id : StringUtils::split(text.toString(), ",")) {
        if (!id.empty() && std::ranges::count(ids, id) == 0) {
            ids.push_back(std::move(id));
        }
    }
    return ids;
}

} // namespace

MessagesDesk::MessagesDesk(Database& database) : _database(database) {
    _database.run(
        "CREATE TABLE IF NOT EXISTS friendships (member INTEGER, friend INTEGER, PRIMARY KEY (member, friend))");
    _database.run("CREATE TABLE IF NOT EXISTS messages (id INTEGER PRIMARY KEY AUTOINCREMENT, sender TEXT, "
                  "recipient TEXT, type INTEGER, item INTEGER, state TEXT)");
}

bool MessagesDesk::answers(std::string_view method) {
    return std::ranges::count(METHODS, method) > 0;
}

// Call answers() first: the last branch takes whatever name is left, so a method outside the five
// would be handled as CancelGift.
Value MessagesDesk::answer(const std::string& player, const Value& request) {
    if (player.empty()) {
        return refusal("The request names no player.");
    }
    const std::string method = request["method"].toString();
    if (method == "GetFriends") {
        return getFriends(player, request);
    }
    if (method == "GetNotified") {
        return getNotified(player);
    }
    if (method == "SendNotified") {
        return sendNotified(player, request);
    }
    if (method == "AcceptGift") {
        return acceptGift(player, request);
    }
    return cancelGift(player, request);
}

// Writes the pair in both directions, which lets areFriends() look up a single row whichever of
// the two asks. Befriending again changes nothing, and nobody becomes their own friend.
void MessagesDesk::befriend(const std::string& member, const std::string& other) {
    if (member == other) {
        return;
    }
    _database.run("INSERT OR IGNORE INTO friendships VALUES (?, ?)", {member, other});
    _database.run("INSERT OR IGNORE INTO friendships VALUES (?, ?)", {other, member});
}

bool MessagesDesk::areFriends(const std::string& member, const std::string& other) {
    return !_database.run("SELECT 1 FROM friendships WHERE member = ? AND friend = ?", {member, other}).empty();
}

/// Only friends' results are told; a stranger's id is left out.
Value MessagesDesk::getFriends(const std::string& player, const Value& request) {
    const Value friends = Value::map();
    for (const std::string& sid : idsIn(request["sids"])) {
        if (areFriends(player, sid)) {
            friends.set(sid, Value::map({{"history", resultsOf(sid)}}));
        }
    }
    return Value::map({{"success", true}, {"friends", friends}});
}

/// The won levels with their best scores, and the level after the last, which stands open with the score 1 that
/// marks a level opened without a win: so friends see where the member stands, one node past the last win.
Value MessagesDesk::resultsOf(const std::string& member) {
    const Value history = Value::list();
    int last = 0;
    // Scores are stored under the prefixed owner name, whereas friendships and messages use the
    // bare id. The order by level matters, since the last row read must be the highest level.
    for (const Database::Row& row : _database.run("SELECT level, score FROM scores WHERE player = ? ORDER BY level",
                                                  {std::string(Secrets::MEMBER) + member})) {
        last = Value(row[0]).toInt();
        history.push(Value::map({{"l", last}, {"sc", Value(row[1]).toNumber()}}));
    }
    // With wins up to level 7 and a last level of 50, level 8 is added with score 1. With a last
    // level of 7 nothing is added, and with 0 there is no upper bound. A member without scores
    // gets an empty list.
    if (last > 0 && (_lastLevel == 0 || last < _lastLevel)) {
        history.push(Value::map({{"l", last + 1}, {"sc", OPENED_SCORE}}));
    }
    return history;
}

Value MessagesDesk::getNotified(const std::string& player) {
    const Value notifications = Value::list();
    for (const Database::Row& row :
         _database.run("SELECT id, sender, type, item FROM messages WHERE recipient = ? AND state = ? ORDER BY id",
                       {player, PENDING})) {
        notifications.push(Value::map({{"id", Value(row[0]).toInt()},
                                       {"sid", row[1]},
                                       {"type", Value(row[2]).toInt()},
                                       {"item", Value(row[3]).toInt()}}));
    }
    return Value::map({{"success", true}, {"notifications", notifications}});
}

/// Goes to the sender's friends only. Answering a request of the player's settles that request.
Value MessagesDesk::sendNotified(const std::string& player, const Value& request) {
    const std::optional<int> type = wholeIntIn(request["type"]);
    const std::optional<int> item = wholeIntIn(request["item"]);
    const std::optional<int> answered = wholeIntIn(request["id"]);
    if (!item || !answered) {
        return refusal("The message's item or id is no whole number.");
    }
    // This also catches a type that is no whole number, because an empty optional differs from
    // both constants. That is why *type can be read further down.
    if (type != TYPE_REQUEST && type != TYPE_GIFT) {
        return refusal("The message is neither a request nor a gift.");
    }
    std::vector<std::string> recipients = idsIn(request["fids"]);
    std::erase_if(recipients, [&](const std::string& sid) { return !areFriends(player, sid); });
    if (recipients.empty()) {
        return refusal("None of the recipients is a friend.");
    }
    // Row ids start at 1, so 0 means that the message answers nothing. Otherwise the id must be a
    // pending request to this player, and its sender must be among the recipients.
    if (*answered != 0) {
        const auto asked = _database.run("SELECT sender FROM messages WHERE id = ? AND recipient = ? AND state = ? "
                                         "AND type = ?",
                                         {std::to_string(*answered), player, PENDING, std::to_string(TYPE_REQUEST)});
        if (asked.empty() || std::ranges::count(recipients, asked[0][0]) == 0) {
            return refusal("The request that this answers is not the player's.");
        }
        _database.run("DELETE FROM messages WHERE id = ?", {std::to_string(*answered)});
    }
    for (const std::string& sid : recipients) {
        _database.run("INSERT INTO messages (sender, recipient, type, item, state) VALUES (?, ?, ?, ?, ?)",
                      {player, sid, std::to_string(*type), std::to_string(*item), PENDING});
    }
    return Value::map({{"success", true}});
}

/// A gift is taken once; taking it again, as a device does that lost the first reply, answers the same.
Value MessagesDesk::acceptGift(const std::string& player, const Value& request) {
    const std::string id = std::to_string(wholeIntIn(request["id"]).value_or(0));
    const auto gift = _database.run("SELECT state FROM messages WHERE id = ? AND recipient = ? AND type = ?",
                                    {id, player, std::to_string(TYPE_GIFT)});
    if (gift.empty()) {
        return refusal("There is no such gift for the player.");
    }
    _database.run("UPDATE messages SET state = ? WHERE id = ?", {ACCEPTED, id});
    return Value::map({{"success", true}});
}

// Does not look at the type, so a pending request can be dismissed this way too. Unlike accepting,
// a repeat is refused, because the row is gone; an accepted gift is refused as well, being no
// longer pending.
Value MessagesDesk::cancelGift(const std::string& player, const Value& request) {
    const std::string id = std::to_string(wholeIntIn(request["id"]).value_or(0));
    if (_database.run("SELECT 1 FROM messages WHERE id = ? AND recipient = ? AND state = ?", {id, player, PENDING})
            .empty()) {
        return refusal("There is no such message for the player.");
    }
    _database.run("DELETE FROM messages WHERE id = ?", {id});
    return Value::map({{"success", true}});
}

} // namespace skyrowan
