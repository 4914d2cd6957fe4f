/*
 * Runs the sale of an ad-free run from offer to payment and answers whether interstitials may be
 * shown. An offer starts from an ad event at a configured location or from a touch of the button,
 * and both meet in showOffer, which queues the dialog with one callback for buying and one for
 * closing. Buying checks the balances, takes the coins, reports the purchase and then switches
 * interstitials off. setup has to succeed before any offer is made, while the interstitial switch
 * works without a valid config.
 */
#include "game/ads/noads/DisableAdManager.h"

#include "engine/core/Error.h"
#include "foundation/Log.h"
#include "game/ads/AdHooks.h"
#include "game/ads/Ads.h"
#include "game/ads/noads/DisableAdConfig.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/LevelHelper.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/records/levels/LevelInfo.h"
#include "game/server/Server.h"
#include "game/server/TransportManager.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/tracking/AdReports.h"
#include "game/tracking/EconomyReports.h"

namespace skyrowan {

namespace {

constexpr auto MOMENT_SHOW = "show";
constexpr auto MOMENT_CLOSE = "close";
constexpr auto MOMENT_BUY = "buy";

// Reads the coins from the save on each call, so a value taken after a charge is not one
// remembered from before it.
double savedCoins() {
    return context().get<GameSave>().startGameContract()->game->currency;
}

} // namespace

void DisableAdManager::setup(const Value& config) {
    // Set before the config is checked: a missing or invalid config stops the sale but leaves
    // interstitials on.
    _isEnabledForRun = true;
    if (!config.isMap()) {
        Log::error("DisableAdManager setup failed - invalid config");
        return;
    }
    _config = make<DisableAdConfig>(config);
    // A negative price, which is also the record's default, leaves the manager not ready. 0 passes
    // here, but takeCoins refuses it later.
    if (_config->disablePrice < 0) {
        Log::warning("DisableAdManager setup failed - invalid disablePrice");
        return;
    }
    _price = _config->disablePrice;
    _isReady = true;
}

bool DisableAdManager::isInterstitialAdEnabled() const {
    return _isEnabledForRun && !context().get<Ads>().isPayUser() && TransportManager::isOnline();
}

bool DisableAdManager::isShowAdDisableDialogEnabled() const {
    // The order of the tests matters: _isReady comes before the use of _config, and the settings
    // are tested for null before the call. A config without this section gives no dialog.
    return _isReady && isInterstitialAdEnabled() && _config->showDialogSettings &&
           _config->showDialogSettings->isVisualizationAvailable(ApplicationDataManager::installDate(),
                                                                 ApplicationDataManager::secondsFromInstall());
}

bool DisableAdManager::isShowDisablePanelEnabled() const {
    return _isReady && isInterstitialAdEnabled() && _config->showPanelSettings &&
           _config->showPanelSettings->isVisualizationAvailable(ApplicationDataManager::installDate(),
                                                                ApplicationDataManager::secondsFromInstall());
}

void DisableAdManager::onAdEventAtLocation(const std::string& location) {
    if (!_isReady) {
        return;
    }
    const DisableAdLocationConfig* entry = _config->getInterstitialLocationConfig(location);
    // With maxShowPerSession 2, the counts 0 and 1 let an offer through and 2 stops it. The
    // location also serves as the reason in the reports.
    if (entry && entry->isShowAvailable() && isShowAdDisableDialogEnabled()) {
        showOffer(location, location, {});
    }
}

void DisableAdManager::onAdPanelTouch(Callback<> onSuccess) {
    // The touch checks neither the age window nor the connection; isShowDisablePanelEnabled
    // answers that separately for the button.
    if (_isReady) {
        showOffer(REASON_BUTTON, "", onSuccess);
    }
}

void DisableAdManager::showOffer(const std::string& reason, const std::string& location, Callback<> onSuccess) {
    track(MOMENT_SHOW, reason);
    if (DisableAdLocationConfig* entry = _config->getInterstitialLocationConfig(location)) {
        // The offer is counted when it is queued, before the player answers, so closing it uses up
        // one of the location's shows just as buying does.
        entry->onShow();
    }
    context().get<AdHooks>().queueNoAdsOffer(_price,
                                             callback(this, [this, reason, onSuccess] { buy(reason, onSuccess); }),
                                             callback(this, [this, reason] { track(MOMENT_CLOSE, reason); }));
}

void DisableAdManager::buy(const std::string& reason, Callback<> onSuccess) {
    // Both the saved coins and the user model's balance must cover the price. With a price of 100,
    // 120 saved coins and a balance of 80 the bank opens, nothing is charged and onSuccess is not
    // called.
    if (savedCoins() < _price || Main::userModel()->balance() < _price) {
        context().get<AdHooks>().openBank(BANK_PLACE);
        return;
    }
    // Reporting and the switch come only after a completed charge, so a refused one leaves
    // interstitials on and no purchase in the reports.
    if (!takeCoins()) {
        return;
    }
    track(MOMENT_BUY, reason);
    onSuccess();
    _isEnabledForRun = false;
}

bool DisableAdManager::takeCoins() {
    if (_price <= 0) {
        Log::warning("Disable ADS failed - invalid price", _price);
        return false;
    }
    if (!context().get<Ledger>().charge(Ledger::COINS, _price, BANK_PLACE)) {
        return false;
    }
    // The server is told only after the ledger accepted the charge, with the saved coins read anew
    // and the price as a negative change.
    context().get<Server>().updateBalance(savedCoins(), -_price, {});
    return true;
}

void DisableAdManager::track(const std::string& moment, const std::string& reason) const {
    const std::string realm = context().flags().realm;
    const Ref<LevelInfo> level = LevelHelper::getLevelById(LevelHelper::getLastAvailableLevelId(realm), realm);
    // Without level data only the report is dropped; the offer or purchase that called track goes
    // on.
    if (!level) {
        Log::error(moment == MOMENT_SHOW    ? "DisableAdManager trackDialogShow failed - invalid level info"
                   : moment == MOMENT_CLOSE ? "DisableAdManager trackDialogClose failed - invalid level info"
                                            : "DisableAdManager trackNoAdsBuy failed - invalid level info");
        return;
    }
    const auto id = toUint32(level->id());
    if (moment == MOMENT_SHOW) {
        context().get<AdReports>().noAdsShow(id, realm, level->levelType(), reason);
    } else if (moment == MOMENT_CLOSE) {
        // Any moment other than show and close counts as a purchase, which is reported twice: as
        // an ad event and as coins spent.
        context().get<AdReports>().noAdsClose(id, realm, level->levelType(), reason);
    } else {
        context().get<AdReports>().noAdsBuy(id, realm, level->levelType(), reason);
        context().get<EconomyReports>().coinsSpend(id, realm, level->levelType(), _price, BANK_PLACE);
    }
}

} // namespace skyrowan
