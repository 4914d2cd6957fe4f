/*
 * Feeds server replies to the friends model and checks who is listed, with which scores, in what
 * ranking and as whose helper. The fixture connects a social front with three friends, and a reply
 * can only list people that this front knows. Each accepted reply merges into the list, joins the
 * stored helpers to their friends and is announced on the bus, which the fixture counts. The list
 * belongs to the current social id and is emptied when that changes, while the stored helpers
 * remain.
 */
#include "engine/core/Json.h"
#include "engine/core/ObjectIds.h"
#include "game/player/AppUserModel.h"
#include "game/player/HelpingFriends.h"
#include "game/player/MergeManager.h"
#include "game/player/SaveFixture.h"
#include "game/player/helpers/UnlockHelper.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Frame.h"
#include "game/shell/Main.h"
#include "game/shell/social/Social.h"
#include "game/shell/social/SocialFront.h"
#include "game/social/FriendsModelData.h"

namespace skyrowan {
namespace {

/// A player logged in as "me" with the social friends "ann", "bob" and "cid", all of whom play.
class FriendsModelTest : public SaveFixture {
protected:
    FriendsModelTest() {
        context().get<SocialFront>().connect(make<Social>());
        // Each friend goes into both profile lists and the list of ids, so the model finds the
        // friend whichever of them it consults.
        for (const char* sid : {"ann", "bob", "cid"}) {
            const auto profile = make<UserModel>();
            profile->ExternalID = sid;
            profile->FirstName = sid;
            context().get<SocialFront>().connector()->friends.push_back(profile);
            context().get<SocialFront>().connector()->friendsAll.push_back(profile);
            context().get<SocialFront>().connector()->friendsAppSids.push_back(sid);
        }
        MergeManager::setUserSocialId("me");
        FriendsModelData::setup();
        // The friends' list and the dispatcher are the game's, which in a whole test program outlives the test.
        FriendsModelData::list().clear();
        // Added after the list is cleared and the id is set, so the count starts at 0 with the
        // test's own replies.
        context().bus().addEventListener(GameEvents::GAME_FRIENDS_RECEIVED, _announced);
    }
    // The callback captures this fixture, and the dispatcher lives on after it; a listener left
    // behind would write to a destroyed object.
    ~FriendsModelTest() override { context().bus().removeEventListener(GameEvents::GAME_FRIENDS_RECEIVED, _announced); }

    static void reply(std::string_view friends) {
        FriendsModelData::update(Json::parse(fmt::format(R"({{"success": true, "friends": {}}})", friends)));
    }

    /// Such as "ann 1:200 3:900 | bob".
    static std::string friendsText() {
        std::string text;
        for (const Ref<FriendModel>& one : FriendsModelData::list()) {
            text += (text.empty() ? "" : " | ") + one->user->ExternalID;
            // The history is optional: a friend without one prints as a bare name, just like a
            // friend whose history is empty.
            for (const auto& entry : one->history.value_or(FriendModel::History{})) {
                text += fmt::format(" {}:{}", entry->level, entry->scores);
            }
        }
        return text;
    }

    static std::string idsOf(const FriendsModelData::Friends& friends) {
        std::string text;
        for (const Ref<FriendModel>& one : friends) {
            text += (text.empty() ? "" : " ") + one->user->ExternalID;
        }
        return text;
    }

    int announcements = 0;

private:
    // Kept as a member because the destructor must pass the same listener that was added.
    const Listener _announced = callback([this] { ++announcements; });
};

TEST_F(FriendsModelTest, ARepliesMergeTheKnownFriendsScoresAppendNewOnesAndSkipStrangers) {
    // The second entry uses the short keys "l" and "sc", which are read like the long ones.
    reply(R"({"ann": {"history": [{"level": 3, "scores": 500}, {"l": 1, "sc": 200}]}})");
    EXPECT_EQ(friendsText(), "ann 3:500 1:200");
    // Level 3 goes from 500 to 900, level 4 is new, and level 1 is kept though this reply leaves
    // it out. After the merge the entries stand in level order, and "zed", who is no social
    // friend, is skipped.
    reply(R"({"ann": {"history": [{"level": 3, "scores": 900}, {"level": 4, "scores": 100}], "episodes": [9]},
              "zed": {"history": []}, "bob": {}})");
    EXPECT_EQ(friendsText(), "ann 1:200 3:900 4:100 | bob");
    EXPECT_EQ(FriendsModelData::getFriendBySid("ann")->episodes, std::vector<int>{}) << "a known friend's gates stay";
    EXPECT_EQ(announcements, 2);

