#include "engine/display/Button.h"
#include "engine/services/Services.h"
#include "engine/services/local/LocalStoreBilling.h"
#include "engine/time/SystemTime.h"
#include "game/ads/AdManager.h"
#include "game/ads/partners/LocalAdPartner.h"
#include "game/player/DailyBonusManager.h"
#include "game/rewards/RunningGame.h"
#include "game/rewards/wheel/DailyBonusMobile.h"
#include "game/rewards/wheel/DailyBonusPaidSpins.h"
#include "game/server/Language.h"
#include "game/shop/BillingManager.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/widgets/HouseAdScreen.h"

namespace skyrowan {
namespace {

constexpr auto BUY_BUTTON = "background.downPanel.buttonBuy";
constexpr auto ADS_BUTTON = "background.downPanel.buttonWatchAds";
constexpr auto SPIN_PRODUCT = "com.lumenfold.skyrowanfr.coinspin";
constexpr double VIDEO_SECONDS = 20;

/// The wheel of a player whose free spin of the day is used, with the game's own ad network on.
class DailyWheelSpinsTest : public RunningGame {
protected:
    void launchWithAds(LocalAdPartner::Answer answer = LocalAdPartner::Answer::Fill) {
        AdManager::setVariantOn(true);
        LocalAdPartner::script(answer);
        launchAfter(5);
        if (HouseAdScreen* shown = HouseAdScreen::current()) {
            shown->skip();
        }
        GameDataManager::updateDailyBonus(SystemTime::now());
        GVars::setIsFreeBonusUsed(true);
    }

    static DailyBonusMobile* wheel() { return DialogManager::instance().getDialogByClass<DailyBonusMobile>(); }
    static Button* button(std::string_view name) { return wheel()->view()->getButtonByName(name); }

    void openWheel() {
        DialogManager::showDialog(make<DailyBonusMobile>());
        awaitDialog<DailyBonusMobile>();
    }

    bool awaitTurn() {
        return await("the wheel's turn", [] { return wheel() && wheel()->state() != DailyBonusMobile::STATE_READY; });
    }
};

TEST_F(DailyWheelSpinsTest, AWatchedVideoGivesOneSpinAndUsesTheDaysVideoSpin) {
    launchWithAds();
    openWheel();
    ASSERT_TRUE(button(ADS_BUTTON)->visible());
    EXPECT_FALSE(button(BUY_BUTTON)->visible());
    const int videosBefore = AdManager::remainingVideoRewards();
    tap(button(ADS_BUTTON));
    ASSERT_TRUE(await("the video", [] { return HouseAdScreen::current() != nullptr; }));
    EXPECT_FALSE(button(ADS_BUTTON)->touchable());
    wait(VIDEO_SECONDS);
    ASSERT_TRUE(awaitTurn());
    EXPECT_FALSE(DailyBonusManager::isAdBonusAvaliable());
    EXPECT_EQ(AdManager::remainingVideoRewards(), videosBefore - 1);
    await("the prize", [] { return wheel()->state() == DailyBonusMobile::STATE_STOPPED && !wheel()->isTurnRunning(); });
    wait(VIDEO_SECONDS);
    // Once granted, the video is not paid again.
    EXPECT_EQ(AdManager::remainingVideoRewards(), videosBefore - 1);
}

TEST_F(DailyWheelSpinsTest, ADeclinedVideoSaysThereIsNoAdAndTheBuyButtonTakesItsPlace) {
    launchWithAds(LocalAdPartner::Answer::Decline);
    openWheel();
    ASSERT_TRUE(button(ADS_BUTTON)->visible());
    tap(button(ADS_BUTTON));
    ASSERT_TRUE(awaitDialog<AlertMobile>());
    EXPECT_FALSE(DialogManager::isLocked());
    EXPECT_TRUE(DailyBonusManager::isAdBonusAvaliable());
    AlertMobile::dismiss();
    awaitDialog<DailyBonusMobile>();
    EXPECT_FALSE(button(ADS_BUTTON)->visible());
    EXPECT_TRUE(button(BUY_BUTTON)->visible());
    EXPECT_EQ(wheel()->state(), DailyBonusMobile::STATE_READY);
}

TEST_F(DailyWheelSpinsTest, ASpinBoughtAfterTheWheelClosedIsOwedAndGivenAtItsNextOpening) {
    launchWithAds();
    ASSERT_TRUE(await("the store's goods", [] { return BillingManager::getCurrencyItem(SPIN_PRODUCT) != nullptr; }));
    ASSERT_EQ(DailyBonusPaidSpins::owedSpins(), 0);
    BillingManager::makePurchase(SPIN_PRODUCT);
    ASSERT_TRUE(await("the purchase", [] { return DailyBonusPaidSpins::owedSpins() == 1; }));
    // A coin pack bought meanwhile owes nothing.
    BillingManager::makePurchase("com.lumenfold.skyrowanfr.coin1");
    wait(2);
    EXPECT_EQ(DailyBonusPaidSpins::owedSpins(), 1);

    openWheel();
    ASSERT_TRUE(awaitTurn());
    EXPECT_EQ(DailyBonusPaidSpins::owedSpins(), 0);
    await("the prize", [] { return wheel()->state() == DailyBonusMobile::STATE_STOPPED && !wheel()->isTurnRunning(); });
    wheel()->closeDialog();
    wait(1);
    openWheel();
    wait(2);
    EXPECT_EQ(wheel()->state(), DailyBonusMobile::STATE_READY);
}

} // namespace
} // namespace skyrowan
