/*
 * Turns raw pointer input into touch events. Each accepted input first ages all known touches,
 * then updates or adds the one that acted, finds its target if it hovers or begins, and sends one
 * event along the target's chain. A moving finger keeps the target that it came down on. An ended
 * touch leaves the list just before its last event is delivered.
 */
#include "engine/display/input/TouchProcessor.h"

#include "engine/core/Faults.h"
#include "engine/display/Stage.h"
#include "engine/display/input/TouchEvent.h"

#include <algorithm>

namespace skyrowan {
namespace {

constexpr double MULTI_TAP_SECONDS = 0.3;
constexpr double MULTI_TAP_DISTANCE = 25;

} // namespace

TouchProcessor::TouchProcessor(Stage& stage) : _stage(&stage) {}

void TouchProcessor::process(TouchPhase phase, Point location, int id, double time) {
    const bool seeksTarget = phase == TouchPhase::Hover || phase == TouchPhase::Began;
    // Hovering needs a finger that is not down, while moving and ending need one that is; a
    // beginning always passes.
    if (phase != TouchPhase::Began && seeksTarget == isDown(id)) {
        return;
    }
    for (Touch* other : _touches) {
        other->_previousLocation = other->_location;
        other->_phase = other->_phase == TouchPhase::Hover ? TouchPhase::Hover : TouchPhase::Stationary;
    }
    Touch& touch = findOrAdd(id, location);
    touch._phase = phase;
    touch._location = location;
    touch._timestamp = time;
    if (phase == TouchPhase::Began) {
        // A hovering mouse may have been elsewhere; this makes the movement of a beginning zero.
        touch._previousLocation = location;
        countTap(touch);
    }
    if (seeksTarget) {
        retarget(touch);
    }
    send(touch, Chain(touch._chain));
}

void TouchProcessor::cancelAll() {
    // Sending an ended touch removes it from the list, so the loop runs over a copy.
    for (Touch* touch : std::vector(_touches)) {
        const Chain chain = touch->_chain;
        if (touch->_phase == TouchPhase::Hover) {
            // A hover ends like a pointer that has left: the saved chain still gets the event, but
            // finds no touch on itself.
            touch->setTarget(nullptr);
        }
        touch->_phase = TouchPhase::Ended;
        touch->_cancelled = true;
        send(*touch, chain);
    }
}

bool TouchProcessor::isDown(int id) const {
    const Touch* touch = find(id);
    return touch && touch->phase() != TouchPhase::Hover;
}

bool TouchProcessor::wantsHandCursor() const {
    return std::ranges::any_of(_touches, [](const Touch* touch) {
        return std::ranges::any_of(touch->_chain, [](const DisplayObject* object) { return object->useHandCursor(); });
    });
}

Touch* TouchProcessor::find(int id) const {
    const auto found = std::ranges::find_if(_touches, [id](const Touch* touch) { return touch->id() == id; });
    return found == _touches.end() ? nullptr : found->get();
}

Touch& TouchProcessor::findOrAdd(int id, Point location) {
    if (Touch* touch = find(id)) {
        return *touch;
    }
    Touch& touch = *_touches.emplace_back(make<Touch>(id));
    touch._previousLocation = location;
    return touch;
}

/// What the finger has left gets an event too, in which it finds no touch on itself.
void TouchProcessor::retarget(Touch& touch) {
    Chain left = touch._chain;
    touch.setTarget(_stage->hitTest(touch._location));
    // Going from one button to another in the same panel leaves only the first button here, as the
    // panel is still touched.
    std::erase_if(left, [&](const DisplayObject* object) { return touch.isTouching(object); });
    send(touch, left);
}

void TouchProcessor::countTap(Touch& touch) {
    // Each tap is measured from the one before: beginnings at 1.0, 1.2 and 1.4 seconds in one
    // place count 1, 2 and 3.
    const bool continues = touch._timestamp - _lastTap.time <= MULTI_TAP_SECONDS &&
                           touch._location.distanceTo(_lastTap.location) <= MULTI_TAP_DISTANCE;
    touch._tapCount = continues ? _lastTap.count + 1 : 1;
    _lastTap = {touch._location, touch._timestamp, touch._tapCount};
}

void TouchProcessor::send(Touch& touch, const Chain& chain) {
    // The event copies the list before the removal below, so listeners still find the ended touch
    // in it and it stays alive meanwhile.
    TouchEvent event(_touches);
    if (touch._phase == TouchPhase::Ended) {
        std::erase(_touches, &touch);
    }
    guarded([&] {
        for (DisplayObject* object : chain) {
            object->followTouches(event);
            object->relay(event, chain.front());
            if (event.isStopped()) {
                return;
            }
        }
    });
}

} // namespace skyrowan
