#include "game/level/dialogs/LevelCompleteJigsaw.h"

#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

void LevelCompleteJigsaw::prepare(const Value& params) {
    // The stars count by the level's score, not by the prize.
    LevelCompleteMobile::prepare(Value::list());
    if (params.size() > 0) {
        withholdPrize(params[0].toInt());
    }
    if (!_view) {
        return;
    }
    for (const char* name : {DESCRIPTION_TF_NAME, MAIN_BUTTON_PRIZE_COUNT_TF_NAME}) {
        if (_view->getTextFieldByName(name)) {
            _view->updateElementText(name, prize());
        }
    }
    // A picture that pays nothing does not say so.
    if (const auto description = _view->getDisplayByName(DESCRIPTION_TF_NAME)) {
        description->setVisible(prize() > 0);
    }
}

void LevelCompleteJigsaw::activate() {
    prepareBalancePanel();
    _pending.hold(
        Clock::main().delayCall(callback(this, [this] { LevelCompleteMobile::activate(); }), ACTIVATION_DELAY));
}

void LevelCompleteJigsaw::deactivate() {
    _pending.cancel();
    LevelCompleteMobile::deactivate();
}

} // namespace skyrowan
