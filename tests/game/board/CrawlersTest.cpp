#include "game/board/Crawlers.h"
#include "game/board/Cell.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/OrderedCalls.h"
#include "game/board/Walls.h"
#include "game/records/levelfiles/StaticBorderID.h"

#include <gmock/gmock.h>

#include <deque>
#include <fmt/format.h>
#include <map>

namespace skyrowan {
namespace {

/// A column of records from the top down: "c" a crawler, "o" a ball, "H" a hole, "B" a blocker, "." a free cell.
class Column {
public:
    explicit Column(std::string_view rows) : _size(static_cast<int>(rows.size())) {
        for (int row = 0; row < _size; ++row) {
            const GridPoint cell{0, row};
            _cells.set(cell, &_held.emplace_back(Cell{.position = cell}));
            switch (rows[static_cast<std::size_t>(_size - 1 - row)]) {
            case 'c':
                _balls.set(cell, &chip(ChipKinds::GINGERMAN, cell));
                break;
            case 'o':
                _balls.set(cell, &chip(ChipKinds::SIMPLE, cell));
                break;
            case 'H':
                _blockers.set(cell, &chip(ChipKinds::WHOLE, cell));
                break;
            case 'B':
                _blockers.set(cell, &chip(ChipKinds::WRAPPER, cell));
                break;
            default:
                break;
            }
        }
    }

    Gravity::Grids board(const Walls* walls = nullptr) const { return {_cells, _balls, _blockers, _markers, walls}; }
    Chip& ball(int row) { return *const_cast<Chip*>(_balls[{0, row}]); }
    Cell& cell(int row) { return *const_cast<Cell*>(_cells[{0, row}]); }
    int size() const { return _size; }

private:
    Chip& chip(std::string_view type, GridPoint cell) {
        return _chips.emplace_back(Chip{.position = cell, .type = std::string(type)});
    }

    int _size;
    std::deque<Cell> _held;
    std::deque<Chip> _chips;
    Grid<const Cell*> _cells{_size};
    Grid<const Chip*> _balls{_size};
    Grid<const Chip*> _blockers{_size};
    Grid<bool> _markers{_size};
};

TEST(CrawlersTest, ACrawlerTakesTheChipBelowItPastHolesAndNothingElse) {
    const struct {
        std::string_view column;
        std::optional<int> chip;
    } cases[] = {
        {"co...", 3},
        {"cHHo.", 1},
        // A blocker, another crawler or an empty cell below it leaves it no chip to change places with.
        {"cBo..", std::nullopt},
        {"cc...", std::nullopt},
        {"c.o..", std::nullopt},
        {"....c", std::nullopt},
    };
    for (const auto& [rows, chip] : cases) {
        SCOPED_TRACE(rows);
        const Column column(rows);
        const GridPoint crawler{0, static_cast<int>(rows.size() - 1 - rows.find('c'))};
        const auto below = Crawlers::chipBelow(column.board(), crawler, column.size());
        EXPECT_EQ(below, chip ? std::optional<GridPoint>(GridPoint{0, *chip}) : std::nullopt);
    }
    // A chip that is moving, being swapped or blown stays where it is.
    Column column("co...");
    column.ball(3).isSwapped = true;
    EXPECT_FALSE(Crawlers::chipBelow(column.board(), {0, 4}, column.size()));
}

TEST(CrawlersTest, WithNoChipBelowACrawlerWalksDownToTheFirstFreeCell) {
    EXPECT_EQ(Crawlers::walkDown(Column("cH...").board(), {0, 4}), (GridPoint{0, 2}));
    EXPECT_EQ(Crawlers::walkDown(Column("c.B..").board(), {0, 4}), (GridPoint{0, 3}));
    // A blocker or another crawler in the way before a free cell keeps it where it is.
    EXPECT_FALSE(Crawlers::walkDown(Column("cB...").board(), {0, 4}));
    EXPECT_FALSE(Crawlers::walkDown(Column("..cc.").board(), {0, 2}));
    // Below a crawler on the bottom row, or above holes alone, there is nowhere to go: it leaves the board.
    EXPECT_TRUE(Crawlers::isAboveOnlyGaps(Column("..cHH").board(), {0, 2}));
    EXPECT_FALSE(Crawlers::isAboveOnlyGaps(Column("..cHo").board(), {0, 2}));
    EXPECT_TRUE(Crawlers::isAboveOnlyGaps(Column("....c").board(), {0, 0}));
}

TEST(CrawlersTest, ADrawnPortalTakesACrawlerDownToItsExitAndAWallHoldsIt) {
    Column column("c..o.");
    column.cell(4).teleportIn = Cell::PortalEnd{.other = {0, 1}};
    // Its chip to change places with is the one at the exit, and not the one below it.
    EXPECT_EQ(Crawlers::chipBelow(column.board(), {0, 4}, column.size()), (GridPoint{0, 1}));
    EXPECT_EQ(Crawlers::nextCellDown(column.board(), {0, 4}), (GridPoint{0, 1}));
    column.cell(4).teleportIn = Cell::PortalEnd{.other = {0, 1}, .drawn = false};
    EXPECT_EQ(Crawlers::nextCellDown(column.board(), {0, 4}), (GridPoint{0, 3}));
    EXPECT_FALSE(Crawlers::nextCellDown(column.board(), {0, 0}));

    Walls walls(column.size());
    EXPECT_FALSE(Crawlers::isWallBetween(column.board(&walls), {0, 4}, {0, 3}));
    walls.set({0, 4}, StaticBorderID::DOWN);
    walls.set({0, 3}, StaticBorderID::UP);
    EXPECT_TRUE(Crawlers::isWallBetween(column.board(&walls), {0, 4}, {0, 3}));
    EXPECT_FALSE(Crawlers::isWallBetween(column.board(), {0, 4}, {0, 3}));
}

TEST(CrawlersTest, AStepIsASwapWithTheChipBelowOrElseAWalkAndAWallHoldsEither) {
    using Swap = Crawlers::Swap;
    using Walk = Crawlers::Walk;
    const GridPoint top{0, 4};
    Walls walls(5);
    walls.set(top, StaticBorderID::DOWN);
    walls.set({0, 3}, StaticBorderID::UP);

    EXPECT_EQ(Crawlers::swapOf(Column("co...").board(), top, 5), (Swap{Swap::PLAIN, {0, 3}}));
    EXPECT_EQ(Crawlers::swapOf(Column("co...").board(&walls), top, 5), (Swap{Swap::HELD_BY_WALL, {0, 3}}));
    Column portal("c..o.");
    portal.cell(4).teleportIn = Cell::PortalEnd{.other = {0, 1}};
    EXPECT_EQ(Crawlers::swapOf(portal.board(), top, 5), (Swap{Swap::THROUGH_PORTAL, {0, 1}}));
    EXPECT_FALSE(Crawlers::swapOf(Column("c....").board(), top, 5));

    EXPECT_EQ(Crawlers::walkOf(Column("c....").board(), top).kind, Walk::DOWN);
    EXPECT_EQ(Crawlers::walkOf(Column("c....").board(&walls), top).kind, Walk::HELD_BY_WALL);
    Column exit("c....");
    exit.cell(4).teleportIn = Cell::PortalEnd{.other = {0, 1}};
    EXPECT_EQ(Crawlers::walkOf(exit.board(), top), (Walk{Walk::THROUGH_PORTAL, {0, 1}}));
    // An exit that a blocker holds, or a portal that is not drawn, leaves it to walk down its column.
    Column covered("c...B");
    covered.cell(4).teleportIn = Cell::PortalEnd{.other = {0, 0}};
    EXPECT_EQ(Crawlers::walkOf(covered.board(), top).kind, Walk::DOWN);
    exit.cell(4).teleportIn = Cell::PortalEnd{.other = {0, 1}, .drawn = false};
    EXPECT_EQ(Crawlers::walkOf(exit.board(), top).kind, Walk::DOWN);
}

/// Writes down what it is told, with the time.
class Told : public Crawlers::Stage {
public:
    explicit Told(const Timeline& timeline) : _timeline(timeline) {}

