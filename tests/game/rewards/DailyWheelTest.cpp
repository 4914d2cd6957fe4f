/*
 * Plays the daily wheel in a running game and compares three things after the taps: the dialog's
 * state and buttons, the balance on screen, and the save. A spin, free or paid with coins, takes
 * the wheel from STATE_READY to STATE_STOPPED, and a claim on the main button brings it back to
 * ready. The save gets price and prize before the claim, while the shown balance is compared with
 * it after the claim. So the order in a test is launch, arrange the free spin and the coins,
 * press, awaitPrize(), claim(). The later tests break one step of that path and check that the
 * wheel can be used again.
 */
#include "engine/display/Button.h"
#include "engine/services/Services.h"
#include "engine/services/local/LocalStoreBilling.h"
#include "engine/time/SystemTime.h"
#include "foundation/records/SerializableObject.h"
#include "game/bank/BankDialogMobile.h"
#include "game/board/ScoresManager.h"
#include "game/level/dialogs/LevelCompleteMobile.h"
#include "game/map/MapState.h"
#include "game/player/DailyBonusManager.h"
#include "game/player/Ledger.h"
#include "game/player/LevelHelper.h"
#include "game/player/LivesAndDailyBonus.h"
#include "game/player/contracts/DailyBonusContract.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/rewards/RunningGame.h"
#include "game/rewards/wheel/DailyBonusHelper.h"
#include "game/rewards/wheel/DailyBonusMobile.h"
#include "game/rules/goals/GameTasksMobile.h"
#include "game/session/Context.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

#include <cmath>
#include <numbers>

namespace skyrowan {
namespace {

// The main button has two jobs: it starts the free spin, and it claims the prize of a stopped
// wheel, also after a spin that was paid through the buy button.
constexpr auto MAIN_BUTTON = "background.downPanel.buttonMain";
constexpr auto BUY_BUTTON = "background.downPanel.buttonBuy";

// Its launchAfter hides the one of RunningGame, so a test here that calls it by its plain name
// gets the wheel's prices as well.
class DailyWheelTest : public RunningGame {
protected:
    /// As a save read at start-up has them; one made by the test has no prices.
    void launchAfter(int wonLevels) {
        // The launch has to come first: the contract filled in below is reached through the game's
        // context and belongs to the save of that launch.
        RunningGame::launchAfter(wonLevels);
        const Value settings = Config::getGameSettingsConfig("platform_settings")["dailyBonus"];
        DailyBonusContract& block = *context().get<GameSave>().startGameContract()->dailyBonus;
        block.price = settings["dailyBonusPrice"].toNumber();
        block.priceStep = settings["dailyBonusPriceStep"].toNumber();
        block.priceUSD = settings["dailyBonusPriceUSD"].toNumber();
        // The helper gets the block once the three prices are in it; handing it over earlier would
        // show it a block without them.
        context().one<DailyBonusHelper>().update(&block);
    }

    // Looks the dialog up anew at each call and gives null when there is no wheel. The helpers
    // below, apart from awaitPrize(), use the result unchecked, so they need a wheel that is
    // there.
    static DailyBonusMobile* wheel() { return context().get<Dialogs>().getDialogByClass<DailyBonusMobile>(); }

    Ref<DailyBonusMobile> openWheel() {
        context().get<Dialogs>().showDialog(make<DailyBonusMobile>());
        return awaitDialog<DailyBonusMobile>();
    }

    static Button* button(std::string_view name) { return wheel()->view()->getButtonByName(name); }

    void press(std::string_view name) { tap(button(name)); }

    /// Waits until the claim buttons answer.
    void awaitPrize() {
        // The stop alone is not enough for a tap, so the button must be visible and touchable too.
        // The null check comes first because the condition is polled and the other terms go
        // through the wheel.
        await("the prize", [] {
            return wheel() && wheel()->state() == DailyBonusMobile::STATE_STOPPED && button(MAIN_BUTTON)->touchable() &&
                   button(MAIN_BUTTON)->visible();
        });
    }

