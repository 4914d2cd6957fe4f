#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

#include <string>

namespace skyrowan {

/// The client of the offer settings service: one GET with the player, the level and the offer kind.
class OfferServerAPI : public Object {
public:
    /// Takes the parsed reply.
    using SuccessCallback = Callback<const Value&>;
    /// Takes "ioError" or "securityError", or nothing when the client is not ready.
    using ErrorCallback = Callback<const Value&>;

    /// Takes "url" and "type" of the provider's configuration.
    void setup(const Value& config);
    bool isReady() const { return _isReady; }
    const std::string& url() const { return _url; }

    /// A body that is not JSON fails as the transport would.
    void update(const std::string& userId, int lul, const std::string& offerType, SuccessCallback onSuccess,
                ErrorCallback onError = {});

private:
    std::string _url;
    std::string _defaultType;
    bool _isReady = false;
};

} // namespace skyrowan
