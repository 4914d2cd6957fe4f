#pragma once

#include "engine/core/EventDispatcher.h"
#include "game/shell/UserModel.h"
#include "game/shell/social/Social.h"
#include "game/shell/sound/ISoundPlayer.h"

namespace skyrowan {

/// Holds the application, the social connector, the player's social profile and the sound player.
class Frame {
public:
    static constexpr auto SOCIAL_INITIALIZED = EventName{"Frame::SOCIAL_INITIALIZED"};

    Frame() = delete;

    static Object* application();
    static void setApplication(Object* application);
    static const Ref<Social>& social();
    static void setSocial(Ref<Social> connector);
    static bool localTest();
    static void setLocalTest(bool on);
    static const Ref<UserModel>& userModel();
    static ISoundPlayer& soundsCollection();
    static EventDispatcher& eventDispatcher();

    /// A friend who plays, or one of the game settings' "permanentFriends".
    static Ref<UserModel> getFriendBySID(const std::string& socialId);
    static Ref<UserModel> getFriendAllBySID(const std::string& socialId);

private:
};

} // namespace skyrowan
