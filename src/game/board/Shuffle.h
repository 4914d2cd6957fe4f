#pragma once

#include "game/board/Moves.h"
#include "game/records/levelfiles/Grid.h"

#include <optional>
#include <set>
#include <vector>

namespace skyrowan {

struct Chip;

/// The reshuffle of a board that has no move left, on the chips' records: whether it can help, and a random
/// rearrangement of the chips that may move until a move turns up.
class Shuffle {
public:
    static constexpr int MIN_MATCH_AMOUNT = 3;

    /// What the shuffle reads and rearranges.
    struct Board {
        /// The balls' records on their cells, which the shuffle moves about.
        Grid<Chip*>& chips;
        /// Nothing on the cell keeps its ball in place: no blocker, marker or hold.
        const Grid<bool>& open;
        /// What the search for a move reads besides the chips: the cells that a blocker covers and the walls.
        const Grid<bool>& covered;
        const Walls* walls = nullptr;
        /// The cells whose chip is held in place, for the search.
        const Grid<bool>& swapBlocked;
        /// The board has a search for moves; without one, no arrangement shows a move.
        bool searches = true;
    };

    /// So many balls must take that colour for a line to be possible.
    struct Recoloring {
        int color = 0;
        int count = 0;
    };

    Shuffle() = delete;

    /// The colour that lacks the fewest balls for a line among those that make lines, and how many it lacks; none when
    /// the board holds fewer than a line's balls that could make one.
    static std::optional<Recoloring> neededColors(const Board& board);
    /// A straight run of three open cells of colour chips with one more beside it, or a run of five.
    static bool hasRoomForLine(const Board& board);
    /// Two special chips, or a colour bomb, that may move and could be swapped together.
    static bool hasSpecialPair(const Board& board);
    /// The cells whose chip the shuffle may move.
    static std::vector<GridPoint> movableCells(const Board& board);

    /// What a rearrangement came to.
    struct Result {
        bool found = false;
        /// Passes over the board that it took.
        int passes = 0;
        /// A search ran, and the last one found the move of these chips, the one to move first; none when it found
        /// none.
        bool searched = false;
        std::vector<const Chip*> hint;
        /// The chips that stood on another cell at some time, whether or not they came back.
        std::set<const Chip*> moved;
    };

    /// Exchanges chips that may move, two random cells at a time, until a search finds a move, or at once when some
    /// balls are to be recoloured anyway; puts every chip back where it was when none turns up.
    static Result rearrange(Board& board, const Recoloring& needed);

private:
    static bool isMovable(const Board& board, GridPoint cell);
    static bool exchangeAtRandom(Board& board, std::size_t attempts, Result& result);
    static void place(Board& board, Chip* chip, GridPoint cell, Result& result);
    static bool search(const Board& board, Result& result);
};

} // namespace skyrowan
