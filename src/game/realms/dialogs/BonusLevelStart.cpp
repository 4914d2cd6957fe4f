/*
 * Lets the player step through the rates of a bonus level and hands the chosen key to the play
 * callback after the dialog has hidden. Preparing fills the jackpot board, sorts the keys by their
 * numeric value and picks a current key; every change of that key redraws the price, prizes and
 * buttons. Timer events from the shared bus update the countdown separately. Play sets a flag that
 * is read after hiding, while closing drops the callback, so nothing starts.
 */
#include "game/realms/dialogs/BonusLevelStart.h"

#include "engine/core/Numbers.h"
#include "foundation/Log.h"
#include "foundation/utils/Mathf.h"
#include "game/level/dialogs/ViewElements.h"
#include "game/realms/managers/BonusLevelManager.h"
#include "game/session/Context.h"
#include "game/shell/texts/Language.h"
#include "game/tracking/Reports.h"
#include "game/ui/views/DialogView.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

namespace {

// A key that is not a number counts as 0; a NaN would break the ordering that the sorts rely on.
double numberOf(const std::string& key) {
    return zeroIfNaN(parseNumber(key));
}

std::string plainNumber(double number) {
    return fmt::format("{}", toInt32(number));
}

// Starts from 0, so an empty list or a value that is no list gives 0.
double largest(const Value& prizes) {
    double most = 0;
    for (const Value& prize : prizes.isList() ? prizes.items() : ValueList{}) {
        most = std::max(most, prize.toNumber());
    }
    return most;
}

std::string prizeCell(int index) {
    return fmt::format(BonusLevelStart::PRIZE_CELL, index);
}

} // namespace

// The jackpot board

void BonusJackpotBoard::setup(const Value& rates) {
    const DialogView* board = view();
    if (!board || !rates.isMap()) {
        return;
    }
    std::vector<std::string> keys;
    for (const auto& [key, prizes] : rates.members()) {
        keys.push_back(key);
    }
    // Sorted by number, highest first: as text, "50" would come before "100".
    std::ranges::stable_sort(keys, std::greater{}, numberOf);
    // Rates beyond the board's rows are left out, which drops the lowest ones.
    for (int row = 0; row < std::min<int>(ROWS, std::ssize(keys)); ++row) {
        const std::string& key = keys[row];
        const bool isFree = BonusLevelManager::isFreeRate(key);
        board->setElementText(fmt::format("background.leftCell{}", row),
                              isFree ? Language::getText("button_free_bank") : key);
        board->setElementText(fmt::format("background.rightCell{}", row), plainNumber(largest(rates[key])));
    }
}

// The start dialog

