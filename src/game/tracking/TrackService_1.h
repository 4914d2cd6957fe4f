#pragma once

#include "engine/core/Callback.h"
#include "game/tracking/EconomyTracks.h"
#include "game/tracking/LevelTracks.h"
#include "game/tracking/PopupActivity.h"
#include "game/tracking/PopupTracks.h"
#include "game/tracking/SessionTracks.h"
#include "game/tracking/TrackRecorder.h"
#include "game/tracking/UniqueLevelFunction.h"
#include "game/tracking/Variables.h"

#include <memory>

namespace skyrowan {

class AppsFlyerWrapper;
struct TrackServicesSettings;

/// One method for each thing worth counting, the front of the parts that build the records by topic
/// (`SessionTracks`, `LevelTracks`, `EconomyTracks`, `PopupTracks`) and of the recorder that hands them to the router.
class TrackService_1 {
public:
    /// An empty realm or level type stands for none.
    using Text = std::string_view;

    TrackService_1();
    ~TrackService_1();

    /// Starts the router, which has held every record until now. The install date is in seconds.
    void initMobileTrack(Text userId, int level, double installDate, bool isFirstLaunch,
                         const TrackServicesSettings& settings, Text deviceId, Text deviceModel);
    /// Hears of most events as {"actionType", "content", "rest"}.
    const Callback<const Value&>& callBack() const { return _recorder.callBack(); }
    void setCallBack(Callback<const Value&> callBack) { _recorder.setCallBack(std::move(callBack)); }
    void setGetUniqueLevelNumMethod(UniqueLevelFunction function) {
        _recorder.setGetUniqueLevelNumMethod(std::move(function));
    }

    Variables varialbles() const { return {}; }
    StorageData& storageData() { return _recorder.storageData(); }
    /// Null until the router has started.
    AppsFlyerWrapper* appsflyer() const;
    const std::string& bankCalledFrom() const { return _bankCalledFrom; }
    void setBankCalledFrom(Text place) { _bankCalledFrom = place; }

    void activateHandler();
    void deactivateHandler();
    void appCloseHandler();
    void popupActivity(Text dialogName, Text action) { _popupActivity.activity(dialogName, action); }
    void trackPercents(int percent) { _sessionTracks.trackPercents(percent); }
    void onBalanceUpdated(double oldBalance, double newBalance) { _recorder.onBalanceUpdated(oldBalance, newBalance); }

    // Start-up and session
    void loadingFunnel(Text step) { _sessionTracks.loadingFunnel(step); }
    void startFunnel(unsigned level, Text step) { _sessionTracks.startFunnel(level, step); }
    void firstSession() { _sessionTracks.firstSession(); }
    void trackVersion(Text versionNumber, Text versionLabel) {
        _sessionTracks.trackVersion(versionNumber, versionLabel);
    }
    void track0PercentLoad(double seconds) { _sessionTracks.track0PercentLoad(seconds); }
    void track100PercentLoad(double seconds) { _sessionTracks.track100PercentLoad(seconds); }
    void trackCompleteLoad(double seconds) { _sessionTracks.trackCompleteLoad(seconds); }
    void trackDeviceOrientation(Text orientation) { _sessionTracks.trackDeviceOrientation(orientation); }
    void trackDriverInfo(Text driver, bool isHardware) { _sessionTracks.trackDriverInfo(driver, isHardware); }
    void fullscreenToggled(bool isEntering, unsigned level) { _sessionTracks.fullscreenToggled(isEntering, level); }
    void trackNotificationsRestriction(Text deviceName, Text deviceModel, Text restrictionTag) {
        _sessionTracks.trackNotificationsRestriction(deviceName, deviceModel, restrictionTag);
    }
    void onResumedFromLocalNotification(const Value& properties) {
        _sessionTracks.onResumedFromLocalNotification(properties);
    }
    void onResumedFromRemoteNotification(Text message) { _sessionTracks.onResumedFromRemoteNotification(message); }
    void userSkillGroup(const std::optional<std::string>& group) { _sessionTracks.userSkillGroup(group); }
    void trackUserGroup(const std::optional<std::string>& group) { _sessionTracks.trackUserGroup(group); }
    void anotherActiveSession(unsigned level) { _sessionTracks.anotherActiveSession(level); }
    void levelsListIsIncorrect(unsigned level) { _sessionTracks.levelsListIsIncorrect(level); }
    void pleaseTryAgainLater(unsigned level) { _sessionTracks.pleaseTryAgainLater(level); }
    void showPopupFunnel(Text popupName, Text action) { _sessionTracks.showPopupFunnel(popupName, action); }

