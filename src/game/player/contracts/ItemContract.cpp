/*
 * Binds an item record to its saved form, builds one in code and looks one up in a shared list.
 */
#include "game/player/contracts/ItemContract.h"

namespace skyrowan {

void ItemContract::describe(Members<ItemContract>& members) {
    members.field("id", &ItemContract::id);
    members.field("relation", &ItemContract::relation);
    members.field("type", &ItemContract::type);
    // The range belongs to bound data alone; of() stores its count as given.
    members.field("value", &ItemContract::value).within(0, MOST_OF_AN_ITEM);
}

Ref<ItemContract> ItemContract::of(int id, int count, int type, int relation) {
    const auto item = make<ItemContract>();
    item->id = id;
    item->value = count;
    item->type = type;
    item->relation = relation;
    return item;
}

// The value of the record found is not the player's total when further records share the id.
Ref<ItemContract> ItemContract::find(const ItemList& items, int id) {
    return findIn(items, [id](const ItemContract& item) { return item.id == id; });
}

} // namespace skyrowan
