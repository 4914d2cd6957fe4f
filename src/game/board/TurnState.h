#pragma once

#include "game/board/GameStates.h"

namespace skyrowan {

struct Chip;

/// Where the board stands in its turn, and how many of its chips are moving: the turn goes on only once none is. The
/// level's session holds it, so that each level begins its own turn, quiet and with nothing moving.
class TurnState {
public:
    /// The turn of the level in play, which its session makes as it is first asked.
    static TurnState& ofLevel();

    GameStates state() const { return _state; }
    /// A change sends `STATE_CHANGE`; if the state is then ready for a turn, the move is reported as complete
    /// (`Turns`).
    void setState(GameStates state);
    /// Input is blocked while the board is busy or the level ending, and once the player has neither moves (`Turns`)
    /// nor time left.
    bool inputBlocked() const;

    /// How many chips are moving or animating.
    int activeBallsCount() const { return _activeBalls; }
    void setActiveBallsCount(int count) { _activeBalls = count; }
    void countActive(int change) { _activeBalls += change; }

    /// A chip begins its part of a swap: it counts as moving, and as swapped, until the swap's time is up.
    void startSwap(Chip& chip);
    /// Ends a chip's part of a swap; true when no chip moves any more, and then a swap taken back has left the board
    /// ready for a turn.
    bool endSwap(Chip& chip, bool forward);

private:
    GameStates _state = GameStates::IDLE;
    int _activeBalls = 0;
};

} // namespace skyrowan
