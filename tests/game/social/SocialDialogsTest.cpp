/*
 * Plays the dialogs that tie the game to friends, ratings and ads: the rating request, the login
 * offer, the gate between episodes with its videos, and the request for lives. Most tests launch
 * the running game at a chosen level, cause a dialog by a win, a direct call or the dialog
 * registry, and then read its view or send events over the context's bus. Time moves through
 * wait() and await(), so a check made too early would see a dialog that is not there yet. The last
 * two tests need no running game and check the sharing rules by themselves.
 */
#include "engine/display/text/TextField.h"
#include "engine/services/Services.h"
#include "engine/services/local/LocalNetworkState.h"
#include "engine/services/local/LocalSocialNetwork.h"
#include "engine/time/Activity.h"
#include "game/ads/AdManager.h"
#include "game/friends/FacebookConnectDialog.h"
#include "game/friends/RateUsDialogMobile.h"
#include "game/friends/UnlockLevelsMobile.h"
#include "game/level/dialogs/LevelCompleteMobile.h"
#include "game/player/MergeManager.h"
#include "game/player/UnlockLevelsController.h"
#include "game/rewards/RunningGame.h"
#include "game/server/SocialFBMobile.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/UserModel.h"
#include "game/shell/social/Social.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shell/texts/Language.h"
#include "game/shop/ShopMobile.h"
#include "game/social/AskForHelpDialog.h"
#include "game/social/AskForHelpMobile.h"
#include "game/social/SocialController.h"
#include "game/social/SocialValidator.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/HouseAdScreen.h"
#include "playtest/driver/Search.h"

namespace skyrowan {
namespace {

/// The real game on the map, whose after-win flow asks for a rating or a login.
class SocialDialogsTest : public RunningGame {
protected:
    /// Wins the level, leaves its dialog, and gives the after-win flow its time.
    void winAndGoOn(int levelId) {
        // The order matters: the completion dialog appears after the win, and its main button has
        // to be tapped before the after-win flow can put up a dialog of its own.
        win(levelId);
        tap(awaitDialog<LevelCompleteMobile>()->view()->getDisplayByName("interactiveLayer.buttonMain"));
        wait(3);
    }

