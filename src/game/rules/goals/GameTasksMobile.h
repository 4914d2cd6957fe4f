#pragma once

#include "engine/core/Callback.h"

#include <vector>

#include "engine/core/Object.h"

namespace skyrowan {

class TaskConditionModel;

class GameChip;
class GameLogData;
class LevelInfo;

class BallMobile;

/// The goals of the running level, and its end.
// TODO(goals): everything.
class GameTasksMobile : public Object {
public:
    static constexpr int TASK_FLAG_COLLECT_INGRADIENTS = 4;
    static std::vector<Ref<TaskConditionModel>> getTasksConditions() { return {}; }
    static void setGameTask(LevelInfo*) {}
    static void destroy() {}
    static void checkGameStatus() {}
    static bool isGameEnded() { return false; }
    static void initializeGameLoose(bool = false, bool = false, bool = false) {}
    static bool checkComplete(const GameChip*, bool /*isSimple*/) { return false; }
    static bool hasIngradientsToRemove() { return false; }
    static void onRemoveBallManually(BallMobile*) {}
    static void onReplaceBall(BallMobile*) {}
    static void logBoostsCount(bool /*created*/, BallMobile*, BallMobile*) {}
    static Ref<GameLogData> gameLogData() { return nullptr; }
    static bool isHelperTask(std::string_view /*goalKey*/) { return false; }
    static void onBallDestroy(BallMobile*) {}
    static void debugEndGame(bool = true) {}
    static double softSubtracted() { return -1; }
    static void showTaskAnimation(bool /*force*/ = false) {}
    static constexpr int TASK_FLAG_GAME_HELPER_TASK = 1;
    static constexpr int TASK_FLAG_TIME_MODE = 8;
    static constexpr int TASK_FLAG_BOSS_TASK = 16;
};

} // namespace skyrowan
