#include "game/tutorial/BallsSwitchHelper.h"

#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/session/Context.h"
#include "game/tutorial/TutorialStepParts.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

/// The chips' switches that the tutorial of the game in play changed, to put back.
struct OldSwitches {
    /// By the chip's id; the chip is kept so that its cell can be found again.
    std::map<ObjectId, std::pair<Ref<BallMobile>, std::vector<std::string>>> oldSwitches;
};

OldSwitches& oldSwitches() {
    return context().one<OldSwitches>();
}

bool isWholeCell(double x, double y, int size) {
    return x == std::floor(x) && y == std::floor(y) && x >= 0 && y >= 0 && x < size && y < size;
}

void addCell(BallsSwitchHelper::Cells& cells, const std::optional<double>& x, const std::optional<double>& y) {
    if (x && y && *x >= 0 && *y >= 0) {
        cells.push_back({toInt32(*x), toInt32(*y)});
    }
}

/// Only whole cells inside the field are acted on.
BallsSwitchHelper::Cells onField(const BallsSwitchHelper::Cells& cells, const FieldMobile& field) {
    BallsSwitchHelper::Cells kept;
    for (const GridPoint cell : cells) {
        if (field.balls.contains(cell) && std::ranges::count(kept, cell) == 0) {
            kept.push_back(cell);
        }
    }
    return kept;
}

} // namespace

BallsSwitchHelper::Cells BallsSwitchHelper::getAlowedStepCells(const TutorialStepArrowData* arrow,
                                                               const TutorialStepArrowData* arrow2) {
    Cells cells;
    for (const TutorialStepArrowData* hand : {arrow, arrow2}) {
        if (hand) {
            if (hand->x && hand->y && isWholeCell(*hand->x, *hand->y, INT32_MAX)) {
                addCell(cells, hand->x, hand->y);
            }
            if (hand->x2 && hand->y2 && isWholeCell(*hand->x2, *hand->y2, INT32_MAX)) {
                addCell(cells, hand->x2, hand->y2);
            }
        }
    }
    return cells;
}

BallsSwitchHelper::Cells BallsSwitchHelper::getNotAlowedStepCells(const std::vector<Ref<TutorialStepMaskData>>& holes) {
    Cells cells;
    for (const Ref<TutorialStepMaskData>& hole : holes) {
        if (hole->width() == 0 && hole->height() == 0 && isWholeCell(hole->x(), hole->y(), INT32_MAX)) {
            cells.push_back({toInt32(hole->x()), toInt32(hole->y())});
        }
    }
    return cells;
}

void BallsSwitchHelper::remember(BallMobile& ball) {
    oldSwitches().oldSwitches.try_emplace(ball.objectId(), &ball, ball.allowedSwitches());
}

void BallsSwitchHelper::setAlowedSwitches(const Cells& cells) {
    const Ref<FieldMobile> field = context().level().field;
    if (!field) {
        return;
    }
    const Cells allowed = onField(cells, *field);
    const auto isAllowed = [&](GridPoint cell) { return std::ranges::count(allowed, cell) > 0; };
    for (const GridPoint cell : allowed) {
        const Ref<BallMobile> ball = field->balls[cell];
        if (!ball) {
            continue;
        }
        remember(*ball);
        std::vector<std::string> directions{NONE};
        for (const auto& [neighbour, word] :
             {std::pair(cell.right(), RIGHT), {cell.left(), LEFT}, {cell.below(), BOTTOM}, {cell.above(), TOP}}) {
            if (isAllowed(neighbour)) {
                directions.emplace_back(word);
            }
        }
        ball->setAllowedSwitches(std::move(directions));
    }
}

void BallsSwitchHelper::setNoneSwitches(const Cells& cells) {
    const Ref<FieldMobile> field = context().level().field;
    if (!field) {
        return;
    }
    const Cells locked = cells.empty() ? field->balls.points() : onField(cells, *field);
    for (const GridPoint cell : locked) {
        const Ref<BallMobile> ball = field->balls[cell];
        if (ball && ball->allowedSwitches().empty()) {
            remember(*ball);
            ball->setAllowedSwitches({NONE});
        }
    }
}

void BallsSwitchHelper::setCorrectBallsSwitches() {
    const Ref<FieldMobile> field = context().level().field;
    if (!field) {
        return;
    }
    for (auto& [id, remembered] : std::exchange(oldSwitches().oldSwitches, {})) {
        auto& [ball, switches] = remembered;
        if (const Ref<BallMobile> standing = field->balls[ball->position()]) {
            standing->setAllowedSwitches(switches);
        }
    }
}

bool BallsSwitchHelper::hasRememberedSwitches() {
    return !oldSwitches().oldSwitches.empty();
}

} // namespace skyrowan