    // Only a real boolean true counts as success. The string, the number and the null are dropped
    // without an announcement, so the count stays at 2.
    for (const char* refused : {R"({"success": "true"})", R"({"success": 1})", "null"}) {
        FriendsModelData::update(Json::parse(refused));
    }
    EXPECT_EQ(announcements, 2);
    FriendsModelData::update(Json::parse(R"({"success": true})"));
    EXPECT_EQ(announcements, 3) << "a reply without friends, as the device gives, still announces";
}

TEST_F(FriendsModelTest, TheRankingTakesFriendsTwoLevelsAheadAndThePlayerOnlyWithAResult) {
    // For level 5 a friend must have reached 7: "bob" has, while "ann" and "cid" stop at 6. For
    // level 4 reaching 6 is enough, so all three qualify, tie at 0 and keep their order.
    reply(R"({"ann": {"history": [{"level": 6, "scores": 10}]},
              "bob": {"history": [{"level": 5, "scores": 300}, {"level": 7, "scores": 1}]},
              "cid": {"history": [{"level": 5, "scores": 700}, {"level": 6, "scores": 1}]}})");
    EXPECT_EQ(idsOf(FriendsModelData::getSortedFriends(5, false)), "bob") << "cid's last level is only 6";
    EXPECT_EQ(idsOf(FriendsModelData::getSortedFriends(4, false)), "ann bob cid") << "no result counts as 0";
    Frame::userModel()->ExternalID = "me";
    EXPECT_EQ(idsOf(FriendsModelData::getSortedFriends(5)), "bob") << "the player has no result on 5";
    // A result of 400 puts the player above bob's 300. The player's history ends at level 5, so
    // the two-level lead asked of friends does not apply here.
    given(R"({"history": [{"level": 5, "scores": 400, "stars": 1}]})");
    Main::userModel()->setHistory(save()->history());
    EXPECT_EQ(idsOf(FriendsModelData::getSortedFriends(5)), "me bob");
}

TEST_F(FriendsModelTest, HelpersAreFoundByEpisodeFromZeroOrByALevelAboveZero) {
    // Episodes count from 0, so ann's episode 0 is a valid match. Level 0 is not, and her levels
    // entry of 0 is never found. The -1 stands for no episode, and bob's null episodes match
    // nothing.
    reply(R"({"ann": {"episodes": [0], "levels": [0]}, "bob": {"episodes": null, "levels": [12]}, "cid": {}})");
    EXPECT_EQ(idsOf(FriendsModelData::getUnlockHelpers(0)), "ann");
    EXPECT_EQ(idsOf(FriendsModelData::getUnlockHelpers(-1, 0)), "");
    EXPECT_EQ(idsOf(FriendsModelData::getUnlockHelpers(-1, 12)), "bob");
    EXPECT_EQ(idsOf(FriendsModelData::getEpisodeHelpers(0)), "ann");
}

TEST_F(FriendsModelTest, StoredHelpersJoinTheirFriendsAfterEveryReply) {
    const auto helper = make<UnlockHelper>();
    helper->sid = "ann";
    helper->episodes = {5};
    helper->levels = {40};
    const auto stranger = make<UnlockHelper>();
    stranger->sid = "zed";
    stranger->episodes = {5};
    context().get<HelpingFriends>().updateHelpersList({helper, stranger});
    reply(R"({"ann": {"episodes": [5, 6]}, "bob": {"episodes": null}})");
    // This reply doesn't mention "ann", yet she stays listed. Her stored help for episode 5 is
    // joined a second time and must not appear twice, so the result is still 5 and 6.
    reply(R"({"bob": {}})");
    EXPECT_EQ(FriendsModelData::getFriendBySid("ann")->episodes, (std::vector<int>{5, 6}));
    EXPECT_EQ(FriendsModelData::getFriendBySid("ann")->levels, (std::vector<int>{40}));
    // An explicit null remains a missing value even after the later reply, unlike an absent list,
    // which reads as empty.
    EXPECT_EQ(FriendsModelData::getFriendBySid("bob")->episodes, std::nullopt);
    EXPECT_EQ(context().get<HelpingFriends>().getHelpersList().size(), 2u) << "the stored list itself is not changed";
}

