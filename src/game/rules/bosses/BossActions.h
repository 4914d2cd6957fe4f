#pragma once

#include "engine/core/Event.h"
#include "engine/core/Scope.h"

#include <vector>

namespace skyrowan {

class BallMobile;
class BossActionsConfig;
class BossActionsDecoration;
class DisplayObject;
class GameChip;

/// The boss's step of the queue: every few moves it throws a wrapper, a time bomb, an ember or a net at a ball.
class BossActions : public Object {
public:
    static constexpr auto BOSS_ACTION_START = EventName{"BossActionsMobile::BOSS_ACTION_START"};
    static constexpr auto BOSS_ACTION_COMPLETE = EventName{"BossActionsMobile::BOSS_ACTION_COMPLETE"};
    static constexpr auto CALL_ACTION_DELAY = "callActionDelay";
    static constexpr auto CALL_ACTION_EVENT_DELAY = "callActionEventDelay";

    /// True from the start of the boss's step until it has answered; the field takes no turn meanwhile.
    static bool ready();
    /// The field says so each time a swap spends a move.
    static void setMovesDecrased(bool decreased);
    /// Of the running level.
    static const std::vector<unsigned>& modes();

    /// For the running level, which must be set.
    void construct(std::vector<unsigned> modes);
    /// Only ever switched off, once the boss is beaten.
    void setEnabled(bool enabled) { _enabled = _enabled && enabled; }
    void destroy();

private:
    void onStep();
    bool isDue();
    Ref<GameChip> chooseObject() const;
    Ref<BallMobile> chooseTarget(const GameChip* object) const;
    void reply(EventName answer);
    void startThrow(Ref<BallMobile> target);
    void leave(Ref<BallMobile> target);
    Ref<DisplayObject> pictureOf(const GameChip& object) const;
    void land(Ref<BallMobile> target, DisplayObject* picture);
    void place(BallMobile* target);
    void finish();

    int _moveInterval = 0;
    int _currentMove = 0;
    Ref<BallMobile> _targetBall;
    Ref<GameChip> _currentTargetGameChip;
    Ref<BossActionsConfig> _config;
    Ref<BossActionsDecoration> _decoration;
    bool _enabled = true;
    Scope _step;
};

} // namespace skyrowan
