#pragma once

#include "foundation/records/Record.h"
#include "game/records/levelfiles/Grid.h"

namespace skyrowan {

/// The measures of the field, from the display entry "FieldMobile".
class FieldConfig : public Record<FieldConfig> {
public:
    static void describe(Members<FieldConfig>& members);
    /// The game's, read once; empty until the display configuration is loaded.
    static const Ref<FieldConfig>& ofGame();

    /// A cell's top left corner in the field's layers.
    Point cornerOf(GridPoint cell) const { return {cell.x * cellSizeX, (fieldSize - cell.y - 1) * cellSizeY}; }
    /// From a cell's corner to its centre, in whole units.
    Point halfCell() const;

    int fieldSize = 9;
    double cellSizeX = 0;
    double cellSizeY = 0;
    /// The size of a chip's view, and of a conveyor's, as a share of the cell.
    double ballsScale = 1;
    double transporterScale = 1;
    double cellPadding = 0;
    double cellMaskDisplacementX = 0;
    double cellMaskDisplacementY = 0;
    int scoresCountForBall = 0;
};

} // namespace skyrowan
