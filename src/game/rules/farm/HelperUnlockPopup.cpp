/*
 * Keeps a helper's popup rebuilding on a timer and calls its owner back once, on closing.
 * Preparing schedules the rebuild, and deactivating removes the pending one.
 */
#include "game/rules/farm/HelperUnlockPopup.h"

#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/session/Context.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

#include <cmath>

namespace skyrowan {

void HelperUnlockPopup::prepare(const Value& params) {
    // After the callback has run, a later prepare must not store it again, or another close would
    // repeat it.
    if (params.size() > 0 && !_hasCalledBack) {
        _onClose = params[0].to<Callback<>>();
    }
    DialogMobile::prepare(params);
    _restart = callback(this, &HelperUnlockPopup::restartDialog);
    // A call that is still pending is kept, so repeated prepares do not pile up rebuilds.
    if (!Clock::main().containsDelayedCalls(_restart)) {
        Clock::main().delayCall(_restart, rebuildPeriod());
    }
}

double HelperUnlockPopup::rebuildPeriod() const {
    const Value entry = Config::getPopupsConfig(viewConfigName());
    if (entry.isNull() || !entry.has(PANEL_DELAY_PARAM_NAME)) {
        return PANEL_DELAY_DEFAULT;
    }
    const double period = entry[PANEL_DELAY_PARAM_NAME].toNumber();
    // A configured delay that is not a number gives 0 seconds, while a missing one gives the
    // default of 6.5.
    return std::isnan(period) ? 0 : period;
}

void HelperUnlockPopup::restartDialog() {
    // A popup that the manager dropped, or that another covers, must not rebuild whatever is current.
    if (context().get<Dialogs>().currentDialog() == this) {
        context().get<Dialogs>().updateCurrentDialog();
    }
}

void HelperUnlockPopup::activate() {
    closeOnTap(CLOSE_BUTTON_NAME);
    closeOnTap(MAIN_BUTTON_NAME);
    DialogMobile::activate();
}

void HelperUnlockPopup::deactivate() {
    if (_restart) {
        Clock::main().removeDelayedCalls(_restart);
    }
    DialogMobile::deactivate();
}

void HelperUnlockPopup::closeDialog() {
    // The member is emptied before the call, so a close made from inside the callback finds
    // nothing to run.
    if (const Callback<> onClose = std::exchange(_onClose, nullptr)) {
        _hasCalledBack = true;
        onClose();
    }
    DialogMobile::closeDialog();
}

} // namespace skyrowan
