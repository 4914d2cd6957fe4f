#pragma once

#include <string>

namespace skyrowan {

/// Tells the analytics how a level ended.
class ResultTracking {
public:
    ResultTracking() = delete;

    static void trackWin(bool isFirstWin);
    static void trackLevelUp();
    static void trackLoose(const std::string& remainingTasks);
    static void trackRewardBox(double coins);
};

} // namespace skyrowan
