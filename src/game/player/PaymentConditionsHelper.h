#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

#include <string>

namespace skyrowan {

class PaymentRecord;

/// Reads the player's payments, oldest first, as the condition language asks of them.
class PaymentConditionsHelper {
public:
    PaymentConditionsHelper() = delete;

    /// The count of each product bought, by product id; null without the player's statistics.
    static Value getPaymentHistory();
    static int getPaymentHistoryLength();
    /// 0 is the oldest.
    static Ref<PaymentRecord> getPaymentHistoryItem(unsigned index);

    /// "" when there is none.
    static std::string getBoughtPackId(unsigned index);
    /// In seconds; -1 when there is none.
    static double getPaymentDate(unsigned index = 0);
    /// Whole days to the next payment; the largest int when either is missing.
    static int getPaymentDateGap(unsigned index = 0);
};

} // namespace skyrowan
