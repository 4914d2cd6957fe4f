/*
 * Drives the developers' console through a running game, with keys, typed text, taps and command
 * lines, and judges it by the entries it records and by what is on the stage. The fixture launches
 * the game with a debug section that asks for the console. Two tests build their own Harness
 * instead, because they need another debug section or none. Commands go either through
 * ConsoleWrapper, where their output is collected from the entries, or through the command field,
 * which has to be shown first so that it has the keyboard.
 */
#include "engine/core/Json.h"
#include "engine/display/Stage.h"
#include "engine/display/StatsDisplay.h"
#include "engine/display/console/CommandField.h"
#include "engine/display/console/DebugConsole.h"
#include "engine/display/input/KeyboardEvent.h"
#include "engine/host/Files.h"
#include "game/console/CommandLineAutoFocusAddon.h"
#include "game/console/ConsoleWrapper.h"
#include "game/console/DebugHelper.h"
#include "game/player/Histories.h"
#include "game/player/LevelHelper.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"
#include "support/FileContents.h"
#include "support/Harness.h"

#include <regex>

namespace skyrowan {
namespace {

/// The game with the developers' console switched on, on the first screen.
class ConsoleTest : public HarnessTest {
protected:
    // The launch happens in the constructor, so a test body already finds the console running and
    // its start-up entries written.
    ConsoleTest() : HarnessTest({.boot = Boot::Nothing, .debugSection = Value::map({{"console", true}})}) {
        launchAtLevel(3);
    }

    // Dereferences without a check, which holds only while a console runs. Without the debug
    // section running() is null, so tests of that case compare the pointer itself.
    DebugConsole& console() { return *DebugConsole::running(); }

    /// What the console wrote after the line that ran the command.
    std::vector<std::string> run(const std::string& line) {
        // The entry at index `before` is the echo of the command line, so the output starts one
        // later. With 5 entries beforehand, the echo is entry 5 and the answer begins at entry 6.
        // A command that writes nothing gives an empty vector.
        const std::size_t before = console().entries().size();
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(ConsoleWrapper::runCommand(line)) << line;
        std::vector<std::string> written;
        for (std::size_t i = before + 1; i < console().entries().size(); ++i) {
            written.push_back(console().entries()[i].text);
        }
        return written;
    }
};

TEST(ConsoleAbsentTest, WithoutTheDebugSectionThereIsNoConsoleNorKey) {
    Harness game({.boot = Boot::Nothing});
    const Value project = Json::parse(game.host().files().require("configs/android/projectConfig.json"));
    EXPECT_FALSE(project.has("debug")) << "the player's package has no debug section";
    game.launchAtLevel(3);
    EXPECT_FALSE(DebugHelper::isDebugEnabled());
    EXPECT_EQ(DebugConsole::running(), nullptr);
    EXPECT_FALSE(ConsoleWrapper::runCommand("/setLevel 5"));
    // Counting the overlay's children shows that the key added nothing at all, whatever its name.
    const int before = game.display().overlay()->numChildren();
    game.pressKey(Keyboard::BACKQUOTE);
    EXPECT_EQ(game.display().overlay()->numChildren(), before);
    EXPECT_FALSE(game.find(CommandLineAutoFocusAddon::QUAD_NAME));
}

TEST_F(ConsoleTest, TheToggleKeyShowsTheConsoleOverTheGameAndGivesItTheKeyboard) {
    EXPECT_FALSE(console().isShown());
    pressKey(Keyboard::BACKQUOTE);
    ASSERT_TRUE(console().isShown());
    EXPECT_TRUE(console().commandField().hasFocus());
    EXPECT_TRUE(stage().getChildByName(CommandLineAutoFocusAddon::QUAD_NAME));
    // The line break at the end runs the command, so the newest entry is its answer and not its
    // echo.
    typeText("/levelMode 1\n");
    EXPECT_TRUE(DebugHelper::isLevelMode());
    EXPECT_EQ(console().entries().back().text, "Level mode is on");
    pressKey(Keyboard::BACKQUOTE);
    EXPECT_FALSE(console().isShown());
    EXPECT_FALSE(stage().getChildByName(CommandLineAutoFocusAddon::QUAD_NAME));
}

TEST_F(ConsoleTest, SetLevelRefusesLevelsThatTheListDoesNotHave) {
    DebugHelper::setLevelMode(true);
    const std::size_t before = context().get<Histories>().getHistoryForRealm(Realms::REGULAR)->size();
    // Counted from the list itself, so that it stays the first number out of range when levels are
    // added: with 100 levels it asks for 101.
    const std::string pastTheLast =
        fmt::format("/setLevel {}", LevelHelper::getLocalLevels(Realms::REGULAR).size() + 1);
    for (const std::string& line :
         {std::string("/setLevel 0"), std::string("/setLevel -4"), pastTheLast, std::string("/setLevel x")}) {
        const auto written = run(line);
        // Fatal, since front() on an empty vector is undefined.
        ASSERT_FALSE(written.empty()) << line;
        EXPECT_THAT(written.front(), testing::StartsWith("Usage: /setLevel")) << line;
        EXPECT_EQ(context().get<Histories>().getHistoryForRealm(Realms::REGULAR)->size(), before) << line;
    }
}

TEST_F(ConsoleTest, SetLevelWinsEveryLevelBeforeIt) {
    run("/setLevel 40");
    const History history = context().get<Histories>().getHistoryForRealm(Realms::REGULAR);
    // Level 40 is the one to be played next, so the wins stop at 39.
    EXPECT_EQ(HistoryItemContract::highestWonLevel(history), 39);
    EXPECT_EQ(HistoryItemContract::find(history, 39)->stars(), 3);
}

TEST(ConsoleTriggerTest, ATapOnTheFrameStatisticsShowsAndHidesTheConsole) {
    // The fps entry is the text "false" and not a boolean, and the statistics are still expected
    // on the stage.
    Harness game({.boot = Boot::Nothing, .debugSection = Value::map({{"console", true}, {"fps", "false"}})});
    game.launchAtLevel(3);
    StatsDisplay* stats = game.display().stats().get();
    ASSERT_TRUE(stats && stats->stage());
    DebugConsole& console = *DebugConsole::running();
    // The middle of the display is in its own coordinates and has to be converted, because a tap
    // is given in global ones.
    game.tap(stats->localToGlobal({stats->width() / 2, stats->height() / 2}));
    EXPECT_TRUE(console.isShown());
    game.tap(stats->localToGlobal({stats->width() / 2, stats->height() / 2}));
    EXPECT_FALSE(console.isShown());
}

TEST_F(ConsoleTest, TheLogGoesToAnHtmlPageInTheSaveFolderAndTheDisplayMapShowsTheTree) {
    // The text carries `<`, `>` and `&`, which would be read as markup on the page unless they
    // were escaped.
    Log::chwarning(Log::CH_NETWORK, "<b> & done");
    const std::filesystem::path page = console().exportHtml();
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page.parent_path(), host().options().saveFolder);
    const std::string html = contentsOf(page);
    EXPECT_THAT(html, testing::HasSubstr(
                          R"(<div class="warn"><span class="channel">[Network]</span> &lt;b&gt; &amp; done</div>)"));

