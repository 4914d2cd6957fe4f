/*
 * Turns a list of targets into a timetable of starts, flights and an end, measured from the
 * blast's start, and schedules nothing itself. `of` picks between two planners by the rhythm:
 * `plan` staggers by distance and uses chance only for the order, while `scattered` draws the
 * stagger too. Strikes name their targets by place in the caller's list, so that list must keep
 * its order while the plan is in use.
 */
#include "game/board/BombStrikes.h"

#include "engine/core/Value.h"
#include "engine/time/Chance.h"
#include "foundation/utils/ArrayUtils.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace skyrowan {

namespace {

/// The targets' places in an order drawn from the general source.
std::vector<std::size_t> drawnOrder(std::size_t count) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    ArrayUtils::shuffleVector(order);
    return order;
}

double drawUnits() {
    return Chance::between(1, 5);
}

bool isBomb(const Chip* chip) {
    return chip && chip->type == ChipKinds::BOMB;
}

double numberOr(const Value& value, double fallback) {
    return value.isNumber() ? value.toNumber() : fallback;
}

} // namespace

BombStrikes::Rhythm BombStrikes::Rhythm::read(const Value& entry) {
    const Rhythm defaults;
    const Value index = entry["viewControllerIndex"];
    return {.viewIndex = index.isNumber() ? index.toUint() : defaults.viewIndex,
            .flight = numberOr(entry["delay"], defaults.flight),
            .coloredFlight = numberOr(entry["delayColored"], defaults.coloredFlight),
            .fieldUnit = numberOr(entry["particleDelay"], defaults.fieldUnit),
            .coloredUnit = numberOr(entry["coloredParticleDelay"], defaults.coloredUnit)};
}

BombStrikes::Plan BombStrikes::of(const std::vector<const Chip*>& targets, GridPoint bomb, const Chip* blower,
                                  bool colored, const Rhythm& rhythm, double trailing) {
    if (rhythm.scatters()) {
        return scattered(targets, blower, colored,
                         {.unit = rhythm.unit(colored),
                          .flight = colored ? rhythm.coloredFlight : rhythm.flight,
                          .decorationUnit = rhythm.coloredUnit + Rhythm::DECORATION_EXTRA_UNIT,
                          .trailing = trailing});
    }
    std::vector<GridPoint> cells;
    for (const Chip* target : targets) {
        cells.push_back(target->position);
    }
    return plan(cells, bomb, rhythm.unit(colored), rhythm.flight);
}

BombStrikes::Plan BombStrikes::scattered(const std::vector<const Chip*>& targets, const Chip* blower, bool colored,
                                         const Scatter& scatter) {
    const std::vector<std::size_t> order = drawnOrder(targets.size());
    // The blower is struck like other targets even when it is a colour bomb; only the other bombs
    // keep their own blow.
    const auto ownBlow = [&](std::size_t target) { return isBomb(targets[target]) && targets[target] != blower; };
    Plan plan{.flight = colored ? scatter.flight : 0};
    if (colored) {
        double most = 0;
        for (auto target = order.rbegin(); target != order.rend(); ++target) {
            // Units are drawn for a bomb with its own blow too, so its draw can still set the
            // blast's end. With a unit of 0.1, draws of 2 and, for a bomb, 4 give a latest stagger
            // of 0.4; with a flight of 1 and a trailing wait of 0.5 the end is 1.9.
            const double units = drawUnits();
            most = std::max(most, units);
            plan.strikes.push_back({*target, ownBlow(*target) ? 0 : units * scatter.unit, ownBlow(*target)});
        }
        plan.latest = most * scatter.unit;
    } else {
        for (const std::size_t target : order) {
            if (!isBomb(targets[target])) {
                plan.decorations.push_back({target, drawUnits() * scatter.decorationUnit});
            }
        }
        for (auto target = order.rbegin(); target != order.rend(); ++target) {
            plan.strikes.push_back({*target, scatter.unit, ownBlow(*target)});
        }
    }
    plan.end = plan.latest + scatter.flight + scatter.trailing;
    return plan;
}

BombStrikes::Plan BombStrikes::plan(const std::vector<GridPoint>& targets, GridPoint bomb, double unit, double flight) {
    const std::vector<std::size_t> order = drawnOrder(targets.size());
    Plan plan{.flight = flight};
    double farthest = 0;
    // The last drawn sets off first.
    for (auto target = order.rbegin(); target != order.rend(); ++target) {
        const GridPoint offset = targets[*target] - bomb;
        // A target one cell away starts at 0, and one on the bomb's own cell would come out at -1,
        // hence the floor below. At an offset of 3 and 4 the distance is 5 and the units are 4:
        // with a unit of 0.1 and a flight of 1 it starts at 0.4 and hits at 1.4, and if it is the
        // farthest the blast ends at (4 + 2) * 0.1 + 1 = 1.6.
        const double units = std::sqrt(offset.x * offset.x + offset.y * offset.y) - 1;
        plan.strikes.push_back({*target, std::max(0.0, units * unit)});
        farthest = std::max(farthest, units);
    }
    plan.end = (farthest + TRAILING_UNITS) * unit + flight;
    return plan;
}

} // namespace skyrowan
