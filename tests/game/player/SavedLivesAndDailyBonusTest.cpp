/*
 * Covers lives and their countdown, coins and goods, the daily wheel, unlimited lives and the user
 * model that shows all this. Changes go through the Ledger or the model, and the results are read
 * from stored JSON, the live save or events on the bus. Time matters in most of these rules, so
 * the tests skip the harness clock instead of waiting. The order of steps within a test counts,
 * because each one builds on the balance, time or losses left by the one before.
 */
#include "engine/time/SystemTime.h"
#include "foundation/time/TimeUtil.h"
#include "game/player/AppUserModel.h"
#include "game/player/Ledger.h"
#include "game/player/LivesAndDailyBonus.h"
#include "game/player/LoginsAndStartBalance.h"
#include "game/player/PlayerGoods.h"
#include "game/player/PlayerStatData.h"
#include "game/player/PlayerStats.h"
#include "game/player/SaveFixture.h"
#include "game/player/UnlimitedLivesBackend.h"
#include "game/player/WheelPrizes.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"

#include <cmath>

namespace skyrowan {
namespace {

using SavedLivesAndDailyBonusTest = SaveFixture;
using AppUserModelTest = SaveFixture;

TEST_F(SavedLivesAndDailyBonusTest, TheCountdownRunsFromTheFirstLifeSpentUntilAllAreBack) {
    const double start = TimeUtil::getCurrentTimestampSec();
    const auto countdown = [] { return stored()["user"]["countdown"].toNumber(); };
    context().get<Ledger>().setLives(4, "test");
    host().skipTime(100'000);
    context().get<Ledger>().setLives(2, "test");
    // Going from 4 to 2 lives 100 s later does not restart the countdown, otherwise time already
    // waited would be lost.
    EXPECT_EQ(countdown(), start);

    host().skipTime(3'600'000);
    EXPECT_EQ(context().get<LivesAndDailyBonus>().getUpdatedUserLives(), 4);
    // Asked a second time to show that reading does not grant the same lives again.
    EXPECT_EQ(context().get<LivesAndDailyBonus>().getUpdatedUserLives(), 4);
    context().get<Ledger>().setLives(4, "test");
    // 3700 s have passed and two periods of 1800 s were turned into lives, so the start moves on
    // by 3600 and the remaining 100 s count towards the next life.
    EXPECT_EQ(countdown(), start + 3600);
    context().get<Ledger>().setLives(5, "test");
    EXPECT_EQ(countdown(), 0);
}

TEST_F(SavedLivesAndDailyBonusTest, NothingIsBoughtOnCredit) {
    context().get<Ledger>().settle(Ledger::COINS, -5, "test");
    // A debit on an empty balance stops at 0 instead of leaving a debt that the next 60 coins
    // would have to pay off.
    EXPECT_EQ(stored()["game"]["currency"].toInt(), 0);
    context().get<Ledger>().settle(Ledger::COINS, 60, "test");
    EXPECT_TRUE(context().get<PlayerGoods>().playBonusLevel("50"));
    // Ten coins are left after the first purchase, so the second is refused and takes nothing.
    EXPECT_FALSE(context().get<PlayerGoods>().playBonusLevel("50"));
    EXPECT_FALSE(context().get<PlayerGoods>().exchangeHC("no such item"));
    EXPECT_EQ(stored()["game"]["currency"].toInt(), 10);
}

TEST_F(SavedLivesAndDailyBonusTest, TodaysSpinGoesBeforeTheExtraOnesAndComesBackTomorrow) {
    LocalStorage::saveObject("DailyBonus", Value::map({{"freeSpinsExtra", 1}}));
    EXPECT_EQ(save()->dailyBonus->price, 9);
    EXPECT_EQ(save()->dailyBonus->rewards.at(0)->bonus, "7");
    // Two spins are today's and the extra one. The last round tries to spend at 0 and must not go
    // below it.
    for (const int spinsLeft : {2, 1, 0, 0}) {
        EXPECT_EQ(save()->dailyBonus->freeSpins(), spinsLeft);
        context().get<LivesAndDailyBonus>().updateDailyBonus(SystemTime::now());
    }
    host().skipTime(24 * 3600 * 1000);
    // Only the daily spin returns; the extra one was used up.
    EXPECT_EQ(save()->dailyBonus->freeSpins(), 1);
}

/// A wheel that would deal the first spins' prizes whenever it is asked, and counts the questions.
class EagerWheel final : public WheelPrizes {
public:
    bool isFirstPackAvailable() override {
        ++asked;
        return true;
    }

    // Public, so that a test can compare the count before and after reading the save.
    int asked = 0;
};

TEST_F(SavedLivesAndDailyBonusTest, TheSaveAsksTheWheelForTheFirstPrizesOnlyWhileTheStartBalanceWaits) {
    // The wheel has to be provided before it is fetched, since the cast below is valid only for
    // this type.
    context().provide<WheelPrizes, EagerWheel>();
    auto& wheel = static_cast<EagerWheel&>(context().get<WheelPrizes>());
    using Dealt = std::pair<std::string, bool>;
    const auto dealt = [&wheel] {
        // The difference tells whether this one read asked the wheel; the total would also include
        // earlier reads.
        const int before = wheel.asked;
        const std::string bonus = save()->dailyBonus->rewards.at(0)->bonus;
        return Dealt(bonus, wheel.asked > before);
    };
    // Until the wheel hands its level down, it decides alone.
    EXPECT_EQ(dealt(), Dealt("1", true));
    wheel.setStartBalanceLevel(2);
    // The wheel would still say yes, but with the start balance set after level 2 and no level
    // won, it is not even asked.
    EXPECT_EQ(dealt(), Dealt("7", false));
    // A new player has won no level, so the start balance after none waits for them.
    wheel.setStartBalanceLevel(0);
    EXPECT_EQ(dealt(), Dealt("1", true));
    context().get<LoginsAndStartBalance>().acceptStartBalance();
    EXPECT_EQ(dealt(), Dealt("7", false));
}

TEST_F(SavedLivesAndDailyBonusTest, UnlimitedLivesAreOfferedAtNoLivesRunOutAndPause) {
    const auto offerAfterLevel = [] {
        context().get<LivesAndDailyBonus>().updateUnlimitedLives(save(), "Lobby", 1);
        return save()->showItemSalePopup;
    };
    // With lives left there is no offer, which the save shows as -1.
    EXPECT_EQ(offerAfterLevel(), -1);
    context().get<Ledger>().setLives(0, "test");
    EXPECT_EQ(offerAfterLevel(), 135);

    // The last argument starts the unlimited lives, and the offer is withdrawn at once.
    save()->unlimitedLives = context().get<LivesAndDailyBonus>().updateUnlimitedLives(save(), "Lobby", 1, true);
    EXPECT_EQ(save()->showItemSalePopup, -1);
    host().skipTime(60'000);
    // After exactly 60 s they still run; one second more ends them.
    EXPECT_TRUE(save()->unlimitedLives);
    host().skipTime(1000);
    EXPECT_FALSE(save()->unlimitedLives);
    EXPECT_EQ(offerAfterLevel(), -1);
    host().skipTime(940'000);
    // 61 s and 940 s make 1001 s since the start, just over the pause of 1000 s, so the pause runs
    // from the start and not from the end of the unlimited lives.
    EXPECT_EQ(offerAfterLevel(), 135);
}

TEST_F(SavedLivesAndDailyBonusTest, AnEpisodeOffersUnlimitedLivesAtExactlyItsTrigger) {
    // Five losses offer nothing either: the count has to equal the trigger of 4, not reach or pass
    // it. The case that matches comes last, because update() below needs it.
    for (const auto& [losses, item] : {std::pair{3, -1}, {5, -1}, {4, 135}}) {
        const auto stats = context().get<PlayerStats>().getPlayerStatsData();
        // The key is the episode's key followed directly by the level number.
        stats->loseLevelCounts["Tale1"] = losses;
        context().get<PlayerStats>().savePlayerStatsData(stats);
        EXPECT_EQ(UnlimitedLivesBackend::getShopItemId(nullptr, 5, 1, "Tale", 1), item) << losses;
    }
    EXPECT_TRUE(UnlimitedLivesBackend::update(nullptr, 5, 1, "Tale", 1));
    // Cleared by the update, so the same losses cannot trigger a second time.
    EXPECT_TRUE(context().get<PlayerStats>().getPlayerStatsData()->loseLevelCounts.empty());
}

TEST_F(AppUserModelTest, TheModelShowsWhatTheLedgerHoldsLessWhatIsHeldAndAnnouncesIt) {
    // The game's player, which follows the ledger.
    const Ref<AppUserModel>& model = Main::userModel();
    const Value heard = Value::list();
    for (const auto name : {GameEvents::LIVES_COUNT_CHANGED, GameEvents::MOVES_COUNT_CHANGE,
                            GameEvents::BALANCE_CHANGED, GameEvents::SOFT_CURRENCEY_BALANCE_CHANGED}) {
        // The callback holds its own handle to the list, and what it pushes is visible in heard
        // below.
        context().bus().addEventListener(name, callback([heard](Value data) { heard.push(data); }));
    }
    model->setLives(7, "test");
    model->setLives(3, "test");
    model->setMoves(-3);
    context().get<Ledger>().settle(Ledger::COINS, 650, "test");
    context().get<Ledger>().settle(Ledger::SOFT, 40, "test");
    model->setFakeSoftCurrency(100015);
    model->setFakeSoftCurrency(15);
    // A hold never shows below 0, and what is presented never passes the save.
    model->holdCoins(50);
    model->holdCoins(1000);
    model->presentCoins(1000);
    model->presentCoins(1000);
    // Not a number changes nothing and announces nothing, which is why the list below has no entry
    // for it.
    model->holdCoins(std::nan(""));
    model->holdSoftCurrency(10);
    context().get<Ledger>().grant(Ledger::SOFT, 5, "test");
    model->releaseWithheldSoftCurrency();

    // Lives 7 are cut to 5 and moves -3 to 0. Over 40 soft currency, 100015 shows 25 and 15 shows
    // 55. Of 650 coins, holds of 50 and 1000 show 600 and then 0; presenting 1000 leaves 50 held,
    // so 600 shows, and the next call shows 650. Soft currency then goes from 55 to 45 held, 50
    // after the grant and 60 on release.
    EXPECT_THAT(heard, IsJson("[5, 3, 0, 650, 40, 25, 55, 600, 0, 600, 650, 45, 50, 60]"));
    EXPECT_EQ(stored()["game"]["lives"].toInt(), 3);
}

TEST_F(AppUserModelTest, ChargingABoosterAddsToItsFirstRecord) {
    given(R"({"items": [null, {"id": 3, "value": 1}, {"id": 3, "value": 5}]})");
    const auto model = make<AppUserModel>();
    model->chargeBooster(3, 2, "test");
    model->chargeBooster(4, 1, "test");

    const Value items = stored()["items"];
    // The first record of item 3 rises from 1 to 3 and the second stays 5. The null entry keeps
    // its place, so item 4 lands at index 3.
    EXPECT_THAT(Value::list({items[1]["value"], items[2]["value"], items[3]["id"]}), IsJson("[3, 5, 4]"));
    EXPECT_EQ(model->items()->size(), 4u);
}

TEST_F(AppUserModelTest, AnUnreadableRegistrationDateIsNoDaysAgo) {
    const auto model = make<AppUserModel>();
    model->setDateRegistration("2020-01-01T00:00:00.000Z");
    EXPECT_GT(model->daysAfterRegistration(), 2000);
    // Set over a valid date, to show that the old day count does not linger.
    model->setDateRegistration("rubbish");
    EXPECT_EQ(model->daysAfterRegistration(), 0);
}

} // namespace
} // namespace skyrowan
