/*
 * Answers with fixed values that no quest is available or passed.
 */
#pragma once

#include "engine/core/Callback.h"
namespace skyrowan {

/// Runs the reward quests.
// TODO(rewards): everything.
class RewardsQuestManager {
public:
    bool isCurrentQuestPassed() const { return false; }
    // Calls back before it returns, so whatever waits for the popup to hide goes on at once.
    void onRewardsQuestPopupHide(Callback<> onHidden) { onHidden(); }
    void showPopupAfterWin() {}
    static RewardsQuestManager& instance() {
        static RewardsQuestManager one;
        return one;
    }
    void setToCheckPass() {}
    bool isQuestAvailable() const { return false; }
    int countAvailableQuests() const { return -1; }
    void showPopup() {}
};

} // namespace skyrowan
