/*
 * Exercises the saved history, the scores waiting for the server and the records of the different
 * episode kinds. A won level goes through Histories, which raises the entry, opens the next level
 * and leaves the score in PendingScores until a reply confirms it. EpisodeRecords changes start
 * times, completion and tutorials, and SavedStory picks the story episode that fits the progress.
 * Regular map, story, quest and additional episodes follow different rules, so several tests run
 * the same step on more than one kind.
 */
#include "game/player/EpisodeRecords.h"
#include "game/player/Histories.h"
#include "game/player/PendingScores.h"
#include "game/player/PlayerStatData.h"
#include "game/player/SaveFixture.h"
#include "game/player/contracts/RealmHelperData.h"
#include "game/player/save/SavedStory.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"
#include "game/shell/episodes/EpisodeGroup.h"

namespace skyrowan {
namespace {

using SavedHistoryTest = SaveFixture;
using SavedEpisodesTest = SaveFixture;

TEST_F(SavedHistoryTest, AWinOpensTheNextLevelAndAWorseReplayLowersNothing) {
    // Taken before the wins and measured after them, to show that the history grows in place and
    // that earlier holders see the new entries.
    const History shared = save()->history();
    context().get<Histories>().updateHistory(1, 500, 2, "Lobby");
    context().get<Histories>().updateHistory(1, 100, 1, "Lobby");
    // Level 9 is neither open nor part of the three-level map, so this call must leave no entry
    // and no waiting score.
    context().get<Histories>().updateHistory(9, 100, 1, "Lobby");

    EXPECT_EQ(historyOf(), "1:500/2 2:0/0");
    EXPECT_EQ(shared->size(), 2u);
    // The stored level is the one now open, 2, while getUserLul() gives the last one won, 1.
    EXPECT_EQ(stored()["game"]["level"].toInt(), 2);
    EXPECT_EQ(context().get<Histories>().getUserLul(), 1);
    EXPECT_THAT(context().get<PendingScores>().getScoresToSync(), IsJson(R"({"1": 500})"));
}

TEST_F(SavedHistoryTest, OnlyTheExtraServerEpisodeEndsWithItsLastLevel) {
    given(R"({"quest": [{"t": "realm", "d": {"k": "Fair"}}]})");
    for (int level = 1; level <= 3; ++level) {
        context().get<Histories>().updateHistory(level, 10, 1, "Lobby");
        context().get<Histories>().updateHistory(level, 20, 1, "Fair");
    }
    // The regular map opens level 4 although only three are configured, and that entry also waits
    // for the server with a score of 1. The scores of Fair do not mix with those of the regular
    // map.
    EXPECT_EQ(historyOf(), "1:10/1 2:10/1 3:10/1 4:0/0");
    EXPECT_EQ(historyOf("Fair"), "1:20/1 2:20/1 3:20/1");
    EXPECT_THAT(context().get<PendingScores>().getScoresToSync(), IsJson(R"({"1": 10, "2": 10, "3": 10, "4": 1})"));
}

TEST_F(SavedHistoryTest, AReplyDropsOnlyTheScoresThatItsRequestCarried) {
    context().get<PendingScores>().setScoresToSync(1, 100);
    context().get<PendingScores>().setScoresToSync(2, 200);
    context().get<PendingScores>().setScoresToSync(5, 500);
    context().get<PendingScores>().setOptionalScoresToSync(1, 10);
    // This has to be a snapshot. If later changes showed up in it, the new score of 250 would look
    // like one that was sent, and the reply would drop it.
    const Value sent = context().get<PendingScores>().getScoresToSync();
    const Value sentOptional = context().get<PendingScores>().getOptionalScoresToSync();
    context().get<PendingScores>().setScoresToSync(2, 250);
    context().get<PendingScores>().setScoresToSync(4, 400);
    context().get<PendingScores>().setOptionalScoresToSync(2, 20);

    context().get<PendingScores>().onScoresSynced(save(), sent);
    EXPECT_EQ(context().get<PendingScores>().getScoresToSync().size(), 4u)
        << "an answer of the device confirms nothing";
    context().get<PendingScores>().onScoresSynced(Json::parse(R"({"history": [{"l": 1}, {"l": 2}, {"l": 4}]})"), sent);
    context().get<PendingScores>().onOptionalScoresSynced(sentOptional);
    // Only level 1 was sent, confirmed and left unchanged. Level 2 rose from 200 to 250 after the
    // request, level 4 was never sent, and level 5 is not in the reply, so all three keep waiting.
    EXPECT_THAT(context().get<PendingScores>().getScoresToSync(), IsJson(R"({"2": 250, "4": 400, "5": 500})"));
    EXPECT_THAT(context().get<PendingScores>().getOptionalScoresToSync(), IsJson(R"({"2": 20})"));
}

TEST_F(SavedHistoryTest, LosingTheNewestLevelFallsBackToTheCheckPoint) {
    // Lays the same history down anew for each case: levels 1 and 2 won, level 3 open.
    const auto afterLosing = [](int level, std::string_view checkPoints) {
        given(fmt::format(R"({{"quest": [{{"t": "realm", "d": {{"k": "Fair", "p": {},
            "h": [{{"l": 1, "st": 1}}, {{"l": 2, "st": 1}}, {{"l": 3}}]}}}}]}})",
                          checkPoints));
        context().get<Histories>().dropHistoryToCheckPoint("Fair", level);
        return historyOf("Fair");
    };
    // A check point at the lost level itself does not help, so 1 is used: level 1 keeps its star
    // and level 2 is open again.
    EXPECT_EQ(afterLosing(3, "[1, 3]"), "1:0/1 2:0/0");
    // The only check point is the lost level, so the episode starts over from level 1.
    EXPECT_EQ(afterLosing(3, "[3]"), "1:0/0");
    // Level 2 is not the newest one, so losing it changes nothing. The next case shows the same
    // for an episode without check points.
    EXPECT_EQ(afterLosing(2, "[1]"), "1:0/1 2:0/1 3:0/0");
    EXPECT_EQ(afterLosing(3, "[]"), "1:0/1 2:0/1 3:0/0");
}

