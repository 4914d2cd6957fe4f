/*
 * Gives the main map's level markers their scores and stars as an episode comes into sight. When
 * the episode's history is absent but can be had, it is requested behind the loading locker, and
 * the answer is written to the level records and then shown by the markers. When it is already
 * here, the records are filled at once, unless they show it already.
 */
#include "game/map/episode/EpisodeHistory.h"

#include "game/map/EpisodeView.h"
#include "game/map/markers/LevelView.h"
#include "game/player/AppUserModel.h"
#include "game/player/HistoryManager.h"
#include "game/records/map/EpisodeData.h"
#include "game/records/map/LevelData.h"
#include "game/records/save/HistoryItemContract.h"
#include "game/session/Context.h"
#include "game/shell/Main.h"
#include "game/shell/Realms.h"
#include "game/ui/dialogs/Dialogs.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace skyrowan {

void EpisodeHistory::onVisibleEpisodeChanged(int episodeId) {
    if (!Realms::isRegular() || episodeId < 1 || episodeId > _map.episodeCount()) {
        return;
    }
    if (!HistoryManager::hasEpisodeInHistory(episodeId, Realms::REGULAR) &&
        HistoryManager::isEpisodeAvailable(Realms::REGULAR, episodeId)) {
        // Keeps the id that was asked for, so the answer goes to that episode even if another has
        // come into sight meanwhile.
        const auto onHistory = [this, episodeId] {
            apply(episodeId);
            context().get<Dialogs>().hideLoadingLocker();
            _isLoading = false;
        };
        // Set before the request, so that an answer given at once would still leave it false.
        _isLoading = true;
        context().get<Dialogs>().showLoadingLocker();
        HistoryManager::requestHistory(Realms::REGULAR, callback(&_map, onHistory), episodeId);
    } else if (!showsHistory(*_map._episodesData[episodeId - 1])) {
        apply(episodeId);
    }
}
// Some levels in history are enough for the player's own episode, but another needs them all: with
// 4 of 15 marked, the first counts as shown and the second is applied again.
bool EpisodeHistory::showsHistory(const EpisodeData& episode) const {
    const auto shown = std::ranges::count_if(episode.levelsData, [](const auto& level) { return level->isInHistory; });
    return shown > 0 && (episode.episodeId == Main::userModel()->episode() || shown == std::ssize(episode.levelsData));
}
void EpisodeHistory::apply(int episodeId) {
    // The history walked once for all the episode's levels, each given its level's first entry: looked up one by one,
    // a long history was walked for each.
    std::unordered_map<int, std::vector<LevelData*>> levels;
    for (const auto& level : _map._episodesData.at(episodeId - 1)->levelsData) {
        levels[level->id].push_back(level.get());
    }
    if (const History history = HistoryManager::getHistoryByRealm(Realms::REGULAR)) {
        for (const auto& result : *history) {
            const auto found = result ? levels.find(result->level()) : levels.end();
            if (found == levels.end()) {
                continue;
            }
            for (LevelData* level : found->second) {
                level->userScores = result->scores();
                level->stars = result->stars();
                level->isInHistory = true;
            }
            // Once matched, the id is dropped, so later entries for the same level cannot
            // overwrite the first.
            levels.erase(found);
        }
    }
    for (const auto& levelView : _map._markers.levelViews()) {
        if (levelView->episodeId() == episodeId) {
            levelView->update();
        }
    }
}

} // namespace skyrowan
