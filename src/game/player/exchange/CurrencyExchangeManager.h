#pragma once

#include "engine/core/Callback.h"
#include "engine/core/ObjectIds.h"
#include "game/player/exchange/CurrencyExchangeItem.h"

#include <vector>

namespace skyrowan {

/// Holds the offers of soft currency for coins.
class CurrencyExchangeManager : public UnkeyedObject {
public:
    /// Takes the packs by their ids; null keeps the former ones.
    void setup(const Value& block);
    const std::vector<Ref<CurrencyExchangeItem>>& getItems() const { return _items; }
    Ref<CurrencyExchangeItem> getItemById(std::string_view itemId) const;
    /// Coins for a unit of soft currency; later packs weigh more.
    double getAverageExchangeRate() const;

    /// For an empty id it calls neither.
    void exchange(const std::string& itemId, Callback<> onSuccess = {}, Callback<> onFailed = {}) const;

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);
    CurrencyExchangeManager() = default;

    std::vector<Ref<CurrencyExchangeItem>> _items;
};

} // namespace skyrowan
