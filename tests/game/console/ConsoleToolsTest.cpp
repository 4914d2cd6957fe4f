/*
 * Checks the debug tools behind the console: configuration diffs, command tools, test data, the
 * benchmark, local files, transition plots and the layout editor. Diffs and benchmark texts are
 * compared directly, while the other tests mostly launch a game and reach its services through
 * context(). Time-dependent parts advance by game.wait, so the length of a wait is part of what is
 * tested. The editor tests select an element with a tap, move it with the arrow keys and save with
 * Control+S, in that order, then compare the configuration in memory with the written file.
 */
#include "engine/core/Json.h"
#include "engine/display/console/DebugConsole.h"
#include "engine/display/input/KeyboardEvent.h"
#include "engine/host/Files.h"
#include "foundation/config/Config.h"
#include "game/console/DebugHelper.h"
#include "game/console/benchmark/BenchmarkManager.h"
#include "game/console/layout/ViewModel.h"
#include "game/console/levels/JsonLoaderLocal.h"
#include "game/console/plots/DrawTransitionUtil.h"
#include "game/console/tools/ConfigDiff.h"
#include "game/console/tools/ConsolePathTool.h"
#include "game/console/tools/OptionalLevelsDebugTool.h"
#include "game/map/QuadtreeSprite3D.h"
#include "game/map/markers/LevelView.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/save/GameSave.h"
#include "game/records/map/LevelData.h"
#include "game/records/save/OptionalLevelsUserData.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/social/SocialFront.h"
#include "game/social/FriendModel.h"
#include "game/social/FriendsModelData.h"
#include "game/social/NotificationContract.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"
#include "support/FileContents.h"
#include "support/Harness.h"

#include <fstream>

