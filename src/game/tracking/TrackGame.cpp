#include "game/tracking/TrackGame.h"

#include "engine/host/Host.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/session/Context.h"
#include "game/session/Tracking.h"
#include "game/shell/AppLifecycleUtil.h"
#include "game/shell/DeviceHelper.h"
#include "game/tracking/Remarketing.h"
#include "game/tracking/Reports.h"
#include "game/tracking/TessaryManager.h"
#include "game/tracking/TrackedPlayer.h"

namespace skyrowan {
namespace {

std::string_view applicationCode() {
    if (AppLifecycleUtil::isIOS()) {
        return "n/a";
    }
    return AppLifecycleUtil::isAndroid() ? "skr" : "";
}

/// Empty when no host is configured.
std::string trackingEndpoint() {
    const std::string host = Config::getProjectConfig("connection")["trackingHost"].toString();
    return host.empty() ? "" : host + (host.ends_with('/') ? "" : "/") + "track/";
}

/// Tracking's answer to what the lower folders report: the game's own reports.
class TrackingAnswer final : public Tracking {
public:
    void trackCompleteLoad(double seconds) override { reports().trackCompleteLoad(seconds); }
    void trackDriverInfo(std::string_view driver, bool isHardware) override {
        reports().trackDriverInfo(driver, isHardware);
    }
    void trackNotificationsRestriction(std::string_view deviceName, std::string_view deviceModel,
                                       std::string_view restrictionTag) override {
        reports().trackNotificationsRestriction(deviceName, deviceModel, restrictionTag);
    }
    void onResumedFromLocalNotification(const Value& properties) override {
        reports().onResumedFromLocalNotification(properties);
    }
    void onBalanceUpdated(double oldBalance, double newBalance) override {
        reports().onBalanceUpdated(oldBalance, newBalance);
    }
    void unlimLivesEnabled(unsigned level) override { reports().unlimLivesEnabled(level); }

private:
    static Reports& reports() { return context().get<Reports>(); }
};

/// Tracking's answer to the game's reports: the context's first service, which builds the records by topic.
class ReportsAnswer final : public Reports {
public:
    StorageData& storageData() override { return ts1().storageData(); }
    AppsFlyerWrapper* appsflyer() override { return ts1().appsflyer(); }
    const std::string& bankCalledFrom() override { return ts1().bankCalledFrom(); }
    void setBankCalledFrom(Text place) override { ts1().setBankCalledFrom(place); }

    void activateHandler() override { ts1().activateHandler(); }
    void deactivateHandler() override { ts1().deactivateHandler(); }
    void appCloseHandler() override { ts1().appCloseHandler(); }
    void popupActivity(Text dialogName, Text action) override { ts1().activity().activity(dialogName, action); }
    void trackPercents(int percent) override { ts1().sessions().trackPercents(percent); }
    void onBalanceUpdated(double oldBalance, double newBalance) override {
        ts1().recorder().onBalanceUpdated(oldBalance, newBalance);
    }

    // Start-up and session
    void loadingFunnel(Text step) override { ts1().sessions().loadingFunnel(step); }
    void startFunnel(unsigned level, Text step) override { ts1().sessions().startFunnel(level, step); }
    void firstSession() override { ts1().sessions().firstSession(); }
    void trackVersion(Text versionNumber, Text versionLabel) override {
        ts1().sessions().trackVersion(versionNumber, versionLabel);
    }
    void track0PercentLoad(double seconds) override { ts1().sessions().track0PercentLoad(seconds); }
    void track100PercentLoad(double seconds) override { ts1().sessions().track100PercentLoad(seconds); }
    void trackCompleteLoad(double seconds) override { ts1().sessions().trackCompleteLoad(seconds); }
    void trackDeviceOrientation(Text orientation) override { ts1().sessions().trackDeviceOrientation(orientation); }
    void trackDriverInfo(Text driver, bool isHardware) override {
        ts1().sessions().trackDriverInfo(driver, isHardware);
    }
    void fullscreenToggled(bool isEntering, unsigned level) override {
        ts1().sessions().fullscreenToggled(isEntering, level);
    }
    void trackNotificationsRestriction(Text deviceName, Text deviceModel, Text restrictionTag) override {
        ts1().sessions().trackNotificationsRestriction(deviceName, deviceModel, restrictionTag);
    }
    void onResumedFromLocalNotification(const Value& properties) override {
        ts1().sessions().onResumedFromLocalNotification(properties);
    }
    void onResumedFromRemoteNotification(Text message) override {
        ts1().sessions().onResumedFromRemoteNotification(message);
    }
    void userSkillGroup(const std::optional<std::string>& group) override { ts1().sessions().userSkillGroup(group); }
    void trackUserGroup(const std::optional<std::string>& group) override { ts1().sessions().trackUserGroup(group); }
    void anotherActiveSession(unsigned level) override { ts1().sessions().anotherActiveSession(level); }
    void levelsListIsIncorrect(unsigned level) override { ts1().sessions().levelsListIsIncorrect(level); }
    void pleaseTryAgainLater(unsigned level) override { ts1().sessions().pleaseTryAgainLater(level); }
    void showPopupFunnel(Text popupName, Text action) override { ts1().sessions().showPopupFunnel(popupName, action); }

