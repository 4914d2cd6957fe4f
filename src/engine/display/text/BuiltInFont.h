#pragma once

#include "engine/display/text/BitmapFont.h"

namespace skyrowan {

/// Makes the font of 3 × 5 pixels that serves before any other is loaded.
Ref<BitmapFont> makeBuiltInFont();

} // namespace skyrowan
