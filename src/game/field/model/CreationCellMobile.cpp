/*
 * Sets up a spawn point's place and code, and lets go of its last chip when it is destroyed.
 */
#include "game/field/model/CreationCellMobile.h"

#include "game/field/model/FieldConfig.h"

namespace skyrowan {

void CreationCellMobile::construct(int columnId, int positionY, std::string_view cellType) {
    Sprite::construct();
    // Rows count from the bottom, so with a field size of 9 the top row is 8 and a row of -1
    // becomes 9, just above it.
    _position = {columnId, positionY < 0 ? FieldConfig::ofGame()->fieldSize : positionY};
    _cellType = cellType;
}

void CreationCellMobile::destroy() {
    _lastChipCreated.reset();
    dispose();
}

} // namespace skyrowan