    // Levels
    void clickLevelOnMap(unsigned level, Text realm, Text levelType) override {
        ts1().levels().clickLevelOnMap(level, realm, levelType);
    }
    void showPreGameWindow(unsigned level, Text realm, Text levelType) override {
        ts1().levels().showPreGameWindow(level, realm, levelType);
    }
    void showPreLooseWindow(unsigned level, Text realm, Text levelType) override {
        ts1().levels().showPreLooseWindow(level, realm, levelType);
    }
    void startFromPanel(unsigned level, Text levelType) override { ts1().levels().startFromPanel(level, levelType); }
    void playLevel(unsigned level, Text unlimitedMode, Text levelType) override {
        ts1().levels().playLevel(level, unlimitedMode, levelType);
    }
    void playOn(unsigned level, Text unlimitedMode, Text levelType, Text reason, int cost, Text addMoves,
                int helperChargePercent) override {
        ts1().levels().playOn(level, unlimitedMode, levelType, reason, cost, addMoves, helperChargePercent);
    }
    void looseLevel(unsigned level, Text levelType, int missChips, Text needCollect, int helperActions,
                    int activeHelpers) override {
        ts1().levels().looseLevel(level, levelType, missChips, needCollect, helperActions, activeHelpers);
    }
    void exitLevel(unsigned level, Text levelType, int missChips, Text needCollect, double benefits, int helperActions,
                   int activeHelpers) override {
        ts1().levels().exitLevel(level, levelType, missChips, needCollect, benefits, helperActions, activeHelpers);
    }
    void looseLevelScore(unsigned level, Text levelType, double score, double benefits) override {
        ts1().levels().looseLevelScore(level, levelType, score, benefits);
    }
    void winLevel(unsigned level, Text levelType, int missChips, int movesLeft, int stars, int helperActions,
                  int activeHelpers) override {
        ts1().levels().winLevel(level, levelType, missChips, movesLeft, stars, helperActions, activeHelpers);
    }
    void winLevelScore(unsigned level, Text levelType, double score, double benefits) override {
        ts1().levels().winLevelScore(level, levelType, score, benefits);
    }
    void match(unsigned level, int number) override { ts1().levels().match(level, number); }
    void useBooster(unsigned level, Text realm, Text levelType, Text name, Text place) override {
        ts1().levels().useBooster(level, realm, levelType, name, place);
    }
    void unlimLivesEnabled(unsigned level) override { ts1().levels().unlimLivesEnabled(level); }
    void completeTutorial(unsigned level, Text realm, Text levelType, Text step) override {
        ts1().levels().completeTutorial(level, realm, levelType, step);
    }
    void skipTutorial(unsigned level, Text realm, Text levelType, Text step) override {
        ts1().levels().skipTutorial(level, realm, levelType, step);
    }
    void winJigsawLevel(unsigned level, Text levelType) override { ts1().levels().winJigsawLevel(level, levelType); }
    void exitJigsawLevel(unsigned level, Text levelType, int totalCount, int notPlaced) override {
        ts1().levels().exitJigsawLevel(level, levelType, totalCount, notPlaced);
    }
    void trackQuestOpen(unsigned level, int questId, Text reason) override {
        ts1().levels().trackQuestOpen(level, questId, reason);
    }
    void trackQuestCompleted(unsigned level, int questId, Text reason) override {
        ts1().levels().trackQuestCompleted(level, questId, reason);
    }

