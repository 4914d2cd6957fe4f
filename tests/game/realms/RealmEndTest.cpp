/*
 * Ends a realm by closing, covering or force-hiding its dialogs and counts how often the action
 * given to them runs; one test instead checks what the rewards credit. The dialogs' callbacks
 * raise a counter in the fixture, which outlives the dialogs, so it can be read after they are
 * gone. Fixed waits follow a removal, to give a second, unwanted run of the action time to show.
 */
#include "game/player/AppUserModel.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/realms/RealmFixture.h"
#include "game/realms/dialogs/ExtraEpisodeAlert.h"
#include "game/realms/dialogs/ExtraEpisodeReward.h"
#include "game/realms/dialogs/ExtraEpisodeWinMobile.h"
#include "game/realms/dialogs/WaitForEpisodeInviteDialog.h"
#include "game/realms/managers/EEManager.h"
#include "game/session/Context.h"
#include "game/shell/episodes/ExtraEpisodeData.h"
#include "game/shell/episodes/ExtraEpisodeSettings.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {
namespace {

/// How a realm's end goes on whatever becomes of its win dialog, and what its rewards credit.
class RealmEndTest : public RealmFixture {
protected:
    void SetUp() override {
        launchAt(11);
        clearDialogs();
    }

    /// Shows a win dialog of the realm whose main action counts into `actions`.
    void showWin(const std::string& realm) {
        context().get<Dialogs>().addDialog(make<ExtraEpisodeWinMobile>(realm, true), Dialogs::CONFIGURED_PRIORITY,
                                           callback([this] { ++actions; }));
        wait(1);
    }

    // Google Test builds a new fixture for each test, so the count starts at zero.
    int actions = 0;
};

TEST_F(RealmEndTest, AWinDialogWithoutAViewStillEndsTheRealmOnce) {
    // No realm has this name, so the dialog finds no view and never gets a button to tap. Its
    // action has to run all the same, or the player would be left in the ended realm.
    showWin("NoSuchRealm1");
    wait(2);
    EXPECT_EQ(shown<ExtraEpisodeWinMobile>(), nullptr);
    EXPECT_EQ(actions, 1);
}

TEST_F(RealmEndTest, AWinDialogRemovedForGoodEndsTheRealmOnceButOneOnlyCoveredWaitsToBeClosed) {
    showWin("EE1");
    ASSERT_TRUE(waitUntil([] { return shown<ExtraEpisodeWinMobile>() && shown<ExtraEpisodeWinMobile>()->isReady(); }));
    // The alert goes on top, and the win dialog is put aside rather than removed, so its action
    // must not run yet.
    ExtraEpisodeAlert::showMessage("covering", "EE1");
    ASSERT_TRUE(waitUntil([] { return shown<ExtraEpisodeAlert>() && shown<ExtraEpisodeAlert>()->isReady(); }));
    EXPECT_EQ(actions, 0) << "covered, it comes back";
    // The forced hide takes the covered dialog as well as the alert over it, and now the action is
    // due.
    context().get<Dialogs>().hideAllDialogs(true);
    wait(2);
    EXPECT_EQ(actions, 1);
    // A second hide would run the action again if the win dialog were still waiting somewhere in
    // the queue.
    context().get<Dialogs>().hideAllDialogs(true);
    wait(2);
    EXPECT_EQ(actions, 1);
}

TEST_F(RealmEndTest, EveryCoinAndSoftEntryOfTheRewardsIsCreditedAndWithheldUntilCollected) {
    const auto episode = context().one<EEManager>().getEpisodeByKey("EE1");
    ASSERT_TRUE(episode && episode->settings);
    // Bare numbers are coins and maps name their currency: 10 + 5 = 15 coins and 3 + 4 = 7 soft.
    // Two of each show that entries are added up and that none replaces an earlier one.
    episode->settings->rewards = Value::list({10, 5, Value::map({{"soft", 3}}), Value::map({{"soft", 4}})});
    const auto& game = context().get<GameSave>().startGameContract()->game;
    // The amounts are copied out as numbers before the charge, since `game` refers to the live
    // save.
    const double coins = game->currency;
    const double soft = game->soft;
    const double shown = Main::userModel()->balance();
    context().one<EEManager>().chargeExtraEpisodeRewards("EE1");
    EXPECT_EQ(context().get<GameSave>().startGameContract()->game->currency, coins + 15);
    EXPECT_EQ(context().get<GameSave>().startGameContract()->game->soft, soft + 7);
    EXPECT_EQ(Main::userModel()->balance(), shown) << "the balance shown rises only on collecting";
}

TEST_F(RealmEndTest, TheWaitsActionMayHideEveryDialogAndWhatItShowsNextStays) {
    // Entering the realm force-hides every dialog and then opens the realm's own.
    context().get<Dialogs>().addDialog(make<WaitForEpisodeInviteDialog>("Canyon", true), Dialogs::CONFIGURED_PRIORITY,
                                       "AES1", 0, callback([this](const std::string& realm) {
                                           ++actions;
                                           // This hides the very dialog whose action is running,
                                           // so the dialog must not rely on still being the
                                           // current one when the action returns.
                                           context().get<Dialogs>().hideAllDialogs(true);
                                           ExtraEpisodeAlert::showMessage("entered", realm);
                                       }));
    ASSERT_TRUE(waitUntil(
        [] { return shown<WaitForEpisodeInviteDialog>() && shown<WaitForEpisodeInviteDialog>()->isReady(); }));
    tap(WaitForEpisodeInviteDialog::MAIN_BUTTON);
    wait(2);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(shown<WaitForEpisodeInviteDialog>(), nullptr);
    EXPECT_TRUE(shown<ExtraEpisodeAlert>() && shown<ExtraEpisodeAlert>()->isReady());
    // The alert alone is left. Had the wait dialog closed whatever was on top after its action,
    // the count would be 0.
    EXPECT_EQ(context().get<Dialogs>().dialogsCount(), 1);
}

TEST_F(RealmEndTest, ARewardTakenAwayWhileItsPrizesFlyStillCollectsOnceAndNeverClosesAgain) {
    context().get<Dialogs>().addDialog(make<ExtraEpisodeReward>("EE1", true), Dialogs::CONFIGURED_PRIORITY,
                                       callback([this] { ++actions; }), Value::list({10}));
    ASSERT_TRUE(waitUntil([] { return shown<ExtraEpisodeReward>() && shown<ExtraEpisodeReward>()->isReady(); }));
    tap("interactiveLayer.buttonMain");
    // Right after the tap the prizes are still flying, so the dialog goes before its own closing
    // step.
    context().get<Dialogs>().hideAllDialogs(true);
    // Opened before the flight would end: a late close meant for the reward would hit this alert,
    // which is why it must still be there after the wait.
    ExtraEpisodeAlert::showMessage("next", "EE1");
    wait(3);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(shown<ExtraEpisodeReward>(), nullptr);
    EXPECT_TRUE(shown<ExtraEpisodeAlert>() && shown<ExtraEpisodeAlert>()->isReady())
        << "the flight's end closes nothing";
}

} // namespace
} // namespace skyrowan