    // Levels
    void clickLevelOnMap(unsigned level, Text realm, Text levelType) {
        _levelTracks.clickLevelOnMap(level, realm, levelType);
    }
    void showPreGameWindow(unsigned level, Text realm, Text levelType) {
        _levelTracks.showPreGameWindow(level, realm, levelType);
    }
    void showPreLooseWindow(unsigned level, Text realm, Text levelType) {
        _levelTracks.showPreLooseWindow(level, realm, levelType);
    }
    void startFromPanel(unsigned level, Text levelType) { _levelTracks.startFromPanel(level, levelType); }
    void playLevel(unsigned level, Text unlimitedMode, Text levelType) {
        _levelTracks.playLevel(level, unlimitedMode, levelType);
    }
    void playOn(unsigned level, Text unlimitedMode, Text levelType, Text reason, int cost = 0, Text addMoves = "",
                int helperChargePercent = -1) {
        _levelTracks.playOn(level, unlimitedMode, levelType, reason, cost, addMoves, helperChargePercent);
    }
    void looseLevel(unsigned level, Text levelType, int missChips, Text needCollect, int helperActions,
                    int activeHelpers) {
        _levelTracks.looseLevel(level, levelType, missChips, needCollect, helperActions, activeHelpers);
    }
    void exitLevel(unsigned level, Text levelType, int missChips, Text needCollect, double benefits, int helperActions,
                   int activeHelpers) {
        _levelTracks.exitLevel(level, levelType, missChips, needCollect, benefits, helperActions, activeHelpers);
    }
    void looseLevelScore(unsigned level, Text levelType, double score, double benefits) {
        _levelTracks.looseLevelScore(level, levelType, score, benefits);
    }
    void winLevel(unsigned level, Text levelType, int missChips, int movesLeft, int stars, int helperActions = 0,
                  int activeHelpers = 0) {
        _levelTracks.winLevel(level, levelType, missChips, movesLeft, stars, helperActions, activeHelpers);
    }
    void winLevelScore(unsigned level, Text levelType, double score, double benefits) {
        _levelTracks.winLevelScore(level, levelType, score, benefits);
    }
    void match(unsigned level, int number) { _levelTracks.match(level, number); }
    void useBooster(unsigned level, Text realm, Text levelType, Text name, Text place) {
        _levelTracks.useBooster(level, realm, levelType, name, place);
    }
    void unlimLivesEnabled(unsigned level) { _levelTracks.unlimLivesEnabled(level); }
    void completeTutorial(unsigned level, Text realm, Text levelType, Text step) {
        _levelTracks.completeTutorial(level, realm, levelType, step);
    }
    void skipTutorial(unsigned level, Text realm, Text levelType, Text step) {
        _levelTracks.skipTutorial(level, realm, levelType, step);
    }
    void winJigsawLevel(unsigned level, Text levelType) { _levelTracks.winJigsawLevel(level, levelType); }
    void exitJigsawLevel(unsigned level, Text levelType, int totalCount, int notPlaced) {
        _levelTracks.exitJigsawLevel(level, levelType, totalCount, notPlaced);
    }
    void trackQuestOpen(unsigned level, int questId, Text reason) {
        _levelTracks.trackQuestOpen(level, questId, reason);
    }
    void trackQuestCompleted(unsigned level, int questId, Text reason) {
        _levelTracks.trackQuestCompleted(level, questId, reason);
    }

    // Realms and the bonus level
    void extraEpisodeStarted(Text episode, unsigned level, Text realm, Text levelType) {
        _levelTracks.extraEpisodeStarted(episode, level, realm, levelType);
    }
    void extraEpisodeEnter(Text episode, Text place, unsigned level, Text realm, Text levelType) {
        _levelTracks.extraEpisodeEnter(episode, place, level, realm, levelType);
    }
    void extraEpisodeFinished(Text episode) { _levelTracks.extraEpisodeFinished(episode); }
    void extraEpisodeClosed(Text episode, unsigned level, Text realm, Text levelType) {
        _levelTracks.extraEpisodeClosed(episode, level, realm, levelType);
    }
    void playBonusLevel(unsigned level, Text realm, Text levelType, Text predRate, Text rate, Text place,
                        int realmLevel, Text currentRealm, Text realmLevelType, unsigned mainLevel) {
        _levelTracks.playBonusLevel(level, realm, levelType, predRate, rate, place, realmLevel, currentRealm,
                                    realmLevelType, mainLevel);
    }
    void winBonusLevel(unsigned level, Text realm, Text levelType, double score, unsigned movesLeft, Text rate,
                       double prize) {
        _levelTracks.winBonusLevel(level, realm, levelType, score, movesLeft, rate, prize);
    }
    void looseBonusLevel(unsigned level, Text realm, Text levelType, double score, Text rate, Text needCollect) {
        _levelTracks.looseBonusLevel(level, realm, levelType, score, rate, needCollect);
    }
    void bonusLevelPpShow(Text place, int realmLevel, Text currentRealm, Text realmLevelType) {
        _levelTracks.bonusLevelPpShow(place, realmLevel, currentRealm, realmLevelType);
    }
    void bonusLevelLobbyClick(unsigned level, Text realm, Text levelType, int realmLevel, Text currentRealm,
                              Text realmLevelType) {
        _levelTracks.bonusLevelLobbyClick(level, realm, levelType, realmLevel, currentRealm, realmLevelType);
    }

