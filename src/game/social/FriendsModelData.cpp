/*
 * Keeps one list of the player's friends for the process, merges server replies into it and
 * answers queries over it. A reply first drops friends that belong to another social id, then
 * updates known friends in place or adds new ones, then joins the stored unlock helpers, and last
 * dispatches GAME_FRIENDS_RECEIVED. The queries return new vectors that mostly hold references to
 * the same friend objects, so a change made through such a result shows in the list too. An entry
 * may be null or have no profile, and the lookups skip it.
 */
#include "game/social/FriendsModelData.h"

#include "engine/core/Digest.h"
#include "foundation/utils/Mathf.h"
#include "game/player/AppUserModel.h"
#include "game/player/HelpingFriends.h"
#include "game/player/MergeManager.h"
#include "game/player/helpers/UnlockHelper.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/shell/social/Social.h"
#include "game/shell/social/SocialFront.h"

#include <fmt/format.h>

#include <algorithm>

namespace skyrowan {
namespace {

/// The friends of the player of the game in play, whose they are, and whether the list listens for changes.
struct FriendsList {
    FriendsModelData::Friends list;
    /// The social id that the list belongs to.
    std::string owner;
    // Set by the first setup(), so that a repeated call does not add the listener twice.
    bool isListening = false;
};

// The state lives in the context rather than in a static variable, and the functions here reach it
// through this one call.
FriendsList& friendsList() {
    return context().one<FriendsList>();
}

/// The test profiles' two pictures, which come with the game.
constexpr const char* DEFAULT_SILHOUETTE = "avatarDefault";
constexpr const char* SAMPLE_PHOTO = "avatarSample";

// An absent list counts as one that holds nothing, so callers need not tell "never set" from
// "empty".
bool contains(const std::optional<std::vector<int>>& numbers, int number) {
    return numbers && std::ranges::count(*numbers, number) > 0;
}

// Joins two lists without repeating a number and keeps the order of what is there: {1, 2} joined
// by {2, 3} becomes {1, 2, 3}. An absent target takes the whole of `from` as it is.
void appendMissing(std::optional<std::vector<int>>& into, const std::vector<int>& from) {
    if (!into) {
        into = from;
        return;
    }
    for (int number : from) {
        if (!contains(into, number)) {
            into->push_back(number);
        }
    }
}

// Tolerates a null friend and one without a profile; neither matches any id.
bool isFriendOf(const FriendModel* one, const std::string& sid) {
    return one && one->user && one->user->ExternalID == sid;
}

void announce() {
    context().bus().dispatch(GameEvents::GAME_FRIENDS_RECEIVED);
}

// A known friend is updated in place from a temporary model without a profile, so references to
// the friend held elsewhere stay good and see the new data. An unknown one joins only if its
// social profile can be found; otherwise its data is dropped until a later reply brings it again.
void mergeFriend(const std::string& sid, const Value& data) {
    if (const Ref<FriendModel> known = FriendsModelData::getFriendBySid(sid)) {
        const auto incoming = make<FriendModel>(nullptr, data);
        known->update(incoming.get());
        return;
    }
    if (!context().get<SocialFront>().connector()) {
        return;
    }
    if (Ref<UserModel> profile = Frame::getFriendBySID(sid)) {
        FriendsModelData::list().push_back(make<FriendModel>(std::move(profile), data));
    }
}

// Keeps the order of the list and passes over null entries, so the predicate can take its friend
// by reference.
FriendsModelData::Friends friendsWhere(auto&& isChosen) {
    FriendsModelData::Friends chosen;
    for (const Ref<FriendModel>& one : FriendsModelData::list()) {
        if (one && isChosen(*one)) {
            chosen.push_back(one);
        }
    }
    return chosen;
}

// Copies the player's level results into a fresh friend model, so that the ranking can treat the
// player like anyone else. The model is made anew on each call and does not join the list.
Ref<FriendModel> playerAsFriend() {
    const Ref<FriendModel> me = make<FriendModel>(Frame::userModel());
    FriendModel::History history;
    const History playerHistory = Main::userModel()->history();
    for (const Ref<HistoryItemContract>& entry : playerHistory ? playerHistory->entries() : LevelHistory::Entries{}) {
        if (entry) {
            const auto item = make<FriendHistoryItem>();
            item->level = entry->level();
            item->scores = entry->scores();
            history.push_back(item);
        }
    }
    me->history = history;
    return me;
}

} // namespace

void FriendsModelData::setup() {
    if (friendsList().isListening) {
        return;
    }
    friendsList().isListening = true;
    context().bus().addEventListener(GameEvents::SOCIAL_ID_CHANGED,
                                     callback(&FriendsModelData::forgetOtherPlayersFriends));
}

// Announces only when friends were really dropped; a new id over an empty list changes the owner
// silently.
void FriendsModelData::forgetOtherPlayersFriends() {
    const std::string& socialId = MergeManager::userSocialId();
    if (socialId == friendsList().owner) {
        return;
    }
    // Noted before the early return: the friends merged from now on count as this id's, and the
    // next call must not clear them.
    friendsList().owner = socialId;
    if (friendsList().list.empty()) {
        return;
    }
    friendsList().list.clear();
    announce();
}

void FriendsModelData::update(const Value& data) {
    if (data["success"] != Value(true)) {
        return;
    }
    // Has to come before the merge. Otherwise the new player's friends would join the former
    // player's, and the next check would drop them all together.
    forgetOtherPlayersFriends();
    if (const Value friends = data["friends"]; friends.isMap()) {
        for (const auto& [sid, friendData] : friends.members()) {
            mergeFriend(std::string(sid), friendData);
        }
    }
    // Comes after the merge because helpers are matched against friends already in the list; one
    // who arrives with this very reply gets the stored gates at once.
    mergeStoredHelpers();
    announce();
}

// Matches by social id and adds only what is missing, so running it again changes nothing. A
// helper who is not in the list is passed over, not added as a friend.
void FriendsModelData::mergeStoredHelpers() {
    for (const Ref<UnlockHelper>& helper : context().get<HelpingFriends>().getHelpersList()) {
        if (!helper || helper->sid.empty()) {
            continue;
        }
        for (const Ref<FriendModel>& one : friendsList().list) {
            if (isFriendOf(one.get(), helper->sid)) {
                appendMissing(one->episodes, helper->episodes);
                appendMissing(one->levels, helper->levels);
            }
        }
    }
}

Ref<FriendModel> FriendsModelData::getFriendBySid(const std::string& sid) {
    const auto found =
        std::ranges::find_if(friendsList().list, [&](const auto& one) { return isFriendOf(one.get(), sid); });
    return found == friendsList().list.end() ? nullptr : *found;
}

// The episode decides alone whenever it is given: (2, 40) looks at episode 2 only, even if nobody
// helped there, while (-1, 40) looks at level 40. With both defaults the result is empty.
FriendsModelData::Friends FriendsModelData::getUnlockHelpers(int episodeId, int levelId) {
    return friendsWhere([=](const FriendModel& one) {
        return episodeId >= 0 ? contains(one.episodes, episodeId) : levelId > 0 && contains(one.levels, levelId);
    });
}

FriendsModelData::Friends FriendsModelData::getEpisodeHelpers(int episodeId) {
    return friendsWhere([=](const FriendModel& one) { return contains(one.episodes, episodeId); });
}

FriendsModelData::Friends FriendsModelData::getLevelHelpers(int levelId) {
    return friendsWhere([=](const FriendModel& one) { return contains(one.levels, levelId); });
}

// Takes all social friends, less those whose ids are among the app's users and those marked as
// invited. The models are made for the result and are not part of the list; without a social
// connector there are none.
FriendsModelData::Friends FriendsModelData::getFriendsToInvite() {
    Friends invitable;
    Social* social = context().get<SocialFront>().connector();
    if (!social) {
        return invitable;
    }
    for (const Ref<UserModel>& profile : social->friendsAll) {
        if (profile && std::ranges::count(social->friendsAppSids, profile->ExternalID) == 0 && !profile->invited) {
            invitable.push_back(make<FriendModel>(profile));
        }
    }
    return invitable;
}

FriendsModelData::Friends FriendsModelData::getSortedFriends(int levelId, bool withMe) {
    std::vector<std::pair<Ref<FriendModel>, double>> ranked;
    if (withMe) {
        if (const auto result = Main::userModel()->getLevelFromHistory(levelId, Realms::REGULAR)) {
            ranked.emplace_back(playerAsFriend(), result->scores());
        }
    }
    for (const Ref<FriendModel>& one : friendsList().list) {
        // For level 10 a friend needs a last level of 12 or more, since 11 is not greater than 10
        // + 1. A friend who passes but has no result on the level itself ranks with 0.
        if (one && one->history && one->getLastLevelId() > levelId + 1) {
            const FriendHistoryItem* result = one->getLevelById(levelId);
            ranked.emplace_back(one, result ? result->scores : 0);
        }
    }
    // The player was put in first, and a stable sort leaves equal scores in their order, so the
    // player stands ahead of friends with the same score.
    std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) { return a.second > b.second; });
    Friends sorted;
    for (const auto& [one, score] : ranked) {
        sorted.push_back(one);
    }
    return sorted;
}