namespace skyrowan {
namespace {

/// The layout editor takes its file's path from the install folder.
std::string fromInstallFolder(Harness& game, const std::filesystem::path& file) {
    // The base is made absolute before the two are compared. A file outside the install folder
    // gets a path that climbs out of it: from /opt/game to /tmp/a.json it is ../../tmp/a.json.
    // Where no relative path exists, as between two Windows drives, the result is empty.
    return std::filesystem::relative(file, std::filesystem::absolute(game.host().files().resolve(""))).string();
}

using testing::ElementsAre;

// Both sides are parsed and the patch is written back as compact text, so spacing in the cases has
// no effect on the comparison.
std::string diffOf(const char* base, const char* target) {
    return Json::write(ConfigDiff::patch(Json::parse(base), Json::parse(target)));
}

TEST(ConfigDiffTest, PatchesHoldWhatChangedAndEmptyObjectsForWhatWent) {
    // Each case is base, target and expected patch. A key that went becomes an empty object, and a
    // change of type alone counts as a change. In lists the position matters: from [1,2,3] to
    // [1,5,3] the patch is [null,5], with null for the equal element before the change and nothing
    // for the equal one after it.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"({"a": 1, "b": {"c": 2}})", R"({"a": 1, "b": {"c": 2}})", "{}"},
        {R"({"a": 1, "b": 2})", R"({"a": 1})", R"({"b":{}})"},
        {R"({"a": 1})", R"({"a": 1, "n": {"deep": [1]}})", R"({"n":{"deep":[1]}})"},
        {R"({"a": 1})", R"({"a": "1"})", R"({"a":"1"})"},
        {R"({"v": {"x": 1, "y": 2}})", R"({"v": {"x": 1, "y": 3}})", R"({"v":{"y":3}})"},
        {R"({"l": [1, 2, 3]})", R"({"l": [1, 5, 3]})", R"({"l":[null,5]})"},
    };
    for (const auto& [base, target, patch] : cases) {
        EXPECT_EQ(diffOf(base, target), patch) << base << " -> " << target;
    }
}

TEST(ConsoleToolTest, TheOptionalLevelsToolChecksItsParametersAndListsItsHelp) {
    Harness game({.boot = Boot::Nothing});
    game.launchAtLevel(3);
    OptionalLevelsDebugTool& tool = context().one<OptionalLevelsDebugTool>();
    const std::string help = "clearHistory  - clears user's optional levels history.\n"
                             "setLevelScores %levelId(int)% %scores(int)% - sets user's optional level scores.\n";
    // No parameter, a leading space and an unknown command all end in the full help. The leading
    // space is not trimmed, so " clearHistory" does not count as the command and clears nothing.
    for (const auto& parameter : {std::optional<std::string>(), std::optional<std::string>(" clearHistory"),
                                  std::optional<std::string>("nothing 1 2")}) {
        EXPECT_EQ(ConsoleTool::callTool(&tool, parameter), help);
    }
    // A known command without its level id answers with its own help line alone, without the line
    // break that the full list has.
    EXPECT_EQ(ConsoleTool::callTool(&tool, "setLevelScores"),
              "setLevelScores %levelId(int)% %scores(int)% - sets user's optional level scores.");
    EXPECT_EQ(ConsoleTool::callTool(&context().one<ConsolePathTool>(), "anything at all"), "");
    EXPECT_THROW(ConsoleTool::callTool(nullptr, "x"), std::exception);
    try {
        // The base class can be compiled as an object but throws when it is constructed, so the
        // check has to be made at run time. The failure on the next line is reached only if
        // nothing was thrown.
        ConsoleTool base;
        ADD_FAILURE() << "the base alone was made";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Can not create instance of abstract class");
    }

    const Ref<StartGameContract> save = context().get<GameSave>().startGameContract();
    // A save may have no optional levels yet. They are created and handed back to GameSave,
    // because the lines below read the history through it without a null check.
    if (!save->optionalLevels) {
        save->optionalLevels = make<OptionalLevelsUserData>();
        context().get<GameSave>().updateStartGameContract(save.get());
    }
    const History& history = context().get<GameSave>().startGameContract()->optionalLevels->history;
    int updates = 0;
    context().bus().addEventListener(GameEvents::UPDATE_MAP, callback([&updates] { ++updates; }));
    // The third number is surplus and is ignored. The score is stored without stars.
    EXPECT_EQ(ConsoleTool::callTool(&tool, "setLevelScores 7 5000 99"), "Optional level: id=7 scores=5000");
    const auto entry = HistoryItemContract::find(history, 7);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->scores(), 5000);
    EXPECT_EQ(entry->stars(), 0);
    // A level id alone reads the score as 0, which removes the entry.
    EXPECT_EQ(ConsoleTool::callTool(&tool, "setLevelScores 7"), "Optional level: id=7 scores=0");
    // Read through the save again, so the check does not depend on the earlier reference still
    // being the current history.
    EXPECT_FALSE(HistoryItemContract::find(context().get<GameSave>().startGameContract()->optionalLevels->history, 7));
    // One update for each of the two setLevelScores calls, the removal included. Clearing the
    // history below sends none, so the count stays at 2.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(ConsoleTool::callTool(&tool, "clearHistory extra"), "Optional levels progress removed.");
    EXPECT_EQ(updates, 2);
}

