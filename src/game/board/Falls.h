#pragma once

#include "game/board/Fall.h"
#include "game/board/FallTiming.h"
#include "game/board/Gravity.h"
#include "game/board/Timeline.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace skyrowan {

/// The falls in flight: each is planned on the records as one `Fall`, sets off after its wait and goes on step by
/// step on the board's timeline, and lands when its steps' time is up; whoever shows the board is told at each turn
/// and decides nothing.
class Falls {
public:
    /// What the falls read of the board, and the cells' records that they mark as chips pass.
    class Board : public Gravity::Board {
    public:
        using Gravity::Board::Board;

        virtual Cell& cellRecord(GridPoint point) = 0;
        /// The id of the chip on the cell; 0 for none.
        virtual std::uint64_t ballId(GridPoint point) const = 0;
    };

    /// Who is told of the falls.
    class Listener {
    public:
        virtual ~Listener() = default;
        /// The fall sets off now: its chip counts as moving.
        virtual void fallBegins(const Fall& fall) = 0;
        /// The chip goes into the cell of that step, which takes the step's time from now, less `late`, which the
        /// step before ran into this one's time.
        virtual void stepBegins(const Fall& fall, std::size_t step, double late) = 0;
        /// The first step is under way.
        virtual void fallUnderWay(const Fall& fall) = 0;
        /// The chip stands on its landing cell, which no longer waits for it.
        virtual void landed(const Fall& fall) = 0;
        /// A little after each step begins, when the cell that it left may take a spawned chip.
        virtual void recheck() = 0;
    };

    /// After each step begins, when the cells are looked at again.
    static constexpr double RECHECK_DELAY = 0.02;

    Falls(Board& board, Timeline& timeline, Listener& listener)
        : _board(board), _timeline(timeline), _listener(listener) {}

    /// The board has that many columns and rows.
    void setTiming(FallTiming timing, int size);
    const FallTiming& timing() const { return _timing; }

    /// The fall of that chip from its cell; none where it cannot move. A chip just spawned comes into `spawnedInto`
    /// first, the cell below its spawn point, and falls on from there. A blocked crawler stays where it is. The fall
    /// waits behind those that its landing column has set off in this pass.
    std::optional<Fall> plan(const Chip& chip, std::uint64_t id, std::optional<GridPoint> spawnedInto = {}) const;
    /// Sets the planned fall off after its wait, and lands it when its steps' time is up.
    void start(Fall fall);
    /// A pass over the board: plans the fall of every chip that can move, from the bottom row up and from left to
    /// right within a row, and hands each to `setOff`, which moves the chip to its landing cell in the grid, so that
    /// the chips above see the cells below them free. A whole column sets off in one pass, each fall a little after
    /// the one before it. A pass that finds the same chips on the same cells as an earlier one since the last rest
    /// would only take them round the same way again, through portals that drain into each other, and moves nothing.
    void pass(const std::function<void(Fall)>& setOff);

    /// A spawned chip set off in that column: the next waits for nobody.
    void restartColumn(int column);
    /// The board has come to rest: a chip may go through every portal again, and take any way round.
    void rest();
    /// Stops every fall in flight, which never lands, and gives their chips' ids.
    std::vector<std::uint64_t> stop();

private:
    struct Flight {
        Fall fall;
        std::size_t stepsTaken = 0;
        /// On the timeline, when the step under way ends.
        double stepEndsAt = 0;
        Timeline::CallId nextStep = 0;
    };

    /// Which chip stands on each cell, by id.
    std::vector<std::uint64_t> standings() const;
    void setOff(std::uint64_t chip);
    /// The next step starts where the one before ended, within the frame that it ended in, so that a fall of n cells
    /// takes n steps and not a frame more for each.
    void takeStep(std::uint64_t chip);
    void land(std::uint64_t chip);

    Board& _board;
    Timeline& _timeline;
    Listener& _listener;
    FallTiming _timing;
    /// By the chip's id.
    std::map<std::uint64_t, Flight> _flights;
    int _size = 0;
    /// How many falls each column has set off in this pass.
    std::vector<int> _lastOrders;
    /// What each pass since the last rest found standing.
    std::set<std::vector<std::uint64_t>> _passesSinceRest;
    /// The chip and the column and row of each portal's entrance that it has gone through since the last rest.
    std::set<std::tuple<std::uint64_t, int, int>> _entered;
};

} // namespace skyrowan
