#pragma once

#include <limits>
#include <string>

namespace skyrowan {

/// Tells of the player's payments, oldest first.
// TODO(shop): everything.
class PaymentConditionsHelper {
public:
    static std::string getBoughtPackId(int /*index*/) { return {}; }
    static double getPaymentDate(int /*index*/) { return -1; }
    static int getPaymentDateGap(int /*index*/) { return std::numeric_limits<int>::max(); }
};

} // namespace skyrowan
