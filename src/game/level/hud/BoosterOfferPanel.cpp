/*
 * Chooses one booster, draws its icon into the panel's placeholder and turns taps on it into an
 * activation. Construction picks the booster and leaves the panel hidden; show() then starts the
 * listeners, the pulse and the entrance tween, and hide() undoes them and waits for a booster to
 * be applied. The field _booster ties these steps together: while it is null, show() and onTouch()
 * do nothing, and dropping it is how the panel retires an offer that is used up or too late.
 */
#include "game/level/hud/BoosterOfferPanel.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/time/Chance.h"
#include "foundation/config/Config.h"
#include "game/animation/actions/TweenPackage.h"
#include "game/player/AppUserModel.h"
#include "game/records/levels/LevelInfo.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/rules/boosters/BoosterRegistry.h"
#include "game/session/BoosterEvent.h"
#include "game/session/Context.h"
#include "game/shell/DisplayManager.h"
#include "game/shell/Main.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopItem.h"
#include "game/ui/dialogs/DialogMobile.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

// Borrows the offer from the current level, so the pointer should be fetched afresh by each method
// and not kept. It is null both without a level and on a level without an offer.
SpecialBoosterInfo* specialOffer() {
    const auto& level = context().flags().currentLevel;
    return level ? level->currentSpecialBooster().get() : nullptr;
}

std::string tweenName(std::string_view suffix) {
    return std::string(BoosterOfferPanel::CONFIG_NAME) + std::string(suffix);
}

} // namespace

bool BoosterOfferPanel::isValidOffer() {
    return isValidOffer(specialOffer());
}

bool BoosterOfferPanel::isSwitchedOnHere() {
    return isSwitchedOn || Config::getGameSettingsConfig("boosterOfferPanel")["enabled"].toBool();
}

Ref<BoosterOfferPanel> BoosterOfferPanel::create(DisplayObjectContainer* parent) {
    if (!isSwitchedOnHere()) {
        return nullptr;
    }
    const auto panel = make<BoosterOfferPanel>(DisplayManager::isLandscapeOrientation());
    if (auto* block = as<LayoutBlock>(parent)) {
        block->addElement(panel.get(), true);
    } else if (parent) {
        parent->addChild(panel);
    }
    return panel;
}

// The booster is chosen before the discount is written, because without a special offer the
// discount is looked up by the booster's id.
void BoosterOfferPanel::construct(bool isLandscape) {
    DialogView::construct(DialogView::configOf(DialogView::getCorrectConfigName(CONFIG_NAME, isLandscape)));
    initBooster();
    updateDiscountTextField();
    setVisible(false);
}

void BoosterOfferPanel::initBooster() {
    // The flag changes only while an offer exists, so a panel that has lost its offer remembers
    // whether it was for moves.
    if (const SpecialBoosterInfo* offer = specialOffer()) {
        _movesBooster = offer->itemId() == MOVES_BOOSTER_ID;
    }
    // A booster chosen earlier is kept, so a change of orientation redraws the same one and does
    // not roll again.
    if (!_booster) {
        const SpecialBoosterInfo* offer = specialOffer();
        if (_movesBooster) {
            const auto& all = BoosterRegistry::boostersList();
            const auto found = std::ranges::find_if(all, [](const auto& b) { return b->id() == MOVES_BOOSTER_ID; });
            _booster = found == all.end() ? nullptr : *found;
        } else if (isValidOffer(offer) && offer->itemId() != 0) {
            _booster = BoosterRegistry::getBoosterByType(offer->itemId());
        } else if (const auto& level = context().flags().currentLevel) {
            const auto enabled = BoosterRegistry::getEnabledBoosters(level->id(), false);
            if (!enabled.empty()) {
                const auto count = static_cast<double>(enabled.size());
                // Three enabled boosters and a roll of 0.7 give floor(2.1), index 2. The min keeps
                // a roll of exactly 1 from reaching index 3, past the end.
                const auto index = std::min(count - 1, std::floor(Chance::random() * count));
                _booster = enabled[static_cast<std::size_t>(index)];
            }
        }
    }
    placeIcon();
}

void BoosterOfferPanel::placeIcon() {
    const Ref<Sprite> holder = getSpriteByName(PLACEHOLDER);
    if (!_booster || !holder) {
        return;
    }
    Ref<Texture> texture;
    // The first name that yields a texture wins, the big icon before the others; empty names are
    // not looked up.
    for (const std::string& name : {_booster->iconBig(), _booster->icon(), _booster->iconIngame()}) {
        if (!texture && !name.empty()) {
            texture = DisplayManager::getTexture(name);
        }
    }
    if (!texture) {
        return;
    }
    if (holder->numChildren() > 0) {
        holder->getChildAt(0)->setVisible(false);
    }
    // The size is read before the icon is added, since a container's size includes its children.
    const double width = holder->width();
    const double height = holder->height();
    _boosterIcon = make<Image>(texture);
    _boosterIcon->setPivotX(_boosterIcon->width() / 2);
    _boosterIcon->setPivotY(_boosterIcon->height() / 2);
    // The smaller ratio fits the whole icon without distortion: a 200 by 100 image in a 100 by 80
    // holder gets min(0.5, 0.8), so it is drawn 100 by 50.
    _boosterIcon->setScale(std::min(width / _boosterIcon->width(), height / _boosterIcon->height()));
    _boosterIcon->moveTo(std::trunc(width / 2), std::trunc(height / 2));
    holder->addChild(_boosterIcon);
}

void BoosterOfferPanel::releaseIcon() {
    if (_boosterIcon) {
        std::exchange(_boosterIcon, nullptr)->removeFromParent(true);
    }
}

