/*
 * Makes the level's board when it is first asked for, gives new chips their ids and swaps in fresh
 * grids.
 */
#include "game/board/BoardRecords.h"

#include "game/session/Context.h"

namespace skyrowan {

std::uint64_t BoardRecords::Reader::ballId(GridPoint point) const {
    const Chip* ball = _board->ball(point);
    return ball ? ball->chipId : 0;
}

const std::shared_ptr<BoardRecords>& BoardRecords::ofLevel() {
    std::shared_ptr<BoardRecords>& board = context().level().board;
    if (!board) {
        board = std::make_shared<BoardRecords>();
    }
    return board;
}

BoardRecords::ChipShare BoardRecords::newChip() {
    auto chip = std::make_shared<Chip>();
    chip->chipId = Chip::newId();
    return chip;
}

// Only the board's shares are dropped here: a record that a view still holds lives on, though the
// board no longer answers for it.
void BoardRecords::reset(int size) {
    _cells = Grid<CellShare>(size);
    _balls = Grid<ChipShare>(size);
    _blockers = Grid<ChipShare>(size);
    _markers = Grid<ChipShare>(size);
    _glasses = Grid<ChipShare>(size);
}

} // namespace skyrowan
