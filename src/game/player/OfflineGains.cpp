/*
 * Packs two balances into a record for syncing; the amounts go in as given, and no save is
 * touched.
 */
#include "game/player/OfflineGains.h"

#include "game/player/contracts/ReplyContracts.h"

namespace skyrowan {

Ref<UserCurrencySyncContract> OfflineGains::generateUserBalanceSyncData(double hard, double soft) {
    const auto balances = make<UserCurrencySyncContract>();
    balances->hardCurrency = hard;
    balances->softCurrency = soft;
    return balances;
}

} // namespace skyrowan
