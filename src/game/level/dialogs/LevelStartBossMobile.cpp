/*
 * Offers a boss's level at several prices by tying buttons, bonus fields and easings together
 * through their positions. The view counts positions from 1 upwards, while the button list runs
 * the other way: its index 0 is the free start, and index n belongs to easing n - 1. That pairing
 * holds only once the easings are sorted, so prepare sorts before it fills anything in. A touch
 * stores the chosen easing and hides the dialog; startGame then compares the price with the
 * balance again and passes it to the start handler.
 */
#include "game/level/dialogs/LevelStartBossMobile.h"

#include "engine/display/Button.h"
#include "engine/display/input/TouchEvent.h"
#include "engine/display/text/TextField.h"
#include "foundation/utils/StringUtils.h"
#include "game/level/dialogs/goals/GameTasksContainerBoss.h"
#include "game/player/AppUserModel.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shop/BankFactory.h"
#include "game/shop/ShopMobile.h"
#include "game/tracking/EconomyReports.h"
#include "game/tracking/Reports.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {
namespace {

constexpr auto EASING_REASON = "buyBossEasing";

/// What an easing takes off each of the boss's goal counts: its own count, at most the level's.
int conditionsShare(const Value& levelConditions, const Value& easingConditions, int& total) {
    // Every level count goes into the total, even one that the easing leaves alone. Level counts
    // of 20 and 10 against easing counts of 5 and 15 add 30 to the total and give a share of 5 +
    // 10 = 15.
    int share = 0;
    for (const auto& [key, count] : levelConditions.members()) {
        const int levelCount = count.toInt();
        const int easingCount = easingConditions[key].toInt();
        total += levelCount;
        if (levelCount > 0 && easingCount > 0) {
            share += std::min(levelCount, easingCount);
        }
    }
    return share;
}

} // namespace

std::string LevelStartBossMobile::at(const char* pattern, int position) {
    return StringUtils::replaceFirst(pattern, "{0}", std::to_string(position));
}

int LevelStartBossMobile::bonusPercent(const LevelEasingData* easing) {
    const LevelInfo* level = context().flags().currentLevel.get();
    if (!easing || !level) {
        return 0;
    }
    int total = level->bossLife().toInt();
    // An easing's cut in boss life counts only if the level gives the boss life to lose.
    int bonus = total > 0 ? easing->bossLife : 0;
    if (!level->bossModeConditions().isNull() && !easing->conditions.isNull()) {
        // Raises the total through its reference parameter as well, so this must come before the
        // division.
        bonus += conditionsShare(level->bossModeConditions(), easing->conditions, total);
    }
    // Rounds towards zero, and a total of 0 gives 0 instead of a division by zero. Boss life 100
    // cut by 30, with 15 of 30 goals taken off, gives 45 of 130, shown as 34.
    return total > 0 ? static_cast<int>(std::trunc(100.0 * bonus / total)) : 0;
}

void LevelStartBossMobile::prepare(const Value& params) {
    initButtons();
    // The base class takes the level data from the parameters, so the steps that read easings come
    // after it.
    LevelStartMobile::prepare(params);
    sortEasingDataByCost();
    updateButtons();
    updateBonusCounters();
    updateAnimations();
}

void LevelStartBossMobile::initButtons() {
    // Emptied first, so that preparing the dialog again does not list a button twice.
    _buttons.clear();
    for (int index = 0; index < ITEMS_COUNT && _view; ++index) {
        // Goes from the highest position down, which puts the button at position 3 at index 0.
        if (const auto button = _view->getButtonByName(at(BUTTON_NAME, ITEMS_COUNT - index))) {
            _buttons.push_back(button);
        }
    }
}

void LevelStartBossMobile::sortEasingDataByCost() {
    if (_levelData) {
        // Reorders the list inside the level data itself, not a copy. Easings of equal cost keep
        // their order.
        std::ranges::stable_sort(_levelData->easingData, {}, &LevelEasingData::cost);
    }
}

void LevelStartBossMobile::updateButtons() {
    const std::size_t offers = _levelData ? _levelData->easingData.size() : 0;
    // Starts at 1 because the free start has no price to fill in. With a single easing, index 1
    // shows it and index 2 is hidden.
    for (std::size_t index = 1; index < _buttons.size(); ++index) {
        Button& button = *_buttons[index];
        const bool hasOffer = index - 1 < offers;
        button.setVisible(hasOffer);
        if (!hasOffer) {
            continue;
        }
        const LevelEasingData& easing = _levelData->easingData[index - 1];
        button.setText(std::to_string(easing.cost));
        // The old price and its cross line are optional in the view, and both are hidden when
        // there is no old price.
        if (auto* oldPrice = as<TextField>(button.overlay()->getChildByName(OLD_PRICE_TF_NAME))) {
            oldPrice->setText(std::to_string(easing.oldPrice));
            oldPrice->setVisible(easing.oldPrice > 0);
        }
        if (DisplayObject* cross = button.overlay()->getChildByName(CROSS_LINE_NAME)) {
            cross->setVisible(easing.oldPrice > 0);
        }
    }
}

