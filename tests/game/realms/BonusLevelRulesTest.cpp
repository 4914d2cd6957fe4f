/*
 * Checks the rules beneath the bonus level: rates and their waiting time, stars, prizes, play-on
 * prices and the draw of levels. Most tests call the backend directly, with small records and
 * levels built by the helpers below, and need no board. The backend keeps the rate being played
 * and the picked level between calls, so playBonusLevel comes before questions about prizes or
 * prices, and onLevelPicked before those about stars. Tests launch first, because the launch sets
 * the progress that the draw depends on.
 */
#include "engine/time/SystemTime.h"
#include "game/player/AppUserModel.h"
#include "game/player/LevelHelper.h"
#include "game/player/PlayerStatData.h"
#include "game/player/PlayerStats.h"
#include "game/player/bonusLevel/BonusLevelBackend.h"
#include "game/player/save/GameSave.h"
#include "game/realms/BonusLevelFixture.h"
#include "game/realms/managers/BonusLevelShopHelper.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/save/BonusLevelUserContract.h"
#include "game/rules/boosters/AddMovesBoosters.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"
#include "game/shop/ShopItem.h"
#include "game/ui/dialogs/Dialogs.h"

#include <set>

namespace skyrowan {
namespace {

using BonusLevelRulesTest = BonusLevelFixture;

// Runs the game with the variant switched off, where the bonus level must leave no trace.
class ShippedBonusLevelTest : public BonusLevelFixture {
protected:
    ShippedBonusLevelTest() : BonusLevelFixture(false) {}
};

// Builds a record open from level 1 and never played. Its free period of 100 differs from the
// 259200 of the settings, so a wait of 259200 cannot have come from the value written here.
Ref<BonusLevelUserContract> recordOf(const Value& rates) {
    const auto record = make<BonusLevelUserContract>();
    record->levelStart = record->levelPreview = 1;
    record->freePeriod = 100;
    record->rates = rates;
    return record;
}

// Returns a set, so comparisons check which rates are present and not their order.
std::set<std::string> rateKeys(const BonusLevelUserContract& record) {
    std::set<std::string> keys;
    for (const auto& [key, prizes] : record.rates.members()) {
        keys.insert(key);
    }
    return keys;
}

Ref<LevelInfo> levelWith(std::vector<int> thresholds) {
    const auto level = make<LevelInfo>();
    level->setScores(std::move(thresholds));
    return level;
}

// Makes a free play in the order of a real one, the rate first and the pick second, with no level
// needed. The record is thrown away, so only what is stored in the player's statistics remains to
// be read.
void stampFreePlay() {
    BonusLevelBackend::playBonusLevel("0", recordOf(Value::map()));
    BonusLevelBackend::onLevelPicked(nullptr);
}

// At level 40 progress cannot be the reason for the closed gates. Every question must also be
// answered without a record: a score of 100000 previews a prize of 0, and the entry point opens no
// dialog.
TEST_F(ShippedBonusLevelTest, NothingOfTheBonusLevelExists) {
    launchAt(40);
    EXPECT_FALSE(context().get<GameSave>().startGameContract()->bonusLevel);
    EXPECT_FALSE(Main::userModel()->bonusLevelData());
    EXPECT_FALSE(BonusLevelManager::isAvailable());
    EXPECT_FALSE(BonusLevelManager::isShowBonusLevelAvailable());
    EXPECT_FALSE(BonusLevelManager::isPlayBonusLevelAvailable());
    EXPECT_EQ(BonusLevelManager::getCurrentPrize(100000), 0);
    BonusLevelManager::onBonusLevelEntryPoint(BonusLevelEnum::ENTRY_POINT_LOBBY, true);
    wait(1);
    EXPECT_EQ(context().get<Dialogs>().currentDialog(), nullptr);
}

TEST_F(BonusLevelRulesTest, TheVariantOpensEveryRateToAPlayerPastItsLevel) {
    launchAt();
    ASSERT_TRUE(BonusLevelManager::isPlayBonusLevelAvailable());
    // The keys are strings but come in the order of their numbers: sorted as text, "100" would
    // stand before "20".
    EXPECT_EQ(BonusLevelManager::getAvailableRateKeys(), (std::vector<std::string>{"0", "10", "20", "30", "100"}));
    EXPECT_EQ(BonusLevelManager::getRates()["10"].to<std::vector<int>>(), (std::vector<int>{5, 25, 80}));
    // The main map has a level 4 as well, so a bonus level needs an id of its own wherever the two
    // could meet.
    EXPECT_EQ(BonusLevelBackend::getUniqueLevelId(4), 30004);
}

TEST_F(BonusLevelRulesTest, TheFreeRateLeavesWhenPlayedAndReturnsAfterItsPeriod) {
    launchAt();
    // Whole seconds, rounded up. The stamp is compared exactly below, so this reading is taken
    // just before the play.
    const double now = std::ceil(SystemTime::now() / 1000.0);
    const auto record = recordOf(Value::map());
    EXPECT_EQ(BonusLevelBackend::getTimeToFreeBonusLevel(record), 0) << "never played";
    EXPECT_TRUE(rateKeys(*BonusLevelBackend::updateBonusLevelUserData(record)).contains("0"));

    BonusLevelBackend::playBonusLevel("0", record);
    BonusLevelBackend::onLevelPicked(nullptr);
    EXPECT_EQ(record->lastFreeStart, now);
    // The record is refreshed before it is asked, since the refresh is what adds or removes the
    // free rate.
    EXPECT_FALSE(rateKeys(*BonusLevelBackend::updateBonusLevelUserData(record)).contains("0"));
    EXPECT_EQ(BonusLevelBackend::getTimeToFreeBonusLevel(record), 259200);

    // Moves the start back by exactly one period. The time left is then 0 and the rate is back, so
    // the end of the period belongs to the free side.
    record->lastFreeStart = toInt32(now - 259200);
    EXPECT_EQ(BonusLevelBackend::getTimeToFreeBonusLevel(record), 0) << "exactly at the end of the period";
    EXPECT_TRUE(rateKeys(*BonusLevelBackend::updateBonusLevelUserData(record)).contains("0"));
}

// A refresh takes the keys from the settings: the unknown 500 goes, the known 10 stays, and the
// four that the record lacked come in.
TEST_F(BonusLevelRulesTest, ARefreshDropsARateThatTheSettingsNoLongerHave) {
    launchAt();
    const auto record = recordOf(Value::map({{"500", Value::list({1, 2, 3})}, {"10", Value::list({5, 25, 80})}}));
    EXPECT_EQ(rateKeys(*BonusLevelBackend::updateBonusLevelUserData(record)),
              (std::set<std::string>{"0", "10", "20", "30", "100"}));
}

// Separates three results that look alike: -1 without a level or with a score of zero, 0 for a
// score that passes no threshold, and from 1 up the stars.
TEST_F(BonusLevelRulesTest, StarsCountThresholdsStrictlyBelowTheScore) {
    launchAt();
    EXPECT_EQ(BonusLevelBackend::getLevelStarsCount(500), -1) << "no level picked";
    BonusLevelBackend::onLevelPicked(levelWith({100, 200, 300}));
    // Against 100, 200 and 300 a score of 100 gives 0 stars and 101 gives 1. In the same way 300
    // gives 2 and 301 gives 3.
    for (const auto& [score, stars] : {std::pair{0, -1}, {100, 0}, {101, 1}, {300, 2}, {301, 3}}) {
        EXPECT_EQ(BonusLevelBackend::getLevelStarsCount(score), stars) << score;
    }
}

TEST_F(BonusLevelRulesTest, PrizesGoByStarsUpToThreeAndAShortListPaysNothingBeyondIt) {
    launchAt();
    // The prize depends on the rate being played, so a rate is started before the first question.
    BonusLevelBackend::playBonusLevel("10", recordOf(Value::map()));
    // Four stars are paid like three, so a level with more thresholds than prizes still pays the
    // top prize.
    for (const auto& [stars, prize] : {std::pair{0, 0}, {1, 5}, {2, 25}, {3, 80}, {4, 80}}) {
        EXPECT_EQ(BonusLevelBackend::getPrizeForStars(stars), prize) << stars;
    }
    // The list is changed after the play has begun and still takes effect, so prizes are looked up
    // when they are asked for.
    BonusLevelConfigWrapper::config()["rates"]["10"].set("coin", Value::list({5}));
    EXPECT_EQ(BonusLevelBackend::getPrizeForStars(1), 5);
    EXPECT_EQ(BonusLevelBackend::getPrizeForStars(3), 0);
}

TEST_F(BonusLevelRulesTest, PlayOnsOfRateTenCostTheirStepsAndThenTheLastPrice) {
    launchAt();
    BonusLevelBackend::playBonusLevel("10", recordOf(Value::map()));
    std::vector<int> prices;
    for (int step = 0; step < 7; ++step) {
        prices.push_back(BonusLevelBackend::getProceedItemPrice(step));
    }
    // The prices cover five steps. Steps 5 and 6 lie beyond the list and repeat its last price,
    // 15.
    EXPECT_EQ(prices, (std::vector<int>{25, 25, 25, 25, 15, 15, 15}));
    // No rate 7 is in the settings. Its price is 0 rather than an error, so a caller cannot take a
    // price alone as proof that a play-on exists.
    BonusLevelBackend::playBonusLevel("7", recordOf(Value::map()));
    EXPECT_EQ(BonusLevelBackend::getProceedItemPrice(0), 0) << "a rate without play-ons";
}

// Each play-on needs two entries that agree on the id: the shop item, which names its rate, and
// the booster, which gives the moves.
TEST_F(BonusLevelRulesTest, EachRateHasAPlayOnItemAndABoosterOfFiveMoves) {
    launchAt();
    const std::pair<int, const char*> ITEMS[] = {{130, "0"}, {131, "10"}, {132, "20"}, {133, "30"}, {134, "100"}};
    for (const auto& [id, rate] : ITEMS) {
        const BonusLevelAddMovesItem* item = BonusLevelShopHelper::getItemById(id);
        ASSERT_TRUE(item) << id;
        EXPECT_EQ(item->rate, rate);
        EXPECT_TRUE(BonusLevelShopHelper::isBonusLevelProceedItem(id));
        const auto booster = as<BoosterAddMovesBaseMobile>(BoosterMobile::getBoosterByType(id));
        ASSERT_TRUE(booster) << id;
        // This is the largest 32-bit integer, a level no player reaches, so progress on the map
        // never unlocks these boosters.
        EXPECT_EQ(booster->levelNeed(), 2147483647);
    }
    EXPECT_FALSE(BonusLevelShopHelper::isBonusLevelProceedItem(128));
}

// At level 30 the free rate keeps giving its easy level 11 until a bonus level is won, and
// afterwards draws from the usual list.
TEST_F(BonusLevelRulesTest, TheFreeRateDrawsItsEasyLevelUntilItIsWonOrThePlayerIsFar) {
    launchAt(30);
    ASSERT_EQ(LevelHelper::getLastAvailableLevelId(Realms::REGULAR), 30);
    // One draw could hit 11 by luck, so it is repeated.
    for (int draw = 0; draw < 5; ++draw) {
        EXPECT_EQ(BonusLevelBackend::getLevelForRate("0")->id(), 11);
    }
    BonusLevelBackend::playBonusLevel("0", recordOf(Value::map()));
    // The second argument marks the play as won, which ends the easy rule for this rate.
    BonusLevelBackend::endBonusLevel(nullptr, true);
    std::set<int> drawn;
    // The draw is random, and both levels must turn up. If they are equally likely, 20 draws miss
    // one of them about once in 520,000 runs.
    for (int draw = 0; draw < 20; ++draw) {
        drawn.insert(BonusLevelBackend::getLevelForRate("0")->id());
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2}));
}

