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

/// The chip stops counting as moved once the step's time is up on the board's timeline, whatever its view does.
void standStill(FieldMobile& field, BallMobile* ball, double seconds) {
    field.timeline().after(seconds, [ball = Ref(ball)] { ball->setIsMoved(false); });
}

void slide(FieldMobile& field, BallMobile* ball, Point corner) {
    ball->setIsMoved(true);
    field.animationClock().tween(ball, Conveyors::SLIDE_SECONDS).moveTo(corner.x, corner.y);
    standStill(field, ball, Conveyors::SLIDE_SECONDS);
}

/// Out at one end of the line and in at the other.
void jump(FieldMobile& field, BallMobile* ball, Point corner) {
    ball->setIsMoved(true);
    Clock& clock = field.animationClock();
    clock.tween(ball, Conveyors::FADE_OUT_SECONDS, Transitions::EASE_IN).fadeTo(0);
    field.timeline().after(Conveyors::FADE_OUT_SECONDS, [ball = Ref(ball), corner] {
        ball->moveTo(corner.x, corner.y);
        ball->setIsMoved(false);
    });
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
        slide(field, &chip, corner);
    } else {
        jump(field, &chip, corner);
    }
}

void TransporterLine::destroy() {
    _factory = nullptr;
}

} // namespace skyrowan
