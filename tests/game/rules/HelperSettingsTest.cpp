/*
 * Checks how helper settings are read from JSON and answered by lookups: the action table, a
 * level's own helper block, the weights for striped chips, the upgrade prices and the ids. The
 * plain tests build the object under test straight from a literal. The upgrade tests share a
 * fixture that loads one price table and one owned helper into the context's managers. Those
 * managers are reached through the context, so an update made inside a test changes what the
 * following reads in it see.
 */
#include "engine/core/Json.h"
#include "game/player/helpers/GameHelperData.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/player/helpers/GameHelpersUpgradeConfigWrapper.h"
#include "game/rules/helpers/GameHelperActionsConfig.h"
#include "game/rules/helpers/GameHelperConditionsConverter.h"
#include "game/rules/helpers/GameHelperRandomSkillType.h"
#include "game/rules/helpers/GameHelperUpgradeManager.h"
#include "game/session/Context.h"

#include <gtest/gtest.h>

namespace skyrowan {
namespace {

TEST(HelperSettings, LookupsTakeTheLastEntryButTheUnlockLevelTheFirst) {
    const auto config = make<GameHelperActionsConfig>(Json::parse(R"({
        "actionsByHelper": [
            {"id": 7, "unlockLul": 5, "defaultHelperTask": {"conditionKey": "b2", "count": 9},
             "actionsByHelperLevel": [{"helperLevel": 1, "countOfCreating": 1}, {"helperLevel": 1, "countOfCreating": 2}]},
            {"id": 7, "unlockLul": 50, "actionsByHelperLevel": [{"helperLevel": 1, "countOfCreating": 3}]}
        ],
        "helperLevelMovesDecrease": [{"min": 10, "count": 1}, {"min": 20, "count": 2}]})"));
    EXPECT_EQ(config->getUnlockLulById(7), 5);
    EXPECT_EQ(config->getUnlockLulById(8), -1);
    // The last entry for helper 7 wins here, so the count is 3 and not 2 from the earlier entry,
    // whose level 1 is itself listed twice.
    EXPECT_EQ(config->getHelperActionPropertyConfigByParams(7, 1)->countOfCreating, 3u);
    EXPECT_FALSE(config->getHelperActionPropertyConfigByParams(7, 2));
    EXPECT_FALSE(config->getActionsConfigByHelperId(-1));
    // The later entry for 7 has no default task, and that absence does not wipe out the one from
    // the first entry.
    EXPECT_EQ(config->defaultTasks().at(7)->conditionKey, "b2");
    // Each min is exclusive: 20 moves are above 10 only and give 1, while 21 are above both limits
    // and give 2. Up to 10 the decrease is 0.
    const std::pair<int, int> decreases[] = {{10, 0}, {20, 1}, {21, 2}, {99, 2}};
    for (const auto& [moves, decrease] : decreases) {
        EXPECT_EQ(config->getMovesDecreaseByLevelMoves(moves), decrease) << moves;
    }
}

TEST(HelperSettings, TheLevelBlockReadsNumbersWrittenAsText) {
    const Value block = Json::parse(R"({"id": "2", "hSC": "3", "t": {"tl": 4, "xb5": 8}, "hHS": 0})");
    EXPECT_EQ(GameHelperConditionsConverter::getHelperID(block), 2);
    EXPECT_EQ(GameHelperConditionsConverter::getStartCharge(block), 3);
    // The colour is the number inside the key xb5, not its value 8. A block without such a key
    // gives 0.
    EXPECT_EQ(GameHelperConditionsConverter::getHelperChargeColorID(block), 5);
    EXPECT_EQ(GameHelperConditionsConverter::getHelperChargeColorID(Json::parse(R"({"t": {"tl": 4}})")), 0);
    EXPECT_EQ(GameHelperConditionsConverter::getHelperID(Value()), 0);
    // A present decrease counts even when it is 0; skill level 1 and a missing key have none.
    EXPECT_TRUE(GameHelperConditionsConverter::isLevelMovesDecreaseExist(2, block));
    // The same block has a decrease for skill level 2 but nothing for level 3, so each skill level
    // needs its own key.
    EXPECT_FALSE(GameHelperConditionsConverter::isLevelMovesDecreaseExist(3, block));
    EXPECT_FALSE(GameHelperConditionsConverter::isLevelMovesDecreaseExist(1, Json::parse(R"({"hHS": 4})")));
    EXPECT_EQ(GameHelperConditionsConverter::getLevelMovesDecrease(2, Json::parse(R"({"hHS": 4})")), 4);
}

TEST(HelperSettings, StripedChipsPointByTheLevelsWeights) {
    const std::vector<std::string> stripes = {"BallMobile::COMB_4X_LIMITED_HORIZONTAL",
                                              "BallMobile::COMB_4X_LIMITED_VERTICAL"};
    // Without weights the choice falls on the horizontal stripe, here the first of the list.
    EXPECT_EQ(GameHelperRandomSkillType(Value()).getRandomSkillType(stripes), stripes[0]);
    const GameHelperRandomSkillType vertical(Json::parse(R"({"v": 1})"));
    // The draw is repeated because one lucky result would prove little; with weight on v alone
    // each draw must be vertical.
    for (int draw = 0; draw < 5; ++draw) {
        EXPECT_EQ(vertical.getRandomSkillType(stripes), stripes[1]);
    }
    // The weights matter only between stripes: another type passes through unchanged, and an empty
    // list gives no type.
    EXPECT_EQ(vertical.getRandomSkillType({"BallMobile::BOMB"}), "BallMobile::BOMB");
    EXPECT_FALSE(vertical.getRandomSkillType({}));
}

class HelperUpgradesTest : public testing::Test {
protected:
    // The numbered keys are the item steps, and lvl is the skill a step belongs to. Steps 3 and 2
    // stand out of order, so results must follow the key and not the position. The owned helper
    // starts with one step bought and skill 1.
    HelperUpgradesTest() {
        context().one<GameHelperUpgradeManager>().updateConfig(Json::parse(R"({"p4": {"unlockLul": 12, "soft": 30,
            "1": {"lvl": 1, "soft": 100}, "3": {"lvl": 2, "soft": 200}, "2": {"lvl": 1, "soft": 150},
            "4": {"lvl": 2, "soft": 250}, "5": {"lvl": 3, "soft": 400}}})"));
        context().one<GameHelpersManager>().update(Json::parse(R"({"p4": {"b": 1, "l": 1}})"));
    }

