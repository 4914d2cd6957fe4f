/*
 * Answers questions about past payments from the player's statistics, which are read again at
 * every call. The lookups by index go through one sorted read, so an index means the same payment
 * in all of them, and a missing payment becomes a sentinel value instead of an error.
 */
#include "game/player/PaymentConditionsHelper.h"

#include "engine/core/Numbers.h"
#include "game/player/PlayerStatData.h"
#include "game/player/PlayerStats.h"
#include "game/player/contracts/PaymentRecord.h"
#include "game/session/Context.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace skyrowan {

namespace {

constexpr double SECONDS_PER_DAY = 86400;

} // namespace

Value PaymentConditionsHelper::getPaymentHistory() {
    const auto stats = context().get<PlayerStats>().getPlayerStatsData();
    if (!stats) {
        return nullptr;
    }
    const Value counts = Value::map();
    for (const auto& [productId, count] : stats->boughtCurrencyItemsCount) {
        counts.set(productId, count);
    }
    return counts;
}

int PaymentConditionsHelper::getPaymentHistoryLength() {
    const auto stats = context().get<PlayerStats>().getPlayerStatsData();
    return stats ? static_cast<int>(stats->paymentHistory.size()) : 0;
}

Ref<PaymentRecord> PaymentConditionsHelper::getPaymentHistoryItem(unsigned index) {
    const auto stats = context().get<PlayerStats>().getPlayerStatsData();
    if (!stats || index >= stats->paymentHistory.size()) {
        return nullptr;
    }
    // Payments with equal timestamps keep their stored order, so an index names the same one at
    // each call. Only this reader's copy is sorted; nothing is saved back.
    std::ranges::stable_sort(stats->paymentHistory, PaymentRecord::compareByTimestamp);
    return stats->paymentHistory[index];
}

std::string PaymentConditionsHelper::getBoughtPackId(unsigned index) {
    const auto payment = getPaymentHistoryItem(index);
    return payment ? payment->packId : "";
}

double PaymentConditionsHelper::getPaymentDate(unsigned index) {
    const auto payment = getPaymentHistoryItem(index);
    return payment ? payment->timestamp : -1;
}

int PaymentConditionsHelper::getPaymentDateGap(unsigned index) {
    const auto first = getPaymentHistoryItem(index);
    const auto next = getPaymentHistoryItem(index + 1);
    if (!first || !next) {
        return std::numeric_limits<int>::max();
    }
    // The fraction is dropped: 216000 seconds apart are 2.5 days and give 2, and 86399 seconds
    // give 0.
    return toInt32(std::trunc((next->timestamp - first->timestamp) / SECONDS_PER_DAY));
}

} // namespace skyrowan
