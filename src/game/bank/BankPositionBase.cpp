/*
 * Runs one row of a bank dialog over a view that was built elsewhere. `construct` stores the pack,
 * view and handlers, looks the row's parts up by name, enters the "up" state and ends with the
 * virtual `update`, so a variant has to set its own fields before calling it. `activate` and
 * `deactivate` bracket the time in which touches are heard and particles run, and `dispose` ends
 * both before it lets go of the view. An accepted touch goes through `triggerFromTouch` to
 * `onTriggered`, which hands the row's object and index to the dialog's handler. Named parts that
 * the view lacks are skipped.
 */
#include "game/bank/BankPositionBase.h"

#include "engine/display/Button.h"
#include "engine/display/text/TextField.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Chance.h"
#include "engine/time/Clock.h"
#include "foundation/utils/StringUtils.h"
#include "game/ads/Ads.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/display/DisposeUtil.h"
#include "game/shell/display/TextFieldHelper.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shell/sound/Sounds.h"
#include "game/shell/texts/Language.h"
#include "game/shop/billing/CurrencyItem.h"
#include "game/ui/dialogs/DialogMobile.h"

namespace skyrowan {
namespace {

/// What a button has when its description sets no pressed scale of its own.
constexpr double DEFAULT_PRESSED_SCALE = 0.9;
constexpr auto AD_LOCATION = "bank";

// The animation sits inside a layout block, so both casts have to succeed. An element of another
// kind, or a block that holds something else, gives null.
IBoneAnimation* animationIn(DisplayObject* element) {
    const auto* block = as<LayoutBlock>(element);
    return block ? as<IBoneAnimation>(block->element()) : nullptr;
}

// Spaces go before the split: "a.b, c" gives "a.b" and "c". A list of nothing but spaces gives no
// paths at all.
std::vector<std::string> pathsOf(const std::string& list) {
    std::string compact = list;
    std::erase(compact, ' ');
    return compact.empty() ? std::vector<std::string>{} : StringUtils::split(compact, ",");
}

} // namespace

void BankPositionBase::construct(CurrencyItem* product, DisplayObjectContainer* view, int index, TouchHandler onTouch,
                                 StateHandler onState, BankPositionConfig* config) {
    _product = product;
    _view = view;
    _index = index;
    _onTouch = std::move(onTouch);
    _onState = std::move(onState);
    _config = config;
    if (_view) {
        _buyButton = inertButton(child("buttonBuy"));
        applySpecialConfig();
        _freeButton = inertButton(child("buttonFreeBonus"));
        if ((_icon = animationIn(child("iconCoinsBank")))) {
            // The skin follows the row index: row 3 wears "gold_3".
            _icon->setSkin(fmt::format("gold_{}", _index));
            // The delayed call holds its own reference to the icon, and `_idle` holds the call so
            // that `dispose` can cancel it. The delay is random, so the icons of rows built
            // together need not start in step.
            const Ref<IBoneAnimation> icon = _icon;
            _idle.hold(Clock::main().delayCall(
                callback(this, [icon] { icon->playAnimation(icon->currentAnimationName()); }), ShowChance::random()));
        }
        prepareSpecialElements();
        // `_state` is still empty here, so this first "up" passes the check for a repeated state.
        // It gives the button its resting look and already calls the state handler, with false.
        setState(STATE_UP);
    }
    update();
}

// A button that still has the default pressed scale loses its hand cursor and is disabled; one
// with a scale of its own stays enabled. The comparison is exact, so 0.91 already counts as its
// own. With the alpha at 1, a disabled button does not fade.
Ref<Button> BankPositionBase::inertButton(DisplayObject* element) {
    const Ref<Button> button = as<Button>(element);
    if (!button) {
        return nullptr;
    }
    if (button->scaleWhenDown() == DEFAULT_PRESSED_SCALE) {
        button->setUseHandCursor(false);
        button->setEnabled(false);
    }
    button->setAlphaWhenDisabled(1);
    return button;
}

// Restyles the buy button. Texture, font and size are handled separately, so one that is not
// configured or not found leaves that part of the button as it was.
void BankPositionBase::applySpecialConfig() {
    if (!_config || !_buyButton) {
        return;
    }
    if (!_config->textureName.empty()) {
        if (const auto texture = DisplayManager::getTexture(_config->textureName)) {
            _buyButton->setUpState(texture);
        }
    }
    TextFormat format = _buyButton->textFormat();
    const double configured = _config->getFontSize();
    // A configured size of 20 at a text scale of 1.5 gives 30. Zero or less keeps the button's own
    // size, unscaled. The size is settled first because the choice of font below depends on it.
    const double size = configured > 0 ? configured * DisplayManager::textScale() : format.size();
    if (!_config->fontName.empty()) {
        if (const std::string font = TextFieldHelper::getSizeCorrectedFontName(_config->fontName, size);
            !font.empty()) {
            format.setFont(font);
        }
    }
    format.setSize(size);
    _buyButton->setTextFormat(format);
}

void BankPositionBase::prepareSpecialElements() {
    if (!_config) {
        return;
    }
    for (const std::string& path : pathsOf(_config->animation)) {
        if (IBoneAnimation* animation = animationIn(findByPath(_view, path))) {
            animation->setWaitForAssetsNames(false);
        }
    }
    for (const std::string& path : pathsOf(_config->specialElements)) {
        if (DisplayObject* element = findByPath(_view, path)) {
            element->setVisible(true);
        }
    }
}

// The listener, the particles and the delayed icon start end first, because they work on the parts
// released afterwards. The buttons and the icon go before the view that contains them. Clearing
// the handlers drops whatever they captured.
void BankPositionBase::dispose() {
    deactivate();
    _idle.cancel();
    DisposeUtil::disposeButton(_buyButton);
    DisposeUtil::disposeButton(_freeButton);
    if (_icon) {
        _icon->dispose();
    }
    if (_view) {
        DisposeUtil::disposeSprite(_view);
        _view->removeFromParent(true);
    }
    _product = nullptr;
    _view = nullptr;
    _buyButton = nullptr;
    _freeButton = nullptr;
    _icon = nullptr;
    _onTouch = nullptr;
    _onState = nullptr;
}

// Unlike `dispose`, this keeps the fields, so `view()` and `product()` still answer afterwards.
void BankPositionBase::remove() {
    deactivate();
    if (_view) {
        _view->removeFromParent(true);
    }
}

// Gives null without a view, so callers need to check the result only.
DisplayObject* BankPositionBase::child(std::string_view name) const {
    return _view ? _view->getChildByName(name) : nullptr;
}

// For "a.b.c" it looks for "a" in the root, "b" in "a" and "c" in "b". A name that is not found
// gives null, but an element that has no children ends the walk and stands for the whole path: if
// "a" is empty, "a.b" gives "a".
DisplayObject* BankPositionBase::findByPath(DisplayObjectContainer* root, std::string_view path) {
    DisplayObject* found = root;
    for (const std::string& name : StringUtils::split(path, ".")) {
        auto* container = as<DisplayObjectContainer>(found);
        if (!container || container->numChildren() == 0) {
            break;
        }
        found = container->getChildByName(name);
        if (!found) {
            return nullptr;
        }
    }
    // The root is never a result: a root without children stops the walk at once and counts as not
    // found.
    return found == root ? nullptr : found;
}

// Keeps a row without a pack apart from a pack whose key is empty.
std::optional<std::string> BankPositionBase::currencyKey() const {
    return _product ? std::optional(_product->iapKey) : std::nullopt;
}

// Activation, touches and particles

DisplayObject* BankPositionBase::touchTarget() const {
    return _view.get();
}

Object* BankPositionBase::touchedObject() const {
    return _product.get();
}

// `_whileActive` holds the listener until `deactivate` cancels it. The target is virtual, so a
// variant can narrow the touch area from the whole row to one of its parts.
void BankPositionBase::activate() {
    if (DisplayObject* target = touchTarget()) {
        _whileActive.listen(target, TouchEvent::TOUCH, callback(this, &BankPositionBase::onTouch));
    }
    startParticles();
}

void BankPositionBase::deactivate() {
    _whileActive.cancel();
    stopParticles();
}

void BankPositionBase::onTouch(TouchEvent& event) {
    if (DialogMobile::isTouchPhaseValid(event)) {
        triggerFromTouch();
    }
}

// The sound and the icon's animation answer each accepted touch, even one that the dialog's
// handler then ignores, as `BankSoftCurrency` does while an exchange is running.
void BankPositionBase::triggerFromTouch() {
    context().get<Sounds>().playSound("sound_click_button");
    if (_icon) {
        _icon->playOnce(ICON_TOUCH_ANIMATION);
    }
    onTriggered();
}

// Needs a row that is not disposed, since `dispose` clears `_onTouch`.
void BankPositionBase::onTriggered() {
    _onTouch(touchedObject(), _index);
}

// Needs both the particle description and the texture to be named, and does nothing while a system
// exists, so a repeated activation adds no second one. Without a configured target that can be
// found, the particles go to the buy button.
void BankPositionBase::startParticles() {
    if (!_config || _config->pexName.empty() || _config->particlesTextureName.empty() || _particles) {
        return;
    }
    DisplayObject* target = findByPath(_view, _config->particlesTarget);
    if (!target) {
        target = _buyButton.get();
    }
    const XmlRef description = DisplayManager::getXML(_config->pexName);
    const auto texture = DisplayManager::getTexture(_config->particlesTextureName);
    if (!target || !target->parent() || !description || !texture) {
        return;
    }
    _particles = make<ParticleSystem>(*description, texture);
    _particles->setEmitterX(0);
    _particles->setEmitterY(0);
    // Centres the emitter on the target: an x of 100, a pivot of 20 and a width of 60 give 100 -
    // 20 + 30 = 110.
    _particles->moveTo(target->x() - target->pivotX() + target->width() / 2,
                       target->y() - target->pivotY() + target->height() / 2);
    // Taking over the target's own index puts the particles directly behind it.
    target->parent()->addChildAt(_particles, target->parent()->getChildIndex(target));
    Clock::main().add(_particles);
    _particles->start();
}

// The field is emptied before the system is disposed, so a second call, as when `dispose` follows
// `deactivate`, finds nothing to do, and `startParticles` can build a new system later.
void BankPositionBase::stopParticles() {
    if (const Ref<ParticleSystem> particles = std::exchange(_particles, nullptr)) {
        DisposeUtil::disposeParticleSystem(particles);
    }
}

// Idle actions and state

void BankPositionBase::doIconIdleAction(Callback<> onComplete) {
    // In "over" the icon has been given its touch animation, so the idle one is left out and the
    // caller is told at once.
    if (_state == STATE_OVER) {
        onComplete();
        return;
    }
    if (_icon) {
        _icon->playIdleOnce(ICON_IDLE_ANIMATION, std::move(onComplete));
    }
}

// Switches the look of the button only; `_state` stays as it is. "Off" returns to the "disabled"
// look, which is how a resting row appears, and a pressed or hovered row is left alone.
void BankPositionBase::doButtonIdleAction(bool isOn) {
    if (_state == STATE_DOWN || _state == STATE_OVER || !_buyButton) {
        return;
    }
    _buyButton->setState(isOn ? STATE_UP : STATE_DISABLED);
}

// A resting row shows its buy button in the "disabled" look, while other states reach the button
// unchanged. A repeated state is dropped, so the handler hears real changes only: "up" to "over"
// reports true, "over" to "down" true again, and back to "up" false.
void BankPositionBase::setState(const std::string& state) {
    if (state == _state) {
        return;
    }
    _state = state;
    if (_buyButton) {
        _buyButton->setState(state == STATE_UP ? STATE_DISABLED : state);
    }
    if (_icon) {
        if (state == STATE_OVER) {
            _icon->gotoAndStop(_icon->currentAnimationName());
            _icon->playAnimation(ICON_TOUCH_ANIMATION);
        } else {
            _icon->playAnimation(_icon->currentAnimationName());
        }
    }
    _onState(state != STATE_UP);
}

void BankPositionBase::checkPosition() {
    if (!_isFree || !_freeButton) {
        return;
    }
    if (context().get<Ads>().isAllowedInLocation(AD_LOCATION)) {
        _freeButton->setEnabled(true);
        _freeButton->setTouchable(true);
        return;
    }
    // The touch listener may sit on the whole row, so disabling the button would not be enough to
    // silence it.
    deactivate();
    _freeButton->setEnabled(false);
    _freeButton->setTouchable(false);
    _freeButton->setColor(DISABLED_TINT);
}

// The refresh

void BankPositionBase::update() {
    // The methods called below read `_product` without a check of their own, so this one has to
    // cover them.
    if (!_product || !_view) {
        return;
    }
    // Has to come before `updateButtons`, which chooses the visible button by it.
    _isFree = _product->isFree;
    updateButtons();
    updateCountLabel();
    updatePriceString(_product->iapPrice);
    updateBestValueLabel();
    updateMostPopularLabel();
    updateBonusLabel();
    updateFreeSpinsLabel();
}

void BankPositionBase::updateButtons() {
    if (_freeButton) {
        _freeButton->setVisible(_isFree);
    }
    if (_buyButton) {
        _buyButton->setVisible(!_isFree);
    }
    if (_isFree && _freeButton && !context().get<Ads>().isAllowedInLocation(AD_LOCATION)) {
        _freeButton->setEnabled(false);
    }
}

void BankPositionBase::updateCountLabel() {
    fillLabel(child("countTF"), _countPattern, _product->iapTitle);
}

void BankPositionBase::updateBestValueLabel() {
    if (DisplayObject* marker = child("bestDeal")) {
        marker->setVisible(_product->productMarker == CurrencyItem::MARKER_BEST);
    }
}

void BankPositionBase::updateMostPopularLabel() {
    if (DisplayObject* marker = child("mostPopular")) {
        marker->setVisible(_product->productMarker == CurrencyItem::MARKER_POPULAR);
    }
}

// A positive `bonusValue` wins over `bonus`: 50 and 10 show 50, 0 and 10 show 10. If neither is
// positive, the badge is hidden.
void BankPositionBase::updateBonusLabel() {
    setBadge("bonus", "bonusAmountTF", _bonusPattern,
             _product->bonusValue > 0 ? _product->bonusValue : _product->bonus);
}

// The badge shows only together with an amount: a missing label or a value of zero or less hides
// all of it and leaves the label's text untouched.
void BankPositionBase::setBadge(std::string_view badgeName, std::string_view labelName,
                                std::optional<std::string>& pattern, double value) const {
    auto* badge = as<DisplayObjectContainer>(child(badgeName));
    if (!badge) {
        return;
    }
    DisplayObject* label = badge->getChildByName(labelName);
    badge->setVisible(label && value > 0);
    if (label && value > 0) {
        fillLabel(label, pattern, value);
    }
}

// The number sits two containers deep and is written bare, without a pattern. Without the inner
// container the badge keeps its visibility; without the text field, or with no spins, it is
// hidden.
void BankPositionBase::updateFreeSpinsLabel() {
    auto* badge = as<DisplayObjectContainer>(child("bonusFortuneWheel"));
    auto* box = badge ? as<DisplayObjectContainer>(badge->getChildByName("textContainer")) : nullptr;
    if (!box) {
        return;
    }
    auto* count = as<TextField>(box->getChildByName("countWheel"));
    badge->setVisible(count && _product->spins > 0);
    if (count && _product->spins > 0) {
        count->setText(numberToString(_product->spins));
    }
}

void BankPositionBase::fillLabel(DisplayObject* label, std::optional<std::string>& pattern, const Value& value) const {
    auto* text = as<TextField>(label);
    if (!text) {
        return;
    }
    // The authored text has to be saved before the first write, because a later refresh would find
    // the previous value in the label instead of the "{0}". Each slot therefore belongs to one
    // label.
    if (!pattern) {
        pattern = text->text();
    }
    text->setText(fillTemplate(*pattern, value));
}

// A lookup result that differs from the pattern counts as a localised text and wins. Otherwise,
// with the value 500, "{0} coins" becomes "500 coins" and "999" becomes "500".
std::string BankPositionBase::fillTemplate(const std::string& pattern, const Value& value) {
    const std::string localised = Language::getText(pattern, value);
    if (localised != pattern) {
        return localised;
    }
    // Replaces the first "{0}" only; 3 is the length of that placeholder.
    if (const auto at = pattern.find("{0}"); at != std::string::npos) {
        return std::string(pattern).replace(at, 3, value.toString());
    }
    return value.toString();
}

} // namespace skyrowan
