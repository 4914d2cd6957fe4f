/*
 * Checks the groups of friends' pictures on the map, first on a running game and then as separate
 * objects. Friends are put into the social connector and their histories fed in as a server answer
 * would be, which makes the map rebuild its groups. The group tests need no map: they move a group
 * and watch its level, position and completion callbacks on the harness clock.
 */
#include "../rewards/RunningGame.h"
#include "game/map/EpisodeView.h"
#include "game/map/MapStateView.h"
#include "game/map/markers/LevelView.h"
#include "game/map/markers/LevelViewFriend.h"
#include "game/map/markers/LevelViewFriends.h"
#include "game/player/MergeManager.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/social/Social.h"
#include "game/shell/social/SocialFront.h"
#include "game/social/FriendsModelData.h"
#include "game/ui/widgets/Avatar.h"

namespace skyrowan {
namespace {

/// A friend who plays and whose last level is that one, with the picture of a dragon.
void addFriendAt(int lastLevel, const std::string& id) {
    // The connector is made once and then reused, so a second friend joins the first instead of
    // replacing them.
    if (!context().get<SocialFront>().connector()) {
        context().get<SocialFront>().connect(make<Social>());
    }
    const auto profile = make<UserModel>();
    profile->ExternalID = id;
    profile->setPhotoBig("helperLeaderBoard_0");
    profile->isDefaultPhoto = false;
    context().get<SocialFront>().connector()->friends.push_back(profile);
    context().get<SocialFront>().connector()->friendsAppSids.push_back(id);
    MergeManager::setUserSocialId("me");
    const Value history = Value::list();
    // The last level is not sent as such; it follows from the history. A friend at 3 gets entries
    // for levels 1, 2 and 3.
    for (int level = 1; level <= lastLevel; ++level) {
        history.push(Value::map({{"level", level}, {"scores", 500}}));
    }
    // Must come last: the map rebuilds its groups on this update and needs the profile to be
    // registered by then. The answer names only the new friend, so those added earlier keep the
    // data they already have.
    FriendsModelData::update(
        Value::map({{"success", true}, {"friends", Value::map({{id, Value::map({{"history", history}})}})}}));
}

// Valid only while the map is shown, as the state view is dereferenced directly. Fetched anew on
// each call rather than kept across rebuilds.
EpisodeView& map() {
    return *MapStateView::shown()->currentEpisodeView();
}

/// The developer's integration mode has the map rebuilt.
void rebuildWithFriends() {
    // The mode is on just for this one update, so that later updates run under the ordinary rules.
    DebugSwitches::setIntegrationMode(true);
    map().update();
    DebugSwitches::setIntegrationMode(false);
}

class FriendsAvatarsTest : public RunningGame {
protected:
    FriendsAvatarsTest() { launchAfter(4); }
};

TEST_F(FriendsAvatarsTest, AFriendStandsAboveTheMarkerOfTheLastLevelAndComesAgainWithNewFriends) {
    EXPECT_TRUE(map().friendsAvatars().empty()) << "no friends, no pictures";
    addFriendAt(3, "100001");
    ASSERT_EQ(map().friendsAvatars().size(), 1u) << "the shipped map shows the friends as their data arrives";
    rebuildWithFriends();
    // Still one group: a rebuild replaces the groups and does not add to them.
    ASSERT_EQ(map().friendsAvatars().size(), 1u);
    // The Ref keeps this group alive through the next rebuild, so that its missing parent can be
    // checked at the end.
    const Ref<LevelViewFriends> group = map().friendsAvatars()[0];
    EXPECT_EQ(group->levelId(), 3);
    const LevelView* marker = map().getLevelView(3);
    ASSERT_TRUE(marker);
    EXPECT_LT(group->y(), marker->y()) << "above the marker";
    EXPECT_EQ(map().getAvatarTargetPosition(group, 3), std::optional(Point{group->x(), group->y()}));
    // A level without a marker on this map gives no position.
    EXPECT_FALSE(map().getAvatarTargetPosition(group, 9999));
    const auto* picture = as<LevelViewFriend>(group->getChildAt(0));
    ASSERT_TRUE(picture && picture->avatar());
    EXPECT_TRUE(picture->avatar()->photo()) << "the photo is in place";

    map().setAvatarsVisible(false);
    EXPECT_FALSE(group->visible());

    // Placed at another level than the first friend, so the two stand in two groups.
    addFriendAt(2, "100002");
    ASSERT_EQ(map().friendsAvatars().size(), 2u) << "the friends' data rebuilds the groups";
    EXPECT_FALSE(group->parent()) << "the old groups went";
}

class FriendsGroupTest : public HarnessTest {};

// The moves start at 0 s and 1 s. At 2.6 s the first is over and the second, 1.6 s old, is not; at
// 3.6 s both are. The level id changes as each move completes, so it reads 2 and then 3, and the
// group rests at the later target.
TEST_F(FriendsGroupTest, TwoMovesWithinTheirTimeEachCompleteAfterTheirOwnTweenAndTheLaterWins) {
    const auto group = make<LevelViewFriends>(1);
    std::vector<std::string> completed;
    group->moveTo(Point{100, 0}, 2, callback([&] { completed.push_back("first"); }));
    wait(1);
    group->moveTo(Point{0, 200}, 3, callback([&] { completed.push_back("second"); }));
    wait(1.6);
    EXPECT_EQ(completed, std::vector<std::string>{"first"});
    EXPECT_EQ(group->levelId(), 2);
    wait(1);
    EXPECT_EQ(completed, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(group->levelId(), 3);
    EXPECT_NEAR(group->x(), 0, 0.01);
    EXPECT_NEAR(group->y(), 200, 0.01);
}

TEST_F(FriendsGroupTest, AMoveWithoutATargetOrWithoutTweenCompletesAtOnce) {
    const auto group = make<LevelViewFriends>(1);
    int completions = 0;
    // Without a target there is nothing to animate, yet the level id is still taken over and the
    // callback still runs. No time passes in this test, so both completions must come within the
    // calls.
    group->moveTo(std::nullopt, 7, callback([&] { ++completions; }));
    EXPECT_EQ(group->levelId(), 7);
    group->moveTo(Point{5, 6}, 8, callback([&] { ++completions; }), false);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(group->levelId(), 8);
    EXPECT_EQ(group->x(), 5);
}

// The display settings are read once, and none are made here: each picture stays invisible and empty.
TEST_F(FriendsGroupTest, WithoutItsSettingsAPictureIsInvisibleAndEmptyAndTheGroupStillMoves) {
    const auto group = make<LevelViewFriends>(1);
    group->setViews({"a", "b"});
    // One child per id is made even when a picture has nothing to show, so the group's count still
    // matches its friends.
    ASSERT_EQ(group->numChildren(), 2);
    const auto* picture = as<LevelViewFriend>(group->getChildAt(0));
    EXPECT_FALSE(picture->visible());
    EXPECT_EQ(picture->numChildren(), 0);
    group->moveTo(Point{1, 1}, 4, {}, false);
    EXPECT_EQ(group->levelId(), 4);
}

TEST_F(FriendsGroupTest, AnAssignedScaleIsKeptAndAppliedAgainAsPicturesArrive) {
    const auto group = make<LevelViewFriends>(1);
    EXPECT_EQ(group->groupScale(), 1);
    group->setGroupScale(1.5);
    EXPECT_EQ(group->scale(), 1.5);
    // Changes the drawn scale alone; the assigned 1.5 is remembered apart from it and is back in
    // force within the 1.1 s below.
    group->setScale(1);
    wait(1.1);
    EXPECT_EQ(group->scale(), 1.5);
    EXPECT_EQ(group->groupScale(), 1.5);
}

} // namespace
} // namespace skyrowan
