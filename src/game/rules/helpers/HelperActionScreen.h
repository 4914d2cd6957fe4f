#pragma once

#include "engine/core/Geometry.h"

#include <optional>

namespace skyrowan {

class DisplayObjectContainer;

/// What a helper's action asks of the level's screen, which stands above the rules and answers it.
class HelperActionScreen {
public:
    /// The current screen, if it is a level's.
    static HelperActionScreen* shown();

    /// Where the moves' counter stands.
    virtual Rectangle getMoveTFPosition() = 0;
    /// Where the helper's slot stands; none without one.
    virtual std::optional<Rectangle> getHelperSlotPositionById(int helperId) = 0;
    /// Where a helper's action shows its decoration and beams; none when the layout has no such block.
    virtual DisplayObjectContainer* helperActionContainer() const = 0;
    /// The main personage, if there is one, greets the helper's action.
    virtual void greetHelperAction() = 0;

protected:
    ~HelperActionScreen() = default;
};

} // namespace skyrowan
