/*
 * Keeps the lives display in step with the lives count and with any unlimited period. Activation
 * shows the model's count and then listens for changes of the count and ticks of the timer. The
 * count decides, through needsLives, which button, background and info elements are in sight, and
 * whether a tap opens the dialog.
 */
#include "game/map/hud/LivesInfoPanel.h"

#include "game/player/AppUserModel.h"
#include "game/player/UnlimitedLivesController.h"
#include "game/session/Context.h"
#include "game/session/GameEvents.h"
#include "game/shell/Main.h"
#include "game/ui/dialogs/DialogRegistry.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {
namespace {

constexpr std::string_view ALTERNATE_INFO = "infoAlter";
constexpr std::string_view ALTERNATE_BACKGROUND = "backgroundAlter";

bool isUnlimited() {
    return context().one<UnlimitedLivesController>().isUnlimit();
}

} // namespace

void LivesInfoPanel::activate() {
    setLivesCount(Main::userModel()->lives());
    listen(GameEvents::LIVES_COUNT_CHANGED, callback(this, &LivesInfoPanel::setLivesCount));
    listen(GameEvents::LIVES_TIMER_UPDATE, callback(this, &LivesInfoPanel::onTimerUpdate));
    HUDPanelController::activate();
}

bool LivesInfoPanel::needsLives() const {
    return _livesCount < AppUserModel::MAX_LIVES_AMOUNT && !isUnlimited();
}

void LivesInfoPanel::setLivesCount(int count) {
    // The count is stored even without a view, because needsLives reads it for taps as well as for
    // the display.
    _livesCount = count;
    if (!_view) {
        return;
    }
    updateButtonState();
    _view->setElementText("icon.countTF", std::to_string(count));
    _view->setElementVisible("icon.countTF", !isUnlimited());
    _view->setElementVisible("icon.infinityIcon", isUnlimited());
}

void LivesInfoPanel::updateButtonState() {
    _view->setElementVisible(MAIN_BUTTON, needsLives());
    // The alternate elements are optional: a view without them keeps its plain background and info
    // as they are.
    if (_view->getElementByName(ALTERNATE_BACKGROUND)) {
        _view->setElementVisible("background", needsLives());
        _view->setElementVisible(ALTERNATE_BACKGROUND, !needsLives());
    }
    if (!_view->getElementByName(ALTERNATE_INFO)) {
        return;
    }
    _view->setElementVisible(INFO, needsLives());
    _view->setElementVisible(ALTERNATE_INFO, !needsLives());
    if (isUnlimited()) {
        // The empty countdown is not displayed: in unlimited time onTimerUpdate ignores its
        // argument and asks the controller for the time left.
        onTimerUpdate({});
    } else {
        _view->updateElementText(ALTERNATE_INFO);
    }
}

void LivesInfoPanel::onTimerUpdate(const std::string& countdown) {
    if (!isUnlimited()) {
        setInfo(countdown);
    } else if (_view) {
        // A view without the alternate text shows the unlimited time in the ordinary info field.
        _view->setElementText(_view->getElementByName(ALTERNATE_INFO) ? ALTERNATE_INFO : INFO,
                              context().one<UnlimitedLivesController>().timeLeft());
    }
}

void LivesInfoPanel::viewTouchHandler() {
    // With full or unlimited lives the tap does nothing.
    if (needsLives()) {
        context().get<Dialogs>().showDialog(DialogRegistry::create("NoLivesMobile"));
    }
}

} // namespace skyrowan