    // Coins, soft currency and boosters
    void coinsGet(unsigned level, Text realm, Text levelType, double coins, Text reason, bool isBonusLevel = false) {
        _economyTracks.coinsGet(level, realm, levelType, coins, reason, isBonusLevel);
    }
    void coinsSpend(unsigned level, Text realm, Text levelType, double coins, Text reason) {
        _economyTracks.coinsSpend(level, realm, levelType, coins, reason);
    }
    void softCurrencyGet(unsigned level, Text realm, Text levelType, double count, int optionalLevel) {
        _economyTracks.softCurrencyGet(level, realm, levelType, count, optionalLevel);
    }
    void softCurrencySpend(unsigned level, Text realm, Text levelType, double count, int helperId) {
        _economyTracks.softCurrencySpend(level, realm, levelType, count, helperId);
    }
    void metaFarmEnter(unsigned level, Text realm, Text levelType, double soft) {
        _economyTracks.metaFarmEnter(level, realm, levelType, soft);
    }
    void metaFarmLeave(unsigned level, Text realm, Text levelType, double soft) {
        _economyTracks.metaFarmLeave(level, realm, levelType, soft);
    }
    void boosterGet(unsigned level, Text realm, Text levelType, int count, Text boostName, Text reason) {
        _economyTracks.boosterGet(level, realm, levelType, count, boostName, reason);
    }
    void boosterSpent(unsigned level, Text realm, Text levelType, int count, Text boostName, Text reason) {
        _economyTracks.boosterSpent(level, realm, levelType, count, boostName, reason);
    }
    void coinsMismatch(double clientBalance, double serverBalance, Text packId, int checks) {
        _economyTracks.coinsMismatch(clientBalance, serverBalance, packId, checks);
    }
    void notEnoughCoins(unsigned level, Text realm, Text levelType, int price, int id, double clientBalance,
                        double serverBalance) {
        _economyTracks.notEnoughCoins(level, realm, levelType, price, id, clientBalance, serverBalance);
    }

