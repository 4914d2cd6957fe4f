#pragma once

#include "engine/core/Callback.h"
#include "game/shell/assets/FullscreenMapAssets.h"

#include <string>
#include <string_view>

namespace skyrowan {

class EpisodeViewConfig;

/// Finds a realm's map configuration and refreshes the map that is shown; the full-screen set's questions are its
/// base's.
class MapAssetsHelper : public FullscreenMapAssets {
public:
    MapAssetsHelper() = delete;

    /// A realm without an entry of its own has that of the main map.
    static Ref<EpisodeViewConfig> getEpisodeConfigForRealm(std::string_view realm = {});
    /// The atlas of an episode's own map elements, or none when the package has none: the map's markers and scenery
    /// lie in atlases of their own, and an episode adds one only for what belongs to it alone.
    static std::string episodeElementsAtlas(int episodeId);
    /// Loads what the main map needs after the player's progress has changed and rebuilds it, if it is shown.
    static void updateMapStateAssets(Callback<> onComplete = {});
};

} // namespace skyrowan
