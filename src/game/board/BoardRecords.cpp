#include "game/board/BoardRecords.h"

#include "game/session/Context.h"

namespace skyrowan {

const std::shared_ptr<BoardRecords>& BoardRecords::ofLevel() {
    std::shared_ptr<BoardRecords>& board = context().level().board;
    if (!board) {
        board = std::make_shared<BoardRecords>();
    }
    return board;
}

void BoardRecords::reset(int size) {
    _cells = Grid<CellShare>(size);
    _balls = Grid<ChipShare>(size);
}

} // namespace skyrowan
