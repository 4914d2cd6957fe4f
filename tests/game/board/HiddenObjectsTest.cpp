#include "game/board/HiddenObjects.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

#include <gmock/gmock.h>

#include <deque>

namespace skyrowan {
namespace {

using testing::ElementsAre;

TEST(HiddenObjectsTest, OnlyTheLastLayerOfSpecialGlassBaresItsCell) {
    EXPECT_TRUE(HiddenObjects::baresItsCell(Chip{.type = std::string(ChipKinds::SPECIAL_GLASS), .charges = 1}));
    EXPECT_FALSE(HiddenObjects::baresItsCell(Chip{.type = std::string(ChipKinds::SPECIAL_GLASS), .charges = 2}));
    EXPECT_FALSE(HiddenObjects::baresItsCell(Chip{.type = std::string(ChipKinds::GLASS), .charges = 1}));
}

TEST(HiddenObjectsTest, AnObjectIsUncoveredWhenTheGlassOfItsLastCoveredCellGoes) {
    Grid<Chip*> glasses(3);
    std::deque<Chip> held;
    for (const GridPoint cell : {GridPoint{0, 0}, {1, 0}, {2, 0}}) {
        const auto type = cell.x == 2 ? ChipKinds::GLASS : ChipKinds::SPECIAL_GLASS;
        glasses.set(cell, &held.emplace_back(Chip{.position = cell, .type = std::string(type)}));
    }
    std::vector<GridPoint> covered = {{0, 0}, {1, 0}, {2, 0}, {0, 1}};
    HiddenObjects::forgetBare(covered, glasses);
    EXPECT_THAT(covered, ElementsAre(GridPoint{0, 0}, GridPoint{1, 0})) << "plain glass and no glass hide nothing";

    EXPECT_FALSE(HiddenObjects::uncovers(covered, {2, 2})) << "glass elsewhere";
    EXPECT_FALSE(HiddenObjects::uncovers(covered, {1, 0}));
    EXPECT_TRUE(HiddenObjects::uncovers(covered, {0, 0}));
    EXPECT_TRUE(covered.empty());
}

} // namespace
} // namespace skyrowan
