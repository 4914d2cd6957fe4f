#pragma once

#include "game/records/levelfiles/Grid.h"

#include <functional>
#include <optional>
#include <vector>

namespace skyrowan {

/// How the spreading blockers grow, counted on a plain record: after a spent move each spreader in turn offers the
/// cell that it would grow onto, and once all have had their turn one of the cells offered grows a new spreader,
/// unless one of them was destroyed in the move. The spreaders' views show the growth.
class Spreaders {
public:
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
};

} // namespace skyrowan
