/*
 * Computes the control points of a smooth spline through given anchors. The conditions at the
 * joints form a tridiagonal system for the first control point of each segment; once that is
 * solved, each second control point follows from the next segment's first one.
 */
#include "foundation/easing/InterpolationUtil.h"

namespace skyrowan {

namespace {

/// One equation of a tridiagonal system.
struct Row {
    double below;
    double diagonal;
    double above;
    Point result;
};

/// The equations for the first control points that make the chain smooth at its joints and straight at its ends.
std::vector<Row> smoothnessEquations(const std::vector<Point>& anchors) {
    // There is one row for each segment, and at least three anchors are needed, so that the first
    // and last rows are distinct.
    const std::size_t last = anchors.size() - 1;
    std::vector<Row> rows{{0, 2, 1, anchors[0] + anchors[1] * 2}};
    for (std::size_t i = 1; i + 1 < last; ++i) {
        rows.push_back({1, 4, 1, anchors[i] * 4 + anchors[i + 1] * 2});
    }
    rows.push_back({2, 7, 0, anchors[last - 1] * 8 + anchors[last]});
    return rows;
}

// Forward elimination removes each row's "below" term, then back substitution runs from the last
// row up. Each diagonal outweighs its neighbours, so no row exchange is needed. The last row's
// "above" is 0, so the initial value of "following" has no effect.
std::vector<Point> solve(std::vector<Row> rows) {
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const double weight = rows[i].below / rows[i - 1].diagonal;
        rows[i].diagonal -= weight * rows[i - 1].above;
        rows[i].result = rows[i].result - rows[i - 1].result * weight;
    }
    std::vector<Point> solution(rows.size());
    Point following;
    for (std::size_t i = rows.size(); i-- > 0;) {
        solution[i] = (rows[i].result - following * rows[i].above) * (1 / rows[i].diagonal);
        following = solution[i];
    }
    return solution;
}

} // namespace

std::vector<Point> InterpolationUtil::getSplinesPoints(const std::vector<Point>& anchors) {
    if (anchors.size() <= 2) {
        return anchors.size() == 2 ? anchors : std::vector<Point>{};
    }
    const std::vector<Point> firstControls = solve(smoothnessEquations(anchors));
    std::vector<Point> points{anchors.front()};
    for (std::size_t i = 0; i < firstControls.size(); ++i) {
        const Point end = anchors[i + 1];
        const bool isLast = i + 1 == firstControls.size();
        // Mirrors the next first control point at the joint, which keeps direction and speed equal
        // on both sides. Anchors at 0, 3 and 6 give first controls 1 and 4 and second controls 2
        // and 5.
        const Point secondControl = isLast ? (end + firstControls[i]) * 0.5 : end * 2 - firstControls[i + 1];
        points.insert(points.end(), {firstControls[i], secondControl, end});
    }
    return points;
}

} // namespace skyrowan
