/*
 * Covers the ways to get another turn of the daily wheel once the free one is used: a watched
 * video, a store purchase, a payment through the social network, and an invited friend. Cases
 * launch with or without ads, open the wheel, trigger one source and wait for the wheel to leave
 * its ready state. Purchases answer late, so a spin paid for while no wheel is open is kept as
 * owed and handed out at the next opening. The cases also check that a source gives its spin once
 * and that a failure or cancel gives none.
 */
#include "engine/display/Button.h"
#include "engine/display/text/TextField.h"
#include "engine/services/Services.h"
#include "engine/services/local/LocalStoreBilling.h"
#include "engine/time/SystemTime.h"
#include "foundation/config/Config.h"
#include "foundation/config/MainConfig.h"
#include "game/ads/AdManager.h"
#include "game/ads/Ads.h"
#include "game/ads/partners/LocalAdPartner.h"
#include "game/player/AppUserModel.h"
#include "game/player/DailyBonusManager.h"
#include "game/player/LivesAndDailyBonus.h"
#include "game/player/MergeManager.h"
#include "game/player/save/GameSave.h"
#include "game/rewards/RunningGame.h"
#include "game/rewards/wheel/DailyBonusHelper.h"
#include "game/rewards/wheel/DailyBonusMobile.h"
#include "game/rewards/wheel/DailyBonusPaidSpins.h"
#include "game/server/WebPaymentsStandIn.h"
#include "game/session/Context.h"
#include "game/session/SocialEvents.h"
#include "game/shell/Main.h"
#include "game/shell/UserModel.h"
#include "game/shell/social/SocialFront.h"
#include "game/shell/storage/ApplicationDataManager.h"
#include "game/shell/texts/Language.h"
#include "game/shop/Billing.h"
#include "game/shop/billing/CurrencyItem.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/HouseAdScreen.h"

namespace skyrowan {
namespace {

constexpr auto BUY_BUTTON = "background.downPanel.buttonBuy";
constexpr auto ADS_BUTTON = "background.downPanel.buttonWatchAds";
constexpr auto SPIN_PRODUCT = "com.lumenfold.skyrowanfr.coinspin";
// Long enough for the video to play to its end and for its reward to arrive.
constexpr double VIDEO_SECONDS = 20;

/// The wheel of a player whose free spin of the day is used, with the game's own ad network on.
class DailyWheelSpinsTest : public RunningGame {
protected:
    void launchWithAds(LocalAdPartner::Answer answer = LocalAdPartner::Answer::Fill) {
        // The ads are switched on and their answer is chosen before the launch, so the game starts
        // up with them.
        AdManager::setVariantOn(true);
        LocalAdPartner::script(answer);
        launchAfter(5);
        // The launch may bring up a house ad of its own. It is skipped so that the wheel is free
        // to open and a later wait for a video cannot be met by this one.
        if (HouseAdScreen* shown = HouseAdScreen::onScreen()) {
            shown->skip();
        }
        context().get<LivesAndDailyBonus>().updateDailyBonus(SystemTime::now());
        // Set after the bonus has been updated, so that the update cannot change it back. With the
        // free spin gone the wheel offers the other sources.
        context().flags().isFreeBonusUsed = true;
    }

    // Null while no wheel is open. The dialog is looked up anew on each call, so a reopened wheel
    // is never confused with a closed one.
    static DailyBonusMobile* wheel() { return context().get<Dialogs>().getDialogByClass<DailyBonusMobile>(); }
    // Needs an open wheel, as it reads the view without a check.
    static Button* button(std::string_view name) { return wheel()->view()->getButtonByName(name); }

    void openWheel() {
        context().get<Dialogs>().showDialog(make<DailyBonusMobile>());
        awaitDialog<DailyBonusMobile>();
    }

    bool awaitTurn() {
        // A turn counts as begun when the state is no longer STATE_READY. The null check covers
        // polls made while the wheel is not on screen.
        return await("the wheel's turn", [] { return wheel() && wheel()->state() != DailyBonusMobile::STATE_READY; });
    }

    /// The player's free spin of the day is used, and no ad network is there.
    void launchWithoutAds() {
        launchAfter(5);
        context().get<LivesAndDailyBonus>().updateDailyBonus(SystemTime::now());
        context().flags().isFreeBonusUsed = true;
    }

