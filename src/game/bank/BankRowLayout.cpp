/*
 * Works out once, on construction, how a dialog lays out its rows, hides the authored
 * placeholders, and then builds rows one at a time. The presence of the first slot decides between
 * slots and template, and `buildRow` relies on that choice.
 */
#include "game/bank/BankRowLayout.h"

#include "game/bank/BankConfig.h"
#include "game/ui/views/DialogView.h"
#include "game/ui/views/UIElement.h"
#include "game/ui/views/builder/DialogUIBuilder.h"

namespace skyrowan {

BankRowLayout::BankRowLayout(DialogView* view, std::string name) : _view(view), _name(std::move(name)) {
    if (!_view) {
        return;
    }
    _isSlotLayout = _view->getElementByName(slotName(0)) != nullptr;
    _description = _view->getElementByName(_isSlotLayout ? slotName(0) : _name);
    if (_description && !_isSlotLayout) {
        _description->display()->setVisible(false);
    }
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        if (const auto place = _view->getDisplayByName(slotName(slot))) {
            place->setVisible(false);
        }
    }
}

std::string BankRowLayout::slotName(int index) const {
    return _name + std::to_string(index);
}

const BaseUIProperties* BankRowLayout::description() const {
    return _description ? _description->properties().get() : nullptr;
}

Ref<DisplayObjectContainer> BankRowLayout::buildRow(int placed, const BankPositionsConfig& items) const {
    if (!_description) {
        return nullptr;
    }
    const auto place = _isSlotLayout ? _view->getDisplayByName(slotName(placed)) : _description->display();
    if (!place || !place->parent()) {
        return nullptr;
    }
    const Ref<DisplayObjectContainer> row =
        as<DisplayObjectContainer>(DialogUIBuilder::createElementByName(_view, _isSlotLayout ? slotName(0) : _name));
    if (!row) {
        return nullptr;
    }
    if (_isSlotLayout) {
        row->moveTo(place->x(), place->y());
        place->setVisible(false);
    } else {
        // The configured values are fractions of the view's height: with `firstY` 0.2, `distance`
        // 0.25 and a height of 800, the third row (`placed` 2) lands at 0.7 * 800 = 560.
        row->setY((items.firstY + placed * items.distance) * _view->unscaledHeight());
    }
    row->setVisible(true);
    // Entering at the placeholder's index keeps the row on that layer among its siblings.
    place->parent()->addChildAt(row, place->parent()->getChildIndex(place));
    return row;
}

} // namespace skyrowan
