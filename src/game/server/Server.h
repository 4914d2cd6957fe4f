#pragma once

#include "engine/core/Event.h"
#include "game/player/contracts/Answer.h"
#include "game/server/Server.h"
#include "game/session/Service.h"

#include <string>
#include <vector>

namespace skyrowan {

/// The one entry of every game request, which the screens, the shop, the rewards and the level's flow send. The
/// server's front answers it (`ServerAPI`, given by `assembleContext`); in a context not given its answer, these
/// harmless answers stand: a request goes nowhere and no answer comes. A callback may be empty; an answer of the
/// device comes before the call returns.
class Server : public Service {
public:
    using Text = const std::string&;

    static constexpr const char* START_GAME = "StartGame";
    static constexpr const char* GET_ITEMS = "GetItems";
    static constexpr const char* BUY_ITEMS = "BuyItems";
    static constexpr const char* BUY_ITEMS_BY_SOFT = "BuyItemsBySoft";
    static constexpr const char* GET_CURRENCY = "GetCurrency";
    static constexpr const char* GET_INFO_LEVELS = "GetInfoLevels";
    static constexpr const char* GET_PROMOTION = "GetPromotion";
    static constexpr const char* END_GAME = "EndGame";
    static constexpr const char* PLAY_GAME = "PlayGame";
    static constexpr const char* GET_FRIENDS = "GetFriends";
    static constexpr const char* SEND_NOTIFIED = "SendNotified";
    static constexpr const char* GET_NOTIFIED = "GetNotified";
    static constexpr const char* ACCEPT_GIFT = "AcceptGift";
    static constexpr const char* CANCEL_GIFT = "CancelGift";
    static constexpr const char* GAME_PROPERTIES = "GameProperties";
    static constexpr const char* USE_DAILY_BONUS = "UseDailyBonus";
    static constexpr const char* DAILY_BONUS = "DailyBonus";
    static constexpr const char* SET_TUTORIAL = "SetTutorial";
    static constexpr const char* SET_ITEM = "SetItem";
    static constexpr const char* SET_LANG = "SetLang";
    static constexpr const char* SET_BONUS = "SetBonus";
    static constexpr const char* TRACKING_CORVANE = "TrackingCorvane";
    static constexpr const char* ADD_MEDIA_REWARD = "AddMediaReward";
    static constexpr const char* MOBILE_SYNC_METHOD = "MobileSync";
    static constexpr const char* START_REALM = "StartRealm";
    static constexpr const char* END_REALM = "EndRealm";
    /// The field that names the realm of a request to the server about a scheduled realm.
    static constexpr const char* REALM_KEY_FIELD = "realmKey";
    static constexpr const char* PLAY_BONUS_GAME = "PlayBonusGame";
    static constexpr const char* END_BONUS_GAME = "EndBonusGame";
    static constexpr const char* GET_USER_DATA = "GetUserData";
    static constexpr const char* UPDATE_META_OBJECT = "updateMetaObject";
    static constexpr const char* EXCHANGE_HC = "ExchangeCurrency";
    static constexpr const char* PLAY_OPTIONAL_GAME = "PlayOptionalGame";
    static constexpr const char* END_OPTIONAL_GAME = "EndOptionalGame";

    virtual ~Server() = default;

    // These answer with the save, a `StartGameContract`.
    virtual void startGame(AnswerCallback /*done*/, const Value& /*params*/ = {}, Text /*event*/ = "",
                           Text /*group*/ = "") {}
    virtual void getUserData(AnswerCallback /*done*/) {}
    virtual void startRealm(AnswerCallback /*done*/, Text /*realm*/) {}
    virtual void endRealm(AnswerCallback /*done*/, Text /*realm*/) {}

    /// The end of the level in play, as its flow sends it.
    struct LevelEnd {
        int scores = 0;
        std::string realm;
        std::string gameLog;
        /// The level's realm is over, and its result goes nowhere.
        bool isRealmOutdated = false;
    };
    /// Told on the bus once the end of a level has its answer, which is the data: the save, an empty map for an
    /// editor's level that was never played, or null when nothing was sent. The level's flow observes it; the device
    /// tells it before the call returns.
    static constexpr auto END_ANSWERED = EventName{"Server::END_ANSWERED"};

