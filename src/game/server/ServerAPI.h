/*
 * Declares the server that the game's code calls through the `Server` interface. The methods keep
 * no state in the object: the connector and the flag of a level in play live in the context, so
 * every instance used in one context shares them. A play must come before its end, and `endLevel`
 * is the end that chooses between the regular, bonus and optional kinds by itself.
 */
#pragma once

#include "game/server/Server.h"

namespace skyrowan {

// The static methods take it by reference, so the declaration is enough here.
class Context;

/// The game's answer to every request (`Server`): the device's connector, or a page's in a web page, chosen when
/// first asked, with the guard of a level in play between its play's request and its end's.
class ServerAPI : public Server {
public:
    /// Answers the realms' requests (`RealmRequests`) in the context.
    static void answerRealms(Context& context);
    /// Sends the requests of the save and the player's model (`PlayerRequests`) through the context's server.
    static void answerPlayerRequests(Context& context);

    void startGame(AnswerCallback done, const Value& params, Text event, Text group) override;
    void getUserData(AnswerCallback done) override;
    void startRealm(AnswerCallback done, Text realm) override;
    void endRealm(AnswerCallback done, Text realm) override;
    // Takes effect only if no level is in play; otherwise the call is dropped and `done` stays
    // uncalled. The same holds for the bonus and optional plays.
    void playGame(AnswerCallback done, int levelId, const std::vector<int>& boosters, Text realm,
                  const Value& additionalParams) override;
    // `key` is the signature of the result, which `endLevel` works out for its callers.
    void endGame(AnswerCallback done, int scores, Text key, Text realm, Text gameLog) override;
    void playBonusGame(AnswerCallback done, int rate) override;
    void endBonusGame(AnswerCallback done, int scores, Text key, Text gameLog) override;
    void playOptionalGame(AnswerCallback done, int levelId, const Value& additionalParams) override;
    void endOptionalGame(AnswerCallback done, int scores, Text key, Text gameLog) override;
    // Takes no callback: the answer comes as the `END_ANSWERED` event on the context's bus.
    void endLevel(const LevelEnd& end) override;
    bool getIsGameStarted() override;
    void buyItems(AnswerCallback done, int id, int type, int specialItem, int step) override;
    void buyItemsBySoft(AnswerCallback done, int id, int type) override;
    void updateMetaObject(Text helperId, Text currencyType, int targetItemLevel, AnswerCallback done) override;
    void exchangeHC(Text itemId, AnswerCallback done) override;
    void setItem(AnswerCallback done, int id) override;
    void useDailyBonus(Text type, AnswerCallback done, Text paymentId, int step) override;
    // `balance` is the new total and `delta` the change that led to it; only the total is sent.
    void updateBalance(double balance, double delta, AnswerCallback done) override;
    void updateSoftBalance(double balance, double delta, AnswerCallback done) override;
    void updateHardAndSoftBalance(double hcBalance, double hcDelta, double scBalance, double scDelta,
                                  AnswerCallback done) override;
    void getItems(AnswerCallback done) override;
    void getCurrency(AnswerCallback done) override;
    void getInfoLevels(AnswerCallback done, Text realm) override;
    void setTutorial(AnswerCallback done, Text tutorial, Text realm, const Value& boostArray) override;
    void getFriends(AnswerCallback done, Text sids, int level, Text type, int episodeId) override;
    // `fids` is a comma-separated list; ids that aren't friends are dropped, and an empty rest
    // answers `done` with a failure.
    void sendNotified(AnswerCallback done, Text fids, int type, int item, Text message, Text sids, int id) override;
    void getNotified(AnswerCallback done) override;
    void acceptGift(AnswerCallback done, int id) override;
    void cancelGift(AnswerCallback done, int id) override;
    void getPromotion(AnswerCallback done, int id) override;
    void gameProperties(AnswerCallback done, int sound, int music) override;
    void setLang(AnswerCallback done, Text lang) override;
    void setBonus(AnswerCallback done) override;
    void tracking(AnswerCallback done, Text event, const Value& params) override;
    void addMediaRewards(AnswerCallback done) override;
    // Goes to the transport directly, past the connector.
    void sendRequest(Text method, AnswerCallback done, const Value& params) override;
    bool isRealHistoryAccepted() override;
};

} // namespace skyrowan
