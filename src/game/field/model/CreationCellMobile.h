#pragma once

#include "engine/display/Sprite.h"
#include "game/board/BoardRecords.h"
#include "game/records/levelfiles/Grid.h"

#include <string>
#include <string_view>

namespace skyrowan {

/// A spawn point, above a column or inside the field, which feeds the cell below it.
class CreationCellMobile : public Sprite {
public:
    /// A negative row stands for the one above the field.
    void construct(int columnId, int positionY = 9, std::string_view cellType = "1");
    void destroy();

    GridPoint position() const { return _position; }
    int columnId() const { return _position.x; }
    /// The spawn code, which says what its new chips may become.
    const std::string& cellType() const { return _cellType; }
    void setCellType(std::string_view code) { _cellType = code; }
    /// The record of the chip that it spawned last, which the board made: not a ball yet, listeners of the spawn may
    /// still change its type and colour.
    const BoardRecords::ChipShare& lastChipCreated() const { return _lastChipCreated; }
    void setLastChipCreated(BoardRecords::ChipShare chip) { _lastChipCreated = std::move(chip); }

private:
    GridPoint _position;
    std::string _cellType;
    BoardRecords::ChipShare _lastChipCreated;
};

} // namespace skyrowan
