#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "game/session/Service.h"

#include <string>
#include <vector>

namespace skyrowan {

class DialogMobile;
class ItemData;

/// What the goals' flows hand on as a level ends: the level's result dialogs, the rewards that the server's answer
/// brings, the after-win sequence, and the map's comic. The after-win flow answers it; in a context not
/// given its answer, these harmless answers stand, and a level ends without them.
class AfterLevel : public Service {
public:
    virtual ~AfterLevel() = default;

    // The level's result dialogs.
    /// Shows the dialog of a lost level that still offers moves; it answers proceed, invite, booster bought, skip
    /// and the moves bought.
    virtual void showLevelFailedIngame(Callback<bool, bool, bool, bool, int> /*onClose*/, bool /*fromExitButton*/,
                                       bool /*fromTimebomb*/, bool /*fromGingerman*/) {}
    /// The dialog of a lost level of the realm; a soft-currency level that was the last one shows its own views.
    virtual Ref<DialogMobile> makeLevelFailed(const std::string& /*realm*/, bool /*isLastSoftCurrencyLevel*/) {
        return nullptr;
    }
    virtual Ref<DialogMobile> makeLevelFailedJigsaw(bool /*isOptionalLevel*/) { return nullptr; }
    /// Whether the dialog is a start dialog whose play button was pressed.
    virtual bool isStartDialogPlayed(const DialogMobile& /*dialog*/) { return false; }
    /// Whether the dialog, as it closes, asks for the level once more: the result dialog's next level or a retry.
    virtual bool asksForAnotherPlay(const DialogMobile& /*dialog*/) { return false; }
    virtual bool isLevelFailedIngame(const DialogMobile& /*dialog*/) { return false; }

    // The rewards of the answer.
    /// The boosters that the next start dialog gives, none before a level.
    virtual void resetStartReward() {}
    virtual void setStartReward(const std::vector<Ref<ItemData>>& /*rewards*/) {}
    virtual void setRewardBoxCoins(int /*coins*/) {}
    /// A first win: the quests check whether it passes one.
    virtual void checkQuestPass() {}

    // The after-win sequence.
    /// Begins the sequence of dialogs once the level's screen has stopped.
    virtual void updateDialogsQueue(const std::string& /*realm*/) {}
    /// The start dialog of the map's level; false when none is due.
    virtual bool showLevelStartDialogOfMapLevel() { return false; }
    /// The start dialog of the level after the last won; false when none is due.
    virtual bool showLevelStartDialog() { return false; }
    /// The result dialog has gone; with `showNextLevelDialog` the next level's start dialog follows.
    virtual void onLevelCompleteHide(bool /*showNextLevelDialog*/) {}
    /// The realm of the level whose after-win sequence runs; empty when none runs.
    virtual std::string ingameRealm() { return {}; }

    // The map.
    virtual bool isComicOnScene() { return false; }
};

} // namespace skyrowan