    run("/mapdisplay");
    EXPECT_TRUE(console().isShowingDisplayMap());
    const auto tree = describeDisplayTree(stage(), 2);
    ASSERT_FALSE(tree.empty());
    EXPECT_THAT(tree.front(), testing::StartsWith("Stage"));
    run("/mapdisplay");
    EXPECT_FALSE(console().isShowingDisplayMap());
}

TEST_F(ConsoleTest, EveryLogLineReachesTheConsoleByItsLevelAndChannel) {
    // The last name matches no level and falls back to Log; the line is still recorded.
    const std::pair<const char*, DebugConsole::Level> levels[] = {
        {"log", DebugConsole::Level::Log},      {"info", DebugConsole::Level::Info},
        {"warn", DebugConsole::Level::Warning}, {"error", DebugConsole::Level::Error},
        {"fatal", DebugConsole::Level::Fatal},  {"wran", DebugConsole::Level::Log},
    };
    for (const auto& [name, level] : levels) {
        ConsoleWrapper::log("a line", name, "Field");
        EXPECT_EQ(console().entries().back().level, level) << name;
        EXPECT_EQ(console().entries().back().channel, "Field");
    }
    ConsoleWrapper::log("no channel", Log::INFO, "");
    EXPECT_EQ(console().entries().back().channel, "");
}

TEST_F(ConsoleTest, TheTimeThatStartUpTookStandsInTheConsole) {
    const auto& entries = console().entries();
    // Searched for by its text, since other entries may stand before or after it.
    const auto measure = std::ranges::find_if(entries, [](const DebugConsole::Entry& entry) {
        return entry.text.find(" || Measure: startup") != std::string::npos;
    });
    ASSERT_NE(measure, entries.end());
    // Seconds have exactly two decimals while the milliseconds are free, as in "0.85 sec (850
    // ms)". The line is searched for within the entry, as the heading comes before it.
    const std::regex timeLine(R"(\n \|\| time: [0-9]+\.[0-9]{2} sec \([0-9.]+ ms\) \n)");
    EXPECT_TRUE(std::regex_search(measure->text, timeLine)) << measure->text;
}

TEST_F(ConsoleTest, TheCommandLineEditsRecallsAndCompletes) {
    pressKey(Keyboard::BACKQUOTE);
    typeText("/levelMo");
    pressKey(Keyboard::TAB);
    // Completion adds a space, so the argument can be typed straight on: "1x" makes "/levelMode
    // 1x", and the backspace leaves "/levelMode 1".
    EXPECT_EQ(console().commandField().text(), "/levelMode ");
    typeText("1x");
    pressKey(Keyboard::BACKSPACE);
    pressKey(Keyboard::ENTER);
    EXPECT_TRUE(DebugHelper::isLevelMode());
    pressKey(Keyboard::UP);
    // The recalled line is the command as it was run, after the edits, not the keys that were
    // typed.
    EXPECT_EQ(console().commandField().text(), "/levelMode 1");
    pressKey(Keyboard::BACK);
    EXPECT_FALSE(console().isShown());
}

} // namespace
} // namespace skyrowan
