#include "game/board/Pies.h"

#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/FreeBalls.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

Pies::Slices::Slices(int parts) {
    for (int color = 1; color <= parts; ++color) {
        missing.push_back(color);
    }
}

bool Pies::collect(Slices& slices, int colorId) {
    return std::erase(slices.missing, colorId) > 0;
}

std::optional<int> Pies::boosterSlice(const Slices& slices, const std::function<double()>& draw) {
    if (slices.complete()) {
        return std::nullopt;
    }
    const auto count = slices.missing.size();
    return slices.missing[std::min(FreeBalls::pick(draw(), count), count - 1)];
}

Pies::Blast Pies::finalBlast(const Chip& pie, const Grid<Chip*>& balls, const Grid<Chip*>& blockers,
                             double particleDelay, double flight) {
    Blast blast;
    double farthest = 0;
    for (const GridPoint cell : blockers.points()) {
        const Chip* blocker = blockers[cell];
        const bool onBlocker = blocker && blocker != &pie && blocker->type != ChipKinds::WHOLE;
        if (!onBlocker && !balls[cell]) {
            continue;
        }
        const double distance = std::hypot(cell.x - pie.position.x, cell.y - pie.position.y) - 1;
        farthest = std::max(farthest, distance);
        blast.drops.push_back({cell, onBlocker, distance * particleDelay});
    }
    blast.pulse = (farthest + 2) * particleDelay + flight;
    return blast;
}

} // namespace skyrowan
