#pragma once

#include "engine/core/Value.h"

#include <string_view>

namespace skyrowan {

/// What the application's fronts and the player's model report of themselves. Tracking answers it; until it does,
/// these harmless answers stand, and nothing is reported.
class Tracking {
public:
    virtual ~Tracking() = default;

    /// Tracking's answer, or the harmless one.
    static Tracking& get() { return _answer ? *_answer : harmless(); }
    static void answerWith(Tracking* answer) { _answer = answer; }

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

private:
    static Tracking& harmless() {
        static Tracking answer;
        return answer;
    }

    static inline Tracking* _answer = nullptr;
};

} // namespace skyrowan
