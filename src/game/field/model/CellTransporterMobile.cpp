/*
 * Sizes a conveyor's view to its cell, centres it there and sets its tweens going.
 */
#include "game/field/model/CellTransporterMobile.h"

#include "game/field/model/FieldConfig.h"
#include "game/ui/views/DialogView.h"

#include <cmath>

namespace skyrowan {

void CellTransporterMobile::addTransporterView(DialogView* view) {
    if (!view) {
        return;
    }
    const FieldConfig& config = *FieldConfig::ofGame();
    // The cell size loses its fraction before scaling: 70.5 at scale 0.5 gives a width of 35, and
    // the view then stands at 17.
    const double width = std::trunc(config.cellSizeX) * config.transporterScale;
    const double height = std::trunc(config.cellSizeY) * config.transporterScale;
    view->moveTo(std::floor(width / 2), std::floor(height / 2));
    view->setSize(width, height);
    addChild(view);
    view->setTouchable(false);
    view->initalizeTweens();
    view->activateTweens();
}

} // namespace skyrowan
