#pragma once

#include "engine/core/Ref.h"
#include "game/session/Service.h"

namespace skyrowan {

class UserCurrencySyncContract;

/// What the player gained while the game was offline and the server has not heard yet: the coins ("d") and the soft
/// currency ("scd") in the store "local", and the record of balances that a synchronisation sends. The save answers it
/// (`SavedGains`, given by `assembleContext`); in a context not given its answer, these harmless answers stand: nothing
/// was gained, and a gain keeps nothing.
class OfflineGains : public Service {
public:
    virtual ~OfflineGains() = default;

    virtual double getHardCurrencyDelta() { return 0; }
    virtual double getSoftCurrencyDelta() { return 0; }
    virtual void addHardCurrencyDelta(double /*delta*/) {}
    virtual void addSoftCurrencyDelta(double /*delta*/) {}
    virtual void resetHardCurrencyDelta() {}
    virtual void resetSoftCurrencyDelta() {}

    /// A new record of the two balances; -1 leaves a balance out of the request.
    Ref<UserCurrencySyncContract> generateUserBalanceSyncData(double hard = -1, double soft = -1);
};

} // namespace skyrowan
