/*
 * Ends a won realm through a dialog whose stored action carries the completion on. prepare takes
 * the action from the first parameter, closeDialog records that the player has acted, and
 * onHideComplete decides whether the dialog is really gone before it calls runAction. Without a
 * view the action is handed to the clock instead.
 */
#include "game/realms/dialogs/ExtraEpisodeWinMobile.h"

#include "engine/time/Clock.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"
#include "game/shell/sound/Sounds.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {

void ExtraEpisodeWinMobile::construct(const std::string& realm, bool isAdditionalName) {
    DialogMobile::construct(Realms::getRealmAlias(realm), isAdditionalName);
}

void ExtraEpisodeWinMobile::setSounds() {
    DialogMobile::setSounds();
    _soundOpenName = "sound_counter_complete_bonus_level_eewin";
}

void ExtraEpisodeWinMobile::prepare(const Value& params) {
    if (params[0].isCallback()) {
        _mainButtonAction = params[0].to<Callback<>>();
    }
    if (!_view) {
        // The dialog manager drops a dialog without a view at once; the realm must still be ended.
        Clock::main().delayCall(callback(this, &ExtraEpisodeWinMobile::runAction), 0);
    }
    DialogMobile::prepare(params);
}

void ExtraEpisodeWinMobile::activate() {
    closeOnTap(MAIN_BUTTON);
    closeOnTap(CLOSE_BUTTON);
    DialogMobile::activate();
}

void ExtraEpisodeWinMobile::closeDialog() {
    // The sound belongs to the first close; a repeated call skips it.
    if (!_isUserActed) {
        context().get<Sounds>().playSound("sound_boy_eats_candy_eewin");
    }
    _isUserActed = true;
    DialogMobile::closeDialog();
}

void ExtraEpisodeWinMobile::onHideComplete() {
    // Covered by another dialog, it comes back and is closed later.
    const bool isGone = _isUserActed || closeOnHide() || !context().get<Dialogs>().isCovered(this);
    DialogMobile::onHideComplete();
    if (isGone) {
        runAction();
    }
}

void ExtraEpisodeWinMobile::runAction() {
    // The member is emptied before the call, so a second path here, or a re-entry from inside the
    // action, finds nothing to run.
    if (const Callback<> action = std::exchange(_mainButtonAction, nullptr)) {
        action();
    }
}

} // namespace skyrowan
