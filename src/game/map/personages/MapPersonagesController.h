#pragma once

#include "engine/core/Scope.h"

#include <string>
#include <vector>

namespace skyrowan {

class LobbyLayersController;
class MapPersonage;
class MapPersonageSteps;
class MapPersonagesConfig;
class PathConfig;
class TouchEvent;
struct MapPersonagePositionData;

/// Puts the personages of one map on their point, and walks them and their footprints to the next.
class MapPersonagesController : public Object {
public:
    /// A walk is under way, on whichever map.
    static bool isMoving();
    /// Drops the arrival of a walk for good. Call it when the map's screen is left; `destroy` lets the arrival come,
    /// since the flow after a win waits for it across an update of the map.
    static void cancelWalks();

    /// The handler hears of taps on a personage. Without allowed episodes all footprints are drawn.
    void construct(LobbyLayersController* layers, Callback<TouchEvent&> onTapped = {},
                   std::vector<int> allowedEpisodes = {});
    void destroy();

    /// Builds them anew at the current point; without ids, the main one alone.
    void initPersonages(const std::string& realm, const std::vector<int>& ids = {});
    /// Follows their movement in the map's layers.
    void updatePersonages();
    /// None when there is no personage.
    MapPersonage* mainPersonageView() const;

    const std::string& currentPointId() const { return _currentPointId; }
    /// Moves them there without a walk.
    void setCurrentPointId(const std::string& pointId);
    /// They are about to walk on from the current point.
    bool isNewLevelComplete() const { return _isNewLevelComplete; }
    void setIsNewLevelComplete(bool isNew) { _isNewLevelComplete = isNew; }

    /// Gives the seconds until it calls back; without a path that is 0, and it has.
    double moveToPoint(const std::string& pointId, Callback<> onArrived = {});

private:
    void createPersonage(int id);
    void standAt(MapPersonage& personage, const MapPersonagePositionData& position);
    double walk(MapPersonage& personage, const PathConfig& path);
    void updatePersonageLocation(MapPersonage& personage);
    void updateSteps();
    void removePersonages();
    void onPersonageTouch(TouchEvent& event);

    Ref<LobbyLayersController> _layers;
    Callback<TouchEvent&> _onTapped;
    std::vector<int> _allowedEpisodes;
    Ref<MapPersonagesConfig> _config;
    std::string _currentPointId = "1";
    bool _isNewLevelComplete = false;
    std::vector<Ref<MapPersonage>> _personages;
    Ref<MapPersonageSteps> _steps;
    Scope _walks;
};

} // namespace skyrowan
