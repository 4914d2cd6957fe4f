#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class DisplayObject;

/// Flies a display object from one point to another along a parabola that rises above the higher of them, shrinking
/// or growing on the way. It serves the flight of a booster's icon to its cell.
class ExplosionTween : public Object {
public:
    static constexpr auto DEFAULT_CONFIG = "NapalmTween";
    /// Points on the arc between the ends, the start among them.
    static constexpr int PATH_POINTS = 10;

    void construct(DisplayObject* view, const std::string& configName = DEFAULT_CONFIG);
    /// The duration is cut to whole seconds. With `needRemove` the view is disposed before the callback.
    void startFly(Point startPoint, Point endPoint, double duration, Callback<> onComplete = nullptr,
                  bool needRemove = false);
    /// Moves the view through the points in turn, each leg taking the duration, and then ends the flight.
    void tweenTo(DisplayObject* view, std::vector<Point> points, double duration);

protected:
    /// The ten points of the arc from the start towards the end, each cut to whole numbers.
    virtual std::vector<Point> parabola(Point start, Point end) const;

private:
    /// Multiplies the scale by "flyScale" at once, and brings it to that times "endScale" over the flight.
    void pullIn(double seconds);
    void flyLeg(std::size_t index);
    void finish();

    Ref<DisplayObject> _view;
    Value _config;
    Callback<> _onComplete;
    bool _needRemove = false;
    std::vector<Point> _points;
    double _legSeconds = 0;
    /// Of a flight that `startFly` began.
    std::optional<Point> _endScale;
};

} // namespace skyrowan
