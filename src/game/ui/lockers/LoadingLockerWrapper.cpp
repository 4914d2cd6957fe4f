/*
 * Creates the plain and payment lockers on demand and puts them on this layer or takes them off
 * it. Showing resolves a background, activates the locker and then adds it; hiding removes it and
 * then disables it. A locker is kept after hiding and used again, so the choice between the custom
 * and the default one is made once.
 */
#include "game/ui/lockers/LoadingLockerWrapper.h"

#include "engine/core/Faults.h"
#include "engine/display/PixelReadAhead.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/MobileRoot.h"
#include "game/shell/display/ScreenParticlesController.h"
#include "game/shell/states/State.h"
#include "game/shell/states/StateView.h"
#include "game/ui/lockers/LoadingLocker.h"
#include "game/ui/lockers/LoadingLockerCustom.h"
#include "game/ui/tooltips/TooltipManager.h"

namespace skyrowan {

namespace {

DisplayObjectContainer* backgroundOf(DisplayObjectContainer* given, bool useMoblieRoot) {
    // With no background given, the current screen is used if the caller allows it, or the whole
    // root when there is no screen. A null result makes the splash of LoadingLocker use the stock
    // picture.
    if (given || !useMoblieRoot || !MobileRoot::hasInstance()) {
        return given;
    }
    MobileRoot* root = &MobileRoot::instance();
    const State* state = root->getCurrentState();
    DisplayObjectContainer* screen = state ? as<DisplayObjectContainer>(state->view()) : nullptr;
    return screen ? screen : root;
}

} // namespace

void LoadingLockerWrapper::showLoadingLocker(bool isSplash, DisplayObjectContainer* background, bool useMoblieRoot) {
    show(plainLocker(), isSplash, backgroundOf(background, useMoblieRoot));
}

void LoadingLockerWrapper::showLoadingLockerPayment(bool isSplash, DisplayObjectContainer* background,
                                                    bool useMoblieRoot) {
    show(paymentLocker(), isSplash, backgroundOf(background, useMoblieRoot));
}

void LoadingLockerWrapper::hideLoadingLocker() {
    hide(&LoadingLockerWrapper::plainLocker, "hideLoadingLocker");
}

void LoadingLockerWrapper::hideLoadingLockerPayment() {
    hide(&LoadingLockerWrapper::paymentLocker, "hideLoadingLockerPayment");
}

void LoadingLockerWrapper::updateOrientation() {
    context().one<TooltipManager>().hideTooltips();
    if (_loadingLocker) {
        _loadingLocker->updateView();
    }
}

LoadingLockerBasic* LoadingLockerWrapper::plainLocker() {
    // Before the configuration is ready this returns null, and a later call tries again.
    if (!_loadingLocker && Main::configsReady()) {
        if (const Value config = Config::getPositionConfig(CUSTOM_LOCKER_CONFIG)) {
            _loadingLocker = make<LoadingLockerCustom>(config);
        } else {
            _loadingLocker = make<LoadingLocker>();
        }
    }
    return _loadingLocker;
}

LoadingLockerBasic* LoadingLockerWrapper::paymentLocker() {
    if (!_loadingLockerPayment && Main::configsReady()) {
        _loadingLockerPayment = make<LoadingLockerPayment>();
    }
    return _loadingLockerPayment;
}

void LoadingLockerWrapper::show(LoadingLockerBasic* locker, bool isSplash, DisplayObjectContainer* background) {
    context().one<TooltipManager>().hideTooltips();
    if (!locker) {
        return;
    }
    // A locker already active keeps its first picture and view, even if this call asks for the
    // other kind of wait.
    if (!locker->isActive()) {
        locker->activate(isSplash, background);
    }
    if (locker->parent() != this) {
        addChild(locker);
        // Before the switch of screens that the locker covers asks for the next screen's files: its spinner's page is
        // then read on a file thread by the time the frame draws it, rather than by the game's thread in that frame.
        PixelReadAhead::startWithin(*locker);
    }
    if (isSplash) {
        ScreenParticlesController::stopCurrent();
    }
    _isLocked = true;
}

void LoadingLockerWrapper::hide(Getter getLocker, std::string_view operation) {
    // The getter is called inside the try so that a failure while building the locker is logged as
    // well; hiding a locker that was never shown may build it first.
    try {
        if (LoadingLockerBasic* locker = (this->*getLocker)()) {
            // The member reference keeps the locker alive after its removal. The flag is cleared
            // before disable() so that listeners of its event find the layer unlocked.
            removeChild(locker);
            _isLocked = false;
            locker->disable();
        }
    } catch (const std::exception& error) {
        Log::error(fmt::format("LoadingLockerWrapper | {} | {}", operation, error.what()));
        Faults::report(Fault::Kind::UncaughtError, error.what());
    }
}

} // namespace skyrowan
