#pragma once

#include "engine/display/input/Touch.h"

#include <vector>

namespace skyrowan {

class Stage;

/// Follows the fingers on one stage and sends their events.
class TouchProcessor {
public:
    explicit TouchProcessor(Stage& stage);

    /// A move or an end without a beginning is ignored, and so is hovering by a finger that is down.
    void process(TouchPhase phase, Point location, int id, double time);
    void cancelAll();
    bool isDown(int id) const;
    bool wantsHandCursor() const;

private:
    using Chain = std::vector<Ref<DisplayObject>>;

    struct Tap {
        Point location;
        double time = 0;
        int count = 0;
    };

    Touch* find(int id) const;
    Touch& findOrAdd(int id, Point location);
    void retarget(Touch& touch);
    void countTap(Touch& touch);
    void send(Touch& touch, const Chain& chain);

    Ref<Stage> _stage;
    std::vector<Ref<Touch>> _touches;
    Tap _lastTap;
};

} // namespace skyrowan
