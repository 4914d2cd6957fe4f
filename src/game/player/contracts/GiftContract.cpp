/*
 * Binds the chest's fields by name; while data changes none of them from their defaults,
 * isDefault() stays true.
 */
#include "game/player/contracts/GiftContract.h"

namespace skyrowan {

void GiftContract::describe(Members<GiftContract>& members) {
    members.field("isReady", &GiftContract::isReady);
    members.field("level", &GiftContract::level);
    members.field("price", &GiftContract::price);
    members.field("openedAt", &GiftContract::openedAt);
}

} // namespace skyrowan
