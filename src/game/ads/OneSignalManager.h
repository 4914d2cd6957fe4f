#pragma once

#include "engine/core/Callback.h"
#include <string>

namespace skyrowan {

/// Registers for push notifications and tags the player.
// TODO(ads): everything.
class OneSignalManager {
public:
    static void tagLevelComplete(const std::string& /*tag*/, int /*level*/) {}
    static void setup() {}
    static void tagPayMode(bool) {}
    static void tagDailyStartSession(int) {}
    static void tagAppVersion(const std::string&) {}
    static void tagLevelFailed(int /*lossesInARow*/) {}
    static void startRealm(int /*minutesLeft*/) {}
    static void setTestTag(const std::string& /*tag*/, const std::string& /*value*/) {}
};

} // namespace skyrowan
