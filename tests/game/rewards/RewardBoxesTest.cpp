/*
 * Follows the reward boxes of the campaign from their place on the map to their payment. Winning a
 * box's level books its coins in the save at once; back on the map the box bursts, its dialog
 * raises the shown balance, and closing that dialog starts whatever else the win brought: an
 * unlocked booster, a finished episode or the next level's start. The tests check this order and
 * that nothing is paid twice. Whether boxes exist depends on a static variant switch, which the
 * fixtures set before a game is launched.
 */
#include "game/animation/bones/IBoneAnimation.h"
#include "game/animation/bones/SkeletalAnimation.h"
#include "game/level/dialogs/BoosterUnlockedMobile.h"
#include "game/level/dialogs/EpisodeFinishedMobile.h"
#include "game/level/dialogs/LevelCompleteMobile.h"
#include "game/level/dialogs/LevelStartMobile.h"
#include "game/map/EpisodeView.h"
#include "game/map/MapStateView.h"
#include "game/map/rewardBoxes/RewardBoxView.h"
#include "game/player/levels/RewardBoxData.h"
#include "game/player/levels/RewardBoxHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rewards/MapExtrasVariant.h"
#include "game/rewards/RewardBoxMobile.h"
#include "game/rewards/RunningGame.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/texts/Language.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "playtest/driver/Search.h"

#include <gtest/gtest.h>

namespace skyrowan {
namespace {

// Gives an empty name when the animation is not a skeletal one, so a comparison with an expected
// name fails instead of crashing.
std::string playing(IBoneAnimation* pig) {
    const auto* skeleton = as<SkeletalAnimation>(pig);
    return skeleton ? skeleton->playingAnimationName() : "";
}

// Lists the boxes of the current episode only, in the order of its views. A map must be shown, as
// the result of shown() is used unchecked.
std::vector<int> boxLevels() {
    std::vector<int> levels;
    for (const RewardBoxView* box : MapStateView::shown()->currentEpisodeView()->rewardBoxViews()) {
        levels.push_back(box->data()->level);
    }
    return levels;
}

class RewardBoxesTest : public RunningGame {
protected:
    // GoogleTest constructs a fixture anew for each test and before its body, so the switch is set
    // ahead of launchAfter(). As it is static, setting it both ways keeps one test's choice out of
    // the next.
    explicit RewardBoxesTest(bool isVariantOn = true) { MapExtrasVariant::setVariantOn(isVariantOn); }

    void press(DialogMobile* dialog, std::string_view button) {
        tap(dialog->view()->getDisplayByName(fmt::format("interactiveLayer.{}", button)));
    }

