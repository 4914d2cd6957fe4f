/*
 * Covers a chest on the map that gives a gift for free after a countdown, or at once for coins.
 * The first tests check the bounds and prices of its tables, the next drive the manager directly,
 * and the dialog tests tap through a claim and compare the balance shown with the one saved. To
 * make a random roll predictable, tests write their own tables into the running configuration
 * before they open the chest. The manager keeps its state between calls, so the order of writing
 * the gift's data, waking the manager and opening the dialog matters. The relaunch and kill tests
 * run the game twice on one save folder and compare what the second run finds.
 */
#include "engine/core/Json.h"
#include "engine/host/headless/HeadlessHost.h"
#include "foundation/time/TimeUtil.h"
#include "game/bank/BankDialogMobile.h"
#include "game/map/hud/TimeBonusPanel.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/contracts/GiftContract.h"
#include "game/player/contracts/ItemContract.h"
#include "game/player/contracts/ReplyContracts.h"
#include "game/player/save/GameSave.h"
#include "game/player/save/SaveSteps.h"
#include "game/player/timeBonus/TimeBonusData.h"
#include "game/player/timeBonus/TimeBonusManager.h"
#include "game/rewards/MapExtrasVariant.h"
#include "game/rewards/RunningGame.h"
#include "game/rewards/timeBonus/DialogWithJackpot.h"
#include "game/rewards/timeBonus/TimeBonusMobile.h"
#include "game/session/Context.h"
#include "game/shell/states/StateView.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/panels/StatePanels.h"
#include "game/ui/views/DialogView.h"
#include "playtest/bots/MapExtras.h"
#include "playtest/driver/ChildProcess.h"
#include "playtest/driver/Search.h"
#include "playtest/driver/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>

namespace skyrowan {
namespace {

// The rules of a gift's bounds

TEST(TimeBonusGiftTest, BothBoundsWinBlanksDoNotCountAndAGiftWithoutBoundsNeverWins) {
    // A roll against a gift's "from,to" text, with the outcome expected.
    struct Case {
        const char* chance;
        int roll;
        bool wins;
    };
    // Blanks are dropped wherever they stand, so "1 ,3 0" reads as 1 to 30 and a roll of 30 wins.
    // A text with one number, or with no numbers, gives no bounds and loses even on a roll that it
    // seems to name, as "5" does on 5.
    const Case cases[] = {
        {"1,30", 1, true},    {"1,30", 30, true},   {"1,30", 31, false}, {"31,100", 31, true}, {" 1 , 30 ", 30, true},
        {"1 ,3 0", 30, true}, {"40,60", 39, false}, {"5", 5, false},     {"a,b", 1, false},
    };
    for (const Case& test : cases) {
        const auto gift = make<TimeBonusGiftConfig>(Value::map({{"chance", test.chance}}));
        EXPECT_EQ(gift->wins(test.roll), test.wins) << test.chance << " " << test.roll;
    }
    // Here the entry is absent altogether, which must behave like the malformed texts above.
    EXPECT_FALSE(make<TimeBonusGiftConfig>(Value::map({{"count", 3}}))->wins(50));
}

// Empty settings give defaults instead of an error: no level reaches the chest, the wait is a day
// of 86400 seconds and the price is 0. With the prices 10, 20 and 50, an index past the end such
// as 7 stays on the last one, 50.
TEST(TimeBonusGiftTest, AChestWithoutSettingsIsForNobodyAndTheLastPriceRepeats) {
    const auto none = make<TimeBonusData>(Value::map());
    EXPECT_EQ(none->minLevel, TimeBonusData::NEVER);
    EXPECT_EQ(none->secondsToFreeOpen, 86400);
    EXPECT_EQ(none->priceAt(3), 0);
    const auto priced = make<TimeBonusData>(Value::map({{"prices", Value::list({10, 20, 50})}}));
    EXPECT_EQ(
        Json::write(Value::list({priced->priceAt(0), priced->priceAt(1), priced->priceAt(2), priced->priceAt(7)})),
        "[10,20,50,50]");
}

/// The game on the map with the chest's variant on, for a player who has won four levels.
class TimeBonusTest : public RunningGame {
protected:
    // The constructor runs before SetUp(), so the variant is already on when the game launches.
    TimeBonusTest() { MapExtrasVariant::setVariantOn(true); }