    // A play answers with a `PlayGameContract` and an end with the save. A play while a level is running, and an end
    // while none is, are dropped without an answer.
    virtual void playGame(AnswerCallback /*done*/, int /*levelId*/, const std::vector<int>& /*boosters*/,
                          Text /*realm*/, const Value& /*additionalParams*/ = {}) {}
    virtual void endGame(AnswerCallback /*done*/, int /*scores*/, Text /*key*/, Text /*realm*/ = "",
                         Text /*gameLog*/ = "") {}
    virtual void playBonusGame(AnswerCallback /*done*/, int /*rate*/) {}
    virtual void endBonusGame(AnswerCallback /*done*/, int /*scores*/, Text /*key*/, Text /*gameLog*/ = "") {}
    virtual void playOptionalGame(AnswerCallback /*done*/, int /*levelId*/, const Value& /*additionalParams*/ = {}) {}
    virtual void endOptionalGame(AnswerCallback /*done*/, int /*scores*/, Text /*key*/, Text /*gameLog*/ = "") {}
    /// Sends the end of the level in play by the way that its kind takes (a bonus level's, an optional level's or
    /// any other's), signed for the player's current login, and tells `END_ANSWERED` with the answer.
    virtual void endLevel(const LevelEnd& /*end*/) {}
    virtual bool getIsGameStarted() { return false; }

    // A purchase answers with the save, or with a failure when it cannot be paid.
    virtual void buyItems(AnswerCallback /*done*/, int /*id*/, int /*type*/ = 0, int /*specialItem*/ = 0,
                          int /*step*/ = -1) {}
    virtual void buyItemsBySoft(AnswerCallback /*done*/, int /*id*/, int /*type*/ = 0) {}
    // These two answer with null when they cannot be paid.
    virtual void updateMetaObject(Text /*helperId*/, Text /*currencyType*/, int /*targetItemLevel*/,
                                  AnswerCallback /*done*/) {}
    virtual void exchangeHC(Text /*itemId*/, AnswerCallback /*done*/) {}
    /// Uses up one unit of the item.
    virtual void setItem(AnswerCallback /*done*/, int /*id*/) {}
    /// Answers with a `TimeBonusRespondContract` for the chest's types, else with a `DailyBonusResponseContract`.
    virtual void useDailyBonus(Text /*type*/, AnswerCallback /*done*/, Text /*paymentId*/ = "", int /*step*/ = 1) {}

    // Each reports balances that the caller has written to the save, with the changes that led to them.
    virtual void updateBalance(double /*balance*/, double /*delta*/, AnswerCallback /*done*/) {}
    virtual void updateSoftBalance(double /*balance*/, double /*delta*/, AnswerCallback /*done*/) {}
    virtual void updateHardAndSoftBalance(double /*hcBalance*/, double /*hcDelta*/, double /*scBalance*/,
                                          double /*scDelta*/, AnswerCallback /*done*/) {}

    virtual void getItems(AnswerCallback /*done*/) {}
    virtual void getCurrency(AnswerCallback /*done*/) {}
    virtual void getInfoLevels(AnswerCallback /*done*/, Text /*realm*/) {}
    virtual void setTutorial(AnswerCallback /*done*/, Text /*tutorial*/, Text /*realm*/,
                             const Value& /*boostArray*/ = {}) {}

    // Lists of social ids have commas between.
    virtual void getFriends(AnswerCallback /*done*/, Text /*sids*/, int /*level*/, Text /*type*/,
                            int /*episodeId*/ = -1) {}
    /// Goes to those of `fids` who are known friends, and fails at once when there is none.
    virtual void sendNotified(AnswerCallback /*done*/, Text /*fids*/, int /*type*/, int /*item*/, Text /*message*/,
                              Text /*sids*/ = "", int /*id*/ = 0) {}
    virtual void getNotified(AnswerCallback /*done*/) {}
    virtual void acceptGift(AnswerCallback /*done*/, int /*id*/) {}
    virtual void cancelGift(AnswerCallback /*done*/, int /*id*/) {}

    // These go past the connector to the default responder.
    virtual void getPromotion(AnswerCallback /*done*/, int /*id*/) {}
    virtual void gameProperties(AnswerCallback /*done*/, int /*sound*/, int /*music*/) {}
    virtual void setLang(AnswerCallback /*done*/, Text /*lang*/) {}
    virtual void setBonus(AnswerCallback /*done*/) {}
    virtual void tracking(AnswerCallback /*done*/, Text /*event*/, const Value& /*params*/) {}
    virtual void addMediaRewards(AnswerCallback /*done*/) {}
    virtual void sendRequest(Text /*method*/, AnswerCallback /*done*/, const Value& /*params*/ = {}) {}

    /// The server has sent the player's history, or there is no server to wait for (as when nobody answers).
    virtual bool isRealHistoryAccepted() { return true; }
};

} // namespace skyrowan
