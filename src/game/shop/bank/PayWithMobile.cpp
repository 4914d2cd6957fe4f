#include "game/shop/bank/PayWithMobile.h"

#include "game/server/Language.h"
#include "game/shop/billing/CurrencyItem.h"
#include "game/ui/dialogs/AlertMobile.h"

namespace skyrowan {

void PayWithMobile::show() {
    instance().initCash(false);
}

void PayWithMobile::initCash(bool isSilent) {
    _isSilent = isSilent;
    if (_isPricesReady && !_products.empty()) {
        // TODO(shop): show the carrier bank; nothing makes its prices ready yet.
        return;
    }
    // Unlike the coin bank, it neither asks the store nor waits: its prices come only with the social network's.
    _isPricesReady = false;
    AlertMobile::showMessage(Language::getText("payment_unavailable"));
}

} // namespace skyrowan
