#pragma once

#include "engine/core/Value.h"
#include "game/session/Service.h"
#include "game/tracking/StorageData.h"

#include <optional>
#include <string>
#include <string_view>

namespace skyrowan {

class AppsFlyerWrapper;

/// What the game reports of itself to the analytics, one method for each thing worth counting. Tracking answers it
/// (`TrackGame::answerReports`, given by `assembleContext`); in a context not given its answer, these harmless answers
/// stand: nothing is reported, the record of the level's money is one that nothing reads, and there is no attribution.
class Reports : public Service {
public:
    /// An empty realm or level type stands for none.
    using Text = std::string_view;

    virtual ~Reports() = default;

    /// What the player spent, bought and gained during the level.
    virtual StorageData& storageData() { return _unread; }
    /// The attribution's front; null until the analytics have started.
    virtual AppsFlyerWrapper* appsflyer() { return nullptr; }
    /// Where the bank was last opened from.
    virtual const std::string& bankCalledFrom() {
        static const std::string none;
        return none;
    }
    virtual void setBankCalledFrom(Text /*place*/) {}

    virtual void activateHandler() {}
    virtual void deactivateHandler() {}
    virtual void appCloseHandler() {}
    virtual void popupActivity(Text /*dialogName*/, Text /*action*/) {}
    virtual void trackPercents(int /*percent*/) {}
    virtual void onBalanceUpdated(double /*oldBalance*/, double /*newBalance*/) {}

    // Start-up and session
    virtual void loadingFunnel(Text /*step*/) {}
    virtual void startFunnel(unsigned /*level*/, Text /*step*/) {}
    virtual void firstSession() {}
    virtual void trackVersion(Text /*versionNumber*/, Text /*versionLabel*/) {}
    virtual void track0PercentLoad(double /*seconds*/) {}
    virtual void track100PercentLoad(double /*seconds*/) {}
    virtual void trackCompleteLoad(double /*seconds*/) {}
    virtual void trackDeviceOrientation(Text /*orientation*/) {}
    virtual void trackDriverInfo(Text /*driver*/, bool /*isHardware*/) {}
    virtual void fullscreenToggled(bool /*isEntering*/, unsigned /*level*/) {}
    virtual void trackNotificationsRestriction(Text /*deviceName*/, Text /*deviceModel*/, Text /*restrictionTag*/) {}
    virtual void onResumedFromLocalNotification(const Value& /*properties*/) {}
    virtual void onResumedFromRemoteNotification(Text /*message*/) {}
    virtual void userSkillGroup(const std::optional<std::string>& /*group*/) {}
    virtual void trackUserGroup(const std::optional<std::string>& /*group*/) {}
    virtual void anotherActiveSession(unsigned /*level*/) {}
    virtual void levelsListIsIncorrect(unsigned /*level*/) {}
    virtual void pleaseTryAgainLater(unsigned /*level*/) {}
    virtual void showPopupFunnel(Text /*popupName*/, Text /*action*/) {}