// Nothing has been won here, so progress alone ends the easy rule somewhere above level 30 and no
// later than 50.
TEST_F(BonusLevelRulesTest, FarOnTheMapTheUsualLevelsAreDrawnAtOnce) {
    launchAt(50);
    ASSERT_EQ(LevelHelper::getLastAvailableLevelId(Realms::REGULAR), 50);
    const int id = BonusLevelBackend::getLevelForRate("0")->id();
    EXPECT_TRUE(id == 1 || id == 2) << id;
}

// Without an easy list the draw gives no level. It does not fall back to the usual list, so each
// rate in the settings needs both.
TEST_F(BonusLevelRulesTest, ARateWithoutItsEasyListGivesNoLevelWhileTheEasyRuleHolds) {
    launchAt(30);
    BonusLevelConfigWrapper::config()["rates"]["10"].erase("easy");
    EXPECT_FALSE(BonusLevelBackend::getLevelForRate("10"));
    EXPECT_FALSE(BonusLevelBackend::getLevelForRate("55"));
}

// Guards the settings against the level file. A listed id without a level would make the play
// fail, and three thresholds are needed because there are three stars to pay.
TEST_F(BonusLevelRulesTest, EveryLevelThatTheSettingsNameIsInTheBonusLevelFile) {
    launchAt();
    for (const auto& [rate, entry] : BonusLevelConfigWrapper::config()["rates"].members()) {
        for (const char* list : {"lvls", "easy"}) {
            for (const Value& id : entry[list].items()) {
                const Ref<LevelInfo> level = LevelHelper::getBonusLevel(id.toInt());
                ASSERT_TRUE(level) << rate << " " << list << " " << id.toInt();
                EXPECT_EQ(level->scores().size(), 3u) << id.toInt();
            }
        }
    }
}

