#include "game/player/save/LiveSave.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/host/Host.h"
#include "engine/host/SaveFile.h"
#include "engine/time/SystemTime.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "foundation/records/SerializableObject.h"
#include "game/player/AppUserModel.h"
#include "game/player/EpisodeRecords.h"
#include "game/player/Histories.h"
#include "game/player/Ledger.h"
#include "game/player/LivesAndDailyBonus.h"
#include "game/player/PlayerStatData.h"
#include "game/player/USStatsData.h"
#include "game/player/bonusLevel/BonusLevelBackend.h"
#include "game/player/contracts/RealmHelperData.h"
#include "game/player/contracts/ReplyContracts.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/helpers/GameHelpersUpgradeConfigWrapper.h"
#include "game/player/helpers/HelperUpgradeTables.h"
#include "game/player/save/ExtraEpisodesCarousele.h"
#include "game/player/save/RealmSchedule.h"
#include "game/player/save/SaveRules.h"
#include "game/player/save/SaveSteps.h"
#include "game/player/save/SavedHistory.h"
#include "game/player/save/SavedStory.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/storage/LocalStorage.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace skyrowan {
namespace {

constexpr auto SAVE_KEY = "StartGame";
constexpr auto REGISTRATION_KEY = "registration";
constexpr auto CATALOGUE_KEY = "GetItems";

/// The save in play and what the game knows beside it, which each context keeps for its own game.
struct Live : UnkeyedObject {
    Ref<StartGameContract> save;
    Ref<GetItemsContract> catalogue;
    bool isRefreshing = false;
};

Live& live() {
    return context().one<Live>();
}

/// Stands for as long as the save is being refreshed, when the services that do it may read the save themselves.
class RefreshMark {
public:
    RefreshMark() = default;
    RefreshMark(const RefreshMark&) = delete;
    RefreshMark& operator=(const RefreshMark&) = delete;
    ~RefreshMark() { live().isRefreshing = _wasRefreshing; }

private:
    bool _wasRefreshing = std::exchange(live().isRefreshing, true);
};

void logLoadError(const std::exception& error) {
    Log::error(fmt::format("GameDataManager | generateStartGameContract | {}", error.what()));
}

/// Binding forgives anything, and would make a new player of rubbish.
Ref<StartGameContract> bindSave(const Value& stored) {
    if (!stored.isNull() && !(stored["game"].isMap() && stored["history"].isList())) {
        throw Error("The stored value is not a save.");
    }
    return make<StartGameContract>(stored);
}

/// A value beside the save that could not be read is left out alone; the save itself cannot be.
void requireSaveReadable() {
    for (const SaveFile::Unreadable& value : context().host().saveFile().unreadable()) {
        Log::error(fmt::format("GameDataManager | generateStartGameContract | the value \"{}\" of the store \"{}\" "
                               "cannot be read, and is left out: {}",
                               value.key, value.store, value.reason));
        if (value.store == LocalStorage::USER_LOCAL_STORAGE && value.key == SAVE_KEY) {
            throw Error("The stored save cannot be read: {}", value.reason);
        }
    }
}

/// What cannot be understood is set aside for the backup, and that for empty stores, so this ends.
Ref<StartGameContract> readSave() {
    try {
        requireSaveReadable();
        // Bound from the stored value itself: the live save is saved under its key (`write`) before the key is read
        // again, and a copy of a long history took half as long as binding it.
        const Ref<StartGameContract> save = bindSave(LocalStorage::getObjectToReplace(SAVE_KEY));
        context().host().saveFile().accept();
        return save;
    } catch (const Error& error) {
        logLoadError(error);
        context().host().saveFile().setAside();
        return readSave();
    }
}

void applyDailyBonusSettings(DailyBonusContract& block) {
    const Value settings = Config::getGameSettingsConfig("platform_settings")["dailyBonus"];
    block.price = settings["dailyBonusPrice"].valueOr(block.price).toNumber();
    block.priceStep = settings["dailyBonusPriceStep"].valueOr(block.priceStep).toNumber();
    block.priceUSD = settings["dailyBonusPriceUSD"].valueOr(block.priceUSD).toNumber();
    block.showOnStartGamePeriod =
        Config::getGameSettingsConfig("showDailyBonusSettings")["showOnStartGamePeriod"].valueOr(0).toNumber();
    context().get<LivesAndDailyBonus>().updateDailyBonus({}, &block);
}

void leaveRewardedEpisode(StartGameContract& save, int lul) {
    const auto helperData = context().get<EpisodeRecords>().getExtraEpisodesHelperData();
    const std::string& key = helperData->rewardedEpisodeKey;
    if (key.empty()) {
        return;
    }
    if (save.realm && save.realm->key == key) {
        save.realm = ExtraEpisodesCarousele::getNextExtraEpisode(save.realm, lul, true);
    } else if (save.storyRealm && save.storyRealm->key == key) {
        save.storyRealm = SavedStory::updateRealmUserData(save.storyRealm, lul);
    }
    context().get<EpisodeRecords>().saveExtraEpisodesHelperData(&helperData->resetRewardedEpisode());
}

/// Applies the time that has passed since the last run, and this run's configuration.
void catchUp(StartGameContract& save) {
    const RefreshMark mark;
    const int lul = SavedHistory::getLulByHistory(save.history());
    context().get<LivesAndDailyBonus>().getUpdatedUserLives();
    save.realm = ExtraEpisodesCarousele::updateRealmUserData(save.realm, lul);
    save.storyRealm = SavedStory::updateRealmUserData(save.storyRealm, lul);
    save.bonusLevel = BonusLevelBackend::updateBonusLevelUserData(save.bonusLevel, true);
    save.unlimitedLives = context().get<LivesAndDailyBonus>().updateUnlimitedLives(&save);
    save.meta = context().one<GameHelpersUpgradeConfigWrapper>().parseBackendLikeConfig(
        HelperUpgradeTables::generateGameHelperConfig());
    save.realmsLevelsAmount = context().get<Histories>().getRealmsLevelsAmount();
    applyDailyBonusSettings(*save.dailyBonus);
    leaveRewardedEpisode(save, lul);
    RealmSchedule::applyToSave(save, SystemTime::now());
    context().get<SaveSteps>().caughtUp(save);
}

void refresh(StartGameContract& save) {
    const RefreshMark mark;
    const int lul = SavedHistory::getLulByHistory(save.history());
    save.user->current_time = deviceSeconds();
    if (!DebugSwitches::isEEMode()) {
        save.realm = ExtraEpisodesCarousele::updateRealmUserData(save.realm, lul);
    }
    save.bonusLevel = BonusLevelBackend::updateBonusLevelUserData(save.bonusLevel);
    context().get<LivesAndDailyBonus>().updateDailyBonus({}, save.dailyBonus);
    save.unlimitedLives = context().get<LivesAndDailyBonus>().updateUnlimitedLives(&save, {}, 0, false, lul);
    RealmSchedule::applyToSave(save, SystemTime::now());
}

} // namespace