    // Four levels won put the player on level 5, which the test of the minimum level below relies
    // on.
    void SetUp() override { launchAfter(4); }

    /// Puts a table in place of both of the chest's, which every roll wins.
    static void setOnlyGift(const Value& gift, const Value& prices = Value::list({10, 20, 50})) {
        // A Value refers to shared data: setting a key on `chest` changes the configuration that
        // the manager reads. The caller's `gift` is changed too, as it receives the bounds.
        const Value settings = Config::instance().family(Config::GAME_SETTINS_CONFIG).getData();
        const Value chest = settings[TimeBonusManager::CONFIG_NAME];
        // Rolls run from 1 to 100, so these bounds leave no losing roll and the single gift is
        // certain.
        gift.set("chance", "1,100");
        chest.set("chancesFree", Value::list({gift}));
        chest.set("chancesPaid", Value::list({gift}));
        chest.set("prices", prices);
    }

    // Usable only while the player has a chest, since the pointer is null without one.
    static GiftContract& gift() { return *player().giftData(); }

    /// The events of the manager, a letter each: s for a state, t for the time.
    std::string& heard() {
        // Each call adds two more listeners, so a test calls this once and keeps the reference.
        // The string behind it goes on growing as events arrive, and a test may clear it to start
        // counting afresh.
        TimeBonusManager& manager = context().one<TimeBonusManager>();
        manager.addEventListener(TimeBonusEvent::UPDATE_STATE, callback([this] { _heard += 's'; }));
        manager.addEventListener(TimeBonusEvent::UPDATE_TIME, callback([this] { _heard += 't'; }));
        return _heard;
    }

