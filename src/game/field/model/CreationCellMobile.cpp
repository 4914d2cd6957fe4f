#include "game/field/model/CreationCellMobile.h"

#include "game/field/model/FieldConfig.h"
#include "game/records/levelfiles/GameConfig.h"

namespace skyrowan {

bool CreationCellMobile::isSpawningCode(std::string_view code) {
    return code == GameConfig::CELL_CREATIVE || code == GameConfig::CELL_CREATIVE_DROP ||
           code == GameConfig::CELL_CREATIVE_GINGERMAN || code == GameConfig::CELL_CREATIVE_MARKED_CANDY;
}

void CreationCellMobile::construct(int columnId, int positionY, std::string_view cellType) {
    Sprite::construct();
    _position = {columnId, positionY < 0 ? FieldConfig::ofGame()->fieldSize : positionY};
    _cellType = cellType;
}

void CreationCellMobile::destroy() {
    _lastChipCreated.reset();
    dispose();
}

} // namespace skyrowan
