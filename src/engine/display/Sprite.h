#pragma once

#include "engine/display/DisplayObjectContainer.h"

namespace skyrowan {

/// The plain container, and the usual base of a game's views.
class Sprite : public DisplayObjectContainer {
public:
    /// Provided, so that `make` does not clear the object before its members' own initialisers run: every member of
    /// the bases has one.
    Sprite() {}
};

} // namespace skyrowan
