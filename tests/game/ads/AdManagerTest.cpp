/*
 * Runs the game through the harness and checks when interstitials, rewarded videos and the offers
 * to remove ads are made, refused and answered. Each test first calls start(), which launches the
 * game with or without the local ad network and clears the screen. It then asks Ads or
 * DisableAdManager directly, or taps the views, and lets time pass until the answers are in.
 * LocalAdPartner's script decides how the network answers, and HouseAdScreen tells whether an ad
 * is up. Install age, payment date and coins are written from outside to open or close the gates.
 */
#include "game/ads/AdManager.h"
#include "engine/display/text/TextField.h"
#include "engine/host/Host.h"
#include "engine/services/Journal.h"
#include "foundation/config/Config.h"
#include "foundation/time/TimeUtil.h"
#include "game/ads/AdKeys.h"
#include "game/ads/Ads.h"
#include "game/ads/noads/DisableAdManager.h"
#include "game/ads/partners/LocalAdPartner.h"
#include "game/bank/dialogs/NoAdsDialog.h"
#include "game/bank/dialogs/NoAdsMobile.h"
#include "game/board/TurnState.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/states/StateView.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shell/storage/LocalStorage.h"
#include "game/shop/Billing.h"
#include "game/shop/billing/CurrencyItem.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/HouseAdScreen.h"
#include "support/Harness.h"
#include "support/Losses.h"

namespace skyrowan {
namespace {

constexpr int LEVEL = 8;
constexpr double DAY = 86400;
/// Longer than any video of the house-ad network, with its load.
constexpr double VIDEO_SECONDS = 20;

// The locations that the tests loop over to show that a gate holds for more than the one location
// where a video was asked for.
const char* const VIDEO_EVENTS[] = {
    AdKeys::REWARD_VIDEO_LOCATION_BANK,         AdKeys::REWARD_VIDEO_LOCATION_OUT_OF_MOVES,
    AdKeys::REWARD_VIDEO_LOCATION_OUT_OF_LIVES, AdKeys::REWARD_VIDEO_LOCATION_LEVEL_BOOSTER,
    AdKeys::REWARD_VIDEO_LOCATION_BEFORE_LEVEL, AdKeys::REWARD_VIDEO_LOCATION_UNLOCK,
    AdKeys::REWARD_VIDEO_LOCATION_DAILY_BONS,
};

/// What a video request has answered so far.
struct VideoAnswers : Object {
    // A finished request should raise exactly one of these. notGranted counts a success callback
    // that carried false, as a skipped video gives; failed counts requests for which the failure
    // callback ran.
    int granted = 0;
    int notGranted = 0;
    int failed = 0;

    Callback<bool> onSuccess() {
        return callback(this, [this](bool isGranted) { ++(isGranted ? granted : notGranted); });
    }
    Callback<> onFailure() {
        return callback(this, [this] { ++failed; });
    }
};

// Read from the saved game rather than from the Ledger, so the tests see whether a sale has
// reached the save.
double savedCoins() {
    return context().get<GameSave>().startGameContract()->game->currency;
}

// Backdates the stored install date: 4 days put it 345600 seconds before now, and fractions work
// too. The gates follow the new date without a relaunch, so a test may call this several times
// after start().
void setInstallAge(double days) {
    LocalStorage::saveNumber("installDate", TimeUtil::getCurrentTimestampSec() - days * DAY,
                             LocalStorage::APPLICATION_LOCAL_STORAGE);
}

/// The real game on the map at level 8, the ads as shipped or with the game's own network.
class AdManagerTest : public HarnessTest {
protected:
    // Nothing is booted here, because start() has to choose the network before it launches the
    // game.
    AdManagerTest() : HarnessTest({.boot = Boot::Nothing}) {}

    void start(bool withLocalNetwork, LocalAdPartner::Answer answer = LocalAdPartner::Answer::Fill) {
        // The variant and the first answer are set before the launch, since the start itself
        // already shows an ad when the local network is on. The answer can also be changed later,
        // between two requests.
        AdManager::setVariantOn(withLocalNetwork);
        LocalAdPartner::script(answer);
        launchAtLevel(LEVEL);
        wait(3);
        // The ad of the game's start, with the local network.
        if (withLocalNetwork && await("the ad of the start", [] { return HouseAdScreen::onScreen() != nullptr; })) {
            HouseAdScreen::onScreen()->skip();
        }
        // Dialogs left over from the start would cover the map and could be mistaken for the ones
        // that a test expects.
        context().get<Dialogs>().hideAllDialogs(true);
        wait(1);
    }