    // Realms and the bonus level
    void extraEpisodeStarted(Text episode, unsigned level, Text realm, Text levelType) override {
        ts1().levels().extraEpisodeStarted(episode, level, realm, levelType);
    }
    void extraEpisodeEnter(Text episode, Text place, unsigned level, Text realm, Text levelType) override {
        ts1().levels().extraEpisodeEnter(episode, place, level, realm, levelType);
    }
    void extraEpisodeFinished(Text episode) override { ts1().levels().extraEpisodeFinished(episode); }
    void extraEpisodeClosed(Text episode, unsigned level, Text realm, Text levelType) override {
        ts1().levels().extraEpisodeClosed(episode, level, realm, levelType);
    }
    void playBonusLevel(unsigned level, Text realm, Text levelType, Text predRate, Text rate, Text place,
                        int realmLevel, Text currentRealm, Text realmLevelType, unsigned mainLevel) override {
        ts1().levels().playBonusLevel(level, realm, levelType, predRate, rate, place, realmLevel, currentRealm,
                                      realmLevelType, mainLevel);
    }
    void winBonusLevel(unsigned level, Text realm, Text levelType, double score, unsigned movesLeft, Text rate,
                       double prize) override {
        ts1().levels().winBonusLevel(level, realm, levelType, score, movesLeft, rate, prize);
    }
    void looseBonusLevel(unsigned level, Text realm, Text levelType, double score, Text rate,
                         Text needCollect) override {
        ts1().levels().looseBonusLevel(level, realm, levelType, score, rate, needCollect);
    }
    void bonusLevelPpShow(Text place, int realmLevel, Text currentRealm, Text realmLevelType) override {
        ts1().levels().bonusLevelPpShow(place, realmLevel, currentRealm, realmLevelType);
    }
    void bonusLevelLobbyClick(unsigned level, Text realm, Text levelType, int realmLevel, Text currentRealm,
                              Text realmLevelType) override {
        ts1().levels().bonusLevelLobbyClick(level, realm, levelType, realmLevel, currentRealm, realmLevelType);
    }

    // Coins, soft currency and boosters
    void coinsGet(unsigned level, Text realm, Text levelType, double coins, Text reason, bool isBonusLevel) override {
        ts1().economy().coinsGet(level, realm, levelType, coins, reason, isBonusLevel);
    }
    void coinsSpend(unsigned level, Text realm, Text levelType, double coins, Text reason) override {
        ts1().economy().coinsSpend(level, realm, levelType, coins, reason);
    }
    void softCurrencyGet(unsigned level, Text realm, Text levelType, double count, int optionalLevel) override {
        ts1().economy().softCurrencyGet(level, realm, levelType, count, optionalLevel);
    }
    void softCurrencySpend(unsigned level, Text realm, Text levelType, double count, int helperId) override {
        ts1().economy().softCurrencySpend(level, realm, levelType, count, helperId);
    }
    void metaFarmEnter(unsigned level, Text realm, Text levelType, double soft) override {
        ts1().economy().metaFarmEnter(level, realm, levelType, soft);
    }
    void metaFarmLeave(unsigned level, Text realm, Text levelType, double soft) override {
        ts1().economy().metaFarmLeave(level, realm, levelType, soft);
    }
    void boosterGet(unsigned level, Text realm, Text levelType, int count, Text boostName, Text reason) override {
        ts1().economy().boosterGet(level, realm, levelType, count, boostName, reason);
    }
    void boosterSpent(unsigned level, Text realm, Text levelType, int count, Text boostName, Text reason) override {
        ts1().economy().boosterSpent(level, realm, levelType, count, boostName, reason);
    }
    void coinsMismatch(double clientBalance, double serverBalance, Text packId, int checks) override {
        ts1().economy().coinsMismatch(clientBalance, serverBalance, packId, checks);
    }
    void notEnoughCoins(unsigned level, Text realm, Text levelType, int price, int id, double clientBalance,
                        double serverBalance) override {
        ts1().economy().notEnoughCoins(level, realm, levelType, price, id, clientBalance, serverBalance);
    }

