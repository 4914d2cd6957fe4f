/*
 * Declares the requests that a connector must implement for `Server`. Requests return nothing
 * directly; their outcome comes through the `AnswerCallback` they are given, so a connector is
 * free to answer later. The one exception is the final query, which returns its result at once.
 */
#pragma once

#include "game/player/contracts/Answer.h"

#include <string>
#include <vector>

namespace skyrowan {

/// Carries the requests of `Server`, which describes them, to whoever answers.
class IServerConnector : public Object {
public:
    using Text = const std::string&;

    // `Text` and `Value` arguments come by reference but the callback by value. A connector that
    // answers later must copy any text it still needs, as the caller's string may be gone by then.
    virtual void startGame(AnswerCallback done, const Value& params, Text event, Text group) = 0;
    virtual void playGame(AnswerCallback done, int levelId, const std::vector<int>& boosters, Text realm,
                          const Value& additionalParams) = 0;
    virtual void endGame(AnswerCallback done, int scores, Text key, Text realm, Text gameLog) = 0;
    // The integers convert silently into one another, so a swapped `level` and `type` would still
    // compile; keep the order in implementations and calls.
    virtual void buyItems(AnswerCallback done, int id, int level, Text realm, int type, int specialItem, int step) = 0;
    virtual void buyItemsBySoft(AnswerCallback done, int id, int level, Text realm, int type) = 0;
    virtual void useDailyBonus(Text type, AnswerCallback done, Text paymentId, int buyStep) = 0;
    virtual void setItem(AnswerCallback done, int id) = 0;
    virtual void getInfoLevels(AnswerCallback done, Text realm) = 0;
    virtual void getCurrency(AnswerCallback done) = 0;
    virtual void getItems(AnswerCallback done) = 0;
    virtual void getFriends(AnswerCallback done, Text sids, int level, Text type, int episodeId) = 0;
    virtual void sendNotified(AnswerCallback done, Text fids, int type, int item, Text message, Text sids, int id) = 0;
    virtual void getNotified(AnswerCallback done) = 0;
    virtual void acceptGift(AnswerCallback done, int id) = 0;
    virtual void cancelGift(AnswerCallback done, int id) = 0;
    virtual void setTutorial(AnswerCallback done, Text tutorial, Text realm, const Value& boostArray) = 0;
    virtual void updateBalance(double balance, AnswerCallback done) = 0;
    virtual void startRealm(AnswerCallback done, Text realm) = 0;
    virtual void endRealm(AnswerCallback done, Text realm) = 0;
    virtual void playBonusGame(AnswerCallback done, int rate) = 0;
    virtual void endBonusGame(AnswerCallback done, int scores, Text key, Text gameLog) = 0;
    virtual void getUserData(AnswerCallback done) = 0;
    // Takes only the resulting balance. The signed change that `SoftCurrencyManager` hands to
    // `Server` has no parameter here.
    virtual void updateSoftBalance(double balance, AnswerCallback done) = 0;
    virtual void updateMetaObject(Text helperId, Text currencyType, int targetItemLevel, AnswerCallback done) = 0;
    virtual void exchangeHC(Text itemId, AnswerCallback done) = 0;
    // Carries both balances in one request, hard before soft; both are `double`, so the compiler
    // will not notice an exchange.
    virtual void updateHardAndSoftBalance(double hardBalance, double softBalance, AnswerCallback done) = 0;
    // Unlike `playGame`, this takes neither a realm nor boosters as parameters of their own.
    virtual void playOptionalGame(AnswerCallback done, int levelId, const Value& additionalParams) = 0;
    virtual void endOptionalGame(AnswerCallback done, int scores, Text key, Text gameLog) = 0;
    // Has no callback, so a connector must answer from what it already knows.
    virtual bool isRealHistoryAccepted() const = 0;
};

} // namespace skyrowan