    // Levels
    virtual void clickLevelOnMap(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void showPreGameWindow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void showPreLooseWindow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void startFromPanel(unsigned /*level*/, Text /*levelType*/) {}
    virtual void playLevel(unsigned /*level*/, Text /*unlimitedMode*/, Text /*levelType*/) {}
    virtual void playOn(unsigned /*level*/, Text /*unlimitedMode*/, Text /*levelType*/, Text /*reason*/,
                        int /*cost*/ = 0, Text /*addMoves*/ = "", int /*helperChargePercent*/ = -1) {}
    virtual void looseLevel(unsigned /*level*/, Text /*levelType*/, int /*missChips*/, Text /*needCollect*/,
                            int /*helperActions*/, int /*activeHelpers*/) {}
    virtual void exitLevel(unsigned /*level*/, Text /*levelType*/, int /*missChips*/, Text /*needCollect*/,
                           double /*benefits*/, int /*helperActions*/, int /*activeHelpers*/) {}
    virtual void looseLevelScore(unsigned /*level*/, Text /*levelType*/, double /*score*/, double /*benefits*/) {}
    virtual void winLevel(unsigned /*level*/, Text /*levelType*/, int /*missChips*/, int /*movesLeft*/, int /*stars*/,
                          int /*helperActions*/ = 0, int /*activeHelpers*/ = 0) {}
    virtual void winLevelScore(unsigned /*level*/, Text /*levelType*/, double /*score*/, double /*benefits*/) {}
    virtual void match(unsigned /*level*/, int /*number*/) {}
    virtual void useBooster(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*name*/, Text /*place*/) {}
    virtual void unlimLivesEnabled(unsigned /*level*/) {}
    virtual void completeTutorial(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*step*/) {}
    virtual void skipTutorial(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*step*/) {}
    virtual void winJigsawLevel(unsigned /*level*/, Text /*levelType*/) {}
    virtual void exitJigsawLevel(unsigned /*level*/, Text /*levelType*/, int /*totalCount*/, int /*notPlaced*/) {}
    virtual void trackQuestOpen(unsigned /*level*/, int /*questId*/, Text /*reason*/) {}
    virtual void trackQuestCompleted(unsigned /*level*/, int /*questId*/, Text /*reason*/) {}

    // Realms and the bonus level
    virtual void extraEpisodeStarted(Text /*episode*/, unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void extraEpisodeEnter(Text /*episode*/, Text /*place*/, unsigned /*level*/, Text /*realm*/,
                                   Text /*levelType*/) {}
    virtual void extraEpisodeFinished(Text /*episode*/) {}
    virtual void extraEpisodeClosed(Text /*episode*/, unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void playBonusLevel(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*predRate*/,
                                Text /*rate*/, Text /*place*/, int /*realmLevel*/, Text /*currentRealm*/,
                                Text /*realmLevelType*/, unsigned /*mainLevel*/) {}
    virtual void winBonusLevel(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, double /*score*/,
                               unsigned /*movesLeft*/, Text /*rate*/, double /*prize*/) {}
    virtual void looseBonusLevel(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, double /*score*/,
                                 Text /*rate*/, Text /*needCollect*/) {}
    virtual void bonusLevelPpShow(Text /*place*/, int /*realmLevel*/, Text /*currentRealm*/, Text /*realmLevelType*/) {}
    virtual void bonusLevelLobbyClick(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, int /*realmLevel*/,
                                      Text /*currentRealm*/, Text /*realmLevelType*/) {}

    // Coins, soft currency and boosters
    virtual void coinsGet(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, double /*coins*/, Text /*reason*/,
                          bool /*isBonusLevel*/ = false) {}
    virtual void coinsSpend(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, double /*coins*/, Text /*reason*/) {
    }
    virtual void softCurrencyGet(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, double /*count*/,
                                 int /*optionalLevel*/) {}
    virtual void softCurrencySpend(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, double /*count*/,
                                   int /*helperId*/) {}
    virtual void metaFarmEnter(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, double /*soft*/) {}
    virtual void metaFarmLeave(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, double /*soft*/) {}
    virtual void boosterGet(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, int /*count*/, Text /*boostName*/,
                            Text /*reason*/) {}
    virtual void boosterSpent(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, int /*count*/, Text /*boostName*/,
                              Text /*reason*/) {}
    virtual void coinsMismatch(double /*clientBalance*/, double /*serverBalance*/, Text /*packId*/, int /*checks*/) {}
    virtual void notEnoughCoins(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, int /*price*/, int /*id*/,
                                double /*clientBalance*/, double /*serverBalance*/) {}

    // Purchases, banks, the wheel and gifts
    virtual void clickBoosterBuy(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*name*/, int /*price*/) {
    }
    virtual void successBoosterBuy(unsigned /*level*/, Text /*unlimitedMode*/, Text /*levelType*/, Text /*name*/,
                                   Text /*place*/, int /*price*/, int /*count*/) {}
    virtual void clickLivesBuy(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*itemKind*/) {}
    virtual void successLivesBuy(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*place*/, int /*price*/,
                                 int /*count*/) {}
    virtual void showContentLockerWindow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void clickUnlockBuy(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void successUnlockBuy(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, int /*price*/,
                                  int /*count*/) {}
    virtual void successUnlock(int /*locker*/) {}
    virtual void clickCoinsBuy(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, unsigned /*coins*/,
                               Text /*source*/) {}
    virtual void successCoinsBuy(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, unsigned /*coins*/,
                                 Text /*packType*/, Text /*reason*/, Text /*skillGroup*/, double /*price*/ = 0,
                                 Text /*currencyCode*/ = "", Text /*receipt*/ = "", Text /*transactionId*/ = "",
                                 Text /*signature*/ = "", Text /*purchaseData*/ = "") {}
    virtual void purchaseProcessStart(Text /*packId*/) {}
    virtual void purchaseProcessSuccess(Text /*packId*/) {}
    virtual void purchaseProcessFailed(Text /*packId*/, int /*errorCode*/, Text /*errorMessage*/) {}
    virtual void purchaseProcessCancelled(Text /*packId*/, int /*errorCode*/) {}
    virtual void paymentResultDialogShow(const Value& /*packKind*/) {}
    virtual void trackBankOpen(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*reason*/,
                               Text /*bankType*/) {}
    virtual void showNoLifesWindow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void showLivesBankWindow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void fortuneFree(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*kind*/, Text /*prize*/) {}
    virtual void fortunePay(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, unsigned /*price*/,
                            Text /*prize*/) {}
    virtual void giftFree(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*price*/, Text /*prize*/) {}
    virtual void giftCoins(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, unsigned /*price*/, Text /*prize*/) {
    }

    // The social network
    virtual void FBConnectClick(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*place*/) {}
    virtual void FBConnectSuccess(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, int /*balance*/) {}
    virtual void clickSharePost(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*postType*/) {}
    virtual void sharePostBanner(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*postType*/) {}
    virtual void rateUs(unsigned /*level*/, Text /*choice*/) {}
    virtual void showAskLivesWindow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void showAskUnlockWindow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void showInviteWindow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void showGiftWindow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void clickAskHelpLives(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, unsigned /*friends*/) {}
    virtual void clickAskHelpUnlock(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, unsigned /*friends*/) {}
    virtual void clickSendGift(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, unsigned /*friends*/) {}
    virtual void clickInviteFriends(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, unsigned /*friends*/,
                                    Text /*place*/) {}
    virtual void helpSent(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*helpKind*/) {}
    virtual void helpGet(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*helpKind*/) {}
    virtual void showBonusWindow() {}

    // Advertising
    virtual void showAds(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*location*/, Text /*partner*/) {}
    virtual void showInt(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*location*/, Text /*partner*/,
                         bool /*isPayUser*/) {}
    virtual void noPartnerAds(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*location*/,
                              Text /*kind*/) {}
    virtual void noAdsShow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*reason*/) {}
    virtual void noAdsClose(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*reason*/) {}
    virtual void noAdsBuy(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*reason*/) {}
    virtual void noAdsInfoShow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void noAdsInfoClose(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}
    virtual void noAdsInfoClick(unsigned /*level*/, Text /*realm*/, Text /*levelType*/) {}

    // Popups
    virtual void popupOfferShow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*pack*/, Text /*place*/) {
    }
    virtual void popupOfferClick(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*pack*/,
                                 Text /*place*/) {}
    virtual void popupOfferBuy(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*pack*/, Text /*place*/) {}
    virtual void popupPromotionShow(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*reason*/) {}
    virtual void popupPromotionClickBanner(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*reason*/) {}
    virtual void popupPromotionClickButton(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*reason*/) {}
    virtual void popupPromotionClose(unsigned /*level*/, Text /*realm*/, Text /*levelType*/, Text /*reason*/) {}
    virtual void popupFortuneShow(unsigned /*level*/, Text /*place*/) {}
    virtual void popupFortuneClick(unsigned /*level*/, Text /*place*/, Text /*action*/) {}
    virtual void popupFortuneSpin(unsigned /*level*/, Text /*place*/, Text /*action*/) {}
    virtual void notificationRequestCustomDialogShow(unsigned /*level*/, Text /*levelType*/) {}
    virtual void notificationRequestCustomDialogClick(unsigned /*level*/, Text /*levelType*/, Text /*choice*/) {}
    virtual void notificationRequestNativeDialogShow(unsigned /*level*/, Text /*levelType*/) {}
    virtual void notificationRequestNativeDialogClick(unsigned /*level*/, Text /*levelType*/, Text /*choice*/) {}

private:
    StorageData _unread;
};

} // namespace skyrowan
