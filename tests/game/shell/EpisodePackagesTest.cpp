/*
 * Checks extra episodes from the reading of their settings to the use of their packages. The first
 * tests build an `ExtraEpisodeData` from JSON alone. The fixture writes packages to a temporary
 * folder and describes them in `group`. `setUpGroup` then hands them to the helper and waits until
 * it is ready, so files, switches and the group have to be changed before that call.
 */
#include "engine/core/Json.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "foundation/config/MainConfig.h"
#include "game/console/DebugHelper.h"
#include "game/shell/episodes/ExtraEpisodeData.h"
#include "game/shell/episodes/ExtraEpisodesPathHelper.h"
#include "support/FileContents.h"
#include "support/Harness.h"
#include "support/TestConfigs.h"

namespace skyrowan {
namespace {

Ref<ExtraEpisodeData> episodeWith(std::string_view settings) {
    return make<ExtraEpisodeData>(Value::map({{"key", "EE1"}, {"settings", Json::parse(settings)}}));
}

TEST(ExtraEpisodeData, FindsTheNearestStretchOfLevels) {
    // The answer is the first level of a stretch: 30 lies in 20 to 30 and gives 20, while 12 and
    // 31 lie in gaps and give the next start. A lone [10] also takes in 11, the null is passed
    // over, and beyond the last stretch the answer is the largest 32-bit integer.
    const auto episode = episodeWith(R"({"availableLevels": [[20, 30], null, [10], [40, 35]]})");
    const std::pair<int, int> cases[] = {{10, 10}, {11, 10}, {12, 20}, {30, 20}, {31, 40}, {41, 2147483647}};
    for (const auto& [level, nearest] : cases) {
        EXPECT_EQ(episode->getNearestAvailableLevel(level), nearest) << level;
    }
    EXPECT_TRUE(episodeWith(R"({"avaliableLevel": 15})")->isAvailableOnLevel(16));
    // The level named in the settings is itself not enough. The episode opens on the one after it.
    EXPECT_FALSE(episodeWith(R"({"avaliableLevel": 15})")->isAvailableOnLevel(15));
}

TEST(ExtraEpisodeData, BuildsItsIntervals) {
    TestConfigs configs;
    configs.set(Config::GAME_SETTINS_CONFIG, R"({"levelsAmount": 30})");
    static std::string logged;
    logged.clear();
    const Log::Observer observer([](auto message, auto, auto) { logged += message; });
    // With 30 levels and a step of 5, the stretch from 20 starts intervals at 20, 25 and 30 and
    // goes no further, although it is declared up to 40. A stretch that begins at 50 lies past the
    // last level and gives none.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"availableLevels": [[10], [20, 40]], "intervalValue": 5, "maxLevel": 99})", "10-11 20-99 25-99 30-99 "},
        {R"({"availableLevels": [[50, 60]], "intervalValue": 5})", ""},
        {R"({"availableLevels": [[9, 2]], "avaliableLevel": 10, "intervalValue": 25, "maxLevel": 9})",
         "10-9 35-9 60-9 "},
        {R"({"availableLevels": [[10]]})", ""},
    };
    for (const auto& [settings, expected] : cases) {
        const auto episode = episodeWith(settings);
        // Asked for here and again in the loop: the second ask must neither add the intervals
        // twice nor log the failure again.
        episode->availableLevelsMap();
        std::string intervals;
        for (const auto& interval : episode->availableLevelsMap()) {
            intervals += fmt::format("{}-{} ", interval->levelStart, interval->maxLevel);
        }
        EXPECT_EQ(intervals, expected) << settings;
    }
    EXPECT_EQ(logged, "ExtraEpisodeData (EE1) - can't generate availableLevelsMap.");
}

class EpisodePackagesTest : public HarnessTest {
protected:
    EpisodePackagesTest() {
        MainConfig::configs().set("dataPath", dataPath);
        addEpisode("A", true, 1);
        addEpisode("B", true, 2);
        addEpisode("C", false, 3);
    }

