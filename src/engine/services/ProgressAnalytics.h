#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

/// The analytics service that follows levels, purchases and payments. Any call may throw.
class ProgressAnalytics : public Object {
public:
    using Text = std::string_view;

    static Ref<ProgressAnalytics> createLocal();

    virtual void init(Text applicationKey, Text secretKey) = 0;
    virtual void setUserId(Text userId) = 0;
    virtual void setCurrentLevel(int level) = 0;
    virtual void startSession() = 0;
    virtual void endSession() = 0;
    /// The parameters are a map of numbers and texts.
    virtual void customEvent(Text name, const Value& parameters) = 0;
    virtual void levelUp(int level, const Value& resources) = 0;
    virtual void inAppPurchase(Text id, Text type, int amount, int price, Text currency) = 0;
    virtual void realPayment(Text transactionId, double price, Text product, Text currencyCode) = 0;
    virtual void socialNetworkConnect() = 0;
    virtual void socialNetworkPost(Text reason) = 0;
};

} // namespace skyrowan
