#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// The one entry of every game request.
// TODO(server): everything.
class ServerAPI {
public:
    static void updateBalance(double /*balance*/, double /*delta*/, const Callback<Value>& done) {
        done(Value::map({{"success", true}}));
    }
    static void updateSoftBalance(double /*balance*/, double /*delta*/, const Callback<Value>& done) {
        done(Value::map({{"success", true}}));
    }
    static void updateHardAndSoftBalance(double /*hcBalance*/, double /*hcDelta*/, double /*scBalance*/,
                                         double /*scDelta*/, const Callback<Value>& done) {
        done(Value::map({{"success", true}}));
    }
};

} // namespace skyrowan
