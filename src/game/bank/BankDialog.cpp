/*
 * Splits buying in two steps: a row's touch moves the check mark and stores the product in
 * _current, and the foot button later passes it to buyItem.
 */
#include "game/bank/BankDialog.h"

#include "game/bank/BankPosition.h"
#include "game/shop/billing/CurrencyItem.h"

namespace skyrowan {

void BankDialog::activate() {
    BankMain::activate();
    onTap(BUY_BUTTON, callback(this, &BankDialog::buySelected));
}

BankMain::PositionMaker BankDialog::positionClass() const {
    return [](CurrencyItem* product, DisplayObjectContainer* view, int index, BankPositionBase::TouchHandler onTouch,
              BankPositionBase::StateHandler onState, BankPositionConfig* config) -> Ref<BankPositionBase> {
        return make<BankPosition>(product, view, index, std::move(onTouch), std::move(onState), config);
    };
}

void BankDialog::positionTouchHandler(Object* product, int index) {
    for (const Ref<BankPositionBase>& position : positions()) {
        if (auto* row = as<BankPosition>(position)) {
            // Each row is set, not just the touched one, which clears the previous check mark.
            row->setCheck(row->index() == index);
        }
    }
    _current = as<CurrencyItem>(product);
}

void BankDialog::buySelected() {
    // Without a selection the button does nothing.
    if (_current) {
        buyItem(_current);
    }
}

} // namespace skyrowan