TEST_F(BonusLevelRulesTest, FirstPlayAndFirstWinAreStampedOnce) {
    launchAt();
    stampFreePlay();
    const double first = context().get<PlayerStats>().getPlayerStatsData()->bonusLevelPlayTimestamps.at("0");
    // The pause lets the clock move on, so a second stamp would differ from the first.
    wait(3);
    stampFreePlay();
    EXPECT_EQ(context().get<PlayerStats>().getPlayerStatsData()->bonusLevelPlayTimestamps.at("0"), first);
    // Picking a level counts as a play but not as a win.
    EXPECT_FALSE(context().get<PlayerStats>().getPlayerStatsData()->bonusLevelWinTimestamps.contains("0"));
}

// The count of play-ons and the item's price outlive a level, so the start of the next one has to
// clear both.
TEST_F(BonusLevelRulesTest, StartingABonusLevelResetsItsPlayOnsAndPrices) {
    launchAt();
    BonusLevelManager::onBonusLevelEntryPoint(BonusLevelEnum::ENTRY_POINT_LOBBY);
    BonusLevelAddMovesItem* item = BonusLevelShopHelper::getItemById(131);
    BonusLevelBackend::playBonusLevel("10", recordOf(Value::map()));
    BonusLevelShopHelper::onPlayon(25);
    BonusLevelShopHelper::onPlayon(15);
    // Brings the item to a later price, which the reset must undo.
    item->setNext(15);
    EXPECT_EQ(BonusLevelShopHelper::playonsCount(), 2);
    BonusLevelShopHelper::onStartBonusLevel();
    EXPECT_EQ(BonusLevelShopHelper::playonsCount(), 0);
    // 25 is the price of the first step again, not the 15 set above.
    EXPECT_EQ(item->cost(), 25);
}

} // namespace
} // namespace skyrowan
