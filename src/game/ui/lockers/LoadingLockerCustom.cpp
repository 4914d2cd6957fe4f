/*
 * Shows one configured DialogView in the middle of the stage while the locker is active.
 * activate() draws the view name once, and buildView() resolves it for the present orientation, so
 * a turn rebuilds the same choice from the matching entry. init() is empty in this class, so the
 * base makes no splash picture.
 */
#include "game/ui/lockers/LoadingLockerCustom.h"

#include "foundation/config/Config.h"
#include "game/shell/DisplayManager.h"
#include "game/ui/lockers/LoadingLockerCustomConfig.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

void LoadingLockerCustom::construct(const Value& config) {
    LoadingLockerBasic::construct();
    _config = make<LoadingLockerCustomConfig>(config);
}

void LoadingLockerCustom::dispose() {
    disable();
    LoadingLockerBasic::dispose();
}

void LoadingLockerCustom::activate(bool isSplash, DisplayObjectContainer* background,
                                   DisplayObjectContainer* alternate) {
    LoadingLockerBasic::activate(isSplash, background, alternate);
    _curConfigName = isSplash ? _config->getHintView() : _config->getDefaultView();
    buildView();
}

void LoadingLockerCustom::disable() {
    removeView();
    LoadingLockerBasic::disable();
}

void LoadingLockerCustom::updateView() {
    // LoadingLockerWrapper calls this for a hidden locker too, which must not gain a view.
    if (isActive()) {
        buildView();
    }
    LoadingLockerBasic::updateView();
}

Value LoadingLockerCustom::getCurrentViewConfig(const std::string& viewName) const {
    return Config::getPopupsConfig(
        DialogView::getCorrectConfigName(viewName, DisplayManager::isLandscapeOrientation()));
}

void LoadingLockerCustom::buildView() {
    removeView();
    const Value entry = getCurrentViewConfig(_curConfigName);
    if (entry.isNull()) {
        return;
    }
    _view = make<DialogView>(entry);
    // The shift halves to whole units, rounding down: a spare 879 gives 439, and an overhang of
    // -101 gives -51.
    _view->moveTo(toInt32(DisplayManager::stageWidth() - _view->width()) >> 1,
                  toInt32(DisplayManager::stageHeight() - _view->height()) >> 1);
    _view->initalizeTweens();
    _view->activateTweens();
    addChild(_view);
}

void LoadingLockerCustom::removeView() {
    if (const Ref<DialogView> view = std::exchange(_view, nullptr)) {
        view->removeTweens();
        view->removeFromParent(true);
    }
}

Value LoadingLockerPayment::getCurrentViewConfig(const std::string&) const {
    // The name drawn by activate() is ignored here, and so is the orientation.
    return Config::getPopupsConfig(CLASS.qualifiedName);
}

} // namespace skyrowan
