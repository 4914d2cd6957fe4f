/*
 * Builds a map of named fields for each operation and passes it with the caller's callback to the
 * context's Server. Several optional arguments are left out of the map when they hold their "none"
 * value, and what counts as none differs between operations. The three balance setters send
 * nothing: they trace a warning and answer with an empty Value. No operation keeps anything for a
 * later one, so this class asks for no order of calls.
 */
#include "game/server/connector/ServerAPIWeb.h"

#include "engine/core/Json.h"
#include "engine/host/Host.h"
#include "game/server/Server.h"
#include "game/session/Context.h"
#include "game/shell/Frame.h"
#include "game/shell/SettingsConfig.h"

namespace skyrowan {
namespace {

// Gives 3, 7 and 12 as "3,7,12", and an empty list as an empty string. The comma depends on the
// text so far, which is empty only before the first id.
std::string joinedIds(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids) {
        text += (text.empty() ? "" : ",") + std::to_string(id);
    }
    return text;
}

/// The play log goes only when there is one.
Value withLog(Value fields, const std::string& gameLog) {
    if (!gameLog.empty()) {
        fields.set("_log", gameLog);
    }
    return fields;
}

// Extra parameters are set last, so one named "level" or "realm" replaces the field the operation
// had set.
Value withAdditional(Value fields, const Value& additionalParams) {
    for (const auto& [key, value] : additionalParams.members()) {
        fields.set(key, value);
    }
    return fields;
}

// The callback still gets an empty Value, so a caller waiting for an answer can go on. An empty
// callback is allowed.
void warnUnusable(const std::string& operation, const AnswerCallback& done) {
    Host::trace("[WARNING] " + operation + " can't be used in web");
    if (done) {
        done(Value());
    }
}

} // namespace

void ServerAPIWeb::send(Text method, AnswerCallback done, const Value& fields) {
    // The Server is fetched from the context on every call, so no reference to it is held between
    // requests.
    context().get<Server>().sendRequest(method, std::move(done), fields);
}

void ServerAPIWeb::startGame(AnswerCallback done, const Value& params, Text event, Text group) {
    // The parameters travel as one field of JSON text, not as fields of their own, so their keys
    // cannot clash with "event" or "group".
    send(Server::START_GAME, done, Value::map({{"params", Json::write(params)}, {"event", event}, {"group", group}}));
}

void ServerAPIWeb::playGame(AnswerCallback done, int levelId, const std::vector<int>& boosters, Text realm,
                            const Value& additionalParams) {
    // The boosters go as a comma-separated string; with none chosen the field is still there, but
    // empty.
    const Value fields = Value::map({{"level", levelId}, {"boosters", joinedIds(boosters)}, {"realm", realm}});
    send(Server::PLAY_GAME, done, withAdditional(fields, additionalParams));
}

void ServerAPIWeb::endGame(AnswerCallback done, int scores, Text key, Text realm, Text gameLog) {
    // The realm goes even when it is empty, unlike in the purchases below.
    send(Server::END_GAME, done, withLog(Value::map({{"scores", scores}, {"key", key}, {"realm", realm}}), gameLog));
}

void ServerAPIWeb::buyItems(AnswerCallback done, int id, int level, Text realm, int type, int specialItem, int step) {
    const Value fields = Value::map({{"id", id}, {"type", type}});
    // Step 0 is a real step and is sent; only a negative one means none. So step 0 with no special
    // item, level or realm sends "id", "type" and "step".
    if (step >= 0) {
        fields.set("step", step);
    }
    if (specialItem != 0) {
        fields.set("specialItem", specialItem);
    }
    // Levels count from 1 here, so 0 or less stands for a purchase outside a level and the field
    // is left out.
    if (level > 0) {
        fields.set("level", level);
    }
    if (!realm.empty()) {
        fields.set("realm", realm);
    }
    send(Server::BUY_ITEMS, done, fields);
}

// Follows the same rules for level and realm as buyItems, but has no step or special item to send.
void ServerAPIWeb::buyItemsBySoft(AnswerCallback done, int id, int level, Text realm, int type) {
    const Value fields = Value::map({{"id", id}, {"type", type}});
    if (level > 0) {
        fields.set("level", level);
    }
    if (!realm.empty()) {
        fields.set("realm", realm);
    }
    send(Server::BUY_ITEMS_BY_SOFT, done, fields);
}

void ServerAPIWeb::useDailyBonus(Text type, AnswerCallback done, Text paymentId, int buyStep) {
    const Value fields = Value::map({{"dbType", type}});
    if (!paymentId.empty()) {
        fields.set("paymentId", paymentId);
    }
    // Here 0 means no step and is left out, whereas buyItems sends a step of 0.
    if (buyStep != 0) {
        fields.set("step", buyStep);
    }
    send(Server::USE_DAILY_BONUS, done, fields);
}

void ServerAPIWeb::setItem(AnswerCallback done, int id) {
    send(Server::SET_ITEM, done, Value::map({{"id", id}}));
}

