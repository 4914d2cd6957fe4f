#pragma once

#include "engine/time/ClockTask.h"

namespace skyrowan {

class FieldMobile;
class FieldTouchHelper;
class GameChipsPeriodicAnimationsManager;
class GameChipsPositionManager;

/// What the field does while it waits for the player: it hints at a move, or reshuffles when there is none.
class IdleTurn : public Object {
public:
    static constexpr double CHECK_POSSIBLE_MOVE_DELAY = 1;
    static constexpr double PULSE_HINT_DELAY = 5 + CHECK_POSSIBLE_MOVE_DELAY;

    void construct(FieldMobile* field);
    void createAnimationManagers();
    void destroy();

    /// The state has become, or is no longer, ready for a turn.
    void begin();
    void end();

    /// Arms the check for a move, which then repeats every second.
    void setShuffleTimeout();
    /// Cancels that check and the pending hint.
    void clearShuffleTimer();
    void restartTimers();

    void pulseHint();
    void stopPulseHint(bool clearTimers);
    void stopPeriodicAnimations();
    /// Acts only with a touch tracker.
    void stopChipsTweens();

private:
    void checkShuffling();
    void shuffleField();

    /// Empty after `destroy`.
    Weak<FieldMobile> _field;
    Ref<GameChipsPeriodicAnimationsManager> _periodicAnimations;
    Ref<GameChipsPositionManager> _stacking;
    /// No field has one at present: the chips take their own touches.
    Ref<FieldTouchHelper> _touchTracker;
    ClockId _shuffleCheck = 0;
    ClockId _hintPulse = 0;
};

} // namespace skyrowan
