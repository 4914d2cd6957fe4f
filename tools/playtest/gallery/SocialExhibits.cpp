/*
 * Makes up friends with results and shows them beside the level dialog and on the map.
 * makeFriends() fills the connector's lists, the player's own identity and the friends' model,
 * which are tied together by the external ids. The guest's scene opens the same dialog without
 * that step, so the two can be compared. The scenes expect the map to be on the screen, since they
 * look up its views at once.
 */
#include "playtest/gallery/SocialExhibits.h"

#include "engine/display/Button.h"
#include "foundation/config/Config.h"
#include "game/map/EpisodeView.h"
#include "game/map/MapStateView.h"
#include "game/player/MergeManager.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/Frame.h"
#include "game/shell/UserModel.h"
#include "game/shell/social/Social.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/states/StateView.h"
#include "game/social/FriendsModelData.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/Search.h"

#include <fmt/format.h>

namespace skyrowan {
namespace {

using enum Exhibit::Place;

struct MadeUpFriend {
    const char* name;
    /// The dragon whose head stands for the friend's photo.
    int picture;
    int lastLevel;
    int score;
};

// The last levels are spread so that the company changes with the level: level 3 has results of
// all five, level 4 of four, levels 5 to 24 of three, and levels 31 to 40 of Tobias alone.
constexpr MadeUpFriend PLAYING[] = {{"Mira", 0, 30, 12'345},
                                    {"Tobias", 2, 40, 48'200},
                                    {"Ines", 5, 24, 9'050},
                                    {"Olli", 3, 4, 7'000},
                                    {"Pia", 4, 3, 6'500}};
constexpr const char* INVITABLE = "Greta";

/// The helpers' panel comes first where both are due; without its views the leaderboard stands in its place.
void withoutHelpersPanel() {
    const Value views = Config::instance().getConfigById(Config::POPUPS_CONFIG);
    // Each layout variant has its own entry, and one left behind could still bring the panel up on
    // a screen of that shape.
    for (const char* entry : {"HelpersSidePanel", "HelpersSidePanel_portrait", "HelpersSidePanel_portrait_4x3",
                              "HelpersSidePanel_portrait_16x9"}) {
        views.erase(entry);
    }
}

/// Logged in, with three friends who play and have results on every level up to their last, and one to invite.
void makeFriends() {
    // A connector that is already there is kept and added to; the reference below needs one in
    // either case.
    if (!context().get<SocialFront>().connector()) {
        context().get<SocialFront>().connect(make<Social>());
    }
    Social& social = *context().get<SocialFront>().connector();
    const Value friends = Value::map();
    int index = 0;
    for (const MadeUpFriend& one : PLAYING) {
        const auto profile = make<UserModel>();
        // Counts from 1 with two digits, which gives "100001" to "100005". These must stay clear
        // of the player's "100000" and the invitable friend's "100099".
        profile->ExternalID = fmt::format("1000{:02}", ++index);
        profile->FirstName = one.name;
        profile->setPhotoBig(fmt::format("helperLeaderBoard_{}", one.picture));
        profile->isDefaultPhoto = false;
        social.friends.push_back(profile);
        social.friendsAll.push_back(profile);
        social.friendsAppSids.push_back(profile->ExternalID);
        const Value history = Value::list();
        for (int level = 1; level <= one.lastLevel; ++level) {
            // Scores rise by 10 a level: Mira has 12,355 on level 1 and 12,645 on level 30.
            history.push(Value::map({{"level", level}, {"scores", one.score + 10 * level}}));
        }
        // The key has to be the profile's id, for it is what links the results to the friend.
        friends.set(profile->ExternalID, Value::map({{"history", history}}));
    }
    const auto invitable = make<UserModel>();
    invitable->ExternalID = "100099";
    invitable->FirstName = INVITABLE;
    // Only in the list of all friends, with no history: that sets the one to invite apart from
    // those who play.
    social.friendsAll.push_back(invitable);
    MergeManager::setUserSocialId("100000");
    Frame::userModel()->ExternalID = "100000";
    Frame::userModel()->FirstName = "Sam";
    // Comes last, when the profiles that the results belong to are in the connector.
    FriendsModelData::update(Value::map({{"success", true}, {"friends", friends}}));
}

void openLevelStart(Driver& game) {
    // Has to come before the tap, which opens the dialog that the panel would stand beside.
    withoutHelpersPanel();
    game.tap(Search(game.find<StateView>()->panels()->getPanelView("NodeInfoLabelPanel")).topmost<Button>());
}

void showLeaderboard(Driver& game) {
    makeFriends();
    openLevelStart(game);
}

/// The friends arrive after the map was built. The developer's integration mode has the map rebuilt anew.
void showFriendsOnMap(Driver& game) {
    makeFriends();
    // The mode is on for this one update only, so that the rest of the run is not affected.
    DebugSwitches::setIntegrationMode(true);
    MapStateView::shown()->currentEpisodeView()->update();
    DebugSwitches::setIntegrationMode(false);
    game.wait(1);
}

constexpr Exhibit SOCIAL_EXHIBITS[] = {
    {"leaderboard", Map, showLeaderboard, "LevelStartMobile"},
    {"leaderboardGuest", Map, openLevelStart, "LevelStartMobile"},
    {"friendsOnMap", Map, showFriendsOnMap},
};

} // namespace

std::span<const Exhibit> socialExhibits() {
    return SOCIAL_EXHIBITS;
}

} // namespace skyrowan
