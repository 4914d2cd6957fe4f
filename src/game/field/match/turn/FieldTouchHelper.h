#pragma once

#include "engine/core/Scope.h"
#include "game/records/levelfiles/Grid.h"

#include <optional>

namespace skyrowan {

class DisplayObject;
class TouchEvent;

/// Sends `TOUCHED_CELL_CHANGED`, with the boxed `GridPoint`, as a finger crosses the touchable cells of the field.
class FieldTouchHelper : public Object {
public:
    void startTrackTouch();
    void stopTrackTouch() { _scope.cancel(); }
    void destroy();

private:
    void onTouch(TouchEvent& event);

    Weak<DisplayObject> _layer;
    std::optional<GridPoint> _lastCell;
    Scope _scope;
};

} // namespace skyrowan