    /// The wheel sells its spins as the store's product of type "spin".
    static void sellSpinsInTheStore() {
        // The settings are changed after the launch, so the helper has to read them again before
        // the wheel opens.
        Config::getGameSettingsConfig("showDailyBonusSettings").set("needBillingProducts", true);
        context().one<DailyBonusHelper>().readSettings();
    }

    static std::string alertText() {
        const DialogMobile* alert = context().get<Dialogs>().getDialogByClass<AlertMobile>();
        // Gives an empty text when no alert is open.
        return alert ? alert->view()->getTextFieldByName(AlertMobile::DESCRIPTION_TF_NAME)->text() : "";
    }
};

/// Records the invitations that the wheel sends.
class InvitingConnector : public Social {
public:
    void inviteFriend(Text friendsSids, Text message, Text title, bool) override {
        // Joins friends, message and title with "|" so that one comparison checks all three.
        invitations.push_back(friendsSids + "|" + message + "|" + title);
    }

    std::vector<std::string> invitations;
};

TEST_F(DailyWheelSpinsTest, AWatchedVideoGivesOneSpinAndUsesTheDaysVideoSpin) {
    launchWithAds();
    openWheel();
    ASSERT_TRUE(button(ADS_BUTTON)->visible());
    EXPECT_FALSE(button(BUY_BUTTON)->visible());
    // Read before the tap, because the check is that exactly one is taken off and not what the
    // day's number is.
    const int videosBefore = context().get<Ads>().remainingVideoRewards();
    tap(button(ADS_BUTTON));
    ASSERT_TRUE(await("the video", [] { return HouseAdScreen::onScreen() != nullptr; }));
    // The button is locked while the video is up, so a second tap cannot ask for another one.
    EXPECT_FALSE(button(ADS_BUTTON)->touchable());
    wait(VIDEO_SECONDS);
    ASSERT_TRUE(awaitTurn());
    EXPECT_FALSE(DailyBonusManager::isAdBonusAvaliable());
    EXPECT_EQ(context().get<Ads>().remainingVideoRewards(), videosBefore - 1);
    // Stopped alone is not enough: the turn has to have finished running as well.
    await("the prize", [] { return wheel()->state() == DailyBonusMobile::STATE_STOPPED && !wheel()->isTurnRunning(); });
    wait(VIDEO_SECONDS);
    // Once granted, the video is not paid again.
    EXPECT_EQ(context().get<Ads>().remainingVideoRewards(), videosBefore - 1);
}

TEST_F(DailyWheelSpinsTest, ADeclinedVideoSaysThereIsNoAdAndTheBuyButtonTakesItsPlace) {
    launchWithAds(LocalAdPartner::Answer::Decline);
    openWheel();
    ASSERT_TRUE(button(ADS_BUTTON)->visible());
    tap(button(ADS_BUTTON));
    ASSERT_TRUE(awaitDialog<AlertMobile>());
    // A declined video must release the dialogs' lock and leave the day's video spin unused, or
    // the player would lose it without having seen anything.
    EXPECT_FALSE(context().get<Dialogs>().isLocked());
    EXPECT_TRUE(DailyBonusManager::isAdBonusAvaliable());
    AlertMobile::dismiss();
    awaitDialog<DailyBonusMobile>();
    // While the ad button is offered the buy button stays hidden; after the refusal the two change
    // places.
    EXPECT_FALSE(button(ADS_BUTTON)->visible());
    EXPECT_TRUE(button(BUY_BUTTON)->visible());
    EXPECT_EQ(wheel()->state(), DailyBonusMobile::STATE_READY);
}

TEST_F(DailyWheelSpinsTest, ASpinBoughtAfterTheWheelClosedIsOwedAndGivenAtItsNextOpening) {
    launchWithAds();
    // The store's goods load after the launch, and the product has to be known before it can be
    // bought.
    ASSERT_TRUE(
        await("the store's goods", [] { return context().get<Billing>().getCurrencyItem(SPIN_PRODUCT) != nullptr; }));
    ASSERT_EQ(DailyBonusPaidSpins::owedSpins(), 0);
    context().get<Billing>().makePurchase(SPIN_PRODUCT);
    // No wheel is open to take the spin, so it is noted as one owed.
    ASSERT_TRUE(await("the purchase", [] { return DailyBonusPaidSpins::owedSpins() == 1; }));
    // A coin pack bought meanwhile owes nothing.
    context().get<Billing>().makePurchase("com.lumenfold.skyrowanfr.coin1");
    wait(2);
    EXPECT_EQ(DailyBonusPaidSpins::owedSpins(), 1);

    openWheel();
    ASSERT_TRUE(awaitTurn());
    // Opening the wheel starts the owed turn without a tap and takes the debt from 1 to 0.
    EXPECT_EQ(DailyBonusPaidSpins::owedSpins(), 0);
    await("the prize", [] { return wheel()->state() == DailyBonusMobile::STATE_STOPPED && !wheel()->isTurnRunning(); });
    wheel()->closeDialog();
    wait(1);
    // The second opening shows that the debt was really paid off: the wheel stays ready and does
    // not turn by itself.
    openWheel();
    wait(2);
    EXPECT_EQ(wheel()->state(), DailyBonusMobile::STATE_READY);
}

TEST_F(DailyWheelSpinsTest, AStoreSpinShowsTheStorePriceAndComesWithThePurchaseAlsoAfterTheLockerWent) {
    launchWithoutAds();
    sellSpinsInTheStore();
    ASSERT_TRUE(
        await("the store's goods", [] { return context().get<Billing>().getCurrencyItem(SPIN_PRODUCT) != nullptr; }));
    // The cast holds because the local store is the billing service bound here; with another
    // service it would be undefined behaviour.
    auto& store = static_cast<LocalStoreBilling&>(Services::get<StoreBilling>());
    // 12 seconds in milliseconds. The locker goes after 8, so the answer comes when the player can
    // touch the wheel again, and the checks up to the tenth second still run before it.
    store.setAnswerDelay(12000);
    openWheel();
    const std::string price = context().get<Billing>().getCurrencyItem(SPIN_PRODUCT)->iapPrice;
    ASSERT_FALSE(price.empty());
    ASSERT_TRUE(button(BUY_BUTTON)->visible());
    EXPECT_EQ(button(BUY_BUTTON)->text(), Language::getText("button_daily_buy", price));

    tap(button(BUY_BUTTON));
    wait(1);
    EXPECT_TRUE(context().get<Dialogs>().isLocked());
    // One second has passed since the tap, so this looks at the ninth, just after the locker's 8
    // seconds.
    wait(8);
    EXPECT_FALSE(context().get<Dialogs>().isLocked()) << "the locker goes after 8 s";
    EXPECT_EQ(wheel()->state(), DailyBonusMobile::STATE_READY);
    // Tapped again with the first purchase still open. A tap that was accepted would bring the
    // locker back.
    tap(button(BUY_BUTTON));
    wait(1);
    EXPECT_FALSE(context().get<Dialogs>().isLocked()) << "spin taps stay ignored while the purchase is out";

    ASSERT_TRUE(awaitTurn()) << "the purchase completes late and still gives the spin";
    EXPECT_EQ(DailyBonusPaidSpins::owedSpins(), 0);
    await("the prize", [] { return wheel()->state() == DailyBonusMobile::STATE_STOPPED && !wheel()->isTurnRunning(); });
    // Any product bought while the wheel waits would have given the spin; once given, the wheel waits no more.
    context().get<Billing>().makePurchase("com.lumenfold.skyrowanfr.coin1");
    // Longer than the store's delay of 12 seconds, so the coin pack has certainly been answered
    // when the wheel is checked.
    wait(14);
    EXPECT_EQ(wheel()->state(), DailyBonusMobile::STATE_STOPPED);
    EXPECT_EQ(DailyBonusPaidSpins::owedSpins(), 0);
}

TEST_F(DailyWheelSpinsTest, APaymentThroughTheSocialNetworkFailsWithAWordAndGivesASpinWithItsPaymentId) {
    launchWithoutAds();
    const auto network = make<WebPaymentsStandIn>();
    // The network is connected before the wheel opens, so that the wheel offers its purchase
    // through it and not through the store.
    context().get<SocialFront>().connect(network);
    context().get<GameSave>().startGameContract()->dailyBonus->priceUSD = 0.99;
    openWheel();
    ASSERT_TRUE(button(BUY_BUTTON)->visible());

    tap(button(BUY_BUTTON));
    wait(0.5);
    // A tap asks the network once, and the request is recorded before any answer is given.
    ASSERT_EQ(network->purchases.size(), 1U);
    const Value& asked = network->purchases[0];
    EXPECT_EQ(asked["type"].toString(), MainConfig::dailyProductId());
    EXPECT_EQ(asked["item"].toNumber(), 1);
    EXPECT_EQ(asked["product"].toString(),
              MainConfig::setting("paymentOG") + "object" + MainConfig::dailyProductId() + ".html");
    EXPECT_TRUE(wheel()->isTouchAvailable()) << "touch comes back as soon as the purchase is asked";

    network->reportFailure();
    ASSERT_TRUE(awaitDialog<AlertMobile>());
    EXPECT_EQ(alertText(), Language::getText("payment_fail"));
    AlertMobile::dismiss();
    awaitDialog<DailyBonusMobile>();
    EXPECT_EQ(wheel()->state(), DailyBonusMobile::STATE_READY);

    tap(button(BUY_BUTTON));
    wait(0.5);
    // A second request shows that the failure has freed the button for another try.
    ASSERT_EQ(network->purchases.size(), 2U);
    network->dispatch(SocialEvents::PAYMENT_CANCEL);
    wait(0.5);
    EXPECT_FALSE(AlertMobile::isShowing()) << "a cancel says nothing";
    // This payment arrives after the cancel. Nobody listens for it any more, so it must not turn
    // the wheel.
    network->reportPayment(Value::map({{"payment_id", 4417}}));
    wait(0.5);
    EXPECT_EQ(wheel()->state(), DailyBonusMobile::STATE_READY) << "a cancel ends the registrations";

    tap(button(BUY_BUTTON));
    wait(0.5);
    // A new tap registers again, and now the report leads to a spin of the bought kind.
    network->reportPayment(Value::map({{"payment_id", 4418}}));
    ASSERT_TRUE(awaitTurn());
    EXPECT_EQ(wheel()->spinKind(), DailyBonusMobile::TYPE_BUY);
}

TEST_F(DailyWheelSpinsTest, AnInvitationLeavesOutFriendsUsedTodayAndGivesAFriendSpin) {
    launchWithoutAds();
    const auto network = make<InvitingConnector>();
    for (const auto* id : {"today", "earlier"}) {
        const auto person = make<UserModel>();
        person->ExternalID = id;
        // Both friends are known to the network, so nothing but the record of used friends can
        // rule one of them out.
        network->friendsAll.push_back(person);
    }
    context().get<SocialFront>().connect(network);
    // A player logged in to the network, who asked friends today.
    MergeManager::setUserSocialId("me");
    const double now = Main::serverTime();
    // The dates are in seconds, unlike SystemTime::now(): 2 * 86400 puts "earlier" two days back,
    // so that friend may be asked again while "today" may not.
    ApplicationDataManager::setUsedFriendsIds(Value::list(
        {Value::map({{"date", now}, {"sid", "today"}}), Value::map({{"date", now - 2 * 86400}, {"sid", "earlier"}})}));
    openWheel();
    EXPECT_FALSE(button("background.downPanel.buttonInvite")->visible()) << "as shipped, nothing offers the invite";

    // The invite path as built, with the flag that nothing sets, for a player who asked friends today.
    Main::userModel()->setIsFriendAskedDaily(true);
    const auto spins = make<DailyBonusPaidSpins>(wheel());
    // The choice is repeated because a single round could hit the right friend by chance.
    for (int round = 0; round < 5; ++round) {
        spins->refreshInviteButton(true);
        EXPECT_EQ(spins->chosenFriend(), "earlier");
    }
    // Uses the friend chosen by the refresh before it, so the order of the two calls matters.
    spins->onInviteTap();
    ASSERT_EQ(network->invitations.size(), 1U);
    EXPECT_EQ(network->invitations[0],
              "earlier|" + Language::getText("notification_invite") + "|" + Language::getText("popup_invite_title"));
    network->dispatch(SocialEvents::FRIENDS_INVITE_SUCCESS);
    ASSERT_TRUE(awaitTurn());
    EXPECT_EQ(wheel()->spinKind(), DailyBonusMobile::TYPE_FRIEND);
    EXPECT_FALSE(Main::userModel()->isFriendAskedDaily());
    const Value used = ApplicationDataManager::usedFriendsIds();
    // The two entries from the setup stay and the new one is appended, so "earlier" now appears
    // twice, the second time with index 2.
    ASSERT_EQ(used.size(), 3U);
    EXPECT_EQ(used[2]["sid"].toString(), "earlier");

    // Both friends are used today now: the button stays hidden.
    Main::userModel()->setIsFriendAskedDaily(true);
    const auto again = make<DailyBonusPaidSpins>(wheel());
    // A fresh object carries over no choice from the first, so an empty result can only come from
    // the stored record.
    again->refreshInviteButton(true);
    EXPECT_TRUE(again->chosenFriend().empty());
}

} // namespace
} // namespace skyrowan
