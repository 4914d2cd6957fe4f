/*
 * Exercises how level lists, player progress and settings combine into what LevelHelper reports:
 * the stars of a score, the levels open to the player, the easy variant of a level, and the
 * episode and node records that the map shows. The cases share one fixture, whose helpers win
 * levels, add settings and set configuration; level sets are then swapped or single levels
 * replaced through LevelHelper, and the results are read back. Expected values lean on the
 * fixture's main map of six levels, three to an episode, with thresholds of 1000, 1500 and 2000.
 * Later cases build the map several times in a row, because a build may reuse what an earlier one
 * kept and must still show the current state.
 */
#include "ProgressFixture.h"
#include "engine/core/Counted.h"
#include "engine/core/ObjectIds.h"
#include "game/player/AppUserModel.h"
#include "game/player/BranchesLevels.h"
#include "game/player/Ledger.h"
#include "game/player/LevelsComplexityGroupsManager.h"
#include "game/player/PlayerStatData.h"
#include "game/player/PlayerStats.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/levels/SpecialBoosterInfo.h"
#include "game/records/levels/TaskConditionModel.h"
#include "game/records/map/EpisodeData.h"
#include "game/records/map/LevelData.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/DisplayManager.h"

namespace skyrowan {
namespace {

using LevelHelperTest = ProgressFixture;

TEST_F(LevelHelperTest, AStarNeedsMoreThanItsThreshold) {
    // The comparison is strict: 1000 earns nothing and 1001 earns the first star. A score of 2000
    // is past 1500 but not past 2000, so it stays at two stars.
    for (const auto& [score, stars] : {std::pair{1000, 0}, {1001, 1}, {2000, 2}, {2001, 3}}) {
        EXPECT_EQ(LevelHelper::getLevelStarsCount(1, score), stars) << score;
    }
    // There is no level 7, and -1 tells that apart from a known level with a score too low for a
    // star, which gives 0.
    EXPECT_EQ(LevelHelper::getLevelStarsCount(7, 5000), -1);
}

TEST_F(LevelHelperTest, AWinOpensTheNextLevelUpToTheLast) {
    EXPECT_EQ(LevelHelper::getLastAvailableLevelId(Realms::REGULAR), 1);
    winUpTo(3);
    EXPECT_EQ(LevelHelper::getLastAvailableLevelId(Realms::REGULAR), 4);
    // A request beyond the progress is cut back to the last available level: with three wins,
    // asking for 6 lands on 4. Level 4 is the first of the second episode, hence the episodeId
    // below.
    LevelHelper::changeCurrentLevel(6);
    EXPECT_EQ(context().flags().currentLevel->id(), 4);
    EXPECT_EQ(LevelHelper::getLulCurrentRealm()->episodeId, 2);
    winUpTo(6);
    // Winning the last level has nothing further to open, so the answer stays at 6 instead of
    // becoming 7.
    EXPECT_EQ(LevelHelper::getLastAvailableLevelId(Realms::REGULAR), 6);
    EXPECT_TRUE(LevelHelper::isLastLevelCompleted(Realms::REGULAR));
}

TEST_F(LevelHelperTest, SwitchesToTheEasyVariantAfterEnoughLosses) {
    addSettings(R"({"useEaseCountLose": {"1": 3, "2": 3, "3": 3}})");
    LevelHelper::setLevelsDataForKey(levels(2, {1000}), "Tale");
    for (const char* realm : {"Lobby", "Tale"}) {
        LevelHelper::setLevelsDataByParams(levels(2, {10}), realm, LevelHelper::LEVEL_EASY_NAME);
    }
    const auto stats = context().get<PlayerStats>().getPlayerStatsData();
    // Keys are the realm's name followed by the level's id. Against a threshold of 3, Lobby1 with
    // 2 losses stays normal and Lobby2 with exactly 3 switches, so reaching the number is enough.
    // Lobby3 and Tale2 are far past it, to show that losses alone do not decide.
    stats->loseLevelCounts = {{"Lobby1", 2}, {"Lobby2", 3}, {"Lobby3", 9}, {"Tale2", 9}};
    context().get<PlayerStats>().savePlayerStatsData(stats);

    EXPECT_EQ(LevelHelper::getLevelById(1)->scores()[0], 1000);
    EXPECT_EQ(LevelHelper::getLevelById(2)->scores()[0], 10);
    EXPECT_EQ(LevelHelper::getLevelById(3)->scores()[0], 1000) << "it has no easy variant";
    EXPECT_EQ(LevelHelper::getLevelById(2, "Tale")->scores()[0], 1000) << "the threshold is the main map's";
}

TEST_F(LevelHelperTest, APurchaseCanSwitchToAGroupsOwnFiles) {
    DisplayManager::init(nullptr);
    display().dispatch(Display::ROOT_CREATED);
    // The three sets differ in size and threshold so that a result shows which one was read: 7 can
    // come only from the group's main set, and a list of one level only from its easy set.
    DisplayManager::addObject("levelsWhales", levels(6, {7}));
    DisplayManager::addObject("levelsEasy", levels(1, {3}));
    DisplayManager::addObject("levelsBonus", levels(2, {5}));
    addSettings(R"({"levelsComplexityGroupsConditions": {"Whales": {"soft": {"g": 100}}}})");
    LevelsComplexityGroupsManager::onStartGame();
    EXPECT_TRUE(LevelsComplexityGroupsManager::isDefaultGroup());

    context().get<Ledger>().settle(Ledger::SOFT, 500, "test");
    // The group is chosen again when the purchase event arrives. The ledger entry must come first,
    // because the group's condition of 100 is judged against it.
    context().bus().dispatch(GameEvents::IAP_ITEM_PURCHASED);
    EXPECT_EQ(LevelHelper::getLevelById(1)->scores()[0], 7);
    EXPECT_EQ(LevelHelper::getLevelsDataList(Realms::REGULAR, LevelHelper::LEVEL_EASY_NAME).size(), 1u);
    EXPECT_TRUE(LevelHelper::getBonusLevel(2));

    context().get<Ledger>().settle(Ledger::SOFT, 0, "test");
    LevelsComplexityGroupsManager::onStartGame();
    EXPECT_EQ(LevelHelper::getLevelById(1)->scores()[0], 1000);
}

TEST_F(LevelHelperTest, UsesUpOneBoosterOfferAtEachStart) {
    const auto level = make<LevelInfo>(Json::parse(
        R"({"specialBoost": [{"movesLeft": 5, "priceCoin": 1, "priceCoins": 9}, {"movesLeft": 3, "priceCoin": 4}]})"));
    // The third row repeats the second: once the last offer is reached it stays, with 0 as its
    // next moves. The first row's price is 9 because priceCoins wins over priceCoin when both are
    // given; the second offer has only priceCoin and so costs 4.
    for (const auto& expected : {std::tuple{5, 3, 9.0}, {3, 0, 4.0}, {3, 0, 4.0}}) {
        LevelHelper::updateCurrentLevel(level);
        const auto offer = level->currentSpecialBooster();
        EXPECT_EQ(std::tuple(offer->movesLeft(), offer->nextMovesLeft(), offer->priceCoin()), expected);
    }
}

TEST_F(LevelHelperTest, ReadsLongKeys) {
    const auto level = LevelHelper::generateLevelInfoFromData(Json::parse(R"({"id": 9, "type": 2, "moves": 20,
        "map": "b0;b0|b1;b2", "lockerConditions": {}, "collectModeConditions": {"b1": 4}, "ingradients": ["3;x"]})"));
    // The one "type" key fills both task and type(), while levelType() is a separate text that
    // reads "normal" here.
    EXPECT_EQ(std::tuple(level->id(), level->task, level->type(), level->movesCount), std::tuple(9, 2, 2, 20));
    EXPECT_EQ(level->levelType(), "normal");
    EXPECT_THAT(level->levelMap, testing::ElementsAre("b0;b0", "b1;b2"));
    // An empty object of conditions is read as null, so callers can test for null alone.
    EXPECT_TRUE(level->lockerConditions().isNull());
    EXPECT_THAT(level->collectModeConditions(), IsJson(R"({"b1": 4})"));
    EXPECT_THAT(level->ingradients(), IsJson(R"([{"count": "3"}])"));
}

TEST_F(LevelHelperTest, BuildsTheMapsEpisodesAndNodes) {
    // Nodes are keyed by episode id. The bare entry with only a type is left out of the episode,
    // which is why two nodes are expected from three entries. Level 6 sits in both an optional and
    // a regular node, so a lookup has to say which kind it wants.
    configure(Config::POSITION_CONFIG, R"({"LevelsLobby": {"id1": {"x": 10, "y": 20}}, "NodesLobby": {"2": [
        {"id": "side", "type": "optional", "viewName": "tent", "levels": [6]}, {"type": "levels"},
        {"id": "keep", "type": "levels", "viewName": "tower", "levels": [5, 6]}]}})");
    winUpTo(5);
    Main::userModel()->setEpisode(1);
    EXPECT_FALSE(LevelHelper::getEpisodes()[1]->isOpen) << "the save has not reached it";
    Main::userModel()->setEpisode(2);

    const auto episodes = LevelHelper::getEpisodes();
    ASSERT_EQ(episodes.size(), 2u);
    EXPECT_EQ(episodes[0]->levelsData.at(0)->position, (Point{10, 20}));
    EXPECT_FALSE(episodes[0]->levelsData.at(1)->position);
    EXPECT_FALSE(episodes[1]->levelsData.at(1)->isCurrentLevel);
    EXPECT_TRUE(episodes[1]->levelsData.at(2)->isCurrentLevel);
    ASSERT_EQ(episodes[1]->nodesData.size(), 2u);
    EXPECT_FALSE(episodes[1]->nodesData[0]->isLastNode);
    EXPECT_TRUE(episodes[1]->nodesData[1]->isLastNode);

    EXPECT_EQ(LevelHelper::getNodeDataByLevelId(6, Realms::REGULAR, true)->id, "side");
    // Without the last argument the regular node is found. It holds levels 5 and 6, of which 5 is
    // won, giving 1 / 2 = 0.5.
    EXPECT_EQ(LevelHelper::getNodeProgress(LevelHelper::getNodeDataByLevelId(6)), 0.5);
    EXPECT_EQ(LevelHelper::getEpisodeByLevel(3)->episodeId, 1);
    EXPECT_EQ(LevelHelper::getLastCompleteEpisodeId(), 1);
    EXPECT_EQ(LevelHelper::validateEpisodeNodesData(episodes[1]), std::nullopt);
    // Both 4 and 6 belong to episode 2 but do not follow one another; this list is refused where 5
    // and 6 passed just above.
    episodes[1]->nodesData[1]->levels = {4, 6};
    EXPECT_EQ(LevelHelper::validateEpisodeNodesData(episodes[1]), "nodeData keep has invalid 'levels'.");
    NodeData& keep = *episodes[1]->nodesData[1];
    // The faults pile up, as none is undone, so the order matters: each new one must be reported
    // ahead of those already present. An empty 'levels' is still there when the type is spoiled,
    // for instance, and the type is named. The step that drops the node must also stay after the
    // three that write through keep, since that reference may not outlive it.
    const std::pair<std::function<void()>, const char*> faults[] = {
        {[&] { keep.levels.clear(); }, "nodeData keep has empty 'levels' array."},
        {[&] { keep.type = "tower"; }, "nodeData keep has invalid 'type'==tower."},
        {[&] { keep.viewName.clear(); }, "nodeData keep has invalid 'viewName'."},
        {[&] { episodes[1]->nodesData[1] = nullptr; }, "nodesData[1] is null."},
        {[&] { episodes[1]->levelsData.clear(); }, "'levelsData' of episode is empty."},
    };
    for (const auto& [spoil, problem] : faults) {
        spoil();
        EXPECT_EQ(LevelHelper::validateEpisodeNodesData(episodes[1]), problem);
    }
    EXPECT_EQ(LevelHelper::validateEpisodeNodesData(nullptr), "episodeData is null.");
}

