#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

#include <string>

namespace skyrowan {

class PromotionResponseContract;

/// The client of the promotion service: one GET with the player, the level and the dates of install and payment.
class PromotionServerAPI : public Object {
public:
    using SuccessCallback = Callback<PromotionResponseContract*>;
    /// Takes "ioError" or "securityError", or nothing when the client is not ready.
    using ErrorCallback = Callback<const Value&>;

    /// Takes "url" and "type"; ready only with both.
    void setup(const Value& config);
    bool isReady() const { return _isReady; }

    /// A last payment date of 0 or less is left out. A body that is no JSON calls nobody.
    void update(const std::string& userId, int level, const std::string& type, double installDate,
                double lastPaymentDate, SuccessCallback onSuccess, ErrorCallback onError = {});

private:
    std::string _url;
    std::string _defaultType;
    bool _isReady = false;
};

} // namespace skyrowan
