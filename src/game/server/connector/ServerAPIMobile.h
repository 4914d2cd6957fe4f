#pragma once

#include "game/server/connector/IServerConnector.h"

namespace skyrowan {

class Synchroniser;

/// The offline-first connector: it writes every change into the save, has the device answer, and then reconciles the
/// save with the server. Only friends, messages and gifts go to the server as themselves.
class ServerAPIMobile : public IServerConnector {
public:
    /// Whether the device may answer the method when the server does not.
    static bool isValidOfflineRequestMethod(Text method);

    void construct();

    void startGame(AnswerCallback done, const Value& params, Text event, Text group) override;
    void playGame(AnswerCallback done, int levelId, const std::vector<int>& boosters, Text realm,
                  const Value& additionalParams) override;
    void endGame(AnswerCallback done, int scores, Text key, Text realm, Text gameLog) override;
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
    bool isRealHistoryAccepted() const override;

private:
    /// Whose answer a request about a scheduled realm takes when the server is in reach.
    enum class RealmAnswer {
        /// The device's, once the server has answered: it keeps the same in the save and answers with that.
        Device,
        /// The server's, or the device's when the server refuses.
        Server,
    };
    void sendRealmRequest(const char* method, AnswerCallback done, Text realm, RealmAnswer taken);

    Ref<Synchroniser> _synchroniser;
};

} // namespace skyrowan
