#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

/// A booster that the current level offers at a special price.
class SpecialBoosterInfo : public Object {
public:
    /// Sent with the purchase of the offer.
    int id() const { return _id; }
    void setId(int value) { _id = value; }
    /// The booster; 0 lets the offer's panel pick one.
    int itemId() const { return _itemId; }
    void setItemId(int value) { _itemId = value; }
    int count() const { return _count; }
    void setCount(int value) { _count = value; }
    int discount() const { return _discount; }
    void setDiscount(int value) { _discount = value; }
    int oldPrice() const { return _oldPrice; }
    void setOldPrice(int value) { _oldPrice = value; }
    double priceCoin() const { return _priceCoin; }
    void setPriceCoin(double value) { _priceCoin = value; }
    /// Orders the offers of a level: the greatest comes first.
    int movesLeft() const { return _movesLeft; }
    void setMovesLeft(int value) { _movesLeft = value; }
    /// That of the next offer.
    int nextMovesLeft() const { return _nextMovesLeft; }
    void setNextMovesLeft(int value) { _nextMovesLeft = value; }

private:
    int _id = 0;
    int _itemId = 0;
    int _count = 0;
    int _discount = 0;
    int _oldPrice = 0;
    double _priceCoin = 0;
    int _movesLeft = 5;
    int _nextMovesLeft = 0;
};

} // namespace skyrowan