void LevelStartBossMobile::updateBonusCounters() {
    for (int position = ITEMS_COUNT; position >= 1 && _view; --position) {
        const std::string path = at(BONUS_HP_TF_NAME, position);
        const auto field = _view->getTextFieldByName(path);
        if (!field) {
            continue;
        }
        // Position 3 gives index 0, the free start at 0 percent; position 2 shows the first easing
        // and position 1 the second.
        const int index = ITEMS_COUNT - position;
        // The test for a positive index comes first, as index - 1 would otherwise be negative and
        // turn into a huge number in the cast below.
        const bool hasOffer = index > 0 && _levelData && index - 1 < static_cast<int>(_levelData->easingData.size());
        const int percent = hasOffer ? bonusPercent(&_levelData->easingData[static_cast<std::size_t>(index - 1)]) : 0;
        _view->updateElementText(path, percent);
        // A zero bonus loses its plus sign, so that it does not read as a gain.
        if (percent == 0) {
            field->setText(StringUtils::replaceFirst(field->text(), "+", ""));
        }
    }
}

void LevelStartBossMobile::updateAnimations() {
    for (int position = 1; position <= ITEMS_COUNT && _view; ++position) {
        if (const auto element = _view->getElementByName(at(ANIMATION_NAME, position))) {
            GameTasksContainerBoss::updateBossAnimation(element.get());
        }
    }
}

void LevelStartBossMobile::activate() {
    for (const auto& button : _buttons) {
        button->addEventListener(TouchEvent::TOUCH, callback(this, &LevelStartBossMobile::onButtonTouch));
    }
    LevelStartMobile::activate();
}

void LevelStartBossMobile::deactivate() {
    for (const auto& button : _buttons) {
        button->removeEventListener(TouchEvent::TOUCH, callback(this, &LevelStartBossMobile::onButtonTouch));
    }
    LevelStartMobile::deactivate();
}

void LevelStartBossMobile::hide() {
    // The listeners are removed by walking the button list, so this has to happen before the list
    // is emptied.
    deactivate();
    _buttons.clear();
    LevelStartMobile::hide();
}

void LevelStartBossMobile::onButtonTouch(TouchEvent& event) {
    if (!isTouchPhaseValid(event)) {
        return;
    }
    // Forgets an easing left from an earlier touch, such as one that led to the bank, so that the
    // free button does not start with it.
    _selectedEasing.reset();
    const auto touched = std::ranges::find_if(
        _buttons, [&event](const Ref<Button>& button) { return event.interactsWith(button.get()); });
    const auto index = static_cast<std::size_t>(touched - _buttons.begin());
    // The free button, or one without an easing behind it, leaves the selection empty and goes
    // straight on to play.
    if (touched != _buttons.end() && index > 0 && _levelData && index <= _levelData->easingData.size()) {
        _selectedEasing = _levelData->easingData[index - 1];
        // Too few coins open the bank instead, and the dialog is not hidden here. A cost equal to
        // the balance is enough.
        if (_selectedEasing->cost > Main::userModel()->balance()) {
            context().get<Reports>().setBankCalledFrom(ShopMobile::getActionPlace(BANK_PLACE, 0, 0));
            BankFactory::show(BANK_PLACE, 0);
            return;
        }
    }
    onPlayButtonTouch();
}

void LevelStartBossMobile::startGame() {
    // Runs before the handler, while the slots still hold their selection.
    updateSelectedBoosters(true);
    // Only a price that the player can pay goes with the start; any other start is the free one.
    if (_selectedEasing && _selectedEasing->cost > Main::userModel()->balance()) {
        _selectedEasing.reset();
    }
    if (_startLevelHandler && _levelData) {
        context().get<Dialogs>().hideAllDialogs(true);
        if (_selectedEasing) {
            const int price = _selectedEasing->cost;
            const LevelInfo* level = context().flags().currentLevel.get();
            context().get<EconomyReports>().coinsSpend(static_cast<unsigned>(_levelData->id), context().flags().realm,
                                                       level ? level->levelType() : std::string(), price,
                                                       EASING_REASON);
            // Set before the handler is called, so that whatever it starts can already read the
            // price.
            context().flags().levelEasingBoughtPrice = price;
            _startLevelHandler(_levelData, selectedBoosters(), Value::map({{"feedType", price}}), {});
        } else {
            // Clears the price of an earlier paid start, which would otherwise stay in the flags.
            context().flags().levelEasingBoughtPrice = 0;
            _startLevelHandler(_levelData, selectedBoosters(), {}, {});
        }
    }
    context().get<Reports>().popupActivity(name(), "ok");
}

} // namespace skyrowan
