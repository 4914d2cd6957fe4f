#include "game/app/startup/installGameHooks.h"

#include "foundation/GameHooks.h"
#include "foundation/Log.h"
#include "game/ads/AdHooks.h"
#include "game/ads/OneSignalManager.h"
#include "game/ads/marketing/MarketingHooks.h"
#include "game/ads/settings/AdServerAPI.h"
#include "game/app/startup/Answers.h"
#include "game/app/startup/GameDialogs.h"
#include "game/app/startup/SocialDialogs.h"
#include "game/app/startup/StartDialogs.h"
#include "game/bank/dialogs/NoAdsDialog.h"
#include "game/bank/dialogs/NoAdsMobile.h"
#include "game/console/ConsoleWrapper.h"
#include "game/console/DebugHelper.h"
#include "game/farm/map/FarmStateView.h"
#include "game/map/MapState.h"
#include "game/map/MapStateView.h"
#include "game/player/levels/WinProgress.h"
#include "game/realms/dialogs/RealmDialogs.h"
#include "game/realms/panels/RealmPanels.h"
#include "game/rewards/OfferWithBoosters.h"
#include "game/rewards/PrizeHelper.h"
#include "game/rewards/afterWin/NextLevel.h"
#include "game/rewards/wheel/DailyBonusPaidSpins.h"
#include "game/rules/farm/FarmHooks.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/texts/Language.h"
#include "game/shop/BankFactory.h"
#include "game/shop/BillingManager.h"
#include "game/shop/OfferManager.h"
#include "game/shop/banners/NewAdventureMobile.h"
#include "game/shop/billing/CurrencyItem.h"
#include "game/shop/offers/OfferPanel.h"
#include "game/social/FriendsModelData.h"
#include "game/tutorial/TutorialMobile.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/widgets/HouseAdScreen.h"

namespace skyrowan {
namespace {

bool isNextLevelStartBlocked() {
    return TutorialMobile::instance().isShowLevelStartBlocked(WinProgress::getLastWinLevelId() + 1);
}

void showLastLevelStart() {
    MapState::showLastLevelStart();
}

std::vector<Value> noAdsProducts() {
    std::vector<Value> products;
    if (const auto& goods = BillingManager::marketGoods()) {
        for (const Ref<CurrencyItem>& item : *goods) {
            if (item && item->iapType == BillingManager::TYPE_NO_ADS) {
                products.emplace_back(item);
            }
        }
    }
    return products;
}

std::optional<std::string> installTrafficSource() {
    return DebugHelper::isDebugEnabled() ? DebugHelper::installTrafficSource() : std::nullopt;
}

void installAdHooks() {
    AdHooks::showLoadingLocker = [] { DialogManager::showLoadingLocker(); };
    AdHooks::hideLoadingLocker = &DialogManager::hideLoadingLocker;
    AdHooks::alert = [](const std::string& key) { AlertMobile::showMessage(Language::getText(key)); };
    AdHooks::queueNoAdsOffer = [](double price, Callback<> onDisable, Callback<> onClose) {
        DialogManager::addDialog(make<NoAdsMobile>(), DialogManager::CONFIGURED_PRIORITY, price, onDisable, onClose);
    };
    AdHooks::noAdsProducts = &noAdsProducts;
    AdHooks::queueNoAdsProduct = [](const Value& product) {
        DialogManager::addDialog(make<NoAdsDialog>(), DialogManager::CONFIGURED_PRIORITY, product);
    };
    AdHooks::openBank = [](const std::string& place) { BankFactory::show(place); };
    AdHooks::showHouseAd = &HouseAdScreen::show;
    AdServerAPI::installTrafficSource = &installTrafficSource;
    DailyBonusPaidSpins::listenForOwedSpins();
}

} // namespace

void installGameHooks() {
    Log::setSink(&ConsoleWrapper::log);
    GameHooks::instance() = {.mapUrl = &DisplayManager::checkOBB,
                             .isIntegrationMode = &DebugHelper::isIntegrationMode,
                             .setLocalTest = &Frame::setLocalTest,
                             .serverTime = &Main::serverTime};
    installAnswers();
    registerGameDialogs();
    registerSocialDialogs();
    FriendsModelData::setup();
    registerRealmDialogs();
    MapStateView::setRealmPanelsMaker(&addRealmPanels);
    MapStateView::setShopPanelsMaker(&OfferPanel::addToMap);
    OfferManager::setBoostersDialogMaker(&OfferWithBoosters::create);
    MarketingHooks::showPromotion = &NewAdventureMobile::openPromotion;
    MarketingHooks::showCrossPromotion = &NewAdventureMobile::openCrossPromotion;
    MarketingHooks::hasCrossPromotion = &NewAdventureMobile::hasInstance;
    MarketingHooks::isNextLevelStartBlocked = &isNextLevelStartBlocked;
    MarketingHooks::showLastLevelStartPopup = &StartDialogs::showLastLevelStartPopup;
    OneSignalManager::addPrize = &PrizeHelper::addPrize;
    FarmHooks::showLastLevelStart = &showLastLevelStart;
    FarmHooks::showFirstDialog = &NextLevel::showFirstDialog;
    FarmHooks::showZoneUpgradePopup = &FarmStateView::showZoneUpgradePopup;
    installAdHooks();
}

} // namespace skyrowan