    // Written by the callbacks above through `this`.
    std::string _heard;
};

TEST_F(TimeBonusTest, TheVariantGivesAChestThatIsFreeAtFirstAndShowsOnTheMap) {
    ASSERT_TRUE(player().giftData());
    EXPECT_TRUE(TimeBonusManager::isTimeBonusDialogAvailable());
    EXPECT_EQ(player().giftData()->level, 1);
    EXPECT_EQ(TimeBonusManager::bonusState(), TimeBonusManager::FREE_STATE);
    EXPECT_EQ(TimeBonusManager::currentTimeLeft(), 0);
    // This price comes from the variant's own settings, as no test table has been set here; the
    // helper's default table would begin at 10.
    EXPECT_EQ(TimeBonusManager::correctPrice(), 30);
    EXPECT_TRUE(find<StateView>()->panels()->getPanelView("TimeBonusPanel"));
}

// The chest's board names its top prizes; each can be won from the variant's tables.
TEST_F(TimeBonusTest, EveryPrizeThatTheBoardNamesCanBeWon) {
    // These are the variant's own tables, left as they are, since the test compares them with what
    // the board promises.
    const Ref<TimeBonusData> chest = TimeBonusManager::timeBonusConfig();
    int mostCoins = 0;
    bool hasJackpot = false;
    for (const auto* table : {&chest->chancesFree, &chest->chancesPaid}) {
        for (const auto& gift : *table) {
            // The jackpot is kept out of the greatest ordinary prize, because the board names the
            // two separately and they are compared separately.
            if (gift->type == TimeBonusGiftConfig::TYPE_COINS && int(gift->count) == JackpotBoard::JACKPOT_COINS) {
                hasJackpot = true;
            } else if (gift->type == TimeBonusGiftConfig::TYPE_COINS) {
                mostCoins = std::max(mostCoins, int(gift->count));
            }
        }
    }
    EXPECT_TRUE(hasJackpot);
    EXPECT_EQ(mostCoins, JackpotBoard::UP_TO_RATE);
    int boosterRolls = 0;
    // Trying each roll measures the width of the booster gifts' bounds: a gift with "1,30" would
    // add 30. The total is therefore the chance in percent that the board has to show.
    for (int roll = 1; roll <= 100; ++roll) {
        for (const auto& gift : chest->chancesPaid) {
            boosterRolls += gift->wins(roll) && gift->type == TimeBonusGiftConfig::TYPE_ITEM ? 1 : 0;
        }
    }
    EXPECT_EQ(boosterRolls, JackpotBoard::UP_TO_SPECIAL) << "rolls of 100 that give a booster from a bought chest";
}

TEST_F(TimeBonusTest, PaidOpeningsCostEachPriceInTurnAndReplyTheNext) {
    setOnlyGift(Value::map({{"type", "coins"}, {"count", 5}}));
    // A free opening adds the gift of 5 to the 100 coins and takes no price. The price in the
    // reply is that of the next paid opening, still the first in the table.
    const auto free = TimeBonusManager::generateTimeBonusRespond(true);
    EXPECT_TRUE(free->success);
    EXPECT_EQ(free->price, 10);
    EXPECT_EQ(free->currency, 105);
    std::vector<int> prices;
    for (int opening = 0; opening < 4; ++opening) {
        // The reply names the price to come, so the opening that costs 10 replies 20. The
        // following ones reply 50, and the last price then repeats.
        const auto paid = TimeBonusManager::generateTimeBonusRespond(false);
        prices.push_back(paid->price);
        if (opening == 0) {
            // 100 coins, a gift of 5, a price of 10.
            EXPECT_EQ(paid->currency, 95);
        }
        // Making a reply does not count the purchase. Without this step each round would be priced
        // as the first one. The replies are not credited either, which is why the first paid one
        // starts again from 100 coins and not from 105.
        TimeBonusManager::incrementBuyCounter();
    }
    EXPECT_EQ(prices, (std::vector<int>{20, 50, 50, 50}));
}

TEST_F(TimeBonusTest, AfterAPaidOpeningEvenFreeOpeningsRollOnThePaidTable) {
    const Value settings = Config::instance().family(Config::GAME_SETTINS_CONFIG).getData();
    const Value chest = settings[TimeBonusManager::CONFIG_NAME];
    // The counts 1 and 2 tell the tables apart, and bounds of 1 to 100 make both gifts certain.
    chest.set("chancesFree", Value::list({Value::map({{"count", 1}, {"chance", "1,100"}})}));
    chest.set("chancesPaid", Value::list({Value::map({{"count", 2}, {"chance", "1,100"}})}));
    EXPECT_EQ(TimeBonusManager::generateTimeBonusRespond(true)->count, 1);
    // The argument stays true in both calls, so the counter alone moves the roll to the paid
    // table.
    TimeBonusManager::incrementBuyCounter();
    EXPECT_EQ(TimeBonusManager::generateTimeBonusRespond(true)->count, 2);
}

TEST_F(TimeBonusTest, AnItemGiftAddsToACopyOfTheItemsAndNothingIsCreditedByTheRoll) {
    setOnlyGift(Value::map({{"type", "item"}, {"id", 120}, {"count", 2}}));
    const int before = owned(120);
    const auto reply = TimeBonusManager::generateTimeBonusRespond(true);
    ASSERT_TRUE(reply->success);
    // An item gift leaves the coins as they are, and the reply says so with -1 in place of a
    // balance.
    EXPECT_EQ(reply->currency, -1);
    ASSERT_TRUE(reply->items);
    // The reply holds the new total of the item and not the amount won. The save is compared
    // afterwards to show that the reply's list is not the saved one.
    EXPECT_EQ(ItemContract::find(reply->items, 120)->value, before + 2);
    EXPECT_EQ(owned(120), before);
}

TEST_F(TimeBonusTest, ATableWithAGapOrNoTableAtAllFails) {
    const Value settings = Config::instance().family(Config::GAME_SETTINS_CONFIG).getData();
    const Value chest = settings[TimeBonusManager::CONFIG_NAME];
    // Bounds of 200 to 300 lie beyond the highest roll, 100, so no gift in the table can win.
    chest.set("chancesFree", Value::list({Value::map({{"chance", "200,300"}})}));
    EXPECT_FALSE(TimeBonusManager::generateTimeBonusRespond(true)->success);
    chest.set("chancesFree", Value::list());
    EXPECT_FALSE(TimeBonusManager::generateTimeBonusRespond(true)->success);
    // The player is on level 5, below this minimum. The helper leaves "minLevel" alone, so the
    // last call fails although its table holds a certain gift.
    chest.set("minLevel", 10);
    setOnlyGift(Value::map({{"count", 5}}));
    EXPECT_FALSE(TimeBonusManager::generateTimeBonusRespond(true)->success);
}

TEST_F(TimeBonusTest, AFreeOpeningStartsTheCountdownWhichAPaidOpeningLeavesRunning) {
    // Read before the opening, as the stored moment is compared with it exactly.
    const double now = TimeUtil::getCurrentTimestampSec();
    TimeBonusManager::updateOpenedAt();
    TimeBonusManager::completeAnimation();
    // The field holds the moment at which the chest becomes free again, four hours ahead, and not
    // the moment of the opening.
    EXPECT_EQ(gift().openedAt, now + 14400);
    EXPECT_EQ(TimeBonusManager::bonusState(), TimeBonusManager::UNLOCK_STATE);
    EXPECT_EQ(TimeBonusManager::currentTimeLeft(), 14400);
    // Two whole seconds pass in 2.5, so the countdown has ticked twice: 14400 - 2 = 14398.
    wait(2.5);
    EXPECT_EQ(TimeBonusManager::currentTimeLeft(), 14398);
    // This second call stands for an opening during the countdown. It must not move the stored
    // moment, or each purchase would put off the free chest.
    TimeBonusManager::updateOpenedAt();
    EXPECT_EQ(gift().openedAt, now + 14400);
    EXPECT_NEAR(TimeBonusManager::timeToBonus(), 14398, 1);
}

TEST_F(TimeBonusTest, BackAfterTheCountdownEndedTheChestIsFreeAndTheOldTimerIsGone) {
    TimeBonusManager::updateOpenedAt();
    TimeBonusManager::completeAnimation();
    std::string& events = heard();
    // Five hours against a countdown of four: the chest became free an hour before the player came
    // back.
    host().skipTime(5 * 3600 * 1000);
    // The phone's waking ticks the countdown's timer once more, before the game hears of it.
    events.clear();
    // Waking works out the state from the stored moment and announces it once, hence the single
    // "s".
    TimeBonusManager::awake();
    EXPECT_EQ(TimeBonusManager::bonusState(), TimeBonusManager::FREE_STATE);
    EXPECT_EQ(TimeBonusManager::currentTimeLeft(), 0);
    EXPECT_EQ(events, "s");
    // The timer of the countdown that ended away would have gone on ticking below 0, and set the state again.
    TimeBonusManager::onChestOpened();
    wait(3);
    // The second "s" belongs to the opening itself. Three seconds of waiting give a timer left
    // running the time to betray itself with more letters.
    EXPECT_EQ(events, "ss");
    EXPECT_EQ(TimeBonusManager::currentTimeLeft(), 0);
    EXPECT_EQ(TimeBonusManager::bonusState(), TimeBonusManager::NO_STATE);
}

TEST_F(TimeBonusTest, TheLastTickOfTheCountdownFreesTheChestOnce) {
    // The moment is written first, because awake() reads it to start the countdown. The listeners
    // come after awake(), so its own change of state is not in the record.
    gift().openedAt = TimeUtil::getCurrentTimestampSec() + 3;
    TimeBonusManager::awake();
    std::string& events = heard();
    wait(5);
    // Three ticks for the three seconds, then the change to the free state and one more report of
    // the time. The two seconds left of the wait must add nothing.
    EXPECT_EQ(events, "tttst");
    EXPECT_EQ(TimeBonusManager::bonusState(), TimeBonusManager::FREE_STATE);
}

// The chest's dialog

class TimeBonusDialogTest : public TimeBonusTest {
protected:
    TimeBonusMobile& open() { return MapExtras::openChest(*this); }

