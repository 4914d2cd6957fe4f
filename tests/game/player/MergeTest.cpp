/*
 * Merges incoming progress into the save on the device and checks which side wins for each kind of
 * data. Most tests lay a starting state over the live save with given(), merge a second JSON, then
 * read the merged contract, the stored object or the history text. Levels, scores and stars only
 * rise, while quests are matched by their key at the same place in the list. The regular history
 * is shared between HistoryManager and the save, so changing one changes both.
 */
#include "ProgressFixture.h"
#include "foundation/time/TimeUtil.h"
#include "game/player/MergeManager.h"
#include "game/session/Context.h"

namespace skyrowan {
namespace {

class MergeTest : public ProgressFixture {
protected:
    static Ref<StartGameContract> merge(std::string_view json, bool mergeCurrency = false) {
        return MergeManager::mergeData(Json::parse(json), false, mergeCurrency);
    }

    static Ref<RealmServerContract> firstOf(const std::vector<Ref<QuestConditionsItem>>& slots) {
        return slots.at(0)->data.at(0)->data();
    }

    // In milliseconds, the unit in which the merge stamps start and display times.
    static double now() { return TimeUtil::getCurrentTimestampSec() * 1000; }
};

TEST_F(MergeTest, ProgressGrowsTheDeviceKeepsItsOwnAndTheServerDecidesTheRest) {
    given(R"({"game": {"level": 4, "lives": 2, "sound": 0, "currency": 150, "soft": 7}, "user": {"countdown": 99},
              "tutorial": "110", "items": [{"id": 3, "value": 1}]})");
    merge(R"({"game": {"level": 2, "episode": 2, "lives": 5, "sound": 1, "currency": 120}, "user": {"countdown": 0},
              "tutorial": "000"})");
    const Value game = stored()["game"];
    // Level 4 beats 2 and the missing episode is filled in, but lives, sound, countdown and
    // tutorial stay as the device had them. Currency drops from 150 to the incoming 120, while
    // soft, which the incoming data leaves out, stays 7.
    EXPECT_THAT(
        Value::list({game["level"], game["episode"], game["lives"], game["sound"], game["currency"], game["soft"],
                     stored()["user"]["countdown"], stored()["tutorial"], stored()["items"].size()}),
        IsJson(R"([4, 2, 2, 0, 120, 7, 99, "110", 1])"));
    // With mergeCurrency set the larger amount stands: 120 against 20 gives 120, neither 20 nor
    // the sum.
    EXPECT_EQ(merge(R"({"game": {"currency": 20}})", true)->game->currency, 120);
    EXPECT_TRUE(MergeManager::hasExternalData());
}

TEST_F(MergeTest, CountsStarsByTheHistorysOwnLevelsWhicheverRealmIsCurrent) {
    LevelHelper::setLevelsDataForKey(levels(2, {1, 2, 3}), "Tale");
    context().flags().realm = "Tale";
    given(R"({"history": [{"l": 1, "sc": 1600, "st": 1}, {"l": 2}],
              "storyRealm": {"key": "Tale", "start": 50, "history": [{"l": 1, "sc": 9, "st": 1}]}})");
    merge(R"({"history": [{"l": 3, "sc": 1100, "st": 1}, {"l": 1, "sc": 1200, "st": 1}],
              "storyRealm": {"key": "Tale", "start": 80, "history": [{"l": 1}, {"l": 2, "sc": 2, "st": 1}]}})");
    // Stars are worked out from the score, not taken from the JSON: 1600 passes 1000 and 1500, so
    // level 1 has two stars although both sides say one. In Tale a score of 2 passes only the
    // limit 1, because a limit must be exceeded.
    EXPECT_EQ(historyOf(), "1:1600/2 2:0/0 3:1100/1 4:0/0");
    EXPECT_EQ(historyOf("Tale"), "1:9/3 2:2/1 3:0/0");
    EXPECT_EQ(save()->storyRealm->start(), 50);
    EXPECT_TRUE(save()->storyRealm->finished());
}

TEST_F(MergeTest, APendingRefillBecomesFullLivesOnce) {
    given(R"({"game": {"lives": 1}, "user": {"countdown": 99}, "items": [{"id": 12}, {"id": 3}]})");
    const auto merged = MergeManager::mergeData(save());
    // Item 12 is used up by the merge: lives go from 1 to 5, the countdown is cleared and only
    // item 3 is left. Merging the save with itself does not count as external data.
    EXPECT_EQ(std::pair(merged->game->lives, merged->user->countdown), std::pair(5, 0.0));
    EXPECT_EQ(merged->items->size(), 1u);
    EXPECT_FALSE(MergeManager::hasExternalData());
}

