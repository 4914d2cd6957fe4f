#pragma once

#include "engine/core/Event.h"
#include "game/map/decorations/MapDecorationProperties.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class DisplayObject;
class ILockerDecoration;

/// Reads a realm's "MapAnimations" entry, and builds its decorations and the parts of its lockers.
class MapDecorationsHelper {
public:
    using LockerParts = std::vector<Ref<ILockerDecoration>>;

    /// Sent on the global bus with a bone animation that leaves the map.
    static constexpr auto DISABLE_ANIMATION = EventName{"disableAnimation"};

    MapDecorationsHelper() = delete;

    /// The same records at every call; empty when the episode has none.
    static MapDecorationList getMapObjectsConfigForEpisode(int episodeId, const std::string& realm);
    /// Placed within its episode. An `EmptyAnimation` for one that a win has retired; none when it cannot be built.
    static Ref<DisplayObject> getMapDecoration(const std::string& key, MapDecorationProperties* record);
    /// None when the realm has nothing under that type.
    static std::optional<LockerParts> getContentLockerAnimation(const std::string& type, const std::string& realm);
};

} // namespace skyrowan
