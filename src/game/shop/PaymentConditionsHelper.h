#pragma once

#include <string>

namespace skyrowan {

/// Answers the condition language's questions about the player's payments, oldest first.
class PaymentConditionsHelper {
public:
    PaymentConditionsHelper() = delete;

    /// "" when there is none.
    static std::string getBoughtPackId(unsigned index);
    /// In seconds; -1 when there is none.
    static double getPaymentDate(unsigned index = 0);
    /// Whole days to the next payment; the largest int when either is missing.
    static int getPaymentDateGap(unsigned index = 0);
};

} // namespace skyrowan
