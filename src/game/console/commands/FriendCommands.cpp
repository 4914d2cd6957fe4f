#include "game/console/ConsoleWrapper.h"
#include "game/console/DebugHelper.h"
#include "game/console/commands/ConsoleCommands.h"
#include "game/console/commands/ConsoleWords.h"
#include "game/player/MergeManager.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/session/GameEvents.h"
#include "game/shell/social/Social.h"
#include "game/shell/social/SocialFront.h"
#include "game/social/FriendModel.h"
#include "game/social/FriendsModelData.h"
#include "game/social/MessagesMobile.h"

#include <fmt/format.h>

namespace skyrowan::console {
namespace {

using Parameter = ConsoleWrapper::Parameter;

/// The social id under which the console logs a player in who has none.
constexpr const char* TEST_PLAYER_ID = "testPlayer";

/// The map shows the friends anew, and its social buttons for a player who is logged in now, or no longer.
void showFriendsAgain() {
    context().bus().dispatch(GameEvents::GAME_FRIENDS_RECEIVED);
    context().bus().dispatch(GameEvents::UPDATE_MAP);
}

bool hasConnector() {
    if (!context().get<SocialFront>().connector()) {
        ConsoleWrapper::print("There is no social connector yet: wait for the map.");
        return false;
    }
    return true;
}

void friendsOff() {
    DebugSwitches::setTestFriends(false);
    Social& social = *context().get<SocialFront>().connector();
    social.friendsAll.clear();
    social.friends.clear();
    social.friendsAppSids.clear();
    FriendsModelData::list().clear();
    if (MergeManager::userSocialId() == TEST_PLAYER_ID) {
        MergeManager::setUserSocialId({});
        MessagesMobile::onLogout();
    }
    showFriendsAgain();
    ConsoleWrapper::print("The test friends are gone.");
}

/// "/friends" logs the player in as a test member, unless they are logged in already, with the debug tools' 30 test
/// friends among 40 test profiles: friend N has played N + 2 levels. The device then answers their messages as a
/// server would, and the messages are fetched as after a login. "/friends off" takes them away again.
void friends(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    if (!hasConnector()) {
        return;
    }
    if (words.present() && (words.text(0) == "off" || words.bit(0) == false)) {
        friendsOff();
        return;
    }
    if (MergeManager::userSocialId().empty()) {
        MergeManager::setUserSocialId(TEST_PLAYER_ID);
    }
    DebugSwitches::setTestFriends(true);
    DebugHelper::createFakeFriends();
    showFriendsAgain();
    // As after a login: in integration mode the debug tools' test messages follow.
    MessagesMobile::getNotified();
    ConsoleWrapper::print(fmt::format("{} is logged in with {} test friends, and {} more profiles to invite.",
                                      MergeManager::userSocialId(), FriendsModelData::list().size(),
                                      context().get<SocialFront>().connector()->friendsAll.size() -
                                          context().get<SocialFront>().connector()->friends.size()));
}

/// "/friend ID" adds a test friend of that social id, who has won levels 1 to 3.
void oneFriend(const Parameter& parameter) {
    const ConsoleWords words(parameter);
    if (!words.has(0)) {
        ConsoleWrapper::print("Usage: /friend ID, a friend's social id");
        return;
    }
    if (!hasConnector()) {
        return;
    }
    const std::string& sid = words.text(0);
    if (FriendsModelData::isHasFriend(sid)) {
        ConsoleWrapper::print(fmt::format("{} is a friend already.", sid));
        return;
    }
    const Ref<FriendModel> made = DebugHelper::createFriend(sid);
    if (!made) {
        ConsoleWrapper::print("Test friends need the configuration's debug section.");
        return;
    }
    if (MergeManager::userSocialId().empty()) {
        MergeManager::setUserSocialId(TEST_PLAYER_ID);
    }
    DebugSwitches::setTestFriends(true);
    FriendsModelData::list().push_back(made);
    context().get<SocialFront>().connector()->friendsAppSids.push_back(sid);
    showFriendsAgain();
    ConsoleWrapper::print(fmt::format("{} is a friend, at level {}.", sid, made->getLastLevelId()));
}

} // namespace

void registerFriendCommands() {
    ConsoleWrapper::addCommand(
        "friends", friends, "30 test friends, the player logged in as a test member if need be; off takes them away");
    ConsoleWrapper::addCommand("friend", oneFriend, "a test friend of that social id, who has won levels 1 to 3");
}

} // namespace skyrowan::console
