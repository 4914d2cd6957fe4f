/*
 * Answers the game's operations from the device's save where it can and brings the server up to
 * date around that. Level starts and ends, purchases and balances pass through one shared
 * Synchroniser, while the smaller requests take a Route straight to a responder. construct has to
 * run before the operations, since it makes that Synchroniser. Realm requests are a mix of both: a
 * scheduled realm is first put to the server, and the device answers unless the server's own reply
 * is wanted and succeeded.
 */
#include "game/server/connector/ServerAPIMobile.h"

#include "foundation/config/Config.h"
#include "game/player/EpisodeRecords.h"
#include "game/player/LevelsComplexityGroupsManager.h"
#include "game/player/MergeManager.h"
#include "game/player/PlayerIdentity.h"
#include "game/player/UserSkillManager.h"
#include "game/player/levels/LevelBooking.h"
#include "game/player/save/RealmSchedule.h"
#include "game/records/levels/LevelInfo.h"
#include "game/server/Server.h"
#include "game/server/ServerRealms.h"
#include "game/server/TransportManager.h"
#include "game/server/connector/Purchase.h"
#include "game/server/connector/Route.h"
#include "game/server/connector/Synchroniser.h"
#include "game/session/Context.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/SettingsConfig.h"
#include "game/shell/UserModel.h"

