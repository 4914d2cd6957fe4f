/*
 * Moves a tween's target along a curve instead of a straight line. The setters store number pairs
 * and rebuild the curve, but nothing is built until the first update has recorded the start in the
 * flight state. Exactly four anchors become a pair of cubic formulas; any other count becomes a
 * polyline with the share of the length reached at each point. Each update runs the base tween
 * first, then turns its progress into a position and writes that to the target if it has changed.
 */
#include "foundation/easing/BezierTween.h"

#include "engine/core/Property.h"
#include "foundation/easing/InterpolationUtil.h"
#include "foundation/utils/StringUtils.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace skyrowan {

namespace {

constexpr std::size_t CUBIC_ANCHORS = 4;
/// A path has many short curves, so each is sampled more coarsely.
constexpr double PATH_STEP = 4 * BezierTween::ACCURACY;

Point between(Point from, Point to, double share) {
    return from + (to - from) * share;
}

// Maps a pair from the flight's own frame by splitting it into a part along the flight and a part
// across it. For a flight from (0, 0) to (100, 0), the pair (1, 0) lands on (50, 50), (0, 1) on
// (50, -50) and (1, 1) on the end.
Point inFrameOf(Point start, Point end, Point pair) {
    const Point along = end - start;
    const Point across{-along.y, along.x};
    return start + along * ((pair.x + pair.y) / 2) + across * ((pair.x - pair.y) / 2);
}

/// De Casteljau's construction, which holds for any degree.
Point pointOfCurve(std::span<const Point> anchors, double t) {
    std::vector<Point> points(anchors.begin(), anchors.end());
    // Each pass mixes neighbours and drops the last point until one is left. Working in place is
    // correct because points[i + 1] still holds its old value when points[i] is written. The
    // anchors must not be empty.
    for (; points.size() > 1; points.pop_back()) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            points[i] = between(points[i], points[i + 1], t);
        }
    }
    return points.front();
}

void appendSamples(std::vector<Point>& polyline, std::span<const Point> anchors, double step) {
    // Sampling starts one ACCURACY in, whatever the step, and stops before 1, so the caller adds
    // the ends. With PATH_STEP the samples lie at 0.05, 0.25, 0.45, 0.65 and 0.85.
    for (double t = BezierTween::ACCURACY; t < 1; t += step) {
        polyline.push_back(pointOfCurve(anchors, t));
    }
}

std::vector<Point> polylineOf(std::span<const Point> anchors, bool isPath) {
    std::vector<Point> polyline{anchors.front()};
    if (isPath) {
        // Neighbouring cubics share a joint, hence the stride of three: seven anchors give the
        // curves 0 to 3 and 3 to 6.
        for (std::size_t i = 0; i + CUBIC_ANCHORS <= anchors.size(); i += CUBIC_ANCHORS - 1) {
            appendSamples(polyline, anchors.subspan(i, CUBIC_ANCHORS), PATH_STEP);
        }
    } else {
        appendSamples(polyline, anchors, BezierTween::ACCURACY);
    }
    polyline.push_back(anchors.back());
    return polyline;
}

} // namespace

std::function<double(double)> BezierTween::cubicBezier(double p0, double p1, double p2, double p3) {
    const double a = 3 * (p1 - p0);
    const double b = 3 * (p2 - p1) - a;
    const double c = p3 - p0 - a - b;
    // The polynomial in nested form. At t == 1 it returns p3 itself, so rounding cannot leave the
    // target beside its end. For 0, 0, 1, 1 the coefficients are a = 0, b = 3 and c = -2, and t =
    // 0.5 gives 0.5.
    return [=](double t) { return t == 1 ? p3 : ((c * t + b) * t + a) * t + p0; };
}

void BezierTween::construct(Object* target, double seconds, Transition transition, const Value& bezier) {
    Tween::construct(target, seconds, std::move(transition));
    setBezier(bezier);
}

BezierTween& BezierTween::reset(Object* target, double seconds, Transition transition) {
    Tween::reset(target, seconds, std::move(transition));
    _end = {NOT_A_NUMBER, NOT_A_NUMBER};
    // Dropped before the pairs are cleared, so that the next update records a new start.
    _flight.reset();
    return setBezierVector({});
}

BezierTween& BezierTween::animate(std::string_view property, double endValue) {
    // The end of x and y is kept here and not passed to the base tween, which would otherwise
    // animate them in a straight line as well. An axis that is never given stays NaN.
    if (property == "x") {
        _end.x = endValue;
    } else if (property == "y") {
        _end.y = endValue;
    } else {
        Tween::animate(property, endValue);
    }
    return *this;
}

BezierTween& BezierTween::setBezier(const Value& bezier) {
    return bezier.isString() ? setBezierString(bezier.toString()) : setBezierArray(bezier);
}

BezierTween& BezierTween::setBezierString(std::string_view text) {
    return setBezierArray(StringUtils::split(StringUtils::trim(text), ","));
}

BezierTween& BezierTween::setBezierArray(const Value& list) {
    return setBezierVector(list.to<std::vector<double>>());
}

BezierTween& BezierTween::setBezierVector(std::vector<double> numbers) {
    // Numbers count only in pairs, so an odd last one is dropped: five become four, and a single
    // one becomes none.
    numbers.resize(numbers.size() - numbers.size() % 2);
    if (std::ranges::any_of(numbers, [](double number) { return std::isnan(number); })) {
        numbers.clear();
    }
    _bezierVector = std::move(numbers);
    buildCurve();
    return *this;
}

