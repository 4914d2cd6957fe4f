/*
 * Works out which cells lie in rings around the targets and pushes the chips there outwards, each
 * ring with its own settings. `ringsAround` yields every reached cell with its ring and its offset
 * from a target, and `push` turns these into a swell that the base class tweens out and back.
 */
#include "game/field/effects/reactions/BlowWaveAnimation.h"

#include "game/field/blockers/BlockerMobile.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/ChipTypes.h"
#include "game/session/Context.h"

#include <algorithm>

namespace skyrowan {
namespace {

// Covers a full square, centre included: a reach of 1 gives 9 offsets.
std::vector<GridPoint> offsetsWithin(int reach) {
    std::vector<GridPoint> offsets;
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            offsets.push_back({dx, dy});
        }
    }
    return offsets;
}

/// The box around the targets.
class Box {
public:
    // The targets must not be empty, as there would be no smallest or largest to read; `start`
    // returns early in that case.
    explicit Box(const std::vector<GridPoint>& targets) {
        const auto [left, right] = std::ranges::minmax(targets, {}, &GridPoint::x);
        const auto [bottom, top] = std::ranges::minmax(targets, {}, &GridPoint::y);
        _left = left.x;
        _right = right.x;
        _bottom = bottom.y;
        _top = top.y;
    }

    /// How far the cell lies outside it.
    int distanceOutside(GridPoint cell) const {
        // The result is the largest overhang over the four sides, and zero or less inside the box.
        // For a box from x 2 to 4 at y 3, the cell (6, 4) gives max(-4, 2, -1, 1) = 2.
        return std::max({_left - cell.x, cell.x - _right, _bottom - cell.y, cell.y - _top});
    }

private:
    int _left = 0;
    int _right = 0;
    int _bottom = 0;
    int _top = 0;
};

} // namespace

std::vector<GroupAnimationObject> BlowWaveAnimation::ringsAround(const std::vector<GridPoint>& targets, int rings,
                                                                 int fieldSize) {
    std::vector<GroupAnimationObject> cells;
    const Box box(targets);
    Grid<bool> isTaken(fieldSize);
    for (int ring = 1; ring <= rings; ++ring) {
        const std::vector<GridPoint> offsets = offsetsWithin(ring);
        for (const GridPoint target : targets) {
            for (const GridPoint offset : offsets) {
                const GridPoint cell = target + offset;
                // The cell must be on the field, not yet listed, and exactly `ring` outside the
                // box, so gaps between targets are never listed. It must also lie within `ring` of
                // some target: with targets (0, 0) and (2, 2), the cell (3, -1) is 1 outside the
                // box but 3 from both, and is left out.
                if (isTaken.contains(cell) && !isTaken[cell] && box.distanceOutside(cell) == ring) {
                    isTaken.set(cell, true);
                    cells.push_back({cell, offset, ring});
                }
            }
        }
    }
    return cells;
}

void BlowWaveAnimation::construct(BlowWaveAnimationConfig* config, int priority, std::vector<GridPoint> targets) {
    ChipSwellAnimation::construct(priority);
    _config = config;
    _targets = std::move(targets);
}

void BlowWaveAnimation::start() {
    const FieldMobile* field = context().level().field;
    if (!field || !_config || _config->params.empty() || _targets.empty()) {
        return;
    }
    const int rings = static_cast<int>(_config->params.size());
    // The targets are moved out, so a second `start` does nothing. The number of rings equals the
    // number of `params`, which keeps the index in `push` within range.
    for (const GroupAnimationObject& cell : ringsAround(std::exchange(_targets, {}), rings, field->balls.size())) {
        if (BallMobile* ball = field->balls[cell.position];
            ball && !ball->blowed() && !ball->isMoved() && !ball->justCreated()) {
            push(ball, cell);
        }
        // A blocker is pushed whatever became of the ball in the same cell, as the conditions
        // above concern the ball alone.
        push(field->blockers[cell.position], cell);
    }
    playFor(_config->duration);
}

void BlowWaveAnimation::push(GameChip* chip, const GroupAnimationObject& cell) const {
    if (chip && ChipTypes::isChipMovingByType(chip->type())) {
        const BlowWaveParams& ring = *_config->params[cell.scaleFactor - 1];
        // The vertical part is negated because grid rows count upwards and the screen's y grows
        // downwards: an offset of (1, 1) with a move of 4 gives (4, -4).
        const Point offset{cell.moveFactor.x * ring.move, -cell.moveFactor.y * ring.move};
        swellChip(*chip, {ring.delay, _config->duration, ring.scale, offset, "easeOut"});
    }
}

void BlowWaveAnimation::stop() {
    _config.reset();
    _targets.clear();
    ChipSwellAnimation::stop();
}

} // namespace skyrowan
