#pragma once

#include "engine/core/Error.h"
#include "engine/display/input/TouchEvent.h"
#include "game/ui/widgets/scroll/ScrollContainerParams.h"

#include <utility>

namespace skyrowan {

/// What the item views of the game's lists share: the display of the row, the item that it shows now, and, while it
/// is active, a touch listener on the whole row that `onTouch` answers.
template <class Item, class Display>
class ScrollItemViewOf : public IScrollItemView {
public:
    DisplayObject* view() const override { return _view.get(); }

    void activate() override {
        if (!std::exchange(_isActive, true)) {
            _view->addEventListener(TouchEvent::TOUCH, callback(this, &ScrollItemViewOf::onTouch));
        }
    }

    void deactivate() override {
        _isActive = false;
        _view->removeEventListener(TouchEvent::TOUCH, callback(this, &ScrollItemViewOf::onTouch));
    }

    /// Stops listening, lets the item go, and frees the row with all that it holds.
    void remove() override {
        deactivate();
        unbind();
        _view->removeChildren(0, -1, true);
        _view->removeFromParent(true);
    }

protected:
    /// Takes the row; throws with the refusal when it is not a Display.
    void takeView(DisplayObject* display, const char* refusal) {
        IScrollItemView::construct();
        _view = as<Display>(display);
        if (!_view) {
            throw Error(refusal);
        }
    }

    /// Lets the item shown until now go, also when it is this one, and shows this one if it is an Item.
    bool bind(IScrollItem* item) {
        if (_item) {
            _item->setView(nullptr);
        }
        _item = as<Item>(item);
        if (_item) {
            _item->setView(this);
        }
        return _item != nullptr;
    }

    /// Lets the item shown go.
    void unbind() {
        if (_item) {
            std::exchange(_item, nullptr)->setView(nullptr);
        }
    }

    virtual void onTouch(TouchEvent&) {}

    Ref<Display> _view;
    Ref<Item> _item;
    bool _isActive = false;
};

} // namespace skyrowan