TEST_F(MergeTest, AnIncomingHistoryLowersNothingAndIsSharedWithTheSave) {
    winUpTo(2);
    HistoryManager::updateUserHistory(
        Realms::REGULAR,
        Json::parse(R"([{"l": 2, "sc": 900}, {"l": 1, "sc": 2500, "st": 3}, {"l": 4, "sc": 1}, {"l": 5}])"));
    // Level 2 keeps 1200 against 900. Level 4 enters with its single point, but level 5, which has
    // neither score nor stars, is not added.
    EXPECT_EQ(historyOf(), "1:2500/3 2:1200/1 3:0/0 4:1/0");
    EXPECT_EQ(HistoryManager::getHistoryByRealm(Realms::REGULAR), save()->history());
    EXPECT_TRUE(HistoryManager::hasEpisodeInHistory(1, Realms::REGULAR));
    // Level 4 is in the history, but without a star it does not make the second episode count as
    // present.
    EXPECT_FALSE(HistoryManager::hasEpisodeInHistory(2, Realms::REGULAR));
    // A level named twice is one entry, the better of the two, whether it was held before or not.
    HistoryManager::updateUserHistory(Realms::REGULAR, Json::parse(R"([{"l": 3, "sc": 700, "st": 2},
        {"l": 3, "sc": 800, "st": 1}, {"l": 6, "sc": 5}, {"l": 6, "sc": 7, "st": 1}])"));
    // Score and stars are compared separately, so level 3 takes 800 from one entry and two stars
    // from the other.
    EXPECT_EQ(historyOf(), "1:2500/3 2:1200/1 3:800/2 4:1/0 6:7/1");

    bool isAnswered = false;
    // The callback writes to a local variable and is checked without a wait, so the answer has to
    // come within the call.
    HistoryManager::requestHistory(Realms::REGULAR, callback([&] { isAnswered = true; }));
    EXPECT_TRUE(isAnswered);
}

TEST_F(MergeTest, AnotherKeyAtAQuestsPlaceIsNewExceptForAdditionalEpisodes) {
    const auto inEveryKind = [](std::string_view slots) {
        return fmt::format(R"({{"questConditions": {0}, "additionalQuestConditions": {0},
            "backgroundQuestConditions": {0}, "singleTimerQuestConditions": {0}}})",
                           slots);
    };
    given(inEveryKind(R"([{"d": [{"t": "realm", "d": {"k": "B", "s": 5, "d": 9, "n": false, "h": [{"l": 2}]}}]}])"));
    const auto merged = merge(inEveryKind(R"([{"c": [{"life": {"g": 9}}], "d": [{"t": "realm", "d": {"k": "A"}}]}])"));
    const auto summary = [](const auto& slots) {
        const auto episode = firstOf(slots);
        return std::tuple(episode->isNew, episode->start(), episode->displayStart, episode->history()->at(0)->level());
    };
    // Exact equality with now() holds only because the clock stands still between the merge and
    // the check. The regular quest gets a display start but keeps start 0, whereas the background
    // and single timer ones start at once.
    EXPECT_EQ(summary(merged->questConditions), std::tuple(true, 0.0, now(), 1));
    EXPECT_EQ(summary(merged->additionalQuestConditions), std::tuple(false, 5.0, 0.0, 2));
    EXPECT_EQ(summary(merged->backgroundQuestConditions), std::tuple(true, now(), now(), 1));
    EXPECT_EQ(summary(merged->singleTimerQuestConditions), std::tuple(true, now(), now(), 1));
}

TEST_F(MergeTest, AKnownQuestKeepsTheDevicesProgress) {
    given(R"({"qc": [{"c": [{"life": 1}], "d": [{"t": "realm", "d": {"k": "A", "s": 5, "d": 9}}]}],
              "stqc": [{"d": [{"t": "realm", "d": {"k": "S", "s": 5, "d": 0, "v": true}}]}],
              "bqc": [{"d": [{"t": "realm", "d": {"k": "Kept", "s": 3, "ds": 3}}]}],
              "quest": [{"t": "realm", "d": {"k": "P", "e": 70, "n": false, "h": [{"l": 4}]}}]})");
    const auto merged = merge(R"({"qc": [{"c": [{"coin": 1}], "d": [{"t": "realm", "d": {"k": "A", "d": 9}}]}],
              "stqc": [{"d": [{"t": "realm", "d": {"k": "S", "d": 9}}]}], "bqc": [],
              "quest": [{"t": "realm", "d": {"k": "P", "e": 60}}]})");
    EXPECT_THAT(merged->questConditions.at(0)->conditions, IsJson(R"([{"life": 1}])"));
    const auto timed = firstOf(merged->singleTimerQuestConditions);
    // The held quest has no display start, so it takes the start of 5. Its duration of 0 is a held
    // value too and is not replaced by the incoming 9.
    EXPECT_EQ(std::tuple(timed->start(), timed->displayStart, timed->duration(), timed->visited),
              std::tuple(5.0, 5.0, 0.0, true));
    // An empty incoming list does not remove a held background quest.
    EXPECT_EQ(firstOf(merged->backgroundQuestConditions)->key, "Kept");
    const auto plain = merged->quest.at(0)->data();
    EXPECT_EQ(std::tuple(plain->end, plain->isNew, plain->history()->at(0)->level()), std::tuple(70.0, false, 4));
}

} // namespace

} // namespace skyrowan