    // Purchases, banks, the wheel and gifts
    void clickBoosterBuy(unsigned level, Text realm, Text levelType, Text name, int price) override {
        ts1().economy().clickBoosterBuy(level, realm, levelType, name, price);
    }
    void successBoosterBuy(unsigned level, Text unlimitedMode, Text levelType, Text name, Text place, int price,
                           int count) override {
        ts1().economy().successBoosterBuy(level, unlimitedMode, levelType, name, place, price, count);
    }
    void clickLivesBuy(unsigned level, Text realm, Text levelType, Text itemKind) override {
        ts1().economy().clickLivesBuy(level, realm, levelType, itemKind);
    }
    void successLivesBuy(unsigned level, Text realm, Text levelType, Text place, int price, int count) override {
        ts1().economy().successLivesBuy(level, realm, levelType, place, price, count);
    }
    void showContentLockerWindow(unsigned level, Text realm, Text levelType) override {
        ts1().economy().showContentLockerWindow(level, realm, levelType);
    }
    void clickUnlockBuy(unsigned level, Text realm, Text levelType) override {
        ts1().economy().clickUnlockBuy(level, realm, levelType);
    }
    void successUnlockBuy(unsigned level, Text realm, Text levelType, int price, int count) override {
        ts1().economy().successUnlockBuy(level, realm, levelType, price, count);
    }
    void successUnlock(int locker) override { ts1().economy().successUnlock(locker); }
    void clickCoinsBuy(unsigned level, Text realm, Text levelType, unsigned coins, Text source) override {
        ts1().economy().clickCoinsBuy(level, realm, levelType, coins, source);
    }
    void successCoinsBuy(unsigned level, Text realm, Text levelType, unsigned coins, Text packType, Text reason,
                         Text skillGroup, double price, Text currencyCode, Text receipt, Text transactionId,
                         Text signature, Text purchaseData) override {
        ts1().economy().successCoinsBuy(level, realm, levelType, coins, packType, reason, skillGroup, price,
                                        currencyCode, receipt, transactionId, signature, purchaseData);
    }
    void purchaseProcessStart(Text packId) override { ts1().economy().purchaseProcessStart(packId); }
    void purchaseProcessSuccess(Text packId) override { ts1().economy().purchaseProcessSuccess(packId); }
    void purchaseProcessFailed(Text packId, int errorCode, Text errorMessage) override {
        ts1().economy().purchaseProcessFailed(packId, errorCode, errorMessage);
    }
    void purchaseProcessCancelled(Text packId, int errorCode) override {
        ts1().economy().purchaseProcessCancelled(packId, errorCode);
    }
    void paymentResultDialogShow(const Value& packKind) override { ts1().economy().paymentResultDialogShow(packKind); }
    void trackBankOpen(unsigned level, Text realm, Text levelType, Text reason, Text bankType) override {
        ts1().economy().trackBankOpen(level, realm, levelType, reason, bankType);
    }
    void showNoLifesWindow(unsigned level, Text realm, Text levelType) override {
        ts1().economy().showNoLifesWindow(level, realm, levelType);
    }
    void showLivesBankWindow(unsigned level, Text realm, Text levelType) override {
        ts1().economy().showLivesBankWindow(level, realm, levelType);
    }
    void fortuneFree(unsigned level, Text realm, Text levelType, Text kind, Text prize) override {
        ts1().economy().fortuneFree(level, realm, levelType, kind, prize);
    }
    void fortunePay(unsigned level, Text realm, Text levelType, unsigned price, Text prize) override {
        ts1().economy().fortunePay(level, realm, levelType, price, prize);
    }
    void giftFree(unsigned level, Text realm, Text levelType, Text price, Text prize) override {
        ts1().economy().giftFree(level, realm, levelType, price, prize);
    }
    void giftCoins(unsigned level, Text realm, Text levelType, unsigned price, Text prize) override {
        ts1().economy().giftCoins(level, realm, levelType, price, prize);
    }

