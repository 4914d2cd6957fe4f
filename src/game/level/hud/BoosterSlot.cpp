/*
 * Binds a booster to a holder from the layout and redraws it when its state changes. A holder
 * either has child views named after the states, of which one is shown at a time, or is itself the
 * single view. Changes run through updateState(), which picks the view, and initView(), which
 * finds its parts, adds the icon and listens again. A tap only activates the booster; whether the
 * slot is armed is set from outside through setSelected(). releaseView() has to run before _view
 * changes, because icon, tween and listeners belong to the view being left.
 */
#include "game/level/hud/BoosterSlot.h"

#include "engine/display/Image.h"
#include "engine/display/filters/GlowFilter.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/display/text/TextField.h"
#include "engine/time/Clock.h"
#include "foundation/Log.h"
#include "game/animation/actions/TweenPackage.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/session/BoosterEvent.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/views/TooltipProperties.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/dialogs/DialogMobile.h"
#include "game/ui/tooltips/TooltipManager.h"
#include "game/ui/views/UIUtil.h"

namespace skyrowan {
namespace {

constexpr std::string_view STATES[] = {BoosterSlot::STATE_LOCKED, BoosterSlot::STATE_UNLOCKED,
                                       BoosterSlot::STATE_AVAILABLE, BoosterSlot::STATE_SELECTED};
constexpr unsigned GLOW_COLOR = 0xFFFFFF;
constexpr double GLOW_BLUR = 2;

void send(EventName name, BoosterMobile* booster) {
    BoosterEvent event(name, booster);
    context().bus().dispatchEvent(event);
}

} // namespace

void BoosterSlot::construct(DisplayObjectContainer* holder, BoosterMobile* booster) {
    _holder = holder;
    _scaleXBeforeTween = holder->scaleX();
    _scaleYBeforeTween = holder->scaleY();
    // One child with a state's name is enough to treat the holder as a set of views. All children
    // are then hidden, and initView() shows the one that matches.
    for (const std::string_view state : STATES) {
        _hasStates = _hasStates || holder->getChildByName(state);
    }
    for (int index = 0; _hasStates && index < holder->numChildren(); ++index) {
        holder->getChildAt(index)->setVisible(false);
    }
    setBooster(booster);
}

void BoosterSlot::setBooster(BoosterMobile* booster) {
    // A booster with the same icon needs only its count refreshed. updateState() still binds again
    // if the count changes the state, as when 0 becomes 3 and "unlocked" turns into "available".
    const bool looksNew = !_booster || !booster || booster->icon() != _booster->icon();
    _booster = booster;
    updateState(looksNew);
    if (!looksNew) {
        initCount();
    }
    if (_booster) {
        activate();
    } else {
        deactivate();
    }
    TooltipProperties* tooltip = _view ? context().one<TooltipManager>().getTooltipPropertiesByTarget(_view) : nullptr;
    if (tooltip && _booster) {
        tooltip->msg = _booster->hintText();
    }
    if (_view) {
        _scaleXBeforeTween = _view->scaleX();
        _scaleYBeforeTween = _view->scaleY();
    }
}

void BoosterSlot::setSelected(bool selected) {
    // A request to arm is dropped when the slot has no booster or its count is zero, and then no
    // event is sent.
    _selected = selected && _booster && _booster->count() > 0;
    if (_selected) {
        Log::info("BoosterSlot | set selected | booster:", _booster->id());
        send(BoosterEvent::BOOSTER_SELECTED, _booster);
    }
    // The flag changes at once but the view follows after the delay, so selected() can be ahead of
    // what is drawn.
    _pauses.hold(Clock::main().delayCall(callback(this, [this] { updateState(true); }), REBIND_DELAY));
}

std::string_view BoosterSlot::stateNow() const {
    // A holder without state views has the empty state throughout, so it is bound again only when
    // the caller asks for it.
    if (!_hasStates) {
        return {};
    }
    if (!_booster) {
        return STATE_LOCKED;
    }
    // The count is tested before the arming, so an armed slot whose booster runs out is drawn as
    // unlocked.
    if (_booster->count() <= 0) {
        return STATE_UNLOCKED;
    }
    return _selected ? STATE_SELECTED : STATE_AVAILABLE;
}

void BoosterSlot::updateState(bool rebind) {
    const std::string_view state = stateNow();
    rebind = rebind || state != _state;
    _state = state;
    if (!rebind || !_holder) {
        return;
    }
    if (_hasStates) {
        // The old view is cleaned and hidden while _view still points to it; afterwards its icon
        // would stay behind in a hidden child.
        releaseView();
        if (_view) {
            _view->setVisible(false);
        }
        _view = as<DisplayObjectContainer>(_holder->getChildByName(state));
    } else {
        _view = _holder;
    }
    initView();
}

void BoosterSlot::initView() {
    if (!_view) {
        return;
    }
    // Needed also when the view stays the same, as initIcon() would otherwise add a second icon
    // over the first.
    releaseView();
    _view->setVisible(true);
    _buyButton = _view->getChildByName(BUY_BUTTON_NAME);
    _amountTFHolder = _view->getChildByName(AMOUNT_TF_HOLDER_NAME);
    auto* counter = as<DisplayObjectContainer>(_amountTFHolder);
    _amountTF = counter ? as<TextField>(counter->getChildByName(AMOUNT_TF_NAME)) : nullptr;
    initCount();
    initIcon();
    showArming();
    _holder->setVisible(true);
    // Centring moves the holder, so the resting place below must be read after it.
    centrePivot();
    if (UIUtil::getParentDialogView(_holder)) {
        _viewX = _holder->x();
        _viewY = _holder->y();
    }
    // releaseView() cancelled the listeners, so an active slot needs them back. A new slot is not
    // active yet and gets them from activate().
    if (_isActive) {
        listen();
    }
}

void BoosterSlot::initCount() const {
    const int count = _booster ? _booster->count() : 0;
    if (_amountTF) {
        _amountTF->setText(std::to_string(count));
    }
    // With state views each child carries its own look. A plain holder has to switch by hand: at 0
    // the buy button shows and the counter hides, from 1 up the reverse.
    if (!_hasStates) {
        if (_buyButton) {
            _buyButton->setVisible(count <= 0);
        }
        if (_amountTFHolder) {
            _amountTFHolder->setVisible(count > 0);
        }
    }
}

void BoosterSlot::initIcon() {
    if (!_booster) {
        return;
    }
    Ref<Texture> texture;
    for (const std::string& name : {_booster->iconIngame(), _booster->iconBig(), _booster->icon()}) {
        texture = texture ? texture : DisplayManager::getTexture(name);
    }
    DisplayObject* placeholder = _view->getChildByName(ICON_HOLDER_NAME);
    if (!texture || !placeholder) {
        return;
    }
    _boosterIcon = make<Image>(texture);
    _boosterIcon->alignPivot();
    placeholder->setVisible(false);
    _boosterIcon->setAlpha(placeholder->alpha());
    DialogMobile::fitObject(_boosterIcon, placeholder, false);
    // The icon takes the placeholder's index, so whatever the layout draws above the placeholder
    // stays above the icon. The placeholder is only hidden, since the next binding measures it
    // again.
    _view->addChildAt(_boosterIcon, _view->getChildIndex(placeholder));
    _boosterIcon->moveTo(placeholder->x(), placeholder->y());
}

void BoosterSlot::showArming() {
    if (_selected) {
        // The glow depends on the display mode, the tween does not, so an armed slot moves even
        // where it has no glow.
        if (_boosterIcon && DisplayManager::isHW()) {
            const auto glow = make<GlowFilter>(GLOW_COLOR, 1, GLOW_BLUR, 1);
            _boosterIcon->setFilter(glow);
            glow->cache();
        }
        tweenBoosterIcon();
        return;
    }
    removeTween();
    if (_boosterIcon && _boosterIcon->filter()) {
        _boosterIcon->setFilter(nullptr);
    }
}

/// The slot tween scales the holder about its middle.
void BoosterSlot::centrePivot() const {
    if (_holder->pivotX() != 0 || _holder->pivotY() != 0) {
        return;
    }
    const Rectangle bounds = _holder->getBounds(_holder);
    const Point middle = bounds.center();
    _holder->setPivotX(middle.x);
    _holder->setPivotY(middle.y);
    // Moving the pivot alone would shift the picture, so the position makes up for it. With the
    // middle at (40, 30), scale 0.5 and position (100, 100), the holder moves to (120, 115) and
    // looks unmoved.
    _holder->moveTo(_holder->x() + middle.x * _holder->scaleX(), _holder->y() + middle.y * _holder->scaleY());
}

void BoosterSlot::releaseView() {
    _listeners.cancel();
    removeTween();
    if (const auto icon = std::exchange(_boosterIcon, nullptr)) {
        Clock::main().removeTweens(icon);
        icon->removeFromParent(true);
    }
    _amountTF = nullptr;
    _amountTFHolder = nullptr;
    _buyButton = nullptr;
}

void BoosterSlot::tweenBoosterIcon() {
    // A running tween is left alone; starting another over it would lose the reference needed to
    // stop the first.
    if (!_tween && _holder) {
        _tween = TweenPackage::tween(_holder, BOOSTER_TWEEN_CONFIG_NAME, callback(this, &BoosterSlot::removeTween));
    }
}

void BoosterSlot::removeTween() {
    // The field is emptied before stop(), so a completion callback coming back into this method
    // finds nothing to do.
    const auto tween = std::exchange(_tween, nullptr);
    if (!tween) {
        return;
    }
    tween->stop(false, true);
    if (_holder) {
        _holder->setScaleX(_scaleXBeforeTween);
        _holder->setScaleY(_scaleYBeforeTween);
    }
}

void BoosterSlot::cancelBooster() {
    // The reference is held because listeners to the event may give this slot another booster.
    // _selected is not touched here; it changes through setSelected().
    if (const Ref<BoosterMobile> booster = _booster) {
        Log::info("BoosterSlot | cancelBooster | booster:", booster->id());
        send(BoosterEvent::BOOSTER_CANCELED, booster);
        booster->deactivate();
    }
}

void BoosterSlot::activate() {
    _isActive = true;
    _ignoreTouch = false;
    listen();
}

void BoosterSlot::listen() {
    _listeners.cancel();
    if (_holder) {
        _listeners.listen(_holder, TouchEvent::TOUCH, callback(this, &BoosterSlot::onTouch));
    }
    _listeners.listen(context().one<DialogManager>(), DialogManager::DIALOG_SHOW,
                      callback(this, &BoosterSlot::onDialogShow));
}

void BoosterSlot::deactivate() {
    releaseView();
    if (const auto view = std::exchange(_view, nullptr)) {
        // A state view is taken out of the holder, but the holder itself is only hidden, as
        // remove() decides what becomes of it.
        if (view != _holder) {
            view->removeFromParent(true);
        } else {
            view->setVisible(false);
        }
    }
    _state = {};
    _isActive = false;
}

void BoosterSlot::remove(bool disposeHolder) {
    deactivate();
    // Cancels the delayed rebinding and the touch pause, which would otherwise call into a slot
    // that has been emptied.
    _pauses.cancel();
    _booster = nullptr;
    if (const auto holder = std::exchange(_holder, nullptr); holder && disposeHolder) {
        holder->removeFromParent(true);
    }
}

void BoosterSlot::onTouch(TouchEvent& event) {
    if (!_booster || _ignoreTouch || !_isActive || !DialogMobile::isTouchPhaseValid(event)) {
        return;
    }
    const Ref<BoosterMobile> booster = _booster;
    booster->activate();
    // Set after the booster's activation, because that may lead to this slot's own activate(),
    // which clears the flag.
    _ignoreTouch = true;
    _pauses.hold(Clock::main().delayCall(callback(this, [this] { _ignoreTouch = false; }), TOUCH_PAUSE));
}

void BoosterSlot::onDialogShow() {
    // An armed slot keeps its tween while a dialog opens; any other tween is stopped and the scale
    // restored.
    if (!_selected) {
        removeTween();
    }
}

} // namespace skyrowan
