#include "game/board/BombStrikes.h"

#include "foundation/utils/ArrayUtils.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace skyrowan {

BombStrikes::Plan BombStrikes::plan(const std::vector<GridPoint>& targets, GridPoint bomb, double unit, double flight) {
    std::vector<std::size_t> order(targets.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    ArrayUtils::shuffleVector(order);
    Plan plan{.flight = flight};
    double farthest = 0;
    // The last drawn sets off first.
    for (auto target = order.rbegin(); target != order.rend(); ++target) {
        const GridPoint offset = targets[*target] - bomb;
        const double units = std::sqrt(offset.x * offset.x + offset.y * offset.y) - 1;
        plan.strikes.push_back({*target, std::max(0.0, units * unit)});
        farthest = std::max(farthest, units);
    }
    plan.end = (farthest + TRAILING_UNITS) * unit + flight;
    return plan;
}

} // namespace skyrowan
