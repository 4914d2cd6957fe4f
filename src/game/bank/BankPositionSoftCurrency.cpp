/*
 * Fills a bank row from a currency exchange while reusing the base's view handling, touches and
 * states. The base receives a default `CurrencyItem`, and `update` is replaced as a whole, so the
 * labels take their values from `_exchange`. Touches are heard on the buy button alone, and the
 * dialog's handler receives the exchange instead of the pack.
 */
#include "game/bank/BankPositionSoftCurrency.h"

#include "engine/display/Button.h"
#include "engine/display/text/TextField.h"
#include "game/animation/bones/IBoneAnimation.h"
#include "game/player/exchange/CurrencyExchangeItem.h"
#include "game/shell/layout/LayoutBlock.h"
#include "game/shop/billing/CurrencyItem.h"

#include <algorithm>

namespace skyrowan {

void BankPositionSoftCurrency::construct(CurrencyExchangeItem* exchange, DisplayObjectContainer* view, int index,
                                         TouchHandler onTouch, StateHandler onState, BankPositionConfig* config) {
    // Has to be set first: the base's `construct` ends with `update`, which fills nothing while
    // there is no exchange.
    _exchange = exchange;
    BankPositionBase::construct(make<CurrencyItem>(), view, index, std::move(onTouch), std::move(onState), config);
}

Object* BankPositionSoftCurrency::touchedObject() const {
    return _exchange.get();
}

// Null when the view has no buy button; `activate` then listens to nothing.
DisplayObject* BankPositionSoftCurrency::touchTarget() const {
    return _buyButton.get();
}

void BankPositionSoftCurrency::update() {
    if (!_exchange || !_view) {
        return;
    }
    updateCountLabel();
    updatePriceString(numberToString(_exchange->price));
    updateBestValueLabel();
    updateMostPopularLabel();
    updateBonusLabel();
    showPicture();
}

void BankPositionSoftCurrency::updateCountLabel() {
    if (auto* count = as<TextField>(child("countTF"))) {
        count->setText(numberToString(_exchange->sc));
    }
}

void BankPositionSoftCurrency::updatePriceString(const std::string& price) {
    if (_buyButton) {
        _buyButton->setText(price);
    }
}

void BankPositionSoftCurrency::updateBestValueLabel() {
    if (DisplayObject* marker = child("bestDeal")) {
        marker->setVisible(_exchange->marker == static_cast<int>(CurrencyItem::MARKER_BEST));
    }
}

void BankPositionSoftCurrency::updateMostPopularLabel() {
    for (const char* name : {"mostPopular", "bgMostPopular"}) {
        if (DisplayObject* marker = child(name)) {
            marker->setVisible(_exchange->marker == static_cast<int>(CurrencyItem::MARKER_POPULAR));
        }
    }
}

void BankPositionSoftCurrency::updateBonusLabel() {
    setBadge("bonus", "bonusAmountTF", _bonusPattern, _exchange->scBonus);
}

void BankPositionSoftCurrency::showPicture() {
    const auto* block = as<LayoutBlock>(child("SoftCurrency"));
    auto* picture = block ? as<IBoneAnimation>(block->element()) : nullptr;
    if (picture) {
        // Skins count from 1: the markers 0, 1 and 2 give "softCurrency_1" to "softCurrency_3".
        // The clamp sends -1 to the first and 5 to the last.
        picture->setSkin(fmt::format("softCurrency_{}", std::clamp(_exchange->marker, 0, MAX_MARKER) + 1));
        picture->playAnimation(picture->currentAnimationName());
    }
}

} // namespace skyrowan
