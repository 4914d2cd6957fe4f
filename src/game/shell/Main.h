#pragma once

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "foundation/time/TimeUtil.h"
#include "game/player/AppUserModel.h"

namespace skyrowan {

/// The application object.
// TODO(shell): everything; the server clock is the device's until then.
class Main : public Object {
public:
    static bool configsReady() { return _configsReady; }
    static void setConfigsReady(bool ready) { _configsReady = ready; }
    static const Ref<AppUserModel>& userModel() {
        static const auto model = make<AppUserModel>();
        return model;
    }
    static double serverTime() { return TimeUtil::getCurrentTimestampSec(); }
    static void setServerTime(double /*seconds*/) {}
    static void updateUser(const Value& /*reply*/) {}
    static void updateStartGameData(const Value& /*reply*/) {}

private:
    static inline bool _configsReady = false;
};

} // namespace skyrowan
