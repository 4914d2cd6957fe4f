#pragma once

#include "engine/core/Callback.h"
#include "game/session/Service.h"

#include <string>

namespace skyrowan {

class Image;
class LevelData;

/// What the level's dialogs and the tutorial ask of the map's screen, which stands above them: the map state and its
/// level, a picture of its episodes, and a scroll of them. The launched game answers it in its context; elsewhere no
/// map is there.
class MapHooks : public Service {
public:
    /// Whether a map state is the current one.
    virtual bool isMapCurrent() { return false; }
    /// Offers the level on the current map, in the realm, or the current one for none.
    virtual void selectLevel(LevelData* /*level*/, const std::string& /*realm*/) {}
    /// The level that the map marks as the player's.
    virtual Ref<LevelData> currentLevelData() { return nullptr; }
    /// A picture of the shown map's episodes around the level's marker, or none when no map is shown.
    virtual Ref<Image> snapshotAroundLevel(int /*levelId*/) { return nullptr; }
    /// Whether the current screen is a map that shows its episodes.
    virtual bool isEpisodeViewShown() { return false; }
    /// Scrolls the shown episodes to the selector, then calls back.
    virtual void scrollToSelector(const std::string& /*selectorId*/, double /*seconds*/, Callback<> /*onComplete*/) {}
};

} // namespace skyrowan
