#pragma once

#include "game/board/Falls.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace skyrowan {

struct Chip;

/// The dish's rule, on the records: a dish of eight slices over a square of 2 × 2 cells loses one slice to each match
/// beside it and to each blast over it, however many of its cells they touch, and goes with its last. The dish's view
/// shows the slice that goes as it is told (`Hands`).
class Dishes {
public:
    /// What the board asks of whoever shows a dish as it loses a slice, in that order.
    class Hands {
    public:
        virtual ~Hands() = default;
        /// The slice's picture and sound.
        virtual void animateRemove() = 0;
        /// The field's copy of it flies to its goal, where a goal still counts it.
        virtual void handToGoals() = 0;
        /// The slice of that number leaves the dish's view.
        virtual void removeSlice(int slice) = 0;
        /// The last slice is gone: the dish leaves its four cells and the screen.
        virtual void destroy() = 0;
    };

    static constexpr int CELLS = 4;
    static constexpr int SLICES = 8;

    /// What a dish keeps from one hit to the next.
    struct Dish {
        int slicesLeft = SLICES;
        /// The balls, by id, that go with a match or a special chip that has taken a slice already: the blow of each
        /// that was matched takes none, once.
        std::vector<std::uint64_t> taken;
    };

    /// The records of a dish's four parts, the main one (on the left column's upper cell) first. Each part's
    /// `blower` marks the kind of blast or booster that hit it since the marks were last cleared.
    using Parts = std::vector<Chip*>;

    Dishes() = delete;

    /// A ball of the board is blown: whether it takes a slice from the dish on those cells. A matched ball beside it
    /// takes one for the balls of its colour in its lines within two cells in a straight line, which then take none
    /// of their own; a special chip blown beside it with another within two cells so takes one for those.
    static bool takesSlice(Dish& dish, const std::vector<GridPoint>& cells, const Chip& ball, std::uint64_t ballId,
                           const Falls::Board& board);
    /// A blast or a booster has hit a part that it marked: it takes no slice when the kind first marked has marked
    /// another part too, since that blast has taken one already.
    static bool isHitAgain(const Parts& parts);
    /// Marks a part other than the main one with the kind that hits it. The same kind on it again is another blast,
    /// which first clears every part's marks.
    static void mark(const Parts& parts, std::size_t part, std::string_view kind);
    /// A hit on a part other than the main one that took a slice marks the main one with its kind too.
    static void passMark(const Parts& parts, std::size_t part);
    /// A new turn, a booster, or a match or a special chip that took a slice: each part may be hit again.
    static void clearMarks(const Parts& parts);
    /// Takes a slice: the number of its picture, which counts down from `SLICES`; none when none is left.
    static std::optional<int> takeSlice(Dish& dish);
    /// The dish loses a slice, where it has one: it is shown, tells `BLOCKER_BLOWED_TASK` as its copy sets off, and
    /// with the last the dish goes, once, and tells `BLOCKER_BLOWED`.
    static void loseSlice(Chip& main, Dish& dish, Hands& hands);
    /// A blast or a booster hits the dish: unless it is the same blast again (`isHitAgain`), it loses a slice, and
    /// `BLOCKER_BLOWED` lets the field settle.
    static void hit(const Parts& parts, Dish& dish, Hands& hands);
};

} // namespace skyrowan