Ref<StartGameContract> LiveSave::startGameContract() {
    StartGameContract& save = held();
    if (!live().isRefreshing) {
        refresh(save);
    }
    return &save;
}

void LiveSave::generateStartGameContract() {
    context().get<SaveSteps>().beforeRead();
    live().save = readSave();
    // What the ledger knew was of another save, if any.
    context().get<Ledger>().forget();
    markRegistered();
    try {
        catchUp(*live().save);
    } catch (const std::exception& error) {
        // The fault lies in the configuration or a service: the player's save is good, and stays.
        logLoadError(error);
    }
    writeClamped();
}

void LiveSave::updateStartGameContract(StartGameContract* contract) {
    if (contract && contract != live().save.get()) {
        context().get<Ledger>().adopt(contract, "adopted");
    } else if (contract) {
        writeClamped();
    } else {
        write();
    }
}

void LiveSave::writeClamped() {
    StartGameContract& save = held();
    save.game->currency = std::max(0.0, save.game->currency);
    save.game->soft = std::max(0.0, save.game->soft);
    write();
}

void LiveSave::replace(StartGameContract* contract) {
    live().save = contract;
    write();
}

bool LiveSave::isLoaded() {
    return live().save != nullptr;
}

StartGameContract& LiveSave::held() {
    if (!live().save) {
        generateStartGameContract();
    }
    return *live().save;
}

void LiveSave::write() {
    context().get<Ledger>().review(held());
    // The start writes the save several times in one turn; with a long history each copy took milliseconds.
    LocalStorage::saveObjectLater(SAVE_KEY, live().save);
    // Read and understood, or replaced by a server's before it was read: either way the stores may be written.
    context().host().saveFile().accept();
}

bool LiveSave::isRegistered() {
    return LocalStorage::getBoolean(REGISTRATION_KEY);
}

void LiveSave::markRegistered() {
    if (!isRegistered()) {
        LocalStorage::saveBoolean(REGISTRATION_KEY, true);
    }
}

void LiveSave::resetData() {
    const History history = held().history();
    LocalStorage::resetSO();
    live().save.reset();
    context().get<Ledger>().forget();
    const auto fresh = startGameContract();
    fresh->setHistory(history);
    write();
}

Ref<GetItemsContract> LiveSave::getItemsContract() {
    Ref<GetItemsContract>& catalogue = live().catalogue;
    if (!catalogue) {
        catalogue = make<GetItemsContract>();
        for (const auto name : {"items_package", "items_prices", "exchangeHCItems", "softItems"}) {
            catalogue->setMember(name, Config::getGameSettingsConfig(name));
        }
    }
    return catalogue;
}

void LiveSave::updateGetItemsContract(GetItemsContract* contract) {
    if (contract) {
        live().catalogue = contract;
    }
    LocalStorage::saveObject(CATALOGUE_KEY, live().catalogue);
}

} // namespace skyrowan
