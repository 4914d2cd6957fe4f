/*
 * Carries out purchases and direct changes on the live save. A purchase is first charged through
 * the ledger, then reported through `PlayerRequests` and written; a refused charge reports nothing
 * and gives false. Rewards, gifts, helpers and settings skip the ledger and go straight into the
 * save. Since a report may replace the live save, code that goes on after one must fetch it again.
 */
#include "game/player/save/SavedGoods.h"

#include "foundation/Log.h"
#include "foundation/utils/Mathf.h"
#include "game/player/Ledger.h"
#include "game/player/PlayerRequests.h"
#include "game/player/bonusLevel/BonusLevelBackend.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/exchange/CurrencyExchangeManager.h"
#include "game/player/helpers/GameHelpersManager.h"
#include "game/player/helpers/GameHelpersUpgradeConfigWrapper.h"
#include "game/player/helpers/HelperUpgradeTables.h"
#include "game/player/save/GameSave.h"
#include "game/player/save/LiveSave.h"
#include "game/records/save/SharedList.h"
#include "game/session/Context.h"

namespace skyrowan {

bool SavedGoods::exchangeHC(std::string_view itemId) {
    const auto item = context().one<CurrencyExchangeManager>().getItemById(std::string(itemId));
    // A price of 10 with 100 and a bonus of 20 trades 10 coins for 120 soft currency. If either
    // part is NaN the sum is too, and the whole gain becomes 0.
    const double gain = item ? zeroIfNaN(item->sc + item->scBonus) : 0;
    // The missing item is tested first, as its price is read in the same condition. Charge and
    // grant belong to one trade, so they are committed together.
    if (!item || !Ledger::Trade("exchange").charge(Ledger::COINS, item->price).grant(Ledger::SOFT, gain).commit()) {
        return false;
    }
    const GameContract& game = *LiveSave::held().game;
    // Sent after the commit, so the balances already include the trade; the amounts beside them
    // are the changes, negative for what was paid.
    context().get<PlayerRequests>().updateHardAndSoftBalance(game.currency, -item->price, game.soft, gain, nullptr);
    LiveSave::write();
    return true;
}

void SavedGoods::updateLevelReward(RewardContract* reward) {
    LiveSave::held().reward = reward;
    LiveSave::write();
}

void SavedGoods::updateTimeBonus(GiftContract* gift) {
    LiveSave::held().gift = gift;
    LiveSave::write();
}

bool SavedGoods::playBonusLevel(std::string_view rateKey) {
    if (rateKey.empty()) {
        return false;
    }
    const std::string rate(rateKey);
    const double price = BonusLevelBackend::getBonusLevelPrice(rate);
    const bool isAffordable = context().get<Ledger>().charge(Ledger::COINS, price, "playBonusLevel");
    if (isAffordable) {
        context().get<PlayerRequests>().updateBalance(LiveSave::held().game->currency, -price, nullptr);
        // The report may have replaced the live save by a merged one.
        StartGameContract& save = LiveSave::held();
        save.bonusLevel = BonusLevelBackend::playBonusLevel(rate, save.bonusLevel);
    }
    // Reached after a refused charge too, so the save is written either way.
    LiveSave::write();
    return isAffordable;
}

void SavedGoods::endBonusLevel(double, bool won) {
    StartGameContract& save = LiveSave::held();
    save.bonusLevel = BonusLevelBackend::endBonusLevel(save.bonusLevel, won);
    LiveSave::write();
}

double SavedGoods::timeToFreeBonusLevel() {
    return BonusLevelBackend::getTimeToFreeBonusLevel(context().get<GameSave>().startGameContract()->bonusLevel);
}

bool SavedGoods::updateMetaObject(std::string_view extendedId, std::string_view, int targetItemLevel) {
    // The order of the tests matters: the id is converted only when it is not empty and the target
    // level is not negative.
    const bool isBought =
        !extendedId.empty() && targetItemLevel >= 0 &&
        buyHelperUpgrade(GameHelpersUpgradeConfigWrapper::convertExtendedIdToId(std::string(extendedId)),
                         targetItemLevel);
    LiveSave::write();
    return isBought;
}

bool SavedGoods::buyHelperUpgrade(int helperId, int targetItemLevel) {
    const int itemLevel = context().one<GameHelpersManager>().getHelperItemLevel(helperId);
    // A negative level means there is nothing to upgrade from, so no price is asked.
    if (itemLevel < 0) {
        return false;
    }
    const double price = HelperUpgradeTables::getHelperUpgradePriceSC(helperId, itemLevel, targetItemLevel);
    // Handed to the trade instead of run after it, so that the new level is part of the same
    // commit as the payment.
    const auto upgrade = [helperId, targetItemLevel](StartGameContract&) {
        setHelperItemLevel(helperId, targetItemLevel);
    };
    // Written as a negation so that NaN is refused along with negative prices; `price < 0` would
    // let NaN through. A price of 0 passes.
    if (!(price >= 0) || !Ledger::Trade("helperUpgrade " + std::to_string(helperId))
                              .charge(Ledger::SOFT, price)
                              .deliver(upgrade)
                              .commit()) {
        return false;
    }
    context().get<PlayerRequests>().updateSoftBalance(LiveSave::held().game->soft, -price, nullptr);
    return true;
}

// A helper the player lacks is unlocked first. That writes the save before the levels are set, so
// callers have to see to a write afterwards.
void SavedGoods::setHelperItemLevel(int helperId, int itemLevel) {
    auto helper = findIn(LiveSave::held().game->meta, [helperId](const auto& owned) { return owned.id == helperId; });
    if (!helper) {
        helper = unlockHelper(helperId);
    }
    helper->itemLevel = itemLevel;
    // Derived from the item level, so the two must be changed together.
    helper->helperSkillLevel = HelperUpgradeTables::getHelperLevelByItemLevel(helperId, itemLevel);
}

Ref<GameHelperData> SavedGoods::unlockGameHelper(int helperId) {
    return unlockHelper(helperId);
}

// A helper already there is returned with its levels untouched, so unlocking twice adds no second
// entry.
Ref<GameHelperData> SavedGoods::unlockHelper(int helperId) {
    Ref<GameHelperData> helper = context().one<GameHelpersManager>().getHelperById(helperId);
    if (helper) {
        Log::log("GameHelperUpgradeManager - unlockHelper | helper already exists");
    } else {
        helper = context().one<GameHelpersManager>().generateHelperData(helperId, 0, 1);
        LiveSave::held().game->meta->push_back(helper);
    }
    LiveSave::write();
    return helper;
}

// Sets the level without payment; an id of -1 or a negative level changes nothing and gives false.
bool SavedGoods::debugSetGameHelperItemLevel(int helperId, int targetItemLevel) {
    const bool isValid = helperId != -1 && targetItemLevel >= 0;
    if (isValid) {
        setHelperItemLevel(helperId, targetItemLevel);
    }
    LiveSave::write();
    return isValid;
}

// Switches are kept as 1 or 0. An unknown key changes neither, though the save is still written.
void SavedGoods::updateSettings(std::string_view key, bool on) {
    GameContract& game = *LiveSave::held().game;
    if (key == SOUND) {
        game.sound = on ? 1 : 0;
    } else if (key == MUSIC) {
        game.music = on ? 1 : 0;
    }
    LiveSave::write();
}

} // namespace skyrowan