TEST(DebugTestDataTest, GoodsHistoriesAndTheStopwatch) {
    // The goods and the cheat histories are made before there is a Harness, so they must work
    // without a game. The stopwatch needs one, because game.wait moves its time on.
    DebugHelper::createBankGoods();
    const Value goods = DebugHelper::marketGoods();
    ASSERT_EQ(goods.size(), 14U);
    EXPECT_EQ(goods[6]["iapKey"].toString(), "com.free.ad1");
    EXPECT_TRUE(goods[6]["isFree"].toBool());
    EXPECT_EQ(goods[6]["cost"].toNumber(), 0);
    EXPECT_EQ(goods[13]["cost"].toNumber(), 5.99);
    EXPECT_EQ(goods[0]["cost"].toNumber(), 0);
    EXPECT_EQ(goods[12]["bonusBoosters"].size(), 3U);
    EXPECT_EQ(goods[11]["bonusBoosters"].size(), 0U);
    DebugHelper::createBankGoods();
    // A second call makes goods that differ from the first, so the checks above name single fields
    // and do not compare whole lists.
    EXPECT_FALSE(DebugHelper::marketGoods() == goods);
    EXPECT_EQ(Json::write(DebugHelper::exchangeHCItems()["1"]),
              R"({"price":100,"discount":0,"sc":200,"scBonus":10,"marker":1})");

    EXPECT_TRUE(DebugHelper::cheatLevels(0)->empty());
    const History three = DebugHelper::cheatLevels(3);
    ASSERT_EQ(three->size(), 3U);
    // Entry i holds level i + 1. The last level is in the history too, but with no stars.
    EXPECT_EQ((*three)[1]->scores(), 333333);
    EXPECT_EQ((*three)[2]->level(), 3);
    EXPECT_EQ((*three)[2]->stars(), 0);

    Harness game;
    // A name that was not started gives 0 and does not fail.
    EXPECT_EQ(DebugHelper::stopwatchFinish("never"), 0);
    DebugHelper::stopwatchStart("lap");
    game.wait(1);
    const double first = DebugHelper::stopwatchFinish("lap");
    game.wait(1);
    // Finishing reads the time since the start and does not end the measurement, so a second
    // reading of the same name is larger.
    EXPECT_GT(DebugHelper::stopwatchFinish("lap"), first);
    // The stopwatch counts in milliseconds. One second should give about 1000, and 900 leaves room
    // for uneven frames.
    EXPECT_GE(first, 900);
}

TEST(BenchmarkTest, ReportsTheSamplesAndTheirExtremes) {
    BenchmarkReporter reporter;
    // Chosen so that the extremes are not in order and the average comes out even: 59.8 + 60.0 +
    // 45.5 = 165.3, and a third of that is 55.1.
    for (const auto& [tick, fps] : {std::pair{1U, 59.8}, {2U, 60.0}, {3U, 45.5}}) {
        reporter.addFPSData(tick, fps);
    }
    reporter.printAllFPSData();
    // One call gives four texts in a fixed order: the samples, the maximum, the minimum and the
    // average.
    ASSERT_EQ(reporter.texts().size(), 4U);
    EXPECT_EQ(reporter.texts()[0], "************************\nBenchmarkReporter fpsData:\n || tick: 1 fps: 59.8\n"
                                   " || tick: 2 fps: 60.0\n || tick: 3 fps: 45.5\n************************");
    EXPECT_EQ(reporter.texts()[1], "************************\n || Max FPS:60.0\n************************");
    EXPECT_EQ(reporter.texts()[2], "************************\n || Min FPS:45.5\n************************");
    EXPECT_EQ(reporter.texts()[3], "************************\n || Average FPS:55.1\n************************");
    // Whole numbers lose their decimals here, unlike in the FPS lines above, where 60 is written
    // as 60.0.
    EXPECT_EQ(BenchmarkFPSReport::printable(100), "100");
    EXPECT_EQ(BenchmarkFPSReport::printable(99.5), "99.5");
    EXPECT_EQ(BenchmarkReporter::printStopwatchMeasure("startup", 850),
              "************************\n || Measure: startup\n || time: 0.85 sec (850 ms) \n"
              "************************");
    BenchmarkReporter empty;
    // Without samples there is nothing to divide by, and the average is reported as NaN.
    empty.printAverageFPSData();
    EXPECT_EQ(empty.texts()[0], "************************\n || Average FPS:NaN\n************************");
}

