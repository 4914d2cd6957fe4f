#pragma once

namespace skyrowan {

/// From the goals being met to the end request: the announcement, the special chips, and a striped chip for each move.
class WinFlow {
public:
    /// Acts once in a level. `GAME_WIN` carries a callback, which the screen calls when its presentation is over.
    static void initializeGameWin();
    static void initializeGameEnd();
    /// One step of the end sequence.
    static void onEndGame();
    static void debugEndGame(bool win = true);

    // For the flows of a level.
    /// Runs the call after the configured win delay, unless the level is left first.
    static void afterWinDelay(void (*call)());
    static bool hasMovesToReset();
    static void cancelWin();
};

} // namespace skyrowan
