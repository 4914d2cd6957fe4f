#pragma once

#include "engine/core/Object.h"

#include <vector>

namespace skyrowan {

class CurrencyItem;

/// The bank that bills the phone's carrier by the price points of a country, which only the browser's social network
/// offers. Without them it tells the player that this way of paying is unavailable.
// TODO(shop): the dialog itself, its country chooser, the price table and the rows made from the price points; no
// connector here loads price points.
class PayWithMobile {
public:
    static PayWithMobile& instance() {
        static PayWithMobile one;
        return one;
    }
    static void show();

    /// Shows the bank when its prices are known, and otherwise says that the payment is unavailable.
    void initCash(bool isSilent);
    bool isPricesReady() const { return _isPricesReady; }

    /// The carrier's product of the server's price list: it names the product and gives one coin's base amount.
    Ref<CurrencyItem> mobileCurrency;

private:
    std::vector<Ref<CurrencyItem>> _products;
    bool _isPricesReady = false;
    bool _isSilent = false;
};

} // namespace skyrowan