TEST(BenchmarkTest, RunsThreeMinutesThenReportsIntoTheConsoleCallsBackAndAnnounces) {
    Harness game({.boot = Boot::Nothing, .debugSection = Value::map({{"console", true}})});
    game.launchAtLevel(3);
    game.display().showStats();
    const Ref<BenchmarkManager> benchmark = make<BenchmarkManager>();
    int finished = 0;
    int announced = 0;
    benchmark->setOnBenchmarkFinished(callback([&finished] { ++finished; }));
    context().bus().addEventListener(BenchmarkManager::BENCHMARK_FINISHED, callback([&announced] { ++announced; }));
    benchmark->start();
    // The run lasts 180 seconds. After 179 it must still be going, and 1.1 more brings it to
    // 180.1, just past the end.
    game.wait(179);
    EXPECT_FALSE(benchmark->isFinished());
    game.wait(1.1);
    EXPECT_TRUE(benchmark->isFinished());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(announced, 1);
    // The report's four texts, beside the start-up's measure that the console got first.
    std::vector<std::string> texts;
    for (const DebugConsole::Entry& entry : DebugConsole::running()->entries()) {
        if (entry.text.find("fpsData:") != std::string::npos || entry.text.find(" FPS:") != std::string::npos) {
            texts.push_back(entry.text);
        }
    }
    ASSERT_EQ(texts.size(), 4U);
    // The last tick is 360 after 180 seconds, so a sample is taken every half second.
    EXPECT_NE(texts[0].find(" || tick: 360 fps: "), std::string::npos);
    EXPECT_NE(texts[3].find(" || Average FPS:"), std::string::npos);
    EXPECT_FALSE(benchmark->reporter());

    const Ref<BenchmarkManager> removed = make<BenchmarkManager>();
    removed->setOnBenchmarkFinished(callback([&finished] { ++finished; }));
    removed->start();
    // Removed after 10 of the 180 seconds. The 200 that follow are longer than the rest of the
    // run, so a benchmark that was still alive would have raised both counters.
    game.wait(10);
    removed->remove();
    game.wait(200);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(announced, 1);
}

TEST(LocalFilesTest, ReadsThePickedFilesInOrderAndWritesTextAsItIs) {
    // Declared before the game, so it is destroyed after it and the folder outlasts the host that
    // was given its path.
    const TemporaryFolder folder;
    Harness game({.host = {.startParameters = {{"localFiles", folder.path().string()}}}});
    // Each stream is a temporary that closes at the end of its statement, so the contents are on
    // disk before the loader reads them.
    std::ofstream(folder.path() / "level_1.json") << R"({"id": 1})";
    // An empty file adds no value to the result, not even a null, and the .txt file is left out as
    // well. Four files therefore give two values, in the order of their names.
    std::ofstream(folder.path() / "level_2.json") << "";
    std::ofstream(folder.path() / "level_3.json") << R"([3])";
    std::ofstream(folder.path() / "notes.txt") << "not a level";
    const Ref<JsonLoaderLocal> loader = make<JsonLoaderLocal>();
    Value loaded;
    int calls = 0;
    loader->loadFiles(callback([&](const Value& values) {
        loaded = values;
        ++calls;
    }));
    // Asked for directly after the first request, this one is dropped: its callback is not to run,
    // or the count would reach 2.
    loader->loadFiles(callback([&](const Value&) { ++calls; }));
    EXPECT_TRUE(game.waitUntil([&] { return calls > 0; }, 5));
    // A further second, so that a late second call would still be counted.
    game.wait(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Json::write(loaded), R"([{"id":1},[3]])");

    // Text is written raw, without the quotes that JSON would put round it, while a Value is
    // written as JSON. Both go to saved.json, and the second replaces the first.
    loader->saveToFile("as it is");
    EXPECT_EQ(contentsOf(folder.path() / "saved.json"), "as it is");
    loader->saveToFile(Value::map({{"a", 1}}));
    EXPECT_EQ(contentsOf(folder.path() / "saved.json"), R"({"a":1})");
}

