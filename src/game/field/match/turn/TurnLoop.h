#pragma once

#include "engine/core/Scope.h"
#include "game/records/levelfiles/Grid.h"

namespace skyrowan {

class BallMobile;
class FieldMobile;
class IGameObjectAnimation;
class IdleTurn;
class QueueMediator;
class StaticBorderController;
class Timer;

/// Carries a move from the swap to the next turn. It has no loop: events on the bus hand it from step to step.
///
///     swap → match pass → removals → fall → rest → (cascade: match pass again) → move end
///          → ready check → (a step of the queue: fall again) → ready for a turn
class TurnLoop : public Object {
public:
    void construct(FieldMobile* field, IdleTurn* idleTurn);
    void destroy();

    /// True when the swap started. With `cancelSwap` it comes back whatever it would match.
    bool swapBalls(BallMobile* ball1, BallMobile* ball2, bool cancelSwap);
    void cancelSwapBalls();
    /// Spends the move.
    void finishSwapBalls();
    /// Slides two chips whose records and cells have changed places, which count as moving until the swap's time is
    /// up on the field's clock, whatever their views do. The swap then ends for `first` and then for `second`: a swap
    /// forward tells each chip's end (`BALL_SWAPPED_1`, `BALL_SWAPPED`), and the chip of a touch's swap that is the
    /// last to stop moving first hands the move on (`BALL_SWAPPED_2`); a swap taken back leaves the field ready for a
    /// turn once no chip moves.
    static void slide(BallMobile* first, BallMobile* second, bool forward, double seconds, bool isTouch);
    void deselectBalls();
    /// One wave of removals, which fires the activated chips that were matched.
    void removeBalls(bool fromSwapBalls);
    /// Blows the one ball, as a booster does.
    void deleteBall(GridPoint position);
    /// Follows every settle, so several times a move. A count above 0 replaces that of the removed balls.
    void moveEnd(double ballsRemovedCount);
    void checkReadyForTurn();
    void countRemovedBall() { ++_ballsRemovedCount; }

private:
    void exchange(BallMobile* ball1, BallMobile* ball2, bool forward);
    void swapBall();
    void swapBallsEnd();
    void removeBall();
    void playFallBallsAnimation();
    void allBallsFeldown();
    void setPosibleMovesCheck();
    void readyTurnWithMove();
    void readyTurnWithoutMove();
    void showComboText(int index);
    void setCorrectBallsLayers();
    void setCorrectDirectionsLayers();

    Weak<FieldMobile> _field;
    Ref<IdleTurn> _idleTurn;
    /// Empty after `destroy`.
    Ref<QueueMediator> _queue;
    Ref<StaticBorderController> _walls;
    Ref<Timer> _readyCheck;
    Ref<IGameObjectAnimation> _splash;
    double _ballsRemovedCount = 0;
    bool _hasPlayedLanding = false;
    Scope _scope;
};

} // namespace skyrowan