Value BezierTween::bezierArray() const {
    return _bezierVector.empty() ? Value(nullptr) : Value(_bezierVector);
}

BezierTween& BezierTween::setUseAbsoluteCoords(bool absolute) {
    _useAbsoluteCoords = absolute;
    return *this;
}

BezierTween& BezierTween::setCurveByPath(bool byPath) {
    _curveByPath = byPath;
    return *this;
}

BezierTween& BezierTween::setTrackRotation(bool track) {
    _trackRotation = track;
    return *this;
}

void BezierTween::update() {
    if (!target()) {
        return;
    }
    // The start is read at the first update and not at construction, so the flight begins wherever
    // the target is by then.
    if (!_flight) {
        initialize();
    }
    Tween::update();
    if (const auto position = positionAt(progress()); position && position != _flight->last) {
        place(*position);
    }
}

void BezierTween::initialize() {
    Flight flight{.x = &propertyOf("x"), .y = &propertyOf("y")};
    flight.start = {flight.x->get(*target()), flight.y->get(*target())};
    if (const Property* rotation = target()->findProperty("rotation")) {
        flight.startRotation = rotation->get(*target());
    }
    // An axis without an end value ends where it starts.
    _end = {std::isnan(_end.x) ? flight.start.x : _end.x, std::isnan(_end.y) ? flight.start.y : _end.y};
    // This must come before buildCurve, which builds nothing without a flight.
    _flight = flight;
    buildCurve();
}

void BezierTween::buildCurve() {
    // Both forms are cleared first, so at most one of them is filled afterwards. With neither,
    // positionAt gives no position and the target stays where it is.
    _updateFuncX = nullptr;
    _updateFuncY = nullptr;
    _curvePoints.clear();
    _curveDistancesPercent.clear();
    if (_bezierVector.empty() || !_flight) {
        return;
    }

    const std::vector<Point> anchors = anchorPoints();
    if (anchors.size() == CUBIC_ANCHORS) {
        _updateFuncX = cubicBezier(anchors[0].x, anchors[1].x, anchors[2].x, anchors[3].x);
        _updateFuncY = cubicBezier(anchors[0].y, anchors[1].y, anchors[2].y, anchors[3].y);
        return;
    }
    _curvePoints = polylineOf(anchors, _curveByPath);
    measurePolyline();
}

std::vector<Point> BezierTween::anchorPoints() const {
    std::vector<Point> anchors{_flight->start};
    for (std::size_t i = 0; i < _bezierVector.size(); i += 2) {
        const Point pair{_bezierVector[i], _bezierVector[i + 1]};
        anchors.push_back(_useAbsoluteCoords ? pair : inFrameOf(_flight->start, _end, pair));
    }
    // Pads the start and the control points to an odd count, so the total with the end is even.
    // One pair p gives start, p, p, end, which is again a cubic; three pairs give six anchors.
    if (!_curveByPath && anchors.size() % 2 == 0) {
        anchors.push_back(anchors.back());
    }
    anchors.push_back(_end);
    return _curveByPath ? InterpolationUtil::getSplinesPoints(anchors) : anchors;
}

void BezierTween::measurePolyline() {
    // Stores the running length at each point, then divides by the total. Segments of 30 and 10
    // give the shares 0, 0.75 and 1. If all points coincide, every share is 0 and the division is
    // skipped.
    double length = 0;
    Point previous = _curvePoints.front();
    for (const Point point : _curvePoints) {
        length += previous.distanceTo(point);
        _curveDistancesPercent.push_back(length);
        previous = point;
    }
    for (double& distance : _curveDistancesPercent) {
        distance = length > 0 ? distance / length : 0;
    }
}

std::optional<Point> BezierTween::positionAt(double share) const {
    if (_updateFuncX) {
        return Point{_updateFuncX(share), _updateFuncY(share)};
    }
    if (_curvePoints.empty()) {
        return std::nullopt;
    }
    // The ends are answered directly, since the search below finds no later point for a share of 1
    // and the target would not arrive.
    if (share == 0 || share == 1) {
        return share == 0 ? _curvePoints.front() : _curvePoints.back();
    }

    const auto& shares = _curveDistancesPercent;
    // Finds the first point beyond the share, so the divisor below is greater than zero. With the
    // shares 0, 0.75 and 1, a share of 0.5 lies two thirds along the first segment. A share below
    // 0 or above 1, as from an overshooting easing, finds no segment and yields no position.
    const std::size_t next = std::ranges::upper_bound(shares, share) - shares.begin();
    if (next == 0 || next == shares.size()) {
        return std::nullopt;
    }
    const double withinSegment = (share - shares[next - 1]) / (shares[next] - shares[next - 1]);
    return between(_curvePoints[next - 1], _curvePoints[next], withinSegment);
}

void BezierTween::place(Point position) {
    // The copy keeps the previous position in flight.last after the next lines have overwritten
    // the stored one; the rotation is worked out from the two. The first placement has no previous
    // position and leaves the rotation alone.
    const Flight flight = *_flight;
    Object& flyer = *target();
    _flight->last = position;
    flight.x->set(flyer, position.x);
    flight.y->set(flyer, position.y);
    if (_trackRotation && flight.last) {
        const Point back = *flight.last - position;
        propertyOf("rotation").set(flyer, flight.startRotation + std::atan2(back.y, back.x));
    }
}

} // namespace skyrowan
