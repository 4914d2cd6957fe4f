#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

class CurrencyItem;

/// The bank that bills the phone's carrier, which only the browser's social network offers.
// TODO(shop): the carrier bank and its price points; nothing on the phone opens it.
class PayWithMobile {
public:
    static PayWithMobile& instance() {
        static PayWithMobile one;
        return one;
    }
    static void show() {}

    /// The carrier's product of the server's price list.
    Ref<CurrencyItem> mobileCurrency;
};

} // namespace skyrowan
