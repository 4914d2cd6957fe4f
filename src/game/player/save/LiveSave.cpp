#include "game/player/save/LiveSave.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/host/Host.h"
#include "engine/host/SaveFile.h"
#include "engine/time/SystemTime.h"
#include "foundation/Log.h"
#include "foundation/config/Config.h"
#include "foundation/records/SerializableObject.h"
#include "foundation/time/TimeUtil.h"
#include "game/player/AppUserModel.h"
#include "game/player/GameDataManager.h"
#include "game/player/Ledger.h"
#include "game/player/PlayerStatData.h"
#include "game/player/USStatsData.h"
#include "game/player/bonusLevel/BonusLevelBackend.h"
#include "game/player/contracts/RealmHelperData.h"
#include "game/player/contracts/ReplyContracts.h"
#include "game/player/contracts/StartGameContract.h"
#include "game/player/helpers/GameHelpersUpgradeConfigWrapper.h"
#include "game/player/helpers/HelperUpgradeTables.h"
#include "game/player/levels/WinProgress.h"
#include "game/player/save/ExtraEpisodesCarousele.h"
#include "game/player/save/RealmSchedule.h"
#include "game/player/save/SaveRules.h"
#include "game/player/save/SaveSteps.h"
#include "game/player/save/SavedStory.h"
#include "game/session/Context.h"
#include "game/session/DebugSwitches.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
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
constexpr auto PLAYER_STATS_KEY = "playerStat";
constexpr auto CATALOGUE_KEY = "GetItems";
constexpr auto LAST_LOGIN_KEY = "lastLoginData";
constexpr auto RATE_US_KEY = "showRateUsDate";
constexpr auto START_BALANCE_KEY = "startBalanceData";

/// The JSON text of each member of the stored player's stats, and of each entry of a member that is a map, as the
/// last commit wrote them: the record grows by a level's skill entry at every level played, and a commit writes
/// again only what a writer marked as changed since, which comes out as the text of the whole record would.
class StatsTexts {
public:
    void changed(std::string_view member) {
        if (const auto found = _members.find(member); found != _members.end()) {
            _members.erase(found);
        }
    }
    void changed(std::string_view member, std::string_view entry) {
        if (const auto found = _members.find(member); found != _members.end()) {
            found->second.changedEntries.emplace(entry);
            found->second.isStale = true;
        }
    }

    /// None where the record cannot be written, which the store then tries itself and tells why.
    std::optional<std::string> write(const Value& record) {
        if (!(record == _record)) {
            // A record made anew, as a whole write or a read makes it, or one set under the key some other way.
            _record = record;
            _members.clear();
        }
        try {
            std::string text;
            text.reserve(_length);
            text += '{';
            for (const auto& [key, member] : record.members()) {
                if (isWritten(member)) {
                    separate(text);
                    text += memberPiece(key, member);
                }
            }
            text += '}';
            _length = text.size();
            return text;
        } catch (const std::exception&) {
            _members.clear();
            return std::nullopt;
        }
    }

private:
    /// A member's key, its colon and its text; where it is a map, each of its entries' pieces in its order.
    struct Member {
        std::string piece;
        bool isStale = true;
        std::vector<std::pair<std::string, std::string>> entries;
        std::set<std::string, std::less<>> changedEntries;
    };

    /// As the JSON writer leaves them out.
    static bool isWritten(const Value& member) { return !member.isAbsent() && !member.isCallback(); }
    static void separate(std::string& text) {
        if (text.back() != '{') {
            text += ',';
        }
    }
    static std::string keyed(const std::string& key) {
        std::string text = Json::write(Value(key));
        text += ':';
        return text;
    }

    const std::string& memberPiece(const std::string& key, const Value& member) {
        Member& kept = _members.try_emplace(key).first->second;
        if (kept.isStale) {
            std::string text = keyed(key);
            if (member.isMap()) {
                appendMap(kept, member, text);
            } else {
                text += Json::write(member);
            }
            kept.piece = std::move(text);
            kept.isStale = false;
        }
        return kept.piece;
    }