TEST(LayoutEditorTest, MovesASelectedElementAndWritesTheDialogsEntryAlone) {
    const TemporaryFolder folder;
    Harness game({.boot = Boot::Nothing});
    game.launchAtLevel(3);
    context().get<Dialogs>().hideAllDialogs(true);
    game.wait(1);
    AlertMobile::showMessage("layout");
    // Looks the dialog up afresh on each call, because it may not exist yet when the waiting
    // begins.
    const auto alert = [] { return context().get<Dialogs>().getDialogByClass<AlertMobile>(); };
    ASSERT_TRUE(game.waitUntil([&] { return alert() && alert()->isReady(); }, 10));
    DialogView& view = *alert()->view();
    // The configuration as its file holds it: the game's own copy has its elements parsed.
    const Value config =
        Json::parse(game.host().files().require("configs/android/gameConfigs/guiConfig.json"))["AlertMobile"];
    const std::string file = (folder.path() / "alert.json").string();
    // The path and name tell the editor where to save and under which key. They travel inside the
    // configuration but must not reach the saved entry, which is checked at the end.
    config.set("path", fromInstallFolder(game, file));
    config.set("name", "AlertMobile");
    const Ref<ViewModel> editor = make<ViewModel>(&view, config);
    view.setLayoutEditor(editor);

    Ref<DisplayObject> panel = game.find("background.panel");
    ASSERT_TRUE(panel);
    // With nothing selected, an arrow key must not activate the editor.
    game.pressKey(Keyboard::RIGHT);
    EXPECT_FALSE(editor->isActive());
    game.tap(panel->localToGlobal({panel->width() / 2 + 1, panel->height() / 2 + 1}));
    ASSERT_TRUE(editor->isActive());
    DisplayObjectContainer* target = editor->currentTarget();
    ASSERT_TRUE(target);
    const double before = target->x();
    // Shift makes a step of 10 and an arrow alone a step of 1, so right with Shift and then left
    // without it ends at before + 9. Shift has to be released in between, or the second step would
    // be 10 as well.
    game.display().key(true, Keyboard::SHIFT);
    game.pressKey(Keyboard::RIGHT);
    game.display().key(false, Keyboard::SHIFT);
    EXPECT_EQ(target->x(), before + 10);
    game.pressKey(Keyboard::LEFT);
    EXPECT_EQ(target->x(), before + 9);
    const std::string name = view.getNameByElement(target);
    ASSERT_EQ(name, "background.panel");
    const auto entryIn = [](const Value& dialog) { return dialog["elements"]["background"]["children"]["panel"]; };
    // Read from the test's own `config`: the editor writes its changes into the same value that it
    // was given, not into a copy.
    const std::string bounds = entryIn(config)["bounds"].toString();
    // Only the first of the four comma-separated numbers follows a horizontal move. The rest must
    // keep their exact text, trailing zeros included.
    EXPECT_EQ(bounds.substr(bounds.find(',')), ",0.500,1.0000000000,0.8800000000");
    // Brings the width back to unscaled units, in which the element's x is given; the absolute
    // value covers a mirrored view. The bound is the share of that width, so an x of 270 in 540
    // would be written as 0.500.
    const double width = view.width() / std::abs(view.scaleX());
    EXPECT_EQ(bounds.substr(0, bounds.find(',')), fmt::format("{:.3f}", target->x() / width));

    game.display().key(true, Keyboard::CONTROL);
    game.pressKey('S', 's');
    game.display().key(false, Keyboard::CONTROL);
    const Value saved = Json::parse(contentsOf(file));
    // The saved file holds the one dialog and not the whole configuration it was taken from.
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_FALSE(saved["AlertMobile"].has("path"));
    EXPECT_FALSE(saved["AlertMobile"].has("name"));
    EXPECT_EQ(entryIn(saved["AlertMobile"])["bounds"].toString(), bounds);
}

