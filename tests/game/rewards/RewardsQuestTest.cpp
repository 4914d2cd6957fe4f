/*
 * Checks the chain of quests that pay soft currency for reaching levels: its configuration, its
 * popup and its marks on the map. The win that reaches a quest's last target already brings the
 * prize into the save, while the displayed balance holds it back until the popup is collected or
 * closed. The popup follows the level's result dialog and, after the collection, turns into the
 * next quest without being opened again. passFirstQuest() plays up to that popup, and the tests
 * after it compare save and display with the balance noted before the win.
 */
#include "engine/display/text/TextField.h"
#include "game/board/ScoresManager.h"
#include "game/level/dialogs/LevelCompleteMobile.h"
#include "game/level/dialogs/LevelStartMobile.h"
#include "game/map/EpisodeView.h"
#include "game/map/MapState.h"
#include "game/map/MapStateView.h"
#include "game/map/markers/LevelView.h"
#include "game/player/Ledger.h"
#include "game/player/LevelHelper.h"
#include "game/player/levels/QuestChain.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/levels/TaskFlags.h"
#include "game/records/rewards/RewardsQuestConfig.h"
#include "game/rewards/LevelWinHelper.h"
#include "game/rewards/RunningGame.h"
#include "game/rewards/quests/RewardsQuestManager.h"
#include "game/rewards/quests/RewardsQuestPopup.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "playtest/driver/Search.h"

#include <algorithm>

namespace skyrowan {
namespace {

class RewardsQuestTest : public RunningGame {
protected:
    static RewardsQuestManager& quests() { return context().one<RewardsQuestManager>(); }

    // False also when the view has no element of that name, so a negative check does not prove
    // that the element exists.
    static bool isShown(DialogMobile* dialog, std::string_view element) {
        const auto shown = dialog->view()->getDisplayByName(element);
        return shown && shown->visible();
    }

    /// Wins the last level that the first quest waits for, and waits for its popup, which follows the result.
    Ref<RewardsQuestPopup> passFirstQuest() {
        // The first quest asks for levels 3, 4 and 6. After four wins the player stands at 5, and
        // winning it reaches 6, the last target.
        launchAfter(4);
        EXPECT_EQ(quests().countAvailableQuests(), 1);
        // Noted before the win, because the answer to the win already adds the prize to the save.
        _before = saved().soft;
        win(5);
        const auto result = awaitDialog<LevelCompleteMobile>();
        // The popup may exist behind the result, but it must not be shown yet.
        EXPECT_FALSE(context().get<Dialogs>().getDialogByClass<RewardsQuestPopup>() &&
                     context().get<Dialogs>().getDialogByClass<RewardsQuestPopup>()->isShown());
        tap(result->view()->getDisplayByName("interactiveLayer.buttonMain"));
        const auto popup = awaitDialog<RewardsQuestPopup>();
        EXPECT_TRUE(popup->isQuestPassed());
        // A passed quest offers no close button; it is left by collecting the prize or with the
        // back key.
        EXPECT_FALSE(isShown(popup, "interactiveLayer.buttonClose"));
        return popup;
    }

