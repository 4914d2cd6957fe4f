#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace skyrowan {

class Image;
class LevelData;

/// What the level's dialogs and the tutorial ask of the map's screen, which stands above them: the map state and its
/// level, a picture of its episodes, and a scroll of them. Start-up fills it in; while it is empty no map is there.
class MapHooks {
public:
    /// Whether a map state is the current one.
    static inline bool (*isMapCurrent)() = nullptr;
    /// Offers the level on the current map, in the realm, or the current one for none.
    static inline void (*selectLevel)(LevelData* level, const std::string& realm) = nullptr;
    /// The level that the map marks as the player's.
    static inline Ref<LevelData> (*currentLevelData)() = nullptr;
    /// A picture of the shown map's episodes around the level's marker, or none when no map is shown.
    static inline Ref<Image> (*snapshotAroundLevel)(int levelId) = nullptr;
    /// Whether the current screen is a map that shows its episodes.
    static inline bool (*isEpisodeViewShown)() = nullptr;
    /// Scrolls the shown episodes to the selector, then calls back.
    static inline void (*scrollToSelector)(const std::string& selectorId, double seconds,
                                           Callback<> onComplete) = nullptr;

    MapHooks() = delete;
};

} // namespace skyrowan