    // The social network
    void FBConnectClick(unsigned level, Text realm, Text levelType, Text place) override {
        ts1().popups().FBConnectClick(level, realm, levelType, place);
    }
    void FBConnectSuccess(unsigned level, Text realm, Text levelType, int balance) override {
        ts1().popups().FBConnectSuccess(level, realm, levelType, balance);
    }
    void clickSharePost(unsigned level, Text realm, Text levelType, Text postType) override {
        ts1().popups().clickSharePost(level, realm, levelType, postType);
    }
    void sharePostBanner(unsigned level, Text realm, Text levelType, Text postType) override {
        ts1().popups().sharePostBanner(level, realm, levelType, postType);
    }
    void rateUs(unsigned level, Text choice) override { ts1().popups().rateUs(level, choice); }
    void showAskLivesWindow(unsigned level, Text realm, Text levelType) override {
        ts1().popups().showAskLivesWindow(level, realm, levelType);
    }
    void showAskUnlockWindow(unsigned level, Text realm, Text levelType) override {
        ts1().popups().showAskUnlockWindow(level, realm, levelType);
    }
    void showInviteWindow(unsigned level, Text realm, Text levelType) override {
        ts1().popups().showInviteWindow(level, realm, levelType);
    }
    void showGiftWindow(unsigned level, Text realm, Text levelType) override {
        ts1().popups().showGiftWindow(level, realm, levelType);
    }
    void clickAskHelpLives(unsigned level, Text realm, Text levelType, unsigned friends) override {
        ts1().popups().clickAskHelpLives(level, realm, levelType, friends);
    }
    void clickAskHelpUnlock(unsigned level, Text realm, Text levelType, unsigned friends) override {
        ts1().popups().clickAskHelpUnlock(level, realm, levelType, friends);
    }
    void clickSendGift(unsigned level, Text realm, Text levelType, unsigned friends) override {
        ts1().popups().clickSendGift(level, realm, levelType, friends);
    }
    void clickInviteFriends(unsigned level, Text realm, Text levelType, unsigned friends, Text place) override {
        ts1().popups().clickInviteFriends(level, realm, levelType, friends, place);
    }
    void helpSent(unsigned level, Text realm, Text levelType, Text helpKind) override {
        ts1().popups().helpSent(level, realm, levelType, helpKind);
    }
    void helpGet(unsigned level, Text realm, Text levelType, Text helpKind) override {
        ts1().popups().helpGet(level, realm, levelType, helpKind);
    }
    void showBonusWindow() override { ts1().popups().showBonusWindow(); }

    // Advertising
    void showAds(unsigned level, Text realm, Text levelType, Text location, Text partner) override {
        ts1().popups().showAds(level, realm, levelType, location, partner);
    }
    void showInt(unsigned level, Text realm, Text levelType, Text location, Text partner, bool isPayUser) override {
        ts1().popups().showInt(level, realm, levelType, location, partner, isPayUser);
    }
    void noPartnerAds(unsigned level, Text realm, Text levelType, Text location, Text kind) override {
        ts1().popups().noPartnerAds(level, realm, levelType, location, kind);
    }
    void noAdsShow(unsigned level, Text realm, Text levelType, Text reason) override {
        ts1().popups().noAdsShow(level, realm, levelType, reason);
    }
    void noAdsClose(unsigned level, Text realm, Text levelType, Text reason) override {
        ts1().popups().noAdsClose(level, realm, levelType, reason);
    }
    void noAdsBuy(unsigned level, Text realm, Text levelType, Text reason) override {
        ts1().popups().noAdsBuy(level, realm, levelType, reason);
    }
    void noAdsInfoShow(unsigned level, Text realm, Text levelType) override {
        ts1().popups().noAdsInfoShow(level, realm, levelType);
    }
    void noAdsInfoClose(unsigned level, Text realm, Text levelType) override {
        ts1().popups().noAdsInfoClose(level, realm, levelType);
    }
    void noAdsInfoClick(unsigned level, Text realm, Text levelType) override {
        ts1().popups().noAdsInfoClick(level, realm, levelType);
    }

