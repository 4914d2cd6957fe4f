/*
 * Offers a store product or, in its bank mode, leads to the bank, and reports showing, clicking
 * and closing against the player's last available level. prepare takes the product and writes its
 * price, and activate connects the buttons and the purchase event. A tap on the main button only
 * starts the purchase; the dialog closes when IAP_ITEM_PURCHASED arrives on the bus.
 */
#include "game/bank/dialogs/NoAdsDialog.h"

#include "foundation/Log.h"
#include "game/player/LevelHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shop/BankFactory.h"
#include "game/shop/Billing.h"
#include "game/shop/billing/CurrencyItem.h"
#include "game/tracking/AdReports.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

namespace {

constexpr auto MOMENT_SHOW = "show";
constexpr auto MOMENT_CLOSE = "close";
constexpr auto MOMENT_CLICK = "click";
constexpr auto BANK_PLACE = "NoAds";

} // namespace

void NoAdsDialog::prepare(const Value& params) {
    DialogMobile::prepare(params);
    // A parameter that is not a CurrencyItem gives null and leaves _product unchanged. The cast is
    // needed because the Ref holds a non-const item; the dialog only reads it.
    if (const auto* product = params[0].toObject<CurrencyItem>()) {
        _product = const_cast<CurrencyItem*>(product);
    }
    if (_mode == MODE_BUY_DISABLE_AD && _product && _view) {
        _view->updateElementText(BUTTON_MAIN, _product->iapPrice);
        _view->updateElementText(DESCRIPTION, _product->iapPrice);
    }
}

void NoAdsDialog::activate() {
    onTap(BUTTON_CLOSE, callback(this, &NoAdsDialog::closeDialog));
    onTap(BUTTON_MAIN, callback(this, &NoAdsDialog::onMainTap));
    _whileActive.listen(context().bus(), GameEvents::IAP_ITEM_PURCHASED, callback(this, &NoAdsDialog::onPurchased));
    // Counted on each activation, not once per dialog.
    track(MOMENT_SHOW);
    DialogMobile::activate();
}

void NoAdsDialog::onMainTap() {
    // Only this branch reports a click; a tap that starts a purchase is not reported here.
    if (_mode == MODE_SHOW_BANK) {
        setCloseOnHide(true);
        hide();
        BankFactory::show(BANK_PLACE);
        track(MOMENT_CLICK);
        return;
    }
    // The dialog is not hidden here, so it stays open if no purchase event follows, and the player
    // can tap again. Without a product the tap does nothing.
    if (_product) {
        context().get<Billing>().makePurchase(_product->iapKey);
    }
}

void NoAdsDialog::onPurchased() {
    // Any granted purchase closes it, without counting as the player's close.
    setCloseOnHide(true);
    hide();
}

void NoAdsDialog::closeDialog() {
    DialogMobile::closeDialog();
    track(MOMENT_CLOSE);
}

void NoAdsDialog::track(const std::string& moment) const {
    const std::string realm = context().flags().realm;
    // Reports need a level's id and type, so when the level is not found the moment is logged as
    // an error and goes unreported.
    const Ref<LevelInfo> level = LevelHelper::getLevelById(LevelHelper::getLastAvailableLevelId(realm), realm);
    if (!level) {
        Log::error(moment == MOMENT_SHOW    ? "NoAdsDialog trackDialogShow failed - invalid level info"
                   : moment == MOMENT_CLOSE ? "NoAdsDialog trackDialogClose failed - invalid level info"
                                            : "NoAdsDialog trackNoAdsBuy failed - invalid level info");
        return;
    }
    const auto id = toUint32(level->id());
    if (moment == MOMENT_SHOW) {
        context().get<AdReports>().noAdsInfoShow(id, realm, level->levelType());
    } else if (moment == MOMENT_CLOSE) {
        // A moment other than show or close ends up as a click below.
        context().get<AdReports>().noAdsInfoClose(id, realm, level->levelType());
    } else {
        context().get<AdReports>().noAdsInfoClick(id, realm, level->levelType());
    }
}

} // namespace skyrowan
