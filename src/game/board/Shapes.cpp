#include "game/board/Shapes.h"

#include "game/board/Blockers.h"
#include "game/board/Chip.h"
#include "game/board/ChipKinds.h"
#include "game/board/GameChipTemplates.h"
#include "game/board/Lines.h"
#include "game/board/ScoresManager.h"
#include "game/board/Timeline.h"
#include "game/session/Context.h"

#include <algorithm>
#include <fmt/format.h>

namespace skyrowan {

namespace {

using Shape = Shapes::Shape;

/// The best shape first, with the type of the chip that it earns.
constexpr struct {
    GameChipTemplates::Shape (*find)(const Grid<int>&, GridPoint, int);
    std::string_view earns;
} SHAPES[] = {
    {GameChipTemplates::getCreation5xTemplatePoints, ChipKinds::BOMB},
    {GameChipTemplates::getCreationTTemplatePoints, ChipKinds::DIAGONAL},
    {GameChipTemplates::getCreationLTemplatePoints, ChipKinds::WRAPPED},
    {GameChipTemplates::getCreation4xHTemplatePoints, ChipKinds::COMB_4X_VERTICAL},
    {GameChipTemplates::getCreation4xVTemplatePoints, ChipKinds::COMB_4X_HORIZONTAL},
};

/// The shape around the first chip of the lines, line after line, around which it fits.
std::optional<Shape> aroundFirst(const Shapes::Runs& runs, const Grid<int>& unused, auto find, std::string_view earns) {
    for (const auto& run : runs) {
        for (const Chip* anchor : run) {
            if (unused[anchor->position] == 0) {
                continue;
            }
            if (auto cells = find(unused, anchor->position, anchor->colorId)) {
                cells->push_back(anchor->position);
                return Shape{anchor, std::move(*cells), earns};
            }
        }
    }
    return std::nullopt;
}

/// The colour generators take one charge for each head, so every ball of the shape is marked with the anchor's.
void markHead(const Shape& shape, const Grid<Chip*>& balls) {
    const GridPoint anchor = shape.target->position;
    for (const GridPoint cell : shape.cells) {
        if (Chip* ball = balls[cell]) {
            ball->headCombinationID = fmt::format("{}_{}", anchor.x, anchor.y);
        }
    }
}

/// Later shapes cannot use the cells of this one.
void useUp(const Shape& shape, Grid<int>& unused) {
    for (const GridPoint cell : shape.cells) {
        unused.set(cell, 0);
    }
}

void takeAway(const Chip& target, std::string_view earns, Shapes::Hands& hands) {
    if (ChipKinds::isLineDestroyer(target.type)) {
        return;
    }
    if (ChipKinds::isStriped(earns)) {
        hands.handOver(target, true);
        ScoresManager::addScores(ChipKinds::COMB_4X_VERTICAL);
    } else if (earns == ChipKinds::BOMB && ChipKinds::isBallColoringAndCombinatingByType(target.type)) {
        hands.handOver(target, true);
        ScoresManager::addScores(ChipKinds::SIMPLE, true);
    } else if (target.type != ChipKinds::SIMPLE && target.isTaskAvailable) {
        hands.handOver(target, false);
    } else {
        hands.remove(target);
    }
}

/// A ball of the shape, on no blocker, slides into the target's cell and is struck as it arrives.
void slide(Chip& ball, GridPoint to, std::shared_ptr<Shapes::Gathered> view, Shapes::Hands& hands) {
    // Marked as blown, it is left alone by the rest of the match pass.
    ball.blowed = true;
    view->slide(to);
    hands.timeline().after(hands.slideSeconds(), [&ball, view] {
        // One that a blast has taken on the way has been counted already.
        if (!ball.removed) {
            ball.blowed = false;
            Blows::strikeChip(ball, view->struck());
        }
    });
}

/// The ball that stands on the cell gathers into the target's.
void gatherBall(Chip& ball, GridPoint cell, GridPoint to, Shapes::Hands& hands) {
    const auto view = hands.gathered(cell);
    if (hands.blockers()[ball.position]) {
        Blows::strikeChip(ball, view->struck());
        return;
    }
    if (ball.type != ChipKinds::SIMPLE) {
        ball.blowsCount = std::min(ball.blowsCount, 1U);
        Blows::strikeChip(ball, view->struck());
        view->force();
    }
    if (ChipKinds::isLineDestroyer(ball.type)) {
        Blows::strikeChip(ball, view->struck());
    } else {
        slide(ball, to, view, hands);
    }
}

/// A boxed copy of the chip's record, or none.
Value told(const Chip* chip) {
    return chip ? chip->toValue() : Value();
}

} // namespace

std::optional<Shape> Shapes::find(const Runs& runs, const Grid<int>& unused) {
    for (const auto& [find, earns] : SHAPES) {
        if (auto shape = aroundFirst(runs, unused, find, earns)) {
            return shape;
        }
    }
    return std::nullopt;
}

const Chip* Shapes::target(const Shape& shape, const Chip* selected1, const Chip* selected2) {
    if (shape.target == selected1 || shape.target == selected2) {
        return shape.target;
    }
    for (const Chip* selected : {selected1, selected2}) {
        if (selected && std::ranges::count(shape.cells, selected->position) > 0) {
            return selected;
        }
    }
    return shape.target;
}

MadeChip Shapes::made(const Shape& shape) {
    return {shape.earns, shape.earns == ChipKinds::BOMB ? 0 : shape.target->colorId};
}

bool Shapes::ballWillBeBlocked(const Chip* ball, const Grid<Chip*>& blockers) {
    const Chip* blocker = ball ? blockers[ball->position] : nullptr;
    return !ball || (blocker && Blockers::chargesOf(*blocker) > 1);
}

bool Shapes::ballsWillBeBlocked(const std::vector<const Chip*>& balls, const Grid<Chip*>& blockers) {
    return balls.empty() ||
           std::ranges::any_of(balls, [&blockers](const Chip* ball) { return ballWillBeBlocked(ball, blockers); });
}

void Shapes::gather(const Shape& shape, Hands& hands) {
    for (const GridPoint cell : shape.cells) {
        Chip* ball = hands.balls()[cell];
        if (ball && ball != shape.target && ChipKinds::isBallColoringByType(ball->type)) {
            gatherBall(*ball, cell, shape.target->position, hands);
        }
    }
}

void Shapes::make(const Runs& runs, Grid<int>& unused, const Chip* selected1, const Chip* selected2, bool fromSwap,
                  Hands& hands) {
    while (auto shape = find(runs, unused)) {
        markHead(*shape, hands.balls());
        useUp(*shape, unused);
        shape->target = target(*shape, selected1, selected2);
        hands.make(made(*shape));
        gather(*shape, hands);
        takeAway(*shape->target, shape->earns, hands);
        const Chip& special = hands.place(*shape->target);
        context().bus().dispatch(Lines::SPECIAL_MADE, Value::map({{"chip", special.toValue()},
                                                                  {"fromSwap", fromSwap},
                                                                  {"ball1", told(selected1)},
                                                                  {"ball2", told(selected2)}}));
    }
}

} // namespace skyrowan
