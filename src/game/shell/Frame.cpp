/*
 * Holds the parts that the shell shares in one `FrameParts` record of the game's context. The
 * profile, the sound player and the event bus are made at the first request and handed out again
 * after that, while the application and the test switch are simply stored. Friends are looked up
 * by their external id in the social connector's lists.
 */
#include "game/shell/Frame.h"
#include "game/session/Context.h"

#include "foundation/config/Config.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/sound/AndroidSoundPlayer.h"
#include "game/shell/sound/SoundCollection.h"

#include <algorithm>

namespace skyrowan {
namespace {

/// The application, the local test switch, the player's profile, the sound player and the frame's bus of the game in
/// play; the last three are made when first asked.
struct FrameParts {
    // Held weakly: storing the application here does not keep it alive, so its owner must.
    Weak<Object> application;
    bool localTest = false;
    Ref<UserModel> profile;
    Ref<ISoundPlayer> sounds;
    Ref<EventDispatcher> dispatcher;
};

FrameParts& frameParts() {
    return context().one<FrameParts>();
}

Ref<UserModel> findProfile(const std::vector<Ref<UserModel>>& profiles, const std::string& socialId) {
    // With duplicate ids the first profile in the list wins; with no match the result is null.
    const auto found = std::ranges::find(profiles, socialId, &UserModel::ExternalID);
    return found == profiles.end() ? nullptr : *found;
}

} // namespace

const Ref<UserModel>& Frame::userModel() {
    Ref<UserModel>& profile = frameParts().profile;
    if (!profile) {
        profile = make<UserModel>();
    }
    return profile;
}

ISoundPlayer& Frame::soundsCollection() {
    Ref<ISoundPlayer>& player = frameParts().sounds;
    if (!player) {
        // The explicit conversion gives both branches a common type, which the two player classes
        // lack by themselves.
        player = _soundCollectionOn ? Ref<ISoundPlayer>(make<SoundCollection>()) : make<AndroidSoundPlayer>();
    }
    return *player;
}

void Frame::setSoundCollectionOn(bool on) {
    _soundCollectionOn = on;
}

void Frame::replaceSoundsCollection() {
    // The field is emptied before `clear` runs, and the local reference keeps the player alive
    // until it has finished. If no player was made, none is created just to be stopped.
    if (const Ref<ISoundPlayer> player = std::exchange(frameParts().sounds, nullptr)) {
        player->clear();
    }
}

EventDispatcher& Frame::eventDispatcher() {
    Ref<EventDispatcher>& dispatcher = frameParts().dispatcher;
    if (!dispatcher) {
        dispatcher = make<EventDispatcher>();
    }
    return *dispatcher;
}

Ref<UserModel> Frame::getFriendBySID(const std::string& socialId) {
    Ref<UserModel> profile = findProfile(context().get<SocialFront>().connector()->friends, socialId);
    if (!profile &&
        std::ranges::count(Config::getGameSettingsConfig("permanentFriends").items(), Value(socialId)) > 0) {
        // A permanent friend missing from the connector's list gets a new profile with only the id
        // filled in. It is not stored, so each such call returns a separate object.
        profile = make<UserModel>();
        profile->ExternalID = socialId;
    }
    return profile;
}

Ref<UserModel> Frame::getFriendAllBySID(const std::string& socialId) {
    return findProfile(context().get<SocialFront>().connector()->friendsAll, socialId);
}

Object* Frame::application() {
    return frameParts().application;
}

void Frame::setApplication(Object* application) {
    frameParts().application = application;
}

bool Frame::localTest() {
    return frameParts().localTest;
}

void Frame::setLocalTest(bool on) {
    frameParts().localTest = on;
}

} // namespace skyrowan
