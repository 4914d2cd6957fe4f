/*
 * Builds a dialog's side view on demand, replaces it when the orientation changes and reports
 * activation to DialogManager. Every build goes through initView(), which swaps the new view in
 * and then runs initViewElements() and update(). Replacing a view passes through disposeView(), so
 * a panel that was active is deactivated and then activated again.
 */
#include "game/ui/dialogs/SidePanel.h"

#include "engine/display/Align.h"
#include "foundation/config/Config.h"
#include "game/session/Context.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

const Ref<DialogView>& SidePanel::view() {
    // While the configured view has no size, _view stays null and the next call tries again.
    if (!_view) {
        initView();
    }
    return _view;
}

void SidePanel::setLandscapeOrientation(bool landscape) {
    if (std::exchange(_isLandscapeOrientation, landscape) != landscape) {
        initView();
    }
}

void SidePanel::activate() {
    _isActive = true;
    context().one<DialogManager>().dispatch(DialogManager::SIDE_PANEL_ACTIVATE, this);
    if (_view) {
        _view->activateTweens();
    }
}

void SidePanel::deactivate() {
    _isActive = false;
    context().one<DialogManager>().dispatch(DialogManager::SIDE_PANEL_DEACTIVATE, this);
}

void SidePanel::disposeView() {
    deactivate();
    if (const auto old = std::exchange(_view, nullptr)) {
        old->removeFromParent(true);
    }
}

std::string SidePanel::appearSide() const {
    const std::string entry =
        DialogView::getCorrectConfigName(name(), _isLandscapeOrientation, Config::getDisplayConfig);
    const std::string side = Config::getDisplayConfig(entry)[APPEAR_SIDE].toString();
    // A missing or unrecognised side falls back to CENTER.
    return Align::isValidHorizontal(side) || Align::isValidVertical(side) ? side : Align::CENTER;
}

std::string SidePanel::viewConfigName() const {
    return DialogView::getCorrectConfigName(name(), _isLandscapeOrientation);
}

void SidePanel::initView() {
    // Saved first because disposeView() below clears _isActive through deactivate().
    const bool wasActive = _isActive;
    const std::string entry = viewConfigName();
    const auto fresh = make<DialogView>(Config::getPopupsConfig(entry), DialogView::getConfigNameBase(entry));
    // An empty view is discarded, and the old one, if there is one, stays in place.
    if (fresh->width() == 0 || fresh->height() == 0) {
        fresh->dispose();
        return;
    }
    if (_view) {
        // The new view takes the old one's depth, so it is inserted before the old one leaves the
        // parent.
        if (DisplayObjectContainer* parent = _view->parent()) {
            parent->addChildAt(fresh, parent->getChildIndex(_view));
        }
        disposeView();
    }
    _view = fresh;
    initViewElements();
    update();
    if (wasActive) {
        activate();
    }
}

const Value& SidePanel::config() {
    if (_config.isNull()) {
        _config = Config::getDisplayConfig(name());
    }
    return _config;
}

} // namespace skyrowan
