/*
 * Drives the node dialog through a running game in the states it can be opened in: after a win
 * with a reward, after the win that completes the node, after a win without a reward, and from a
 * tap on the map. The tests win a level, clear the screen, then make and show the dialog by hand.
 * The order matters, because the dialog stores its levels when it is made and takes them from the
 * win progress of that moment. Chest animation names, mode and realm key then tell which path was
 * taken.
 */
#include "game/animation/bones/IBoneAnimation.h"
#include "game/level/dialogs/LevelCompleteMobile.h"
#include "game/player/levels/WinProgress.h"
#include "game/realms/dialogs/BEESNodeDialogCombined.h"
#include "game/realms/dialogs/ExtraEpisodeRewardFlexible.h"
#include "game/records/map/EpisodeData.h"
#include "game/records/map/NodeData.h"
#include "game/rewards/RunningGame.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

/// Honey Hollow's dialog, opened by its alias on the main map's first six levels; its chests open at 3, 6 and 9.
class BEESNodeDialogTest : public RunningGame {
protected:
    BEESNodeDialogTest() { Realms::setShippedRealmsOn(true); }

    static Ref<NodeData> firstSixLevels() {
        return make<NodeData>(Value::map({{"levels", Json::parse("[1, 2, 3, 4, 5, 6]")}}));
    }

    /// The level just won for the first time, as the after-win flow leaves it.
    void winFirstTime(int levelId) {
        // The win's own dialog is awaited and then hidden, so that the node dialog shown next is
        // not competing with it. A failed assertion here leaves only this helper, and the calling
        // test carries on.
        win(levelId);
        awaitDialog<LevelCompleteMobile>();
        ASSERT_TRUE(WinProgress::isNewLevelComplete());
        context().get<Dialogs>().hideAllDialogs(true);
        wait(1);
    }

    // Indexes count from zero, so chest 0 belongs to level 3 and chest 1 to level 6. A missing
    // animation gives "none", which matches neither "open" nor "closed" and so fails the
    // comparison.
    static std::string chest(const BEESNodeDialogCombined& dialog, int index) {
        const auto animation = dialog.view()->getAnimationByName(fmt::format("interactiveLayer.chests.chest{}", index));
        return animation ? animation->currentAnimationName() : "none";
    }
};

TEST_F(BEESNodeDialogTest, AWinWithARealmRewardOpensItsChestThenTheRewardAndComesBackAsTheStartDialog) {
    launchAfter(2);
    winFirstTime(3);
    WinProgress::setLevelReward(Json::parse(R"([{"coins": 10}])"));
    const auto dialog = make<BEESNodeDialogCombined>("Hive", true);
    EXPECT_EQ(dialog->storedLevels().size(), LevelHelper::getEpisodes().front()->levelsData.size());
    // The after-win flow names the realm; the levels stay those stored when the dialog was made.
    context().get<Dialogs>().showDialog(dialog, firstSixLevels(), "BEES1");
    await("the node dialog", [&] { return dialog->isReady(); });

    EXPECT_EQ(dialog->realmKey(), "BEES1");
    EXPECT_EQ(dialog->mode(), NodeDialogCombined::MODE_LEVEL_COMPLETE);
    EXPECT_TRUE(dialog->hasLevelReward());
    EXPECT_EQ(chest(*dialog, 0), "closed") << "the reached chest waits for its reward animation";
    // Touching Play while the reward is pending must not register as a press, otherwise the player
    // could start a level before the reward dialog appears.
    dialog->onPlayButtonTouch();
    EXPECT_FALSE(dialog->isPlayButtonPressed()) << "Play waits for the reward";

    const auto reward = awaitDialog<LevelRewardFlexible>();
    EXPECT_TRUE(dialog->isLevelRewardAccepted());
    reward->closeDialog();
    // Being ready is not enough here, since the dialog was already ready before the reward; the
    // pending reward must be gone too.
    await("the node dialog again", [&] { return dialog->isReady() && !dialog->hasLevelReward(); });
    EXPECT_EQ(dialog->mode(), NodeDialogCombined::MODE_LEVEL_START);
    // The reward is cleared from the win progress once it has been shown, unlike in the test for
    // the completing win, where it must still be there.
    EXPECT_TRUE(WinProgress::levelReward().isNull());
    EXPECT_EQ(chest(*dialog, 0), "open");
    EXPECT_EQ(chest(*dialog, 1), "closed");
}

