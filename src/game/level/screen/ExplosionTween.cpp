/*
 * Moves a view along an arc as a chain of short straight tweens. `startFly` computes the points,
 * sets the scaling going and hands the points to `tweenTo`; from there `flyLeg` calls itself
 * through the clock, point by point, until `finish` reports the end. `construct` has to come
 * first, since the arc's height and the scales are read from its config.
 */
#include "game/level/screen/ExplosionTween.h"

#include "engine/display/DisplayObject.h"
#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/field/match/FieldMobile.h"
#include "game/session/Context.h"

#include <cmath>

namespace skyrowan {

void ExplosionTween::construct(DisplayObject* view, const std::string& configName) {
    _view = view;
    _config = Config::getAnimationConfig(configName);
    if (!view) {
        Log::log("NapalmTween: view is null. configName = " + configName, "error");
    }
}

void ExplosionTween::startFly(Point startPoint, Point endPoint, double duration, Callback<> onComplete,
                              bool needRemove) {
    _onComplete = std::move(onComplete);
    _needRemove = needRemove;
    std::vector<Point> points = parabola(startPoint, endPoint);
    points.push_back(endPoint);
    // A duration of 2.9 becomes 2, shared by eleven legs of about 0.18 seconds: ten arc points and
    // the end. One of 0.5 becomes 0, and the legs turn into jumps.
    const double seconds = std::trunc(duration);
    pullIn(seconds);
    tweenTo(_view, std::move(points), seconds / static_cast<double>(PATH_POINTS + 1));
}

void ExplosionTween::pullIn(double seconds) {
    const double flyScale = _config["flyScale"].toNumber();
    const double endScale = _config["endScale"].toNumber();
    _view->setScaleX(_view->scaleX() * flyScale);
    _view->setScaleY(_view->scaleY() * flyScale);
    // Taken after the scale has been multiplied. A view at scale 1 with "flyScale" 2 and
    // "endScale" 0.5 jumps to 2 and shrinks to 1.
    _endScale = {_view->scaleX() * endScale, _view->scaleY() * endScale};
    if (seconds > 0) {
        Clock::main().tween(_view, seconds).animate("scaleX", _endScale->x).animate("scaleY", _endScale->y);
    }
}

void ExplosionTween::tweenTo(DisplayObject* view, std::vector<Point> points, double duration) {
    _view = view;
    _points = std::move(points);
    _legSeconds = duration;
    flyLeg(0);
}

void ExplosionTween::flyLeg(std::size_t index) {
    if (index >= _points.size()) {
        finish();
        return;
    }
    const Point to = _points[index];
    const auto next = callback(this, [this, index] { flyLeg(index + 1); });
    // A tween of no time never ends, so such a leg is a jump, and the next comes with the next frame.
    if (_legSeconds <= 0) {
        _view->moveTo(to.x, to.y);
        Clock::main().delayCall(next, 0);
        return;
    }
    Clock::main().tween(_view, _legSeconds).moveTo(to.x, to.y).setOnComplete(next);
}

void ExplosionTween::finish() {
    // A flight of no time had no scale tween, so the final scale is set here. After `tweenTo`
    // alone there is none to set.
    if (_legSeconds <= 0 && _endScale) {
        _view->setScaleX(_endScale->x);
        _view->setScaleY(_endScale->y);
    }
    if (!_onComplete) {
        return;
    }
    if (_needRemove) {
        _view->removeFromParent(true);
    }
    _onComplete.callOnce();
}

std::vector<Point> ExplosionTween::parabola(Point start, Point end) const {
    const auto [x0, y0] = start;
    const auto [x1, y1] = end;
    std::vector<Point> points;
    // With equal x the divisions below would be by zero, so the points go straight: from y 0 to
    // 100 they are 0, 10 and so on up to 90.
    if (std::trunc(x0) == std::trunc(x1)) {
        const double step = std::abs(y1 - y0) / PATH_POINTS;
        const double direction = y1 > y0 ? 1 : -1;
        for (int i = 0; i < PATH_POINTS; ++i) {
            points.push_back({std::trunc(x0), std::trunc(y0 + direction * i * step)});
        }
        return points;
    }
    const double fieldHeight = context().level().field ? context().level().field->height() : 0;
    const double xm = std::min(x0, x1) + std::trunc(std::trunc(std::abs(x1 - x0)) / 2);
    const double ym = std::min(y0, y1) - _config["height"].toNumber() * fieldHeight;
    const double s = (y1 - y0) / (x1 - x0);
    const double t = (x1 * y0 - x0 * y1) / (x1 - x0);
    // The curve is the straight line s * x + t through both ends plus a * (x - x0) * (x - x1),
    // which vanishes at the ends; `a` makes it pass through (xm, ym). From (0, 100) to (100, 100)
    // with ym 50, `a` is 0.02, `b` is -2 and `c` is 100, which gives 50 at x 50.
    const double a = (ym - (s * xm + t)) / ((xm - x0) * (xm - x1));
    const double b = s - a * (x0 + x1);
    const double c = t + a * x0 * x1;
    const double step = std::abs(x1 - x0) / PATH_POINTS * (x1 < x0 ? -1 : 1);
    for (int i = 0; i < PATH_POINTS; ++i) {
        const double x = x0 + i * step;
        points.push_back({std::trunc(x), std::trunc(a * x * x + b * x + c)});
    }
    return points;
}

} // namespace skyrowan
