#include "game/field/features/TransporterLine.h"

#include "engine/time/Clock.h"
#include "game/field/features/TransporterFactory.h"
#include "game/field/match/FieldMobile.h"
#include "game/field/model/BallMobile.h"
#include "game/field/model/CellTransporterMobile.h"
#include "game/field/model/FieldConfig.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

namespace {

void slide(Clock& clock, BallMobile* ball, Point corner) {
    ball->setIsMoved(true);
    clock.tween(ball, Conveyors::SLIDE_SECONDS).moveTo(corner.x, corner.y).setOnComplete(callback(ball, [ball] {
        ball->setIsMoved(false);
    }));
}

/// Out at one end of the line and in at the other.
void jump(Clock& clock, BallMobile* ball, Point corner) {
    ball->setIsMoved(true);
    clock.tween(ball, Conveyors::FADE_OUT_SECONDS, Transitions::EASE_IN)
        .fadeTo(0)
        .setOnComplete(callback(ball, [ball, corner] {
            ball->moveTo(corner.x, corner.y);
            ball->setIsMoved(false);
        }));
    clock.tween(ball, Conveyors::FADE_IN_SECONDS, Transitions::EASE_OUT)
        .fadeTo(1)
        .setDelay(Conveyors::FADE_OUT_SECONDS);
}

} // namespace

void TransporterLine::construct(TransporterFactory* factory) {
    Object::construct();
    _factory = factory;
}

void TransporterLine::initCellsView(FieldMobile& field, const Conveyors::Line& parts) {
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (auto* cell = as<CellTransporterMobile>(field.cells[parts[index]].get())) {
            cell->addTransporterView(_factory->getView(parts, index));
        }
    }
    const auto* first = field.cells[parts.front()].get();
    if (!first || !first->parent()) {
        return;
    }
    for (std::size_t index = 0; index < parts.size(); ++index) {
        CellMobile* cell = field.cells[parts[index]];
        if (cell && cell->parent()) {
            cell->parent()->setChildIndex(cell, _factory->sortFromFirst() ? 0 : static_cast<int>(index));
        }
    }
}

void TransporterLine::show(FieldMobile& field, BallMobile& chip, const Conveyors::Step& step) {
    const Point corner = FieldConfig::ofGame()->cornerOf(step.to);
    if (step.slides) {
        slide(field.animationClock(), &chip, corner);
    } else {
        jump(field.animationClock(), &chip, corner);
    }
}

void TransporterLine::destroy() {
    _factory = nullptr;
}

} // namespace skyrowan
