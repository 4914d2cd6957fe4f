#include "game/field/features/TransporterLine.h"

#include "engine/time/Clock.h"
#include "game/field/features/TransporterFactory.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellTransporterMobile.h"
#include "game/field/model/FieldConfig.h"
#include "game/ui/views/DialogView.h"

#include <cmath>

namespace skyrowan {

namespace {

bool isNeighbourOrSame(GridPoint a, GridPoint b) {
    return (a.x == b.x && std::abs(a.y - b.y) <= 1) || (a.y == b.y && std::abs(a.x - b.x) <= 1);
}

void slide(Clock& clock, BallMobile* ball, Point corner) {
    ball->setIsMoved(true);
    clock.tween(ball, TransporterLine::MOVE_DURATION).moveTo(corner.x, corner.y).setOnComplete(callback(ball, [ball] {
        ball->setIsMoved(false);
    }));
}

/// Out at one end of the line and in at the other.
void jump(Clock& clock, BallMobile* ball, Point corner) {
    ball->setIsMoved(true);
    clock.tween(ball, TransporterLine::START_TELEPORT_DURATION, Transitions::EASE_IN)
        .fadeTo(0)
        .setOnComplete(callback(ball, [ball, corner] {
            ball->moveTo(corner.x, corner.y);
            ball->setIsMoved(false);
        }));
    clock.tween(ball, TransporterLine::END_TELEPORT_DURATION, Transitions::EASE_OUT)
        .fadeTo(1)
        .setDelay(TransporterLine::START_TELEPORT_DURATION);
}

} // namespace

void TransporterLine::construct(TransporterFactory* factory) {
    Object::construct();
    _factory = factory;
}

void TransporterLine::addPart(int index, GridPoint cell) {
    if (index < 0) {
        return;
    }
    if (index >= std::ssize(_parts)) {
        _parts.resize(index + 1, GridPoint{0, 0});
    }
    _parts[index] = cell;
}

void TransporterLine::initCellsView(FieldMobile& field) {
    for (std::size_t index = 0; index < _parts.size(); ++index) {
        if (auto* cell = as<CellTransporterMobile>(field.cells[_parts[index]].get())) {
            cell->addTransporterView(_factory->getView(_parts, index));
        }
    }
    const auto* first = field.cells[_parts.front()].get();
    if (!first || !first->parent()) {
        return;
    }
    for (std::size_t index = 0; index < _parts.size(); ++index) {
        CellMobile* cell = field.cells[_parts[index]];
        if (cell && cell->parent()) {
            cell->parent()->setChildIndex(cell, _factory->sortFromFirst() ? 0 : static_cast<int>(index));
        }
    }
}

void TransporterLine::move(FieldMobile& field) {
    std::vector<Ref<BallMobile>> chips;
    for (const GridPoint part : _parts) {
        chips.push_back(field.balls[part]);
    }
    Clock& clock = field.animationClock();
    const FieldConfig& config = *FieldConfig::current();
    for (std::size_t index = 0; index < _parts.size(); ++index) {
        const GridPoint target = _parts[(index + 1) % _parts.size()];
        BallMobile* chip = chips[index];
        field.balls.set(target, chip);
        if (!chip) {
            continue;
        }
        chip->setPosition(target);
        if (isNeighbourOrSame(_parts[index], target)) {
            slide(clock, chip, config.cornerOf(target));
        } else {
            jump(clock, chip, config.cornerOf(target));
        }
    }
}

void TransporterLine::destroy() {
    _parts.clear();
    _factory = nullptr;
}

} // namespace skyrowan
