/*
 * Builds layout blocks from a JSON position config on a portrait stage of 1080 by 1920 and reads
 * sizes, positions and children off them. The fixture's build() puts its config into the shared
 * Config before it looks the key up, so a test can fetch the same descriptions again afterwards.
 * Two tests also make plain blocks without a config.
 */
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/display/Quad.h"
#include "engine/time/Chance.h"
#include "foundation/config/Config.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/layout/LayoutHelper.h"
#include "support/Harness.h"

namespace skyrowan {
namespace {

class LayoutTest : public HarnessTest {
protected:
    LayoutTest() : HarnessTest({.boot = Boot::Nothing, .host = {.width = 1080, .height = 1920}}) {
        DisplayManager::init({});
        step();
    }

    static Ref<LayoutBlock> build(const std::string& config, std::string_view key) {
        Config::instance().family(Config::POSITION_CONFIG).setData(Json::parse(config));
        return LayoutHelper::createScreenRelativeBlock(LayoutHelper::getBlockDescription(key));
    }
};

TEST_F(LayoutTest, TakesTheMostSpecificVariantAndFindsItAgainByTheBlocksKey) {
    const auto block = build(R"({"CommonLayout": {"boss": {"width": 1}, "boss_4x3_portrait": {"width": 1},
        "boss_16x9": {"toMinSide": true, "width": 0.26, "height": 0.305, "y": 0.02, "hAlign": "center",
                      "children": {"face": {"width": 0.5, "height": 1, "x": 0.1}}}}})",
                             "boss");
    // The stage is 9:16, so boss_4x3_portrait does not match and boss_16x9 wins over plain boss.
    // With toMinSide the fractions are of the shorter side, 1080: 0.305 gives 329.4 and 0.02 gives
    // 21.6.
    EXPECT_DOUBLE_EQ(block->skeletonHeight(), 329.4);
    EXPECT_DOUBLE_EQ(block->y(), 21.6);
    LayoutBlock* face = LayoutHelper::getChildBlock(block, "boss_16x9.face");
    ASSERT_TRUE(face);
    // The block is 0.26 * 1080 = 280.8 wide, so the face's left edge is at 28.08; x() also counts
    // half its width of 140.4.
    EXPECT_DOUBLE_EQ(face->x(), 28.08 + 70.2);
    EXPECT_EQ(LayoutHelper::getBlockDescription(face->descriptionKey())->width, 0.5);
    EXPECT_EQ(LayoutHelper::getChildBlock(block, "boss"), block);
    EXPECT_FALSE(LayoutHelper::getBlockDescription("boss.tail"));
}

TEST_F(LayoutTest, ClosesTheRoomOfHiddenBlocks) {
    // Hiding b frees its 10 points and one gap of 5. Shifted left, c moves from 30 to 15; centred,
    // both ends move in by half of that, 7.5; stretched, they stay at 0 and 30.
    const std::tuple<const char*, const char*, double, double> cases[] = {
        {"shift", "left", 0, 15}, {"shift", "center", 7.5, 22.5}, {"stretch", "left", 0, 30}};
    // The row is one point wide, so its children's fractions are points.
    build(R"({"row": {"children": {"a": {"width": 10}, "b": {"width": 10, "x": 15}, "c": {"width": 10, "x": 30}}}})",
          "row");
    for (const auto& [mode, alignment, firstX, lastX] : cases) {
        const auto description = LayoutHelper::getBlockDescription("row");
        description->setAlignChildBlocksMode(mode);
        description->hAlign = alignment;
        const auto row = LayoutHelper::createScreenRelativeBlock(description);
        const double origin = row->getChildBlock(0)->x();
        row->getChildBlock(1)->setVisible(false);
        LayoutHelper::updateBlockDescription(row, description);
        EXPECT_DOUBLE_EQ(row->getChildBlock(0)->x() - origin, firstX) << mode << alignment;
        // Index 9 is past the end and answers with the last child, c.
        EXPECT_DOUBLE_EQ(row->getChildBlock(9)->x() - origin, lastX) << mode << alignment;
    }
}

TEST_F(LayoutTest, FitsAMirroredElementAndRefusesAnUnknownAlignment) {
    const auto block = make<LayoutBlock>(100, 100);
    const auto element = make<Quad>(200, 100);
    element->setScaleX(-1);
    block->addElement(element, true);
    block->alignElement("left", "bottom");
    // The width is the tighter fit, 100 / 200 = 0.5, and the mirroring sign survives. The height
    // becomes 50 too, so the bottom alignment puts y at 50.
    EXPECT_EQ(element->scaleX(), -0.5);
    EXPECT_EQ(element->y(), 50);
    EXPECT_THROW(block->alignElement("middle", "top"), Error);
}

// The game's random source decides the field's chips, so what a screen builds before a level, such as one more figure
// on the map when the player stands in the last episode, must draw nothing from it.
TEST_F(LayoutTest, BuildsBlocksWithoutDrawingFromTheGamesRandomSource) {
    const std::uint64_t before = Chance::draws();
    const auto block = build(R"({"row": {"children": {"a": {"width": 10}, "b": {"width": 10, "x": 15}}}})", "row");
    make<LayoutBlock>(100, 100);
    ASSERT_TRUE(block->getChildBlock(1));
    EXPECT_EQ(Chance::draws(), before);
}

} // namespace
} // namespace skyrowan