TEST_F(SavedEpisodesTest, ConditionalSlotsHideThePlainList) {
    given(R"({"quest": [{"t": "realm", "d": {"k": "Fair"}}], "qc": [null, {"c": [{}], "d": []}]})");
    // A slot with conditions is enough to hide the plain list, even though its own data is empty
    // and Fair stands in that list. The null slot before it must be tolerated.
    EXPECT_EQ(historyOf("Fair"), "");

    given(R"({"qc": [{"c": [{}], "d": [{"t": "realm", "d": {"k": "Fair"}}]}]})");
    context().get<EpisodeRecords>().updateExtraEpisodeStartTime(7, "Fair");
    // The start time is passed as 7 seconds and stored as 7000 milliseconds, in the conditional
    // slot only.
    EXPECT_EQ(stored()["qc"][0]["d"][0]["d"]["start"].toInt(), 7000);
    EXPECT_EQ(stored()["quest"][0]["d"]["start"].toInt(), 0);
}

TEST_F(SavedEpisodesTest, EachKindIsCompletedInItsOwnWay) {
    given(R"({"storyRealm": {"k": "Tale"}, "quest": [{"t": "realm", "d": {"k": "Fair", "d": 9}}],
        "aq": [{"t": "realm", "d": {"k": "Hunt", "d": 9, "s": 9, "h": [{"l": 1, "st": 3}, {"l": 2}]}}]})");
    context().get<EpisodeRecords>().completeStoryEpisode("Tale");
    context().get<EpisodeRecords>().completeServerExtraEpisode("Fair");
    context().get<EpisodeRecords>().completeAdditionalExtraServerEpisode("Hunt");

    EXPECT_TRUE(stored()["storyRealm"]["finished"]);
    // The place in the list stays and holds null, so the positions of other quests do not shift.
    EXPECT_THAT(stored()["quest"], IsJson("[null]"));
    const Value hunt = stored()["aq"][0]["d"];
    // The sum is 0 only if start and duration, both 9 before, were reset. History shrinks to one
    // entry, and the end is a time in milliseconds.
    EXPECT_EQ(hunt["duration"].toInt() + hunt["start"].toInt(), 0);
    EXPECT_EQ(hunt["history"].size(), 1u);
    EXPECT_GT(hunt["end"].toNumber(), 1e12);
}