    // Member initializers run before the constructor's body, so this binds first and the body then
    // fills the same manager.
    const GameHelperUpgradeManager& upgrades = context().one<GameHelperUpgradeManager>();
};

TEST_F(HelperUpgradesTest, TheWorkedExamplePricesEachStepAndSkill) {
    const auto helper = context().one<GameHelpersManager>().getHelperById(4);
    ASSERT_TRUE(helper);
    EXPECT_EQ(helper->extendedId, "p4");
    // From step 1, the next skill begins at step 3, so the cost is step 2 plus step 3: 150 + 200 =
    // 350.
    EXPECT_EQ(context().one<GameHelpersManager>().remainingHelperLvLUpCost(helper), 350);
    // Steps after the first number up to the second are summed: 150 + 200 + 250 + 400 = 1000. A
    // target past the last step, or one equal to the start, gives -1.
    EXPECT_EQ(upgrades.getHelperUpgradePriceSC(4, 1, 5), 1000);
    EXPECT_EQ(upgrades.getHelperUpgradePriceSC(4, 1, 6), -1);
    EXPECT_EQ(upgrades.getHelperUpgradePriceSC(4, 3, 3), -1);
    EXPECT_EQ(upgrades.getMaxHelperItemLevel(4), 5);
    EXPECT_EQ(upgrades.getMaxHelperLevel(4), 3);
    // Step 0, nothing bought yet, counts towards skill 1, which therefore has steps 0, 1 and 2.
    // Skill 2 has 3 and 4, and skill 3 has only 5.
    const int perSkill[] = {3, 2, 1};
    for (int skill = 1; skill <= 3; ++skill) {
        EXPECT_EQ(upgrades.getItemPerPetLevelAmount(4, skill), perSkill[skill - 1]);
    }
    const int inside[] = {0, 1, 2, 0, 1, 0};
    for (int item = 0; item <= 5; ++item) {
        EXPECT_EQ(upgrades.getItemLevelInsideHelpersLevel(4, item), inside[item]) << item;
    }
    EXPECT_EQ(upgrades.getHelperIdToUnlockAfterLevelWin(12), 4);
    EXPECT_EQ(upgrades.getHelperUnlockPriceSC(4), 30);
}

TEST_F(HelperUpgradesTest, ARepeatedTableKeepsItsUnlockLevelAndAnEmptyOneDropsAll) {
    // This table has no unlockLul, so the 12 read next can only come from the table loaded by the
    // fixture.
    context().one<GameHelperUpgradeManager>().updateConfig(Json::parse(R"({"p4": {"1": {"lvl": 1, "soft": 5}}})"));
    EXPECT_EQ(context().one<GameHelpersUpgradeConfigWrapper>().getHelperUpgradesConfig(4)->unlockLul, 12);
    context().one<GameHelperUpgradeManager>().updateConfig(Json::parse("{}"));
    EXPECT_FALSE(context().one<GameHelpersUpgradeConfigWrapper>().getHelperUpgradesConfig(4));
    EXPECT_EQ(upgrades.getMaxHelperLevel(4), -1);
    EXPECT_EQ(upgrades.getHelperUpgradePriceSC(4, 0, 1), -1);
}

TEST(HelperIds, ExtendedIdsTakeTheirPart) {
    // Text without the leading p gives -1, but a p without a number gives 0, which is also the id
    // that p0 stands for.
    const std::pair<const char*, int> cases[] = {{"p3", 3}, {"3", -1}, {"px", 0}, {"", -1}};
    for (const auto& [text, id] : cases) {
        EXPECT_EQ(GameHelpersUpgradeConfigWrapper::convertExtendedIdToId(text), id) << text;
    }
    EXPECT_EQ(GameHelpersUpgradeConfigWrapper::convertIdToExtendedId(-1), "");
    // The null entry p9 creates no helper, and the missing l of p4 reads as level 0. A helper that
    // is not owned answers -1 instead.
    context().one<GameHelpersManager>().update(Json::parse(R"({"p4": {"b": 2}, "p9": null})"));
    ASSERT_EQ(context().one<GameHelpersManager>().userHelpers().size(), 1u);
    EXPECT_EQ(context().one<GameHelpersManager>().getHelperItemLevel(4), 2);
    EXPECT_EQ(context().one<GameHelpersManager>().getHelperLevel(4), 0);
    EXPECT_EQ(context().one<GameHelpersManager>().getHelperLevel(9), -1);
}

} // namespace
} // namespace skyrowan
