#pragma once

#include "foundation/records/Record.h"

#include <string>

namespace skyrowan {

/// One payment group: when a player belongs to it, and what that changes.
class PaymentGroupConfig : public Record<PaymentGroupConfig> {
public:
    static void describe(Members<PaymentGroupConfig>& members) {
        members.field("groupId", &PaymentGroupConfig::groupId);
        members.field("enabled", &PaymentGroupConfig::enabled);
        members.field("priority", &PaymentGroupConfig::priority);
        members.field("conditions", &PaymentGroupConfig::conditions);
        members.field("playOnBoosterId", &PaymentGroupConfig::playOnBoosterId);
        members.field("bankType", &PaymentGroupConfig::bankType);
        members.field("offerUserType", &PaymentGroupConfig::offerUserType);
        members.field("playOnNotice", &PaymentGroupConfig::playOnNotice);
    }
    /// The higher priority first.
    static bool sortByPriority(const PaymentGroupConfig* a, const PaymentGroupConfig* b) {
        return a->priority > b->priority;
    }

    std::string groupId = "Default";
    bool enabled = true;
    int priority = 0;
    /// Absent never holds; null or empty always does.
    Value conditions;
    /// The continue booster that a level offers when the moves run out; 2 is the plain extra moves.
    int playOnBoosterId = 0;
    int bankType = 0;
    /// Replaces "pay" or "free" in the offer rules when not empty.
    std::string offerUserType;
    /// Any value; true shows the discounted wording of the level-failed dialog.
    Value playOnNotice = false;
};

} // namespace skyrowan
