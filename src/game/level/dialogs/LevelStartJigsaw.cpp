#include "game/level/dialogs/LevelStartJigsaw.h"

namespace skyrowan {

void LevelStartJigsaw::prepare(const Value& params) {
    LevelStartMobile::prepare(params);
    if (params.size() > 2 && params[2] == Value(true) && _view) {
        hideCloseButton();
    }
}

} // namespace skyrowan
