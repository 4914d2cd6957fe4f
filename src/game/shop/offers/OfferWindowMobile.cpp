/*
 * Shows one store product and starts its purchase. prepare() takes the product and location and
 * fills the view, activate() wires the buttons and listens for the purchase event, and that event,
 * not the touch, closes the dialog. Show, click and buy pass through the tracker on the way.
 */
#include "game/shop/offers/OfferWindowMobile.h"

#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shop/Billing.h"
#include "game/shop/billing/CurrencyItem.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

// A missing view, map or key falls back to the given path. Texts and taps both resolve names here,
// so a renamed button keeps its price and its tap together.
std::string OfferWindowMobile::elementPath(std::string_view key, std::string_view fallback) const {
    const Value paths = _view ? DialogView::configOf(_view->configName())["elementsPathMap"] : Value();
    const std::string given = paths.isMap() ? paths[key].toString() : "";
    return given.empty() ? std::string(fallback) : given;
}

void OfferWindowMobile::prepare(const Value& params) {
    if (_view) {
        _product = params[0].toObject<CurrencyItem>();
        if (_product) {
            _view->updateElementText(elementPath("countTF", COUNT_TF), _product->iapTitle);
            _view->updateElementText(elementPath("discountTF", DISCOUNT_TF), _product->discount);
            _view->updateElementText(elementPath("mainButton", MAIN_BUTTON), _product->iapPrice);
        }
        _location = params[1].toString();
        _view->setElementVisible(TEST_STORE_NOTICE, context().get<Billing>().isTestStore());
    }
    // Comes after the location is read, as the show is reported once and a later call could not
    // correct it.
    if (_product) {
        _tracking.track(OfferTracking::Event::Show, *_product, _location);
    }
    DialogMobile::prepare(params);
}

void OfferWindowMobile::activate() {
    DialogMobile::activate();
    closeOnTap(elementPath("closeButton", CLOSE_BUTTON));
    onTap(elementPath("mainButton", MAIN_BUTTON), callback(this, &OfferWindowMobile::onMainButton));
    _whileActive.listen(context().bus(), GameEvents::IAP_ITEM_PURCHASED,
                        callback(this, &OfferWindowMobile::onPurchased));
}

void OfferWindowMobile::onMainButton() {
    if (!_product) {
        return;
    }
    context().get<Billing>().makePurchase(_product->iapKey);
    _tracking.trackBuyClick(*_product, _location);
}

void OfferWindowMobile::onPurchased(const Value& purchase) {
    // A null purchase still closes the dialog but is not reported as bought.
    if (!purchase.isNull() && _product) {
        _tracking.track(OfferTracking::Event::Buy, *_product, _location);
    }
    closeDialog();
}

} // namespace skyrowan
