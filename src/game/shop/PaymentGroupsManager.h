#pragma once

#include "engine/core/Scope.h"
#include "game/shop/billing/PaymentGroupConfig.h"

#include <string>
#include <vector>

namespace skyrowan {

/// Puts the player into a payment group by conditions on the player and the payments, and again after each purchase.
class PaymentGroupsManager : public Object {
public:
    static constexpr auto DEFAULT_GROUP_ID = "Default";

    void construct();

    /// By priority, the highest first.
    const std::vector<Ref<PaymentGroupConfig>>& configs();
    const std::string& currentGroupId();
    const PaymentGroupConfig& currentGroupConfig();
    /// Chooses again; a group once chosen stays while none qualifies.
    void updateCurrentGroupId();

private:
    static bool qualifies(const PaymentGroupConfig& group);

    std::optional<std::vector<Ref<PaymentGroupConfig>>> _configs;
    Ref<PaymentGroupConfig> _current;
    Scope _scope;
};

} // namespace skyrowan
