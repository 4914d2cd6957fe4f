/*
 * Connects the flows that end a level or a realm with the dialogs and helpers that follow, through
 * two interfaces registered in the context. The callers hold dialogs by their base type, and the
 * concrete types are recognised here by casts. Apart from the dialogs it makes, the answers keep
 * no state of their own: calls go on to static helpers or to objects that the context holds.
 */
#include "game/rewards/afterWin/AfterLevelAnswer.h"

#include "game/level/dialogs/LevelFailedIngameMobile.h"
#include "game/level/dialogs/LevelFailedMobile.h"
#include "game/level/dialogs/LevelStartMobile.h"
#include "game/level/dialogs/LevelStartRewardHelper.h"
#include "game/level/dialogs/NodeDialogCombined.h"
#include "game/level/dialogs/SoftCurrencyDialogsCustomViewNames.h"
#include "game/map/EpisodeView.h"
#include "game/map/graphics/EpisodeComix.h"
#include "game/player/levels/RewardBoxHelper.h"
#include "game/realms/RealmAnswers.h"
#include "game/rewards/LevelWinHelper.h"
#include "game/rewards/quests/RewardsQuestManager.h"
#include "game/rules/goals/flow/AfterLevel.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"

namespace skyrowan {
namespace {

class Answer final : public AfterLevel {
public:
    void showLevelFailedIngame(Callback<bool, bool, bool, bool, int> onClose, bool fromExitButton, bool fromTimebomb,
                               bool fromGingerman) override {
        LevelFailedIngameMobile::initInfo(std::move(onClose), fromExitButton, fromTimebomb, fromGingerman);
    }
    Ref<DialogMobile> makeLevelFailed(const std::string& realm, bool isLastSoftCurrencyLevel) override {
        const bool isRegular = Realms::isRegular(realm);
        // Tested before the realm's own view, so the last soft-currency level outside the regular
        // realm gets LEVEL_FAILED_EE, not the view named after its realm.
        if (isLastSoftCurrencyLevel) {
            return make<LevelFailedMobile>(isRegular ? SoftCurrencyDialogsCustomViewNames::LEVEL_FAILED
                                                     : SoftCurrencyDialogsCustomViewNames::LEVEL_FAILED_EE);
        }
        return isRegular ? make<LevelFailedMobile>() : make<LevelFailedMobile>(realm, true);
    }
    Ref<DialogMobile> makeLevelFailedJigsaw(bool isOptionalLevel) override {
        return make<LevelFailedJigsaw>(isOptionalLevel ? "Optional" : "", true);
    }
    bool isStartDialogPlayed(const DialogMobile& dialog) override {
        const auto* start = as<LevelStartMobile>(&dialog);
        // A dialog of another type casts to null and counts as not played.
        return start && start->isPlayButtonPressed();
    }
    bool asksForAnotherPlay(const DialogMobile& dialog) override {
        const auto* node = as<NodeDialogCombined>(&dialog);
        const auto* failed = as<LevelFailedMobile>(&dialog);
        // Either dialog can ask: the combined node only in its "LevelComplete" mode, the failed
        // dialog only on a retry. A node in another mode gives false, as does a dialog of neither
        // type.
        return (node && node->mode() == "LevelComplete") || (failed && failed->isRetry());
    }
    bool isLevelFailedIngame(const DialogMobile& dialog) override { return is<LevelFailedIngameMobile>(&dialog); }

    // Reset and set reach the same helper in the context, so a reset drops what an earlier set
    // left there.
    void resetStartReward() override { context().one<LevelStartRewardHelper>().resetReward(); }
    void setStartReward(const std::vector<Ref<ItemData>>& rewards) override {
        context().one<LevelStartRewardHelper>().setReward(rewards);
    }
    // Replaces the amount instead of adding to it: 50 and then 20 leaves 20. RewardBoxMobile reads
    // this value twice, to show it and to credit it when the coins have landed, so it must not
    // change in between; 0 credits nothing.
    void setRewardBoxCoins(int coins) override { RewardBoxHelper::rewardBox().reward = coins; }
    void checkQuestPass() override { context().one<RewardsQuestManager>().setToCheckPass(); }

    void updateDialogsQueue(const std::string& realm) override { LevelWinHelper::updateDialogsQueue(realm); }
    bool showLevelStartDialogOfMapLevel() override { return LevelWinHelper::showLevelStartDialog(true); }
    bool showLevelStartDialog() override { return LevelWinHelper::showLevelStartDialog(); }
    void onLevelCompleteHide(bool showNextLevelDialog) override {
        LevelWinHelper::onLevelCompleteHide(showNextLevelDialog);
    }
    std::string ingameRealm() override { return LevelWinHelper::ingameRealm(); }

    bool isComicOnScene() override { return EpisodeComix::isOnScene(); }
};

// Marks the same quest manager as the level's answer does, so the end of a realm and the end of a
// level lead to one check.
class RealmAnswer final : public RealmAnswers {
public:
    void checkQuestPass() override { context().one<RewardsQuestManager>().setToCheckPass(); }
};

} // namespace

// Must run before anything asks the context for either interface.
void AfterLevelAnswer::install(Context& context) {
    context.provide<AfterLevel, Answer>();
    context.provide<RealmAnswers, RealmAnswer>();
}

} // namespace skyrowan
