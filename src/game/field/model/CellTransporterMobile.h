#pragma once

#include "game/field/model/CellMobile.h"

namespace skyrowan {

class DialogView;

/// A cell that shows one segment of a conveyor belt.
class CellTransporterMobile : public CellMobile {
public:
    /// Fits the view onto the tile and starts its tweens; null is ignored.
    void addTransporterView(DialogView* view);
};

} // namespace skyrowan