TEST_F(BEESNodeDialogTest, TheWinThatCompletesTheNodeOpensTheLastChestAndClosesWithoutARewardDialog) {
    launchAfter(5);
    winFirstTime(6);
    WinProgress::setLevelReward(Json::parse(R"([{"coins": 10}])"));
    const auto dialog = make<BEESNodeDialogCombined>("Hive", true);
    context().get<Dialogs>().showDialog(dialog, firstSixLevels(), "BEES1");
    await("the node dialog", [&] { return dialog->isReady(); });
    EXPECT_EQ(chest(*dialog, 0), "open");
    EXPECT_EQ(chest(*dialog, 1), "closed") << "the completing chest stays closed for its reward animation";
    // Nothing is tapped in this test, so the dialog has to leave on its own. The lookup goes by
    // class because the local reference keeps the object alive after it has closed.
    await("the dialog closing by itself",
          [&] { return !context().get<Dialogs>().getDialogByClass<BEESNodeDialogCombined>(); });
    EXPECT_FALSE(context().get<Dialogs>().getDialogByClass<LevelRewardFlexible>());
    EXPECT_FALSE(WinProgress::levelReward().isNull()) << "the after-win flow pays the last level's reward itself";
}

TEST_F(BEESNodeDialogTest, AWinWithoutARewardLeavesPlayFreeAndATapTakesTheRealmFromItsParameters) {
    launchAfter(3);
    winFirstTime(4);
    const auto afterWin = make<BEESNodeDialogCombined>("Hive", true);
    // No realm key is passed this time, so the key must stay empty instead of falling back to the
    // alias "Hive". Level 4 lies between the chests of levels 3 and 6, hence one open and one
    // closed.
    context().get<Dialogs>().showDialog(afterWin, firstSixLevels());
    await("the node dialog", [&] { return afterWin->isReady(); });
    EXPECT_FALSE(afterWin->hasLevelReward());
    EXPECT_EQ(chest(*afterWin, 0), "open");
    EXPECT_EQ(chest(*afterWin, 1), "closed");
    EXPECT_TRUE(afterWin->realmKey().empty()) << "an alias is no realm key";
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);

    // Without this reset the next dialog would still store the levels of the win and would not
    // stand for a plain tap.
    WinProgress::reset();
    const auto tapped = make<BEESNodeDialogCombined>("Hive", true);
    EXPECT_TRUE(tapped->storedLevels().empty());
    // A tap passes its parameters in another arrangement, with the level's data ahead of the
    // node's, and the realm key must still be found at the end.
    context().get<Dialogs>().showDialog(tapped, Value(), LevelHelper::getLevelData(5), firstSixLevels(), "BEES1");
    await("the tapped dialog", [&] { return tapped->isReady(); });
    EXPECT_EQ(tapped->realmKey(), "BEES1");
    EXPECT_EQ(tapped->mode(), NodeDialogCombined::MODE_LEVEL_START);
}

TEST_F(BEESNodeDialogTest, TheChestIndexFollowsTheSortedRewardLevels) {
    launchAfter(2);
    const auto dialog = make<BEESNodeDialogCombined>("Hive", true);
    context().get<Dialogs>().showDialog(dialog, Value(), LevelHelper::getLevelData(3), firstSixLevels());
    await("the node dialog", [&] { return dialog->isReady(); });
    struct Case {
        std::vector<int> levels;
        int index;
    };
    // Level 3 is the one opened. In the first row it stands last in the given order but second
    // once sorted to 1, 3, 6, so index 1 proves the sorting. The next two rows lack level 3 and
    // give the last position, 1 and 0, while an empty list gives 1.
    for (const Case& row : {Case{{6, 1, 3}, 1}, Case{{1, 2}, 1}, Case{{1}, 0}, Case{{}, 1}}) {
        RewardAnimationsConfig config;
        config.animationElements = {"a", "b", "c"};
        config.rewardLevels = row.levels;
        // The list size is enough to identify a failing row, since the four sizes differ.
        EXPECT_EQ(dialog->getCurrentAnimationIndex(config), row.index) << row.levels.size();
    }
}

} // namespace
} // namespace skyrowan