namespace skyrowan {
namespace {

using Text = IServerConnector::Text;

// Writes into the first map and returns it, so callers pass one they have just built. On a shared
// key the second map wins: a "level" in it replaces the one already set.
Value withAll(const Value& fields, const Value& more) {
    for (const auto& [key, value] : more.members()) {
        fields.set(key, value);
    }
    return fields;
}

/// A player of this device alone, whose save the server knows: nothing can have changed there that is worth a wait.
bool isSettledDevicePlayer() {
    return context().get<PlayerIdentity>().isSynchronized() && MergeManager::userSocialId().empty();
}

// Regular realms are ruled out before ServerRealms is asked. A true result makes endGame wait for
// the server even for a settled player.
bool hasRealmReward(Text realm, int level) {
    if (Realms::isRegular(realm)) {
        return false;
    }
    return context().get<ServerRealms>().hasRewardCurrencies(realm, level);
}

} // namespace

// Only the two purchase methods are refused; any other name, even an unknown one, passes.
bool ServerAPIMobile::isValidOfflineRequestMethod(Text method) {
    return method != Server::BUY_ITEMS && method != Server::BUY_ITEMS_BY_SOFT;
}

void ServerAPIMobile::construct() {
    _synchroniser = make<Synchroniser>();
    // Depends on a server being configured at all, not on the network, so starting offline does
    // not mark the schedule as unserved.
    RealmSchedule::scheduleKept().isServed = TransportManager::hasServer();
}

void ServerAPIMobile::startGame(AnswerCallback done, const Value&, Text, Text) {
    // An empty Balances leaves the balances out of the synchronisation; they go along only for a
    // guest or when the identity still requires a sync.
    const bool sendsBalances =
        context().get<PlayerIdentity>().isSyncRequired() || context().get<PlayerIdentity>().isGuest();
    const Balances balances = sendsBalances ? Balances::ofSave() : Balances{};
    if (!Route::isServerInReach()) {
        _synchroniser->synchroniseLocally(balances, done);
    } else if (isSettledDevicePlayer()) {
        _synchroniser->synchroniseLocally(balances, done);
        _synchroniser->synchronise(Server::START_GAME, balances, callback(&Main::updateStartGameData));
    } else {
        _synchroniser->synchronise(Server::START_GAME, balances, done);
    }
}

void ServerAPIMobile::playGame(AnswerCallback done, int levelId, const std::vector<int>& boosters, Text realm,
                               const Value& additionalParams) {
    // coinsBefore is read while the lambda is being made, before the request goes out, so it is
    // the balance before the device acts on it.
    const auto onAnswer = [this, done, coinsBefore = Balances::ofSave().coins](const Value& answer) {
        // Read before done runs, so that coins the caller's callback moves are not taken for a
        // change made by the request. With 500 before and 450 now, 450 is reported; with 500 both
        // times nothing is sent.
        const double coins = Balances::ofSave().coins;
        done(answer);
        if (coins != coinsBefore) {
            updateBalance(coins, callback(&Main::updateUser));
        }
    };
    const Value fields = Value::map({{"level", levelId}, {"boosters", Value(boosters).toString()}, {"realm", realm}});
    Route::toDevice(Server::PLAY_GAME, callback(this, onAnswer), withAll(fields, additionalParams));
    // These two are told right after the request is handed over, whatever its answer turns out to
    // be.
    UserSkillManager::onPlayLevel(levelId, realm);
    LevelsComplexityGroupsManager::onPlayLevel(levelId, realm);
}

void ServerAPIMobile::endGame(AnswerCallback done, int scores, Text, Text givenRealm, Text gameLog) {
    const int level = context().flags().currentLevel->idLevel();
    const std::string realm = givenRealm.empty() ? context().flags().realm : givenRealm;
    // The level is booked before either synchronisation, so both see the result in the save. When
    // book returns false no balances are sent along.
    const Balances balances = LevelBooking::book(level, scores, realm, gameLog) ? Balances::ofSave() : Balances{};
    // Waiting is worth it only if the server can be reached and may hold something new: a player
    // who is not settled, or a realm whose reward is in currencies.
    if (Route::isServerInReach() && (!isSettledDevicePlayer() || hasRealmReward(realm, level))) {
        _synchroniser->synchronise(Server::END_GAME, balances, done);
        return;
    }
    // Here the caller gets the device's answer, and the server's answer to the synchronisation
    // that follows is dropped by the empty callback.
    _synchroniser->synchroniseLocally(balances, done);
    // The callback may have paid out more, so 0 asks for the balances as they are by now.
    _synchroniser->synchronise(Server::END_GAME, balances == Balances{} ? balances : Balances{0, 0}, callback([] {}));
}

void ServerAPIMobile::buyItems(AnswerCallback done, int id, int level, Text realm, int type, int, int step) {
    // The special item is not passed on, as an Order has no place for it.
    make<Purchase>(_synchroniser, Purchase::Order{Purchase::Currency::Coins, id, type, step, level, realm}, done);
}

void ServerAPIMobile::buyItemsBySoft(AnswerCallback done, int id, int level, Text realm, int type) {
    // -1 is the Order's own default for no step. The soft price is looked up by the item's id
    // alone.
    make<Purchase>(_synchroniser, Purchase::Order{Purchase::Currency::Soft, id, type, -1, level, realm}, done);
}

void ServerAPIMobile::useDailyBonus(Text type, AnswerCallback done, Text paymentId, int) {
    const Value fields = Value::map({{"dbType", type}});
    if (!paymentId.empty()) {
        fields.set("paymentId", paymentId);
    }
    Route::toDevice(Server::USE_DAILY_BONUS, done, fields);
}

void ServerAPIMobile::setItem(AnswerCallback done, int id) {
    Route::toDevice(Server::SET_ITEM, done, Value::map({{"id", id}}));
}

void ServerAPIMobile::getInfoLevels(AnswerCallback done, Text realm) {
    // The one realm request that takes the server's own answer; startRealm and endRealm take the
    // device's.
    sendRealmRequest(Server::GET_INFO_LEVELS, done, realm, RealmAnswer::Server);
}

void ServerAPIMobile::getCurrency(AnswerCallback done) {
    Route::toDevice(Server::GET_CURRENCY, done);
}

void ServerAPIMobile::getItems(AnswerCallback done) {
    Route::toDevice(Server::GET_ITEMS, done);
}

void ServerAPIMobile::getFriends(AnswerCallback done, Text sids, int level, Text type, int episodeId) {
    const Value fields = Value::map({{"sids", sids}, {"level", level}, {"type", type}});
    if (episodeId > 0) {
        fields.set("episode", episodeId);
    }
    Route::toServerUnlessGuest(Server::GET_FRIENDS, done, fields);
}

void ServerAPIMobile::sendNotified(AnswerCallback done, Text fids, int type, int item, Text message, Text sids,
                                   int id) {
    // The fields wait in the callback below until the synchronisation has succeeded, and a guest's
    // then go to the device.
    const Value fields =
        Value::map({{"fids", fids}, {"type", type}, {"item", item}, {"message", message}, {"sids", sids}, {"id", id}});
    const auto send = [done, fields] { Route::toServerUnlessGuest(Server::SEND_NOTIFIED, done, fields); };
    // Without the balance on the server the gift is not sent, and the sender hears so.
    _synchroniser->synchronise(Server::SEND_NOTIFIED, {}, callback(send), done);
}

void ServerAPIMobile::getNotified(AnswerCallback done) {
    Route::toServerUnlessGuest(Server::GET_NOTIFIED, done);
}

void ServerAPIMobile::acceptGift(AnswerCallback done, int id) {
    // Setting "SID" here matters: Route fills in the last user's ID only where the field is
    // absent, so the external ID is the one that goes out.
    const Value fields =
        Value::map({{"SID", Frame::userModel()->ExternalID}, {"social", SettingsConfig::social()}, {"id", id}});
    Route::toServerUnlessGuest(Server::ACCEPT_GIFT, done, fields);
}

void ServerAPIMobile::cancelGift(AnswerCallback done, int id) {
    Route::toServerUnlessGuest(Server::CANCEL_GIFT, done, Value::map({{"id", id}}));
}

// Sends no request. The records are updated and done is called with null before this returns, so a
// caller must be ready for its callback at once.
void ServerAPIMobile::setTutorial(AnswerCallback done, Text tutorial, Text realm, const Value&) {
    context().get<EpisodeRecords>().updateTutorial(tutorial, realm);
    done(nullptr);
}

void ServerAPIMobile::updateBalance(double balance, AnswerCallback done) {
    // Both balances travel together, so the soft one is read from the save to go beside the new
    // coins.
    _synchroniser->synchronise("updateBalance", {balance, Balances::ofSave().soft}, done);
}

void ServerAPIMobile::startRealm(AnswerCallback done, Text realm) {
    sendRealmRequest(Server::START_REALM, done, realm, RealmAnswer::Device);
}

void ServerAPIMobile::endRealm(AnswerCallback done, Text realm) {
    sendRealmRequest(Server::END_REALM, done, realm, RealmAnswer::Device);
}

// Puts a realm request to the server where that makes sense and falls back to the device
// otherwise. The taken argument decides whose answer the caller sees, and done is handed to one of
// the two paths only.
void ServerAPIMobile::sendRealmRequest(const char* method, AnswerCallback done, Text realm, RealmAnswer taken) {
    // Each responder gets a map of its own, since sending writes into it.
    const auto askDevice = [method, done, realm = std::string(realm)] {
        Route::toDevice(method, done, Value::map({{"realm", realm}}));
    };
    const Value schedule = Config::getGameSettingsConfig(RealmSchedule::CONFIG_NAME);
    // Out of reach, or with a realm missing from the schedule, the server is not asked at all.
    if (!Route::isServerInReach() || !RealmSchedule::isScheduled(schedule, realm)) {
        askDevice();
        return;
    }
    // The transport keeps "realm" off the wire.
    const Value fields = Value::map({{Server::REALM_KEY_FIELD, realm}, {"me", _synchroniser->installationId()}});
    Route::toServer(method, callback([askDevice, done, taken](const Value& answer) {
                        // With RealmAnswer::Device the server's answer is not looked at, so even
                        // its failure leads on to the device. With RealmAnswer::Server a failure
                        // does the same, and only a success goes straight to the caller.
                        if (taken == RealmAnswer::Server && Answer::isSuccess(answer)) {
                            done(answer);
                        } else {
                            askDevice();
                        }
                    }),
                    fields);
}

void ServerAPIMobile::playBonusGame(AnswerCallback done, int rate) {
    Route::toDevice(Server::PLAY_BONUS_GAME, done, Value::map({{"rate", rate}}));
}

// Only the scores reach the device; the key and the log are left out.
void ServerAPIMobile::endBonusGame(AnswerCallback done, int scores, Text, Text) {
    Route::toDevice(Server::END_BONUS_GAME, done, Value::map({{"scores", scores}}));
}

void ServerAPIMobile::getUserData(AnswerCallback done) {
    _synchroniser->synchronise(Server::GET_USER_DATA, Balances::ofSave(), done);
}

void ServerAPIMobile::updateSoftBalance(double balance, AnswerCallback done) {
    // Keeps the coins as the save has them: with 300 coins and a new soft balance of 40, the pair
    // is 300 and 40.
    updateHardAndSoftBalance(Balances::ofSave().coins, balance, done);
}

void ServerAPIMobile::updateMetaObject(Text helperId, Text currencyType, int targetItemLevel, AnswerCallback done) {
    const Value fields = Value::map({{"id", helperId}, {"type", currencyType}, {"level", targetItemLevel}});
    Route::toDevice(Server::UPDATE_META_OBJECT, done, fields);
}

void ServerAPIMobile::exchangeHC(Text itemId, AnswerCallback done) {
    Route::toDevice(Server::EXCHANGE_HC, done, Value::map({{"id", itemId}}));
}

void ServerAPIMobile::updateHardAndSoftBalance(double hardBalance, double softBalance, AnswerCallback done) {
    // updateSoftBalance ends up here too, so both operations synchronise under this one reason.
    _synchroniser->synchronise("updateSoftBalance", {hardBalance, softBalance}, done);
}

void ServerAPIMobile::playOptionalGame(AnswerCallback done, int levelId, const Value& additionalParams) {
    Route::toDevice(Server::PLAY_OPTIONAL_GAME, done, withAll(Value::map({{"level", levelId}}), additionalParams));
}

void ServerAPIMobile::endOptionalGame(AnswerCallback done, int scores, Text key, Text) {
    Route::toDevice(Server::END_OPTIONAL_GAME, done, Value::map({{"scores", scores}, {"key", key}}));
}

bool ServerAPIMobile::isRealHistoryAccepted() const {
    // Without a server there is nobody to refuse the history, so the Synchroniser is asked only
    // when one exists.
    return !TransportManager::hasServer() || _synchroniser->isRealHistoryAccepted();
}

} // namespace skyrowan
