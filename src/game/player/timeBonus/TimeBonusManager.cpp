/*
 * Keeps a timed gift chest for the player, with the opening time stored in the player's gift and
 * the live state in the one manager the context holds. Readers look that manager up without
 * creating it and fall back to 0 or an empty state; writers create it on demand.
 * `evaluateCountdown` turns the stored time into a state, a number of seconds and a timer, and
 * `onTick` counts down until the chest is free. Rolling a gift only builds a reply: nothing here
 * credits it or raises the buy counter on its own.
 */
#include "game/player/timeBonus/TimeBonusManager.h"

#include "engine/time/Chance.h"
#include "engine/time/Timer.h"
#include "foundation/config/Config.h"
#include "foundation/time/TimeUtil.h"
#include "game/player/AppUserModel.h"
#include "game/player/contracts/GiftContract.h"
#include "game/player/contracts/ItemContract.h"
#include "game/player/contracts/ReplyContracts.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/levels/WinProgress.h"
#include "game/player/save/SavedHistory.h"
#include "game/player/timeBonus/TimeBonusData.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"

#include <algorithm>
#include <cmath>

namespace skyrowan {

namespace {

// One tick is one second, which lets the same number serve as seconds left and as the timer's
// repeat count.
constexpr Milliseconds TICK = 1000;
constexpr int ROLLS = 100;

int lastWonOnMainMap() {
    return WinProgress::getLastWinLevelId(Realms::REGULAR);
}

// A borrowed pointer, null without a player or a gift, so callers test it before use.
GiftContract* playerGift() {
    const AppUserModel* player = Main::userModel();
    return player ? player->giftData().get() : nullptr;
}

// The first entry in table order that accepts the roll wins, or null if none does. The result
// points into the table, so the caller has to keep the config alive while using it.
const TimeBonusGiftConfig* winnerOf(const std::vector<Ref<TimeBonusGiftConfig>>& table, int roll) {
    const auto found =
        std::ranges::find_if(table, [roll](const TimeBonusGiftConfig* gift) { return gift && gift->wins(roll); });
    return found == table.end() ? nullptr : found->get();
}

/// The player's items as they would be with the gift: a copy, so that nothing is credited before the dialog does.
ItemList itemsWith(const ItemList& owned, int id, int count) {
    ItemList items = makeSharedList<ItemContract>();
    bool isAdded = false;
    for (const ItemContract* item : *owned) {
        if (!item) {
            continue;
        }
        // Only the first entry with the id grows. With entries 7:2 and 7:1 and a gift of three of
        // item 7, the copy holds 7:5 and 7:1.
        const bool takesGift = !isAdded && item->id == id;
        items->push_back(ItemContract::of(item->id, item->value + (takesGift ? count : 0), item->type, item->relation));
        isAdded |= takesGift;
    }
    if (!isAdded) {
        items->push_back(ItemContract::of(id, count));
    }
    return items;
}

/// The context's manager if it has been made.
TimeBonusManager* made() {
    return context().find<TimeBonusManager>();
}

} // namespace

void TimeBonusManager::onHeld() {
    evaluateCountdown();
}

bool TimeBonusManager::isTimeBonusDialogAvailable() {
    const Value setting = Config::getGameSettingsConfig(LEVEL_CONFIG_NAME);
    // A missing setting counts as level 0, while a negative one keeps the dialog away altogether.
    const int level = setting.isNull() ? 0 : setting.toInt();
    return playerGift() && level >= 0 && lastWonOnMainMap() >= level;
}

Ref<TimeBonusData> TimeBonusManager::timeBonusConfig() {
    const Value setting = Config::getGameSettingsConfig(CONFIG_NAME);
    // Anything but a map becomes an empty map, so callers get a config object in every case and
    // use it unchecked.
    return make<TimeBonusData>(setting.isMap() ? setting : Value::map());
}

// An override of 0 is a real price; only a negative value, such as the initial -1, means that none
// is set.
double TimeBonusManager::correctPrice() {
    if (made() && made()->_priceOverride >= 0) {
        return made()->_priceOverride;
    }
    const GiftContract* gift = playerGift();
    return gift ? gift->price : 0;
}

void TimeBonusManager::setCorrectPrice(double price) {
    context().one<TimeBonusManager>()._priceOverride = price;
}

void TimeBonusManager::awake() {
    if (made()) {
        made()->evaluateCountdown();
    }
}

void TimeBonusManager::updateOpenedAt() {
    GiftContract* gift = playerGift();
    if (!gift || currentTimeLeft() > 0) {
        return;
    }
    // Only the stored time moves: at 1000 with a wait of 3600 it becomes 4600. The state and the
    // timer follow at the next `evaluateCountdown`, for instance from `completeAnimation`.
    gift->openedAt = TimeUtil::getCurrentTimestampSec() + timeBonusConfig()->secondsToFreeOpen;
}

void TimeBonusManager::incrementBuyCounter() {
    ++context().one<TimeBonusManager>()._buyCounter;
}

int TimeBonusManager::buyCounter() {
    return made() ? made()->_buyCounter : 0;
}

Ref<TimeBonusRespondContract> TimeBonusManager::generateTimeBonusRespond(bool forFree) {
    auto reply = make<TimeBonusRespondContract>();
    reply->success = false;
    const Ref<TimeBonusData> config = timeBonusConfig();
    if (lastWonOnMainMap() < config->minLevel) {
        return reply;
    }
    const int counter = buyCounter();
    const auto& table = counter == 0 ? config->chancesFree : config->chancesPaid;
    // For a random value from 0 up to but not including 1 this gives 1 to 100: 0.374 becomes 37
    // and then 38.
    const int roll = static_cast<int>(std::floor(Chance::random() * ROLLS)) + 1;
    const TimeBonusGiftConfig* gift = winnerOf(table, roll);
    if (!gift) {
        return reply;
    }
    reply->count = static_cast<int>(gift->count);
    reply->type = gift->type;
    reply->id = gift->id;
    const AppUserModel* player = Main::userModel();
    if (gift->type == TimeBonusGiftConfig::TYPE_COINS && player) {
        const double price = !forFree && !config->prices.empty() ? config->priceAt(counter) : 0;
        // The balance as it will be, not the change: 500 owned, a gift of 100 and a price of 30
        // reply 570. A free opening takes no price off.
        reply->currency = static_cast<int>(player->balance() + gift->count - price);
    } else if (gift->type == TimeBonusGiftConfig::TYPE_ITEM && player && player->items()) {
        reply->items = itemsWith(player->items(), gift->id, static_cast<int>(gift->count));
    }
    // The price of the opening after this one. With a counter of 2, a free opening replies the
    // price at 2 and a paid one the price at 3, since the counter has not been raised for it yet.
    reply->price = static_cast<int>(config->priceAt(forFree ? counter : counter + 1));
    reply->success = true;
    return reply;
}

Ref<GiftContract> TimeBonusManager::getGiftData(StartGameContract* save) {
    const Ref<TimeBonusData> config = timeBonusConfig();
    const bool isNew = !save || !save->gift || save->gift->isDefault();
    const int progress = save ? SavedHistory::getLulByHistory(save->history()) : lastWonOnMainMap();
    if (progress < config->minLevel) {
        return nullptr;
    }
    // A gift from the save is reused rather than copied, so the level and price set below change
    // in the save too, while its opening time stays.
    Ref<GiftContract> gift = isNew ? make<GiftContract>() : save->gift;
    gift->level = config->minLevel;
    gift->price = config->priceAt(buyCounter());
    return gift;
}

double TimeBonusManager::timeToBonus() {
    const GiftContract* gift = playerGift();
    const int minLevel = timeBonusConfig()->minLevel;
    if (!gift || gift->isDefault() || minLevel < 0 || lastWonOnMainMap() < minLevel) {
        return 0;
    }
    return gift->openedAt - TimeUtil::getCurrentTimestampSec();
}

// The view points into the manager's own string: copy it if it has to outlast the next change of
// state.
std::string_view TimeBonusManager::bonusState() {
    return made() ? std::string_view(made()->_state) : std::string_view();
}

void TimeBonusManager::setBonusState(std::string_view state) {
    TimeBonusManager& manager = context().one<TimeBonusManager>();
    manager._state = state;
    // Sent after the assignment, so that listeners who read the manager find the new state.
    manager.dispatch(TimeBonusEvent::UPDATE_STATE);
}

int TimeBonusManager::currentTimeLeft() {
    return made() ? made()->_secondsLeft : 0;
}

// The seconds and a running timer are left alone, so the countdown goes on behind the shown gift.
void TimeBonusManager::onChestOpened() {
    setBonusState(NO_STATE);
}

// Listeners hear of two updates: the unlock state first, then whatever the countdown yields, which
// is the free state if no full second is left.
void TimeBonusManager::completeAnimation() {
    setBonusState(UNLOCK_STATE);
    context().one<TimeBonusManager>().evaluateCountdown();
}

// Works from the clock and the stored time each time, so ticks lost while the application slept
// are made up. 12.7 seconds left give 12 ticks; 0.6, or no gift at all, gives a free chest.
void TimeBonusManager::evaluateCountdown() {
    const double now = TimeUtil::getCurrentTimestampSec();
    const GiftContract* gift = playerGift();
    const double left = gift ? std::floor(gift->openedAt - now) : 0;
    // A countdown of less than a second has nothing to tick, and a timer of no ticks would never end.
    stopTimer();
    if (left >= 1) {
        // Set before the state is announced, because listeners read the seconds in answer to that
        // event.
        _secondsLeft = static_cast<int>(left);
        setBonusState(UNLOCK_STATE);
        _timer = make<Timer>(TICK, _secondsLeft);
        _timer->addEventListener(Timer::TIMER, callback(this, &TimeBonusManager::onTick));
        _timer->start();
        return;
    }
    _secondsLeft = 0;
    setBonusState(FREE_STATE);
}

void TimeBonusManager::stopTimer() {
    // The member is emptied first and the local reference keeps the timer alive through the
    // cancel; a second call finds nothing to do.
    if (const Ref<Timer> timer = std::exchange(_timer, nullptr)) {
        timer->cancel();
    }
}

void TimeBonusManager::onTick() {
    --_secondsLeft;
    dispatch(TimeBonusEvent::UPDATE_TIME);
    // The timer is looked at again after the event, as a listener may have caused a new evaluation
    // that replaced or removed it. On the last tick the time event goes out twice, the second time
    // with the free state already set.
    if (_timer && _timer->currentCount() >= _timer->repeatCount()) {
        stopTimer();
        _secondsLeft = 0;
        setBonusState(FREE_STATE);
        dispatch(TimeBonusEvent::UPDATE_TIME);
    }
}

} // namespace skyrowan
