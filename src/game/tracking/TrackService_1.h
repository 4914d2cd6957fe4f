#pragma once

#include "engine/core/Callback.h"
#include "game/tracking/PopupActivity.h"
#include "game/tracking/StorageData.h"
#include "game/tracking/TrackParams.h"
#include "game/tracking/UniqueLevelFunction.h"
#include "game/tracking/Variables.h"

#include <array>
#include <memory>

namespace skyrowan {

class AppsFlyerWrapper;
class MobileTrack;
struct TrackServicesSettings;

/// One method for each thing worth counting; each builds its record and hands it to the router.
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
    const Callback<const Value&>& callBack() const { return _callActions; }
    void setCallBack(Callback<const Value&> callBack) { _callActions = std::move(callBack); }
    void setGetUniqueLevelNumMethod(UniqueLevelFunction function) { _uniqueLevel = std::move(function); }

    Variables varialbles() const { return {}; }
    StorageData& storageData() { return _storageData; }
    /// Null until the router has started.
    AppsFlyerWrapper* appsflyer() const;
    const std::string& bankCalledFrom() const { return _bankCalledFrom; }
    void setBankCalledFrom(Text place) { _bankCalledFrom = place; }

    void activateHandler();
    void deactivateHandler();
    void appCloseHandler();
    void popupActivity(Text dialogName, Text action) { _popupActivity.activity(dialogName, action); }
    void trackPercents(int percent);
    void onBalanceUpdated(double oldBalance, double newBalance);

    // Start-up and session
    void loadingFunnel(Text step);
    void startFunnel(unsigned level, Text step);
    void firstSession();
    void trackVersion(Text versionNumber, Text versionLabel);
    void track0PercentLoad(double seconds);
    void track100PercentLoad(double seconds);
    void trackCompleteLoad(double seconds);
    void trackDeviceOrientation(Text orientation);
    void trackDriverInfo(Text driver, bool isHardware);
    void fullscreenToggled(bool isEntering, unsigned level);
    void trackNotificationsRestriction(Text deviceName, Text deviceModel, Text restrictionTag);
    void onResumedFromLocalNotification(const Value& properties);
    void onResumedFromRemoteNotification(Text message);
    void userSkillGroup(const std::optional<std::string>& group);
    void trackUserGroup(const std::optional<std::string>& group);
    void anotherActiveSession(unsigned level);
    void levelsListIsIncorrect(unsigned level);
    void pleaseTryAgainLater(unsigned level);
    void showPopupFunnel(Text popupName, Text action);

    // Levels
    void clickLevelOnMap(unsigned level, Text realm, Text levelType);
    void showPreGameWindow(unsigned level, Text realm, Text levelType);
    void showPreLooseWindow(unsigned level, Text realm, Text levelType);
    void startFromPanel(unsigned level, Text levelType);
    void playLevel(unsigned level, Text unlimitedMode, Text levelType);
    void playOn(unsigned level, Text unlimitedMode, Text levelType, Text reason, int cost = 0, Text addMoves = "",
                int helperChargePercent = -1);
    void looseLevel(unsigned level, Text levelType, int missChips, Text needCollect, int helperActions,
                    int activeHelpers);
    void exitLevel(unsigned level, Text levelType, int missChips, Text needCollect, double benefits, int helperActions,
                   int activeHelpers);
    void looseLevelScore(unsigned level, Text levelType, double score, double benefits);
    void winLevel(unsigned level, Text levelType, int missChips, int movesLeft, int stars, int helperActions = 0,
                  int activeHelpers = 0);
    void winLevelScore(unsigned level, Text levelType, double score, double benefits);
    void match(unsigned level, int number);
    void useBooster(unsigned level, Text realm, Text levelType, Text name, Text place);
    void unlimLivesEnabled(unsigned level);
    void completeTutorial(unsigned level, Text realm, Text levelType, Text step);
    void skipTutorial(unsigned level, Text realm, Text levelType, Text step);
    void winJigsawLevel(unsigned level, Text levelType);
    void exitJigsawLevel(unsigned level, Text levelType, int totalCount, int notPlaced);
    void trackQuestOpen(unsigned level, int questId, Text reason);
    void trackQuestCompleted(unsigned level, int questId, Text reason);

