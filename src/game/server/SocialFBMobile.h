#pragma once

#include "game/server/Social.h"
#include "game/session/SocialEvents.h"

namespace skyrowan {

/// The connector of the phone's social network.
// TODO(server): everything.
class SocialFBMobile : public Social {
public:
    static void setup(const std::string& /*appId*/) {}
    static void activateApp() {}
    static bool isReady() { return false; }
    /// The network's own event for a finished tutorial.
    static void trackTutorialComplete() {}
    static bool hasOpenedSession() { return false; }
    static void logout(Callback<> onDone) { onDone(); }
    void startSession() { dispatch(SocialEvents::LOGIN_FAILED); }
};

} // namespace skyrowan
