/*
 * Draws a conveyor's segments into its cells and wraps each chip that the board carries in a
 * `CarriedView`. The board calls that wrapper to slide the chip, or to fade it out, put it in its
 * new cell and fade it in again, with the tweens running on the field's animation clock.
 */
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

/// A chip's view on its way along its line.
class CarriedView final : public Conveyors::Carried {
public:
    CarriedView(FieldMobile& field, BallMobile& chip, GridPoint to)
        : _field(&field), _chip(&chip), _corner(FieldConfig::ofGame()->cornerOf(to)) {}

    Chip& record() override { return _chip->record(); }
    void slide() override {
        _field->animationClock().tween(_chip, Conveyors::SLIDE_SECONDS).moveTo(_corner.x, _corner.y);
    }
    void fadeOut() override {
        _field->animationClock().tween(_chip, Conveyors::FADE_OUT_SECONDS, Transitions::EASE_IN).fadeTo(0);
    }
    void standInItsCell() override { _chip->moveTo(_corner.x, _corner.y); }
    void fadeIn() override {
        _field->animationClock()
            .tween(_chip, Conveyors::FADE_IN_SECONDS, Transitions::EASE_OUT)
            .fadeTo(1)
            .setDelay(Conveyors::FADE_OUT_SECONDS);
    }

private:
    Weak<FieldMobile> _field;
    // A strong reference keeps the chip for as long as the board holds the wrapper; the field is
    // held weakly.
    Ref<BallMobile> _chip;
    Point _corner;
};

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
    // The first cell stands for the line: if it is not on the display, the order is left alone.
    const auto* first = field.cells[parts.front()].get();
    if (!first || !first->parent()) {
        return;
    }
    for (std::size_t index = 0; index < parts.size(); ++index) {
        CellMobile* cell = field.cells[parts[index]];
        if (cell && cell->parent()) {
            // Index 0 each time pushes earlier cells up: A, B, C end as C, B, A, with A on top.
            // Rising indices give A, B, C, with C on top.
            cell->parent()->setChildIndex(cell, _factory->sortFromFirst() ? 0 : static_cast<int>(index));
        }
    }
}

std::shared_ptr<Conveyors::Carried> TransporterLine::carried(FieldMobile& field, BallMobile& chip,
                                                             const Conveyors::Step& step) {
    return std::make_shared<CarriedView>(field, chip, step.to);
}

void TransporterLine::destroy() {
    _factory = nullptr;
}

} // namespace skyrowan