    // Purchases, banks, the wheel and gifts
    void clickBoosterBuy(unsigned level, Text realm, Text levelType, Text name, int price) {
        _economyTracks.clickBoosterBuy(level, realm, levelType, name, price);
    }
    void successBoosterBuy(unsigned level, Text unlimitedMode, Text levelType, Text name, Text place, int price,
                           int count) {
        _economyTracks.successBoosterBuy(level, unlimitedMode, levelType, name, place, price, count);
    }
    void clickLivesBuy(unsigned level, Text realm, Text levelType, Text itemKind) {
        _economyTracks.clickLivesBuy(level, realm, levelType, itemKind);
    }
    void successLivesBuy(unsigned level, Text realm, Text levelType, Text place, int price, int count) {
        _economyTracks.successLivesBuy(level, realm, levelType, place, price, count);
    }
    void showContentLockerWindow(unsigned level, Text realm, Text levelType) {
        _economyTracks.showContentLockerWindow(level, realm, levelType);
    }
    void clickUnlockBuy(unsigned level, Text realm, Text levelType) {
        _economyTracks.clickUnlockBuy(level, realm, levelType);
    }
    void successUnlockBuy(unsigned level, Text realm, Text levelType, int price, int count) {
        _economyTracks.successUnlockBuy(level, realm, levelType, price, count);
    }
    void successUnlock(int locker) { _economyTracks.successUnlock(locker); }
    void clickCoinsBuy(unsigned level, Text realm, Text levelType, unsigned coins, Text source) {
        _economyTracks.clickCoinsBuy(level, realm, levelType, coins, source);
    }
    void successCoinsBuy(unsigned level, Text realm, Text levelType, unsigned coins, Text packType, Text reason,
                         Text skillGroup, double price = 0, Text currencyCode = "", Text receipt = "",
                         Text transactionId = "", Text signature = "", Text purchaseData = "") {
        _economyTracks.successCoinsBuy(level, realm, levelType, coins, packType, reason, skillGroup, price,
                                       currencyCode, receipt, transactionId, signature, purchaseData);
    }
    void purchaseProcessStart(Text packId) { _economyTracks.purchaseProcessStart(packId); }
    void purchaseProcessSuccess(Text packId) { _economyTracks.purchaseProcessSuccess(packId); }
    void purchaseProcessFailed(Text packId, int errorCode, Text errorMessage) {
        _economyTracks.purchaseProcessFailed(packId, errorCode, errorMessage);
    }
    void purchaseProcessCancelled(Text packId, int errorCode) {
        _economyTracks.purchaseProcessCancelled(packId, errorCode);
    }
    void paymentResultDialogShow(const Value& packKind) { _economyTracks.paymentResultDialogShow(packKind); }
    void trackBankOpen(unsigned level, Text realm, Text levelType, Text reason, Text bankType) {
        _economyTracks.trackBankOpen(level, realm, levelType, reason, bankType);
    }
    void showNoLifesWindow(unsigned level, Text realm, Text levelType) {
        _economyTracks.showNoLifesWindow(level, realm, levelType);
    }
    void showLivesBankWindow(unsigned level, Text realm, Text levelType) {
        _economyTracks.showLivesBankWindow(level, realm, levelType);
    }
    void fortuneFree(unsigned level, Text realm, Text levelType, Text kind, Text prize) {
        _economyTracks.fortuneFree(level, realm, levelType, kind, prize);
    }
    void fortunePay(unsigned level, Text realm, Text levelType, unsigned price, Text prize) {
        _economyTracks.fortunePay(level, realm, levelType, price, prize);
    }
    void giftFree(unsigned level, Text realm, Text levelType, Text price, Text prize) {
        _economyTracks.giftFree(level, realm, levelType, price, prize);
    }
    void giftCoins(unsigned level, Text realm, Text levelType, unsigned price, Text prize) {
        _economyTracks.giftCoins(level, realm, levelType, price, prize);
    }

    // The social network
    void FBConnectClick(unsigned level, Text realm, Text levelType, Text place) {
        _popupTracks.FBConnectClick(level, realm, levelType, place);
    }
    void FBConnectSuccess(unsigned level, Text realm, Text levelType, int balance) {
        _popupTracks.FBConnectSuccess(level, realm, levelType, balance);
    }
    void clickSharePost(unsigned level, Text realm, Text levelType, Text postType) {
        _popupTracks.clickSharePost(level, realm, levelType, postType);
    }
    void sharePostBanner(unsigned level, Text realm, Text levelType, Text postType) {
        _popupTracks.sharePostBanner(level, realm, levelType, postType);
    }
    void rateUs(unsigned level, Text choice) { _popupTracks.rateUs(level, choice); }
    void showAskLivesWindow(unsigned level, Text realm, Text levelType) {
        _popupTracks.showAskLivesWindow(level, realm, levelType);
    }
    void showAskUnlockWindow(unsigned level, Text realm, Text levelType) {
        _popupTracks.showAskUnlockWindow(level, realm, levelType);
    }
    void showInviteWindow(unsigned level, Text realm, Text levelType) {
        _popupTracks.showInviteWindow(level, realm, levelType);
    }
    void showGiftWindow(unsigned level, Text realm, Text levelType) {
        _popupTracks.showGiftWindow(level, realm, levelType);
    }
    void clickAskHelpLives(unsigned level, Text realm, Text levelType, unsigned friends) {
        _popupTracks.clickAskHelpLives(level, realm, levelType, friends);
    }
    void clickAskHelpUnlock(unsigned level, Text realm, Text levelType, unsigned friends) {
        _popupTracks.clickAskHelpUnlock(level, realm, levelType, friends);
    }
    void clickSendGift(unsigned level, Text realm, Text levelType, unsigned friends) {
        _popupTracks.clickSendGift(level, realm, levelType, friends);
    }
    void clickInviteFriends(unsigned level, Text realm, Text levelType, unsigned friends, Text place) {
        _popupTracks.clickInviteFriends(level, realm, levelType, friends, place);
    }
    void helpSent(unsigned level, Text realm, Text levelType, Text helpKind) {
        _popupTracks.helpSent(level, realm, levelType, helpKind);
    }
    void helpGet(unsigned level, Text realm, Text levelType, Text helpKind) {
        _popupTracks.helpGet(level, realm, levelType, helpKind);
    }
    void showBonusWindow() { _popupTracks.showBonusWindow(); }

