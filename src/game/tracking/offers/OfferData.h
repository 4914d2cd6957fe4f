#pragma once

#include "engine/core/Value.h"

#include <optional>

namespace skyrowan {

/// One special offer of the in-house library.
struct OfferData {
    std::string productId;
    int discount = 0;
    std::string price;
    std::string oldPrice;
    int count = 0;
    double diffMoney = -1;
    /// Whether the offer has an end.
    bool timeAvailable = false;

    /// Null changes nothing.
    void init(const Value& data);
    /// Seconds until the end; 1 for an offer without one.
    int time() const;
    std::string_view currency() const { return "$"; }
    bool isValidData() const;
    static bool compareOfferData(const OfferData* first, const OfferData* second);

private:
    std::optional<Milliseconds> _end;
};

} // namespace skyrowan
