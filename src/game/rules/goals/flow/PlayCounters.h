#pragma once

#include "engine/core/Ref.h"

namespace skyrowan {

class BallMobile;
class GameLogData;

/// The play log of the running level, and the counting of special chips and helper actions.
class PlayCounters {
public:
    /// The context's play log (`GameLogData`).
    static Ref<GameLogData> gameLogData();
    static int helperActionsCounter();
    static void setHelperActionsCounter(int count);

    // Of these, only the last counts once the end sequence has begun.
    static void onReplaceBall(const BallMobile* ball);
    static void logBoostsCount(bool created, const BallMobile* ball1, const BallMobile* ball2);
    static void onBallDestroy(const BallMobile* ball);
    static void onRemoveBallManually(const BallMobile* ball);

    // For the flows of a level.
    static void startLog();
    static void updateGameLogData(bool isLost);

private:
};

} // namespace skyrowan
