#pragma once

#include "engine/core/Value.h"
#include "engine/time/Clock.h"

namespace skyrowan {

class DisplayObject;
class GameActionAnimationConfig;

/// One reaction of the field to what the player did. It runs on the field's clock, and changes no rule of play.
class GameActionAnimation : public Object {
public:
    /// None for an entry without a type, and for a blow wave whose event names no chip.
    static Ref<GameActionAnimation> createAnimation(GameActionAnimationConfig* config, int priority,
                                                    const Value& eventData);

    /// Notes a reaction's tween, so that whatever moves the object next can end it.
    static void saveTweenId(DisplayObject* object, ClockId id);
    /// Forgets the object's tweens; with a clock, also ends them.
    static void removeTweensIdsByObject(DisplayObject* object, Clock* clock);
    static void removeTweensIdsByObject(DisplayObject* object, Clock& clock) {
        removeTweensIdsByObject(object, &clock);
    }
    /// For when the field's clock has stopped.
    static void forgetTweenIds();

    void construct(int priority = 0) { _priority = priority; }

    virtual void start() { _isPlaying = true; }
    virtual void stop() { _isPlaying = false; }
    int priority() const { return _priority; }
    bool isPlaying() const { return _isPlaying; }
    virtual bool isPriorityHigherThan(const GameActionAnimation* other) const;
    virtual GameActionAnimationConfig* config() const { return nullptr; }

protected:
    /// A tween on the field's clock that is noted under its object.
    static Tween& addTween(DisplayObject* object, double seconds, Transition transition = {});
    void playFor(double seconds);

private:
    int _priority = 0;
    bool _isPlaying = false;
};

} // namespace skyrowan
