#pragma once

#include "game/shell/social/Social.h"

#include <vector>

namespace skyrowan {

/// Stands in for the browser's social network where it takes payments: its carrier price points and its payment
/// events, which tests, the gallery and the console script. The phone has no such network.
class WebPaymentsStandIn : public Social {
public:
    /// What `buyItem` was asked, one map a purchase.
    std::vector<Value> purchases;

    void buyItem(Text type, const Value& item, Text product = "", int quantity = 1, Text pricepointId = "") override {
        purchases.push_back(Value::map({{"type", type},
                                        {"item", item},
                                        {"product", product},
                                        {"quantity", quantity},
                                        {"pricepoint", pricepointId}}));
    }

    /// Answers as the page does with its price points.
    void loadPricepoints(const Value& info) {
        mobilePaymentsInfo = info;
        dispatch(SocialEvents::MOBILE_PRICEPOINTS_LOADED);
    }

    /// A payment with its type, coins, status and perhaps spins and soft currency.
    void reportPayment(const Value& payment, bool isAsync = false) {
        dispatch(isAsync ? SocialEvents::PAYMENT_ASYNC_SUCCESS : SocialEvents::PAYMENT_SUCCESS, payment);
    }
    void reportStarted(const Value& payment) { dispatch(SocialEvents::PAYMENT_ASYNC_INITIALIZED, payment); }
    void reportFailure() { dispatch(SocialEvents::PAYMENT_FAIL); }
};

} // namespace skyrowan
