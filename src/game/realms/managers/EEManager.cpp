/*
 * Decides when an extra episode opens to the player and which one holds the trigger. Finished
 * levels arrive through regularLevelComplete and may store the current episode's key in
 * EpisodeRecords; isPlayEpisodeAvailable later compares that key with the one asked for. The level
 * lists come from the game settings and are cached on first use, while the realm record stays in
 * the user model.
 */
#include "game/realms/managers/EEManager.h"

#include "foundation/config/Config.h"
#include "game/player/AppUserModel.h"
#include "game/player/EpisodeRecords.h"
#include "game/player/save/ExtraEpisodesCarousele.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"

#include <algorithm>

namespace skyrowan {

namespace {

std::vector<int> levelListOf(std::string_view name) {
    // A setting that is missing or not a list gives an empty result, which callers treat as no
    // levels configured.
    const Value list = Config::getGameSettingsConfig(name);
    std::vector<int> levels;
    if (list.isList()) {
        for (const Value& level : list.items()) {
            levels.push_back(level.toInt());
        }
    }
    return levels;
}

} // namespace

Ref<RealmContract> EEManager::userRealmData() const {
    return Main::userModel()->realmUserData();
}

void EEManager::setUserRealmData(Ref<RealmContract> data) {
    Main::userModel()->setRealmUserData(std::move(data));
}

const std::vector<int>& EEManager::levelsForInvitePopupShow() const {
    // Empty doubles as not loaded, so a setting without levels is read again on each call.
    if (_levelsForInvitePopupShow.empty()) {
        _levelsForInvitePopupShow = levelListOf("showInvitePopupLvls");
    }
    return _levelsForInvitePopupShow;
}

const std::vector<int>& EEManager::levelsForTrigger() const {
    if (_levelsForTrigger.empty()) {
        _levelsForTrigger = levelListOf("extraEpisodesTriggerLvls");
    }
    return _levelsForTrigger;
}

// Keeps the order of getAllExtraEpisodes; isPlayEpisodeAvailable compares positions in it.
const std::vector<std::string>& EEManager::getSortedKeys() const {
    if (_sortedKeys.empty()) {
        for (const auto& episode : getAllExtraEpisodes()) {
            _sortedKeys.push_back(episode->key);
        }
    }
    return _sortedKeys;
}

void EEManager::setEpisodeTriggered(Key key) {
    if (context().get<EpisodeRecords>().extraEpisodeTriggeredKey() != key) {
        context().get<EpisodeRecords>().updateExtraEpisodeTriggeredKey(key);
    }
}

bool EEManager::isEpisodeTriggered(Key key) {
    const std::string stored = context().get<EpisodeRecords>().extraEpisodeTriggeredKey();
    // With no key stored yet, every episode counts as triggered.
    return stored.empty() || stored == key;
}

void EEManager::updateEpisodeTrigger(int level) const {
    const auto& triggers = levelsForTrigger();
    if (!_currentExtraEpisode || triggers.empty()) {
        return;
    }
    const bool isListed = std::ranges::find(triggers, level) != triggers.end();
    // Takes the list as ascending. With triggers 20, 40 and 60, level 30 is ignored, while 40 and
    // levels outside 20 to 60 go on.
    if (!isListed && level > triggers.front() && level < triggers.back()) {
        return;
    }
    // A listed level that is already stored does not hand the trigger to the current episode a
    // second time.
    if (isListed && level == context().get<EpisodeRecords>().extraEpisodeTriggeredLevel()) {
        return;
    }
    context().get<EpisodeRecords>().updateExtraEpisodeTriggeredLevel(level);
    setEpisodeTriggered(_currentExtraEpisode->key);
}

bool EEManager::isPlayEpisodeAvailable(Key episodeKey, int lastLevelId) const {
    const auto episode = getEpisodeByKey(episodeKey);
    if (!episode) {
        return false;
    }
    const Ref<RealmContract> record = userRealmData();
    // An episode already begun stays open whatever the level, and takes over the trigger.
    if (episode->isPlayed ||
        (_currentExtraEpisode && _currentExtraEpisode->key == episodeKey && _currentExtraEpisode->isPlayed) ||
        (record && record->key == episodeKey && record->start() > 0)) {
        setEpisodeTriggered(episodeKey);
        return true;
    }
    // Without a given level, the one after the last won lobby level is used.
    const int level = lastLevelId != 0 ? lastLevelId : lastWonLobbyLevel() + 1;
    if (episode->isAvailableOnLevel(level)) {
        // The trigger works with the level just won, hence one less; the query can therefore write
        // to the records. With a last trigger of 60, level 61 opens the episode outright, and
        // level 50 needs a matching or empty stored key.
        updateEpisodeTrigger(level - 1);
        const auto& triggers = levelsForTrigger();
        if (!triggers.empty()) {
            return level > triggers.back() || isEpisodeTriggered(episodeKey);
        }
        return true;
    }
    const std::string other = ExtraEpisodesCarousele::getExtraEpisodeKeyByLul(level);
    if (other.empty() || other == episodeKey) {
        return false;
    }
    const auto& keys = getSortedKeys();
    const auto own = std::ranges::find(keys, episodeKey);
    const auto theirs = std::ranges::find(keys, other);
    if (keys.empty() || own == keys.end() || theirs == keys.end()) {
        return false;
    }
    // An episode placed before the one that belongs to this level is open too: if the third
    // belongs here, the first and second are available.
    return own < theirs || (own == keys.begin() && theirs + 1 == keys.end());
}

void EEManager::regularLevelComplete(int id) {
    updateEpisodeTrigger(id);
}

bool EEManager::checkForShowInvitePopup(int id) {
    const auto& levels = levelsForInvitePopupShow();
    if (!_currentExtraEpisode || std::ranges::find(levels, id) == levels.end()) {
        return false;
    }
    showEnterDialog(_currentExtraEpisode->key);
    return true;
}

int EEManager::getLevelRequiredToEnter(Key realm) const {
    const auto& triggers = levelsForTrigger();
    const int lastWon = lastWonLobbyLevel();
    // Returns the next trigger above the last win: with 20, 40 and 60 and a last win of 25, that
    // is 40. From 60 on the base class answers.
    if (!triggers.empty() && lastWon < triggers.back()) {
        for (const int level : triggers) {
            if (level > lastWon) {
                return level;
            }
        }
    }
    return AbstractEpisodeManager::getLevelRequiredToEnter(realm);
}

} // namespace skyrowan