    void addEpisode(const std::string& key, bool isEnabled, int number) {
        group.set(key, Value::map({{"episodeRootPath", key + "/"},
                                   {"episodeConfigPath", key + "/{p}.json"},
                                   {"isEnabled", isEnabled}}));
        // Every episode names the same atlas and the same patch file, so the tests can see which
        // one wins when they collide.
        const Value entry = Json::parse(R"({"assetsPath": "assets/", "languages": "texts/",
            "assets": {"atlases": ["shared"]}, "configs": {"displayConfig": ["patch.json"]}})");
        entry.set("settings", Value::map({{"priority", number}}));
        // The "{p}" in the configured path stands for the platform, which is "android" here.
        putContents(folder / key / "android.json", Json::write(Value::map({{key, entry}})));
        // The patch carries the key of its episode, so the merged configuration tells whose patch
        // was applied.
        putContents(folder / key / "assets/patch.json", Json::write(Value::map({{"owner", key}})));
    }

    void setUpGroup() {
        bool isReady = false;
        const auto record = [this](const std::string& key, ExtraEpisodeSettings* settings) {
            handedOver += fmt::format("{}:{} ", key, settings->priority);
        };
        helper->setup(group, callback(record), callback([&] { isReady = true; }));
        // Setting up ends in a later callback, so `handedOver` can be read only after this wait.
        EXPECT_TRUE(waitUntil([&] { return isReady; }, 1));
    }

    TemporaryFolder folder;
    // Built from `folder`, so it has to be declared after it.
    const std::string dataPath = folder.path().string() + "/";
    Value group = Value::map();
    Ref<ExtraEpisodesPathHelper> helper = make<ExtraEpisodesPathHelper>();
    std::string handedOver;
};

TEST_F(EpisodePackagesTest, TheFirstEpisodeWinsPatchesAndTheLastWinsAssets) {
    setUpGroup();
    EXPECT_EQ(handedOver, "A:1 B:2 ");
    EXPECT_EQ(Config::getDisplayConfig("owner").toString(), "A");
    EXPECT_EQ(helper->getAssetsRelativePath("atlases", "shared"), dataPath + "B/assets/");
    // A kind of asset that no package lists gives no path, so the caller can tell it from one that
    // an episode replaces.
    EXPECT_FALSE(helper->getAssetsRelativePath("sounds", "shared"));
    EXPECT_FALSE(helper->getAssetsRelativePath("movies", "shared"));

    // Both packages hold a text file for every language, so the path chosen below depends on the
    // order of the episodes and not on which files exist.
    for (const std::string language : {"en", "de", "fr", "es", "it"}) {
        putContents(folder / "A/texts" / ("localization_" + language + ".xml"), "<object/>");
        putContents(folder / "B/texts" / ("localization_" + language + ".xml"), "<object/>");
    }
    Config::instance().family(Config::GAME_SETTINS_CONFIG).setData(Value::map());
    bool isLocalised = false;
    helper->updateLocalization(callback([&] { isLocalised = true; }));
    EXPECT_TRUE(waitUntil([&] { return isLocalised; }, 1));
    EXPECT_EQ(MainConfig::setting("langPath"), dataPath + "B/texts/");
}

TEST_F(EpisodePackagesTest, DebugSwitchesAddDisabledEpisodesAndTheirDialogFiles) {
    DebugHelper::setEEMode(true);
    DebugHelper::setUseSeparatedGUIConfig(true);
    // The alias takes the place of the key in the name of the dialog list: "dialogsList" and
    // "Carousel" give the entry set below.
    group["C"].set("alias", "Carousel");
    Config::instance().family(Config::POPUPS_CONFIG).setData(Json::parse(R"({"dialogsListCarousel": ["d.json"]})"));
    putContents(folder / "C/assets/d.json", R"({"Invite": {}})");
    setUpGroup();
    EXPECT_EQ(handedOver, "A:1 B:2 C:3 ");
    EXPECT_TRUE(Config::getPopupsConfig("Invite"));
}

TEST_F(EpisodePackagesTest, ALostEpisodeOrGroupDoesNotStopTheStart) {
    std::filesystem::remove(folder / "A/android.json");
    // The helper still reports that it is ready, and the remaining episode is handed over as
    // usual.
    setUpGroup();
    EXPECT_EQ(handedOver, "B:2 ");
    group = {};
    setUpGroup();
    // Setting up without a group also ends normally, and the paths found by the earlier set-up are
    // still there.
    EXPECT_TRUE(helper->getAssetsRelativePath("atlases", "shared"));
}

} // namespace
} // namespace skyrowan
