#pragma once

#include <string>

namespace skyrowan {

/// The full-screen set of the map's assets, which common views and the level screen ask for by the map's names.
class FullscreenMapAssets {
public:
    FullscreenMapAssets() = delete;

    /// Phones have no full-screen set of map assets, so there is no folder for it and nothing to preload.
    static std::string fullscreenAssetsPrefix() { return {}; }
    static void loadMapAssets() {}
};

} // namespace skyrowan
