#pragma once

#include "foundation/records/Record.h"

namespace skyrowan {

/// One item of the catalogue.
// TODO(shop): the other fields.
class ShopItem : public Record<ShopItem> {
public:
    virtual void setCost(int) {}
    static void describe(Members<ShopItem>& members) {
        members.field("id", &ShopItem::id);
        members.field("type", &ShopItem::type);
        members.field("relation_lvl", &ShopItem::relation_lvl);
    }

    int id = 0;
    int type = 0;
    int relation_lvl = 0;
    int count = 0;
    virtual int cost() const { return 0; }
};

} // namespace skyrowan
