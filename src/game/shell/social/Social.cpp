/*
 * Holds the friend lists of the logged-in player and turns a network's answers into UserModel
 * objects. Derived connectors hand their answers to the protected readers: readPlayerProfile fills
 * an existing model in place, while takePlayingFriends has profileOf make a new model for each
 * friend and files it in the public lists. resetData empties those lists between players.
 */
#include "game/shell/social/Social.h"

#include "game/session/DebugSwitches.h"
#include "game/shell/UserModel.h"

namespace skyrowan {

void Social::resetData() {
    mobilePaymentsInfo = nullptr;
    friendsSids.clear();
    friendsAppSids.clear();
    friends.clear();
    friendsAll.clear();
    friendsNotApp.clear();
    friendsFilter.clear();
    paymentsList = Value::map();
    isFriendsLoaded = false;
    _userSocialId.clear();
}

void Social::inviteFriend(Text friendsSids, Text, Text, bool) {
    // As the network's request dialog, sent at once to everyone named.
    if (DebugSwitches::isTestFriends() && !friendsSids.empty()) {
        // The event carries the ids as the one string the caller gave, not split into a list.
        dispatch(SocialEvents::FRIENDS_INVITE_SUCCESS, Value(friendsSids));
    }
}

Ref<UserModel> Social::profileOf(const Value& entry, std::string_view bigPhotoKey) {
    const auto profile = make<UserModel>();
    profile->LastName = entry["last_name"].toString();
    profile->FirstName = entry["first_name"].toString();
    profile->ExternalID = entry["id"].toString();
    // Without a picture map the photo fields stay as make left them. With the default key "url"
    // the small and the big photo get the same address.
    if (const Value picture = entry["picture"]["data"]; picture.isMap()) {
        profile->setPhoto(picture["url"].toString());
        profile->setPhotoBig(picture[bigPhotoKey].toString());
        profile->isDefaultPhoto = picture["is_silhouette"].toBool();
    }
    return profile;
}

void Social::readPlayerProfile(UserModel& player, const Value& profile, std::string_view bigPhotoKey) {
    player.FirstName = profile["first_name"].toString();
    player.locale = profile["locale"].toString();
    player.LastName = profile["last_name"].toString();
    if (const Value picture = profile["picture"]["data"]; picture.isMap()) {
        player.setPhoto(picture["url"].toString());
        player.setPhotoBig(picture[bigPhotoKey].toString());
        player.isDefaultPhoto = picture["is_silhouette"].toBool();
    }
    player.currency = profile["currency"];
    // Each key is paired with the field it fills. A key the answer lacks leaves the field's
    // earlier value, whereas the names, locale and currency above are overwritten on each call.
    for (const auto& [key, field] : {std::pair{"email", &player.email}, std::pair{"birthday", &player.Birthday},
                                     std::pair{"gender", &player.Sex}}) {
        if (profile.has(key)) {
            *field = profile[key].toString();
        }
    }
    if (profile.has("devices")) {
        player.devices = profile["devices"];
    }
}

void Social::takePlayingFriends(const Value& friendsData, std::string_view bigPhotoKey) {
    // Only this list starts afresh; the other three are added to. With two players known and three
    // in the new list, friendsSids ends with three ids but friendsAppSids with five, so call
    // resetData before reading the same friends again.
    friendsSids.clear();
    for (const Value& entry : friendsData.items()) {
        // An entry that is no map, or an empty one, has no id to file, so it adds to none of the
        // lists.
        if (!entry.isMap() || entry.size() == 0) {
            continue;
        }
        const Ref<UserModel> profile = profileOf(entry, bigPhotoKey);
        friendsSids.push_back(profile->ExternalID);
        friends.push_back(profile);
        friendsAll.push_back(profile);
        friendsAppSids.push_back(profile->ExternalID);
    }
}

} // namespace skyrowan
