#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

class Event;

/// Credits the payments that a browser's social network reports, closes the coin bank and tells the player the
/// result. The phone's connectors report none, so it waits unheard there.
class PaymentHandler {
public:
    static constexpr auto PAYMENT_COMPLETED_STATUS = "completed";
    static constexpr auto PAYMENT_INITIATED_STATUS = "initiated";
    static constexpr int NO_COINS_TYPE = 999;

    PaymentHandler() = delete;

    /// Listens on the current social connector; again is harmless.
    static void init();
    static void buySuccess(const Value& payment);

private:
    static void onInitialized(const Value& payment);
    static void showResult(const std::string& status, const Value& type);
};

} // namespace skyrowan
