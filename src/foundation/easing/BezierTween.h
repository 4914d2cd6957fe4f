#pragma once

#include "engine/core/Geometry.h"
#include "engine/time/Tween.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

/// A tween whose target flies to its end "x" and "y" along a curve; without a curve it keeps its position.
///
/// The curve is a list of number pairs. By default they are control points in a frame that fits any flight: (0, 0) is
/// the start, (1, 1) the end, and (1, 0) the corner of the square between them on the traveller's right.
class BezierTween : public Tween {
public:
    /// The step at which a curve is sampled.
    static constexpr double ACCURACY = 0.05;
    static constexpr double PI1_4 = PI / 4;
    static constexpr double PI2 = PI * 2;

    /// One coordinate of a cubic Bezier curve, as a function of its parameter.
    static std::function<double(double)> cubicBezier(double p0, double p1, double p2, double p3);

    /// Provided for the reason that `Tween`'s is: every member has its initialiser.
    BezierTween() {}
    void construct(Object* target, double seconds, Transition transition = {}, const Value& bezier = {});
    BezierTween& reset(Object* target, double seconds, Transition transition = {}) override;
    BezierTween& animate(std::string_view property, double endValue) override;

    /// A text or a list; anything else removes the curve, as do a single number and a piece that is none.
    BezierTween& setBezier(const Value& bezier);
    BezierTween& setBezierString(std::string_view text);
    BezierTween& setBezierArray(const Value& list);
    BezierTween& setBezierVector(std::vector<double> numbers);
    /// Empty, null and empty for no curve.
    std::string bezierString() const { return bezierArray().toString(); }
    Value bezierArray() const;
    const std::vector<double>& bezierVector() const { return _bezierVector; }

    /// The pairs are points of the target's parent.
    BezierTween& setUseAbsoluteCoords(bool absolute);
    /// The pairs are points to pass through.
    BezierTween& setCurveByPath(bool byPath);
    /// The target turns with its direction of travel, its x axis pointing back.
    BezierTween& setTrackRotation(bool track);

protected:
    void update() override;
    /// It places its target along the curve.
    bool updatesOnlyTracks() const override { return false; }

private:
    /// What the first update fixes.
    struct Flight {
        const Property* x = nullptr;
        const Property* y = nullptr;
        Point start;
        double startRotation = 0;
        std::optional<Point> last;
    };

    void initialize();
    void buildCurve();
    std::vector<Point> anchorPoints() const;
    void measurePolyline();
    std::optional<Point> positionAt(double share) const;
    void place(Point position);

    std::vector<double> _bezierVector;
    bool _useAbsoluteCoords = false;
    bool _curveByPath = false;
    bool _trackRotation = false;
    Point _end{NOT_A_NUMBER, NOT_A_NUMBER};
    std::optional<Flight> _flight;
    /// A single cubic is followed by its parameter; any other curve at constant speed along a polyline.
    std::function<double(double)> _updateFuncX;
    std::function<double(double)> _updateFuncY;
    std::vector<Point> _curvePoints;
    std::vector<double> _curveDistancesPercent;
};

} // namespace skyrowan
