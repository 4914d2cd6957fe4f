/*
 * Keeps an offer's prices, bonus items, old prices and moves as lists and chooses the entry when a
 * getter is called, not when the data is read. The getters go through pick() with index(), which
 * subclasses override, so one record can give another price on another day.
 */
#include "game/shop/ShopItemOffer.h"

#include "game/player/AppUserModel.h"
#include "game/shell/Main.h"

#include <algorithm>

namespace skyrowan {

namespace {

/// A map by numbers counts as a list with holes.
int lengthOf(const Value& list) {
    int length = static_cast<int>(list.items().size());
    for (const auto& [key, entry] : list.members()) {
        // Keys 2 and 5 give a length of 6: index 9 then takes entry 5, while index 3 meets a hole,
        // for which pickNumber() gives its fallback.
        length = std::max(length, toInt32(parseInt(key)) + 1);
    }
    return length;
}

void takeIfGiven(Value& member, const Value& object, std::string_view key) {
    // An absent key keeps the earlier value, so a partial update does not wipe a list.
    if (object.has(key)) {
        member = object[key];
    }
}

} // namespace

void ShopItemOffer::fromObject(const Value& object, bool validate) {
    ShopItem::fromObject(object, validate);
    const Value cost = object["cost"];
    takeIfGiven(_costs, object, cost.isList() || cost.isMap() ? "cost" : "costs");
    takeIfGiven(_bonusItems, object, "item");
}

int ShopItemOffer::cost() const {
    return pickNumber(_costs, ShopItem::cost());
}

Ref<ItemData> ShopItemOffer::bonusItem() const {
    const Value entry = pick(_bonusItems, index());
    Ref<ItemData> item;
    for (const auto& [itemId, amount] : entry.members()) {
        item = make<ItemData>(toInt32(parseInt(itemId)), amount.toInt());
    }
    return item;
}

Value ShopItemOffer::pick(const Value& list, int index) const {
    const int length = lengthOf(list);
    return length == 0 ? Value() : list[index < 0 || index >= length ? length - 1 : index];
}

int ShopItemOffer::pickNumber(const Value& list, int fallback) const {
    return pick(list, index()).valueOr(fallback).toInt();
}

void ItemAddMoves::fromObject(const Value& object, bool validate) {
    ShopItemOffer::fromObject(object, validate);
    takeIfGiven(_oldCosts, object, "old");
    takeIfGiven(_moves, object, "move");
}

int ItemAddMoves::oldCost() const {
    // Falls back to the price of entry 0, not that of the current day, and then to the plain cost.
    return pickNumber(_oldCosts, pick(_costs, 0).valueOr(ShopItem::cost()).toInt());
}

int ItemAddMoves::index() const {
    // A negative index would make pick() take the last entry, hence the floor of 0.
    return std::max(0, Main::userModel()->daysAfterRegistration());
}

void ItemGuaranteed::construct(const Value& object, bool validate) {
    ItemAddMoves::construct(object, validate);
    _oldCost = object["old"].toInt();
    _movesToAdd = object["move"].toInt();
}

} // namespace skyrowan