    // Realms and the bonus level
    void extraEpisodeStarted(Text episode, unsigned level, Text realm, Text levelType);
    void extraEpisodeEnter(Text episode, Text place, unsigned level, Text realm, Text levelType);
    void extraEpisodeFinished(Text episode);
    void extraEpisodeClosed(Text episode, unsigned level, Text realm, Text levelType);
    void playBonusLevel(unsigned level, Text realm, Text levelType, Text predRate, Text rate, Text place,
                        int realmLevel, Text currentRealm, Text realmLevelType, unsigned mainLevel);
    void winBonusLevel(unsigned level, Text realm, Text levelType, double score, unsigned movesLeft, Text rate,
                       double prize);
    void looseBonusLevel(unsigned level, Text realm, Text levelType, double score, Text rate, Text needCollect);
    void bonusLevelPpShow(Text place, int realmLevel, Text currentRealm, Text realmLevelType);
    void bonusLevelLobbyClick(unsigned level, Text realm, Text levelType, int realmLevel, Text currentRealm,
                              Text realmLevelType);

    // Coins, soft currency and boosters
    void coinsGet(unsigned level, Text realm, Text levelType, double coins, Text reason, bool isBonusLevel = false);
    void coinsSpend(unsigned level, Text realm, Text levelType, double coins, Text reason);
    void softCurrencyGet(unsigned level, Text realm, Text levelType, double count, int optionalLevel);
    void softCurrencySpend(unsigned level, Text realm, Text levelType, double count, int helperId);
    void metaFarmEnter(unsigned level, Text realm, Text levelType, double soft);
    void metaFarmLeave(unsigned level, Text realm, Text levelType, double soft);
    void boosterGet(unsigned level, Text realm, Text levelType, int count, Text boostName, Text reason);
    void boosterSpent(unsigned level, Text realm, Text levelType, int count, Text boostName, Text reason);
    void coinsMismatch(double clientBalance, double serverBalance, Text packId, int checks);
    void notEnoughCoins(unsigned level, Text realm, Text levelType, int price, int id, double clientBalance,
                        double serverBalance);

    // Purchases, banks, the wheel and gifts
    void clickBoosterBuy(unsigned level, Text realm, Text levelType, Text name, int price);
    void successBoosterBuy(unsigned level, Text unlimitedMode, Text levelType, Text name, Text place, int price,
                           int count);
    void clickLivesBuy(unsigned level, Text realm, Text levelType, Text itemKind);
    void successLivesBuy(unsigned level, Text realm, Text levelType, Text place, int price, int count);
    void showContentLockerWindow(unsigned level, Text realm, Text levelType);
    void clickUnlockBuy(unsigned level, Text realm, Text levelType);
    void successUnlockBuy(unsigned level, Text realm, Text levelType, int price, int count);
    void successUnlock(int locker);
    void clickCoinsBuy(unsigned level, Text realm, Text levelType, unsigned coins, Text source);
    void successCoinsBuy(unsigned level, Text realm, Text levelType, unsigned coins, Text packType, Text reason,
                         Text skillGroup, double price = 0, Text currencyCode = "", Text receipt = "",
                         Text transactionId = "", Text signature = "", Text purchaseData = "");
    void purchaseProcessStart(Text packId);
    void purchaseProcessSuccess(Text packId);
    void purchaseProcessFailed(Text packId, int errorCode, Text errorMessage);
    void purchaseProcessCancelled(Text packId, int errorCode);
    void paymentResultDialogShow(const Value& packKind);
    void trackBankOpen(unsigned level, Text realm, Text levelType, Text reason, Text bankType);
    void showNoLifesWindow(unsigned level, Text realm, Text levelType);
    void showLivesBankWindow(unsigned level, Text realm, Text levelType);
    void fortuneFree(unsigned level, Text realm, Text levelType, Text kind, Text prize);
    void fortunePay(unsigned level, Text realm, Text levelType, unsigned price, Text prize);
    void giftFree(unsigned level, Text realm, Text levelType, Text price, Text prize);
    void giftCoins(unsigned level, Text realm, Text levelType, unsigned price, Text prize);

