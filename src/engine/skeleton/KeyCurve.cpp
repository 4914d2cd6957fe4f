/*
 * Turns the text of an ease into a function from the share of time passed to the share of change
 * done. Parsing stores either a pointer to a shape function or, with that pointer null, the four
 * control numbers of a Bézier, and both evaluation and range branch on the pointer. The range
 * knows the overshooting shapes by function address, so the table of names has to hold those very
 * functions.
 */
#include "engine/skeleton/KeyCurve.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

namespace skyrowan {
namespace {

constexpr double OVERSHOOT = 1.70158;
constexpr int BEZIER_BISECTIONS = 20;

double backIn(double t) {
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

double backOut(double t) {
    return 1 - backIn(1 - t);
}

// Swings about 1 with a period of 0.3 while the swing halves every tenth of the way: 0 at t = 0,
// about 1.35 at t = 0.15.
double elastic(double t) {
    constexpr double PERIOD = 0.3;
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * std::numbers::pi / PERIOD);
}

double bounce(double t) {
    struct Arc {
        double end;
        double centre;
        double low;
    };
    // Neighbouring arcs meet at height 1, as (2 - 1.5)² + 0.75 = 1. For t = 0.5 the place is
    // 1.375, in the second arc, which gives 0.125² + 0.75, about 0.766.
    constexpr Arc ARCS[] = {{1, 0, 0}, {2, 1.5, 0.75}, {2.5, 2.25, 0.9375}, {2.75, 2.625, 0.984375}};
    const double place = t * 2.75;
    for (const Arc& arc : ARCS) {
        if (place < arc.end) {
            return (place - arc.centre) * (place - arc.centre) + arc.low;
        }
    }
    return 1;
}

double cubic(double first, double second, double t) {
    const double rest = 1 - t;
    return 3 * rest * rest * t * first + 3 * rest * t * t * second + t * t * t;
}

} // namespace

std::optional<double> parseKeyNumber(std::string_view text) {
    // from_chars accepts no leading plus, so it is dropped first.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Characters left over fail the whole text, and so do infinity and nan, which from_chars
    // itself would accept.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<KeyCurve> KeyCurve::parse(std::string_view text) {
    static constexpr std::pair<std::string_view, Shape> SHAPES[] = {
        {"smooth", &smooth},
        {"linear", [](double t) { return t; }},
        {"step", [](double) { return 0.0; }},
        {"in", [](double t) { return t * t; }},
        {"out", [](double t) { return t * (2 - t); }},
        {"back", &backOut},
        {"backIn", &backIn},
        {"elastic", &elastic},
        {"bounce", &bounce},
    };
    KeyCurve curve;
    for (const auto& [name, shape] : SHAPES) {
        if (name == text) {
            curve._shape = shape;
            return curve;
        }
    }
    if (std::count(text.begin(), text.end(), ',') != 3) {
        return std::nullopt;
    }
    curve._shape = nullptr;
    for (double& control : curve._controls) {
        // No comma follows the last number, so its piece runs to the end of the text. An empty
        // piece fails in parseKeyNumber.
        const size_t comma = std::min(text.find(','), text.size());
        const auto number = parseKeyNumber(text.substr(0, comma));
        if (!number) {
            return std::nullopt;
        }
        control = *number;
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return curve;
}

double KeyCurve::at(double progress) const {
    return _shape ? _shape(progress) : bezierAt(progress);
}

std::pair<double, double> KeyCurve::reach() const {
    if (!_shape) {
        // A cubic Bézier stays within the hull of its control points.
        const double y1 = _controls[1];
        const double y2 = _controls[3];
        return {std::min({0.0, y1, y2}), std::max({1.0, y1, y2})};
    }
    // backIn dips least where its slope is nought, at 2k / 3(k + 1); a hair more for the rounding.
    constexpr double SLACK = 1e-9;
    // About -0.1, at t = 0.42. backOut is the same curve turned about, so it peaks at about 1.1.
    const double dip = backIn(2 * OVERSHOOT / (3 * (OVERSHOOT + 1))) - SLACK;
    if (_shape == &backIn) {
        return {dip, 1};
    }
    if (_shape == &backOut) {
        return {0, 1 - dip};
    }
    if (_shape == &elastic) {
        // 1 less a cosine that shrinks from a full swing.
        return {0, 2};
    }
    // The others run from 0 to 1 without leaving the way, the bounce falling back inside it.
    return {0, 1};
}

double KeyCurve::smooth(double t) {
    return (1 - std::cos(t * std::numbers::pi)) / 2;
}

double KeyCurve::bezierAt(double progress) const {
    const auto [x1, y1, x2, y2] = _controls;
    double low = 0;
    double high = 1;
    // Halves the range of the curve's parameter until x meets the progress; twenty halvings leave
    // a width of about one millionth, and y is taken at its middle.
    for (int i = 0; i < BEZIER_BISECTIONS; ++i) {
        const double middle = (low + high) / 2;
        (cubic(x1, x2, middle) < progress ? low : high) = middle;
    }
    return cubic(y1, y2, (low + high) / 2);
}

} // namespace skyrowan
