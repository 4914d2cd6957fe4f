#pragma once

#include "foundation/records/Record.h"
#include "game/records/save/SharedList.h"

namespace skyrowan {

/// A number of one shop item. A player's list may hold several records of one id.
class ItemContract : public Record<ItemContract> {
public:
    /// What a save or a server may hold of one item.
    static constexpr int MOST_OF_AN_ITEM = 999'999;

    static void describe(Members<ItemContract>& members);
    static Ref<ItemContract> of(int id, int count, int type = 0, int relation = 0);
    /// The first record of the id, or none.
    static Ref<ItemContract> find(const ItemList& items, int id);

    int id = 0;
    /// The level that the item relates to; 0 for none.
    int relation = 0;
    int type = 0;
    /// The count.
    int value = 0;
};

} // namespace skyrowan