std::string BonusLevelStart::formatTime(double seconds) {
    // Fractions are cut and negative times become 0. 90061 seconds give 25:01:01, and 59.9 give
    // 00:00:59.
    const auto whole = static_cast<long long>(std::max(0.0, std::floor(seconds)));
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void BonusLevelStart::hideCloseButton() {
    if (_view && _view->getDisplayByName(CLOSE_BUTTON)) {
        ViewElements::show(*_view, CLOSE_BUTTON, false);
        // The back button is switched off too, otherwise it would still offer the way out that was
        // just hidden.
        _view->setSkipBackButtonAction(true);
    }
}

void BonusLevelStart::prepare(const Value& params) {
    // The board stands first, so that the rates can fill it; the base finds it there.
    if (!_panel) {
        _panel = make<BonusJackpotBoard>();
    }
    prepareSidePanel();
    readParams(params);
    // Needs the rates, keys and preselected key that readParams() has just stored.
    chooseCurrentKey(params);
    DialogWithBonusLevelJackpot::prepare(params);
}

void BonusLevelStart::readParams(const Value& params) {
    if (params[0].isMap()) {
        _rates = params[0];
        if (auto* board = as<BonusJackpotBoard>(_panel.get())) {
            board->setup(_rates);
        }
    }
    if (params[1].isList()) {
        _keys.clear();
        for (const Value& key : params[1].items()) {
            _keys.push_back(key.toString());
        }
        // Ascending order makes the front key the lowest rate, which is the fallback choice, and
        // makes plus move to a higher one.
        std::ranges::stable_sort(_keys, {}, numberOf);
    }
    // Without a callback the earlier one, if any, stays in place.
    if (params[2].isCallback()) {
        _onPlay = params[2].to<Callback<const std::string&>>();
    } else {
        Log::info("Invalid params");
    }
    if (params[3].isString()) {
        _preselected = params[3].toString();
    }
}

// A forced key in params[4] comes before the current key, which comes before the preselected one.
// With keys 0, 10 and 50 and 10 current, a forced 50 is taken; a forced 70 is not available, so
// the choice falls to 0, not back to 10.
void BonusLevelStart::chooseCurrentKey(const Value& params) {
    if (_keys.empty()) {
        return;
    }
    if (!_currentKey.empty()) {
        _preselected = _currentKey;
    }
    if (params[4].isString()) {
        _preselected = params[4].toString();
    }
    const bool isAvailable = _preselected && std::ranges::find(_keys, *_preselected) != _keys.end();
    _currentKey = isAvailable ? *_preselected : _keys.front();
    showRate(true);
}

// Redraws everything that depends on the current key. The free and paid elements are shown in
// opposition, so exactly one of the two play buttons is meant for the rate.
void BonusLevelStart::showRate(bool rewriteTimer) {
    if (!_view || _currentKey.empty()) {
        return;
    }
    const DialogView& view = *_view;
    const bool isFree = BonusLevelManager::isFreeRate(_currentKey);
    ViewElements::show(view, PLAY_BUTTON, !isFree);
    view.setElementText(PLAY_BUTTON_PRICE, _currentKey);
    ViewElements::show(view, FREE_PLAY_BUTTON, isFree);
    ViewElements::show(view, FREE_BACKDROP, isFree);
    ViewElements::show(view, PAID_CONTAINER, !isFree);
    view.setElementText(PAID_PRICE, _currentKey);
    ViewElements::show(view, FREE_CONTAINER, isFree);

    const double timeToFree = BonusLevelManager::timeToFreeBonusLevel();
    ViewElements::show(view, TIMER_CONTAINER, timeToFree > 0);
    // Stepping between rates passes false and leaves the running countdown text to the timer
    // events; the gap is added when the text is written here.
    if (rewriteTimer && timeToFree > 0) {
        view.setElementText(TIMER_TEXT, formatTime(timeToFree + BonusLevelManager::FREE_BET_TIME_GAP));
    }
    std::vector<double> prizes;
    const Value listed = _rates[_currentKey];
    for (const Value& prize : listed.isList() ? listed.items() : ValueList{}) {
        // The first three listed prizes are taken and then sorted, so 5, 20, 10 fill the cells as
        // 20, 10, 5.
        if (prizes.size() < PRIZE_CELLS) {
            prizes.push_back(prize.toNumber());
        }
    }
    std::ranges::stable_sort(prizes, std::greater{});
    for (int cell = 0; cell < std::ssize(prizes); ++cell) {
        view.setElementText(prizeCell(cell), plainNumber(prizes[cell]));
    }
}

// Stops at the highest rate without wrapping round. A current key not in the list counts as the
// first place, so the step leads to the second key.
void BonusLevelStart::nextRate() {
    const auto found = std::ranges::find(_keys, _currentKey);
    const auto place = found == _keys.end() ? 0 : std::distance(_keys.begin(), found);
    if (place + 1 < std::ssize(_keys)) {
        _currentKey = _keys[place + 1];
        showRate(false);
    }
}

void BonusLevelStart::previousRate() {
    const auto found = std::ranges::find(_keys, _currentKey);
    const auto place = found == _keys.end() ? 0 : std::distance(_keys.begin(), found);
    // At the lowest rate, or with a key not in the list, nothing changes.
    if (place > 0) {
        _currentKey = _keys[place - 1];
        showRate(false);
    }
}

void BonusLevelStart::activate() {
    if (_view) {
        onTap(CLOSE_BUTTON, callback(this, &BonusLevelStart::closeDialog));
        onTap(PLAY_BUTTON, callback(this, &BonusLevelStart::onPlay));
        onTap(FREE_PLAY_BUTTON, callback(this, &BonusLevelStart::onPlay));
        onTap(PLUS_BUTTON, callback(this, &BonusLevelStart::nextRate));
        onTap(MINUS_BUTTON, callback(this, &BonusLevelStart::previousRate));
    }
    EventDispatcher& bus = context().bus();
    _whileActive.listen(bus, BonusLevelManager::BONUS_LEVEL_FREE_TIMER_UPDATE_EVENT,
                        callback(this, &BonusLevelStart::onTimerUpdate));
    _whileActive.listen(bus, BonusLevelManager::BONUS_LEVEL_FREE_TIMER_COMPLETE_EVENT,
                        callback(this, &BonusLevelStart::onTimerComplete));
    DialogWithBonusLevelJackpot::activate();
}

void BonusLevelStart::deactivate() {
    DialogWithBonusLevelJackpot::deactivate();
}

void BonusLevelStart::onTimerUpdate(const Value& seconds) {
    if (_view) {
        // A value that is not a number is shown as 00:00:00.
        _view->setElementText(TIMER_TEXT, formatTime(zeroIfNaN(seconds.toNumber())));
    }
}

// Hides the countdown alone; the chosen rate and the buttons stay as they are.
void BonusLevelStart::onTimerComplete() {
    if (_view) {
        ViewElements::show(*_view, TIMER_CONTAINER, false);
    }
}

void BonusLevelStart::onPlay() {
    if (_currentKey.empty()) {
        Log::error("BonusLevelStart", "onMainButton", "invalid current rate");
        return;
    }
    // Set before hide(), because onHideComplete() starts the level only if it finds this flag.
    _isPlayPressed = true;
    hide();
    context().get<Reports>().popupActivity(name(), "ok");
}

// Dropping the callback first ensures that hiding starts no level; the back button takes this path
// too.
void BonusLevelStart::closeDialog() {
    _onPlay = nullptr;
    DialogWithBonusLevelJackpot::closeDialog();
}

void BonusLevelStart::onBackButtonTriggered() {
    closeDialog();
}

void BonusLevelStart::onHideComplete() {
    // The flag is cleared as it is read, so a later hide without a new press does not start the
    // level again.
    if (std::exchange(_isPlayPressed, false) && _onPlay) {
        _onPlay.callOnce(_currentKey);
    } else {
        Log::info("Callback not used");
    }
    DialogWithBonusLevelJackpot::onHideComplete();
}

} // namespace skyrowan
