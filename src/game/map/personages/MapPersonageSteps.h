#pragma once

#include "engine/core/Scope.h"
#include "game/map/personages/MapPathsHelper.h"

namespace skyrowan {

class LobbyLayersController;
class Quad;
class StampCanvas;

/// Lays footprints along the paths that were walked, marks those ahead, and adds the prints of a walk as it goes.
class MapPersonageSteps : public Object {
public:
    /// Without allowed episodes it draws all.
    void construct(LobbyLayersController* layers, MapPersonagesConfig* config, std::vector<int> allowedEpisodes = {});

    const std::string& currentPathId() const { return _currentPointId; }
    /// Draws all paths, on top of what is there.
    void setCurrentPathId(const std::string& pointId);
    void moveToPoint(const std::string& pointId);
    void clear();
    void destroy();

private:
    enum class Style { Walked, Ahead, Walking };

    MapPathsHelper::SharedPaths paths() const;
    bool isInWindow(const PathConfig& path) const;
    void draw(const PathConfig& path, Style style);
    void stamp(StampCanvas& canvas, Quad& print, double seconds);

    Ref<LobbyLayersController> _layers;
    Ref<MapPersonagesConfig> _config;
    std::vector<int> _allowedEpisodes;
    std::vector<Ref<StampCanvas>> _canvases;
    Scope _pendingPrints;
    std::string _currentPointId;
    bool _isLeft = true;
    /// So that the prints of the next walk fall on the marks that lie ahead.
    bool _startMoveFromLeft = true;
};

} // namespace skyrowan
