#pragma once

#include <optional>

namespace skyrowan {

/// Freezes the level, counts its result and sends it.
class EndRequest {
public:
    /// Levels lost since the launch.
    static int looseCounter();

    // For the flows of a level.
    /// Acts once in a level. A score of 1 or less is a loss too.
    static void dummyEndGame(bool loseGame = false);
    static void allowEndRequest();
    /// For a won level, before the history holds the result: whether it had not been won before, which is tagged.
    static void checkIsNewLevelComplete();

private:
    static void tagUserPlay(bool isLost, std::optional<int> lossesInARow);
};

} // namespace skyrowan
