/*
 * Flattens a loosely shaped reward description into a list of items by one recursive walk over a
 * copy of it. Every amount passes one filter, which drops an id of 0 and counts that are not
 * positive. Items are appended as they are met, so repeated ids stay separate entries.
 */
#include "game/records/rewards/getRewardsVector.h"

#include "foundation/records/SerializableObject.h"

namespace skyrowan {
namespace {

using Items = std::vector<Ref<ItemData>>;

void addItem(Items& items, int id, const Value& count) {
    if (id != 0 && count.toInt() > 0) {
        items.push_back(make<ItemData>(id, count.toInt()));
    }
}

void addItems(Items& items, const Value& description) {
    // A bare 3 becomes three coins, while 2.5 equals no integer and adds nothing.
    if (description.isNumber() && description.toNumber() == description.toInt()) {
        addItem(items, ItemData::REWARD_TYPE_COINS, description);
    }
    for (const Value& element : description.items()) {
        addItems(items, element);
    }
    for (const auto& [key, value] : description.members()) {
        if (key == "coins" || key == "coinsCount") {
            addItem(items, ItemData::REWARD_TYPE_COINS, value);
        } else if (key == "soft") {
            addItem(items, ItemData::REWARD_TYPE_SOFT, value);
        } else if (key == "stars") {
            addItem(items, ItemData::REWARD_TYPE_STARS, value);
        } else if (key == "id") {
            // {"id": 7, "value": 3} gives three of item 7; "value" counts only when "count" is
            // missing.
            addItem(items, value.toInt(), description[description.has("count") ? "count" : "value"]);
        } else if (value.isList()) {
            addItems(items, value);
        }
    }
}

} // namespace

std::vector<Ref<ItemData>> getRewardsVector(const Value& description) {
    Items items;
    addItems(items, SerializableObject::copyObject(description));
    return items;
}

} // namespace skyrowan
