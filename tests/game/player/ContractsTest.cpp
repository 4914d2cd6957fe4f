/*
 * Checks the rules that saved records keep when they are read from JSON, written back or updated
 * in place. The tests build records from literal values, put them through an operation and read
 * the typed members. Null, absent and negative input has expected results of its own.
 */
#include "game/player/SaveFixture.h"
#include "game/player/contracts/SocialUserStorageData.h"

#include <cmath>

namespace skyrowan {
namespace {

using ContractsTest = SaveFixture;

// Goes through text and not just a copied value, so a field survives only if it is written under a
// key that the constructor reads.
Ref<StartGameContract> throughJson(const Ref<StartGameContract>& save) {
    return make<StartGameContract>(Json::parse(Json::write(SerializableObject::copyObject(save))));
}

TEST_F(ContractsTest, ShortWireKeysSurviveAWriteAndARead) {
    const auto copy = throughJson(make<StartGameContract>(Json::parse(R"({
        "history": [{"l": 4, "sc": 900, "st": 2}], "items": [null, {"id": 3, "value": 2}],
        "storyRealm": {"k": "Tale", "s": 5, "lvl": [3, 5]},
        "qc": [{"e": false, "c": [{}], "d": [{"t": "realm", "task": "x", "d": {"k": "Fair", "d": 60, "p": [2], "n": false}}]}]})")));

    EXPECT_EQ(copy->history()->at(0)->level(), 4);
    EXPECT_EQ(copy->history()->at(0)->scores(), 900);
    EXPECT_FALSE(copy->items->at(0));
    EXPECT_EQ(ItemContract::find(copy->items, 3)->value, 2);
    EXPECT_EQ(copy->storyRealm->key, "Tale");
    EXPECT_EQ(copy->storyRealm->levels(), (std::vector{3, 5}));
    EXPECT_EQ(copy->storyRealm->duration(), std::numeric_limits<double>::max());
    EXPECT_FALSE(copy->questConditions.at(0)->enabled);
    const auto episode = copy->questConditions[0]->data.at(0)->episode();
    EXPECT_EQ(episode->duration(), 60);
    EXPECT_EQ(episode->checkPoints, std::vector{2});
    EXPECT_FALSE(episode->isNew);
    // A price that was not given is NaN, which never equals itself, so an equality check could not
    // show it.
    EXPECT_TRUE(std::isnan(copy->dailyBonus->price));
}

TEST_F(ContractsTest, AnAnswerChangesOnlyWhatItCarries) {
    const auto record = make<StartGameContract>(Json::parse(R"({"game": {"currency": 70}, "user": {"countdown": 8}})"));
    // A null leaves the old part in place, as an absent key does: countdown stays 8 and currency
    // 70. Negative coins become 0.
    record->fromObject(
        Json::parse(R"({"game": {"lives": 2}, "user": null, "history": null, "reward": {"coins": -4}})"));

    EXPECT_EQ(record->game->currency, 70);
    EXPECT_EQ(record->game->lives, 2);
    EXPECT_EQ(record->user->countdown, 8);
    EXPECT_EQ(record->history()->size(), 1u);
    EXPECT_EQ(record->reward->coins, 0u);
}

TEST_F(ContractsTest, AFinishedStoryStaysOver) {
    const auto story = make<StoryRealmContract>(Json::parse(R"({"finished": true, "duration": 600})"));
    EXPECT_EQ(story->duration(), 0);
    // Clearing the flag does not bring the 600 back.
    story->setFinished(false);
    EXPECT_EQ(story->duration(), 0);
}

TEST_F(ContractsTest, AChanceRangeIncludesItsBoundsInEitherOrder) {
    // Spaces are dropped even inside a number, so this reads as 40 and 20 and covers 20 to 40.
    // Three numbers make no range, so "1,2,30" refuses even 2.
    const auto prize = make<DailyBonusRewardContract>(Json::parse(R"({"chanceF": " 4 0, 20 ", "chanceP": "1,2,30"})"));
    for (const auto& [draw, wins] : {std::pair{19.99, false}, {20, true}, {40, true}, {40.01, false}}) {
        EXPECT_EQ(prize->isValueInChanceRange(draw, true), wins) << draw;
    }
    EXPECT_FALSE(prize->isValueInChanceRange(2));
}

TEST_F(ContractsTest, AReturningPlayerHasMoreDetailsAlikeThanNot) {
    // The id fills two fields, so profiles "1" and "2" differ in both but share two names, which
    // is enough. With another first name only the last name agrees.
    const auto profile = [](std::string id, std::string firstName) {
        return make<SocialUserStorageData>(
            Value::map({{"externalID", id}, {"photoBig", id}, {"firstName", firstName}, {"lastName", "Ash"}}));
    };
    EXPECT_TRUE(SocialUserStorageData::isSameUser(profile("1", "Ann"), profile("2", "Ann")));
    EXPECT_FALSE(SocialUserStorageData::isSameUser(profile("1", "Ann"), profile("2", "Bea")));
}

} // namespace
} // namespace skyrowan