TEST_F(LevelHelperTest, RecordsBuiltAgainFollowTheProgressThePlacesTheEasingAndAReplacedLevel) {
    configure(Config::POSITION_CONFIG, R"({"LevelsLobby": {"id1": {"x": 10, "y": 20}}})");
    winUpTo(1);
    // Turns a level id into its place on the map, three levels to an episode: id 5 gives episode
    // index 4 / 3 = 1 and level index 4 % 3 = 1. Each call builds the episodes anew.
    const auto level = [](int id) { return LevelHelper::getEpisodes()[(id - 1) / 3]->levelsData.at((id - 1) % 3); };
    const auto first = level(2);
    EXPECT_TRUE(first->isCurrentLevel);
    EXPECT_EQ(first->stars, 0);
    // These writes go to a record already handed out. The next build must show neither, or a
    // caller's changes would leak into later maps.
    first->stars = 3;
    first->verticalOffset = 7;

    winUpTo(2);
    const auto again = level(2);
    EXPECT_NE(again, first) << "each build hands out records of its own";
    EXPECT_EQ(again->stars, 1);
    EXPECT_FALSE(again->isCurrentLevel);
    EXPECT_TRUE(std::isnan(again->verticalOffset));
    EXPECT_TRUE(level(3)->isCurrentLevel);
    EXPECT_EQ(again->scores, (std::vector<int>{1000, 1500, 2000}));

    // The layout console moves a marker in the configuration itself.
    EXPECT_EQ(level(1)->position, (Point{10, 20}));
    Config::getPositionConfig("LevelsLobby")["id1"].set("x", 30);
    EXPECT_EQ(level(1)->position, (Point{30, 20}));

    LevelHelper::addInfoLevel(
        Value::map({{"id", 2}, {"e", 1}, {"s", Value::list({5, 6, 7})}, {"h", Value::map({{"id", 4}})}}),
        Realms::REGULAR);
    EXPECT_EQ(level(2)->scores, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(level(2)->helperIndex, 4);
    // The star count comes from the recorded win, not from the new thresholds: the win's 1200
    // would earn three stars against 5, 6 and 7.
    EXPECT_EQ(level(2)->stars, 1);

    LevelHelper::addInfoLevel(Json::parse(R"({"id": 3, "e": 1, "s": [1, 2, 3], "bD": {"40": 2}})"), Realms::REGULAR);
    addSettings(R"({"bossEasingForceDisable": false})");
    ASSERT_EQ(level(3)->easingData.size(), 1u);
    EXPECT_EQ(level(3)->easingData[0].bossLife, 2);
    addSettings(R"({"bossEasingForceDisable": true})");
    EXPECT_TRUE(level(3)->easingData.empty());

    // A level with goals and an offer that is a level of its own, whose reading makes objects.
    LevelHelper::addInfoLevel(Json::parse(R"({"id": 4, "e": 2, "s": [1], "cM": {"1": 5}, "bD": {"40": {"id": 4}}})"),
                              Realms::REGULAR);
    // Counts the object ids that one build consumes. Reused data must use up as many as a full
    // reading, so that ids given out afterwards do not depend on whether something was kept.
    const auto idsOfBuild = [] {
        const ObjectId before = ObjectIds::last();
        LevelHelper::getEpisodes();
        return ObjectIds::last() - before;
    };
    for (const bool disabled : {true, false}) {
        addSettings(fmt::format(R"({{"bossEasingForceDisable": {}}})", disabled));
        const ObjectId read = idsOfBuild();
        EXPECT_EQ(idsOfBuild(), read) << "a build from what was kept takes the ids of one that reads every level";
    }
}

TEST_F(LevelHelperTest, RecordsFollowTheLevelsOfANewSetWhereverTheirObjectsStand) {
    // The map reads the levels' objects without binding their records.
    addSettings(R"({"bossEasingForceDisable": true})");
    LevelHelper::setLevelsDataForKey(levels(6, {1000, 1500, 2000}));
    const auto scoresOf = [](int id) {
        return LevelHelper::getEpisodes()[(id - 1) / 3]->levelsData.at((id - 1) % 3)->scores;
    };
    EXPECT_EQ(scoresOf(2), (std::vector<int>{1000, 1500, 2000}));
    // Remembers the addresses of the first set's objects, the last ones a map was built from. No
    // map is built again until the final set is in place, so data kept by address alone would be
    // taken for the new levels.
    std::vector<const ValueMap*> stood;
    for (const LevelEntry& level : LevelHelper::getLevelsDataList(Realms::REGULAR)) {
        stood.push_back(&level.unboundObject().members());
    }
    // The set lets its objects go, and the new set's levels are made where the old ones stood wherever that can be.
    LevelHelper::setLevelsDataForKey(levels(6, {1, 2, 3}));
    std::vector<Value> made;
    const Value replaced = Value::list();
    for (int id = 1; id <= 6; ++id) {
        const auto make = [id] { return Value::map({{"id", id}, {"e", (id + 2) / 3}, {"s", Value::list({7, 8, 9})}}); };
        Value level = make();
        // Tries up to 64 times to get an object at the old address. Misses are held in made, since
        // a freed one could be handed out again and the search would not advance. If the address
        // never comes up, the checks below still hold.
        for (int tries = 0; tries < 64 && &level.members() != stood[id - 1]; ++tries) {
            made.push_back(std::exchange(level, make()));
        }
        replaced.push(level);
    }
    LevelHelper::setLevelsDataForKey(replaced);
    for (int id = 1; id <= 6; ++id) {
        EXPECT_EQ(scoresOf(id), (std::vector<int>{7, 8, 9})) << id;
    }

    // A file checked ahead holds its levels until the process ends.
    const Value file = levels(6, {4, 5, 6});
    EXPECT_FALSE(LevelHelper::holdsForGood(file[0]));
    LevelHelper::checkAhead(file);
    EXPECT_TRUE(LevelHelper::holdsForGood(file[0]));
    // Equal content is not enough: a separately parsed level is a different object and is not
    // held.
    EXPECT_FALSE(LevelHelper::holdsForGood(Json::parse(R"({"id": 1, "e": 1, "s": [4, 5, 6]})")));
    LevelHelper::setLevelsDataForKey(file);
    EXPECT_EQ(scoresOf(5), (std::vector<int>{4, 5, 6}));
}

TEST_F(LevelHelperTest, ALevelsRecordBuiltAloneIsTheOneTheMapBuilds) {
    winUpTo(3);
    // A later entry of a level passed does not count, for the map nor for the level alone.
    HistoryManager::getHistoryByRealm(Realms::REGULAR)->add(HistoryItemContract::of(2, 2500, 3));
    const auto episodes = LevelHelper::getEpisodes();
    for (int id = 1; id <= 6; ++id) {
        const auto& built = *episodes[(id - 1) / 3]->levelsData.at((id - 1) % 3);
        const auto alone = LevelHelper::getLevelData(id);
        ASSERT_TRUE(alone) << id;
        EXPECT_EQ(std::tuple(alone->stars, alone->userScores, alone->isInHistory, alone->isCurrentLevel),
                  std::tuple(built.stars, built.userScores, built.isInHistory, built.isCurrentLevel))
            << id;
    }
    EXPECT_EQ(LevelHelper::getLevelData(2)->userScores, 1200);
    EXPECT_TRUE(LevelHelper::getLevelData(4)->isCurrentLevel);
    EXPECT_FALSE(LevelHelper::getLevelData(7));
}

TEST_F(LevelHelperTest, EachBuildShowsTheGoalsOfTheLevelsAsTheyStandAndAnEarlierBuildKeepsItsOwn) {
    const auto goalsOf = [](const Ref<EpisodeData>& episode) {
        std::vector<std::pair<std::string, int>> goals;
        for (const auto& goal : episode->levelsData.at(0)->levelCondition) {
            goals.emplace_back(goal->conditionKey(), goal->count());
        }
        return goals;
    };
    for (const bool disabled : {true, false}) {
        SCOPED_TRACE(disabled);
        addSettings(fmt::format(R"({{"bossEasingForceDisable": {}}})", disabled));
        const auto level = [](int count) {
            return Value::map(
                {{"id", 4}, {"e", 2}, {"s", Value::list({1})}, {"cM", Value::map({{"1", count}, {"2", 1}})}});
        };
        LevelHelper::addInfoLevel(level(5), Realms::REGULAR);
        const auto first = LevelHelper::getEpisodes()[1];
        const auto goals = goalsOf(first);
        ASSERT_EQ(goals.size(), 2u);
        EXPECT_EQ(goalsOf(LevelHelper::getEpisodes()[1]), goals) << "a build from what was kept";
        // Read anew at every build, each time with goals of its own.
        for (int count = 6; count <= 30; ++count) {
            LevelHelper::addInfoLevel(level(count), Realms::REGULAR);
            const auto goalsNow = goalsOf(LevelHelper::getEpisodes()[1]);
            ASSERT_EQ(goalsNow.size(), 2u);
            EXPECT_NE(goalsNow, goals) << count;
            EXPECT_EQ(goalsOf(LevelHelper::getEpisodes()[1]), goalsNow) << count;
        }
        EXPECT_EQ(goalsOf(first), goals) << "an earlier build's record holds the goals that it was built with";
        EXPECT_TRUE(LevelHelper::getEpisodes()[0]->levelsData.at(0)->levelCondition.empty());
    }
}

TEST_F(LevelHelperTest, BindsALevelsRecordOnlyWhenItIsAskedFor) {
    const auto records = [] { return Counted::liveCountByClass()["LevelInfo"]; };
    // Other LevelInfo objects may be alive already, so the counts below are taken relative to this
    // one.
    const std::size_t before = records();
    const LevelList levels =
        LevelHelper::toLevelList(Json::parse(R"([{"id": 1, "e": 1, "s": [5]}, {"id": 2}, {"idLevel": 7, "episode": 2},
            {"id": "3", "e": 1}])"));
    EXPECT_EQ(records(), before + 2) << "only the levels whose id or episode a record must read";
    const std::vector<std::pair<int, int>> expected{{1, 1}, {2, 0}, {7, 2}, {3, 1}};
    for (std::size_t index = 0; index < levels.size(); ++index) {
        EXPECT_EQ(std::pair(levels[index].id(), levels[index].episode()), expected[index]) << index;
    }
    // Reading ids and episodes in the loop bound no further records. A missing episode reads as 0,
    // and the text "3" as the number 3.
    EXPECT_EQ(records(), before + 2);

    const LevelList copy = levels;
    EXPECT_EQ(copy[0]->scores(), std::vector<int>{5});
    EXPECT_EQ(levels[0].record(), copy[0].record()) << "copies share the record";
    EXPECT_EQ(LevelHelper::getLevelDataById(levels, 1), copy[0].record());
    EXPECT_EQ(LevelHelper::getLevelDataById(levels, 9), nullptr);
    // The one extra record is that of level 1, bound through the copy and then shared. Finding it
    // by id added none, and neither did the search for 9 that found nothing.
    EXPECT_EQ(records(), before + 3);
}

TEST_F(LevelHelperTest, PushedLevelsReplaceTheirIdsAndEveryStartDropsThem) {
    const auto pushed = LevelHelper::toLevelList(Json::parse(R"([{"id": 5}, {"id": 3}])"));
    const auto current = LevelHelper::toLevelList(Json::parse(R"([{"id": 1}, {"id": 3}, {"id": 4}])"));
    // The current order is kept: 3 is replaced where it stands, and 5, which has no counterpart,
    // goes to the end.
    EXPECT_EQ(BranchesLevels::mergeLevels(pushed, current), (LevelList{current[0], pushed[1], current[2], pushed[0]}));

    BranchesLevels& branches = context().one<BranchesLevels>();
    branches.saveLoseCounts(Value::map({{"1", 2}}));
    // Proves that the file was really written; otherwise the absence checked after init would mean
    // nothing.
    ASSERT_TRUE(std::filesystem::exists(branches.levelsUrl() + "/levelLose.json"));
    branches.init(false);
    EXPECT_FALSE(std::filesystem::exists(branches.levelsUrl()));
}

} // namespace

} // namespace skyrowan
