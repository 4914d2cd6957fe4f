/*
 * Applies the server's answer to a finished level, one answer for each wait. awaitAnswer notes in
 * the game's context whether a loss or a win is pending and listens for END_ANSWERED; onAnswer
 * stops listening and hands the reply to applyLoss or applyWin. Both finish by passing control to
 * LevelReturn. A null reply skips the update of the user but still runs the rest of the branch.
 * Whether a win is a first one is read from WinProgress, so that must be settled before the answer
 * arrives.
 */
#include "game/rules/goals/flow/EndReply.h"

#include "game/ads/Ads.h"
#include "game/player/AppUserModel.h"
#include "game/player/UnlimitedLivesController.h"
#include "game/player/UserSkillManager.h"
#include "game/player/contracts/Answer.h"
#include "game/player/contracts/RewardContract.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/levels/LevelInfo.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/rules/RulesRealms.h"
#include "game/rules/goals/flow/AfterLevel.h"
#include "game/rules/goals/flow/LevelReturn.h"
#include "game/rules/goals/flow/LossFlow.h"
#include "game/rules/goals/flow/RemainingGoals.h"
#include "game/rules/goals/flow/ReplyReward.h"
#include "game/rules/goals/flow/ResultTracking.h"
#include "game/server/Server.h"
#include "game/server/SoftCurrencyManager.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/social/MessagesMobile.h"
#include "game/tracking/Reports.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {
namespace {

/// The history as it stood before the end's reply, and whether the answer awaited is a loss's, in the game in play.
struct Kept {
    History oldHistory;
    bool isLossAwaited = false;
};

Kept& kept() {
    return context().one<Kept>();
}

void takeSkill(const Value& reply) {
    if (const Value skill = Answer::field(Answer::field(reply, "user"), "skill"); !skill.isNull()) {
        UserSkillManager::setPrecalculatedSkill(skill.toString());
    }
}

// The reward is taken out of the reply before the user is updated from it, and is held back only
// for a first win.
void creditWin(const Value& reply) {
    const Ref<RewardContract> setAside = ReplyReward::take(reply);
    takeSkill(reply);
    MessagesMobile::getNotified();
    if (setAside && WinProgress::isNewLevelComplete()) {
        ReplyReward::holdBack(*setAside);
    }
    Main::updateUser(reply);
    // Must follow updateUser, or it would record the balance from before the reply.
    context().get<Reports>().storageData().setBalanceAfterWin(toInt32(Main::userModel()->balance()));
}

void onFirstWin() {
    ResultTracking::trackLevelUp();
    SoftCurrencyManager& softCurrency = context().one<SoftCurrencyManager>();
    if (const double fake =
            softCurrency.getFakeReward(context().flags().currentLevel->id(), context().flags().effectiveRealm());
        fake > 0) {
        softCurrency.earnFakeSoftCurrency(fake);
    }
    context().get<Ads>().updateAdSettings();
}

// Builds new entries, so a later change to the source history does not show in the copy. Null
// entries are left out, and a null history runs the loop over the empty list, giving a history
// without entries.
History copyOf(const History& history) {
    LevelHistory::Entries copy;
    for (const HistoryItemContract* entry : history ? history->entries() : copy) {
        if (entry) {
            copy.push_back(HistoryItemContract::of(entry->level(), entry->scores(), entry->stars()));
        }
    }
    return makeHistory(std::move(copy));
}

} // namespace

void EndReply::awaitAnswer(bool isLost) {
    kept().isLossAwaited = isLost;
    context().bus().addEventListener(Server::END_ANSWERED, callback(&EndReply::onAnswer));
}

void EndReply::onAnswer(const Value& reply) {
    // Removed before the reply is applied, so a wait that starts during the applying keeps its own
    // listener.
    context().bus().removeEventListener(Server::END_ANSWERED, callback(&EndReply::onAnswer));
    (kept().isLossAwaited ? applyLoss : applyWin)(reply);
}

void EndReply::applyWin(const Value& reply) {
    WinProgress::setLevelReward(nullptr);
    context().get<Dialogs>().setState(DialogManager::STATE_LEVEL_COMPLETE, true);
    if (!reply.isNull()) {
        creditWin(reply);
    }
    const bool isFirstWin = WinProgress::isNewLevelComplete();
    if (!context().flags().isBonusLevel) {
        ResultTracking::trackWin(isFirstWin);
        if (isFirstWin) {
            onFirstWin();
        }
    }
    if (isFirstWin) {
        context().get<AfterLevel>().checkQuestPass();
    }
    const bool isVeryFirstLevel = context().flags().currentLevel->id() == 1 &&
                                  Realms::isRegular(context().flags().effectiveRealm()) &&
                                  !context().flags().isBonusLevel;
    // The argument is false in just one case: an answered first win of level 1 in a regular realm
    // outside a bonus level.
    LevelReturn::afterWin(reply.isNull() || !isFirstWin || !isVeryFirstLevel);
}

void EndReply::applyLoss(const Value& reply) {
    context().get<Dialogs>().setState(DialogManager::STATE_LEVEL_FAILED, true);
    // A loss through the exit button adds a marker to the goals' text, as in "blue:3, fromExit:1".
    const std::string remaining =
        LossFlow::fromExitButton() ? fmt::format("{}, {}", getRemainingTasks(), FROM_EXIT) : getRemainingTasks();
    if (context().flags().isBonusLevel) {
        context().get<RulesRealms>().onBonusLevelLost(remaining);
    } else {
        takeSkill(reply);
        ResultTracking::trackLoose(remaining);
    }
    // Cleared even when the reply is null, so oldHistory() cannot give the state kept from an
    // earlier loss.
    resetOldHistory();
    if (!reply.isNull()) {
        // Copied before updateUser brings in the reply; afterwards the model could no longer tell
        // the earlier state.
        kept().oldHistory = copyOf(Main::userModel()->history());
        UnlimitedLivesController::updateData(reply);
        Main::updateUser(reply);
        MessagesMobile::getNotified();
    }
    LevelReturn::afterLoss();
}

std::string EndReply::getRemainingTasks() {
    return RemainingGoals::text();
}

const History& EndReply::oldHistory() {
    return kept().oldHistory;
}

void EndReply::resetOldHistory() {
    kept().oldHistory = nullptr;
}

} // namespace skyrowan
