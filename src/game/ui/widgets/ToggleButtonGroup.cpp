/*
 * Swaps two buttons on a completed tap. `setButtonActive()` shows one, hides the other and moves
 * the only touch listener to the shown one; `onTouch()` flips the state through it and then calls
 * the handler, which thus finds the new button already in place.
 */
#include "game/ui/widgets/ToggleButtonGroup.h"

#include "engine/display/Button.h"
#include "engine/display/input/TouchEvent.h"
#include "foundation/utils/FatFingersUtil.h"

namespace skyrowan {
namespace {

constexpr double LOCKED_ALPHA = 0.5;

} // namespace

void ToggleButtonGroup::construct(DisplayObject* container, Button* mainButton, Button* minorButton, Callback<> handler,
                                  bool isMainState) {
    _container = container;
    _mainButton = mainButton;
    _minorButton = minorButton;
    _handler = std::move(handler);
    setButtonActive(isMainState);
}

void ToggleButtonGroup::destroy() {
    _touches.cancel();
    _handler = nullptr;
    _container = _activeButton = _mainButton = _minorButton = nullptr;
}

void ToggleButtonGroup::setLocked(bool isLocked) {
    for (Button* button : {_mainButton.get(), _minorButton.get()}) {
        if (!button) {
            continue;
        }
        button->setEnabled(!isLocked);
        button->setTouchable(!isLocked);
        // A hidden button keeps its alpha. Touches are off while locked, so no tap swaps the two
        // before unlocking brightens the dimmed one.
        if (button->visible()) {
            button->setAlpha(isLocked ? LOCKED_ALPHA : 1);
        }
    }
}

void ToggleButtonGroup::setButtonActive(bool isMain) {
    _isMainState = isMain;
    // With either button missing the state is still recorded, but nothing is shown, hidden or
    // listened to.
    if (!_mainButton || !_minorButton) {
        return;
    }
    _mainButton->setVisible(isMain);
    _minorButton->setVisible(!isMain);
    _activeButton = isMain ? _mainButton : _minorButton;
    _touches.cancel();
    _touches.listen(_activeButton, TouchEvent::TOUCH, callback(this, &ToggleButtonGroup::onTouch));
}

void ToggleButtonGroup::onTouch(TouchEvent& event) {
    event.stopImmediatePropagation();
    Touch* touch = event.getTouch(_activeButton, TouchPhase::Ended);
    // Without a handler a tap does not even switch the buttons.
    if (touch && !touch->cancelled() && _handler && FatFingersUtil::isInPaddingArea(_activeButton, touch)) {
        setButtonActive(!_isMainState);
        _handler();
    }
}

} // namespace skyrowan
