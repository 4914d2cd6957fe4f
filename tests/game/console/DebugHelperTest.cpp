/*
 * Checks three parts of the debug helper: how a config section lands in the switches, how instant
 * completion hooks into the game's event bus, and how the traffic source is cleared. The setters
 * and getters are static, so a value set by one call is still there for the next one in the same
 * test.
 */
#include "game/console/DebugHelper.h"

#include "engine/core/Json.h"
#include "game/server/HttpQuery.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/session/GameEvents.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

// The switches are the process's, and a section only ever turns some of them on: each test starts and ends with all
// of them off.
class DebugHelperTest : public HarnessTest {
protected:
    DebugHelperTest() { switchOff(); }
    ~DebugHelperTest() override { switchOff(); }

    static void switchOff() {
        DebugSwitches::reset();
        HttpQuery::setUnsignedHTTP(false);
    }
};

TEST_F(DebugHelperTest, TheSectionSetsTheSwitchesAndSomeStayOn) {
    // The digits stand in the order of the format arguments below, and nothing is reset between
    // rows. In the last row integrationMode is false and both separate switches are left out, so
    // these three drop to 0, while editorCMD and unsignedHTTP, left out as well, stay at 1. For
    // editorCMD the string "1" counts and "true" does not, yet separateGUI takes even the string
    // "false" as on.
    const std::pair<const char*, const char*> steps[] = {
        {"{}", "000000"},
        {R"({"debug": {"editorCMD": "true", "separateGUI": null}})", "100000"},
        {R"({"debug": {"editorCMD": "1", "integrationMode": 1, "separateGUI": "false", "separateLayout": true,
                       "unsignedHTTP": true}})",
         "111111"},
        {R"({"debug": {"integrationMode": false}})", "111001"},
    };
    for (const auto& [config, expected] : steps) {
        DebugHelper::applyConfig(Json::parse(config));
        const auto switches =
            fmt::format("{:d}{:d}{:d}{:d}{:d}{:d}", DebugHelper::isDebugEnabled(), DebugHelper::isEditorCMD(),
                        DebugHelper::isIntegrationMode(), DebugHelper::isUseSeparatedGUIConfig(),
                        DebugHelper::isUseSeparatedLayoutConfig(), HttpQuery::unsignedHTTP());
        EXPECT_EQ(switches, expected) << config;
    }
}

TEST_F(DebugHelperTest, InstantCompletionIgnoresLevelsWhileOneIsWaitingToBeWon) {
    EventDispatcher& bus = context().bus();
    const auto isWatching = [&] { return bus.hasEventListener(GameEvents::GAME_INITIALIZED); };
    DebugHelper::setInstantLevelComplete(true);
    // A second switch-on must not add a second listener, since the single switch-off at the end
    // has to leave none.
    DebugHelper::setInstantLevelComplete(true);
    bus.dispatch(GameEvents::GAME_INITIALIZED);
    wait(1.9);
    // The event takes the listener away, and it returns between 1.9 and 2.1 seconds later.
    EXPECT_FALSE(isWatching());
    wait(0.2);
    EXPECT_TRUE(isWatching());
    DebugHelper::setInstantLevelComplete(false);
    EXPECT_FALSE(isWatching());
}

TEST_F(DebugHelperTest, NoneClearsTheTrafficSource) {
    DebugHelper::setInstallTrafficSource("banner");
    EXPECT_EQ(DebugHelper::installTrafficSource(), "banner");
    DebugHelper::setInstallTrafficSource("none");
    EXPECT_FALSE(DebugHelper::installTrafficSource());
}

} // namespace
} // namespace skyrowan
