/*
 * Writes the price that the base's `update` passes along on the buy button.
 */
#include "game/bank/BankPositionMobile.h"

#include "engine/display/Button.h"

namespace skyrowan {

void BankPositionMobile::updatePriceString(const std::string& price) {
    if (_buyButton) {
        _buyButton->setText(price);
    }
}

} // namespace skyrowan
