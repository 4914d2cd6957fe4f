/*
 * Declares a connector without data members, whose requests all pass through one private static
 * send. Callers are meant to reach it through IServerConnector, so a changed signature has to
 * change there and in the mobile connector as well. The callback's place varies: it comes first in
 * most operations, second in useDailyBonus, and last in the balance setters, updateMetaObject and
 * exchangeHC.
 */
#pragma once

#include "game/server/connector/IServerConnector.h"

namespace skyrowan {

/// The connector of a game that runs in a web page: every operation is one request of its own method, whose reply
/// reaches the caller as it came; nothing is kept and nothing is synchronised.
class ServerAPIWeb : public IServerConnector {
public:
    void startGame(AnswerCallback done, const Value& params, Text event, Text group) override;
    void playGame(AnswerCallback done, int levelId, const std::vector<int>& boosters, Text realm,
                  const Value& additionalParams) override;
    void endGame(AnswerCallback done, int scores, Text key, Text realm, Text gameLog) override;
    // A negative step means none, and a special item of 0 means none.
    void buyItems(AnswerCallback done, int id, int level, Text realm, int type, int specialItem, int step) override;
    void buyItemsBySoft(AnswerCallback done, int id, int level, Text realm, int type) override;
    void useDailyBonus(Text type, AnswerCallback done, Text paymentId, int buyStep) override;
    void setItem(AnswerCallback done, int id) override;
    void getInfoLevels(AnswerCallback done, Text realm) override;
    void getCurrency(AnswerCallback done) override;
    void getItems(AnswerCallback done) override;
    void getFriends(AnswerCallback done, Text sids, int level, Text type, int episodeId) override;
    void sendNotified(AnswerCallback done, Text fids, int type, int item, Text message, Text sids, int id) override;
    void getNotified(AnswerCallback done) override;
    void acceptGift(AnswerCallback done, int id) override;
    void cancelGift(AnswerCallback done, int id) override;
    void setTutorial(AnswerCallback done, Text tutorial, Text realm, const Value& boostArray) override;
    // Not usable in a web page: the number is dropped and done, if there is one, gets an empty
    // Value. The other two balance setters behave the same.
    void updateBalance(double balance, AnswerCallback done) override;
    void startRealm(AnswerCallback done, Text realm) override;
    void endRealm(AnswerCallback done, Text realm) override;
    void playBonusGame(AnswerCallback done, int rate) override;
    void endBonusGame(AnswerCallback done, int scores, Text key, Text gameLog) override;
    void getUserData(AnswerCallback done) override;
    void updateSoftBalance(double balance, AnswerCallback done) override;
    void updateMetaObject(Text helperId, Text currencyType, int targetItemLevel, AnswerCallback done) override;
    void exchangeHC(Text itemId, AnswerCallback done) override;
    void updateHardAndSoftBalance(double hardBalance, double softBalance, AnswerCallback done) override;
    void playOptionalGame(AnswerCallback done, int levelId, const Value& additionalParams) override;
    void endOptionalGame(AnswerCallback done, int scores, Text key, Text gameLog) override;
    // A constant, since this class has no Synchroniser whose view of the history could differ, as
    // the mobile connector has.
    bool isRealHistoryAccepted() const override { return true; }

private:
    // Static because it works on the context's Server and needs nothing from the object.
    static void send(Text method, AnswerCallback done, const Value& fields);
};

} // namespace skyrowan
