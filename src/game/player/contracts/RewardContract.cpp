/*
 * Binds a reward and corrects its coins afterwards.
 */
#include "game/player/contracts/RewardContract.h"

namespace skyrowan {

void RewardContract::describe(Members<RewardContract>& members) {
    members.field("reason", &RewardContract::reason);
    members.field("coins", &RewardContract::coins);
    members.field("item", &RewardContract::item);
    members.field("items", &RewardContract::items);
    members.field("stars", &RewardContract::stars);
    members.field("soft", &RewardContract::soft);
}

void RewardContract::fromObject(const Value& object, bool validate) {
    Record::fromObject(object, validate);
    // The sign is read from the raw object because coins is unsigned and can't show it. This must
    // follow the binding, which would otherwise overwrite the 0.
    if (object["coins"].toNumber() < 0) {
        coins = 0;
    }
}

} // namespace skyrowan
