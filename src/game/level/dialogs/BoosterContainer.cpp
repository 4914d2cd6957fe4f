/*
 * Shows one booster in the look that fits its count and choice, and turns touches into that
 * choice. construct binds the booster to a holder, currentState names the look, and updateState
 * swaps _view when the name changes; the remaining methods work on whatever _view then is. Touches
 * and count events are heard only between activate and deactivate. A touch on an owned booster
 * flips the choice and calls the selection handler, while one on a booster with a count of 0 opens
 * the offer dialog.
 */
#include "game/level/dialogs/BoosterContainer.h"

#include "engine/display/Button.h"
#include "engine/display/Image.h"
#include "engine/time/Clock.h"
#include "foundation/config/Config.h"
#include "game/animation/actions/TweenPackage.h"
#include "game/level/dialogs/BoosterOfferMobile.h"
#include "game/player/AppUserModel.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/session/BoosterEvent.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/views/TooltipProperties.h"
#include "game/shop/Shop.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/TrackMapping.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/tooltips/TooltipManager.h"

namespace skyrowan {

void BoosterContainer::construct(BoosterMobile* booster, DisplayObjectContainer* holder, Callback<> selectionHandler) {
    _booster = booster;
    _holder = holder;
    _selectionHandler = std::move(selectionHandler);
    const Value config = Config::getDisplayConfig("LevelStartMobile");
    _showPriceIfSelected = config["showSelectedBoostersCount"].valueOr(true).toBool();
    _separateView = config["separateBoosterContainerViewStates"].toBool();
    // With separate views the holder's children are alternative looks, so they all start hidden
    // and updateState shows the one it picks.
    for (int index = 0; _separateView && index < _holder->numChildren(); ++index) {
        _holder->getChildAt(index)->setVisible(false);
    }
    // Forced, because without separate views the state is empty and equals the initial _state, so
    // a plain call would return before _view is set.
    updateState(true);
    updateTooltip();
}

void BoosterContainer::activate() {
    // Set before the listeners are added, since addViewListeners does nothing while this is false.
    _isActive = true;
    addViewListeners();
    _counts.cancel();
    _counts.listen(context().bus(), BoosterEvent::BOOSTER_UPDATE_COUNT,
                   callback(this, &BoosterContainer::onCountChanged));
    // What changed while the slot was away shows when it comes back.
    onCountChanged(nullptr);
}

void BoosterContainer::deactivate() {
    _isActive = false;
    removeViewListeners();
    _counts.cancel();
}

void BoosterContainer::addViewListeners() {
    // Dropping the old listener first keeps a single one, however often activate and initView come
    // here.
    removeViewListeners();
    if (_isActive && _view) {
        _touches.listen(_view, TouchEvent::TOUCH, callback(this, &BoosterContainer::onTouch));
    }
}

void BoosterContainer::removeViewListeners() {
    _touches.cancel();
}

void BoosterContainer::free() {
    deactivate();
    releaseView();
    // The exchange empties _holder, so a second call has nothing to remove and a later updateState
    // returns at once.
    if (const auto holder = std::exchange(_holder, nullptr)) {
        holder->removeFromParent(true);
    }
    _booster = nullptr;
    _selectionHandler = nullptr;
}

int BoosterContainer::boosterId() const {
    return _booster ? _booster->id() : -1;
}

bool BoosterContainer::isOwned() const {
    return _booster && _booster->count() > 0;
}

void BoosterContainer::setSelected(bool selected) {
    // Choosing a booster with a count of 0 ends as not chosen, without an error. The selection
    // handler is not called here; onTouch does that for itself.
    _selected = selected && isOwned();
    removeTween();
    // A new state rebuilds the view and initView hides the check mark, so the mark can be set only
    // after this.
    updateState();
    if (!_view) {
        return;
    }
    if (_boosterView) {
        initViewPosition();
        showChild(CHECK_NAME, _selected);
    }
    updateButton();
    if (_selected) {
        tweenView();
    }
}

void BoosterContainer::tweenView() {
    removeTween();
    _tween = TweenPackage::tween(_view, TWEEN_CONFIG_NAME);
}

void BoosterContainer::removeTween() {
    if (const auto tween = std::exchange(_tween, nullptr)) {
        tween->stop(false, true);
    }
}

// With separate views, no booster gives "locked", a count of 0 "unlocked", a count of 3
// "available", and the same 3 once chosen "selected". Without them the name stays empty.
std::string_view BoosterContainer::currentState() const {
    if (!_separateView) {
        return {};
    }
    if (!isOwned()) {
        return _booster ? STATE_UNLOCKED : STATE_LOCKED;
    }
    return _selected ? STATE_SELECTED : STATE_AVAILABLE;
}

void BoosterContainer::updateState(bool force) {
    const std::string_view state = currentState();
    // An unchanged state keeps the view and its icon, so callers refresh the count and the check
    // mark themselves.
    if (!_holder || (state == _state && !force)) {
        return;
    }
    _state = state;
    releaseView();
    // An empty state makes the holder itself the view. If the holder has no child of the state's
    // name, _view stays null, which is why setSelected and onCountChanged test it.
    _view = state.empty() ? _holder.get() : as<DisplayObjectContainer>(_holder->getChildByName(state));
    if (_view) {
        initView();
    }
}

void BoosterContainer::releaseView() {
    removeViewListeners();
    removeTween();
    removeBoosterView();
    if (const auto view = std::exchange(_view, nullptr)) {
        view->setVisible(false);
    }
}

void BoosterContainer::removeBoosterView() {
    if (const auto icon = std::exchange(_boosterView, nullptr)) {
        icon->removeFromParent(true);
    }
}

void BoosterContainer::showChild(std::string_view name, bool visible) const {
    if (DisplayObject* child = _view->getChildByName(name)) {
        child->setVisible(visible);
    }
}

void BoosterContainer::initView() {
    _view->setVisible(true);
    showChild(BG_CHECKED_NAME, isOwned());
    showChild(CHECK_NAME, false);
    // Lock and background replace each other only in a view that has a lock; elsewhere the
    // background is left as it is.
    if (_view->getChildByName(LOCK_NAME)) {
        showChild(LOCK_NAME, !_booster);
        showChild(BG_NAME, _booster != nullptr);
    }
    // The icon has to exist before initViewPosition, which centres it.
    initIcon();
    updateButton();
    initViewPosition();
    addViewListeners();
}

void BoosterContainer::initIcon() {
    showChild(HOLDER_NAME, _booster != nullptr);
    auto* iconHolder = as<DisplayObjectContainer>(_view->getChildByName(HOLDER_NAME));
    if (!iconHolder || !_booster) {
        return;
    }
    const bool hasSmallIcon = DisplayManager::getTexture(_booster->icon()) != nullptr;
    _boosterView = DialogMobile::createImageOnHolder(hasSmallIcon ? _booster->icon() : _booster->iconBig(), iconHolder);
    // The first child is a placeholder. It is hidden and not removed, because initViewPosition
    // still reads its bounds.
    if (iconHolder->numChildren() > 0 && iconHolder->getChildAt(0) != _boosterView) {
        iconHolder->getChildAt(0)->setVisible(false);
    }
}

void BoosterContainer::initViewPosition() const {
    _view->setScale(1);
    if (!_boosterView || _boosterView->parent()->getChildAt(0) == _boosterView) {
        return;
    }
    const Rectangle place = _boosterView->parent()->getChildAt(0)->bounds();
    // Centres the icon on the placeholder: with x 10, width 100 and an icon 60 wide, the icon goes
    // to 10 + (100 - 60) / 2 = 30.
    _boosterView->moveTo(place.x + (place.width - _boosterView->width()) / 2,
                         place.y + (place.height - _boosterView->height()) / 2);
}

void BoosterContainer::updateButton() const {
    auto* button = as<Button>(_view->getChildByName(ADD_BUTTON_NAME));
    if (!button) {
        return;
    }
    button->setVisible(_booster != nullptr);
    // With showSelectedBoostersCount off, the number disappears while the booster is chosen. The
    // overlay depends on ownership alone.
    const bool showsCount = isOwned() && (!_selected || _showPriceIfSelected);
    button->setText(showsCount ? std::to_string(_booster->count()) : "");
    button->overlay()->setVisible(!isOwned());
}

// A locked slot loses its tooltip; otherwise only the text of an existing one is replaced, and
// none is created here.
void BoosterContainer::updateTooltip() const {
    TooltipManager& tooltips = context().one<TooltipManager>();
    if (!_booster) {
        tooltips.removeTooltip(_holder);
    } else if (TooltipProperties* tooltip = tooltips.getTooltipPropertiesByTarget(_holder)) {
        tooltip->msg = _booster->hintText();
    }
}

void BoosterContainer::onTouch(TouchEvent& event) {
    if (!_booster || !DialogMobile::isTouchPhaseValid(event)) {
        return;
    }
    if (!isOwned()) {
        offerBooster();
        return;
    }
    context().get<Sounds>().playSound("sound_booster_click");
    setSelected(!_selected);
    // The choice is already in place when the handler runs, so it can read selected(). The event
    // below follows a choice but not its withdrawal.
    _selectionHandler();
    if (_selected) {
        BoosterEvent event(BoosterEvent::BOOSTER_SELECTED, _booster);
        context().bus().dispatchEvent(event);
    }
}

void BoosterContainer::onCountChanged(BoosterMobile* booster) {
    // Null means that no particular booster is named, as in the call from activate, and the slot
    // refreshes; an event for another booster is ignored.
    if (!_booster || (booster && booster != _booster)) {
        return;
    }
    const bool wasSelected = _selected;
    // A choice ends with the last booster. This comes before updateState, because currentState
    // reads _selected.
    _selected = _selected && isOwned();
    updateState();
    if (!_view) {
        return;
    }
    if (_boosterView) {
        showChild(CHECK_NAME, _selected);
    }
    updateButton();
    if (wasSelected && !_selected) {
        removeTween();
        if (_selectionHandler) {
            _selectionHandler();
        }
    }
}

void BoosterContainer::offerBooster() const {
    const Ref<BoosterMobile> booster = _booster;
    const bool isInLevel = Main::userModel()->isInGameNow();
    context().get<Sounds>().playSound("sound_click_button");
    // The 1 and 0 are the dialog's BUY_IN_GAME and BUY_IN_LEVEL_START.
    context().get<Dialogs>().showDialog(make<BoosterOfferMobile>(), booster, isInLevel ? 1 : 0);
    if (const Ref<LevelInfo>& level = context().flags().currentLevel) {
        const Ref<ShopItem> item = context().get<Shop>().getItemById(booster->id(), isInLevel);
        // The pack is named by the mapped booster name and the count, so a pack of 3 ends in "_3".
        // Without a shop item the count is taken as 1 and the cost as -1.
        const std::string pack =
            fmt::format("{}_{}", context().one<TrackMapping>().getBoosters(booster->id()), item ? item->count : 1);
        context().get<EconomyReports>().clickBoosterBuy(level->id(), context().flags().realm, level->levelType(), pack,
                                                        item ? item->cost() : -1);
    }
}

} // namespace skyrowan
