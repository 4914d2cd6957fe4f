#pragma once

#include "engine/core/Ref.h"

namespace skyrowan {

class GameLogData;
struct Chip;

/// The play log of the running level, and the counting of special chips and helper actions.
class PlayCounters {
public:
    /// The context's play log (`GameLogData`).
    static Ref<GameLogData> gameLogData();
    struct HelperActions {
        /// How often the helpers acted in the level in play.
        int helperActionsCounter = 0;
    };
    /// The game's.
    static HelperActions& helperActions();

    // Of these, only the last counts once the end sequence has begun.
    static void onReplaceBall(const Chip& ball);
    /// A special chip that a shape of lines made; one of the two chips of a swap makes it a booster of the player's.
    static void logBoostsCount(bool created, bool ofSwappedPair);
    static void onBallDestroy(const Chip& ball);
    static void onRemoveBallManually(const Chip& ball);

    // For the flows of a level.
    static void startLog();
    static void updateGameLogData(bool isLost);

private:
};

} // namespace skyrowan