    // Taps the named element as a player would, so the dialog's own handling of touches is part of
    // what is tested.
    void tapElement(TimeBonusMobile& chest, std::string_view element) {
        tap(chest.view()->getDisplayByName(element).get());
    }

    /// Seconds of a countdown that has just begun, as after a free opening.
    static void waitForFreeAgain(double seconds) {
        // The moment has to be stored before the manager wakes, since waking takes the state and
        // the time left from it.
        gift().openedAt = TimeUtil::getCurrentTimestampSec() + seconds;
        TimeBonusManager::awake();
    }
};

TEST_F(TimeBonusDialogTest, AFreeClaimOpensTheChestShowsTheGiftAndStartsTheCountdown) {
    setOnlyGift(Value::map({{"type", "coins"}, {"count", 5}}));
    TimeBonusMobile& chest = open();
    const double now = TimeUtil::getCurrentTimestampSec();
    tapElement(chest, TimeBonusMobile::GET_BUTTON);
    // The gift is held from the answer until it is credited, and meanwhile the close button takes
    // no touch.
    EXPECT_TRUE(chest.holdsGift());
    EXPECT_EQ(TimeBonusManager::bonusState(), TimeBonusManager::NO_STATE);
    EXPECT_FALSE(chest.view()->getDisplayByName(TimeBonusMobile::CLOSE_BUTTON)->touchable());
    EXPECT_TRUE(chest.view()->getDisplayByName(TimeBonusMobile::CHEST_OPEN)->visible());
    EXPECT_TRUE(Search(chest.view()).text("+5"));
    // The countdown of the next free opening is stored at once.
    EXPECT_EQ(context().get<GameSave>().startGameContract()->gift->openedAt, now + 14400);
    // Long enough for the chest to open and the coins to reach the balance. Then the 100 coins
    // have become 105 both on the screen and in the save.
    wait(4);
    EXPECT_FALSE(chest.holdsGift());
    EXPECT_EQ(player().balance(), 105);
    EXPECT_EQ(saved().currency, 105);
    EXPECT_EQ(TimeBonusManager::bonusState(), TimeBonusManager::UNLOCK_STATE);
    EXPECT_TRUE(chest.view()->getDisplayByName(TimeBonusMobile::UNLOCK_BUTTON)->visible());
    EXPECT_TRUE(chest.view()->getDisplayByName(TimeBonusMobile::CLOSE_BUTTON)->touchable());
}

TEST_F(TimeBonusDialogTest, TheBackKeyBeforeTheGiftIsCreditedStillPaysItOnce) {
    setOnlyGift(Value::map({{"type", "coins"}, {"count", 5}}));
    TimeBonusMobile& chest = open();
    tapElement(chest, TimeBonusMobile::GET_BUTTON);
    // The dialog is left while the gift is still on its way to the balance.
    wait(0.2);
    pressBack();
    // The dialog is looked up anew here, and `chest` is not used again once it has closed.
    await("the chest's dialog to go", [] { return !context().get<Dialogs>().getDialogByClass<TimeBonusMobile>(); });
    // Time for a late second credit to show: 100 coins would mean a lost gift, 110 one paid twice.
    wait(3);
    EXPECT_EQ(player().balance(), 105);
    EXPECT_EQ(saved().currency, 105);
    EXPECT_EQ(TimeBonusManager::bonusState(), TimeBonusManager::UNLOCK_STATE);
}

TEST_F(TimeBonusDialogTest, AnItemGiftReachesTheSaveAndTheBoosters) {
    setOnlyGift(Value::map({{"type", "item"}, {"id", 120}, {"count", 2}}));
    const int before = owned(120);
    TimeBonusMobile& chest = open();
    tapElement(chest, TimeBonusMobile::GET_BUTTON);
    wait(4);
    // The save and the player's own list are checked separately, as both must learn of the gift,
    // while the coins stay at 100.
    EXPECT_EQ(owned(120), before + 2);
    EXPECT_EQ(ItemContract::find(player().items(), 120)->value, before + 2);
    EXPECT_EQ(player().balance(), 100);
}

TEST_F(TimeBonusDialogTest, APaidClaimDuringTheCountdownCostsItsPriceOnceAndLeavesTheCountdown) {
    setOnlyGift(Value::map({{"type", "coins"}, {"count", 5}}), Value::list({30, 60, 90}));
    // An hour left on the countdown is what makes this claim a paid one.
    waitForFreeAgain(3600);
    const double openedAt = gift().openedAt;
    TimeBonusMobile& chest = open();
    EXPECT_FALSE(chest.view()->getDisplayByName(TimeBonusMobile::GET_BUTTON)->visible());
    EXPECT_TRUE(chest.view()->getDisplayByName(TimeBonusMobile::TIMER_BOX)->visible());
    tapElement(chest, TimeBonusMobile::UNLOCK_BUTTON);
    // The save holds the price and the gift from the answer on; the balance shows the price at once and the gift
    // once it has flown there.
    EXPECT_EQ(player().balance(), 70);
    // The balance shown is 100 - 30 = 70 at this point, while the ledger already holds 100 - 30 +
    // 5 = 75. The two meet when the coins have landed.
    EXPECT_EQ(context().get<Ledger>().balance(Ledger::COINS), 75);
    wait(4);
    EXPECT_EQ(player().balance(), 75);
    EXPECT_EQ(saved().currency, 75);
    // One purchase moves the price to the second entry, 60. It is stored with the gift's data as
    // well, while the moment of the next free opening stays put.
    EXPECT_EQ(TimeBonusManager::correctPrice(), 60);
    EXPECT_EQ(gift().price, 60);
    EXPECT_EQ(gift().openedAt, openedAt);
    EXPECT_EQ(TimeBonusManager::buyCounter(), 1);
    EXPECT_EQ(TimeBonusManager::bonusState(), TimeBonusManager::UNLOCK_STATE);
}

TEST_F(TimeBonusDialogTest, WithTooFewCoinsTheBankOpensAndNothingIsClaimed) {
    setOnlyGift(Value::map({{"type", "coins"}, {"count", 5}}));
    // The price stored with the gift's data is the one charged: the table begins at 10, which 100
    // coins would cover, yet 300 sends the player to the bank.
    gift().price = 300;
    waitForFreeAgain(3600);
    TimeBonusMobile& chest = open();
    tapElement(chest, TimeBonusMobile::UNLOCK_BUTTON);
    await("the bank", [] { return context().get<Dialogs>().getDialogByClass<BankDialogMobile>(); });
    EXPECT_FALSE(chest.holdsGift());
    EXPECT_EQ(player().balance(), 100);
    EXPECT_EQ(TimeBonusManager::buyCounter(), 0);
}

TEST(TimeBonusRelaunchTest, AChestOpenedBeforeAClosedGameIsFreeAgainWhenItsTimeHasPassed) {
    // Declared before both runs, so that the second finds the save of the first.
    const TemporaryFolder folder;
    const DriverOptions first{.boot = Boot::Nothing, .host = {.saveFolder = folder.path()}};
    const Value before = Harness::runApart(first, [](Harness& game) {
        MapExtras::launch(game, 6);
        TimeBonusMobile& chest = MapExtras::openChest(game);
        game.tap(chest.view()->getDisplayByName(TimeBonusMobile::GET_BUTTON).get());
        game.wait(4);
        // About 14396 seconds are left after the wait, so a lower limit is checked instead of an
        // exact number.
        return Value::list({std::string(TimeBonusManager::bonusState()), TimeBonusManager::currentTimeLeft() > 14000});
    });
    DriverOptions later = first;
    // The offset is in milliseconds: five hours, one more than the countdown needs.
    later.dateOffset = 5 * 3600 * 1000;
    const Value after = Harness::runApart(later, [](Harness& game) {
        MapExtras::launch(game, 6);
        const Ref<DialogView> panel = game.find<StateView>()->panels()->getPanelView("TimeBonusPanel");
        return Value::list({std::string(TimeBonusManager::bonusState()), TimeBonusManager::currentTimeLeft(),
                            panel && panel->getDisplayByName(TimeBonusPanel::BUTTON_CONTAINER)->visible()});
    });
    EXPECT_EQ(Json::write(before), R"(["unlock bonus state",true])");
    EXPECT_EQ(Json::write(after), R"(["free bonus state",0,true])");
}

/// The moment of a paid claim at which the game is killed: a step of its trade, or "opening", while the chest opens and
/// before the gift has landed on the balance.
std::string killAt;

/// Kills the game at the commit's step named `killAt`.
class KilledAtStep final : public SaveSteps {
    // SIGKILL cannot be caught, so no destructor or closing save runs and the disk keeps just what
    // was written up to this step.
    void ledgerStep(std::string_view at) override {
        if (at == killAt) {
            std::raise(SIGKILL);
        }
    }
};

TEST(TimeBonusKillTest, APaidClaimKilledInsideItsTradeOrWhileTheChestOpensKeepsThePriceAndTheGiftTogetherOrNeither) {
    for (const char* step : {"charged", "granted", "written", "opening"}) {
        SCOPED_TRACE(step);
        const TemporaryFolder folder;
        const DriverOptions options{.boot = Boot::Nothing, .host = {.saveFolder = folder.path()}};
        // Set before the child starts, because the step handler reads it there; the parent uses it
        // again for the expected result.
        killAt = step;
        const ChildProcess::Outcome killed =
            ChildProcess([&] {
                Driver game(options);
                MapExtras::launch(game, 6);
                // Brings the coins to a known 100, so that the relaunch can be judged by exact
                // sums.
                context().get<Ledger>().settle(Ledger::COINS, 100, "test");
                const Value chest = Config::getGameSettingsConfig(TimeBonusManager::CONFIG_NAME);
                const Value gift = Value::map({{"type", "coins"}, {"count", 5}, {"chance", "1,100"}});
                chest.set("chancesFree", Value::list({gift}));
                chest.set("chancesPaid", Value::list({gift}));
                chest.set("prices", Value::list({30, 60, 90}));
                // With the countdown running, the claim has to be paid for, and the first price is
                // 30.
                Main::userModel()->giftData()->openedAt = TimeUtil::getCurrentTimestampSec() + 3600;
                TimeBonusManager::awake();
                game.wait(1);
                TimeBonusMobile& dialog = MapExtras::openChest(game);
                // Put in place after the launch and the settling of the coins, so that no earlier
                // commit can set off the kill.
                context().provide<SaveSteps, KilledAtStep>();
                game.tap(dialog.view()->getDisplayByName(TimeBonusMobile::UNLOCK_BUTTON).get());
                // Half of the opening: the turn of the answer has reached the disk, the gift has not reached the
                // balance.
                game.wait(0.5);
                // Returning a value makes the child complete, which fails the check below and
                // prints this text as the reason.
                if (!dialog.holdsGift()) {
                    return Value("the claim was not answered");
                }
                // The process ends inside raise(); the Value around it gives both returns of the
                // lambda one type.
                return Value(std::raise(SIGKILL));
            }).wait();
        EXPECT_FALSE(killed.isComplete) << Json::write(killed.result);

        const Value found = Harness::runApart(options, [](Harness& game) {
            game.launchAtLevel(6);
            Value lines = Value::list();
            // The book shows whether the price and the gift were kept as a pair, which the sum of
            // coins alone would not prove.
            for (const Ledger::Entry& entry : context().get<Ledger>().book()) {
                if (entry.why == "buyTimeBonus") {
                    lines.push(entry.amount);
                }
            }
            return Value::map({{"coins", context().get<Ledger>().balance(Ledger::COINS)}, {"lines", lines}});
        });
        // The three steps of the trade, "written" among them, must leave 100 coins and no entry. A
        // kill while the chest opens comes after the trade, so it leaves 100 - 30 + 5 = 75 and
        // both entries.
        const bool isBought = killAt == "opening";
        EXPECT_EQ(found["coins"].toInt(), isBought ? 75 : 100);
        EXPECT_EQ(Json::write(found["lines"]), isBought ? "[-30,5]" : "[]");
    }
}

TEST(TimeBonusShippedTest, TheShippedSettingsGiveNoChestAndNoDialog) {
    // No variant is turned on here, unlike in the fixture above.
    Harness game({.boot = Boot::Nothing});
    game.launchAtLevel(8, 2);
    game.wait(2);
    EXPECT_FALSE(Main::userModel()->giftData());
    EXPECT_FALSE(TimeBonusManager::isTimeBonusDialogAvailable());
    // Without a chest the time is 0 and not an error, so callers may ask before they know whether
    // there is one.
    EXPECT_EQ(TimeBonusManager::timeToBonus(), 0);
    EXPECT_EQ(Config::getGameSettingsConfig(TimeBonusManager::LEVEL_CONFIG_NAME).toInt(), -1);
    EXPECT_FALSE(game.find<StateView>()->panels()->getPanelView("TimeBonusPanel"));
}

} // namespace
} // namespace skyrowan
