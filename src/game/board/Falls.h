#pragma once

#include "game/board/Fall.h"
#include "game/board/FallTiming.h"
#include "game/board/Gravity.h"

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
    };

    /// The clock that the board's time runs on.
    class Timeline {
    public:
        /// Positive; 0 names none.
        using CallId = int;

        virtual ~Timeline() = default;
        virtual double now() const = 0;
        /// Calls once that many seconds have gone by, of which `passed` already have.
        virtual CallId after(double seconds, std::function<void()> call, double passed = 0) = 0;
        virtual void cancel(CallId call) = 0;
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

    void setTiming(FallTiming timing, int columns);
    const FallTiming& timing() const { return _timing; }

    /// The fall of that chip from its cell; none where it cannot move. A chip just spawned comes into `spawnedInto`
    /// first, the cell below its spawn point, and falls on from there. A blocked crawler stays where it is. The fall
    /// waits behind those that its landing column has set off in this pass.
    std::optional<Fall> plan(const Chip& chip, std::uint64_t id, std::optional<GridPoint> spawnedInto = {}) const;
    /// Sets the planned fall off after its wait, and lands it when its steps' time is up.
    void start(Fall fall);

    /// No column has set off a fall in this pass yet.
    void newPass();
    /// The pass has set off one more fall from that column.
    void setOffFrom(int column);
    /// A spawned chip set off in that column: the next waits for nobody.
    void restartColumn(int column);
    /// The board has come to rest: a chip may go through every portal again.
    void rest() { _entered.clear(); }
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
    /// How many falls each column has set off in this pass.
    std::vector<int> _lastOrders;
    /// The chip and the column and row of each portal's entrance that it has gone through since the last rest.
    std::set<std::tuple<std::uint64_t, int, int>> _entered;
};

} // namespace skyrowan
