#pragma once

#include "engine/core/Value.h"
#include "game/session/Service.h"

#include <string_view>

namespace skyrowan {

/// What the application's fronts and the player's model report of themselves. Tracking answers it; in a context not
/// given its answer, these harmless answers stand, and nothing is reported.
class Tracking : public Service {
public:
    virtual ~Tracking() = default;

    /// The first screen took touches, that many seconds after the launch.
    virtual void trackCompleteLoad(double /*seconds*/) {}
    virtual void trackDriverInfo(std::string_view /*driver*/, bool /*isHardware*/) {}
    /// The device is one on which local notifications are switched off.
    virtual void trackNotificationsRestriction(std::string_view /*deviceName*/, std::string_view /*deviceModel*/,
                                               std::string_view /*restrictionTag*/) {}
    virtual void onResumedFromLocalNotification(const Value& /*properties*/) {}
    virtual void onBalanceUpdated(double /*oldBalance*/, double /*newBalance*/) {}
    /// Unlimited lives were switched on while that level was being played or was the last one open.
    virtual void unlimLivesEnabled(unsigned /*level*/) {}
};

} // namespace skyrowan
