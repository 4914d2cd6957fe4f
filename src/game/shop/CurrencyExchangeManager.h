#pragma once

#include "game/shop/CurrencyExchangeItem.h"

namespace skyrowan {

/// Holds the offers of soft currency for coins.
// TODO(shop): everything.
class CurrencyExchangeManager {
public:
    static CurrencyExchangeManager& instance() {
        static CurrencyExchangeManager one;
        return one;
    }
    Ref<CurrencyExchangeItem> getItemById(const std::string& /*id*/) const { return nullptr; }
};

} // namespace skyrowan
