/*
 * Passes the bonus level's popups to the shared Dialogs manager, turning typed arguments into the
 * positional values a dialog reads in its prepare step. The start, failed and complete popups go
 * through addDialog with the configured priority, while the task popup and the in-level failure go
 * through showDialog. No state is kept between calls, so each method looks the manager up in the
 * context again. The order of arguments here is a contract with the receiving dialog and must
 * change on both sides together.
 */
#include "game/realms/dialogs/BonusLevelViewController.h"

#include "game/realms/dialogs/BonusGameTasksDialog.h"
#include "game/realms/dialogs/BonusLevelComplete.h"
#include "game/realms/dialogs/BonusLevelFailed.h"
#include "game/realms/dialogs/BonusLevelFailedIngame.h"
#include "game/realms/dialogs/BonusLevelStart.h"
#include "game/session/Context.h"
#include "game/shell/texts/Language.h"
#include "game/ui/dialogs/AlertMobile.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {

namespace {

Value keysOf(const std::vector<std::string>& keys) {
    const Value list = Value::list();
    for (const auto& key : keys) {
        list.push(key);
    }
    return list;
}

// An absent key becomes an explicit null that still holds its place in the argument row, so the
// forced key that follows it in updateBonusLevelStart does not move forward by one.
Value optional(const std::optional<std::string>& key) {
    return key ? Value(*key) : Value(nullptr);
}

} // namespace

void BonusLevelViewController::showBonusLevelStart(const Value& rates, const std::vector<std::string>& rateKeys,
                                                   PlayHandler onPlay, const std::optional<std::string>& preselected) {
    context().get<Dialogs>().addDialog(make<BonusLevelStart>(), Dialogs::CONFIGURED_PRIORITY, rates, keysOf(rateKeys),
                                       onPlay, optional(preselected));
}

void BonusLevelViewController::updateBonusLevelStart(const Value& rates, const std::vector<std::string>& rateKeys,
                                                     PlayHandler onPlay, const std::optional<std::string>& preselected,
                                                     const std::string& forced) {
    // The dialog is found by its class, so the instance made in showBonusLevelStart need not be
    // remembered. The first four values repeat the order used there, and forced comes last, at
    // index 4.
    context().get<Dialogs>().updateDialogParams<BonusLevelStart>(rates, keysOf(rateKeys), onPlay, optional(preselected),
                                                                 forced);
}

void BonusLevelViewController::showGameTask(const std::vector<int>& goals, double jackpot) {
    context().get<Dialogs>().showDialog(make<BonusGameTasksDialog>(), Value(goals), jackpot);
}

void BonusLevelViewController::showBonusLevelFailedIngame(FailedIngameHandler onClose, bool fromExitButton,
                                                          bool fromTimebomb, bool fromGingerman,
                                                          const std::vector<int>& goals, double jackpot, double score,
                                                          bool isExtraMoves, double prize) {
    // The callback is at index 0, the goals at 4 and the prize at 8.
    context().get<Dialogs>().showDialog(make<BonusLevelFailedIngame>(), onClose, fromExitButton, fromTimebomb,
                                        fromGingerman, Value(goals), jackpot, score, isExtraMoves, prize);
}

void BonusLevelViewController::showBonusLevelFailed(Callback<> onRetry, Callback<> onClose,
                                                    const std::vector<int>& goals, double jackpot, double score) {
    // Retry comes before close. Both callbacks have the same type, so swapping them would still
    // compile.
    context().get<Dialogs>().addDialog(make<BonusLevelFailed>(), Dialogs::CONFIGURED_PRIORITY, onRetry, onClose,
                                       Value(goals), jackpot, score);
}

void BonusLevelViewController::showBonusLevelComplete(double prize, int stars, Callback<> onClosed) {
    context().get<Dialogs>().addDialog(make<BonusLevelComplete>(), Dialogs::CONFIGURED_PRIORITY, prize, stars,
                                       onClosed);
}

void BonusLevelViewController::showPreviewAlert(int levelStart) {
    AlertMobile::showMessage(Language::getText("alert_bonus_level_not_reached", levelStart));
}

void BonusLevelViewController::lock() {
    context().get<Dialogs>().showLoadingLocker();
}

void BonusLevelViewController::unlock() {
    context().get<Dialogs>().hideLoadingLocker();
}

void BonusLevelViewController::closeOtherDialogs(bool force) {
    context().get<Dialogs>().hideAllDialogs(force);
}

void BonusLevelViewController::removeDialogs() {
    // Passes the flag explicitly, so a changed default in the header would not alter this call.
    closeOtherDialogs(true);
}

} // namespace skyrowan
