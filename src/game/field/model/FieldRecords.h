#pragma once

#include "game/board/Falls.h"

namespace skyrowan {

struct FieldGrids;

/// A field's cells and what stands on each, as the board's rules read them: the records of the views in the field's
/// grids, as they stand when asked.
class FieldRecords : public Falls::Board {
public:
    explicit FieldRecords(const FieldGrids& grids, const Walls* walls = nullptr) : Board(walls), _grids(grids) {}

    const Cell* cell(GridPoint point) const override;
    const Chip* ball(GridPoint point) const override;
    const Chip* blocker(GridPoint point) const override;
    bool marker(GridPoint point) const override;
    Cell& cellRecord(GridPoint point) override;
    std::uint64_t ballId(GridPoint point) const override;

private:
    const FieldGrids& _grids;
};

} // namespace skyrowan
