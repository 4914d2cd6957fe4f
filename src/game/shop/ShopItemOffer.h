#pragma once

#include "game/records/rewards/ItemData.h"
#include "game/shop/ShopItem.h"

namespace skyrowan {

/// An item whose price and bonus item are picked from lists, or from maps by number.
class ShopItemOffer : public Record<ShopItemOffer, ShopItem> {
public:
    /// Takes a "cost" that is a list or a map as the "costs".
    void fromObject(const Value& object, bool validate = false) override;

    int cost() const override;
    /// None when the purchase brings nothing else.
    Ref<ItemData> bonusItem() const;
    /// Entries such as {"122": 1}, under the numbers of the prices.
    void setItem(const Value& entries) { _bonusItems = entries; }

protected:
    /// Which entry of each list holds now.
    virtual int index() const { return 0; }
    /// An index outside the list gives its last entry; absent for an empty list.
    virtual Value pick(const Value& list, int index) const;
    int pickNumber(const Value& list, int fallback) const;

    Value _costs;

private:
    Value _bonusItems;
};

/// Extra moves, whose terms go by the days since the player registered.
class ItemAddMoves : public ShopItemOffer {
public:
    void fromObject(const Value& object, bool validate = false) override;

    /// The price to cross out.
    virtual int oldCost() const;
    virtual int movesToAdd() const { return pickNumber(_moves, 0); }

protected:
    int index() const override;

private:
    Value _oldCosts;
    Value _moves;
};

/// Extra moves at a price that only the catalogue's price steps change.
class ItemGuaranteed : public ItemAddMoves {
public:
    void construct(const Value& object = {}, bool validate = false);

    int cost() const override { return ShopItem::cost(); }
    int oldCost() const override { return _oldCost; }
    void setOldCost(int cost) { _oldCost = cost; }
    int movesToAdd() const override { return _movesToAdd; }

private:
    int _oldCost = 0;
    int _movesToAdd = 0;
};

class ItemSkipJigsaw : public ItemAddMoves {};

/// A period of unlimited lives.
class ItemUnlimitedLives : public Record<ItemUnlimitedLives, ShopItemOffer> {
public:
    static void describe(Members<ItemUnlimitedLives>& members) {
        members.field("duration", &ItemUnlimitedLives::duration);
    }

    /// In milliseconds.
    double duration = 0;
};

} // namespace skyrowan
