#include "engine/core/Json.h"
#include "engine/host/Files.h"
#include "support/Harness.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <set>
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

// A phone shows 250 of the map's 384 units across and about 440 up. Every island has a layer of drifting things
// (petals, flakes, glows, twinkles, feathers, gulls, fireflies, embers, sprinkles, leaves or spindrift), since no
// particles cover the whole map: wherever the player stands, one of them lies across the middle of the screen, within
// a screen's half and a layer's half of the marker. From the thirteenth island on it is the landscape's own, and no
// island carries another landscape's.
TEST_F(ShippedRoad, EveryLevelHasALayerInSightAndFromTheThirteenthIslandOnItsLandscapesOwn) {
    constexpr int FIRST_GENERATED = 13;
    constexpr double MIDDLE = 192;
    constexpr double ACROSS = 70;
    constexpr double HALF_SCREEN = 220;
    // A layer stands on its bottom and is 180 units high at the map's scale.
    constexpr double HALF_LAYER = 90;
    // The landscapes by their first islands, three islands each.
    const std::map<int, std::string> ownLayer{{13, "MapBlossoms"},  {16, "MapSnowflakes"}, {19, "MapMotes"},
                                              {22, "MapSparkles"},  {25, "MapFeathers"},   {28, "MapGulls"},
                                              {31, "MapFireflies"}, {34, "MapEmbers"},     {37, "MapSprinkles"},
                                              {40, "MapLeaves"},    {43, "MapSpindrift"}};
    std::set<std::string> layers;
    for (const auto& [first, layer] : ownLayer) {
        layers.insert(layer);
    }
    const auto ownOf = [&ownLayer](int episode) { return std::prev(ownLayer.upper_bound(episode))->second; };
    const Value& decorations = positions["MapAnimationsLobby"];
    for (const auto& [key, island] : decorations.members()) {
        if (!key.starts_with("episode_")) {
            continue;
        }
        const int episode = std::stoi(key.substr(std::string("episode_").size()));
        for (const auto& [name, decoration] : island.members()) {
            const std::string layer = decoration["configName"].toString();
            if (episode >= FIRST_GENERATED && layers.contains(layer)) {
                EXPECT_EQ(layer, ownOf(episode)) << name << " of island " << episode << " is another landscape's";
            }
        }
    }
    const auto inSight = [&](int episode, const std::string& layer) {
        return episode >= FIRST_GENERATED ? layer == ownOf(episode) : layers.contains(layer);
    };
    int checked = 0;
    for (const auto& [key, marker] : positions["LevelsLobby"].members()) {
        const int id = std::stoi(key.substr(2));
        const int episode = levels[id]["e"].toInt();
        double nearest = std::numeric_limits<double>::infinity();
        for (const auto& [name, decoration] : decorations["episode_" + std::to_string(episode)].members()) {
            if (inSight(episode, decoration["configName"].toString()) &&
                std::abs(decoration["x"].toNumber() - MIDDLE) <= ACROSS) {
                nearest = std::min(nearest, std::abs(decoration["y"].toNumber() - HALF_LAYER - marker["y"].toNumber()));
            }
        }
        EXPECT_LE(nearest, HALF_SCREEN + HALF_LAYER) << "level " << id << " of island " << episode;
        ++checked;
    }
    EXPECT_GT(checked, 1000);
}

} // namespace
} // namespace skyrowan