    /// An entry's piece is taken again where it stands where it stood and was not marked.
    static void appendMap(Member& kept, const Value& map, std::string& text) {
        std::vector<std::pair<std::string, std::string>> entries;
        entries.reserve(map.members().size());
        text.reserve(kept.piece.size() + 2);
        text += '{';
        for (const auto& [name, entry] : map.members()) {
            if (!isWritten(entry)) {
                continue;
            }
            const std::size_t at = entries.size();
            if (at < kept.entries.size() && kept.entries[at].first == name &&
                (kept.changedEntries.empty() || !kept.changedEntries.contains(name))) {
                entries.push_back(std::move(kept.entries[at]));
            } else {
                entries.emplace_back(name, keyed(name) + Json::write(entry));
            }
            separate(text);
            text += entries.back().second;
        }
        text += '}';
        kept.entries = std::move(entries);
        kept.changedEntries.clear();
    }

    Value _record;
    std::map<std::string, Member, std::less<>> _members;
    /// The record's text as last written, to make room for the next one at once.
    std::size_t _length = 0;
};

/// The save in play and what the game knows beside it, which each context keeps for its own game.
struct Live : UnkeyedObject {
    Ref<StartGameContract> save;
    Ref<GetItemsContract> catalogue;
    std::shared_ptr<StatsTexts> statsTexts = std::make_shared<StatsTexts>();
    bool isFirstLoginToday = false;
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
    GameDataManager::updateDailyBonus({}, &block);
}

void leaveRewardedEpisode(StartGameContract& save, int lul) {
    const auto helperData = GameDataManager::getExtraEpisodesHelperData();
    const std::string& key = helperData->rewardedEpisodeKey;
    if (key.empty()) {
        return;
    }
    if (save.realm && save.realm->key == key) {
        save.realm = ExtraEpisodesCarousele::getNextExtraEpisode(save.realm, lul, true);
    } else if (save.storyRealm && save.storyRealm->key == key) {
        save.storyRealm = SavedStory::updateRealmUserData(save.storyRealm, lul);
    }
    GameDataManager::saveExtraEpisodesHelperData(&helperData->resetRewardedEpisode());
}

/// Applies the time that has passed since the last run, and this run's configuration.
void catchUp(StartGameContract& save) {
    const RefreshMark mark;
    const int lul = GameDataManager::getLulByHistory(save.history());
    GameDataManager::getUpdatedUserLives();
    save.realm = ExtraEpisodesCarousele::updateRealmUserData(save.realm, lul);
    save.storyRealm = SavedStory::updateRealmUserData(save.storyRealm, lul);
    save.bonusLevel = BonusLevelBackend::updateBonusLevelUserData(save.bonusLevel, true);
    save.unlimitedLives = GameDataManager::updateUnlimitedLives(&save);
    save.meta = context().one<GameHelpersUpgradeConfigWrapper>().parseBackendLikeConfig(
        HelperUpgradeTables::generateGameHelperConfig());
    save.realmsLevelsAmount = GameDataManager::getRealmsLevelsAmount();
    applyDailyBonusSettings(*save.dailyBonus);
    leaveRewardedEpisode(save, lul);
    RealmSchedule::applyToSave(save, SystemTime::now());
    context().get<SaveSteps>().caughtUp(save);
}

void refresh(StartGameContract& save) {
    const RefreshMark mark;
    const int lul = GameDataManager::getLulByHistory(save.history());
    save.user->current_time = deviceSeconds();
    if (!DebugSwitches::isEEMode()) {
        save.realm = ExtraEpisodesCarousele::updateRealmUserData(save.realm, lul);
    }
    save.bonusLevel = BonusLevelBackend::updateBonusLevelUserData(save.bonusLevel);
    GameDataManager::updateDailyBonus({}, save.dailyBonus);
    save.unlimitedLives = GameDataManager::updateUnlimitedLives(&save, {}, 0, false, lul);
    RealmSchedule::applyToSave(save, SystemTime::now());
}

