/*
 * Stands between the game and the connector that reaches the server. Most calls pass straight
 * through `connector()`, which picks the web or the mobile connector at the first request. Plays
 * and ends share one flag in `Played`: an accepted play sets it, and an end or a refused play
 * clears it, so an end with no play before it stops at the log. Balance changes are noted for a
 * player who is offline before they are forwarded. A few small requests skip the connector and go
 * through `sendRequest` to `TransportManager`. `RealmAnswer` and `PlayerRequestsAnswer` offer
 * parts of the context's server under narrower interfaces.
 */
#include "game/server/ServerAPI.h"

#include "engine/core/Digest.h"
#include "engine/core/Json.h"
#include "engine/host/PageBridge.h"
#include "foundation/Log.h"
#include "foundation/utils/StringUtils.h"
#include "game/player/OfflineGains.h"
#include "game/player/PlayerIdentity.h"
#include "game/player/PlayerRequests.h"
#include "game/records/levels/LevelInfo.h"
#include "game/server/HttpQuery.h"
#include "game/server/RealmRequests.h"
#include "game/server/TransportManager.h"
#include "game/server/connector/ServerAPIMobile.h"
#include "game/server/connector/ServerAPIWeb.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/Frame.h"
#include "game/shell/Realms.h"

#include <utility>

