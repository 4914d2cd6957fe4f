#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <vector>

namespace skyrowan {

class DisplayObject;

/// A finger hovers (a mouse only), comes down, moves and is lifted; it is stationary while another one acts.
enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

/// One finger, from where it came down until it is lifted.
class Touch : public Object {
public:
    Touch();
    ~Touch() override;
    void construct(int id) { _id = id; }
    /// A finished tap that no finger made, at a global location.
    void construct(DisplayObject* target, Point location) {
        setTarget(target);
        _location = _previousLocation = location;
        _phase = TouchPhase::Ended;
        _tapCount = 1;
    }

    int id() const { return _id; }
    TouchPhase phase() const { return _phase; }
    /// What was hit when the touch began, or is hovered over.
    DisplayObject* target() const;
    /// True when the target is the object or lies in it.
    bool isTouching(const DisplayObject* object) const;
    /// 2 for the second tap of a double tap, and so on.
    int tapCount() const { return _tapCount; }
    /// Seconds on the display's clock.
    double timestamp() const { return _timestamp; }
    /// True for an end that the player did not make, such as when the game is left.
    bool cancelled() const { return _cancelled; }

    double globalX() const { return _location.x; }
    double globalY() const { return _location.y; }
    double previousGlobalX() const { return _previousLocation.x; }
    double previousGlobalY() const { return _previousLocation.y; }
    // No space means the global one.
    Point getLocation(const DisplayObject* space) const;
    Point getPreviousLocation(const DisplayObject* space) const;
    /// Since the previous event.
    Point getMovement(const DisplayObject* space) const;

private:
    friend class TouchProcessor;

    void setTarget(DisplayObject* target);

    /// The target and its ancestors as they stood when it was hit, so that a touch outlasts its target's removal.
    std::vector<Ref<DisplayObject>> _chain;
    Point _location;
    Point _previousLocation;
    double _timestamp = 0;
    int _id = 0;
    int _tapCount = 0;
    TouchPhase _phase = TouchPhase::Hover;
    bool _cancelled = false;
};

} // namespace skyrowan