/// Stores the record of the player's stats, written as its members' texts kept.
void storeStats(const Value& record) {
    LocalStorage::saveReplacedObject(PLAYER_STATS_KEY, record,
                                     [texts = live().statsTexts, record] { return texts->write(record); });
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

Ref<PlayerStatData> LiveSave::getPlayerStatsData() {
    return LocalStorage::getOrCreateRecord<PlayerStatData>(PLAYER_STATS_KEY);
}

Ref<PlayerStatData> LiveSave::getPlayerStatsData(std::initializer_list<std::string_view> members) {
    const Value stored = LocalStorage::getObjectToReplace(PLAYER_STATS_KEY);
    if (!stored.isMap()) {
        return getPlayerStatsData();
    }
    const Value picked = Value::map();
    for (const std::string_view member : members) {
        if (const Value& value = stored[member]; !value.isAbsent()) {
            picked.set(std::string(member), value.deepCopy());
        }
    }
    return make<PlayerStatData>(picked);
}

void LiveSave::savePlayerStatsData(const PlayerStatData* data) {
    Value record;
    try {
        record = SerializableObject::copyObject(Value(data));
    } catch (const std::exception& error) {
        Log::error(fmt::format("LiveSave | savePlayerStatsData | {}", error.what()));
        return;
    }
    storeStats(record);
}

void LiveSave::changePlayerStats(std::initializer_list<std::string_view> members,
                                 const std::function<void(PlayerStatData&)>& change) {
    const Value stored = LocalStorage::getObjectToReplace(PLAYER_STATS_KEY);
    if (!stored.isMap()) {
        const auto stats = getPlayerStatsData();
        change(*stats);
        savePlayerStatsData(stats);
        return;
    }
    const auto stats = getPlayerStatsData(members);
    change(*stats);
    const Value encoded = SerializableObject::copyObject(Value(stats));
    for (const std::string_view member : members) {
        if (const Value& value = encoded[member]; value.isAbsent()) {
            stored.erase(member);
        } else {
            stored.set(std::string(member), value);
        }
        live().statsTexts->changed(member);
    }
    storeStats(stored);
}

void LiveSave::changeLevelSkill(const std::string& key, const std::function<bool(USStatsData&)>& change) {
    const Value stored = LocalStorage::getObjectToReplace(PLAYER_STATS_KEY);
    Value skills = stored.isMap() ? stored["skillData"] : Value();
    if (!skills.isMap()) {
        const auto stats = getPlayerStatsData();
        Ref<USStatsData>& level = stats->skillData[key];
        if (!level) {
            level = make<USStatsData>();
        }
        if (change(*level)) {
            savePlayerStatsData(stats);
        }
        return;
    }
    const Value& entry = skills[key];
    const auto level = entry.isMap() ? make<USStatsData>(entry.deepCopy()) : make<USStatsData>();
    if (change(*level)) {
        skills.set(key, SerializableObject::copyObject(Value(level)));
        live().statsTexts->changed("skillData", key);
        storeStats(stored);
    }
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

void LiveSave::updateLastLoginDate() {
    const CalendarFields date = Date::now().local();
    const Value today = Value::map({{"day", date.day}, {"month", date.month - 1}, {"year", date.year}});
    const Value lastLogin = LocalStorage::getObject(LAST_LOGIN_KEY, LocalStorage::WEB_LOCAL_STORAGE);
    live().isFirstLoginToday = !lastLogin.isNull() && !lastLogin.deepEquals(today);
    LocalStorage::saveObject(LAST_LOGIN_KEY, today, LocalStorage::WEB_LOCAL_STORAGE);
}

bool LiveSave::isFirstLoginPerDay() {
    const auto model = Main::userModel();
    return live().isFirstLoginToday || (model && model->isFirstDailyVisit());
}

void LiveSave::updateShowRateUsDate() {
    LocalStorage::saveNumber(RATE_US_KEY, TimeUtil::getCurrentTimestampSec());
}

bool LiveSave::wasRateUsShownToday() {
    return LocalStorage::hasData(RATE_US_KEY) && TimeUtil::isToday({}, LocalStorage::getNumber(RATE_US_KEY));
}

bool LiveSave::isStartBalanceAccepted() {
    return LocalStorage::getBoolean(START_BALANCE_KEY);
}

bool LiveSave::isStartBalanceDue(int afterLevel) {
    return WinProgress::getLastWinLevelId(Realms::REGULAR) == afterLevel && !isStartBalanceAccepted();
}

void LiveSave::acceptStartBalance(bool reset) {
    LocalStorage::saveBoolean(START_BALANCE_KEY, !reset);
    if (live().save) {
        GameDataManager::updateDailyBonus({}, live().save->dailyBonus);
        write();
    }
}

} // namespace skyrowan