    // Needs a stopped wheel whose main button answers, hence awaitPrize() before it. The extra
    // second after STATE_READY lets the movement back to the slot and the balance settle before a
    // test looks at them.
    void claim() {
        press(MAIN_BUTTON);
        await("the wheel back", [] { return wheel()->state() == DailyBonusMobile::STATE_READY; });
        wait(1);
    }

    static const DailyBonusRewardContract& shownPrize() {
        // The index counts within the dialog's own prize list, the same number that names the
        // boosterBox_ parts of the view.
        return *DailyBonusMobile::prizeList().at(wheel()->prizeIndex());
    }

    /// What the shown prize has added to the save since the counts were taken.
    static bool isGranted(const DailyBonusRewardContract& prize, double coinsBefore, int boosterBefore) {
        // A coin prize must raise the save by exactly its count: 100 coins and a prize of 20 pass
        // with 120 and nothing else. For coins boosterBefore is not looked at.
        if (prize.isCoins()) {
            return saved().currency == coinsBefore + prize.count;
        }
        // A booster prize carries the booster's id as text in its name, and one piece is expected
        // whatever its count says.
        return owned(std::stoi(prize.name)) == boosterBefore + 1;
    }

    static bool isFreeSpinLeft() { return context().get<LivesAndDailyBonus>().getDailyBonus()->daily_bonus(); }
};

TEST_F(DailyWheelTest, WinningLevelThreeBringsTheWheelWhichStopsOnThePrizeThatIsGranted) {
    launchAfter(2);
    win(3);
    tap(awaitDialog<LevelCompleteMobile>()->view()->getDisplayByName("interactiveLayer.buttonMain"));
    awaitDialog<DailyBonusMobile>();
    // Asserted rather than expected, since the rest of the test spins for free and would say
    // nothing without that spin.
    ASSERT_TRUE(player().isDailyBonusAvailable());
    EXPECT_TRUE(button(MAIN_BUTTON)->visible());
    EXPECT_FALSE(button(BUY_BUTTON)->visible());

    // Coins and boosters are counted before the press because the prize is in the save by the time
    // the wheel stops, well before it is claimed.
    const double coins = saved().currency;
    // The draw decides the prize, so the boosters that may come up are all counted beforehand. An
    // id that is not in this map makes at() below throw and fails the test.
    const std::map<int, int> boosters{
        {1, owned(1)}, {5, owned(5)}, {120, owned(120)}, {122, owned(122)}, {123, owned(123)}};
    press(MAIN_BUTTON);
    // The free spin is used up by the press itself, not by the stop or the claim.
    EXPECT_FALSE(isFreeSpinLeft());
    await("the stop", [] { return wheel()->state() == DailyBonusMobile::STATE_STOPPED; });
    // The drawn prize's box faces the pointer, straight up, whatever the sector.
    const DialogView& view = *wheel()->view();
    // The wheel's rotation and the box's own add up to the angle at which the box is seen.
    // std::remainder takes out whole turns and keeps the sign: five turns less 60 degrees plus a
    // box at 60 degrees gives 0, and a sum just short of a full turn gives a tiny negative value
    // instead of almost 2 pi.
    const double turnsOff = std::remainder(
        view.getDisplayByName("interactiveLayer.middlePanel.fortuneWheel")->rotation() +
            view.getDisplayByName(fmt::format("interactiveLayer.prizeSector.boosterBox_{}", wheel()->prizeIndex()))
                ->rotation(),
        2 * std::numbers::pi);
    EXPECT_NEAR(turnsOff, 0, 1e-6);
    const DailyBonusRewardContract& prize = shownPrize();
    const int boosterBefore = prize.isCoins() ? 0 : boosters.at(std::stoi(prize.name));
    EXPECT_TRUE(isGranted(prize, coins, boosterBefore)) << prize.name;

    awaitPrize();
    claim();
    // The shown balance is compared only now, since the claim is what brings it level with the
    // save.
    EXPECT_EQ(player().balance(), saved().currency);
    EXPECT_TRUE(button(BUY_BUTTON)->visible());
    EXPECT_FALSE(button(MAIN_BUTTON)->visible());
}

TEST_F(DailyWheelTest, TheClaimedPrizeFliesOverTheTitleWithoutItsCountAndReturnsToItsSlot) {
    launchAfter(3);
    openWheel();
    press(MAIN_BUTTON);
    awaitPrize();
    const DialogView& view = *wheel()->view();
    // Slot, count and parent are taken before the claim: in flight the slot hangs directly under
    // the view, and its path through interactiveLayer would no longer lead to it.
    const Ref<DisplayObject> slot = view.getDisplayByName("interactiveLayer.boosterSlot");
    const Ref<DisplayObject> count =
        view.getDisplayByName("interactiveLayer.boosterSlot.prizeContainerRegular.iconText");
    DisplayObjectContainer* home = slot->parent();
    press(MAIN_BUTTON);
    // Short enough to look at the prize while it is still in the air.
    wait(0.2);
    // In flight it is the view's topmost child, above the title ribbon.
    EXPECT_EQ(slot->parent(), &view);
    EXPECT_EQ(view.getChildIndex(slot.get()), view.numChildren() - 1);
    EXPECT_FALSE(count->visible());
    await("the wheel back", [] { return wheel()->state() == DailyBonusMobile::STATE_READY; });
    wait(1);
    EXPECT_EQ(slot->parent(), home);
    EXPECT_TRUE(count->visible());
}

TEST_F(DailyWheelTest, CoinSpinsCostThePriceAndOneStepMoreEachAndTheBankOpensWhenTheyCannotBePaid) {
    launchAfter(5);
    // The bonus time and the flag together use up today's free spin. This is done before the wheel
    // opens, so that it opens with the buy button.
    context().get<LivesAndDailyBonus>().updateDailyBonus(SystemTime::now());
    context().flags().isFreeBonusUsed = true;
    openWheel();
    EXPECT_TRUE(button(BUY_BUTTON)->visible());
    // The first price is 10 and the step 5, so three spins cost 10, 15 and 20. The coins are read
    // anew in each round because the prize of the round before may have changed them.
    for (const int price : {10, 15, 20}) {
        EXPECT_EQ(button(BUY_BUTTON)->text(), fmt::format("Spin for {}", price));
        const double coins = saved().currency;
        press(BUY_BUTTON);
        awaitPrize();
        const DailyBonusRewardContract& prize = shownPrize();
        // Price and prize are both in the save before the claim: 100 coins, a price of 10 and a
        // prize of 20 coins leave 110, while a booster leaves 90.
        EXPECT_EQ(saved().currency, coins - price + (prize.isCoins() ? prize.count : 0));
        claim();
        EXPECT_EQ(player().balance(), saved().currency);
    }

    // The next spin costs 25: with one coin less the bank opens, and the wheel is usable when it comes back.
    context().get<Ledger>().settle(Ledger::COINS, 24, "test");
    press(BUY_BUTTON);
    awaitDialog<BankDialogMobile>()->closeDialog();
    awaitDialog<DailyBonusMobile>();
    EXPECT_TRUE(wheel()->isTouchAvailable());
    EXPECT_EQ(wheel()->state(), DailyBonusMobile::STATE_READY);
    // The spin that could not be paid has taken nothing.
    EXPECT_EQ(saved().currency, 24);

    // Exactly the price: 25 is enough, which also shows that the refused attempt did not move the
    // price up to 30. What remains is 0 or the coins just won.
    context().get<Ledger>().settle(Ledger::COINS, 25, "test");
    press(BUY_BUTTON);
    awaitPrize();
    EXPECT_EQ(saved().currency, shownPrize().isCoins() ? shownPrize().count : 0);
}

TEST_F(DailyWheelTest, ACoinSpinThatTheBankCannotHelpWithLeavesTheWheelUsable) {
    // Without store goods the bank waits for them behind the loading locker and never opens.
    static_cast<LocalStoreBilling&>(Services::get<StoreBilling>()).setListsProducts(false);
    launchAfter(5);
    context().get<LivesAndDailyBonus>().updateDailyBonus(SystemTime::now());
    context().flags().isFreeBonusUsed = true;
    openWheel();
    // One coin less than the first price of 10, so the press turns to the bank.
    context().get<Ledger>().settle(Ledger::COINS, 9, "test");
    press(BUY_BUTTON);
    wait(1);
    EXPECT_FALSE(context().get<Dialogs>().getDialogByClass<BankDialogMobile>());
    EXPECT_EQ(context().get<Dialogs>().currentDialog(), wheel());
    EXPECT_TRUE(wheel()->isTouchAvailable());
    EXPECT_TRUE(button(BUY_BUTTON)->touchable());
    EXPECT_EQ(wheel()->state(), DailyBonusMobile::STATE_READY);
    EXPECT_EQ(saved().currency, 9);

    // The bank gives up on the goods and says so; the wheel then spins for what the player has.
    awaitDialog<AlertMobile>();
    AlertMobile::dismiss();
    awaitDialog<DailyBonusMobile>();
    // The first price still holds after the failed attempt, and 10 coins pay it exactly.
    context().get<Ledger>().settle(Ledger::COINS, 10, "test");
    press(BUY_BUTTON);
    awaitPrize();
    EXPECT_EQ(saved().currency, shownPrize().isCoins() ? shownPrize().count : 0);
}

TEST_F(DailyWheelTest, AClaimThatDrawsNothingTurnsNothingAndTakesNothing) {
    launchAfter(5);
    openWheel();
    // The helper's own contracts are changed in place after the wheel has opened, so the wheel
    // shows its usual prizes while the claim finds none to draw.
    for (DailyBonusRewardContract* prize : context().one<DailyBonusHelper>().getPrizeList()) {
        prize->chanceF = "";
    }
    const double coins = saved().currency;
    press(MAIN_BUTTON);
    awaitDialog<AlertMobile>();
    // A claim without a result must leave the free spin for another try.
    EXPECT_TRUE(isFreeSpinLeft());
    EXPECT_EQ(saved().currency, coins);
    EXPECT_EQ(player().balance(), coins);

    AlertMobile::dismiss();
    awaitDialog<DailyBonusMobile>();
    EXPECT_EQ(wheel()->state(), DailyBonusMobile::STATE_READY);
    EXPECT_TRUE(wheel()->isTouchAvailable());
    EXPECT_TRUE(button(MAIN_BUTTON)->touchable());
}

TEST_F(DailyWheelTest, ACoinSpinThatTheClaimRefusesTurnsNothingAndTakesNothing) {
    launchAfter(5);
    context().get<LivesAndDailyBonus>().updateDailyBonus(SystemTime::now());
    context().flags().isFreeBonusUsed = true;
    openWheel();
    // The balance on screen still shows coins that the save no longer has: a change that reached the save past the
    // ledger is told to nobody.
    context().get<GameSave>().startGameContract()->game->currency = 5;
    // Kept to show at the end that a refused spin does not raise the price. The 5 coins in the
    // save are below the first price of 10, whereas the balance on screen still covers it.
    const std::string price = button(BUY_BUTTON)->text();
    press(BUY_BUTTON);
    awaitDialog<AlertMobile>();
    EXPECT_EQ(saved().currency, 5);
    AlertMobile::dismiss();
    awaitDialog<DailyBonusMobile>();
    EXPECT_EQ(wheel()->state(), DailyBonusMobile::STATE_READY);
    EXPECT_FALSE(wheel()->isTurnRunning());
    EXPECT_TRUE(button(BUY_BUTTON)->touchable());
    EXPECT_EQ(button(BUY_BUTTON)->text(), price);
}

TEST_F(DailyWheelTest, APrizeThatIsNotOnTheWheelTurnsNothingAndTheBalanceFollowsTheSave) {
    launchAfter(5);
    openWheel();
    std::vector<Ref<DailyBonusRewardContract>> shown;
    for (const DailyBonusRewardContract* prize : DailyBonusMobile::prizeList()) {
        // Copies, so that only the dialog's list changes. The helper still draws from its
        // unchanged contracts, and the drawn prize then has no match among those shown.
        shown.push_back(make<DailyBonusRewardContract>(SerializableObject::copyObject(Value(Ref(prize)))));
        shown.back()->bonus = "9999";
    }
    DailyBonusMobile::setPrizeList(shown);
    press(MAIN_BUTTON);
    awaitDialog<AlertMobile>();
    // Unlike a claim that draws nothing, this one went through: the free spin is gone and the save
    // may have grown. The balance is therefore compared with the save and not with an earlier
    // amount.
    EXPECT_FALSE(isFreeSpinLeft());
    EXPECT_EQ(player().balance(), saved().currency);
    AlertMobile::dismiss();
    awaitDialog<DailyBonusMobile>();
    EXPECT_FALSE(wheel()->isTurnRunning());
    EXPECT_EQ(wheel()->state(), DailyBonusMobile::STATE_READY);
    EXPECT_TRUE(wheel()->isTouchAvailable());
}

TEST_F(DailyWheelTest, APrizeThatNamesNoBoosterIsStillClaimed) {
    launchAfter(5);
    openWheel();
    // Whichever prize is drawn now has an id without a booster. There is no count to compare, so
    // the test asks only that the wheel stops, can be claimed and moves on to the coin spin.
    for (DailyBonusRewardContract* prize : context().one<DailyBonusHelper>().getPrizeList()) {
        prize->type = "item";
        prize->name = "9999";
    }
    press(MAIN_BUTTON);
    awaitPrize();
    claim();
    EXPECT_EQ(wheel()->state(), DailyBonusMobile::STATE_READY);
    EXPECT_TRUE(button(BUY_BUTTON)->visible());
}

TEST_F(DailyWheelTest, AWheelCoveredWhileItTurnsComesBackStoppedWithItsPrize) {
    launchAfter(5);
    openWheel();
    press(MAIN_BUTTON);
    await("the turn", [] { return wheel()->isTurnRunning(); });
    AlertMobile::showMessage("covering");
    awaitDialog<AlertMobile>();
    AlertMobile::dismiss();
    awaitDialog<DailyBonusMobile>();
    // Checked as soon as the wheel is back, with no wait for a stop: the covered turn is not
    // resumed but ended.
    EXPECT_EQ(wheel()->state(), DailyBonusMobile::STATE_STOPPED);
    EXPECT_EQ(button(MAIN_BUTTON)->color(), DailyBonusMobile::TINT_ENABLED);
    awaitPrize();
    claim();
    EXPECT_TRUE(button(BUY_BUTTON)->touchable());
}

TEST_F(DailyWheelTest, AWheelThatIsTakenAwayAtOnceWhileItTurnsLeavesNothingTurningBehind) {
    launchAfter(5);
    openWheel();
    press(MAIN_BUTTON);
    await("the turn", [] { return wheel()->isTurnRunning(); });
    context().get<Dialogs>().hideAllDialogs(true);
    // Long enough for a turn left running to go on to its end, where it would meet a dialog that
    // no longer exists.
    wait(20);
    EXPECT_EQ(wheel(), nullptr);
}

TEST_F(DailyWheelTest, TheFreeSpinComesBackWithTheNextLocalDay) {
    launchAfter(5);
    openWheel();
    press(MAIN_BUTTON);
    awaitPrize();
    claim();
    // The wheel is closed and opened again so that its buttons are set up anew, here on the same
    // day and below on the next.
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    openWheel();
    EXPECT_FALSE(button(MAIN_BUTTON)->visible());

    constexpr Milliseconds DAY = 24 * 3600 * 1000;
    const Milliseconds local = SystemTime::now() + SystemTime::utcOffset();
    // The offset turns the clock into local time, and the remainder is the time since local
    // midnight. At 15:00 that is 54,000,000 ms, which leaves 32,400,000 to midnight; the added
    // minute lands at 00:01, clear of the boundary.
    host().skipTime(DAY - local % DAY + 60'000);
    context().get<Dialogs>().hideAllDialogs(true);
    wait(1);
    openWheel();
    EXPECT_TRUE(button(MAIN_BUTTON)->visible());
    EXPECT_FALSE(button(BUY_BUTTON)->visible());
}

} // namespace
} // namespace skyrowan
