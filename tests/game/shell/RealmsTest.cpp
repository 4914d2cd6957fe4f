/*
 * Checks which realm keys count as episodes, before and after the episode tables are configured,
 * and how the current and background realms are set from them. Realm tables and play flags outlive
 * a test, so the fixture clears them on both sides of it; configureEpisodes() then supplies one
 * table each of extra, story and server episodes.
 */
#include "game/shell/Realms.h"

#include "engine/core/Error.h"
#include "foundation/config/Config.h"
#include "game/console/DebugHelper.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "support/TestConfigs.h"

#include <gmock/gmock.h>

namespace skyrowan {
namespace {

/// The realms' tables are a game's, read once and then fixed, and a process may have held a game before: each test
/// starts as a process does, and leaves no table, switch, episodes' settings or current realm to the next.
class RealmsTest : public testing::Test {
protected:
    RealmsTest() { forget(); }
    ~RealmsTest() override { forget(); }

    static void forget() {
        DebugSwitches::reset();
        Realms::forgetTables();
        // A fresh PlayFlags supplies the starting realm, so the reset follows that default if it
        // changes.
        context().flags().realm = PlayFlags().realm;
        context().flags().realmBackground.clear();
    }

    void configureEpisodes() {
        configs.set(Config::EXTRA_EPISODES_CONFIG, R"({
            "extraEpisodes": {"EE1": {"isEnabled": true, "alias": "Volcano"}, "EE2": {"isEnabled": false, "alias": "Ice"}},
            "storyEpisodes": {"Tale": {"isEnabled": true}},
            "backgroundServerEpisodes": {"Hunt": {"isEnabled": true}}
        })");
    }

    TestConfigs configs;
};

TEST_F(RealmsTest, PrefixesDecideOnlyUntilEpisodesAreConfigured) {
    EXPECT_TRUE(Realms::isExtraEpisode("EES7") && Realms::isExtraEpisodeServer("EES7"));
    EXPECT_TRUE(Realms::isExtraEpisode("ExtraEpisode2"));
    // Without tables a key is judged by its prefix alone, and Tale has none that is known.
    EXPECT_FALSE(Realms::isValid("Tale"));

    configureEpisodes();
    EXPECT_TRUE(Realms::isStoryEpisode("Tale"));
    EXPECT_TRUE(Realms::isServerEpisode("Hunt"));
    // Once tables exist a matching prefix no longer helps: EES7 is in no table, and EE2 is listed
    // but disabled.
    for (const char* realm : {"EES7", "EE2", ""}) {
        EXPECT_FALSE(Realms::isValid(realm)) << realm;
    }
    EXPECT_THAT(Realms::getAllRealmsKeys(), testing::UnorderedElementsAre("EE1", "Tale", "Hunt"));
    EXPECT_EQ(Realms::getRealmAlias("EE1"), "Volcano");
    // The alias of a disabled episode is not used; the key itself comes back.
    EXPECT_EQ(Realms::getRealmAlias("EE2"), "EE2");
}

TEST_F(RealmsTest, TheDebugModeEnablesEveryEpisode) {
    configureEpisodes();
    DebugHelper::setEEMode(true);
    EXPECT_TRUE(Realms::isExtraEpisode("EE2"));
    EXPECT_EQ(Realms::getRealmAlias("EE2"), "Ice");
}

TEST_F(RealmsTest, OnlyValidKeysBecomeCurrent) {
    configureEpisodes();
    EXPECT_TRUE(Realms::isRegular());
    Realms::updateCurrentRealm("EE1");
    // The refused key leaves EE1 current, which the fallback further down relies on.
    EXPECT_THROW(Realms::updateCurrentRealm("EE2"), Error);
    EXPECT_TRUE(Realms::isExtraEpisode());

    Realms::updateBackgroundRealm("Hunt");
    EXPECT_EQ(context().flags().effectiveRealm(), "Hunt");
    // Lobby is no episode, yet it is accepted without a throw: it ends the background realm, and
    // the effective realm falls back to EE1.
    Realms::updateBackgroundRealm("Lobby");
    EXPECT_EQ(context().flags().effectiveRealm(), "EE1");
    Realms::updateBackgroundRealm("Hunt");
    EXPECT_THROW(Realms::updateBackgroundRealm(""), Error);
    EXPECT_EQ(context().flags().realmBackground, "");
    EXPECT_NO_THROW(Realms::updateBackgroundRealm(std::nullopt));
}

} // namespace
} // namespace skyrowan