    static Ref<RewardBoxView> box(std::size_t index = 0) {
        return MapStateView::shown()->currentEpisodeView()->rewardBoxViews().at(index);
    }
};

// The same fixture with the variant switched off.
class ShippedRewardBoxesTest : public RewardBoxesTest {
protected:
    ShippedRewardBoxesTest() : RewardBoxesTest(false) {}
};

TEST_F(ShippedRewardBoxesTest, TheCampaignHasNoBoxAndAWinSendsNoBoxEvent) {
    launchAfter(3);
    EXPECT_TRUE(context().one<RewardBoxHelper>().rewardBoxesData().empty());
    EXPECT_TRUE(boxLevels().empty());
    int events = 0;
    // The listener is added before the win, so that an event sent anywhere between the win and the
    // next level's start would be counted.
    context().bus().addEventListener(GameEvents::GET_LEVEL_REWARD_BOX, callback([&events] { ++events; }));
    win(4);
    press(awaitDialog<LevelCompleteMobile>(), "buttonMain");
    awaitDialog<LevelStartMobile>();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(RewardBoxHelper::rewardBox().reward, 0);
}

TEST_F(RewardBoxesTest, BoxesStandBesideLevelsStillToBeWonUpToTheFirstOfAClosedEpisode) {
    launchAfter(3);
    // Level 4 lies in the open episode 1; the box of level 10 is in episode 2, which is closed, and so are the rest.
    EXPECT_EQ(boxLevels(), std::vector<int>{4});
    const Ref<RewardBoxView> first = box();
    EXPECT_TRUE(first->pig());
    // Its place counts from the top of its episode.
    EXPECT_GT(first->y(), first->data()->y);
}

TEST_F(RewardBoxesTest, ABoxOfAWonLevelIsGoneAndALaterOneOfAnOpenEpisodeStands) {
    launchAfter(12, 3);
    // The boxes of levels 10 and 12 lie behind the player after 12 wins; 14 is the next one.
    EXPECT_EQ(boxLevels(), std::vector<int>{14});
}

TEST_F(RewardBoxesTest, ATapOnABoxTellsWhichLevelOpensIt) {
    launchAfter(3);
    tap(box().get());
    const Ref<AlertMobile> alert = awaitDialog<AlertMobile>();
    // Built from the same language text as the alert, with the box's level 4 put in, so the test
    // does not depend on the wording.
    const std::string expected =
        DialogMobile::getParametredString(Language::getText("popup_champion_please_complete"), 4);
    EXPECT_TRUE(Search(alert->view()).text(expected)) << expected;
    EXPECT_EQ(playing(box()->pig()), RewardBoxView::UP);
}

TEST_F(RewardBoxesTest, WinningTheLevelOfABoxBurstsItOnTheMapAndItsDialogPaysOnceAndLeadsOn) {
    launchAfter(3);
    win(4);
    press(awaitDialog<LevelCompleteMobile>(), "buttonMain");
    // The map, rebuilt after the win, stands without the box until its event brings it back.
    await("the box's return", [] {
        // The null check must stay in front, since boxLevels() uses the shown map unchecked and
        // there may be none while the level is being left.
        const MapStateView* map = MapStateView::shown();
        return map && !MobileRoot::isInGameState() && !boxLevels().empty();
    });
    // Holding the reference keeps the view alive after it has left the map, so that its stage can
    // still be asked for below.
    const Ref<RewardBoxView> burst = box();
    EXPECT_EQ(burst->data()->level, 4);
    EXPECT_EQ(RewardBoxHelper::rewardBox().reward, 40);
    // Just past the delay, when the win animation has started and the dialog has yet to be
    // awaited.
    wait(RewardBoxView::WIN_DELAY + 0.2);
    EXPECT_EQ(playing(burst->pig()), RewardBoxView::WIN);
    const Ref<RewardBoxMobile> dialog = awaitDialog<RewardBoxMobile>();
    EXPECT_FALSE(burst->stage());
    // The win has booked the coins, and the map shows them only once the dialog has paid them.
    const double shown = player().balance();
    EXPECT_EQ(saved().currency, shown + 40);
    // Button and back key both close the dialog, one right after the other; the balance may still
    // rise by 40 only once.
    press(dialog, "buttonMain");
    pressBack();
    // The dialog goes on with what follows the win: the next level's start.
    awaitDialog<LevelStartMobile>();
    EXPECT_EQ(player().balance(), shown + 40);
    EXPECT_EQ(saved().currency, player().balance());
    EXPECT_FALSE(burst->stage());
}

TEST_F(RewardBoxesTest, TheBoosterThatABoxesLevelUnlocksComesOnceAfterTheBoxHasPaid) {
    constexpr int SPOON = 1;
    constexpr int BOX_AND_UNLOCK_LEVEL = 10;
    // Nine wins leave level 10 as the next one, and it has both a box and the unlock of a booster.
    launchAfter(BOX_AND_UNLOCK_LEVEL - 1, 2);
    ASSERT_EQ(boxLevels().front(), BOX_AND_UNLOCK_LEVEL);
    const int before = owned(SPOON);
    win(BOX_AND_UNLOCK_LEVEL);
    press(awaitDialog<LevelCompleteMobile>(), "buttonMain");
    // The unlock waits for the box, whose dialog runs what follows the win.
    const Ref<RewardBoxMobile> dialog = awaitDialog<RewardBoxMobile>();
    EXPECT_FALSE(context().get<Dialogs>().getDialogByClass<BoosterUnlockedMobile>(false));
    EXPECT_EQ(owned(SPOON), before);
    press(dialog, "buttonMain");
    const Ref<BoosterUnlockedMobile> news = awaitDialog<BoosterUnlockedMobile>();
    EXPECT_EQ(news->booster()->id(), SPOON);
    // How many pieces the unlock gives is left open. The count is kept, and after the dialog and
    // two more seconds it must be the same, which shows that the gift was not repeated.
    const int given = owned(SPOON);
    EXPECT_GT(given, before);
    press(news, "buttonMain");
    awaitDialog<LevelStartMobile>();
    wait(2);
    EXPECT_EQ(owned(SPOON), given);
    EXPECT_EQ(player().balance(), saved().currency);
}

TEST_F(RewardBoxesTest, TheEpisodeThatABoxesLevelEndsIsCelebratedAfterTheBoxHasPaid) {
    constexpr int LAST_OF_ISLAND_2 = 12;
    launchAfter(LAST_OF_ISLAND_2 - 1, 2);
    // With 11 levels won the box of level 10 is gone and the episode's last level has the only one
    // left.
    ASSERT_EQ(boxLevels(), std::vector<int>{LAST_OF_ISLAND_2});
    win(LAST_OF_ISLAND_2);
    press(awaitDialog<LevelCompleteMobile>(), "buttonMain");
    const Ref<RewardBoxMobile> box = awaitDialog<RewardBoxMobile>();
    EXPECT_FALSE(context().get<Dialogs>().getDialogByClass<EpisodeFinishedMobile>(false));
    EXPECT_FALSE(context().get<Dialogs>().getDialogByClass<LevelStartMobile>(false));
    press(box, "buttonMain");
    press(awaitDialog<EpisodeFinishedMobile>(), "buttonOK");
    // The next level's start has to wait for the move to the next island, not just for the closing
    // of the celebration.
    EXPECT_FALSE(context().get<Dialogs>().getDialogByClass<LevelStartMobile>(false));
    await("the next island", [] { return player().episode() == 3; });
    awaitDialog<LevelStartMobile>();
    EXPECT_EQ(player().balance(), saved().currency);
}

} // namespace
} // namespace skyrowan
