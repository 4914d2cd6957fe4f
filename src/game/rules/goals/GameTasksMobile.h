#pragma once

#include "engine/core/Callback.h"
#include "game/rules/goals/flow/EndReply.h"
#include "game/rules/goals/flow/EndRequest.h"
#include "game/rules/goals/flow/GoalsBanner.h"
#include "game/rules/goals/flow/LevelGoals.h"
#include "game/rules/goals/flow/LossFlow.h"
#include "game/rules/goals/flow/PlayCounters.h"
#include "game/rules/goals/flow/WinFlow.h"

namespace skyrowan {

class LevelInfo;

/// Sets a level's goals up and judges each settled turn; the flows that follow are its bases.
class GameTasksMobile : public LevelGoals,
                        public PlayCounters,
                        public GoalsBanner,
                        public WinFlow,
                        public LossFlow,
                        public EndRequest,
                        public EndReply {
public:
    GameTasksMobile() = delete;

    /// Starts a level, or resumes it after a play-on.
    static void setGameTask(LevelInfo* level, bool fromStart = true);
    static bool fromStart();
    static void checkGameStatus();
    static void destroy();
    /// Arms a frame-rate benchmark whose end runs the end-of-game check; it is never started.
    static void initBenchmark();

    // For the flows of a level.
    static void onTimeElapsed();
    static void listenToTurns(bool listens);
    static void listenToExit(bool listens);
    static void removeListeners();

private:
};

} // namespace skyrowan
