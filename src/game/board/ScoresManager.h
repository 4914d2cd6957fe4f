#pragma once

#include <string_view>
#include <vector>

namespace skyrowan {

/// The score as the rest of the game hears of it.
class GameProtocol {
public:
    GameProtocol() = delete;

    static int scores();
    /// Sends `SCORES_COUNT_CHANGED` with `{scores}`, changed or not.
    static void setScores(int scores);
};

/// The score of the running level, which the map reads once the level has been left, and what each chip adds to it.
class ScoresManager {
public:
    ScoresManager() = delete;

    static void initialize() {}
    static int current();
    static void setCurrent(int score);
    /// `isCombinated` is the richer case, such as a chip inside a matched line.
    static void addScores(std::string_view type, bool isCombinated = false);
    /// A score that equals a threshold has not earned that star.
    static int getCurrentStarsCount();
    /// The stars that `score` earns against the thresholds of a level, counted as `getCurrentStarsCount` counts them.
    static int getStarsCount(const std::vector<int>& thresholds, int score);
};

} // namespace skyrowan