    // A null result means that the manager holds no dialog of this class. Unlike awaitDialog(),
    // this lets no time pass, so it can also show that a dialog is absent.
    template <class Dialog>
    static bool isQueued() {
        return context().get<Dialogs>().getDialogByClass<Dialog>(false) != nullptr;
    }
};

TEST_F(SocialDialogsTest, TheFirstWinOfALevelForRatingAsksOnlineAndRatingStoresThatTheGameIsLiked) {
    launchAfter(7);
    winAndGoOn(8);
    ASSERT_TRUE(isQueued<RateUsDialogMobile>());
    // The request raised by the win is cleared away, so the dialog examined below is surely the
    // one created here.
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    context().get<Dialogs>().showDialog(DialogRegistry::create("RateUsDialogMobile"));
    const Ref<RateUsDialogMobile> dialog = awaitDialog<RateUsDialogMobile>();
    EXPECT_EQ(dialog->stars().size(), 3u);
    tap(dialog->view()->getDisplayByName("interactiveLayer.buttonMain"));
    EXPECT_TRUE(ApplicationDataManager::isAppLiked());
    await("the dialog to close", [] { return !isQueued<RateUsDialogMobile>(); });
}

// The parameter is the level that is won. The game is launched with the level before it as the
// last one done, so 18 means launchAfter(17) and then a win of 18.
class LikedGameTest : public SocialDialogsTest, public testing::WithParamInterface<int> {};

TEST_P(LikedGameTest, AGameThatWasRatedIsNeverAskedAgain) {
    // Stored before the launch, so the mark also has to survive the start of the game.
    ApplicationDataManager::setIsAppLiked(true);
    launchAfter(GetParam() - 1);
    winAndGoOn(GetParam());
    EXPECT_FALSE(isQueued<RateUsDialogMobile>());
}

INSTANTIATE_TEST_SUITE_P(RatingLevels, LikedGameTest, testing::Values(18, 28, 39));

TEST_F(SocialDialogsTest, RatingIsAskedAtMostOnceADay) {
    launchAfter(2);
    SocialController::showLikeUsDialog();
    EXPECT_TRUE(isQueued<RateUsDialogMobile>());
    // The first request must be gone before the second call. Otherwise the last check would find
    // the old dialog and say nothing about the daily limit.
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    SocialController::showLikeUsDialog();
    EXPECT_FALSE(isQueued<RateUsDialogMobile>());
}

// The parameter tells whether a social network is available, and the login offer is expected in
// exactly that case.
class ConnectLevelTest : public SocialDialogsTest, public testing::WithParamInterface<bool> {};

TEST_P(ConnectLevelTest, WinningTheConnectLevelWithoutEverLoggingInOffersTheSocialNetworkWhereThereIsOne) {
    launchAfter(32);
    const bool hasNetwork = GetParam();
    if (hasNetwork) {
        // The cast is unchecked, so it relies on the installed service being the local network.
        static_cast<LocalSocialNetwork&>(Services::get<SocialNetwork>()).setAvailable(true);
        SocialFBMobile::setup("app");
    }
    winAndGoOn(33);
    EXPECT_EQ(isQueued<FacebookConnectDialog>(), hasNetwork) << "with no server there is none to connect to";
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutANetwork, ConnectLevelTest, testing::Bool());

TEST_F(SocialDialogsTest, TheGateShowsItsPriceAndTimeGivesAGuestTheLoginAndClosesWhenTheEpisodeOpens) {
    launchAfter(4);
    // Sets the price before the gate is built. The cost is keyed by "15", the same number that is
    // passed as the dialog's second argument below, and so the price label reads 90.
    context()
        .one<ShopMobile>()
        .getItemById(ShopMobile::ITEM_OPEN_EPISODE)
        ->fromObject(Value::map({{"cost", Value::map({{"15", 90}})}}));
    context().get<Dialogs>().showDialog(DialogRegistry::create("UnlockLevelsMobile"), 1, 15);
    const Ref<UnlockLevelsMobile> gate = awaitDialog<UnlockLevelsMobile>();
    const Ref<DialogView> view = gate->view();
    EXPECT_EQ(view->getTextFieldByName(UnlockLevelsMobile::PRICE)->text(), "90");
    EXPECT_FALSE(view->getDisplayByName(UnlockLevelsMobile::ASK_BUTTON)->visible());
    EXPECT_TRUE(view->getDisplayByName(UnlockLevelsMobile::LOGIN_BUTTON)->visible());
    EXPECT_EQ(view->getTextFieldByName(UnlockLevelsMobile::TIMER)->text(), "") << "no countdown runs";

    // The event carries a time that is already formatted, and the gate puts it into its translated
    // text. The expectation builds the same text, so it holds in whatever language is loaded.
    context().bus().dispatch(GameEvents::UNLOCK_LEVELS_TIMER_UPDATE, "01:02:03");
    EXPECT_EQ(view->getTextFieldByName(UnlockLevelsMobile::TIMER)->text(),
              Language::getText("popup_unlock_levels_timer", "01:02:03"));
    // The gate closes on this event alone, without a tap.
    context().bus().dispatch(GameEvents::NEW_LEVELS_UNLOCKED);
    await("the gate to close", [] { return !isQueued<UnlockLevelsMobile>(); });
}

/// The ad network's stand-in plays no video: this gate is told that one ended.
class GateAfterVideo : public UnlockLevelsMobile {
public:
    using UnlockLevelsMobile::onVideoEnd;
    // Keeps the parent's class name, so code that goes by this name sees an ordinary gate.
    ClassName className() const override { return UnlockLevelsMobile::CLASS; }
};

TEST_F(SocialDialogsTest, AWatchedVideoCountsOnTheGateOnlyASecondAfterThePlayerIsBack) {
    launchAfter(4);
    int updates = 0;
    // Held in a variable because the same listener has to be handed back for removal at the end.
    const auto listener = callback([&updates] { ++updates; });
    context().bus().addEventListener(GameEvents::UNLOCK_LEVELS_UPDATE, listener);
    const auto gate = make<GateAfterVideo>();
    context().get<Dialogs>().showDialog(gate, 1, 15);
    awaitDialog<GateAfterVideo>();

    // Stands for the video taking over the screen. The reward is reported while the game is
    // inactive, and three seconds in that state must not release it.
    Activity::setActive(false);
    gate->onVideoEnd(true);
    wait(3);
    EXPECT_EQ(updates, 0) << "the video still covers the game";
    Activity::setActive(true);
    // Half a second after the return is still too early. The next wait brings it to one and a half
    // seconds, past the one-second delay, and the update arrives once.
    wait(0.5);
    EXPECT_EQ(updates, 0);
    wait(1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(UnlockLevelsController::getVideoRewardObtainCount(1), 1);
    gate->onVideoEnd(false);
    wait(2);
    EXPECT_EQ(updates, 1) << "a video without its reward counts nothing";
    // The listener writes to a local counter, so it must not outlive this test on the bus.
    context().bus().removeEventListener(GameEvents::UNLOCK_LEVELS_UPDATE, listener);
}

TEST_F(SocialDialogsTest, TheGatesVideoSlotSaysThereIsNoConnectionWithoutAnAdNetwork) {
    launchAfter(4);
    context().get<Dialogs>().showDialog(DialogRegistry::create("UnlockLevelsMobile"), 1, 15);
    const Ref<UnlockLevelsMobile> gate = awaitDialog<UnlockLevelsMobile>();
    // The slots are numbered from 0, and the rest of the path names the button shown while no
    // video is ready.
    tap(gate->view()->getDisplayByName(std::string(UnlockLevelsMobile::VIDEO_SLOT) + "0.disableAdVideo"));
    await("the alert", [] { return context().get<Dialogs>().getDialogByClass<AlertMobile>(); });
    wait(1);
    EXPECT_TRUE(Search(context().get<Dialogs>().getDialogByClass<AlertMobile>()->view().get())
                    .text(Language::getText("no_connection")));
    EXPECT_EQ(UnlockLevelsController::getVideoRewardObtainCount(1), 0);
}

TEST_F(SocialDialogsTest, WithTheGamesOwnAdNetworkAVideoWatchedOnTheGateCountsOnce) {
    // Chosen before the launch, so the game starts with its own ad network.
    AdManager::setVariantOn(true);
    launchAfter(4);
    // An ad may already be showing after the launch. It is skipped so that the screen found later
    // is the one opened from the gate.
    if (HouseAdScreen* shown = HouseAdScreen::onScreen()) {
        shown->skip();
    }
    context().get<Dialogs>().showDialog(DialogRegistry::create("UnlockLevelsMobile"), 1, 15);
    const Ref<UnlockLevelsMobile> gate = awaitDialog<UnlockLevelsMobile>();
    tap(gate->view()->getDisplayByName(std::string(UnlockLevelsMobile::VIDEO_SLOT) + "0.disableAdVideo"));
    // Ends the test if no video appears, since the next line dereferences the screen.
    ASSERT_TRUE(await("the video", [] { return HouseAdScreen::onScreen() != nullptr; }));
    // Covers the rest of the video and leaves three seconds for the delayed count on the gate.
    wait(HouseAdScreen::onScreen()->secondsLeft() + 3);
    EXPECT_EQ(UnlockLevelsController::getVideoRewardObtainCount(1), 1);
    // The gate is looked up again, so the check reads the dialog that is up after the video and
    // not the reference from before it.
    const Ref<UnlockLevelsMobile> shown = awaitDialog<UnlockLevelsMobile>();
    // One counted video marks slot 0 as watched and leaves slot 1 as it was.
    EXPECT_TRUE(
        shown->view()->getDisplayByName(std::string(UnlockLevelsMobile::VIDEO_SLOT) + "0.enableAdVideo")->visible());
    EXPECT_FALSE(
        shown->view()->getDisplayByName(std::string(UnlockLevelsMobile::VIDEO_SLOT) + "1.enableAdVideo")->visible());
}

TEST_F(SocialDialogsTest, AskingForLivesListsTheFriendsWhoPlayAllCheckedAndOfflineSaysSo) {
    launchAfter(3);
    // Each friend goes into both lists of the connector, and the order of entry is the order
    // expected in the selected ids.
    for (const char* sid : {"ann", "bob", "cid"}) {
        const auto profile = make<UserModel>();
        profile->ExternalID = sid;
        context().get<SocialFront>().connector()->friends.push_back(profile);
        context().get<SocialFront>().connector()->friendsAll.push_back(profile);
    }
    context().one<AskForHelpDialog>().dialog().askForLives();
    AskForHelpMobile* dialog = awaitDialog<AskForHelpMobile>().get();
    EXPECT_EQ(dialog->selectedIds(), "ann,bob,cid");
    const auto checks = Search(dialog->view().get()).all<DisplayObject>([](const DisplayObject& one) {
        return one.name() == "frameCheck_2";
    });
    EXPECT_EQ(checks.size(), 3u);
    // Compares the tops of the checks' parents, since the parent is the whole entry. Three friends
    // at two to a row put ann and bob level and cid below them.
    const auto rowOf = [](const Ref<DisplayObject>& check) { return check->parent()->getBounds(nullptr).y; };
    EXPECT_EQ(rowOf(checks[0]), rowOf(checks[1])) << "two to a row";
    EXPECT_LT(rowOf(checks[1]), rowOf(checks[2]));

    // The connection is cut after the dialog has opened, so the failure comes from the tap and not
    // from the opening.
    as<LocalNetworkState>(&Services::get<NetworkState>())->setConnected(false);
    tap(dialog->view()->getDisplayByName(AskForHelpMobile::MAIN_BUTTON));
    EXPECT_TRUE(AlertMobile::isShowing());
    await("the alert", [] { return context().get<Dialogs>().getDialogByClass<AlertMobile>(); });
    wait(1);
    EXPECT_TRUE(Search(context().get<Dialogs>().getDialogByClass<AlertMobile>()->view().get())
                    .text(Language::getText("no_connection")));
    EXPECT_TRUE(context().get<Dialogs>().getDialogByClass<AskForHelpMobile>(false)) << "nothing was sent";
}

TEST(SocialValidatorTest, ShareAnswersFollowTheListedLevelsAndPostAccess) {
    SocialValidator validator;
    // Permission given while no level is listed has no lasting effect: level 6 is still refused
    // after the list arrives, until permission is given a second time.
    validator.postPermission(true);
    EXPECT_FALSE(validator.hasPostAccess()) << "no level may be shared at all";
    EXPECT_TRUE(validator.checkSelectedCompleteLevel());
    EXPECT_FALSE(validator.checkSelectedGetPrize()) << "its box is ticked, but there is no access";
    validator.setCheckSelectedGetPrize(false);

    validator.initLevelCheck(Value::list({5}));
    // Level 5 is on the list, so it may be shared without post access, while level 6 needs the
    // access granted two lines further on.
    EXPECT_TRUE(validator.isShareLevelWin(5, 99));
    EXPECT_FALSE(validator.isShareLevelWin(6));
    validator.postPermission(true);
    EXPECT_TRUE(validator.isShareLevelWin(6));
    // The false result has another cause than before. Access is there now, but the box was cleared
    // above.
    EXPECT_FALSE(validator.checkSelectedGetPrize()) << "a box set while access was off keeps its value";
    EXPECT_TRUE(validator.checkSelectedDailyBonus());
    EXPECT_FALSE(validator.isShareBoosterBuy());
}

TEST(SocialControllerTest, OnlyFourKindsArePostedAndNumberedIconsStopAtTheirLimit) {
    EXPECT_TRUE(SocialController::isShareActivityEnabled("beat", "friend"));
    EXPECT_TRUE(SocialController::isShareActivityEnabled("complete", "episode"));
    EXPECT_FALSE(SocialController::isShareActivityEnabled("overtook", "friend"));
    EXPECT_FALSE(SocialController::isShareActivityEnabled("best", "you"));
    Config::instance()
        .family(Config::IMAGE_CONFIG)
        .setData(Value::map({{"limits", Value::map({{"icon_episode_complete", 10}, {"icon_boss_beaten", 8}})}}));
    // The limit is inclusive and numbers are padded to two digits: with a limit of 10, 3 gives
    // "03", 10 gives "10" and 11 falls back to "default". The limit of 8 shows that each icon has
    // its own.
    for (const auto& [icon, number, index] : {std::tuple{"icon_episode_complete", 3, "03"},
                                              {"icon_episode_complete", 10, "10"},
                                              {"icon_episode_complete", 11, "default"},
                                              {"icon_boss_beaten", 8, "08"},
                                              {"icon_boss_beaten", 9, "default"}}) {
        EXPECT_EQ(SocialController::numberedIndex(icon, number), index) << icon << " " << number;
    }
}

} // namespace
} // namespace skyrowan