    // Popups
    void popupOfferShow(unsigned level, Text realm, Text levelType, Text pack, Text place) override {
        ts1().popups().popupOfferShow(level, realm, levelType, pack, place);
    }
    void popupOfferClick(unsigned level, Text realm, Text levelType, Text pack, Text place) override {
        ts1().popups().popupOfferClick(level, realm, levelType, pack, place);
    }
    void popupOfferBuy(unsigned level, Text realm, Text levelType, Text pack, Text place) override {
        ts1().popups().popupOfferBuy(level, realm, levelType, pack, place);
    }
    void popupPromotionShow(unsigned level, Text realm, Text levelType, Text reason) override {
        ts1().popups().popupPromotionShow(level, realm, levelType, reason);
    }
    void popupPromotionClickBanner(unsigned level, Text realm, Text levelType, Text reason) override {
        ts1().popups().popupPromotionClickBanner(level, realm, levelType, reason);
    }
    void popupPromotionClickButton(unsigned level, Text realm, Text levelType, Text reason) override {
        ts1().popups().popupPromotionClickButton(level, realm, levelType, reason);
    }
    void popupPromotionClose(unsigned level, Text realm, Text levelType, Text reason) override {
        ts1().popups().popupPromotionClose(level, realm, levelType, reason);
    }
    void popupFortuneShow(unsigned level, Text place) override { ts1().popups().popupFortuneShow(level, place); }
    void popupFortuneClick(unsigned level, Text place, Text action) override {
        ts1().popups().popupFortuneClick(level, place, action);
    }
    void popupFortuneSpin(unsigned level, Text place, Text action) override {
        ts1().popups().popupFortuneSpin(level, place, action);
    }
    void notificationRequestCustomDialogShow(unsigned level, Text levelType) override {
        ts1().popups().notificationRequestCustomDialogShow(level, levelType);
    }
    void notificationRequestCustomDialogClick(unsigned level, Text levelType, Text choice) override {
        ts1().popups().notificationRequestCustomDialogClick(level, levelType, choice);
    }
    void notificationRequestNativeDialogShow(unsigned level, Text levelType) override {
        ts1().popups().notificationRequestNativeDialogShow(level, levelType);
    }
    void notificationRequestNativeDialogClick(unsigned level, Text levelType, Text choice) override {
        ts1().popups().notificationRequestNativeDialogClick(level, levelType, choice);
    }

private:
    static TrackService_1& ts1() { return context().one<TrackGame>().ts1(); }
};

/// Tracking's answer to what the game tells the remarketing endpoint: the context's second service.
class RemarketingAnswer final : public Remarketing {
public:
    bool isInit() override { return ts2().isInit(); }
    void sendInstall() override { ts2().sendInstall(); }
    void sendEnterGame() override { ts2().sendEnterGame(); }
    void sendFBLogin(Text userId) override { ts2().sendFBLogin(userId); }
    void sendOrder(Text product, const Value& tier, Text receipt, Text skill, unsigned level, Text location, Text refer,
                   int branch) override {
        ts2().sendOrder(product, tier, receipt, skill, level, location, refer, branch);
    }
    void refreshSendNotifications() override { ts2().refreshSendNotifications(); }
    const std::string& bankCalledFrom() override { return ts2().bankCalledFrom(); }
    void setBankCalledFrom(Text place) override { ts2().setBankCalledFrom(place); }
    std::string print() override { return ts2().print(); }

private:
    static TrackService_2& ts2() { return context().one<TrackGame>().ts2(); }
};

} // namespace

TrackService_1& TrackGame::ts1() const {
    return context().one<TessaryManager>().track().serviceOne();
}

TrackService_2& TrackGame::ts2() const {
    return context().one<TessaryManager>().track().serviceTwo();
}

void TrackGame::initTrackService1() {
    // The game itself has no use for the action records.
    ts1().setCallBack(callback([] {}));
    ts1().setGetUniqueLevelNumMethod(&TrackedPlayer::uniqueLevel);
}

void TrackGame::initTrackService2() {
    ts2().initBaseInfo(DeviceHelper::deviceModel(), DeviceHelper::osNameFull(), DeviceHelper::deviceUniqueID(),
                       context().host().userAgent());
    ts2().initSendUrls(applicationCode(), trackingEndpoint());
    Log::log(ts2().print());
    ts2().setGetUniqueLevelNumMethod(&TrackedPlayer::uniqueLevel);
}

void TrackGame::answerReports(Context& context) {
    context.provide<Tracking, TrackingAnswer>();
    context.provide<Reports, ReportsAnswer>();
    context.provide<Remarketing, RemarketingAnswer>();
}

} // namespace skyrowan