// Stops at MAX_NUM_AVATAR pictures, so the friends who come first in the list win.
std::vector<std::string> FriendsModelData::getFriendsForLevel(int levelId) {
    std::vector<std::string> pictures;
    for (const Ref<FriendModel>& one : friendsList().list) {
        if (pictures.size() >= MAX_NUM_AVATAR) {
            break;
        }
        if (one && one->user && one->getLastLevelId() == levelId) {
            pictures.push_back(one->user->PhotoBig());
        }
    }
    return pictures;
}

// The id makes the names repeatable: 7 gives the nickname "Nick7", and the first name is the
// digest of "U7", or of "F7" for a friend. The choice of picture is random, and `isDefaultPhoto`
// agrees with it.
Ref<UserModel> FriendsModelData::createFakeUser(int id, bool isFriend) {
    const auto profile = make<UserModel>();
    profile->ExternalID = fmt::format("{}{}", isFriend ? FAKE_FRIEND_PREFIX : FAKE_USER_PREFIX, id);
    profile->Nickname = fmt::format("Nick{}", id);
    profile->LastName = fmt::format("LN{}", id);
    profile->FirstName = Digest::md5(fmt::format("{}{}", isFriend ? "F" : "U", id));
    profile->isDefaultPhoto = Mathf::randRange(0, 1, 6) > 0.5;
    profile->setPhotoBig(profile->isDefaultPhoto ? DEFAULT_SILHOUETTE : SAMPLE_PHOTO);
    return profile;
}

