/*
 * Checks how striking glass uncovers an object hidden under several cells. The tests go from the
 * single cell up: which glass bares a cell, how a list of covered cells shrinks until it is empty,
 * and what bare() then sets off. The last test shares one string log between the bus listener and
 * the view's hands, so the order of calls across both can be compared.
 */
#include "game/board/HiddenObjects.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"

#include <gmock/gmock.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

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
    // A deque keeps its elements in place as it grows at the end, so the pointers put in the grid
    // stay valid; a growing vector could move the chips.
    std::deque<Chip> held;
    for (const GridPoint cell : {GridPoint{0, 0}, {1, 0}, {2, 0}}) {
        const auto type = cell.x == 2 ? ChipKinds::GLASS : ChipKinds::SPECIAL_GLASS;
        glasses.set(cell, &held.emplace_back(Chip{.position = cell, .type = std::string(type)}));
    }
    std::vector<GridPoint> covered = {{0, 0}, {1, 0}, {2, 0}, {0, 1}};
    HiddenObjects::forgetBare(covered, glasses);
    EXPECT_THAT(covered, ElementsAre(GridPoint{0, 0}, GridPoint{1, 0})) << "plain glass and no glass hide nothing";

    EXPECT_FALSE(HiddenObjects::uncovers(covered, {2, 2})) << "glass elsewhere";
    // (1, 0) leaves the list here although the answer is false, since (0, 0) still remains; that
    // is why the next call empties the list and answers true.
    EXPECT_FALSE(HiddenObjects::uncovers(covered, {1, 0}));
    EXPECT_TRUE(HiddenObjects::uncovers(covered, {0, 0}));
    EXPECT_TRUE(covered.empty());
}

/// Notes what the board asks of a hidden object's view, and what the bus tells the goals, in one order.
class Uncovered final : public HiddenObjects::Hands {
public:
    explicit Uncovered(std::vector<std::string>& log) : _log(log) {}
    void flyToGoal() override { _log.push_back("flies"); }
    void takeOff() override { _log.push_back("goes"); }

private:
    std::vector<std::string>& _log;
};

TEST(HiddenObjectsTest, AnUncoveredObjectIsToldToItsGoalFliesThereAndGoes_OnceAndOnlyAsItsLastCellIsBared) {
    const auto game = std::make_shared<Context>();
    const Context::Use use{game};
    std::vector<std::string> log;
    context().bus().addEventListener(GameEvents::BLOCKER_BLOWED_TASK, callback([&log](const Value& data) {
                                         log.push_back("goal " + data["type"].toString());
                                     }));
    Uncovered hands{log};
    Chip object{.type = std::string(ChipKinds::SPECIAL_ROOT)};
    std::vector<GridPoint> covered = {{0, 0}, {1, 0}};
    HiddenObjects::bare(object, covered, {0, 0}, hands);
    EXPECT_TRUE(log.empty());
    // The first call cut the list down to (1, 0), so this one empties it and sets off the whole
    // sequence.
    HiddenObjects::bare(object, covered, {1, 0}, hands);
    EXPECT_THAT(log, ElementsAre("goal " + object.type, "flies", "goes"));
    // One that has gone hears of no glass.
    object.destroyed = true;
    log.clear();
    // The struck cell is listed again, as the last one, so only the destroyed flag can keep the
    // log empty.
    covered = {{2, 2}};
    HiddenObjects::bare(object, covered, {2, 2}, hands);
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace skyrowan