    // The social network
    void FBConnectClick(unsigned level, Text realm, Text levelType, Text place);
    void FBConnectSuccess(unsigned level, Text realm, Text levelType, int balance);
    void clickSharePost(unsigned level, Text realm, Text levelType, Text postType);
    void sharePostBanner(unsigned level, Text realm, Text levelType, Text postType);
    void rateUs(unsigned level, Text choice);
    void showAskLivesWindow(unsigned level, Text realm, Text levelType);
    void showAskUnlockWindow(unsigned level, Text realm, Text levelType);
    void showInviteWindow(unsigned level, Text realm, Text levelType);
    void showGiftWindow(unsigned level, Text realm, Text levelType);
    void clickAskHelpLives(unsigned level, Text realm, Text levelType, unsigned friends);
    void clickAskHelpUnlock(unsigned level, Text realm, Text levelType, unsigned friends);
    void clickSendGift(unsigned level, Text realm, Text levelType, unsigned friends);
    void clickInviteFriends(unsigned level, Text realm, Text levelType, unsigned friends, Text place);
    void helpSent(unsigned level, Text realm, Text levelType, Text helpKind);
    void helpGet(unsigned level, Text realm, Text levelType, Text helpKind);
    void showBonusWindow();

    // Advertising
    void showAds(unsigned level, Text realm, Text levelType, Text location, Text partner);
    void showInt(unsigned level, Text realm, Text levelType, Text location, Text partner, bool isPayUser);
    void noPartnerAds(unsigned level, Text realm, Text levelType, Text location, Text kind);
    void noAdsShow(unsigned level, Text realm, Text levelType, Text reason);
    void noAdsClose(unsigned level, Text realm, Text levelType, Text reason);
    void noAdsBuy(unsigned level, Text realm, Text levelType, Text reason);
    void noAdsInfoShow(unsigned level, Text realm, Text levelType);
    void noAdsInfoClose(unsigned level, Text realm, Text levelType);
    void noAdsInfoClick(unsigned level, Text realm, Text levelType);

    // Popups
    void popupOfferShow(unsigned level, Text realm, Text levelType, Text pack, Text place);
    void popupOfferClick(unsigned level, Text realm, Text levelType, Text pack, Text place);
    void popupOfferBuy(unsigned level, Text realm, Text levelType, Text pack, Text place);
    void popupPromotionShow(unsigned level, Text realm, Text levelType, Text reason);
    void popupPromotionClickBanner(unsigned level, Text realm, Text levelType, Text reason);
    void popupPromotionClickButton(unsigned level, Text realm, Text levelType, Text reason);
    void popupPromotionClose(unsigned level, Text realm, Text levelType, Text reason);
    void popupFortuneShow(unsigned level, Text place);
    void popupFortuneClick(unsigned level, Text place, Text action);
    void popupFortuneSpin(unsigned level, Text place, Text action);
    void notificationRequestCustomDialogShow(unsigned level, Text levelType);
    void notificationRequestCustomDialogClick(unsigned level, Text levelType, Text choice);
    void notificationRequestNativeDialogShow(unsigned level, Text levelType);
    void notificationRequestNativeDialogClick(unsigned level, Text levelType, Text choice);

private:
    static Text orDefault(Text levelType) { return levelType.empty() ? "default" : levelType; }
    /// The parts that are not empty, with "_" between them.
    static std::string convert(std::initializer_list<Value> parts);
    unsigned unique(unsigned level, Text realm = {}, bool isBonusLevel = false, bool useGameState = true) const;
    std::string levelText(unsigned level, Text realm, Text levelType) const;

    /// Hands on the record, and an action of the same name and code.
    void track(TrackParams record, std::initializer_list<Value> actionValues);
    void trackMobile(TrackParams record);
    void trackAction(Text name, TrackActionType code, std::initializer_list<Value> values);
    void trackCoins(Text name, unsigned uniqueLevel, Text realm, Text levelType, double coins, Text reason);
    void trackPurchaseForCoins(Text name, Text id, Text type, int amount, int price, unsigned level);

    StorageData _storageData;
    std::unique_ptr<MobileTrack> _mobileTrack;
    PopupActivity _popupActivity;
    Callback<const Value&> _callActions;
    UniqueLevelFunction _uniqueLevel;
    std::string _bankCalledFrom;
    std::string _unlimitedTypeOnPlay;
    double _lastBalanceDelta = 0;
    std::array<bool, 5> _checkTrack{};
    bool _isLoadingFunnelTrackCompleted = false;
};

} // namespace skyrowan