    /// The saved soft currency before the win that passed the quest.
    double _before = 0;
};

TEST_F(RewardsQuestTest, EachQuestStartsAtItsPredecessorsLastTargetAndTheLastEndsAtTheLastLevel) {
    launchAfter(1);
    const auto& chain = QuestChain::config()->quests;
    // Asserted because back() below must not be called on an empty chain.
    ASSERT_FALSE(chain.empty());
    // Starts at the second quest, as the first has no predecessor. For example, quest 1 ends at 6
    // and quest 2 starts at 6.
    for (std::size_t next = 1; next < chain.size(); ++next) {
        EXPECT_EQ(chain[next]->startLul, chain[next - 1]->targets.back()->lul) << "quest " << chain[next]->id;
    }
    EXPECT_EQ(chain.back()->targets.back()->lul, LevelWinHelper::getMaxLevelIdForRealm("Lobby"));
    for (const RewardsQuestData* quest : chain) {
        EXPECT_GT(quest->rewards->softCurrency, 0);
    }
}

TEST_F(RewardsQuestTest, TheQuestAtALevelIsTheOneThatStartedLastAndTiesGoToTheFirstListed) {
    launchAfter(1);
    // A reference to the live configuration, so the quests added below are seen by the lookups of
    // QuestChain.
    auto& chain = QuestChain::config()->quests;
    // The old size is the index of the first quest added here, the one with id 98.
    const std::size_t shipped = chain.size();
    const RewardsQuestData& last = *chain.back();
    // It starts at 6 like quest 2 but stands later in the list, so a lookup at 6 must still find
    // quest 2.
    chain.push_back(make<RewardsQuestData>(Json::parse(R"({"id": 98, "startLul": 6})")));
    chain.push_back(make<RewardsQuestData>(Json::parse(R"({"id": 99})")));
    // The cases lie on both sides of each start: nothing below 2, quest 1 from 2 to 5, quest 2
    // from 6 to 11, quest 3 at 12. -1 stands for no quest found.
    const struct {
        int lul;
        int quest;
    } cases[] = {{0, -1}, {1, -1}, {2, 1}, {5, 1}, {6, 2}, {11, 2}, {12, 3}, {last.startLul + 1, last.id}};
    for (const auto& [lul, quest] : cases) {
        const RewardsQuestData* found = QuestChain::getQuestDataByShowingLul(lul);
        EXPECT_EQ(found ? found->id : -1, quest) << "at " << lul;
    }
    // A quest without targets has nothing left to reach and counts as passed even at 0, whereas no
    // quest at all is never passed, however high the level.
    EXPECT_TRUE(QuestChain::isQuestPassed(chain.at(shipped), 0));
    EXPECT_FALSE(QuestChain::isQuestPassed(nullptr, 99));
}

TEST_F(RewardsQuestTest, APassedQuestPaysItsPrizeOnceAndTurnsIntoTheNextInPlace) {
    const auto popup = passFirstQuest();
    const double soft = _before;
    // The level's answer brought the prize; until the collection the balance shows what it was.
    EXPECT_EQ(saved().soft, soft + 10);
    EXPECT_EQ(player().softCurrencyToDisplay(), soft);
    // Tapped twice on purpose: the prize of 10 may be paid once only.
    tap(popup->view()->getDisplayByName("interactiveLayer.getBtn"));
    tap(popup->view()->getDisplayByName("interactiveLayer.getBtn"));
    await("the next quest", [&] { return !popup->isQuestPassed(); });
    EXPECT_EQ(saved().soft, soft + 10);
    // Leaves the shown balance time to catch up with the save.
    wait(2);
    EXPECT_EQ(player().softCurrency(), saved().soft);
    EXPECT_TRUE(isShown(popup, "interactiveLayer.lockedBtn"));
    EXPECT_TRUE(isShown(popup, "background.slot0.available"));
    EXPECT_EQ(popup->view()->getTextFieldByName("background.prizeNumber")->text(), "15");
    // The count matches the targets still to be reached: 8, 10 and 12 are open now, while before
    // the win only 6 was.
    EXPECT_EQ(quests().countAvailableQuests(), 3);

    tap(popup->view()->getDisplayByName("interactiveLayer.lockedBtn"));
    awaitDialog<LevelStartMobile>();
    EXPECT_FALSE(quests().isCurrentQuestPassed());
    EXPECT_EQ(saved().soft, soft + 10);
}

TEST_F(RewardsQuestTest, ThePrizeIsPaidAlsoWhenTheBackKeyClosesThePassedQuest) {
    const auto popup = passFirstQuest();
    const double soft = _before;
    // Closing a passed quest counts as collecting it, and the game goes on to the next level as it
    // does after a tap.
    pressBack();
    awaitDialog<LevelStartMobile>();
    EXPECT_EQ(saved().soft, soft + 10);
    wait(2);
    EXPECT_EQ(player().softCurrency(), saved().soft);
}

TEST_F(RewardsQuestTest, ABalanceThatRisesBeforeTheCollectionStillEndsWithThePrizePaidOnce) {
    const auto popup = passFirstQuest();
    const double soft = _before;
    // Some other reward lands while the popup waits: the shown balance takes it, and the prize still waits.
    context().get<Ledger>().grant(Ledger::SOFT, 5, "test");
    wait(0.1);
    // The other reward shows at once, as 5 more and not 15, so the rise does not release the prize
    // that is still held back.
    EXPECT_EQ(player().softCurrency(), soft + 5);
    tap(popup->view()->getDisplayByName("interactiveLayer.getBtn"));
    await("the next quest", [&] { return !popup->isQuestPassed(); });
    wait(2);
    EXPECT_EQ(saved().soft, soft + 15);
    EXPECT_EQ(player().softCurrency(), soft + 15);
}

TEST_F(RewardsQuestTest, ASweetLevelsWinThatPassesAQuestNeverShowsLessThanBeforeAndPaysBothOnce) {
    constexpr double PAY = 3;
    constexpr double PRIZE = 10;
    launchAfter(4);
    // The level is changed in place before it is played. Adding the flag with OR keeps the tasks
    // it already has.
    LevelInfo& level = *LevelHelper::getLevelById(5, Realms::REGULAR);
    level.setType(level.type() | TaskFlags::TASK_FLAG_GAME_SOFT_CURRENCY);
    level.setSoftCurrency(PAY);
    const double before = saved().soft;
    ASSERT_EQ(player().softCurrencyToDisplay(), before);
    win(5);
    // The lowest balance seen is tracked from right after the win to the end, so that even a short
    // dip while the rewards are held back or fly in is caught.
    double lowest = player().softCurrencyToDisplay();
    const auto sample = [&] { lowest = std::min(lowest, player().softCurrencyToDisplay()); };
    const auto result = awaitDialog<LevelCompleteMobile>();
    // The answer holds the level's pay and the prize, as a server's would.
    EXPECT_EQ(saved().soft, before + PAY + PRIZE);
    // The condition samples and then yields false, so this looks at the balance for the whole
    // second instead of ending early.
    waitUntil([&] { return sample(), false; }, 1);
    tap(result->view()->getDisplayByName("interactiveLayer.buttonMain"));
    waitUntil([&] {
        sample();
        const auto popup = context().get<Dialogs>().getDialogByClass<RewardsQuestPopup>();
        return popup && popup->isShown();
    });
    const auto popup = awaitDialog<RewardsQuestPopup>();
    ASSERT_TRUE(popup->isQuestPassed());
    // The level's pay has flown in; the prize waits for its collection.
    EXPECT_EQ(player().softCurrencyToDisplay(), before + PAY);
    tap(popup->view()->getDisplayByName("interactiveLayer.getBtn"));
    waitUntil([&] { return sample(), !popup->isQuestPassed(); });
    waitUntil([&] { return sample(), false; }, 2);
    EXPECT_GE(lowest, before);
    EXPECT_EQ(saved().soft, before + PAY + PRIZE);
    EXPECT_EQ(player().softCurrencyToDisplay(), before + PAY + PRIZE);
}

TEST_F(RewardsQuestTest, TheMapOpensTheCurrentQuestWithItsReachedTargets) {
    // After three wins the player stands at level 4, so the targets 3 and 4 are reached and 6 is
    // still open.
    launchAfter(3);
    EXPECT_TRUE(quests().isQuestAvailable());
    EXPECT_EQ(quests().countAvailableQuests(), 1);
    quests().showPopup();
    const auto popup = awaitDialog<RewardsQuestPopup>();
    EXPECT_FALSE(popup->isQuestPassed());
    EXPECT_TRUE(isShown(popup, "background.slot0.passed"));
    EXPECT_TRUE(isShown(popup, "background.slot1.passed"));
    EXPECT_TRUE(isShown(popup, "background.slot2.available"));
    EXPECT_TRUE(isShown(popup, "interactiveLayer.buttonClose"));
    EXPECT_FALSE(isShown(popup, "interactiveLayer.getBtn"));
    const double soft = saved().soft;
    // The back key pays only for a passed quest; here it just closes the popup.
    pressBack();
    await("the popup gone", [] { return !context().get<Dialogs>().getDialogByClass<RewardsQuestPopup>(); });
    EXPECT_EQ(saved().soft, soft);
}

/// The levels of the first two episodes whose markers show the quest's mark.
std::vector<int> markedOnTheMap() {
    std::vector<int> levels;
    for (int level = 1; level <= 24; ++level) {
        // The current episode may have no marker for a level; such a level counts as unmarked.
        LevelView* marker = MapStateView::shown()->currentEpisodeView()->getLevelView(level);
        if (const auto mark = marker ? Search(marker).named("questMark") : nullptr; mark && mark->visible()) {
            levels.push_back(level);
        }
    }
    return levels;
}

TEST_F(RewardsQuestTest, TheMapMarksTheLevelsThatTheQuestStillAsksFor) {
    launchAfter(2);
    // The first quest asks for 3, 4 and 6 from level 2 on; a level reached loses its mark.
    EXPECT_EQ(markedOnTheMap(), (std::vector<int>{4, 6}));
    EXPECT_TRUE(RewardsQuestManager::isMarkedLevel(6));
    EXPECT_FALSE(RewardsQuestManager::isMarkedLevel(3));
    // Level 8 is a target of the second quest, which is not the current one yet.
    EXPECT_FALSE(RewardsQuestManager::isMarkedLevel(8));
}

TEST_F(RewardsQuestTest, OnceAQuestIsPassedTheMapMarksTheNextOnesLevels) {
    // Six wins are past level 6, where the first quest ends and the second starts, and none of the
    // second quest's targets is reached yet.
    launchAfter(6);
    EXPECT_EQ(markedOnTheMap(), (std::vector<int>{8, 10, 12}));
}

} // namespace
} // namespace skyrowan
