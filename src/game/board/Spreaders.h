#pragma once

#include "game/records/levelfiles/Grid.h"

#include <functional>
#include <optional>
#include <vector>

namespace skyrowan {

struct Chip;

/// How the spreading blockers grow, counted on a plain record: after a spent move each spreader in turn offers the
/// cell that it would grow onto, and once all have had their turn one of the cells offered grows a new spreader,
/// unless one of them was destroyed in the move. A hit destroys one, and is decided on its record. The spreaders'
/// views show the growth and the going.
class Spreaders {
public:
    /// What the board asks of whoever shows a spreader that a hit destroys, in that order.
    class Hands {
    public:
        virtual ~Hands() = default;
        /// Its own blow: to the goals and off the board.
        virtual void go() = 0;
        /// Its going's picture and sound.
        virtual void animateRemove() = 0;
    };

    /// One pass of the spreaders after a spent move.
    struct Pass {
        /// A spreader was destroyed, or a booster took one: none offers a cell in this pass.
        bool removed = false;
        /// One has grown already, and none offers a cell until the pass ends.
        bool grown = false;
        /// The spreaders on the board, and those that have had their turn in this pass.
        int count = 0;
        int checked = 0;
        /// The cells offered, which a pass that grew nothing carries over.
        std::vector<GridPoint> pool;
    };

    /// Whether the cell may still be grown onto.
    using CanOvergrow = std::function<bool(GridPoint cell)>;

    Spreaders() = delete;

    /// A spreader that is not being removed itself has its turn: whether it offers its cell.
    static bool offers(const Pass& pass, bool removing);
    /// Counts a spreader's turn: whether it was the last of the pass, which starts the count again.
    static bool lastOfPass(Pass& pass);
    /// The cell that grows a spreader at the end of a pass: one of the cells offered that may still be grown onto,
    /// each as likely, by a draw made only when there is one, and none while a colour bomb blows. A growth empties
    /// the pool.
    static std::optional<GridPoint> growth(Pass& pass, const CanOvergrow& canOvergrow, bool bombBlowing,
                                           const std::function<double()>& draw);
    /// The pass is over: the next one offers cells again.
    static void endPass(Pass& pass) noexcept;
    /// A hit reaches a spreader that stands on its cell. One whose removal has begun, or that has blown, takes nothing:
    /// a late hit would count it twice. Any other is removed and leaves the pass's count, goes, is shown going and
    /// scores, and no spreader offers a cell in the pass after the move.
    static void hit(Chip& spreader, Pass& pass, Hands& hands);
};

} // namespace skyrowan
