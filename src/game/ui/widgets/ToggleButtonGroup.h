#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Scope.h"

namespace skyrowan {

class Button;
class DisplayObject;
class TouchEvent;

/// A switch made of two buttons, of which one is shown at a time.
class ToggleButtonGroup : public Object {
public:
    void construct(DisplayObject* container, Button* mainButton, Button* minorButton, Callback<> handler,
                   bool isMainState = true);
    /// The buttons stay with their owner.
    void destroy();
    void lock() { setLocked(true); }
    void unlock() { setLocked(false); }

    const Ref<DisplayObject>& container() const { return _container; }
    const Ref<Button>& mainButton() const { return _mainButton; }
    const Ref<Button>& minorButton() const { return _minorButton; }

private:
    void setLocked(bool isLocked);
    void setButtonActive(bool isMain);
    void onTouch(TouchEvent& event);

    Ref<DisplayObject> _container;
    Ref<Button> _mainButton;
    Ref<Button> _minorButton;
    Ref<Button> _activeButton;
    Callback<> _handler;
    bool _isMainState = true;
    Scope _touches;
};

} // namespace skyrowan
