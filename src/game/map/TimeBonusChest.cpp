/*
 * Offers the time bonus: it builds the dialog by name and queues it, and ends quietly if the bonus
 * is unavailable or the registry gives no dialog.
 */
#include "game/map/TimeBonusChest.h"

#include "game/player/timeBonus/TimeBonusManager.h"
#include "game/session/Context.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"

namespace skyrowan {

void TimeBonusChest::showDialog() {
    // Made on first use, which reads the countdown.
    context().one<TimeBonusManager>();
    if (!TimeBonusManager::isTimeBonusDialogAvailable()) {
        return;
    }
    if (const Ref<DialogMobile> dialog = DialogRegistry::create(TimeBonusManager::DIALOG_NAME)) {
        context().get<Dialogs>().addDialog(dialog);
    }
}

} // namespace skyrowan