// Gives the friend every level from 1 to `level` with one score throughout: id 2 and level 3 make
// levels 1, 2 and 3 at 5000 + 50000 * 2 = 105000 each. The profile may be null, as it is without a
// social connector, and such a friend cannot be found by id.
Ref<FriendModel> FriendsModelData::createFakeFriend(int id, int level) {
    const Ref<UserModel> profile = context().get<SocialFront>().connector()
                                       ? Frame::getFriendBySID(fmt::format("{}{}", FAKE_FRIEND_PREFIX, id))
                                       : nullptr;
    const Value levels = Value::list();
    const Value history = Value::list();
    for (int levelId = 1; levelId <= level; ++levelId) {
        levels.push(levelId);
        history.push(Value::map({{"level", levelId}, {"scores", 5000 + 50000 * id}}));
    }
    return make<FriendModel>(profile, Value::map({{"episodes", Value::list({1, 2, 3})},
                                                  {"levels", levels},
                                                  {"history", history},
                                                  {"petitions", Value::map({{"life", false}, {"episode", false}})},
                                                  {"received", Value::map({{"boosters", Value::list()}})},
                                                  {"sended", Value::map({{"life", false}})}}));
}

// The live list, not a copy: what a caller adds stays in it, and adding while iterating over it
// can invalidate the iteration.
FriendsModelData::Friends& FriendsModelData::list() {
    return friendsList().list;
}

} // namespace skyrowan