    // Returns at once. A refusal may already be counted by then, while a video that plays is
    // answered only as the test lets time pass. The caller keeps the returned object and reads its
    // counts afterwards.
    Ref<VideoAnswers> requestVideo(const std::string& event) {
        const auto answers = make<VideoAnswers>();
        context().get<Ads>().showRewardVideoByEventType(event, answers->onSuccess(), answers->onFailure());
        return answers;
    }

    /// Loses the level from the map as a player who gives up; the interstitial of the loss comes over the failed
    /// dialog, and is watched to its end.
    void loseWatchingTheInterstitial() {
        const auto closeOf = [](DialogMobile* dialog) {
            return dialog->view()->getDisplayByName("interactiveLayer.buttonClose");
        };
        enterLevel(LEVEL);
        // The board must be waiting for a turn before its state is changed by hand below; a level
        // that is still setting up has no turn to end.
        await("a turn", [] {
            return context().level().initialized && TurnState::ofLevel().state() == GameStates::READY_FOR_TURN;
        });
        // With no moves left, ending a move sends the level down the game's own way to a loss,
        // without having to play the board.
        Main::userModel()->setMoves(0);
        TurnState::ofLevel().setState(GameStates::IDLE);
        context().level().field->moveEnd();
        ASSERT_TRUE(await("the offer to go on", [] {
            const auto* offer = context().get<Dialogs>().getDialogByClass<LevelFailedIngameMobile>();
            return offer && offer->isReady();
        }));
        // Closing the offer to go on is what makes the loss final, and only then does the
        // interstitial come.
        tap(closeOf(context().get<Dialogs>().getDialogByClass<LevelFailedIngameMobile>()));
        ASSERT_TRUE(await("the interstitial", [] { return HouseAdScreen::onScreen() != nullptr; }));
        // Takes the remaining time from the screen itself and adds a second for it to close, so
        // the length of the ad need not be known here.
        wait(HouseAdScreen::onScreen()->secondsLeft() + 1);
        ASSERT_EQ(HouseAdScreen::onScreen(), nullptr);
        ASSERT_TRUE(await("the failed dialog", [] {
            const auto* failed = context().get<Dialogs>().getDialogByClass<LevelFailedMobile>();
            return failed && failed->isReady();
        }));
        tap(closeOf(context().get<Dialogs>().getDialogByClass<LevelFailedMobile>()));
    }

    /// Takes the no-ads offer once it is up.
    void takeTheOffer() {
        // A fatal assertion leaves only this function, not the test that called it. The callers
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE, so that they do not go on to compare
        // coins after an offer that never came.
        ASSERT_TRUE(await("the no-ads offer", [] {
            const auto* offer = context().get<Dialogs>().getDialogByClass<NoAdsMobile>();
            return offer && offer->isReady();
        }));
        tap(context().get<Dialogs>().getDialogByClass<NoAdsMobile>()->view()->getDisplayByName(
            NoAdsMobile::BUTTON_MAIN));
        ASSERT_TRUE(await("the offer's close", [] { return !isNoAdsOfferQueued(); }));
        // The sale is made once the offer has hidden.
        wait(1);
    }

    template <class Dialog>
    Ref<Dialog> awaitDialog() {
        // Looks the dialog up anew each time, since it may not exist yet when the waiting begins.
        // If it never comes, the last lookup returns an empty Ref.
        const auto shown = [] { return context().get<Dialogs>().getDialogByClass<Dialog>(); };
        await("a dialog", [&] { return shown() && shown()->isReady(); });
        return shown();
    }

