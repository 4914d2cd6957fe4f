#pragma once

#include "game/server/Social.h"
#include "game/shell/UserModel.h"
#include "game/shell/sound/AndroidSoundPlayer.h"
#include <string>

namespace skyrowan {

/// Holds the application, the social connector and the player's social profile.
// TODO(shell): everything but the switch.
class Frame {
public:
    static bool localTest() { return _localTest; }
    static void setLocalTest(bool on) { _localTest = on; }
    static Ref<Social> social() { return nullptr; }
    static ISoundPlayer& soundsCollection() {
        static const Ref<ISoundPlayer> player = make<AndroidSoundPlayer>();
        return *player;
    }
    static const Ref<UserModel>& userModel() {
        static const auto profile = make<UserModel>();
        return profile;
    }
    static Ref<UserModel> getFriendBySID(const std::string& /*sid*/) { return nullptr; }

private:
    static inline bool _localTest = false;
};

} // namespace skyrowan
