/*
 * Drives the extra-episode realm "EES1" through a launched game: what its invite counts down,
 * where a lost level sends the player, and when an entry is refused. The fixture's launch writes a
 * realm record into the save, and the cases then follow the dialogs and realm changes that come
 * from it. The game moves on over time, so results are polled with waitUntil and awaitRealm rather
 * than read straight after a call. The two refusal cases wait two more seconds before they
 * conclude that the player has stayed.
 */
#include "engine/display/text/TextField.h"
#include "engine/time/SystemTime.h"
#include "game/level/dialogs/LevelStartEES.h"
#include "game/player/AppUserModel.h"
#include "game/player/contracts/QuestDataItem.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/realms/RealmFixture.h"
#include "game/realms/dialogs/ExtraEpisodeAlert.h"
#include "game/realms/dialogs/ExtraEpisodeInvite.h"
#include "game/realms/managers/AESManager.h"
#include "game/realms/managers/EESManager.h"
#include "game/records/map/LevelData.h"
#include "game/rewards/OfferWithBoosters.h"
#include "game/rules/goals/flow/EndReply.h"
#include "game/session/Context.h"
#include "support/Saves.h"

namespace skyrowan {
namespace {

// In milliseconds since the epoch, as are the record's start and SystemTime::now(); the value
// falls on a midnight in UTC.
constexpr double GLACIER_OPENS = 1'768'435'200'000;

// Adds to RealmFixture a launch with the realm's record in the save, and two readers that turn the
// dialog on screen into a plain value. Without the dialog they give a value that fails the
// comparison.
class ServerEpisodesTest : public RealmFixture {
protected:
    /// The glacier of the schedule's first cycle, begun an hour ago, with its levels won up to `nextLevel`.
    void launchInGlacier(int nextLevel, bool isBegun = true) {
        // The lambda fills in the save that the launch starts from. Times are in milliseconds: the
        // realm lasts 72 hours, its display period 48.
        launchAt(17, [nextLevel, isBegun](StartGameContract& save) {
            const auto record = make<RealmServerContract>();
            record->key = "EES1";
            // A start of 0 stands for a realm not begun yet. Otherwise the start lies 3,600,000 ms
            // back, which leaves 71 of the 72 hours.
            record->setStart(isBegun ? double(SystemTime::now()) - 3'600'000 : 0);
            record->setDuration(259'200'000);
            record->setLevels({14, 16});
            record->checkPoints = {3, 6};
            record->displayStart = GLACIER_OPENS;
            record->displayDuration = 172'800'000;
            record->visited = true;
            record->setHistory(historyBefore(nextLevel, 20000, 2));
            const auto entry = make<QuestDataItem>();
            entry->t = "realm";
            entry->d = record;
            const auto slot = make<QuestConditionsItem>();
            slot->conditions = Value::list({Value::map()});
            slot->data = {entry};
            save.questConditions = {slot};
        });
    }

    /// The invite's countdown as it reads: its label and its time.
    std::string invitedCountdown() {
        clearDialogs();
        context().one<EESManager>().showEnterDialog("EES1");
        // The dialog can be shown before it is ready, so its text fields are read only after
        // isReady. On a timeout the returned words match neither countdown pattern, and the
        // failure message tells the cause.
        if (!waitUntil([] { return shown<ExtraEpisodeInvite>() && shown<ExtraEpisodeInvite>()->isReady(); })) {
            return "no invite";
        }
        const DialogView& view = *shown<ExtraEpisodeInvite>()->view();
        const auto text = [&view](const char* name) { return view.getTextFieldByName(name)->text(); };
        return text(ExtraEpisodeInvite::TIMER_LABEL) + " " + text(ExtraEpisodeInvite::TIMER);
    }

