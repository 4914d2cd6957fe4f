#pragma once

#include "engine/display/Sprite3D.h"

#include <optional>
#include <string>

namespace skyrowan {

class DialogView;
class MapPersonageConfig;
class MapPersonageViewConfig;
class Tween;

/// A figure on the map, whose animations follow the direction in which it is carried.
class MapPersonage : public Sprite3D {
public:
    static constexpr auto STATE_STOPPED = "s";

    void construct(int id, const MapPersonageConfig* config);
    /// Builds the view, which loads nothing until `awake`.
    void initialize(const MapPersonageConfig* config);
    void awake();
    void destroy();

    int id() const { return _id; }
    const std::string& currentState() const { return _currentState; }
    double moveCallbackDelay() const { return _moveCallbackDelay; }
    /// Turns the container while the figure stays upright.
    void setUprightRotation(double radians);

    bool isMoving() const { return _isMoving; }
    void setIsMoving(bool isMoving);
    void startMove();
    void stopMove();
    /// Follows each step of a walk; with its tween, also the progress.
    void updateAngle(const Tween* walk = nullptr);

    /// What the camera adds to its place: during a walk, between the start's value and the end's.
    Point cameraDisplacement() const;
    void setCameraDisplacement(std::optional<Point> atEnd) { _cameraDisplacement = atEnd.value_or(Point{}); }
    void setCameraDisplacement0(std::optional<Point> atStart);

    int layer = -1;
    std::string layerName;
    /// That of the path on which it stands, which holds over its own.
    std::string pathLayerName;

private:
    void initializeView(const Value& viewConfig, const MapPersonageConfig& config);
    std::string getStateByAngle(double degrees) const;
    void updateState(const std::string& state);
    bool playStateAnimation(const std::string& state, const Callback<>& afterOnce = {});

    int _id = 0;
    Ref<DialogView> _view;
    Ref<MapPersonageViewConfig> _config;
    std::string _currentState = STATE_STOPPED;
    bool _isMoving = false;
    bool _isSleeping = true;
    /// The direction at which the state was last chosen.
    std::optional<double> _previousAngle;
    Point _lastPlace;
    double _moveCallbackDelay = 0;
    double _movementProgress = 0;
    Point _cameraDisplacement;
    std::optional<Point> _cameraDisplacement0;
};

} // namespace skyrowan
