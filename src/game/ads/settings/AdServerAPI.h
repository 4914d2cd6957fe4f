#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

#include <optional>
#include <string>

namespace skyrowan {

/// The client of the ad settings service: one GET with the player's id and level, answered with JSON.
class AdServerAPI : public Object {
public:
    /// Takes the parsed reply.
    using SuccessCallback = Callback<const Value&>;
    /// Takes "ioError" or "securityError", or nothing when the client is not ready.
    using ErrorCallback = Callback<const Value&>;

    /// Takes "url" and "type"; ready only when both are present and not null.
    void setup(const Value& config);
    void update(const std::string& userId, int level, SuccessCallback onSuccess, ErrorCallback onError = {});
    bool isReady() const { return _isReady; }

private:
    std::string _url;
    std::string _type;
    bool _isReady = false;
};

} // namespace skyrowan
