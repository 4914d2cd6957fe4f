/*
 * Shows a bundle, starts its purchase, and ends either with the collect animation or at once. The
 * product that the first preparation takes drives the reward slots, the texts and the tracking. A
 * tap on the main button only asks billing to buy; the dialog goes on when the purchase event
 * arrives on the bus. Both endings set the same flag, so a close after either has begun does
 * nothing.
 */
#include "game/rewards/OfferWithBoosters.h"

#include "game/player/contracts/ItemContract.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shop/Billing.h"
#include "game/shop/billing/CurrencyItem.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

Ref<DialogMobile> OfferWithBoosters::create(const std::string& viewName) {
    return make<OfferWithBoosters>(viewName, false);
}

void OfferWithBoosters::construct(const std::string& viewName, bool isAdditionalName) {
    ExtraEpisodeRewardFlexible::construct(viewName, isAdditionalName);
}

void OfferWithBoosters::prepare(const Value& params) {
    // A later preparation with another product changes nothing here: product and location are
    // taken together, once, so tracking doesn't pair one offer with another's location.
    if (!_product) {
        if (const auto product = params[0].toObject<CurrencyItem>()) {
            _product = product;
            _location = params[1].toString();
        }
    }
    const Value boosters = Value::list();
    if (_product) {
        // Two boosters with ids 3 and 7 become two maps of id and count, the list that the base
        // class is handed as its second parameter.
        for (const Ref<ItemContract>& booster : _product->bonusBoosters) {
            boosters.push(Value::map({{"id", booster->id}, {"count", booster->value}}));
        }
    }
    LevelRewardFlexible::prepare(Value::list({Value(), boosters}));
    writeTexts();
    if (_product) {
        _tracking.track(OfferTracking::Event::Show, *_product, _location);
    }
}

void OfferWithBoosters::writeTexts() {
    if (!_view || !_product) {
        return;
    }
    _view->updateElementText(configText("countTFName", COUNT_TF), _product->iapTitle);
    // A bundle without soft currency names none, not a count of 0.
    const std::string softName = configText("softTFName", SOFT_TF);
    const bool hasSoft = toInt64(_product->soft) > 0;
    _view->updateElementText(softName, toInt64(_product->soft));
    _view->setElementVisible(softName, hasSoft);
    _view->setElementVisible(SOFT_ICON, hasSoft);
    _view->updateElementText(configText("discountTFName", DISCOUNT_TF), _product->discount);
    _view->updateElementText(configText("oldPriceTFName", OLD_PRICE_TF), _product->iapOldPrice);
    _view->updateElementText(configText("buttonMainName", MAIN_BUTTON), _product->iapPrice);
    _view->setElementVisible(TEST_STORE_NOTICE, context().get<Billing>().isTestStore());
}

void OfferWithBoosters::activate() {
    DialogMobile::activate();
    onTap(configText("buttonCloseName", CLOSE_BUTTON), callback(this, &OfferWithBoosters::completeAtOnce));
    onTap(configText("buttonMainName", MAIN_BUTTON), callback(this, &OfferWithBoosters::onMainButton));
    _whileActive.listen(context().bus(), GameEvents::IAP_ITEM_PURCHASED,
                        callback(this, &OfferWithBoosters::onPurchased));
}

// The dialog stays open after the tap, since the outcome comes through onPurchased.
void OfferWithBoosters::onMainButton() {
    if (!_product) {
        return;
    }
    context().get<Billing>().makePurchase(_product->iapKey);
    _tracking.trackBuyClick(*_product, _location);
}

void OfferWithBoosters::onPurchased(const Value& purchase) {
    // A null purchase ends the dialog without the animation and without a Buy event.
    if (purchase.isNull() || !_product) {
        completeAtOnce();
        return;
    }
    _tracking.track(OfferTracking::Event::Buy, *_product, _location);
    // Set before the animation starts, so that completeAtOnce returns early while the rewards fly
    // and the completion comes from the animation alone.
    _isUserActed = true;
    deactivate();
    animateRewardsGet(callback(this, &OfferWithBoosters::onRewardsGetAnimationComplete));
}

void OfferWithBoosters::closeDialog() {
    completeAtOnce();
}

void OfferWithBoosters::completeAtOnce() {
    // The exchange lets the first caller through and turns later ones away.
    if (std::exchange(_isUserActed, true)) {
        return;
    }
    deactivate();
    onRewardsGetAnimationComplete();
}

} // namespace skyrowan
