#pragma once

#include "game/field/model/SpecialBoosterInfo.h"

namespace skyrowan {

/// Offers the level's special booster at its own price.
// TODO(level): everything; until then no special offer is made.
class BoosterOfferPanel {
public:
    /// Set while the panel arms the booster that it sold.
    static inline bool OPEN_FROM_SPECIAL_OFFER = false;

    /// An offer with a coin price.
    static bool isValidOffer(const SpecialBoosterInfo* offer) { return offer && offer->priceCoin() != 0; }
};

} // namespace skyrowan
