/*
 * Adds selection to the base row: update finds the check mark and dresses the row, activate
 * triggers the configured row, and setCheck then follows the dialog's choice.
 */
#include "game/bank/BankPosition.h"

#include "engine/display/Button.h"
#include "engine/display/text/TextField.h"
#include "foundation/config/Config.h"
#include "game/shop/billing/CurrencyItem.h"

namespace skyrowan {
namespace {

constexpr int BEST_VALUE_KIND = 1;

} // namespace

int BankPosition::checkpointPosition() {
    // Paid rows count from 1, so the default selects the first paid one.
    return Config::getGameSettingsConfig("bankPosition")["checkpointPosition"].valueOr(1).toInt();
}

void BankPosition::activate() {
    BankPositionBase::activate();
    if (_index == checkpointPosition()) {
        triggerFromTouch();
    }
}

void BankPosition::setCheck(bool checked) {
    // The state is kept even where the layout has no check mark to show it.
    _isChecked = checked;
    if (_checkMark) {
        _checkMark->setVisible(checked);
    }
}

void BankPosition::updateButtons() {
    // Free rows keep the base's buttons; on paid rows both are hidden.
    if (_isFree) {
        BankPositionBase::updateButtons();
        return;
    }
    for (const Ref<Button>& button : {_buyButton, _freeButton}) {
        if (button) {
            button->setVisible(false);
        }
    }
}

void BankPosition::updatePriceString(const std::string& price) {
    fillLabel(child("priceTF"), _pricePattern, price);
}

void BankPosition::update() {
    BankPositionBase::update();
    if (!_product || !_view) {
        return;
    }
    DisplayObject* dark = child("itemBG");
    DisplayObject* light = child("itemBgCount");
    // The backdrops replace each other, so they are switched only when the layout has both.
    if (dark && light) {
        light->setVisible(_product->type != BEST_VALUE_KIND);
        dark->setVisible(_product->type == BEST_VALUE_KIND);
    }
    if (auto* box = as<DisplayObjectContainer>(child("checkBox"))) {
        _checkMark = box->getChildByName("check");
    }
    // The mark must be looked up before this call, or it would not be hidden.
    setCheck(false);
    setBonusFont();
}

void BankPosition::setBonusFont() {
    const char* font = _index == 1 ? BONUS_FONT_BLUE : _index == 3 ? BONUS_FONT_YELLOW : BONUS_FONT;
    const auto apply = [font](DisplayObject* element) {
        if (auto* text = as<TextField>(element)) {
            TextFormat format = text->format();
            format.setFont(font);
            text->setFormat(format);
        }
    };
    // The bonus may be a text itself or a container of labels; apply passes over whatever is no
    // TextField.
    DisplayObject* bonus = child("bonus");
    apply(bonus);
    if (auto* badge = as<DisplayObjectContainer>(bonus)) {
        apply(badge->getChildByName("bonusAmountTF"));
        apply(badge->getChildByName("bonusDescriptionLeft"));
    }
}

} // namespace skyrowan
