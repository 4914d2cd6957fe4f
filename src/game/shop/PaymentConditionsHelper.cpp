#include "game/shop/PaymentConditionsHelper.h"

#include "engine/core/Numbers.h"
#include "game/player/contracts/PaymentRecord.h"
#include "game/shop/BillingManager.h"

#include <cmath>
#include <limits>

namespace skyrowan {

namespace {

constexpr double SECONDS_PER_DAY = 86400;

} // namespace

std::string PaymentConditionsHelper::getBoughtPackId(unsigned index) {
    const auto payment = BillingManager::getPaymentHistoryItem(index);
    return payment ? payment->packId : "";
}

double PaymentConditionsHelper::getPaymentDate(unsigned index) {
    const auto payment = BillingManager::getPaymentHistoryItem(index);
    return payment ? payment->timestamp : -1;
}

int PaymentConditionsHelper::getPaymentDateGap(unsigned index) {
    const auto first = BillingManager::getPaymentHistoryItem(index);
    const auto next = BillingManager::getPaymentHistoryItem(index + 1);
    if (!first || !next) {
        return std::numeric_limits<int>::max();
    }
    // Truncated, so a part of a day does not count: 129600 seconds are 1.5 days and give 1.
    return toInt32(std::trunc((next->timestamp - first->timestamp) / SECONDS_PER_DAY));
}

} // namespace skyrowan
