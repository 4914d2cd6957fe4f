#pragma once

#include "game/shop/ShopItemOffer.h"

namespace skyrowan {

/// The item that opens a locker; only the levels that its price map lists cost anything.
class UnlockLevelsItem : public ShopItemOffer {
public:
    int cost() const override { return pickNumber(_costs, 0); }

    /// The locked level whose price is wanted.
    int levelId() const { return _levelId; }
    void setLevelId(int levelId) { _levelId = levelId; }

protected:
    int index() const override { return _levelId; }
    Value pick(const Value& list, int index) const override { return index < 0 ? Value() : list[index]; }

private:
    int _levelId = -1;
};

} // namespace skyrowan
