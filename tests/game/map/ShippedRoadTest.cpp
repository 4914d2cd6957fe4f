#include "engine/core/Json.h"
#include "engine/host/Files.h"
#include "support/Harness.h"

#include <map>
#include <string>

namespace skyrowan {
namespace {

/// The main map's campaign as the package ships it: its levels, its episodes' last levels and its road.
class ShippedRoad : public HarnessTest {
protected:
    ShippedRoad() : HarnessTest({.boot = Boot::Nothing}) {}

    void SetUp() override {
        settings = read("configs/android/gameConfigs/gameSettingsConfig.json");
        positions = read("configs/android/gameConfigs/positionConfig.json");
        const Value campaign = read("levels/android/levels.json");
        for (const Value& level : campaign.items()) {
            levels.emplace(level["id"].toInt(), level);
        }
        for (const auto& [episode, nodes] : positions["NodesLobby"].members()) {
            for (const Value& node : nodes.items()) {
                for (const Value& level : node["levels"].items()) {
                    nodeOf.emplace(level.toInt(), node);
                }
            }
        }
    }

    Value read(const std::string& path) { return Json::parse(host().files().read(path).value()); }

    bool hasMarker(int level) const { return positions["LevelsLobby"].has("id" + std::to_string(level)); }

    /// A level that the map must show where the player sees it: a marker of its own, or the last of its node.
    bool standsOnItsOwn(int level) const {
        if (hasMarker(level)) {
            return true;
        }
        const auto found = nodeOf.find(level);
        return found != nodeOf.end() && found->second["levels"][found->second["levels"].size() - 1].toInt() == level;
    }

    Value settings;
    Value positions;
    std::map<int, Value> levels;
    std::map<int, Value> nodeOf;
};

TEST_F(ShippedRoad, EveryLevelBelongsToTheEpisodeThatEpisodeLevelsGivesItAndTheLastLevelsAgree) {
    const Value& ends = settings["episodeLevels"];
    ASSERT_GT(ends.size(), 0u);
    const int last = ends[ends.size() - 1].toInt();
    EXPECT_EQ(settings["levelsAmount"].toInt(), last);
    ASSERT_EQ(levels.size(), static_cast<std::size_t>(last));
    EXPECT_EQ(levels.begin()->first, 1);
    EXPECT_EQ(levels.rbegin()->first, last) << "the ids run from 1 without gaps";
    int first = 1;
    for (std::size_t episode = 0; episode < ends.size(); ++episode) {
        const int end = ends[episode].toInt();
        EXPECT_LT(first, end) << "episode " << episode + 1;
        for (int id = first; id <= end; ++id) {
            EXPECT_EQ(levels[id]["e"].toInt(), static_cast<int>(episode + 1)) << "level " << id;
        }
        first = end + 1;
    }
}

TEST_F(ShippedRoad, EveryLevelIsOnTheRoadOnceAndEachEpisodesEndAndEachComicStandsOnItsOwn) {
    for (const auto& [id, level] : levels) {
        EXPECT_NE(hasMarker(id), nodeOf.contains(id)) << "level " << id << ": a marker or a node's, and not both";
    }
    for (const Value& end : settings["episodeLevels"].items()) {
        EXPECT_TRUE(standsOnItsOwn(end.toInt())) << "the episode's end, level " << end.toInt();
    }
    for (const auto& [key, comic] : settings["comix"].members()) {
        if (key != "0") {
            EXPECT_TRUE(standsOnItsOwn(std::stoi(key))) << "the comic after level " << key;
        }
    }
}

} // namespace
} // namespace skyrowan
