/*
 * Checks rules of the map that need little or no running game: which skin a level gets, how
 * scrolling glides on, when the view configuration is read again, which state a node shows and how
 * children are ordered. Most cases feed small hand-made records to one method and compare the
 * result. The layer test builds a harness, as it depends on the shared Config, and the realm test
 * swaps in a context of its own for one scope.
 */
#include "engine/display/Quad.h"
#include "foundation/config/Config.h"
#include "game/map/LobbyLayersController.h"
#include "game/map/QuadtreeSprite3D.h"
#include "game/map/ScrollAxis.h"
#include "game/map/markers/LevelViewConfig.h"
#include "game/map/markers/NodeInfoLabel.h"
#include "game/map/markers/NodeStates.h"
#include "game/records/map/LevelData.h"
#include "game/records/map/NodeData.h"
#include "game/session/Context.h"
#include "support/Harness.h"

namespace skyrowan {

namespace {

TEST(NodeInfoLabelTest, TakesItsSkinFromTheLevelsType) {
    // The type is a set of bits, and 16 wins over 16384 when both are set. The value -1 has every
    // bit set and still has to give the default, so it cannot be tested bit by bit.
    const std::vector<std::pair<int, std::string>> cases{{-1, "default"}, {0, "optional"},   {1, "default"},
                                                         {16, "boss"},    {16384, "jigsaw"}, {16 | 16384, "boss"}};
    for (const auto& [type, skin] : cases) {
        EXPECT_EQ(NodeInfoLabel::getSkinByLevelType(type), skin) << type;
    }
}

TEST(ScrollAxisTest, GlidesOnlyIfReleasedWhileCatchingUp) {
    const ScrollTuning tuning{10, 2.5, 0.75, 1, 0.5};
    const auto glideAfter = [&](int heldFrames) {
        ScrollAxis axis;
        axis.drag(100);
        // Held steps let the axis catch up with the drag of 100. After 12 of them nothing is left
        // to carry on, while a release with no step in between glides on for about 150.
        for (int frame = 0; frame < heldFrames; ++frame) {
            axis.step(tuning, true);
        }
        axis.release();
        double distance = 0;
        while (axis.isGliding()) {
            distance += axis.step(tuning, false);
        }
        return distance;
    };
    EXPECT_NEAR(glideAfter(0), 150, 2);
    EXPECT_EQ(glideAfter(12), 0);
}

TEST(LevelViewConfigTest, EachGameReadsItsOwnAndReadsItAgainForAnotherRealm) {
    // The configurations are held by reference while addresses are compared. A freed one could
    // otherwise have its address reused, and a newly read configuration would look like the old
    // one.
    const Ref<const LevelViewConfig> games = &LevelViewConfig::ofGame();
    EXPECT_EQ(&LevelViewConfig::ofGame(), games.get());
    {
        const Context::Use apart(std::make_shared<Context>());
        const Ref<const LevelViewConfig> first = &LevelViewConfig::ofGame();
        EXPECT_NE(first.get(), games.get());
        EXPECT_EQ(&LevelViewConfig::ofGame(), first.get());
        // A change of realm within the same context is enough to have the configuration read anew
        // at the next call.
        context().flags().realm = "SE2";
        EXPECT_NE(&LevelViewConfig::ofGame(), first.get());
    }
    // The scope has ended and the first context is in use again, with its own configuration
    // untouched by the other's realm.
    EXPECT_EQ(&LevelViewConfig::ofGame(), games.get());
}

TEST(LevelViewConfigTest, ChoosesTheSkinByTheFirstFlagThatApplies) {
    const auto config = make<LevelViewConfig>();
    const std::string usual = config->collectTaskSkin;
    const std::tuple<int, int, std::string> cases[] = {
        {16, -1, "BossTask"},
        {16 | 2, -1, usual},
        {16 | 1, -1, usual},
        {1, 3, "HelperTask3"},
        {1, 8, usual},
        {4, 3, usual},
        {8192 | 1, 3, "SoftCurrencyTask"},
    };
    // Bit 1 or 2 beats the boss bit 16, while 8192 beats bit 1 even with a valid helper, so
    // precedence does not follow the size of the bits. A helper skin needs bit 1 and a known
    // index: 3 gives one, 8 does not.
    for (const auto& [type, helperIndex, skin] : cases) {
        const auto level = make<LevelData>();
        level->type = type;
        level->helperIndex = helperIndex;
        EXPECT_EQ(config->skinOf(*level), skin) << type;
    }
}

TEST(NodeStatesTest, FollowsTheLevelsOfTheNode) {
    const auto node = make<NodeData>();
    node->type = NodeData::NODE_TYPE_LEVELS;
    node->levels = {1, 2};
    std::vector<Ref<LevelData>> levels{make<LevelData>(), make<LevelData>()};
    levels[0]->id = 1;
    levels[1]->id = 2;
    levels[0]->stars = 1;
    // One level has a star and the other none, so the node is not passed yet. It takes stars on
    // both, with neither current, to reach Passed below.
    EXPECT_EQ(NodeStates::stateOf(*node, levels), NodeState::New);
    levels[1]->isCurrentLevel = true;
    EXPECT_EQ(NodeStates::stateOf(*node, levels), NodeState::Current);
    levels[1]->isCurrentLevel = false;
    levels[1]->stars = 2;
    EXPECT_EQ(NodeStates::stateOf(*node, levels), NodeState::Passed);
}

TEST(LobbyLayersTest, OrdersByLayerAndThenByIndex) {
    Harness game;
    // The layer list has to be in place before the controller is made below.
    Config::instance()
        .family(Config::POSITION_CONFIG)
        .setData(Value::map({{"LobbyLayers", Value::list({"ground", "people"})}}));
    const auto container = make<QuadtreeSprite3D>(Rectangle{0, 0, 100, 100});
    const auto layers = make<LobbyLayersController>(container);
    const auto orderAt = [&](std::string_view layer, int index) {
        const auto child = make<Quad>(10, 10);
        layers->addChildAtLayer(child, layer, index);
        return container->orderIndexOf(child);
    };
    // Layers count from 1 in the order of the list, a thousand apart: people is second, so index 5
    // gives 2005. A negative index gives the layer's base, 1000 for ground, and an unknown layer
    // adds no base.
    EXPECT_EQ(orderAt("people", 5), 2005);
    EXPECT_EQ(orderAt("ground", -1), 1000);
    EXPECT_EQ(orderAt("unknown", 3), 3);
    EXPECT_EQ(orderAt("", 3), std::nullopt);
}

} // namespace

} // namespace skyrowan