    static int shownStartLevel() {
        const auto* dialog = shown<LevelStartMobile>();
        // The level's data is the dialog's second parameter. No dialog, one that is not ready, or
        // no level in the parameter ends in 0, which no caller waits for.
        const auto* level = dialog && dialog->isReady() ? dialog->params()[1].toObject<LevelData>() : nullptr;
        return level ? level->id : 0;
    }
};

class LobbyOutdatedTest : public RealmFixture {};

TEST_F(LobbyOutdatedTest, TheMainMapIsNeverOutdatedForAServerKindWithoutARecord) {
    launchAt(11);
    // With both server records gone, neither manager has anything to judge by. The main map must
    // still count as current, while "EES1" counts as outdated.
    Main::userModel()->setRealmServerUserData(nullptr);
    Main::userModel()->setRealmAdditionalServerUserData(nullptr);
    EXPECT_FALSE(context().one<EESManager>().isEpisodeOutdated(Realms::REGULAR));
    EXPECT_FALSE(context().one<AESManager>().isEpisodeOutdated(Realms::REGULAR));
    EXPECT_TRUE(context().one<EESManager>().isEpisodeOutdated("EES1"));
}

// Before the realm is begun its invite counts the time left to take it up, which is not the realm's own time: that
// starts at the entry and its map counts it down. The invite's label says which of the two it shows.
TEST_F(ServerEpisodesTest, AnInviteSaysWhetherItCountsTheTimeToJoinOrTheRealmsTimeLeft) {
    launchInGlacier(1, false);
    ASSERT_TRUE(waitUntil([] { return MobileRoot::currentStateID() == Realms::REGULAR; }));
    EXPECT_THAT(invitedCountdown(), testing::MatchesRegex("Join within [0-9]+:[0-5][0-9]:[0-5][0-9]"));
}

TEST_F(ServerEpisodesTest, TheInviteOfABegunRealmCountsTheRealmsTimeLeft) {
    launchInGlacier(9);
    ASSERT_TRUE(waitUntil([] { return context().flags().realm == "EES1"; }));
    // 72 hours less the hour already gone is 71:00:00, and the seconds spent on launching bring it
    // to 70:59 and less, so the hours may read 70 or 71.
    EXPECT_THAT(invitedCountdown(), testing::MatchesRegex("Ends in 7[01]:[0-5][0-9]:[0-5][0-9]"));
}

TEST_F(ServerEpisodesTest, LosingALevelWalksBackToTheLevelAfterTheLastCheckPointAndOpensIt) {
    launchInGlacier(9);
    ASSERT_TRUE(awaitRealm("EES1"));
    replaceLevels("EES1", 10, true);
    // At this level the launch shows its offer first; the player closes it.
    ASSERT_TRUE(waitUntil([] {
        // The condition acts as well as looks: whenever a poll finds the offer ready it closes it,
        // so that the start dialog can come up and a later poll can see level 9.
        if (auto* offer = shown<OfferWithBoosters>(); offer && offer->isReady()) {
            offer->closeDialog();
        }
        return shownStartLevel() == 9;
    })) << shownStartLevel();
    EXPECT_TRUE(shown<LevelStartEES>()) << "a realm with check points starts its levels with their progress";
    tap("interactiveLayer.buttonMain");
    ASSERT_TRUE(waitUntil([] { return context().level().field != nullptr; }));
    // The check points are 3 and 6. A loss at level 9 falls back to 6, the last one passed, and
    // the start dialog opens for 6 + 1 = 7.
    ASSERT_TRUE(loseThrough([] { return shownStartLevel() == 7; }));
    EXPECT_FALSE(EndReply::oldHistory()) << "the walk back has used up the history from before the loss";
    EXPECT_EQ(Main::userModel()->realmServerUserData()->history()->size(), 7u);
}

TEST_F(ServerEpisodesTest, EnteringARealmWithoutItsHistoryLeavesThePlayerWhereHeIsAndSaysSo) {
    launchInGlacier(3);
    ASSERT_TRUE(awaitRealm("EES1"));
    context().one<EESManager>().goToRegularEpisodeRealm(true);
    ASSERT_TRUE(awaitRealm(Realms::REGULAR));
    clearDialogs();
    Main::userModel()->setRealmServerUserData(nullptr);
    // The history goes with the record, and its absence is the condition that the refusal depends
    // on.
    ASSERT_FALSE(Main::userModel()->getHistoryByRealm("EES1"));
    context().one<EESManager>().goToEpisodeRealm("EES1");
    EXPECT_TRUE(waitUntil([] { return shown<ExtraEpisodeAlert>() && shown<ExtraEpisodeAlert>()->isReady(); }));
    // A realm change takes time, so an unwanted one gets two seconds to show before the realm is
    // checked.
    wait(2);
    EXPECT_EQ(context().flags().realm, Realms::REGULAR);
    EXPECT_EQ(MobileRoot::currentStateID(), Realms::REGULAR);
}

TEST_F(ServerEpisodesTest, EnteringARealmThatMustBeBegunWithoutItsCurrentEpisodeLeavesThePlayerWhereHeIsAndSaysSo) {
    launchInGlacier(1, false);
    ASSERT_TRUE(waitUntil([] { return MobileRoot::currentStateID() == Realms::REGULAR; }));
    clearDialogs();
    ASSERT_EQ(Main::userModel()->realmServerUserData()->start(), 0) << "the glacier waits to be begun";
    // The history is there, so the refusal below comes from the missing current episode and not
    // from the cause tested above.
    ASSERT_TRUE(Main::userModel()->getHistoryByRealm("EES1"));
    context().one<EESManager>().disableAllEpisodes();
    ASSERT_FALSE(context().one<EESManager>().currentExtraEpisode());
    context().one<EESManager>().goToEpisodeRealm("EES1");
    EXPECT_TRUE(waitUntil([] { return shown<ExtraEpisodeAlert>() && shown<ExtraEpisodeAlert>()->isReady(); }));
    wait(2);
    EXPECT_EQ(context().flags().realm, Realms::REGULAR);
    EXPECT_EQ(MobileRoot::currentStateID(), Realms::REGULAR);
    EXPECT_EQ(Main::userModel()->realmServerUserData()->start(), 0) << "no begin was asked of the server";
}

} // namespace
} // namespace skyrowan
