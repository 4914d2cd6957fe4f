#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace skyrowan {

/// Names the map's assets.
// TODO(map): everything.
class MapAssetsHelper {
public:
    static std::string fullscreenAssetsPrefix() { return {}; }
    static void updateMapStateAssets(Callback<> onComplete) { onComplete(); }
    static void loadMapAssets() {}
};

} // namespace skyrowan
