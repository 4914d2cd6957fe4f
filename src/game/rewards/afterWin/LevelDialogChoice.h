#pragma once

#include <string>

namespace skyrowan {

class LevelData;

/// Picks the start dialog and the result dialog of a level, by its kind, its realm and its node.
class LevelDialogChoice {
public:
    LevelDialogChoice() = delete;

    static void queueStartDialog(LevelData* level, const std::string& realm, int priority);
    /// For the current level, which has just been won.
    static void queueCompleteDialog(const std::string& realm);
};

} // namespace skyrowan
