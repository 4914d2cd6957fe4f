#include "game/board/HelperTargets.h"

#include "engine/core/Json.h"
#include "engine/time/Chance.h"
#include "game/board/Cell.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

#include <gmock/gmock.h>

#include <deque>
#include <set>

namespace skyrowan {
namespace {

using T = HelperTargets;
using testing::Each;
using testing::Field;
using testing::SizeIs;

/// A square of plain balls of colours 1 to 4, on cells that all take chips, with what a test puts on them.
class Board {
public:
    explicit Board(int size) : balls(size), blockers(size), glasses(size), markers(size), cells(size) {
        for (const GridPoint cell : balls.points()) {
            put(balls, cell, {.colorId = 1 + (cell.x + 2 * cell.y) % 4, .type = std::string(ChipKinds::SIMPLE)});
            cells.set(cell, &_cells.emplace_back());
        }
    }

    Chip& put(Grid<Chip*>& grid, GridPoint cell, Chip chip) {
        chip.position = cell;
        Chip& held = _held.emplace_back(std::move(chip));
        grid.set(cell, &held);
        return held;
    }
    Chip& net(GridPoint cell) {
        return put(blockers, cell, {.type = std::string(ChipKinds::NET), .typeId = "net", .blocked = true});
    }
    T::Board board() const { return {balls, blockers, glasses, markers, cells, hidden}; }

    Grid<Chip*> balls;
    Grid<Chip*> blockers;
    Grid<Chip*> glasses;
    Grid<Chip*> markers;
    Grid<const Cell*> cells;
    std::vector<GridPoint> hidden;

private:
    std::deque<Chip> _held;
    std::deque<Cell> _cells;
};

/// Targets that always draw the one kind that their weights name; without weights they draw no kind.
T targetsOf(const char* weights, int chargeColour = 1) {
    const Value table = weights ? Json::parse(weights) : Value();
    const std::string kind = table.isMap() ? table.members().keys().front() : std::string();
    return T(table, chargeColour, 4, [kind] { return kind; });
}

std::vector<std::string> types(std::string_view type, int count) {
    return std::vector<std::string>(static_cast<std::size_t>(count), std::string(type));
}

using Cells = std::set<std::pair<int, int>>;

Cells cellsOf(const std::vector<T::Target>& targets) {
    Cells cells;
    for (const T::Target& target : targets) {
        cells.insert({target.cell.x, target.cell.y});
    }
    return cells;
}

TEST(HelperTargetsTest, AChipWithAnAreaLandsWhereItCoversMostOfTheKindAndAnyOtherOnAChipOfTheKind) {
    Chance::seed(3);
    Board field(5);
    for (const GridPoint cell : {GridPoint{0, 0}, GridPoint{2, 0}, GridPoint{0, 2}, GridPoint{2, 2}, GridPoint{4, 4}}) {
        field.net(cell);
    }
    const T targets = targetsOf(R"({"net": 100})");
    // Only the ring about (1, 1) covers four nets; the ball there is aimed at.
    EXPECT_THAT(targets.draw(field.board(), types(ChipKinds::WRAPPED_LIMITED, 1), true, false),
                testing::ElementsAre(T::Target{{1, 1}, BoosterStrikes::BALL}));
    // A chip without an area lands on a net itself, each once; the rest on free balls.
    const auto onNets = targets.draw(field.board(), types(ChipKinds::WRAPPED, 7), true, false);
    ASSERT_THAT(onNets, SizeIs(7));
    EXPECT_THAT(std::vector(onNets.begin(), onNets.begin() + 5), Each(Field(&T::Target::on, BoosterStrikes::BLOCKER)));
    EXPECT_THAT(cellsOf(std::vector(onNets.begin(), onNets.begin() + 5)), SizeIs(5));
    for (std::size_t index = 5; index < onNets.size(); ++index) {
        EXPECT_EQ(onNets[index].on, BoosterStrikes::BALL);
        EXPECT_FALSE(field.blockers[onNets[index].cell]) << "a ball under a net is not free";
    }
    // Without the obstacles asked for, the kind is looked for among the balls, where no ball has it.
    EXPECT_THAT(targets.draw(field.board(), types(ChipKinds::WRAPPED, 2), false, false),
                Each(Field(&T::Target::on, BoosterStrikes::BALL)));
}

TEST(HelperTargetsTest, NoChipIsAimedAtTwiceAndTheDrawsStopWhenTheBoardHasNoneLeft) {
    Chance::seed(5);
    Board field(4);
    field.net({0, 0});
    // A blocker on two cells is one chip.
    Chip& dish = field.put(field.blockers, {3, 3}, {.type = std::string(ChipKinds::DISH), .typeId = "dish"});
    field.blockers.set({3, 2}, &dish);
    const auto drawn = targetsOf(R"({"dish": 100})").draw(field.board(), types(ChipKinds::WRAPPED, 16), true, false);
    // The dish once, then each of the 13 free balls.
    ASSERT_THAT(drawn, SizeIs(14));
    EXPECT_EQ(drawn.front().on, BoosterStrikes::BLOCKER);
    EXPECT_THAT(cellsOf(std::vector(drawn.begin() + 1, drawn.end())), SizeIs(13));
    EXPECT_FALSE(cellsOf(drawn).contains({0, 0}));
}

TEST(HelperTargetsTest, AColourBombTakesABallOfAColourThatNeitherChargesTheHelperNorWasTaken) {
    Chance::seed(7);
    Board field(4);
    const auto bombs = targetsOf(nullptr, 2).draw(field.board(), types(ChipKinds::BOMB, 4), false, false);
    ASSERT_THAT(bombs, SizeIs(3));
    std::set<int> colours;
    for (const T::Target& bomb : bombs) {
        colours.insert(field.balls[bomb.cell]->colorId);
    }
    EXPECT_EQ(colours, (std::set<int>{1, 3, 4}));
}

TEST(HelperTargetsTest, OnlyPlainBallsWhenAskedAndStripedChipsOfADirectionNeverShareALine) {
    Chance::seed(11);
    Board field(5);
    for (const GridPoint cell : field.balls.points()) {
        if (cell != GridPoint{1, 3} && cell != GridPoint{4, 0}) {
            field.balls[cell]->type = ChipKinds::WRAPPED;
        }
    }
    const T targets = targetsOf(nullptr);
    EXPECT_EQ(cellsOf(targets.draw(field.board(), types(ChipKinds::WRAPPED, 3), false, true)), (Cells{{1, 3}, {4, 0}}));

    const auto across = targets.draw(field.board(), types(ChipKinds::COMB_4X_HORIZONTAL, 6), false, false);
    std::set<int> rows;
    for (const T::Target& target : across) {
        rows.insert(target.cell.y);
    }
    EXPECT_THAT(across, SizeIs(5));
    EXPECT_THAT(rows, SizeIs(5));
}

} // namespace
} // namespace skyrowan
