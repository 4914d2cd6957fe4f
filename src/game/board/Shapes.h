#pragma once

#include "game/board/Blows.h"
#include "game/board/MadeChip.h"
#include "game/records/levelfiles/Grid.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace skyrowan {

struct Chip;
class Timeline;

/// The making of special chips from the shapes of a match pass's lines, on the chips' records: which shape comes
/// first, where its new chip comes, what it is, and how the chip in its place leaves.
class Shapes {
public:
    /// The chips of the pass's lines, line by line and each in its line's order.
    using Runs = std::vector<std::vector<const Chip*>>;

    /// A shape found among the lines.
    struct Shape {
        /// The chip that the new one replaces: the anchor around which the shape fits, until `target` moves it.
        const Chip* target = nullptr;
        /// Its cells, the anchor's last.
        std::vector<GridPoint> cells;
        /// The type of the chip that it earns.
        std::string_view earns;
    };

    /// What the board asks of the view of a ball that a shape gathers.
    class Gathered {
    public:
        virtual ~Gathered() = default;
        /// What a strike asks of the ball's view.
        virtual Blows::Struck& struck() = 0;
        /// The ball's waiting firing starts at once (`Firings::force`).
        virtual void force() = 0;
        /// The ball shows itself sliding into the cell and shrinking, with no blow of its own to show.
        virtual void slide(GridPoint to) = 0;
    };

    /// Carries out on whatever shows the board what the making does, in the order that it asks.
    class Hands {
    public:
        virtual ~Hands() = default;
        /// The records of the balls and of the blockers on their cells, as they stand now.
        virtual Grid<Chip*> balls() = 0;
        virtual Grid<Chip*> blockers() = 0;
        /// The board's timeline.
        virtual Timeline& timeline() = 0;
        /// Makes the new chip, which `place` puts in.
        virtual void make(const MadeChip& chip) = 0;
        /// The view of the ball on the cell, which the answer keeps for as long as it stands.
        virtual std::shared_ptr<Gathered> gathered(GridPoint cell) = 0;
        /// How long a ball of the shape takes to slide into its target's cell, from the gathering's settings.
        virtual double slideSeconds() = 0;
        /// The target goes to the goals, its colour counted where `collectSimple`.
        virtual void handOver(const Chip& target, bool collectSimple) = 0;
        /// The target goes without a hand-over.
        virtual void remove(const Chip& target) = 0;
        /// Puts the new chip in the target's place, and answers its record: gone again if the cell could not take it.
        virtual const Chip& place(const Chip& target) = 0;
    };

    Shapes() = delete;

    /// The best shape that the unused cells still hold: five in a line, then a T or a plus, an L, four along a row and
    /// four along a column, each tried around every chip of the lines in turn, that stands on an unused cell, with
    /// its own colour.
    static std::optional<Shape> find(const Runs& runs, const Grid<int>& unused);
    /// Where the new chip comes: on the anchor if it was swapped, else on the first swapped chip, then the second,
    /// that stands on a cell of the shape, else on the anchor.
    static const Chip* target(const Shape& shape, const Chip* selected1, const Chip* selected2);
    /// The new chip, in its target's colour but for a colour bomb, which takes one of its own.
    static MadeChip made(const Shape& shape);
    /// It is missing, or stands under a blocker that one hit does not take off, of more than one charge as the blocker
    /// answers them (`Blockers::chargesOf`).
    static bool ballWillBeBlocked(const Chip* ball, const Grid<Chip*>& blockers);
    /// Any of them will be blocked, or there are none: then the pass makes no special chip at all.
    static bool ballsWillBeBlocked(const std::vector<const Chip*>& balls, const Grid<Chip*>& blockers);

    /// The shape's other balls of a colouring kind gather into its target's cell, each as the board's records stand
    /// when its turn comes: one under a blocker is struck where it stands; a special chip is struck with at most one
    /// blow left and its waiting firing forced, then a line destroyer is struck again where it stands, and every other
    /// ball counts as blown, so that the rest of the pass leaves it alone, slides into the cell and is struck as it
    /// arrives, the slide's time later on the board's timeline, unless its removal has begun meanwhile.
    static void gather(const Shape& shape, Hands& hands);

    /// Makes the special chip of every shape, the best first: marks each ball of the shape as its head's, uses up its
    /// cells, moves the target, gathers the shape's other balls (`gather`), takes the target away (a line destroyer
    /// stays to fire; a striped chip's target goes to the goals and scores a striped chip, a colour bomb's one of a
    /// colour that matches and combines goes to them and scores a matched ball, any other that counts for a goal goes
    /// to them uncounted, and the rest go) and puts in the new chip, which it tells (`Lines::SPECIAL_MADE`).
    static void make(const Runs& runs, Grid<int>& unused, const Chip* selected1, const Chip* selected2, bool fromSwap,
                     Hands& hands);
};

} // namespace skyrowan
