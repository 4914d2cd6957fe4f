#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

class TrackParams;

/// Turns records into the calls of the progress analytics service.
class DevToDevWrapper : public Object {
public:
    using Text = std::string_view;

    void construct(Text userId, int level, Text applicationKey, Text secretKey);

    void sendCustomEvent(const TrackParams& record);
    void realPayment(Text productKey, double price, Text name, Text currencyCode);
    void levelUp(int level, const Value& resources);
    void inAppPurchase(Text id, Text type, int amount, int price, Text currency, int level, int mainLevel);
    void connectionToFacebook();
    void socialNetworkPost(Text reason);
    void endSession();

private:
    /// Tries until the service takes it.
    void setCurrentLevel(int level);

    int _level = 0;
};

} // namespace skyrowan
