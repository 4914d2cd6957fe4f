#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

class DisplayObject;

/// The side of a display object that rebuilds its pictures after the graphics context was lost. The screen stays
/// covered until all have done so. Taking part keeps nothing alive.
class Recreatable {
public:
    /// Called once the asset store has its textures back.
    virtual void recreate() = 0;

protected:
    ~Recreatable() = default;

    /// `self` is this very object.
    static void joinRecovery(DisplayObject* self);
    static void leaveRecovery(DisplayObject* self);
};

} // namespace skyrowan