    void setOff(const Crawlers::Step&) override { note("setOff"); }
    void pass(const Crawlers::Step&) override { note("pass"); }
    void exchange(GridPoint crawler, GridPoint other) override {
        note(fmt::format("exchange {},{} {},{}", crawler.x, crawler.y, other.x, other.y));
    }
    void changedPlaces(const Crawlers::Step&) override { note("changedPlaces"); }
    void move(GridPoint to) override { note(fmt::format("move {},{}", to.x, to.y)); }
    void arrive(const Crawlers::Step&) override { note("arrive"); }

    std::vector<std::string> heard;

private:
    void note(const std::string& what) { heard.push_back(fmt::format("{} at {:.2f}", what, _timeline.now())); }

    const Timeline& _timeline;
};

TEST(CrawlersTest, TheBoardCarriesAStepOutAtItsTimesAndMovesTheRecordsBeforeTheViewsShowTheNewPlaces) {
    using Step = Crawlers::Step;
    const struct {
        Step::Kind kind;
        std::vector<std::string> heard;
    } CASES[] = {
        {Step::SWAP, {"setOff at 0.00", "exchange 0,4 0,3 at 0.00", "changedPlaces at 0.00"}},
        {Step::SWAP_THROUGH_PORTAL,
         {"setOff at 0.00", "pass at 0.10", "exchange 0,4 0,3 at 0.10", "changedPlaces at 0.10", "arrive at 0.20"}},
        {Step::WALK, {"setOff at 0.00", "move 0,3 at 0.40", "arrive at 0.40"}},
        {Step::WALK_THROUGH_PORTAL, {"setOff at 0.00", "pass at 0.10", "move 0,3 at 0.20", "arrive at 0.20"}},
    };
    for (const auto& [kind, heard] : CASES) {
        SCOPED_TRACE(kind);
        OrderedCalls timeline;
        Told stage(timeline);
        Crawlers::carryOut({kind, {0, 4}, {0, 3}, 0.4}, timeline, stage);
        timeline.run();
        EXPECT_EQ(stage.heard, heard);
    }
}

TEST(CrawlersTest, ACrawlerThatAWallHoldsHasItsTurnAnsweredOnceItsStayIsUpOnTheClockItIsGiven) {
    OrderedCalls mainClock;
    std::vector<double> answered;
    Crawlers::stayForWall(mainClock, [&] { answered.push_back(mainClock.now()); });
    // Nothing is answered within the call, while the crawlers after it in the turn have still to begin their steps.
    EXPECT_TRUE(answered.empty());
    mainClock.run();
    EXPECT_EQ(answered, std::vector{Crawlers::WALL_STAY_SECONDS});
    EXPECT_EQ(Crawlers::WALL_STAY_SECONDS, 0.05);
}

} // namespace
} // namespace skyrowan
