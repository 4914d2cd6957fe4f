/*
 * Closes its dialog on a tap or after a delay, whichever comes first: prepare takes the seconds
 * from the first parameter and activate starts the timer.
 */
#include "game/level/dialogs/AllTasksComplete.h"

#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/shell/Realms.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

double AllTasksComplete::showTime() {
    const Value seconds = Config::getDisplayConfig("AllTasksComplete")[SHOW_TIME];
    // A missing, non-numeric or zero entry gives 1, while a negative one passes through and later
    // starts no timer.
    return seconds.isNumber() && seconds.toBool() ? seconds.toNumber() : 1;
}

void AllTasksComplete::construct(const std::string& customViewName, bool isAdditionalName) {
    DialogMobile::construct(Realms::getRealmAlias(customViewName), isAdditionalName);
}

void AllTasksComplete::prepare(const Value& params) {
    // A timer left from an earlier showing must not close this one.
    _delay.cancel();
    _showTime = params[0].toNumber();
    DialogMobile::prepare(params);
}

void AllTasksComplete::activate() {
    if (_view) {
        onTap(_view, callback(this, &AllTasksComplete::closeDialog));
        _view->updateMasks();
    }
    _delay.cancel();
    if (_showTime > 0) {
        _whileActive.hold(
            _delay.hold(Clock::main().delayCall(callback(this, &AllTasksComplete::closeDialog), _showTime)));
    }
    DialogMobile::activate();
}

} // namespace skyrowan