void ServerAPIWeb::getInfoLevels(AnswerCallback done, Text realm) {
    send(Server::GET_INFO_LEVELS, done, Value::map({{"realm", realm}}));
}

void ServerAPIWeb::getCurrency(AnswerCallback done) {
    send(Server::GET_CURRENCY, done, Value::map());
}

void ServerAPIWeb::getItems(AnswerCallback done) {
    send(Server::GET_ITEMS, done, Value::map());
}

void ServerAPIWeb::getFriends(AnswerCallback done, Text sids, int level, Text type, int episodeId) {
    const Value fields = Value::map({{"sids", sids}, {"level", level}, {"type", type}});
    // An episode of 0 or less is not sent, so the request then names only the level.
    if (episodeId > 0) {
        fields.set("episode", episodeId);
    }
    send(Server::GET_FRIENDS, done, fields);
}

void ServerAPIWeb::sendNotified(AnswerCallback done, Text fids, int type, int item, Text message, Text sids, int id) {
    send(
        Server::SEND_NOTIFIED, done,
        Value::map({{"fids", fids}, {"type", type}, {"item", item}, {"message", message}, {"sids", sids}, {"id", id}}));
}

void ServerAPIWeb::getNotified(AnswerCallback done) {
    send(Server::GET_NOTIFIED, done, Value::map());
}

void ServerAPIWeb::acceptGift(AnswerCallback done, int id) {
    // The ID and the social network come from the user model and the settings, so the caller
    // supplies only the gift's id.
    send(Server::ACCEPT_GIFT, done,
         Value::map({{"SID", Frame::userModel()->ExternalID}, {"social", SettingsConfig::social()}, {"id", id}}));
}

void ServerAPIWeb::cancelGift(AnswerCallback done, int id) {
    send(Server::CANCEL_GIFT, done, Value::map({{"id", id}}));
}

void ServerAPIWeb::setTutorial(AnswerCallback done, Text tutorial, Text realm, const Value& boostArray) {
    const Value fields = Value::map({{"tutorial", tutorial}});
    // "inv" appears only when a boost array was given, while "realm" is sent in either case.
    if (boostArray) {
        fields.set("inv", boostArray);
    }
    fields.set("realm", realm);
    send(Server::SET_TUTORIAL, done, fields);
}

// The balance is ignored, and the caller cannot tell this from its arguments: it gets an empty
// Value, not a failure answer.
void ServerAPIWeb::updateBalance(double /*balance*/, AnswerCallback done) {
    warnUnusable("updateBalance", done);
}

void ServerAPIWeb::startRealm(AnswerCallback done, Text realm) {
    send(Server::START_REALM, done, Value::map({{"realm", realm}}));
}

void ServerAPIWeb::endRealm(AnswerCallback done, Text realm) {
    send(Server::END_REALM, done, Value::map({{"realm", realm}}));
}

void ServerAPIWeb::playBonusGame(AnswerCallback done, int rate) {
    send(Server::PLAY_BONUS_GAME, done, Value::map({{"rate", rate}}));
}

void ServerAPIWeb::endBonusGame(AnswerCallback done, int scores, Text key, Text gameLog) {
    // The key and any log are sent here, while the mobile connector passes on the scores alone.
    send(Server::END_BONUS_GAME, done, withLog(Value::map({{"scores", scores}, {"key", key}}), gameLog));
}

void ServerAPIWeb::getUserData(AnswerCallback done) {
    send(Server::GET_USER_DATA, done, Value::map());
}

void ServerAPIWeb::updateSoftBalance(double /*balance*/, AnswerCallback done) {
    warnUnusable("updateSoftBalance", done);
}

void ServerAPIWeb::updateMetaObject(Text helperId, Text currencyType, int targetItemLevel, AnswerCallback done) {
    send(Server::UPDATE_META_OBJECT, done,
         Value::map({{"id", helperId}, {"type", currencyType}, {"level", targetItemLevel}}));
}

void ServerAPIWeb::exchangeHC(Text itemId, AnswerCallback done) {
    send(Server::EXCHANGE_HC, done, Value::map({{"id", itemId}}));
}

// Neither balance leaves the page by this call. It warns under its own name, as the single setters
// do, so the trace shows which one was called.
void ServerAPIWeb::updateHardAndSoftBalance(double /*hardBalance*/, double /*softBalance*/, AnswerCallback done) {
    warnUnusable("updateHardAndSoftBalance", done);
}

void ServerAPIWeb::playOptionalGame(AnswerCallback done, int levelId, const Value& additionalParams) {
    send(Server::PLAY_OPTIONAL_GAME, done, withAdditional(Value::map({{"level", levelId}}), additionalParams));
}

void ServerAPIWeb::endOptionalGame(AnswerCallback done, int scores, Text key, Text gameLog) {
    // The log is added under "_log" only if there is one, as in endGame and endBonusGame.
    send(Server::END_OPTIONAL_GAME, done, withLog(Value::map({{"scores", scores}, {"key", key}}), gameLog));
}

} // namespace skyrowan
