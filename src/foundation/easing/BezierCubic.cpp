/*
 * Builds an easing function from the two control points of a cubic Bézier curve that runs from (0,
 * 0) to (1, 1). The curve gives x and y over a parameter, so the solver first finds the parameter
 * for the wanted x and then evaluates y there. A table of x samples supplies the first guess,
 * which Newton's method refines, or bisection where the curve is too flat.
 */
#include "foundation/easing/BezierCubic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace skyrowan {

namespace {

constexpr int NEWTON_ITERATIONS = 4;
constexpr double NEWTON_MIN_SLOPE = 0.001;
constexpr double SUBDIVISION_PRECISION = 0.0000001;
constexpr int SUBDIVISION_MAX_ITERATIONS = 10;
constexpr int SPLINE_TABLE_SIZE = 11;
constexpr double SAMPLE_STEP_SIZE = 0.1;

/// One coordinate of the curve, over its parameter.
class Coordinate {
public:
    Coordinate(double first, double second)
        : _a(1 - 3 * second + 3 * first), _b(3 * second - 6 * first), _c(3 * first) {}

    double at(double t) const { return ((_a * t + _b) * t + _c) * t; }
    double slopeAt(double t) const { return 3 * _a * t * t + 2 * _b * t + _c; }

private:
    double _a;
    double _b;
    double _c;
};

/// Gives y for an x by finding the parameter at which the curve has that x.
class Solver {
public:
    Solver(Coordinate x, Coordinate y) : _x(x), _y(y) {
        for (int i = 0; i < SPLINE_TABLE_SIZE; ++i) {
            _samples[i] = _x.at(i * SAMPLE_STEP_SIZE);
        }
    }

    double operator()(double ratio) const { return ratio == 0 || ratio == 1 ? ratio : _y.at(parameterFor(ratio)); }

private:
    double parameterFor(double x) const {
        int sample = 0;
        // Stops at sample 9 at the latest, so that sample + 1 stays inside the table of 11.
        while (sample + 2 < SPLINE_TABLE_SIZE && _samples[sample + 1] <= x) {
            ++sample;
        }
        const double start = sample * SAMPLE_STEP_SIZE;
        const double share = (x - _samples[sample]) / (_samples[sample + 1] - _samples[sample]);
        // Interpolates between neighbours: with samples 0.2 at 0.3 and 0.3 at 0.4, an x of 0.25
        // gives a share of 0.5 and a guess of 0.35.
        const double guess = start + share * SAMPLE_STEP_SIZE;

        const double slope = _x.slopeAt(guess);
        // Dividing by a smaller slope could throw a Newton step far out of the interval.
        if (slope >= NEWTON_MIN_SLOPE) {
            return refineByNewton(x, guess);
        }
        return slope == 0 ? guess : bisect(x, start, start + SAMPLE_STEP_SIZE);
    }

    double refineByNewton(double x, double t) const {
        for (int i = 0; i < NEWTON_ITERATIONS; ++i) {
            const double slope = _x.slopeAt(t);
            if (slope == 0) {
                break;
            }
            t -= (_x.at(t) - x) / slope;
        }
        return t;
    }

    double bisect(double x, double low, double high) const {
        double middle = low;
        // Ten halvings narrow the interval of 0.1 to about 0.0001.
        for (int i = 0; i < SUBDIVISION_MAX_ITERATIONS; ++i) {
            middle = std::midpoint(low, high);
            const double error = _x.at(middle) - x;
            if (std::abs(error) <= SUBDIVISION_PRECISION) {
                break;
            }
            (error > 0 ? high : low) = middle;
        }
        return middle;
    }

    Coordinate _x;
    Coordinate _y;
    std::array<double, SPLINE_TABLE_SIZE> _samples{};
};

} // namespace

Easing BezierCubic::bezier(double x1, double y1, double x2, double y2) {
    // With both in this range x never falls as the parameter grows, which the table search and the
    // bisection rely on. y is not limited, so the easing may overshoot.
    x1 = std::clamp(x1, 0.0, 1.0);
    x2 = std::clamp(x2, 0.0, 1.0);
    // Both control points lie on the diagonal, so y equals x and nothing has to be solved.
    if (x1 == y1 && x2 == y2) {
        return Transitions::linear;
    }
    return Solver({x1, x2}, {y1, y2});
}

} // namespace skyrowan
