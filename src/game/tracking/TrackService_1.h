#pragma once

#include "engine/core/Value.h"

#include <string>

namespace skyrowan {

/// Tracks the events of the game.
// TODO(tracking): everything.
class TrackService_1 : public Object {
public:
    void match(int /*level*/, int /*number*/) {}
    void popupActivity(const std::string& /*dialog*/, const std::string& /*action*/) {}
    void onResumedFromLocalNotification(const Value&) {}
    void trackNotificationsRestriction(const std::string&, const std::string&, const std::string&) {}
    void onBalanceUpdated(double /*oldBalance*/, double /*newBalance*/) {}
    void trackDriverInfo(const std::string& /*driver*/, bool /*isHardware*/) {}
    void anotherActiveSession(int /*level*/) {}
    void levelsListIsIncorrect(int /*level*/) {}
    void pleaseTryAgainLater(int /*level*/) {}
};

} // namespace skyrowan