TEST_F(SavedEpisodesTest, OneStoryAtATimeWaitsForTheServer) {
    given(R"({"storyRealm": {"k": "Saga"}})");
    context().get<Histories>().updateHistory(1, 50, 1, "Saga");
    given(R"({"storyRealm": {"k": "Tale", "h": []}})");
    context().get<Histories>().updateHistory(1, 70, 1, "Tale");
    // The score for Saga is gone once Tale has become the story; only the current story's scores
    // wait.
    EXPECT_THAT(context().get<PendingScores>().getRealmsDataToSync(), IsJson(R"({"Tale": {"1": 70}})"));

    context().get<PendingScores>().updateExtraEpisodeSyncData("Tale", true);
    const Value repair = context().get<PendingScores>().getRealmsDataToSync();
    // The repair fills in the levels without a waiting score and leaves the 70 of level 1 alone.
    EXPECT_THAT(repair["Tale"], IsJson(R"({"1": 70, "2": 320000, "3": 320000})"));
    EXPECT_EQ(repair["testKey"].toString().size(), 32u);

    context().get<PendingScores>().onRealmDataSynced(
        Json::parse(R"({"storyRealm": {"k": "Tale", "h": [{"l": 1}, {"l": 2}]}})"), repair);
    // The reply names levels 1 and 2, so only level 3 still waits.
    EXPECT_THAT(context().get<PendingScores>().getRealmsDataToSync(), IsJson(R"({"Tale": {"3": 320000}})"));
}

TEST_F(SavedEpisodesTest, TheStoryKeptIsTheOneOfTheStretchThatTheProgressReachedInItsGroup) {
    EpisodeGroup& stories = EpisodeGroup::named(Realms::REALMS_CONFIG_SE);
    stories.setup(Json::parse(R"({"Tale": {"isEnabled": true}, "Saga": {"isEnabled": true}, "Myth": {}})"), "stories");
    const auto stretch = [](int from, int to) {
        const auto settings = make<ExtraEpisodeSettings>();
        settings->avaliableLevel = from;
        settings->maxLevel = to;
        settings->setDurationMinutes(60);
        return settings;
    };
    stories.applySettings("Tale", stretch(2, 10));
    stories.applySettings("Saga", stretch(11, 20));
    stories.applySettings("Myth", stretch(1, 30));
    // Passing null stands for a player who holds no story yet.
    const auto keptAt = [](StoryRealmContract* held, int lul) {
        const auto kept = SavedStory::updateRealmUserData(held, lul);
        return kept ? kept->key : std::string("none");
    };
    // The level before the progress decides; an episode that its entry switched off is no story.
    EXPECT_EQ(keptAt(nullptr, 2), "none");
    EXPECT_EQ(keptAt(nullptr, 3), "Tale");
    EXPECT_EQ(keptAt(nullptr, 12), "Saga");
    const Ref<StoryRealmContract> tale = SavedStory::updateRealmUserData(nullptr, 3);
    // Progress 11 looks at level 10, the last of Tale, and the held object itself comes back
    // rather than a new one with the same key.
    EXPECT_EQ(SavedStory::updateRealmUserData(tale, 11).get(), tale.get()) << "kept to the end of its stretch";
    EXPECT_EQ(keptAt(tale, 12), "Saga") << "passed by";
    EXPECT_EQ(keptAt(tale, 30), "none") << "no stretch left";
    EXPECT_EQ(SavedStory::settingsOf("Saga")->avaliableLevel, 11);
}

TEST_F(SavedEpisodesTest, ATutorialIsListedOnceWhenAllItsStepsAreDone) {
    context().get<EpisodeRecords>().updateTutorial("10", "Tale");
    // One step of two is still open, so the tutorial is not listed yet.
    EXPECT_FALSE(context().get<EpisodeRecords>().getExtraEpisodesHelperData()->hasCompletedTutorial("Tale"));
    context().get<EpisodeRecords>().updateTutorial("11", "Tale");
    context().get<EpisodeRecords>().updateTutorial("11", "Tale");
    EXPECT_THAT(context().get<EpisodeRecords>().getExtraEpisodesHelperData()->completedTutorials,
                testing::ElementsAre("Tale"));
}

} // namespace
} // namespace skyrowan
