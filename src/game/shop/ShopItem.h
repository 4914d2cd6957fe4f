#pragma once

#include "foundation/records/Record.h"

namespace skyrowan {

/// One record of the item catalogue: what a purchase gives and what it costs.
class ShopItem : public Record<ShopItem> {
public:
    // The values of `type`; any other is an offer.
    static constexpr int KIND_PLAIN = 120;
    static constexpr int KIND_ADD_MOVES = 121;
    static constexpr int KIND_UNLOCK_LEVELS = 122;
    static constexpr int KIND_GUARANTEED = 123;
    static constexpr int KIND_BONUS_LEVEL_MOVES = 124;
    static constexpr int KIND_UNLIMITED_LIVES = 125;
    static constexpr int KIND_SKIP_JIGSAW = 137;

    static void describe(Members<ShopItem>& members);

    /// In coins.
    virtual int cost() const { return _cost; }
    void setCost(int cost) { _cost = cost; }

    int id = -1;
    int type = -1;
    /// The units that one purchase gives.
    int count = 1;
    int currency = 1;
    /// In percent, for display.
    int discount = 0;
    int relation_lvl = 0;

private:
    int _cost = 0;
};

/// A play-on of the bonus level, whose price rises during one play.
class BonusLevelAddMovesItem : public Record<BonusLevelAddMovesItem, ShopItem> {
public:
    static void describe(Members<BonusLevelAddMovesItem>& members);
    void construct(const Value& object = {}, bool validate = false);
    void fromObject(const Value& object, bool validate = false) override;

    void setNext(int cost) { setCost(cost); }
    void resetPrice() { setCost(_initialCost); }
    int oldCost() const { return _oldCost; }
    int movesToAdd() const { return _movesToAdd; }

    /// The wager that it belongs to.
    std::string rate;

private:
    int _initialCost = 0;
    int _oldCost = 0;
    int _movesToAdd = 0;
};

/// A price in soft currency.
class SoftItem : public Record<SoftItem> {
public:
    static void describe(Members<SoftItem>& members);

    int id = -1;
    std::string type;
    double soft = 0;
};

} // namespace skyrowan