TEST(DebugTestDataTest, FriendsAndPaymentsStandInOnlyWithTheDebugSection) {
    {
        Harness player({.boot = Boot::Nothing});
        player.launchAtLevel(3);
        // Without a debug section no friend is made, and a message from "12" adds none to the list
        // either, though the message itself is still built.
        EXPECT_FALSE(DebugHelper::createFriend("77"));
        EXPECT_TRUE(DebugHelper::createLocalTestMessages({Value::map({{"id", 1}, {"sid", "12"}})}).size() == 1);
        EXPECT_TRUE(FriendsModelData::list().empty());
    }
}

TEST(DebugTestDataTest, DebugFriendsFakeFriendsAndPricePoints) {
    // An empty debug section is enough to switch the test data on; no single entry is needed.
    Harness game({.boot = Boot::Nothing, .debugSection = Value::map()});
    game.launchAtLevel(3);
    ASSERT_TRUE(context().get<SocialFront>().connector());
    // The null in the list is skipped, so two values give one message. Its sender also becomes a
    // friend with a history of three levels, known to both FriendsModelData and the connector.
    const auto messages = DebugHelper::createLocalTestMessages(
        {Value::map({{"id", 4}, {"sid", "12"}, {"type", 2}, {"item", 120}}), Value(nullptr)});
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0]->item, 120);
    const Ref<FriendModel> made = FriendsModelData::getFriendBySid("12");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->history->size(), 3U);
    EXPECT_EQ(context().get<SocialFront>().connector()->friends.back()->ExternalID, "12");

    DebugHelper::createFakeFriends();
    // Of the forty made, thirty stand as friends in the game, and the connector and
    // FriendsModelData must agree on that number.
    EXPECT_EQ(context().get<SocialFront>().connector()->friendsAll.size(), 40U);
    EXPECT_EQ(context().get<SocialFront>().connector()->friends.size(), 30U);
    EXPECT_EQ(FriendsModelData::list().size(), 30U);
    EXPECT_EQ(context().get<SocialFront>().connector()->friendsAppSids.front(), "fakeFBFriend_0");
    EXPECT_EQ(FriendsModelData::list()[4]->levels->size(), 6U);

    // Cleared first, so that the price points read below can only come from the call that follows.
    context().get<SocialFront>().connector()->mobilePaymentsInfo = nullptr;
    DebugHelper::createMobilePaymentsInfo();
    const Value points = context().get<SocialFront>().connector()->mobilePaymentsInfo["pricepoints"];
    ASSERT_EQ(points.size(), 39U);
    EXPECT_EQ(points[0]["country"].toString(), "AL");
    EXPECT_EQ(points[0]["payer_amount"].toString(), "1.49");
    int us = 0;
    for (const Value& point : points.items()) {
        us += point["country"].toString() == "US" ? 1 : 0;
    }
    EXPECT_EQ(us, 11);
    EXPECT_EQ(DebugHelper::randomImageUrl(300, 200), "https://skyrowan.example/placeholder/300/200");
}

} // namespace
} // namespace skyrowan

