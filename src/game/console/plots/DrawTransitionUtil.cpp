/*
 * Draws an easing or a Bezier path as a square plot on the root, with an arrow moved by a real
 * tween. Both draw methods first call clear, then build the canvas, its dots and the arrow, and
 * end in show, which keeps the three parts and starts the tween on the main clock. One plot is
 * therefore up at a time. Display y grows downwards, so plotted values are turned over by
 * subtracting them from the side.
 */
#include "game/console/plots/DrawTransitionUtil.h"

#include "engine/display/Display.h"
#include "engine/display/Quad.h"
#include "engine/display/Shape.h"
#include "engine/display/text/TextField.h"
#include "engine/host/Host.h"
#include "engine/time/Clock.h"
#include "engine/time/Transitions.h"
#include "foundation/easing/BezierTween.h"
#include "game/session/Context.h"
#include "game/shell/MobileRoot.h"

#include <cmath>

namespace skyrowan {
namespace {

constexpr double SIDE_SHARE = 0.4;
constexpr double BOTTOM_SHARE = 1.4;
constexpr double LABEL_HEIGHT_SHARE = 0.1;
constexpr double RUNNER_SHARE = 0.2;
constexpr double LABEL_WIDTH_SHARE = 0.2;
constexpr int SAMPLES = 2000;
constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t GRAY = 0x808080;
constexpr std::uint32_t BLUE = 0x0000FF;
constexpr double POINT_RADIUS = 5;
constexpr double TRAIL_RADIUS = 2;

/// The side of the plot's square.
double side() {
    const Stage& stage = *context().host().display().stage();
    return SIDE_SHARE * std::min(stage.stageWidth(), stage.stageHeight());
}

Ref<TextField> label(const std::string& text, double width, double height, std::uint32_t color) {
    TextFormat format;
    format.setColor(color);
    format.setBold(true);
    format.setItalic(true);
    return make<TextField>(width, height, text, format);
}

Ref<Sprite> canvasWith(const std::string& horizontal, const std::string& vertical) {
    const double s = side();
    const Stage& stage = *context().host().display().stage();
    const Ref<Sprite> canvas = make<Sprite>();
    canvas->setName("transitionPlot");
    // Centred, with the top 1.4 sides above the stage's bottom. On a 1000 by 800 stage the side is
    // 320 and the canvas stands at 340, 352, which leaves 128 below the square for the label.
    canvas->moveTo((stage.stageWidth() - s) / 2, stage.stageHeight() - BOTTOM_SHARE * s);
    canvas->addChild(make<Quad>(s, s, 0xFFFFFF));
    const Ref<TextField> across = label(horizontal + "->", s, LABEL_HEIGHT_SHARE * s, BLUE);
    across->moveTo(0, s);
    canvas->addChild(across);
    const Ref<TextField> upwards = label(vertical + "->", s, LABEL_HEIGHT_SHARE * s, BLUE);
    // Turned a quarter to the left about its origin at the bottom corner, the label reads upwards
    // and fills the strip just left of the square.
    upwards->moveTo(-LABEL_HEIGHT_SHARE * s, s);
    upwards->setRotation(-PI / 2);
    canvas->addChild(upwards);
    return canvas;
}

/// Dots at the sample parameters from 0 up to, not including, 1.
Ref<Shape> curve(const std::function<Point(double)>& at, std::uint32_t color, double alpha) {
    const Ref<Shape> dots = make<Shape>();
    dots->beginFill(color, alpha);
    for (int i = 0; i < SAMPLES; ++i) {
        const Point point = at(static_cast<double>(i) / SAMPLES);
        dots->drawCircle(point.x, point.y, 1);
    }
    dots->endFill();
    return dots;
}

/// An arrow head whose tip, at its origin, points left.
Ref<Shape> runner() {
    const double m = RUNNER_SHARE * side();
    const Ref<Shape> arrow = make<Shape>();
    arrow->setName("runner");
    arrow->beginFill(RED);
    // The size follows the plot: with a side of 320, m is 64, so the arrow is 64 long and 32 high
    // with a point 16 deep.
    arrow->drawPolygon({{0, 0}, {0.25 * m, -0.25 * m}, {m, -0.25 * m}, {m, 0.25 * m}, {0.25 * m, 0.25 * m}});
    arrow->endFill();
    return arrow;
}

// Anything that gives no finite number counts as 0, which keeps NaN and infinity out of the
// drawing.
double numberIn(const Value& value) {
    const double number = value.toNumber();
    return std::isfinite(number) ? number : 0;
}

} // namespace

// The returned pointer is not an owning one; _canvas holds the canvas until clear.
Sprite* DrawTransitionUtil::show(const Ref<Sprite>& canvas, const Ref<DisplayObject>& moving, const Ref<Tween>& tween) {
    _canvas = canvas;
    _runner = moving;
    _tween = tween;
    Clock::main().add(tween.get());
    MobileRoot::instance().addChild(canvas);
    return canvas.get();
}

void DrawTransitionUtil::clear() {
    if (_tween) {
        // The tween leaves the clock before the references are dropped, so it no longer advances
        // an arrow whose plot is gone.
        Clock::main().remove(_tween.get());
    }
    if (_canvas) {
        _canvas->removeFromParent(true);
    }
    _canvas = nullptr;
    _runner = nullptr;
    _tween = nullptr;
}

Sprite* DrawTransitionUtil::drawTweenTransition(const std::string& transition, double duration) {
    clear();
    if (transition.empty()) {
        return nullptr;
    }
    const double s = side();
    const Ref<Sprite> canvas = canvasWith("Time", "Value");
    // The gray diagonal is the even pace to compare with: with a side of 320, t 0.25 lies at 80,
    // 240.
    canvas->addChild(curve([s](double t) { return Point{t * s, s - t * s}; }, GRAY, 0.5));
    // A name without a known easing just leaves out the red curve. An easing that passes 1 is
    // drawn above the square.
    if (const Easing easing = Transitions::find(transition)) {
        canvas->addChild(curve([s, &easing](double t) { return Point{t * s, s - easing(t) * s}; }, RED, 1));
    }
    const Ref<Shape> arrow = runner();
    // Starts at the bottom right corner and is animated in y alone, so its tip slides up the right
    // edge and shows the current value.
    arrow->moveTo(s, s);
    canvas->addChild(arrow);
    const Ref<Tween> tween = make<Tween>(arrow.get(), duration, Transition(transition));
    tween->animate("y", 0);
    return show(canvas, arrow, tween);
}

Sprite* DrawTransitionUtil::drawTweenCurve(const ValueList& coordinates, double duration,
                                           const std::string& transition) {
    clear();
    if (coordinates.size() < 2) {
        return nullptr;
    }
    const double s = side();
    const Ref<Sprite> canvas = canvasWith("X", "Y");
    std::vector<Point> points;
    // Coordinates come in pairs as shares of the side, measured from the bottom left: 0.5 and 0.25
    // with a side of 320 give 160, 80, drawn at y 240. A last number without a partner makes no
    // point.
    for (std::size_t i = 0; i + 1 < coordinates.size(); i += 2) {
        points.push_back({numberIn(coordinates[i]) * s, numberIn(coordinates[i + 1]) * s});
    }
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Ref<Shape> marker = make<Shape>();
        marker->beginFill(RED);
        marker->drawCircle(points[k].x, s - points[k].y, POINT_RADIUS);
        marker->endFill();
        canvas->addChild(marker);
        const double width = LABEL_WIDTH_SHARE * s;
        const double height = LABEL_HEIGHT_SHARE * s;
        const Ref<TextField> name = label(fmt::format("P{}", k + 1), width, height, RED);
        name->moveTo(points[k].x - width / 2, s - points[k].y - height);
        canvas->addChild(name);
    }
    // Two points are the inner controls of a single cubic from the bottom left to the top right
    // corner, which can be drawn beforehand. With any other number only the trail shows the path.
    if (points.size() == 2) {
        const auto x = BezierTween::cubicBezier(0, points[0].x, points[1].x, s);
        const auto y = BezierTween::cubicBezier(0, points[0].y, points[1].y, s);
        canvas->addChild(curve([&x, &y, s](double t) { return Point{x(t), s - y(t)}; }, GRAY, 1));
    }
    // Added before the arrow, so that the arrow is drawn over its own trail.
    const Ref<Shape> trail = make<Shape>();
    canvas->addChild(trail);
    const Ref<Shape> arrow = runner();
    arrow->moveTo(0, s);
    canvas->addChild(arrow);
    std::string bezier;
    // The tween gets the coordinates as one comma-separated text in their given form, not scaled
    // to the side.
    for (const Value& value : coordinates) {
        bezier += (bezier.empty() ? "" : ",") + value.toString();
    }
    const Ref<BezierTween> tween = make<BezierTween>(arrow.get(), duration, Transition(transition), Value(bezier));
    tween->animate("x", s);
    tween->animate("y", 0);
    // Each update leaves a dot where the arrow's tip is. The captured pointers do not own their
    // shapes; both are children of the canvas, which is kept until clear has taken the tween off
    // the clock.
    tween->setOnUpdate(callback(trail.get(), [trail = trail.get(), arrow = arrow.get()] {
        trail->beginFill(RED);
        trail->drawCircle(arrow->x(), arrow->y(), TRAIL_RADIUS);
        trail->endFill();
    }));
    return show(canvas, arrow, tween);
}

} // namespace skyrowan
