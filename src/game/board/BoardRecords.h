#pragma once

#include "game/board/Cell.h"
#include "game/board/Chip.h"
#include "game/board/Falls.h"
#include "game/records/levelfiles/Grid.h"

#include <cstdint>
#include <memory>

namespace skyrowan {

/// The board's records, cell by cell: what each cell is, and the ball, the blocker, the movable marker riding a
/// blocker and the glass that stand on it. The board holds them and answers for them; the view of a cell or a chip,
/// where there is one, holds a share of its record and reads it there, so that the record lasts as long as either needs
/// it. The level's session holds the board, and a field's grids of views follow it.
class BoardRecords {
public:
    /// Held by the board and by the view that shows it.
    using CellShare = std::shared_ptr<Cell>;
    using ChipShare = std::shared_ptr<Chip>;

    /// The board as gravity and the falls read it, with the walls or without.
    class Reader : public Falls::Board {
    public:
        explicit Reader(std::shared_ptr<BoardRecords> board, const Walls* walls = nullptr)
            : Falls::Board(walls), _board(std::move(board)) {}

        const Cell* cell(GridPoint point) const override { return _board->cell(point); }
        const Chip* ball(GridPoint point) const override { return _board->ball(point); }
        const Chip* blocker(GridPoint point) const override { return _board->blocker(point); }
        bool marker(GridPoint point) const override { return _board->marker(point) != nullptr; }
        Cell& cellRecord(GridPoint point) override { return *_board->cell(point); }
        std::uint64_t ballId(GridPoint point) const override;

    private:
        std::shared_ptr<BoardRecords> _board;
    };

    /// The board of the level in play, which its session makes as it is first asked.
    static const std::shared_ptr<BoardRecords>& ofLevel();
    /// A new chip's record, with its id on the board: one made later has a greater one.
    static ChipShare newChip();

    /// Every grid new and empty, of that side.
    void reset(int size);
    int size() const { return _cells.size(); }

    /// The record of the cell; none where the board has no cell.
    const Cell* cell(GridPoint point) const { return _cells[point].get(); }
    Cell* cell(GridPoint point) { return _cells[point].get(); }
    /// The cell's record as its view shares it.
    const CellShare& cellShare(GridPoint point) const { return _cells[point]; }
    void setCell(GridPoint point, CellShare cell) { _cells.set(point, std::move(cell)); }

    /// The record of the ball on the cell.
    const Chip* ball(GridPoint point) const { return _balls[point].get(); }
    void setBall(GridPoint point, ChipShare ball) { _balls.set(point, std::move(ball)); }
    /// The record of the blocker on the cell: a movable marker that stands alone is one too.
    const Chip* blocker(GridPoint point) const { return _blockers[point].get(); }
    void setBlocker(GridPoint point, ChipShare blocker) { _blockers.set(point, std::move(blocker)); }
    /// The record of the movable marker that rides the blocker on the cell.
    const Chip* marker(GridPoint point) const { return _markers[point].get(); }
    void setMarker(GridPoint point, ChipShare marker) { _markers.set(point, std::move(marker)); }
    /// The record of the glass under the cell.
    const Chip* glass(GridPoint point) const { return _glasses[point].get(); }
    void setGlass(GridPoint point, ChipShare glass) { _glasses.set(point, std::move(glass)); }

    /// The records of a whole grid, for the rules that read one: a copy, which the board's later changes leave as it
    /// was, walked slot by slot in the order of `Grid::points()`.
    Grid<Chip*> balls() const { return recordsOf<Chip*>(_balls); }
    Grid<Chip*> blockers() const { return recordsOf<Chip*>(_blockers); }
    Grid<Chip*> markers() const { return recordsOf<Chip*>(_markers); }
    Grid<Chip*> glasses() const { return recordsOf<Chip*>(_glasses); }
    Grid<const Cell*> cells() const { return recordsOf<const Cell*>(_cells); }

private:
    template <class Record, class Share>
    static Grid<Record> recordsOf(const Grid<Share>& shares) {
        Grid<Record> records(shares.size());
        for (std::size_t index = 0; index < shares.area(); ++index) {
            records.setAtIndex(index, shares.atIndex(index).get());
        }
        return records;
    }

    Grid<CellShare> _cells;
    Grid<ChipShare> _balls;
    Grid<ChipShare> _blockers;
    Grid<ChipShare> _markers;
    Grid<ChipShare> _glasses;
};

} // namespace skyrowan
