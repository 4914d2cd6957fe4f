#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

#include <string_view>

namespace skyrowan {

class DialogView;
class DisplayObject;
class TouchEvent;

/// Turns a position from 0 to 1 into a scroller's place along a line, and the player's touches back into positions.
class ScrollBar : public Object {
public:
    /// Hears of each new position with true, and of the end of a touch with false.
    using Handler = Callback<double, bool>;

    void construct(DisplayObject* line, DisplayObject* scroller);
    void activate();
    void deactivate();
    /// Also disposes the line and the scroller.
    void release();

    bool visible() const;
    void setVisible(bool visible);
    /// A bar that is not needed hides its scroller and takes no touches.
    void setIsNeeded(bool isNeeded);
    bool isTouching() const { return _isTouching; }
    double position() const { return _position; }
    void setPosition(double position);
    void setScrollHandler(Handler handler) { _scrollHandler = std::move(handler); }

protected:
    /// The point's coordinate along the bar.
    virtual double& along(Point& point) const = 0;

private:
    double lengthOf(Point point) const { return along(point); }
    void init();
    void updateScrollFromPosition();
    double getNewPosition(Point touch) const;
    void listen(bool listens);
    void onTouch(TouchEvent& event);

    Ref<DisplayObject> _line;
    Ref<DisplayObject> _scroller;
    Handler _scrollHandler;
    Point _scrollerTouchPoint;
    double _position = 0;
    double _lineSize = 0;
    bool _isNeeded = true;
    bool _isTouching = false;
};

/// A bar whose scroller moves down.
class ScrollBarVertical : public ScrollBar {
public:
    /// The bar over the view's elements of these names, or none when either is missing.
    static Ref<ScrollBar> inView(const DialogView& view, std::string_view line, std::string_view scroller);

private:
    double& along(Point& point) const override { return point.y; }
};

/// A bar whose scroller moves to the right.
class ScrollBarHorizontal : public ScrollBar {
    double& along(Point& point) const override { return point.x; }
};

} // namespace skyrowan