    // Advertising
    void showAds(unsigned level, Text realm, Text levelType, Text location, Text partner) {
        _popupTracks.showAds(level, realm, levelType, location, partner);
    }
    void showInt(unsigned level, Text realm, Text levelType, Text location, Text partner, bool isPayUser) {
        _popupTracks.showInt(level, realm, levelType, location, partner, isPayUser);
    }
    void noPartnerAds(unsigned level, Text realm, Text levelType, Text location, Text kind) {
        _popupTracks.noPartnerAds(level, realm, levelType, location, kind);
    }
    void noAdsShow(unsigned level, Text realm, Text levelType, Text reason) {
        _popupTracks.noAdsShow(level, realm, levelType, reason);
    }
    void noAdsClose(unsigned level, Text realm, Text levelType, Text reason) {
        _popupTracks.noAdsClose(level, realm, levelType, reason);
    }
    void noAdsBuy(unsigned level, Text realm, Text levelType, Text reason) {
        _popupTracks.noAdsBuy(level, realm, levelType, reason);
    }
    void noAdsInfoShow(unsigned level, Text realm, Text levelType) {
        _popupTracks.noAdsInfoShow(level, realm, levelType);
    }
    void noAdsInfoClose(unsigned level, Text realm, Text levelType) {
        _popupTracks.noAdsInfoClose(level, realm, levelType);
    }
    void noAdsInfoClick(unsigned level, Text realm, Text levelType) {
        _popupTracks.noAdsInfoClick(level, realm, levelType);
    }

    // Popups
    void popupOfferShow(unsigned level, Text realm, Text levelType, Text pack, Text place) {
        _popupTracks.popupOfferShow(level, realm, levelType, pack, place);
    }
    void popupOfferClick(unsigned level, Text realm, Text levelType, Text pack, Text place) {
        _popupTracks.popupOfferClick(level, realm, levelType, pack, place);
    }
    void popupOfferBuy(unsigned level, Text realm, Text levelType, Text pack, Text place) {
        _popupTracks.popupOfferBuy(level, realm, levelType, pack, place);
    }
    void popupPromotionShow(unsigned level, Text realm, Text levelType, Text reason) {
        _popupTracks.popupPromotionShow(level, realm, levelType, reason);
    }
    void popupPromotionClickBanner(unsigned level, Text realm, Text levelType, Text reason) {
        _popupTracks.popupPromotionClickBanner(level, realm, levelType, reason);
    }
    void popupPromotionClickButton(unsigned level, Text realm, Text levelType, Text reason) {
        _popupTracks.popupPromotionClickButton(level, realm, levelType, reason);
    }
    void popupPromotionClose(unsigned level, Text realm, Text levelType, Text reason) {
        _popupTracks.popupPromotionClose(level, realm, levelType, reason);
    }
    void popupFortuneShow(unsigned level, Text place) { _popupTracks.popupFortuneShow(level, place); }
    void popupFortuneClick(unsigned level, Text place, Text action) {
        _popupTracks.popupFortuneClick(level, place, action);
    }
    void popupFortuneSpin(unsigned level, Text place, Text action) {
        _popupTracks.popupFortuneSpin(level, place, action);
    }
    void notificationRequestCustomDialogShow(unsigned level, Text levelType) {
        _popupTracks.notificationRequestCustomDialogShow(level, levelType);
    }
    void notificationRequestCustomDialogClick(unsigned level, Text levelType, Text choice) {
        _popupTracks.notificationRequestCustomDialogClick(level, levelType, choice);
    }
    void notificationRequestNativeDialogShow(unsigned level, Text levelType) {
        _popupTracks.notificationRequestNativeDialogShow(level, levelType);
    }
    void notificationRequestNativeDialogClick(unsigned level, Text levelType, Text choice) {
        _popupTracks.notificationRequestNativeDialogClick(level, levelType, choice);
    }

private:
    TrackRecorder _recorder;
    SessionTracks _sessionTracks{_recorder};
    LevelTracks _levelTracks{_recorder};
    EconomyTracks _economyTracks{_recorder};
    PopupTracks _popupTracks{_recorder};
    PopupActivity _popupActivity;
    std::string _bankCalledFrom;
};

} // namespace skyrowan
