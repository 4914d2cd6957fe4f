#pragma once

#include <string_view>

namespace skyrowan {

/// The score of the running level.
// TODO(goals): everything.
class ScoresManager {
public:
    static void initialize() {}
    static void setCurrent(int /*score*/) {}
    static void addScores(std::string_view /*type*/, bool /*isCombined*/ = false) {}
    static int current() { return 0; }
    static int getCurrentStarsCount() { return 0; }
};

} // namespace skyrowan
