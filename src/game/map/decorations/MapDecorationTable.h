#pragma once

#include "game/map/decorations/MapDecorationProperties.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class DisplayObject;
class LobbyLayersController;

/// The decorations of a map's window by background part: puts them on the map, slides them with the scroll, and lets
/// only those in view play.
class MapDecorationTable : public Object {
public:
    void construct(LobbyLayersController* layers);

    /// `partAt` gives the index of the background part at a y of the map.
    void addEpisode(MapDecorationList records, double top, const std::function<int(double)>& partAt);
    void createPart(int part);
    void removePart(int part);
    void clear();

    // These match the whole name, on any part.
    Ref<DisplayObject> find(const std::string& name) const;
    Ref<DisplayObject> findOrCreate(const std::string& name);
    Ref<MapDecorationProperties> findRecord(const std::string& name) const;

    void followScroll();
    /// Unless it is forced, it waits until the view has moved some way.
    void playWhatIsInView(bool isForced);

private:
    struct MapObjectData {
        Ref<MapDecorationProperties> properties;
        int part = 0;
        /// The top of its episode.
        double displacementY = 0;
        /// None while it is not on the map; `placed` is the view itself or the container that tilts it.
        Ref<DisplayObject> view = {};
        Ref<DisplayObject> placed = {};
        /// The view is an `EmptyAnimation`, with nothing to slide or cull: noted once, as the scroll asks each frame.
        bool isEmpty = false;
        /// Put to sleep by the last pass of `playWhatIsInView`, and its bounds in that pass: a sleeping one holds
        /// still but for the slide, which moves it only across.
        bool isAsleep = false;
        std::optional<Rectangle> measured = {};
    };

    void place(MapObjectData& entry, bool allowsPlaceholder);
    void remove(MapObjectData& entry);

    Ref<LobbyLayersController> _layers;
    std::vector<MapObjectData> _entries;
    double _lastViewportY = 0;
};

} // namespace skyrowan