void BoosterOfferPanel::updateDiscountTextField() {
    const SpecialBoosterInfo* offer = specialOffer();
    // An offer without a coin price leaves the text as it is; having no offer at all goes on to
    // the shop's discount.
    if ((offer && !isValidOffer(offer)) || !getDisplayByName(TEXT_DISCOUNT)) {
        return;
    }
    int discount = 0;
    if (offer) {
        discount = offer->discount();
    } else if (_booster) {
        Shop& shop = context().get<Shop>();
        const Ref<ShopItem> item = shop.getItemById(_booster->id(), true) ? shop.getItemById(_booster->id(), true)
                                                                          : shop.getItemById(_booster->id());
        discount = item ? item->discount : 0;
    }
    // A discount of zero, also when the shop has no such item, hides the whole label instead of
    // printing 0.
    if (discount != 0) {
        updateElementText(TEXT_DISCOUNT, discount);
    } else {
        setElementVisible(LABEL_DISCOUNT, false);
    }
}

void BoosterOfferPanel::startPulse() {
    if (_boosterIcon) {
        _tween = TweenPackage::tween(_boosterIcon.get(), tweenName("Pulse"));
    }
}

void BoosterOfferPanel::stopPulse() {
    if (_tween) {
        std::exchange(_tween, nullptr)->stop(false, true);
    }
}

// Shows the panel only while the player has moves left and the end of the game has not begun.
// Otherwise the booster is dropped before hiding, so a later BOOSTER_APPLIED cannot bring the
// panel back.
void BoosterOfferPanel::show() {
    if (const SpecialBoosterInfo* offer = specialOffer(); offer && !isValidOffer(offer)) {
        return;
    }
    updateDiscountTextField();
    const auto& player = Main::userModel();
    if (player && player->moves() > 0 && !context().level().endGameInitialized) {
        // Returning when already shown keeps the listeners and tweens from being started twice.
        if (_isShown || !_booster) {
            return;
        }
        _isShown = true;
        _touches.listen(this, TouchEvent::TOUCH, callback(this, &BoosterOfferPanel::onTouch));
        _activations.listen(context().bus(), BoosterEvent::BOOSTER_ACTIVATED,
                            callback(this, &BoosterOfferPanel::onBoosterActivated));
        startPulse();
        if (auto* block = as<LayoutBlock>(parent())) {
            block->updateElement();
        }
        setVisible(true);
        setAlpha(1);
        TweenPackage::tween(this, tweenName("Show"));
        return;
    }
    _booster = nullptr;
    hide();
}

void BoosterOfferPanel::hide(Callback<> onComplete) {
    _onCompleteHandler = std::move(onComplete);
    if (!_isShown) {
        return;
    }
    _isShown = false;
    _touches.cancel();
    // Hiding may be temporary: the panel waits for the next applied booster, and
    // onBoosterApplied() decides whether to show again.
    _applications.listen(context().bus(), BoosterEvent::BOOSTER_APPLIED,
                         callback(this, &BoosterOfferPanel::onBoosterApplied));
    stopPulse();
    // Without a tween for hiding nothing would call back, so the end is run directly.
    if (!TweenPackage::tween(this, tweenName("Hide"), callback(this, &BoosterOfferPanel::onHidden))) {
        onHidden();
    }
}

void BoosterOfferPanel::onHidden() {
    setVisible(false);
    if (auto* block = as<LayoutBlock>(parent())) {
        block->updateElement();
    }
    // The handler is taken out before it is called, so it runs once and may itself pass a new one
    // to hide().
    if (const Callback<> handler = std::exchange(_onCompleteHandler, nullptr)) {
        handler();
    }
}

// Activating the panel's own booster uses up the offer: it is cleared here and from the level, and
// the panel stays away. Activating another one hides the panel but keeps _booster for the return
// in onBoosterApplied().
void BoosterOfferPanel::onBoosterActivated(const Value& data) {
    if (_booster && data.toObject<BoosterMobile>() == _booster.get()) {
        _booster = nullptr;
        _activations.cancel();
        if (const auto& level = context().flags().currentLevel) {
            level->setCurrentSpecialBooster(nullptr);
        }
    }
    hide();
}

void BoosterOfferPanel::onBoosterApplied(const Value& data) {
    _applications.cancel();
    if (_booster && data.toObject<BoosterMobile>() != _booster.get()) {
        show();
    }
}

void BoosterOfferPanel::onTouch(TouchEvent& event) {
    if (!DialogMobile::isTouchPhaseValid(event) || !_booster) {
        return;
    }
    // The local reference keeps the booster alive, since its activation may lead to
    // onBoosterActivated(), which clears _booster. The offer is tested before activate() for the
    // same reason: that handler also removes it from the level.
    const Ref<BoosterMobile> booster = _booster;
    if (isValidOffer()) {
        OPEN_FROM_SPECIAL_OFFER = true;
        booster->setIsSpecialBoost(true);
    }
    booster->activate();
    OPEN_FROM_SPECIAL_OFFER = false;
}

void BoosterOfferPanel::setIsLandscapeOrientation(bool isLandscape) {
    // Pulse and icon go first, as both belong to the layout that initialize() replaces.
    // initBooster() then puts the kept booster's icon into the new placeholder, and only after
    // that is there something to pulse.
    stopPulse();
    releaseIcon();
    initialize(DialogView::configOf(DialogView::getCorrectConfigName(CONFIG_NAME, isLandscape)));
    updateDiscountTextField();
    initBooster();
    startPulse();
}

void BoosterOfferPanel::dispose() {
    _touches.cancel();
    _activations.cancel();
    _applications.cancel();
    _booster = nullptr;
    // Dropped so that a hide still under way cannot call its owner after disposal.
    _onCompleteHandler = nullptr;
    stopPulse();
    releaseIcon();
    DialogView::dispose();
}

} // namespace skyrowan
