#pragma once

#include "engine/display/DisplayObjectContainer.h"

#include <cstdint>

namespace skyrowan {

/// The top of the display tree, whose space is the global one; it gets the keys and the touches that hit nothing.
class Stage final : public DisplayObjectContainer {
public:
    /// Sent when the screen's size has changed; the stage's size is the listener's to set.
    static constexpr auto RESIZE = EventName{"resize"};

    void construct(double width, double height);

    double stageWidth() const { return _stageWidth; }
    double stageHeight() const { return _stageHeight; }
    void setStageSize(double width, double height);
    /// What shows where nothing is drawn.
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color);
    /// The object that takes the typed keys, or none; only those who type into it ask.
    DisplayObject* focus() const { return _focus.get(); }
    void setFocus(DisplayObject* object) { _focus = object; }

    void setVisible(bool visible) override;
    DisplayObject* hitTest(Point localPoint) override;
    void render(Painter& painter) override;

private:
    double _stageWidth = 0;
    double _stageHeight = 0;
    std::uint32_t _color = 0;
    Weak<DisplayObject> _focus;
};

} // namespace skyrowan
