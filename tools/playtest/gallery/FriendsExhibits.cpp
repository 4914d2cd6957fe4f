/*
 * Opens the friends' dialogs over made-up social data, one row of the table for each exhibit. The
 * openers leave their driver unused and work on the game's own objects, so the game must already
 * be launched and on the map. Those that show friends call `makeFriends` first, which fills the
 * session's shared social state; the others open their dialog on the session as it is. No opener
 * waits for its dialog: the row names it for whoever presents the exhibit.
 */
#include "playtest/gallery/FriendsExhibits.h"
#include "game/social/AskForHelpDialog.h"

#include "engine/core/Json.h"
#include "game/player/MergeManager.h"
#include "game/session/Context.h"
#include "game/shell/Frame.h"
#include "game/shell/UserModel.h"
#include "game/shell/social/Social.h"
#include "game/shell/social/SocialFront.h"
#include "game/shop/ShopMobile.h"
#include "game/social/AskForHelpMobile.h"
#include "game/social/FriendsModelData.h"
#include "game/social/MessagesMobile.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"

#include <fmt/format.h>

namespace skyrowan {
namespace {

using enum Exhibit::Place;

constexpr const char* FRIEND_NAMES[] = {"Mira", "Tobias", "Ines", "Luca", "Amélie", "Jon"};
/// Social friends who do not play yet.
constexpr const char* OTHER_NAMES[] = {"Greta", "Paolo", "Nina", "Hugo", "Lena"};

/// The player is logged in, with six social friends who play, and their results on the first levels.
void makeFriends() {
    // A connector that is already there is kept and added to. Nothing is cleared, so a second call
    // in the same session would list every friend twice.
    if (!context().get<SocialFront>().connector()) {
        context().get<SocialFront>().connect(make<Social>());
    }
    Social* social = context().get<SocialFront>().connector();
    const Value friends = Value::map();
    for (int index = 0; index < static_cast<int>(std::size(FRIEND_NAMES)); ++index) {
        const auto profile = make<UserModel>();
        profile->ExternalID = fmt::format("friend{}", index + 1);
        profile->FirstName = FRIEND_NAMES[index];
        profile->LastName = "Rowan";
        social->friends.push_back(profile);
        // Friends who play stand in both lists, and their ids in `friendsAppSids`; the others
        // below go into `friendsAll` alone.
        social->friendsAll.push_back(profile);
        social->friendsAppSids.push_back(profile->ExternalID);
        // The key must equal the profile's `ExternalID`, which ties the results to the person.
        // Each friend gets two results: index 0 is "friend1" with 4000 on level 1 and 2500 on
        // level 3, index 5 is "friend6" with 8500 on level 1 and 2500 on level 8.
        friends.set(profile->ExternalID,
                    Value::map({{"history", Value::list({Value::map({{"level", 1}, {"scores", 4000 + 900 * index}}),
                                                         Value::map({{"level", index + 3}, {"scores", 2500}})})}}));
    }
    for (int index = 0; index < static_cast<int>(std::size(OTHER_NAMES)); ++index) {
        const auto profile = make<UserModel>();
        profile->ExternalID = fmt::format("other{}", index + 1);
        profile->FirstName = OTHER_NAMES[index];
        social->friendsAll.push_back(profile);
    }
    MergeManager::setUserSocialId("me");
    Frame::userModel()->ExternalID = "me";
    Frame::userModel()->FirstName = "Sam";
    // The results are handed over in the form of a successful answer, after the player's own id
    // has been set to "me" in both places.
    FriendsModelData::update(Value::map({{"success", true}, {"friends", friends}}));
}

void showMessages(Driver&) {
    makeFriends();
    // The senders are ids that `makeFriends` gives out, "friend1" to "friend5"; a message from
    // another id would have no made-up friend behind it.
    MessagesMobile::onNotified(Json::parse(R"({"success": true, "notifications": [
        {"id": 1, "sid": "friend1", "type": 2, "item": 11},
        {"id": 2, "sid": "friend2", "type": 3, "item": 11},
        {"id": 3, "sid": "friend3", "type": 3, "item": 10},
        {"id": 4, "sid": "friend4", "type": 2, "item": 10},
        {"id": 5, "sid": "friend5", "type": 3, "item": 12}]})"));
    context().get<Dialogs>().showDialog(DialogRegistry::create("MessagesMobile"));
}

void askForLives(Driver&) {
    makeFriends();
    context().one<AskForHelpDialog>().dialog().askForLives();
}

void inviteFriends(Driver&) {
    makeFriends();
    context().one<AskForHelpDialog>().dialog().inviteFriends();
}

/// The gate after level 15, with a price and a booster as its bonus: the shipped game has no closed gate.
constexpr int GATE_LEVEL = 15;

// Both keys "15" are `GATE_LEVEL` written out, so they must change together with it. The price
// comes to 90 and the bonus to a single piece. It is set before the dialog is shown.
void priceTheGate() {
    context()
        .one<ShopMobile>()
        .getItemById(ShopMobile::ITEM_OPEN_EPISODE)
        ->fromObject(Json::parse(R"({"cost": {"15": 90}, "item": {"15": {"122": 1}}})"));
}

/// Two friends have helped at the gate.
void showGate(Driver&) {
    // Must come before the loop, which looks the helpers up by id and uses the result at once.
    makeFriends();
    for (const char* sid : {"friend2", "friend5"}) {
        FriendsModelData::getFriendBySid(sid)->episodes->push_back(2);
    }
    priceTheGate();
    context().get<Dialogs>().showDialog(DialogRegistry::create("UnlockLevelsMobile"), 1, GATE_LEVEL);
}

// Differs from `showGate` only in leaving out the friends and their help; the price and the
// dialog's arguments are the same.
void showGateToGuest(Driver&) {
    priceTheGate();
    context().get<Dialogs>().showDialog(DialogRegistry::create("UnlockLevelsMobile"), 1, GATE_LEVEL);
}

/// A friend made up for the friends' result dialogs.
Ref<UserModel> beatenFriend() {
    makeFriends();
    return context().get<SocialFront>().connector()->friends.front();
}

void showFriendBeaten(Driver&) {
    context().get<Dialogs>().showDialog(DialogRegistry::create("FriendBeatenMobile"), beatenFriend(), 10100, 5);
}

void showFriendPassed(Driver&) {
    context().get<Dialogs>().showDialog(DialogRegistry::create("FriendPassedMobile"), beatenFriend(), 5);
}

// The name is a template argument so that each instance has the bare signature that
// `Exhibit::open` takes, a function pointer without captured data.
template <const char* DIALOG>
void showPlain(Driver&) {
    context().get<Dialogs>().showDialog(DialogRegistry::create(DIALOG));
}

// Named arrays, because a string literal can't be a template argument for a `const char*`.
constexpr char BEST_PLAYER[] = "BestPlayerMobile";
constexpr char FREE_GOLD[] = "FreeGoldMobile";
constexpr char RATE_US[] = "RateUsDialogMobile";
constexpr char CONNECT[] = "FacebookConnectDialog";
constexpr char LIKE_US[] = "LikeUsMobile";
constexpr char LIKE_US_EXTERNAL[] = "LikeUsExternalGame";

// The last column must match the dialog that the opener brings up, even where the opener doesn't
// name it: `askForLives` and `inviteFriends` both lead to "AskForHelpMobile".
constexpr Exhibit FRIENDS_EXHIBITS[] = {
    {"friendBeaten", Map, showFriendBeaten, "FriendBeatenMobile"},
    {"friendPassed", Map, showFriendPassed, "FriendPassedMobile"},
    {"bestPlayer", Map, showPlain<BEST_PLAYER>, "BestPlayerMobile"},
    {"freeGold", Map, showPlain<FREE_GOLD>, "FreeGoldMobile"},
    {"rateUs", Map, showPlain<RATE_US>, "RateUsDialogMobile"},
    {"connect", Map, showPlain<CONNECT>, "FacebookConnectDialog"},
    {"likeUs", Map, showPlain<LIKE_US>, "LikeUsMobile"},
    {"likeUsExternal", Map, showPlain<LIKE_US_EXTERNAL>, "LikeUsExternalGame"},
    {"gate", Map, showGate, "UnlockLevelsMobile"},
    {"gateGuest", Map, showGateToGuest, "UnlockLevelsMobile"},
    {"askForLives", Map, askForLives, "AskForHelpMobile"},
    {"inviteFriends", Map, inviteFriends, "AskForHelpMobile"},
    {"messages", Map, showMessages, "MessagesMobile"},
};

} // namespace

// The span points into a constant array of static storage, so it stays valid for the whole run,
// and a new row is counted without further change.
std::span<const Exhibit> friendsExhibits() {
    return FRIENDS_EXHIBITS;
}

} // namespace skyrowan
