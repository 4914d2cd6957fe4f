/*
 * Binds the catalogue's fields to the records, and gives the bonus level's item a price that can
 * rise and be reset.
 */
#include "game/shop/ShopItem.h"

namespace skyrowan {

void ShopItem::describe(Members<ShopItem>& members) {
    members.field("id", &ShopItem::id);
    members.field("type", &ShopItem::type);
    members.field("cost", &ShopItem::_cost);
    members.field("count", &ShopItem::count);
    members.field("currency", &ShopItem::currency);
    members.field("discount", &ShopItem::discount);
    members.field("relation_lvl", &ShopItem::relation_lvl);
}

void BonusLevelAddMovesItem::describe(Members<BonusLevelAddMovesItem>& members) {
    members.field("rate", &BonusLevelAddMovesItem::rate);
    members.field("old", &BonusLevelAddMovesItem::_oldCost);
    members.field("move", &BonusLevelAddMovesItem::_movesToAdd);
}

void BonusLevelAddMovesItem::construct(const Value& object, bool validate) {
    ShopItem::construct(object, validate);
    // Must follow the base call, as cost() is 0 until the object is read. resetPrice returns to
    // this value.
    _initialCost = cost();
}

void BonusLevelAddMovesItem::fromObject(const Value& object, bool validate) {
    ShopItem::fromObject(object, validate);
    // "next" overrides the cost just read: cost 50 with next 80 gives 80. Without it the price
    // stays.
    if (object.has("next")) {
        setNext(object["next"].toInt());
    }
}

// The id is not among the fields, so it stays -1 until the holder sets it.
void SoftItem::describe(Members<SoftItem>& members) {
    members.field("type", &SoftItem::type);
    members.field("soft", &SoftItem::soft);
}

} // namespace skyrowan
