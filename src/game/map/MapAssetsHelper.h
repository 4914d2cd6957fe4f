#pragma once

#include <string>

namespace skyrowan {

/// Names the map's assets.
// TODO(map): everything.
class MapAssetsHelper {
public:
    static std::string fullscreenAssetsPrefix() { return {}; }
};

} // namespace skyrowan
