#pragma once

#include "engine/display/DisplayObjectContainer.h"

namespace skyrowan {

/// The plain container, and the usual base of a game's views.
class Sprite : public DisplayObjectContainer {};

} // namespace skyrowan
