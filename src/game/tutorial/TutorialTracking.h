#pragma once

namespace skyrowan {

class TutorialStepData;

/// What the tutorial tells the analytics: each step completed or skipped, and the records that a step names.
class TutorialTracking {
public:
    TutorialTracking() = delete;

    static void track(const TutorialStepData& step, bool completed);
    /// The step's own record: the tutorial's completion, or a step of the start funnel.
    static void sendRecord(const TutorialStepData& step);
};

} // namespace skyrowan