    static bool isNoAdsOfferQueued() {
        return context().get<Dialogs>().getDialogByClass<NoAdsMobile>(false) != nullptr;
    }
};

TEST_F(AdManagerTest, AsShippedNoAdNoVideoAndNoNoAdsSaleIsOffered) {
    start(false);
    EXPECT_FALSE(context().get<Ads>().isReady());
    for (const char* event : VIDEO_EVENTS) {
        EXPECT_FALSE(context().get<Ads>().isAllowedInLocation(event)) << event;
    }
    EXPECT_FALSE(context().get<Ads>().isAllowed());
    const auto interstitial = make<VideoAnswers>();
    // The success callback fails the test outright, because an interstitial that is not shown must
    // report only through the failure callback.
    context().get<Ads>().showInterstitial(AdKeys::LOCATION_LEVEL_FAILED, {}, callback([] { FAIL(); }),
                                          interstitial->onFailure());
    // Read without any wait: with no network the refusal comes within the call itself.
    EXPECT_EQ(interstitial->failed, 1);
    const Ref<VideoAnswers> video = requestVideo(AdKeys::REWARD_VIDEO_LOCATION_BANK);
    EXPECT_EQ(video->failed, 1);
    EXPECT_FALSE(context().get<Dialogs>().isLocked());
    EXPECT_FALSE(context().one<DisableAdManager>().isReady());
    // This tells only that the player has not bought the ads off; it stays true even though there
    // is no network to show one.
    EXPECT_TRUE(context().one<DisableAdManager>().isInterstitialAdEnabled());
    // Thirty days is well past the age at which the map offers its button with the local network,
    // so the refusal below comes from the lack of ads and not from the age.
    setInstallAge(30);
    EXPECT_FALSE(context().get<Ads>().isDisableButtonAvailable());
    EXPECT_EQ(context().get<Ads>().remainingVideoRewards(), 5);
    EXPECT_EQ(HouseAdScreen::onScreen(), nullptr);
}

TEST_F(AdManagerTest, TheLocalNetworkGrantsFiveVideosARunAndRefusesTheSixth) {
    start(true);
    ASSERT_TRUE(context().get<Ads>().isReady());
    for (int video = 1; video <= 5; ++video) {
        ASSERT_TRUE(context().get<Ads>().isAllowedInLocation(AdKeys::REWARD_VIDEO_LOCATION_BANK)) << video;
        // A fresh set of answers for each video, so that granted is 1 every time instead of adding
        // up.
        const Ref<VideoAnswers> answers = requestVideo(AdKeys::REWARD_VIDEO_LOCATION_BANK);
        ASSERT_TRUE(await("the house ad", [] { return HouseAdScreen::onScreen() != nullptr; }));
        // The dialogs stay locked while the video runs and must be free again once it is answered,
        // or the player could tap nothing.
        EXPECT_TRUE(context().get<Dialogs>().isLocked());
        wait(VIDEO_SECONDS);
        EXPECT_EQ(answers->granted, 1) << video;
        EXPECT_EQ(answers->failed, 0);
        EXPECT_FALSE(context().get<Dialogs>().isLocked());
        EXPECT_EQ(context().get<Ads>().remainingVideoRewards(), 5 - video);
    }
    // All five videos were watched at the bank, yet every listed location is now closed: the
    // allowance is shared between them.
    for (const char* event : VIDEO_EVENTS) {
        EXPECT_FALSE(context().get<Ads>().isAllowedInLocation(event)) << event;
    }
    const Ref<VideoAnswers> sixth = requestVideo(AdKeys::REWARD_VIDEO_LOCATION_BANK);
    // Gives a wrongly started ad time to appear before the checks that none did.
    wait(1);
    EXPECT_EQ(sixth->failed, 1);
    EXPECT_EQ(sixth->granted, 0);
    EXPECT_EQ(HouseAdScreen::onScreen(), nullptr);
}

TEST_F(AdManagerTest, AVideoSkippedBeforeItsEndGrantsNothingAndCountsNothing) {
    start(true);
    const Ref<VideoAnswers> answers = requestVideo(AdKeys::REWARD_VIDEO_LOCATION_OUT_OF_LIVES);
    // The skip button comes up later than the ad itself, so waiting for the screen alone would be
    // too early to tap it.
    ASSERT_TRUE(
        await("the house ad", [] { return HouseAdScreen::onScreen() && HouseAdScreen::onScreen()->isSkipShown(); }));
    tap(HouseAdScreen::onScreen()->view()->getDisplayByName(HouseAdScreen::BUTTON_SKIP));
    wait(1);
    // A skipped video did play, so it is reported as a success without a grant, not as a failure,
    // and the allowance stays at 5.
    EXPECT_EQ(answers->notGranted, 1);
    EXPECT_EQ(answers->granted, 0);
    EXPECT_EQ(context().get<Ads>().remainingVideoRewards(), 5);
    EXPECT_FALSE(context().get<Dialogs>().isLocked());
}

TEST_F(AdManagerTest, AVideoThatIsDeclinedFailsOrHasNoFillReportsAFailureAndLeavesNoLocker) {
    start(true);
    for (const auto answer :
         {LocalAdPartner::Answer::Decline, LocalAdPartner::Answer::Fail, LocalAdPartner::Answer::NoFill}) {
        // The script is read anew at each request, so one launch serves all three answers.
        LocalAdPartner::script(answer);
        const Ref<VideoAnswers> answers = requestVideo(AdKeys::REWARD_VIDEO_LOCATION_DAILY_BONS);
        wait(2);
        EXPECT_EQ(answers->failed, 1);
        EXPECT_EQ(answers->granted + answers->notGranted, 0);
        EXPECT_FALSE(context().get<Dialogs>().isLocked());
        EXPECT_EQ(HouseAdScreen::onScreen(), nullptr);
    }
    // Three failed requests have taken nothing from the allowance.
    EXPECT_EQ(context().get<Ads>().remainingVideoRewards(), 5);
}

TEST_F(AdManagerTest, APayerIsOfferedOnlyTheVideosThatOpenAGate) {
    start(true);
    // The payment date is stored first and the manager is then told that the user's data has
    // loaded, after which it knows the player as a payer.
    ApplicationDataManager::setLastPaymentDate(TimeUtil::getCurrentTimestampSec());
    context().get<Ads>().onMainUserInfoLoaded();
    ASSERT_TRUE(context().get<Ads>().isPayUser());
    for (const char* event : VIDEO_EVENTS) {
        // Compared as std::string, so that the texts are compared and not the addresses of two
        // constants. Only the unlock location expects true.
        EXPECT_EQ(context().get<Ads>().isAllowedInLocation(event),
                  std::string(event) == AdKeys::REWARD_VIDEO_LOCATION_UNLOCK)
            << event;
    }
    EXPECT_FALSE(context().get<Ads>().isAllowed());
    EXPECT_FALSE(context().one<DisableAdManager>().isInterstitialAdEnabled());
}

TEST_F(AdManagerTest, TheFirstLossOfARunOffersTheNoAdsSaleWhichStopsInterstitialsForItsCoins) {
    start(true);
    // Four days lie inside the window in which the sale is offered, and 100 coins cover its price
    // of 50.
    setInstallAge(4);
    context().get<Ledger>().grant(Ledger::COINS, 100, "test");
    ASSERT_TRUE(context().one<DisableAdManager>().isReady());
    EXPECT_EQ(context().get<Ads>().disableAdPrice(), 50);
    loseWatchingTheInterstitial();
    // Read after the loss, so that whatever the level did to the coins stays out of the difference
    // that the sale makes.
    const double coinsBefore = savedCoins();
    ASSERT_NO_FATAL_FAILURE(takeTheOffer());
    EXPECT_EQ(savedCoins(), coinsBefore - 50);
    EXPECT_FALSE(context().one<DisableAdManager>().isInterstitialAdEnabled());
    const auto answers = make<VideoAnswers>();
    // Asks for the same kind of interstitial that the loss has just shown; after the sale it must
    // be refused.
    context().get<Ads>().showInterstitial(AdKeys::LOCATION_LEVEL_FAILED, {}, callback([] { FAIL(); }),
                                          answers->onFailure());
    EXPECT_EQ(answers->failed, 1);
    wait(2);
    EXPECT_EQ(HouseAdScreen::onScreen(), nullptr);
}

TEST_F(AdManagerTest, TheNoAdsOfferComesOnceARunAndOnlyInItsWindowOfInstallAge) {
    struct Case {
        double ageDays;
        bool isOffered;
    };
    start(true);
    // Just over three days to seven days after install, as the shipped window holds.
    for (const Case& row : {Case{3, false}, Case{3.01, true}, Case{7, true}, Case{7.01, false}}) {
        setInstallAge(row.ageDays);
        EXPECT_EQ(context().one<DisableAdManager>().isShowAdDisableDialogEnabled(), row.isOffered) << row.ageDays;
    }
    // The loop left the age at 7.01 days, outside the window, so it has to be set back before the
    // offer can come.
    setInstallAge(4);
    context().one<DisableAdManager>().onAdEventAtLocation(AdKeys::LOCATION_LEVEL_FAILED);
    EXPECT_TRUE(isNoAdsOfferQueued());
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    // The age still fits, so only the offer already made in this run can hold this one back. The
    // next event shows that another location does not bring it back either.
    context().one<DisableAdManager>().onAdEventAtLocation(AdKeys::LOCATION_LEVEL_FAILED);
    EXPECT_FALSE(isNoAdsOfferQueued());
    context().one<DisableAdManager>().onAdEventAtLocation(AdKeys::LOCATION_NO_LIVES);
    EXPECT_FALSE(isNoAdsOfferQueued());
}

TEST_F(AdManagerTest, TheMapShowsTheNoAdsButtonAfterAWeekAndItsOfferTakesThePrice) {
    start(true);
    const auto isButtonShown = [this] {
        const Ref<StateView> view = find<StateView>();
        return view && view->panels()->getPanelView("DisableAdsButton") != nullptr;
    };
    EXPECT_FALSE(isButtonShown());
    setInstallAge(8);
    // The age was changed behind the panels' back, and they decide anew which buttons to show only
    // when they are updated.
    find<StateView>()->panels()->update();
    wait(1);
    ASSERT_TRUE(isButtonShown());
    context().get<Ledger>().grant(Ledger::COINS, 100, "test");
    const double coinsBefore = savedCoins();
    // At 8 days the window of the offer after a loss has closed, so the offer taken here can only
    // come from the button.
    tap(find<StateView>()->panels()->getPanelView("DisableAdsButton"));
    ASSERT_NO_FATAL_FAILURE(takeTheOffer());
    EXPECT_EQ(savedCoins(), coinsBefore - 50);
    find<StateView>()->panels()->update();
    wait(1);
    EXPECT_FALSE(isButtonShown());
}

TEST_F(AdManagerTest, TheNoAdsOfferShowsItsPriceAndAnswersOnceAndOnlyWhenItHasHidden) {
    // No ad network is needed, since the dialog is shown directly with a price of its own. It
    // appears as "30", without decimals.
    start(false);
    for (const char* button : {NoAdsMobile::BUTTON_CLOSE, NoAdsMobile::BUTTON_MAIN}) {
        int disables = 0;
        int closes = 0;
        context().get<Dialogs>().showDialog(make<NoAdsMobile>(), 30.0, callback([&] { ++disables; }),
                                            callback([&] { ++closes; }));
        const Ref<NoAdsMobile> offer = awaitDialog<NoAdsMobile>();
        EXPECT_EQ(offer->view()->getTextFieldByName(NoAdsMobile::PRICE)->text(), "30");
        tap(offer->view()->getDisplayByName(button));
        EXPECT_EQ(disables + closes, 0) << "nothing is answered before the offer has hidden";
        wait(2);
        // Compares addresses, which works because button was copied from this very constant in the
        // loop's list.
        const bool isMain = button == NoAdsMobile::BUTTON_MAIN;
        EXPECT_EQ(disables, isMain ? 1 : 0) << button;
        EXPECT_EQ(closes, isMain ? 0 : 1) << button;
        EXPECT_FALSE(isNoAdsOfferQueued());
    }
}

TEST_F(AdManagerTest, TheNoAdsProductIsOfferedAtItsStorePriceAndItsPurchaseMakesAPayerWithoutInterstitials) {
    start(true);
    // One day is too early for the offer paid in coins, so the dialog below belongs to the product
    // sold for the store's price.
    setInstallAge(1);
    // Counts the journal's entries for a shown product offer. The test compares the count before
    // and after, because the journal may already hold some.
    const auto shows = [] {
        return std::ranges::count_if(Host::instance().journal().read(), [](const Value& entry) {
            return entry["service"] == "eventAnalytics" && entry["event"] == "noads_pp_show";
        });
    };
    const auto showsBefore = shows();
    // The goods arrive from the store some time after the launch, and the price can be read only
    // then.
    ASSERT_TRUE(await("the store's goods", [] {
        return context().get<Billing>().getCurrencyItem("com.lumenfold.skyrowanfr.adsoff2") != nullptr;
    }));
    const std::string price = context().get<Billing>().getCurrencyItem("com.lumenfold.skyrowanfr.adsoff2")->iapPrice;
    context().get<Ads>().showAdDisableInformation();
    EXPECT_GT(ApplicationDataManager::noAdsInfoShowDate(), 0);
    const Ref<NoAdsDialog> dialog = awaitDialog<NoAdsDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_THAT(dialog->view()->getTextFieldByName(NoAdsDialog::DESCRIPTION)->text(), testing::HasSubstr(price));
    EXPECT_EQ(shows(), showsBefore + 1);

    // Both are checked just before the purchase, so that the change seen afterwards can come only
    // from it.
    ASSERT_FALSE(context().get<Ads>().isPayUser());
    ASSERT_TRUE(context().one<DisableAdManager>().isInterstitialAdEnabled());

    tap(dialog->view()->getDisplayByName(NoAdsDialog::BUTTON_MAIN));
    ASSERT_TRUE(await("the purchase", [] { return !context().get<Dialogs>().getDialogByClass<NoAdsDialog>(false); }));
    EXPECT_TRUE(context().get<Ads>().isPayUser());
    EXPECT_FALSE(context().one<DisableAdManager>().isInterstitialAdEnabled());
    // A payer is offered the product no more.
    context().get<Ads>().showAdDisableInformation();
    wait(1);
    EXPECT_FALSE(context().get<Dialogs>().getDialogByClass<NoAdsDialog>(false));
}

} // namespace
} // namespace skyrowan
