/*
 * Covers variants of the level dialogs in a running game: the jigsaw prize, the popup that unlocks
 * a helper, the characters on the result dialogs and the bonus percentage of the boss start. The
 * tests launch into a low level and then work through the shared context, setting the realm, the
 * current level or its boss values before they ask the code under test. The dialog tests run on
 * game time, so their waits decide which phase of an animation is checked.
 */
#include "engine/core/Json.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/board/GameStates.h"
#include "game/board/TurnState.h"
#include "game/level/dialogs/LevelCharacters.h"
#include "game/level/dialogs/LevelCompleteJigsaw.h"
#include "game/level/dialogs/LevelStartBossMobile.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/farm/HelperUnlockPopup.h"
#include "game/rules/farm/HelperUnlockPreviewController.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIElement.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

class LevelDialogVariantsTest : public HarnessTest {
protected:
    LevelDialogVariantsTest() : HarnessTest({.boot = Boot::Nothing}) {}

    // A turn alone is not enough, since a dialog may still stand over the field; both conditions
    // must hold in the same moment.
    void awaitTurn() {
        await("the first turn", [] {
            return TurnState::ofLevel().state() == GameStates::READY_FOR_TURN &&
                   !context().get<Dialogs>().currentDialog();
        });
    }
};

TEST_F(LevelDialogVariantsTest, AJigsawPrizeShowsInTheBalanceOnceWhicheverWayTheDialogGoes) {
    launchIntoLevel(2);
    awaitTurn();
    AppUserModel& player = *Main::userModel();
    // The first pass leaves by the back key, the second by the button with a back key on top. Both
    // must end with the same balance.
    for (const bool byButton : {false, true}) {
        int hidden = 0;
        const auto dialog = make<LevelCompleteJigsaw>();
        context().get<Dialogs>().showDialog(dialog, 30);
        wait(1.5);
        // The 30 given to showDialog is held in the balance as a shown amount on top of the
        // constant FAKE_REMOVED, until the prize has landed.
        EXPECT_EQ(player.fakeSoftCurrency(), LevelCompleteJigsaw::FAKE_REMOVED + 30);
        // Declared after the counter and inside the loop, so that the listener is gone before the
        // counter it refers to, and the next pass starts with its own.
        Scope scope;
        scope.listen(context().one<DialogManager>(), DialogManager::DIALOG_HIDE, callback([&hidden] { ++hidden; }));
        if (byButton) {
            tap("interactiveLayer.buttonMain");
            wait(0.2);
            // A back key during the flight does not send the player on a second time.
            pressBack();
            EXPECT_EQ(player.fakeSoftCurrency(), LevelCompleteJigsaw::FAKE_REMOVED + 30);
        } else {
            pressBack();
        }
        wait(3);
        // Once the flight is over nothing provisional may remain, or the prize would show in the
        // balance twice.
        EXPECT_EQ(player.fakeSoftCurrency(), 0) << byButton;
        EXPECT_FALSE(context().get<Dialogs>().currentDialog() == dialog.get());
        EXPECT_LE(hidden, 1);
    }
}

TEST_F(LevelDialogVariantsTest, TheUnlockPopupCallsBackOnceAndOnlyOnTheMainMap) {
    launchIntoLevel(3);
    EXPECT_EQ(HelperUnlockPreviewController::helperIdForShowUnlockPreview(), 0);
    int closed = 0;
    // The game opens this popup by itself after the level has started; no code here asks for it.
    wait(4);
    ASSERT_TRUE(as<HelperUnlockPopup>(context().get<Dialogs>().currentDialog()));
    // Rebuilt every few seconds while it is up, it still calls back once.
    wait(14);
    EXPECT_TRUE(as<HelperUnlockPopup>(context().get<Dialogs>().currentDialog()));
    // Clears the game's own popup, so that the one made below, with a callback that counts, is the
    // one that Back closes.
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    context().get<Dialogs>().showDialog(make<HelperUnlockPopup>("0", true), callback([&closed] { ++closed; }));
    wait(1.5);
    pressBack();
    wait(1);
    EXPECT_EQ(closed, 1);
    // A realm other than the main map answers -1, which differs from the 0 found above, where 0 is
    // a valid helper.
    context().flags().realm = "NoSuchRealm";
    EXPECT_EQ(HelperUnlockPreviewController::helperIdForShowUnlockPreview(), -1);
    context().flags().realm = Realms::REGULAR;
}

TEST_F(LevelDialogVariantsTest, AResultDialogShowsTheDragonOfAHelperLevelAndElseTheHeroine) {
    launchIntoLevel(3);
    const struct {
        int level;
        const char* kept;
    } cases[] = {{6, LevelCharacters::GIRL}, {3, LevelCharacters::HELPER}};
    for (const auto& [level, kept] : cases) {
        context().flags().currentLevel = LevelHelper::getLevelById(level);
        for (const char* name : {"LevelCompleteMobile", "LevelCompleteSoftCurrency", "LevelFailedMobile"}) {
            // A new view for each pass, because choosing takes the unwanted figures out of it, and
            // they could not be chosen afterwards.
            const auto view = make<DialogView>(DialogView::configOf(name));
            LevelCharacters::choose(*view);
            for (const auto* path : {LevelCharacters::GIRL, LevelCharacters::HELPER, LevelCharacters::BOSS}) {
                // Being kept means still having a parent. The paths are compared as text rather
                // than as pointers.
                EXPECT_EQ(view->getDisplayByName(path)->parent() != nullptr, path == std::string_view(kept))
                    << level << " " << name << " " << path;
            }
            if (kept == LevelCharacters::HELPER) {
                // Dressed, the dragon may load.
                const IBoneAnimation* dragon = view->getElementByName(kept)->animation();
                EXPECT_EQ(dragon->skeletonName(), "helperDragon");
                EXPECT_FALSE(dragon->waitForAssetsNames());
            }
        }
    }
}

TEST_F(LevelDialogVariantsTest, AnEasingCountsItsShareOfTheBossesLife) {
    launchIntoLevel(2);
    LevelInfo& level = *context().flags().currentLevel;
    level.setBossLife(55);
    // 10 of the boss's 55 is 18.18 percent, given as 18.
    const LevelEasingData lifeOnly{.cost = 100, .bossLife = 10};
    EXPECT_EQ(LevelStartBossMobile::bonusPercent(&lifeOnly), 18);
    level.setBossModeConditions(Json::parse(R"({"b3": 45})"));
    // The easing offers 60 of b3 where the level asks for 45, and no more than 45 counts: 10 + 45
    // of 55 + 45 is 55 percent. Counting all 60 would give 70.
    const LevelEasingData withGoals{.cost = 100, .bossLife = 10, .conditions = Json::parse(R"({"b3": 60})")};
    EXPECT_EQ(LevelStartBossMobile::bonusPercent(&withGoals), 55);
    // With neither life nor goals there is nothing to take a share of, and the answer must be 0
    // rather than a division by zero.
    level.setBossLife(0);
    level.setBossModeConditions(Value());
    EXPECT_EQ(LevelStartBossMobile::bonusPercent(&lifeOnly), 0);
}

} // namespace
} // namespace skyrowan
