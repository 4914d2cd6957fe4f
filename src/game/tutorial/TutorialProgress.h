#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace skyrowan {

class TutorialStepData;
class TutorialSteps;

/// The steps' progress in the save: a character for each step of a realm, which only goes from "0" to "1" and is
/// saved at once.
class TutorialProgress {
public:
    TutorialProgress() = delete;

    static bool isDone(const TutorialStepData& step);
    static bool hasStepsToDo(const std::string& realm);
    /// Marks the step and its related steps done; a panel's step only when forced.
    static void markDone(const TutorialSteps& steps, int stepId, bool force = false);
    /// Sends the realm's progress to the server with the next synchronisation.
    static void save(const std::string& realm);
    /// The progress padded so that each of the steps, and one more, has its character.
    static std::string padded(const std::string& progress, std::size_t stepCount);

private:
    static void markDone(const TutorialSteps& steps, int stepId, bool force, std::vector<int>& visited);
    static void setCharacter(const std::string& realm, int stepId);
};

} // namespace skyrowan
