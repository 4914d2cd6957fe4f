#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace skyrowan {

class ItemData;

/// What the goals' flows hand on as a level ends: the rewards that the server's answer brings, the after-win
/// sequence, and the map's avatar and comic. The after-win flow answers it; until it does, these harmless answers
/// stand, and a level ends without them.
class AfterLevel {
public:
    virtual ~AfterLevel() = default;

    /// The after-win flow's answer, or the harmless one.
    static AfterLevel& get() { return _answer ? *_answer : harmless(); }
    static void answerWith(AfterLevel* answer) { _answer = answer; }

    // The rewards of the answer.
    /// The boosters that the next start dialog gives, none before a level.
    virtual void resetStartReward() {}
    virtual void setStartReward(const std::vector<Ref<ItemData>>& /*rewards*/) {}
    virtual void setRewardBoxCoins(int /*coins*/) {}
    /// A first win: the quests check whether it passes one.
    virtual void checkQuestPass() {}

    // The after-win sequence.
    /// For a won level, before the history holds the result.
    virtual void checkIsNewLevelComplete() {}
    /// Begins the sequence of dialogs once the level's screen has stopped.
    virtual void updateDialogsQueue(const std::string& /*realm*/) {}
    /// The start dialog of the map's level; false when none is due.
    virtual bool showLevelStartDialogOfMapLevel() { return false; }

    // The map.
    /// Whether the heroine walks on to the next level as the map comes back.
    virtual void setForceMoveAvatar(bool /*force*/) {}
    virtual bool isComicOnScene() { return false; }

private:
    static AfterLevel& harmless() {
        static AfterLevel answer;
        return answer;
    }

    static inline AfterLevel* _answer = nullptr;
};

} // namespace skyrowan
