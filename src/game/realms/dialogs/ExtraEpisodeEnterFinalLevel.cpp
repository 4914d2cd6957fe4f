/*
 * Shows a popup with one main action and a running countdown for a realm. The countdown starts in
 * prepare, stops in deactivate, and hides the dialog when it calls back.
 */
#include "game/realms/dialogs/ExtraEpisodeEnterFinalLevel.h"

#include "game/realms/dialogs/RealmCountdown.h"
#include "game/realms/managers/AbstractEpisodeManager.h"
#include "game/realms/managers/EpisodeManagersFactory.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

void ExtraEpisodeEnterFinalLevel::construct(const std::string& realm, bool isAdditionalName) {
    DialogMobile::construct(Realms::getRealmAlias(realm), isAdditionalName);
}

void ExtraEpisodeEnterFinalLevel::prepare(const Value& params) {
    _mainButtonAction = params[0].isCallback() ? params[0].to<Callback<>>() : nullptr;
    // A second parameter that is missing, not a string or empty falls back to the realm in the
    // context's flags; the manager and the countdown below both use the result.
    _targetRealm =
        params[1].isString() && !params[1].toString().empty() ? params[1].toString() : context().flags().realm;
    _manager = EpisodeManagersFactory::getManagerByEpisodeKey(_targetRealm);
    _countdown->start(_view ? _view->getTextFieldByName(TIMER) : nullptr, _manager.get(), _targetRealm,
                      callback(this, [this](bool) { hide(); }));
    DialogMobile::prepare(params);
}

void ExtraEpisodeEnterFinalLevel::activate() {
    closeOnTap(CLOSE_BUTTON);
    onTap(MAIN_BUTTON, callback(this, &ExtraEpisodeEnterFinalLevel::onMainButton));
    DialogMobile::activate();
}

void ExtraEpisodeEnterFinalLevel::deactivate() {
    _countdown->stop();
    DialogMobile::deactivate();
}

void ExtraEpisodeEnterFinalLevel::onMainButton() {
    // The field is emptied before the action runs, so a second tap during the hide finds nothing
    // to call.
    if (const Callback<> action = std::exchange(_mainButtonAction, nullptr)) {
        action();
    }
    hide();
}

} // namespace skyrowan