namespace skyrowan {
namespace {

/// What the server's front keeps for the game in play: its connector, and whether a level is in play, between its
/// play's request and its end's.
struct Played {
    // Empty until the first request; `connector()` fills it.
    Ref<IServerConnector> connector;
    // True from an accepted play until an end, or until the play's answer turns out to be a
    // refusal.
    bool isGameStarted = false;
};

// Returned by reference: the guard holds only because the play, its answer and the end all change
// the same flag.
Played& played() {
    return context().one<Played>();
}

/// A game in a web page sends every request as itself; the phone's answers on the device and synchronises.
IServerConnector& connector() {
    // A reference to the kept slot, so that the assignment below lasts beyond this call.
    Ref<IServerConnector>& chosen = played().connector;
    if (!chosen) {
        // Asked once; a bridge that appears later doesn't change the choice. The cast gives both
        // branches a common type, as the two connectors' references don't convert to each other.
        chosen = PageBridge::available() ? Ref<IServerConnector>(make<ServerAPIWeb>()) : make<ServerAPIMobile>();
    }
    return *chosen;
}

// Sets the flag and tells whether it was clear before. The first play finds false and is accepted;
// a second one before the end finds true, is turned down, and leaves the flag set.
bool acceptPlay() {
    return !std::exchange(played().isGameStarted, true);
}

// The counterpart of `acceptPlay`: clears the flag and tells whether a play was there to end. Of
// two ends in a row the first gives true, the second logs the error and gives false. `note` only
// marks the log line.
bool acceptEnd(std::string_view note = "") {
    if (!played().isGameStarted) {
        Log::error(fmt::format(" >>> double endGame <<<{}", note));
    }
    return std::exchange(played().isGameStarted, false);
}

/// A play that brings no level will never be ended, so it must not stand in the way of the next.
AnswerCallback unlessRefused(const AnswerCallback& done) {
    // `done` is captured by copy, because the answer can come after the play's method has
    // returned. A successful answer with data leaves the flag set for the end to clear.
    return callback([done](const Value& answer) {
        if (!Answer::isSuccess(answer) || Answer::field(answer, "data").isNull()) {
            // Cleared before `done` runs, so that `done` may itself start another play.
            played().isGameStarted = false;
        }
        done(answer);
    });
}

/// Ends the signed text; the server's check has the same.
constexpr char SIGNATURE_MARK = 's';

/// Proves that the result comes from this player's current login.
std::string signature() {
    const std::string& playerId = Frame::userModel()->ExternalID;
    // For a last key "k" and a player "7", the inner digest is of "k7", and the outer one of that
    // digest followed by "7s". The order of the parts matters, since the server's check must
    // arrive at the same text.
    return Digest::md5(Digest::md5(HttpQuery::lastKey() + playerId) + playerId + SIGNATURE_MARK);
}

// The level sent along with a purchase; 0 when no level is current, as on a purchase made outside
// a level.
int currentLevelId() {
    return context().flags().currentLevel ? context().flags().currentLevel->idLevel() : 0;
}

// Remembers what a known player gains while offline. Spending isn't noted: a delta of -30 coins
// alone returns at once, while 50 coins with -3 soft adds the 50 and skips the -3. Online players
// and guests are left out whatever the amounts.
void noteOfflineGains(double coins, double soft) {
    if (!(coins > 0 || soft > 0) || TransportManager::isOnline() || context().get<PlayerIdentity>().isGuest()) {
        return;
    }
    if (coins > 0) {
        context().get<OfflineGains>().addHardCurrencyDelta(coins);
    }
    if (soft > 0) {
        context().get<OfflineGains>().addSoftCurrencyDelta(soft);
    }
}

/// The realms' requests, answered from the start.
class RealmAnswer final : public RealmRequests {
public:
    // Each method looks up the context's `Server` when it is called instead of keeping one, so the
    // requests reach whichever server the context holds at that moment.
    void getUserData(Done done) override { context().get<Server>().getUserData(std::move(done)); }
    void startRealm(Done done, Text realm) override { context().get<Server>().startRealm(std::move(done), realm); }
    void endRealm(Done done, Text realm) override { context().get<Server>().endRealm(std::move(done), realm); }
    void getInfoLevels(Done done, Text realm) override {
        context().get<Server>().getInfoLevels(std::move(done), realm);
    }
    void playBonusGame(Done done, int rate) override { context().get<Server>().playBonusGame(std::move(done), rate); }
    void playOptionalGame(Done done, int levelId) override {
        context().get<Server>().playOptionalGame(std::move(done), levelId);
    }
    bool isGameStarted() override { return context().get<Server>().getIsGameStarted(); }
    // Read from the transport directly, as the server has no part in it.
    bool isOnline() override { return TransportManager::isOnline(); }
    void updateBalance(double balance, double delta, Done done) override {
        context().get<Server>().updateBalance(balance, delta, std::move(done));
    }
    void updateHardAndSoftBalance(double hcBalance, double hcDelta, double scBalance, double scDelta,
                                  Done done) override {
        context().get<Server>().updateHardAndSoftBalance(hcBalance, hcDelta, scBalance, scDelta, std::move(done));
    }
};

// The same forwarding for the save and the player's model. Balance updates go through the server
// and not straight to a connector, so that offline gains are noted on this way too.
class PlayerRequestsAnswer final : public PlayerRequests {
public:
    void exchangeHC(Text itemId, AnswerCallback done) override {
        context().get<Server>().exchangeHC(itemId, std::move(done));
    }
    void getFriends(AnswerCallback done, Text sids, int level, Text type, int episodeId) override {
        context().get<Server>().getFriends(std::move(done), sids, level, type, episodeId);
    }
    void getInfoLevels(AnswerCallback done, Text realm) override {
        context().get<Server>().getInfoLevels(std::move(done), realm);
    }
    void updateBalance(double balance, double delta, AnswerCallback done) override {
        context().get<Server>().updateBalance(balance, delta, std::move(done));
    }
    void updateSoftBalance(double balance, double delta, AnswerCallback done) override {
        context().get<Server>().updateSoftBalance(balance, delta, std::move(done));
    }
    void updateHardAndSoftBalance(double hcBalance, double hcDelta, double scBalance, double scDelta,
                                  AnswerCallback done) override {
        context().get<Server>().updateHardAndSoftBalance(hcBalance, hcDelta, scBalance, scDelta, std::move(done));
    }
};

} // namespace

void ServerAPI::startGame(AnswerCallback done, const Value& params, Text event, Text group) {
    connector().startGame(done, params, event, group);
}

void ServerAPI::getUserData(AnswerCallback done) {
    connector().getUserData(done);
}

void ServerAPI::startRealm(AnswerCallback done, Text realm) {
    connector().startRealm(done, realm);
}

void ServerAPI::endRealm(AnswerCallback done, Text realm) {
    connector().endRealm(done, realm);
}

// While another play is open nothing is sent and `done` isn't called, so a caller must not wait
// for an answer without first checking `getIsGameStarted`.
void ServerAPI::playGame(AnswerCallback done, int levelId, const std::vector<int>& boosters, Text realm,
                         const Value& additionalParams) {
    if (acceptPlay()) {
        connector().playGame(unlessRefused(done), levelId, boosters, realm, additionalParams);
    }
}

// The flag is cleared as the request goes out, not when its answer comes, so the next play may
// start before this end is answered. Without an open play `done` isn't called.
void ServerAPI::endGame(AnswerCallback done, int scores, Text key, Text realm, Text gameLog) {
    if (acceptEnd()) {
        connector().endGame(done, scores, key, realm, gameLog);
    }
}

void ServerAPI::playBonusGame(AnswerCallback done, int rate) {
    if (acceptPlay()) {
        connector().playBonusGame(unlessRefused(done), rate);
    }
}

void ServerAPI::endBonusGame(AnswerCallback done, int scores, Text key, Text gameLog) {
    if (acceptEnd(" (bonus)")) {
        connector().endBonusGame(done, scores, key, gameLog);
    }
}

void ServerAPI::playOptionalGame(AnswerCallback done, int levelId, const Value& additionalParams) {
    if (acceptPlay()) {
        connector().playOptionalGame(unlessRefused(done), levelId, additionalParams);
    }
}

void ServerAPI::endOptionalGame(AnswerCallback done, int scores, Text key, Text gameLog) {
    if (acceptEnd()) {
        connector().endOptionalGame(done, scores, key, gameLog);
    }
}

// Picks the end that matches the level in play and reports its answer as `END_ANSWERED` on the
// bus. Listeners must cope with three shapes: the server's answer, an empty map and null.
void ServerAPI::endLevel(const LevelEnd& end) {
    // Captures nothing and looks up the context when the answer arrives.
    const AnswerCallback tell = callback([](const Value& answer) { context().bus().dispatch(END_ANSWERED, answer); });
    if (DebugSwitches::isEditorCMD() && !getIsGameStarted()) {
        // A level opened straight from the editor had no play request, so an end would only log an
        // error; an empty answer lets the listeners go on.
        tell(Value::map());
    } else if (context().flags().isBonusLevel) {
        // The bonus flag is checked before the optional one, so it wins where both are set.
        endBonusGame(tell, end.scores, signature(), end.gameLog);
    } else if (context().flags().isOptionalLevel) {
        endOptionalGame(tell, end.scores, signature(), end.gameLog);
    } else if (!end.isRealmOutdated) {
        endGame(tell, end.scores, signature(), end.realm, end.gameLog);
    } else {
        // The realm is over: nothing is sent, and listeners get null at once.
        tell(nullptr);
    }
}

bool ServerAPI::getIsGameStarted() {
    return played().isGameStarted;
}

void ServerAPI::buyItems(AnswerCallback done, int id, int type, int specialItem, int step) {
    // The level and the realm come from the context's flags at the moment of the purchase, not
    // from the caller.
    connector().buyItems(done, id, currentLevelId(), context().flags().realm, type, specialItem, step);
}

void ServerAPI::buyItemsBySoft(AnswerCallback done, int id, int type) {
    connector().buyItemsBySoft(done, id, currentLevelId(), context().flags().realm, type);
}

void ServerAPI::updateMetaObject(Text helperId, Text currencyType, int targetItemLevel, AnswerCallback done) {
    connector().updateMetaObject(helperId, currencyType, targetItemLevel, done);
}

void ServerAPI::exchangeHC(Text itemId, AnswerCallback done) {
    connector().exchangeHC(itemId, done);
}

void ServerAPI::setItem(AnswerCallback done, int id) {
    connector().setItem(done, id);
}

void ServerAPI::useDailyBonus(Text type, AnswerCallback done, Text paymentId, int step) {
    connector().useDailyBonus(type, done, paymentId, step);
}

void ServerAPI::updateBalance(double balance, double delta, AnswerCallback done) {
    // The delta is used here alone; the connector gets just the new balance.
    noteOfflineGains(delta, 0);
    connector().updateBalance(balance, done);
}

void ServerAPI::updateSoftBalance(double balance, double delta, AnswerCallback done) {
    noteOfflineGains(0, delta);
    connector().updateSoftBalance(balance, done);
}

void ServerAPI::updateHardAndSoftBalance(double hcBalance, double hcDelta, double scBalance, double scDelta,
                                         AnswerCallback done) {
    // Both deltas go in one call, and each is judged by itself: a gain in one currency is noted
    // even if the other falls.
    noteOfflineGains(hcDelta, scDelta);
    connector().updateHardAndSoftBalance(hcBalance, scBalance, done);
}

void ServerAPI::getItems(AnswerCallback done) {
    connector().getItems(done);
}

void ServerAPI::getCurrency(AnswerCallback done) {
    connector().getCurrency(done);
}

void ServerAPI::getInfoLevels(AnswerCallback done, Text realm) {
    connector().getInfoLevels(done, realm);
}

void ServerAPI::setTutorial(AnswerCallback done, Text tutorial, Text realm, const Value& boostArray) {
    connector().setTutorial(done, tutorial, realm, boostArray);
}

void ServerAPI::getFriends(AnswerCallback done, Text sids, int level, Text type, int episodeId) {
    connector().getFriends(done, sids, level, type, episodeId);
}

void ServerAPI::getNotified(AnswerCallback done) {
    connector().getNotified(done);
}

void ServerAPI::acceptGift(AnswerCallback done, int id) {
    connector().acceptGift(done, id);
}

void ServerAPI::cancelGift(AnswerCallback done, int id) {
    connector().cancelGift(done, id);
}

// Sends only to recipients whom the game knows as friends. Of "a,b,c" with "b" unknown, "a" and
// "c" remain.
void ServerAPI::sendNotified(AnswerCallback done, Text fids, int type, int item, Text message, Text sids, int id) {
    std::vector<std::string> recipients = StringUtils::split(fids, ",");
    std::erase_if(recipients, [](Text sid) { return !Frame::getFriendBySID(sid); });
    if (recipients.empty()) {
        // With nobody left the caller still gets an answer, a failed one, without a request.
        done(Answer::bare(false));
        return;
    }
    connector().sendNotified(done, Value(recipients).toString(), type, item, message, sids, id);
}

void ServerAPI::getPromotion(AnswerCallback done, int id) {
    sendRequest(GET_PROMOTION, done, Value::map({{"id", id}}));
}

void ServerAPI::gameProperties(AnswerCallback done, int sound, int music) {
    sendRequest(GAME_PROPERTIES, done, Value::map({{"sound", sound}, {"music", music}}));
}

void ServerAPI::setLang(AnswerCallback done, Text lang) {
    sendRequest(SET_LANG, done, Value::map({{"lang", lang}}));
}

void ServerAPI::setBonus(AnswerCallback done) {
    sendRequest(SET_BONUS, done, {});
}

void ServerAPI::tracking(AnswerCallback done, Text event, const Value& params) {
    // The parameters travel as JSON text inside one field, so their keys can't clash with "event".
    sendRequest(TRACKING_CORVANE, done, Value::map({{"event", event}, {"params", Json::write(params)}}));
}

void ServerAPI::addMediaRewards(AnswerCallback done) {
    sendRequest(ADD_MEDIA_REWARD, done, {});
}

// The common way out for requests that need no connector. The regular realm is left out of the
// parameters, so a request without a realm means the main one. The key is erased from the caller's
// own value, not from a copy.
void ServerAPI::sendRequest(Text method, AnswerCallback done, const Value& params) {
    if (params["realm"] == Realms::REGULAR) {
        params.erase("realm");
    }
    TransportManager::sendRequest(method, done, params);
}

bool ServerAPI::isRealHistoryAccepted() {
    return connector().isRealHistoryAccepted();
}

// The answer holds no server of its own, so it has nothing to update if the context's server is
// replaced.
void ServerAPI::answerPlayerRequests(Context& context) {
    context.provide<PlayerRequests, PlayerRequestsAnswer>();
}

void ServerAPI::answerRealms(Context& context) {
    context.provide<RealmRequests, RealmAnswer>();
}

} // namespace skyrowan
