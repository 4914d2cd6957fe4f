/*
 * Links a scroller's place on a line to a position from 0 to 1, in both directions. Touches become
 * positions in getNewPosition(), and setPosition() clamps them, moves the scroller and tells the
 * handler. Subclasses supply only the axis, through along(). Construction does not listen for
 * touches; activate() or setIsNeeded() does that.
 */
#include "game/ui/widgets/scroll/ScrollBar.h"

#include "engine/core/Error.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/input/TouchEvent.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

constexpr double SMALLEST_CHANGE = 0.001;

} // namespace

void ScrollBar::construct(DisplayObject* line, DisplayObject* scroller) {
    if (!line || !scroller) {
        throw Error("[ERROR] ScrollBar | All parameters must be not null.");
    }
    _line = line;
    _scroller = scroller;
    init();
    updateScrollFromPosition();
}

void ScrollBar::activate() {
    if (_line) {
        // Measured again, as line or scroller may have changed size since.
        init();
        listen(_isNeeded);
    }
}

void ScrollBar::deactivate() {
    _isTouching = false;
    listen(false);
}

void ScrollBar::release() {
    deactivate();
    // Line and scroller are set and cleared together, so checking one is enough.
    if (_line) {
        std::exchange(_scroller, nullptr)->removeFromParent(true);
        std::exchange(_line, nullptr)->removeFromParent(true);
    }
    _scrollHandler = nullptr;
    _position = 0;
}

bool ScrollBar::visible() const {
    return !_line || _line->visible();
}

void ScrollBar::setVisible(bool visible) {
    if (_line) {
        _line->setVisible(visible);
        // Showing the bar must not bring back the scroller of a bar that is not needed.
        _scroller->setVisible(visible && _isNeeded);
    }
}

void ScrollBar::setIsNeeded(bool isNeeded) {
    _isNeeded = isNeeded;
    listen(isNeeded);
    setVisible(visible());
}

void ScrollBar::setPosition(double position) {
    position = std::clamp(position, 0.0, 1.0);
    // Moves under a thousandth are ignored, such as 0.5 to 0.5004. Written as a negation so that a
    // position that is not a number is turned away too.
    if (!(std::abs(position - _position) >= SMALLEST_CHANGE)) {
        return;
    }
    _position = position;
    updateScrollFromPosition();
    if (_isNeeded) {
        _scrollHandler(_position, true);
    }
}

void ScrollBar::init() {
    // The way the scroller can travel, not the line's full length: a line of 300 with a scroller
    // of 60 leaves 240.
    _lineSize = lengthOf({_line->width() - _scroller->width(), _line->height() - _scroller->height()});
}

void ScrollBar::updateScrollFromPosition() {
    if (!_scroller || !_scroller->parent()) {
        return;
    }
    Point place{_scroller->x(), _scroller->y()};
    // The line's origin is converted to the scroller's parent, since the two may have different
    // parents. Only the coordinate along the bar changes; at position 0.5 with 240 to travel it is
    // the origin plus 120.
    along(place) = lengthOf(_scroller->parent()->globalToLocal(_line->localToGlobal({}))) + _position * _lineSize;
    _scroller->moveTo(place.x, place.y);
}

double ScrollBar::getNewPosition(Point touch) const {
    // Subtracting the point where the scroller was grabbed keeps it from jumping under the finger:
    // grabbed at 10 and dragged to 130 of 240, it gives 0.5. A line with no room to travel gives
    // 0.
    return _lineSize > 0 ? lengthOf(touch - _scrollerTouchPoint) / _lineSize : 0;
}

void ScrollBar::listen(bool listens) {
    for (DisplayObject* part : {_line.get(), _scroller.get()}) {
        if (part && listens) {
            part->addEventListener(TouchEvent::TOUCH, callback(this, &ScrollBar::onTouch));
        } else if (part) {
            part->removeEventListener(TouchEvent::TOUCH, callback(this, &ScrollBar::onTouch));
        }
    }
}

void ScrollBar::onTouch(TouchEvent& event) {
    const auto* part = as<DisplayObject>(event.currentTarget());
    const Touch* touch = event.getTouch(part);
    if (!touch) {
        return;
    }
    const bool isScroller = part == _scroller;
    if (touch->phase() == TouchPhase::Ended) {
        _isTouching = false;
        _scrollHandler(_position, false);
    }
    if (isScroller && touch->phase() == TouchPhase::Began) {
        _isTouching = true;
        _scrollerTouchPoint = touch->getLocation(_scroller);
    }
    // The scroller follows a drag, while the line reacts when a tap ends. The line is checked
    // because the handler called above may have released the bar.
    if (_line && touch->phase() == (isScroller ? TouchPhase::Moved : TouchPhase::Ended)) {
        setPosition(getNewPosition(touch->getLocation(_line)));
    }
}

Ref<ScrollBar> ScrollBarVertical::inView(const DialogView& view, std::string_view line, std::string_view scroller) {
    const auto lineShown = view.getDisplayByName(line);
    const auto scrollerShown = view.getDisplayByName(scroller);
    if (!lineShown || !scrollerShown) {
        return nullptr;
    }
    return make<ScrollBarVertical>(lineShown.get(), scrollerShown.get());
}

} // namespace skyrowan
