#pragma once

namespace skyrowan {

/// Runs the reward quests.
// TODO(rewards): everything.
class RewardsQuestManager {
public:
    static RewardsQuestManager& instance() {
        static RewardsQuestManager one;
        return one;
    }
    void setToCheckPass() {}
};

} // namespace skyrowan
