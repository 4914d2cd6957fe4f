/*
 * Buys in one step: a row's touch goes straight to BankMain::buyItem, and no selection is kept
 * between touches.
 */
#include "game/bank/BankDialogMobile.h"

#include "game/bank/BankPositionMobile.h"
#include "game/shop/billing/CurrencyItem.h"

namespace skyrowan {

void BankDialogMobile::activate() {
    // The bank stays behind whatever opens over it, and returns when that closes.
    setCloseOnHide(false);
    BankMain::activate();
}

BankMain::PositionMaker BankDialogMobile::positionClass() const {
    // The lambda captures nothing, so that it converts to the plain function pointer
    // PositionMaker.
    return [](CurrencyItem* product, DisplayObjectContainer* view, int index, BankPositionBase::TouchHandler onTouch,
              BankPositionBase::StateHandler onState, BankPositionConfig* config) -> Ref<BankPositionBase> {
        return make<BankPositionMobile>(product, view, index, std::move(onTouch), std::move(onState), config);
    };
}

void BankDialogMobile::positionTouchHandler(Object* product, int) {
    // An object that is no CurrencyItem is ignored.
    if (auto* item = as<CurrencyItem>(product)) {
        buyItem(item);
    }
}

} // namespace skyrowan
