#pragma once

#include "engine/display/Button.h"

namespace skyrowan {

/// A button that brightens while it is pressed, and calls back when it is released on or near it.
class SButton : public Button {
public:
    static constexpr double HIGHLIGHT_DURATION = 0.15;

    void dispose() override;

    const Callback<>& touchCallback() const { return _touchCallback; }
    /// Also activates the button.
    void setTouchCallback(Callback<> onRelease);
    void activate();
    void disable();

private:
    void onHighlightTouch(TouchEvent& event);
    void highlight();
    void fadeHighlight();

    Callback<> _touchCallback;
};

} // namespace skyrowan
