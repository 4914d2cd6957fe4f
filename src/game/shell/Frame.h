#pragma once

#include "engine/core/EventDispatcher.h"
#include "game/shell/UserModel.h"
#include "game/shell/sound/ISoundPlayer.h"

namespace skyrowan {

/// Holds the application, the player's social profile and the sound player; the social connector is the context's
/// `SocialFront`.
class Frame {
public:
    static constexpr auto SOCIAL_INITIALIZED = EventName{"Frame::SOCIAL_INITIALIZED"};

    Frame() = delete;

    static Object* application();
    static void setApplication(Object* application);
    static bool localTest();
    static void setLocalTest(bool on);
    static const Ref<UserModel>& userModel();
    /// The game's sound player, made when first asked: the native one, or with the channel player's variant on the
    /// asset store's `SoundCollection`.
    static ISoundPlayer& soundsCollection();
    /// The channel player's variant, which tests, the bots and the console switch on. It is the process's, as the
    /// other variants are, and takes effect when a game first asks for its player (see `replaceSoundsCollection`).
    static void setSoundCollectionOn(bool on);
    static bool isSoundCollectionOn() { return _soundCollectionOn; }
    /// Stops what the game's player plays and lets it go, so that the next sound makes the player that the variant
    /// now asks for.
    static void replaceSoundsCollection();
    static EventDispatcher& eventDispatcher();

    /// A friend who plays, or one of the game settings' "permanentFriends".
    static Ref<UserModel> getFriendBySID(const std::string& socialId);
    static Ref<UserModel> getFriendAllBySID(const std::string& socialId);

private:
    static inline bool _soundCollectionOn = false;
};

} // namespace skyrowan
