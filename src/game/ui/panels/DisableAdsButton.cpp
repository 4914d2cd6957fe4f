/*
 * Writes the current price from the Ads service into the panel's text at activation and at each
 * update, and hands a tap to that service with a callback that destroys the panel.
 */
#include "game/ui/panels/DisableAdsButton.h"

#include "engine/core/Numbers.h"
#include "game/ads/Ads.h"
#include "game/session/Context.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

void DisableAdsButton::activate() {
    refreshPrice();
    PanelController::activate();
}

void DisableAdsButton::update() {
    // Before the first build there is no view; activate writes the price then.
    if (_view) {
        refreshPrice();
    }
}

bool DisableAdsButton::isPanelAllowed() const {
    return context().get<Ads>().isDisableButtonAvailable();
}

void DisableAdsButton::viewTouchHandler() {
    context().get<Ads>().onDisableButton(callback(this, [this] { destroy(); }));
}

void DisableAdsButton::refreshPrice() {
    if (_view && _view->getTextFieldByName(PRICE)) {
        _view->updateElementText(PRICE, numberToString(context().get<Ads>().disableAdPrice()));
    }
}

} // namespace skyrowan