namespace skyrowan {
namespace {

TEST(PlotTest, ThePlotStandsAboveTheGameAndItsRunnerStopsWhenItGoes) {
    Harness game({.boot = Boot::Nothing, .host = {.width = 640, .height = 960}});
    game.launchAtLevel(3);
    Sprite* plot = context().one<DrawTransitionUtil>().drawTweenTransition("linear", 1);
    ASSERT_TRUE(plot);
    // The plot is centred: with a side of 256 on a stage 640 wide, (640 - 256) / 2 = 192.
    EXPECT_EQ(plot->x(), 192);
    EXPECT_DOUBLE_EQ(plot->y(), 960 - 1.4 * 256);
    DisplayObject* runner = plot->getChildByName("runner");
    ASSERT_TRUE(runner);
    game.wait(0.5);
    // The runner climbs from 256 to 0 in one second, as y grows downwards, so halfway it is at
    // 128. The tolerance of 8 is about 0.03 seconds of its way, to allow for whole frames.
    EXPECT_NEAR(runner->y(), 128, 8);
    // Together 1.1 seconds, past the end of the transition, so the runner rests at exactly 0.
    game.wait(0.6);
    EXPECT_EQ(runner->y(), 0);

    Sprite* curve = context().one<DrawTransitionUtil>().drawTweenCurve({0.25, 0.75, 0.75, 0.25, 9}, 2);
    ASSERT_TRUE(curve);
    EXPECT_FALSE(plot->parent());
    // Held by a Ref, because clear() takes the plot away and the runner's position is still read
    // afterwards.
    const Ref<DisplayObject> moving = curve->getChildByName("runner");
    game.wait(0.5);
    const Point halfway{moving->x(), moving->y()};
    EXPECT_GT(halfway.x, 0);
    context().one<DrawTransitionUtil>().clear();
    // Long enough for a runner that was still being moved to show it: half a second of its two had
    // passed when the plot was cleared.
    game.wait(1);
    EXPECT_EQ(moving->x(), halfway.x);
    EXPECT_EQ(moving->y(), halfway.y);
    EXPECT_FALSE(context().one<DrawTransitionUtil>().shown());
    // A single number is too few for a curve, and nothing is drawn.
    EXPECT_FALSE(context().one<DrawTransitionUtil>().drawTweenCurve({0.5}));
}

} // namespace
} // namespace skyrowan

namespace skyrowan {
namespace {

TEST(LayoutEditorTest, ALevelChipStoresItsPlaceWithinItsEpisodeAndKeepsTheFilesOtherEntries) {
    const TemporaryFolder folder;
    Harness game({.boot = Boot::Nothing});
    game.launchAtLevel(3);
    context().get<Dialogs>().hideAllDialogs(true);
    game.wait(1);
    const std::filesystem::path file = folder.path() / "levels.json";
    // The file exists beforehand with a second entry, so that saving has something to keep.
    putContents(file, R"({"LevelsLobby": {"id7": {"x": 0, "y": 0}}, "Other": {"kept": true}})");
    // `levels` stays in use below: the editor changes this same value inside `config`, and the new
    // place is read from it.
    const Value levels = Value::map(
        {{"id7", Value::map({{"x", 0}, {"y", 0}})}, {"path", fromInstallFolder(game, file)}, {"name", "LevelsLobby"}});
    const Value config = Value::map({{"LevelsLobby", levels}});

    const Ref<QuadtreeSprite3D> map = make<QuadtreeSprite3D>(Rectangle{0, 0, 540, 3000});
    game.stage().addChild(map);
    const auto level = make<LevelData>();
    level->id = 7;
    level->verticalOffset = 1000;
    const Ref<LevelView> chip = make<LevelView>(level.get(), 1);
    map->addChild(chip);
    chip->moveTo(250, 300);
    const Ref<ViewModel> editor = make<ViewModel>(map.get(), config);
    game.tap(chip.get());
    ASSERT_TRUE(editor->isActive());
    // Moved after it was selected, so the editor has to start from the chip's present place. Shift
    // and down make 1500 into 1510, and less the episode's offset of 1000 that is stored as 510.
    // Counting from the 300 where it was tapped would give -690.
    chip->setY(1500);
    game.display().key(true, Keyboard::SHIFT);
    game.pressKey(Keyboard::DOWN);
    game.display().key(false, Keyboard::SHIFT);
    EXPECT_EQ(Json::write(levels["id7"]), R"({"x":250,"y":510})");

    game.display().key(true, Keyboard::CONTROL);
    game.pressKey('S', 's');
    game.display().key(false, Keyboard::CONTROL);
    // The entry is replaced within the file, "Other" stays as it was, and the path and name are
    // left out.
    EXPECT_EQ(contentsOf(file), R"({"LevelsLobby":{"id7":{"x":250,"y":510}},"Other":{"kept":true}})");
    // The dialog's editor was handed to its view, but this one was not, so the test detaches it
    // itself before the game goes.
    editor->detach();
}

} // namespace
} // namespace skyrowan
