#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

/// A booster that the current level offers at a special price.
class SpecialBoosterInfo : public Object {
public:
    int id = 0;
    /// The booster; 0 lets the offer's panel pick one.
    int itemId = 0;
    int count = 0;
    int discount = 0;
    int oldPrice = 0;
    double priceCoin = 0;
    /// Orders the offers of a level: the greatest comes first.
    int movesLeft = 5;
    /// That of the next offer.
    int nextMovesLeft = 0;
};

} // namespace skyrowan