/// The help of one friend, "ann" for episode 7, which no store holds.
class GivenHelp final : public HelpingFriends {
public:
    // Builds a new helper on every call, so whatever the model does with one result cannot leak
    // into the next.
    std::vector<Ref<UnlockHelper>> getHelpersList() override {
        const auto helper = make<UnlockHelper>();
        helper->sid = "ann";
        helper->episodes = {7};
        return {helper};
    }
};

TEST_F(FriendsModelTest, TheHelpThatJoinsTheFriendsIsWhatTheContextKeeps) {
    // Has to precede the reply, since the helpers are fetched from the context while the reply is
    // handled.
    context().provide<HelpingFriends, GivenHelp>();
    reply(R"({"ann": {}, "bob": {}})");
    EXPECT_EQ(FriendsModelData::getFriendBySid("ann")->episodes, (std::vector<int>{7}));
    // With nothing in storage, episode 7 can only have come from the replaced service.
    EXPECT_TRUE(LocalStorage::getObject("helpersFriends").isNull());
}

TEST_F(FriendsModelTest, AnotherSocialIdEmptiesTheFriendsAndSaysSoWhileTheStoredHelpersStay) {
    const auto helper = make<UnlockHelper>();
    helper->sid = "ann";
    helper->levels = {40};
    context().get<HelpingFriends>().updateHelpersList({helper});
    reply(R"({"ann": {}, "bob": {}})");
    ASSERT_EQ(FriendsModelData::list().size(), 2u);
    const int before = announcements;

    // An empty id is a logout. The list is emptied and announced once, so listeners learn of it
    // without a reply from the server.
    MergeManager::setUserSocialId("");
    EXPECT_TRUE(FriendsModelData::list().empty()) << "after a logout";
    EXPECT_EQ(announcements, before + 1);
    // The help for level 40 is still stored, but ann is no longer listed, and a helper is only
    // found through a listed friend.
    EXPECT_TRUE(FriendsModelData::getUnlockHelpers(-1, 40).empty());

    // After the next login the list is built from that login's replies alone, so ann and bob do
    // not return.
    MergeManager::setUserSocialId("other");
    reply(R"({"cid": {}})");
    EXPECT_EQ(friendsText(), "cid");
    EXPECT_EQ(context().get<HelpingFriends>().getHelpersList().size(), 1u);
}

TEST_F(FriendsModelTest, FakeProfilesAreNamedByTheirIdAndKind) {
    // The second argument switches the id prefix from user to friend, while the number goes into
    // the id and the names.
    const Ref<UserModel> friendProfile = FriendsModelData::createFakeUser(7, true);
    EXPECT_EQ(friendProfile->ExternalID, "fakeFBFriend_7");
    EXPECT_EQ(friendProfile->Nickname, "Nick7");
    EXPECT_EQ(friendProfile->LastName, "LN7");
    EXPECT_EQ(friendProfile->FirstName.size(), 32u);
    EXPECT_EQ(FriendsModelData::createFakeUser(7)->ExternalID, "fakeFBUser_7");
    // The first name differs even for the same number, so tests can't rely on it to recognise a
    // profile.
    EXPECT_NE(FriendsModelData::createFakeUser(7)->FirstName, friendProfile->FirstName);
}

TEST(SocialFrontTest, TheFrontStandsForTheConnectorOfTheLatestLoginAndMakesNoneItself) {
    // A context of its own keeps out connectors that other tests have connected, so the front
    // starts without one.
    Context::Use use(std::make_shared<Context>());
    // Remembers the latest object id; were a connector made behind the scenes, the id would move
    // on and the comparison would fail.
    const ObjectId before = ObjectIds::last();
    SocialFront& front = context().get<SocialFront>();
    EXPECT_EQ(front.connector(), nullptr) << "no login yet";
    EXPECT_EQ(ObjectIds::last(), before) << "asking the front makes no connector";

    const auto first = make<Social>();
    const auto ann = make<UserModel>();
    ann->ExternalID = "ann";
    first->friendsAll.push_back(ann);
    front.connect(first);
    // The lookup goes through the front to whichever connector it holds now, so connecting another
    // changes the answer without any call to Frame.
    EXPECT_EQ(Frame::getFriendAllBySID("ann"), ann);

    front.connect(make<Social>());
    EXPECT_EQ(&context().get<SocialFront>(), &front);
    EXPECT_EQ(Frame::getFriendAllBySID("ann"), nullptr) << "a new login's connector takes the place of the one before";
}

} // namespace
} // namespace skyrowan
