/*
 * Lays the prizes out in one of the view's containers and grants them on closing. The container is
 * chosen by the number of prizes and, for a single one, by its type; gold is summed into one
 * holder, while boosters take a holder each. Granting goes through the whole list, whatever the
 * view had room to show.
 */
#include "game/rewards/PrizeDialog.h"

#include "game/level/dialogs/ViewElements.h"
#include "game/rules/boosters/BoosterMobile.h"
#include "game/shell/texts/Language.h"
#include "game/shop/PrizeContract.h"
#include "game/ui/views/DialogView.h"

namespace skyrowan {

void PrizeDialog::prepare(const Value& params) {
    _prizes = params[0].to<std::vector<Ref<PrizeContract>>>();
    // The check for an empty list also protects containerName, whose countdown would start at 0
    // and wrap around.
    if (_view && !_prizes.empty()) {
        showPrizes();
    }
    DialogMobile::prepare(params);
}

void PrizeDialog::activate() {
    closeOnTap("interactiveLayer.buttonMain");
    closeOnTap("interactiveLayer.buttonClose");
    DialogMobile::activate();
}

void PrizeDialog::closeDialog() {
    // The flag is set before charging, so a second close grants nothing but still reaches the base
    // class.
    if (!std::exchange(_isGranted, true)) {
        for (const PrizeContract* prize : _prizes) {
            prize->charge();
        }
    }
    DialogMobile::closeDialog();
}

std::string PrizeDialog::containerName() const {
    if (_prizes.size() == 1) {
        return _prizes.front()->type == PrizeContract::TYPE_GOLD ? "interactiveLayer.goldContainer"
                                                                 : "interactiveLayer.boosterContainer";
    }
    // More prizes than the view has room for are all granted, and the first few shown.
    for (std::size_t count = _prizes.size();; --count) {
        // With 5 prizes it tries mixContainer5, then 4, then 3, and takes the first the view has;
        // mixContainer2 is returned without a look, which ends the loop.
        const std::string name = fmt::format("interactiveLayer.mixContainer{}", count);
        if (count == 2 || _view->getElementByName(name)) {
            return name;
        }
    }
}

void PrizeDialog::showPrizes() {
    const std::string container = containerName();
    ViewElements::show(*_view, container);
    int boosters = 0;
    unsigned coins = 0;
    for (const PrizeContract* prize : _prizes) {
        if (prize->type == PrizeContract::TYPE_GOLD) {
            // Gold of 100 and then 50 writes 100 and then 150 to the same holder.
            coins += prize->amount;
            setCount(container + ".coinsHolder", "popup_bonus_for_you_label_2", coins);
        } else {
            // The number counts boosters only: gold and two boosters fill boostersHolder0 and
            // boostersHolder1. A lone booster's holder has no number.
            showBooster(*prize, container + ".boostersHolder" + (_prizes.size() > 1 ? std::to_string(boosters++) : ""));
        }
    }
}

void PrizeDialog::showBooster(const PrizeContract& prize, const std::string& holder) {
    setCount(holder, "popup_bonus_for_you_label", prize.amount);
    const auto booster = BoosterMobile::getBoosterByType(prize.boosterId);
    const auto place = _view->getSpriteByName(holder + ".iconHolder");
    // An unknown booster still shows its count, but the holder keeps its own picture; the child
    // count guards getChildAt(0).
    if (booster && place && place->numChildren() > 0) {
        createImageOnHolder(booster->iconBig().empty() ? booster->icon() : booster->iconBig(), place, 1);
        place->getChildAt(0)->setVisible(false);
    }
}

void PrizeDialog::setCount(const std::string& holder, std::string_view textKey, unsigned amount) {
    ViewElements::show(*_view, holder);
    ViewElements::setText(*_view, holder + ".count", Language::getText(textKey, amount));
}

} // namespace skyrowan
