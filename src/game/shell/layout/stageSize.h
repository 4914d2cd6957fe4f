#pragma once

#include "engine/core/Geometry.h"
#include "game/shell/DisplayManager.h"

namespace skyrowan {

/// The width and height to cover in an orientation, which may be one that the screen is only about to take.
inline Point stageSize(bool isLandscape = DisplayManager::isLandscapeOrientation()) {
    const double width = DisplayManager::stageWidth();
    const double height = DisplayManager::stageHeight();
    return isLandscape == DisplayManager::isLandscapeOrientation() ? Point{width, height} : Point{height, width};
}

} // namespace skyrowan
