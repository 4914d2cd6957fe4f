#pragma once

#include "foundation/records/Record.h"
#include "game/player/contracts/ItemContract.h"

#include <string>
#include <vector>

namespace skyrowan {

/// One product of the store as a screen shows it: its price, coins, bonus, markers and discount.
class CurrencyItem : public Record<CurrencyItem> {
public:
    static constexpr unsigned MARKER_BEST = 1;
    static constexpr unsigned MARKER_POPULAR = 2;

    static void describe(Members<CurrencyItem>& members);
    /// Free rows first, then the dearer one: -1 when `a` goes first, 1 when `b` does, 0 for equals.
    static int compare(const CurrencyItem& a, const CurrencyItem& b);

    /// Of a row that the server priced.
    int id = 0;
    int type = 0;
    /// The store's price.
    double value = 0;
    double cost = 0;
    double bonus = 0;
    std::string iapKey;
    /// The pack's coins, as text.
    std::string iapTitle;
    std::string iapDescription;
    /// The currency's symbol followed by the price.
    std::string iapPrice;
    std::string iapType;
    double bonusValue = 0;
    unsigned productMarker = 0;
    double configPackValue = 0;
    /// Paid for by watching a video.
    bool isFree = false;
    std::string currencyCode;
    double spins = 0;
    double discount = 0;
    std::vector<Ref<ItemContract>> bonusBoosters;
    double soft = 0;
    double bonusSoft = 0;
    double oldPrice = 0;
    std::string iapOldPrice;
};

} // namespace skyrowan
