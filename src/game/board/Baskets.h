#pragma once

#include "game/board/Blockers.h"

#include <optional>

namespace skyrowan {

struct Chip;
class Timeline;

/// How a basket fills and empties, read on its record: the state that a feeding or an idle move leaves, what a change
/// of state tells the goals, its count of idle moves, after which it shakes as a warning and then empties by one state,
/// and how a full one goes. The basket's view shows the change and puts the basket of the next state in its place as it
/// is told (`Hands`, `FullHands`).
class Baskets {
public:
    /// What the board asks of whoever shows a basket as it changes state, in that order.
    class Hands {
    public:
        virtual ~Hands() = default;
        /// Makes the basket of the state and hands it the view, and shows and sounds the change.
        virtual void showChange(int state, bool fill) = 0;
        /// The field's copy of it flies to its goal, where a goal still counts it.
        virtual void handToGoals() = 0;
        /// The basket of the new state takes its cell, and is hit at once where it is full.
        virtual void putNext(bool hit) = 0;
    };

    /// What the board asks of whoever shows a basket as it counts an idle move.
    class IdleHands : public Hands {
    public:
        /// It stands in the grid, on its own cell.
        virtual bool checkBlow() const = 0;
        /// Its warning that it is about to empty.
        virtual void shake() = 0;
    };

    /// What the level's baskets share: a move was spent since they last counted one, or since one was fed.
    struct SpentMove {
        bool spent = false;
    };

    /// What the board asks of whoever shows a full basket as it goes: it holds the field while its burst shows.
    class FullHands : public Blockers::HeldHands {
    public:
        /// The sound of a basket filled, for one that counts for no goal.
        virtual void playSoundFill() = 0;
    };

    static constexpr int EMPTY = 1;
    static constexpr int FULL = 4;
    /// An idle move is counted that long after the move ends, on the field's clock.
    static constexpr double SECONDS_TO_COUNT = 0.1;

    /// What a basket does at an idle move.
    enum class Idle { NOTHING, SHAKE, EMPTY };

    /// The idle moves of one basket; each state's basket counts afresh.
    struct IdleMoves {
        /// Idle moves before the warning, from the level; none counts at 0.
        int interval = 0;
        /// Those left; it shakes at 0 and empties below.
        int left = 0;

        explicit IdleMoves(int moves = 0) : interval(moves), left(moves) {}
    };

    Baskets() = delete;

    /// The level's spent move, which its session holds.
    static SpentMove& ofLevel();

    /// The state after a feeding, or after an idle move empties it; none for an empty basket, which empties no
    /// further.
    static std::optional<int> next(int state, bool fill);
    /// Counts an idle move.
    static Idle countIdle(IdleMoves& moves);
    /// The basket of that state is fed, or empties at an idle move: unless it can go no further, it changes to the
    /// next state, tells `BLOCKER_BLOWED_TASK` as its copy sets off, and `BLOCKER_BLOWED` once the next stands in its
    /// place, which is hit at once where it is full.
    static void change(const Chip& basket, int state, bool fill, Hands& hands);
    /// A move has ended: where one was spent, the basket of that state counts an idle move `SECONDS_TO_COUNT` later on
    /// the board's timeline, which takes the spent move, unless by then it has been destroyed or stands no longer on
    /// its cell; the count shakes it, or empties it by one state (`change`). The hands and the idle moves must stand
    /// until then, as a timeline that keeps its calls' receiver keeps them.
    static void afterMove(const Chip& basket, int state, IdleMoves& idle, Timeline& timeline, IdleHands& hands);
    /// A full basket that stands on its cell is hit: one that has blown takes nothing. It holds the field while its
    /// burst shows and then, unless it was destroyed meanwhile, lets it go and blows. The hands must stand until then,
    /// as a timeline that keeps its calls' receiver keeps them.
    static void blowFull(Chip& basket, Timeline& timeline, FullHands& hands);
};

} // namespace skyrowan
