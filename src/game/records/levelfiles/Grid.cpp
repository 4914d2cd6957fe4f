#include "game/records/levelfiles/Grid.h"

#include <array>
#include <map>
#include <mutex>

namespace skyrowan {
namespace {

/// Sides up to this are made at the first asking, all at once; the fields of the game are far smaller.
constexpr int COMMON_SIDES = 32;

std::vector<GridPoint> pointsOfSide(int side) {
    std::vector<GridPoint> points;
    points.reserve(static_cast<std::size_t>(side * side));
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            points.push_back({x, y});
        }
    }
    return points;
}

} // namespace

const std::vector<GridPoint>& gridPointsOfSide(int side) {
    static const std::array<std::vector<GridPoint>, COMMON_SIDES + 1> common = [] {
        std::array<std::vector<GridPoint>, COMMON_SIDES + 1> sides;
        for (int side = 0; side <= COMMON_SIDES; ++side) {
            sides[static_cast<std::size_t>(side)] = pointsOfSide(side);
        }
        return sides;
    }();
    if (side <= 0) {
        return common[0];
    }
    if (side <= COMMON_SIDES) {
        return common[static_cast<std::size_t>(side)];
    }
    // A list handed out stays where it is: a map's entries do not move as others are added.
    static std::mutex guard;
    static std::map<int, std::vector<GridPoint>> larger;
    const std::scoped_lock lock(guard);
    auto found = larger.find(side);
    if (found == larger.end()) {
        found = larger.emplace(side, pointsOfSide(side)).first;
    }
    return found->second;
}

} // namespace skyrowan
