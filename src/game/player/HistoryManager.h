#pragma once

#include "engine/core/Callback.h"
#include "game/records/save/HistoryItemContract.h"

#include <string_view>

namespace skyrowan {

/// Holds the level history of the main map, which it shares with the save, and finds those of the episode realms.
class HistoryManager {
public:
    HistoryManager() = delete;

    /// None before the first merge, and for a realm that the player has no record of. No realm is the main map.
    static History getHistoryByRealm(std::string_view realm);
    static Ref<HistoryItemContract> getLevelFromHistory(int levelId, std::string_view realm);
    /// The highest level reached, which is one above the last won; 0 without a history.
    static int getLastLevelIdByRealm(std::string_view realm);
    /// A new list, sorted by level.
    static History getHistoryForEpisode(std::string_view realm, int episodeId);
    /// Whether the main map's history has an entry for each level of the episode.
    static bool hasEpisodeInHistory(int episodeId, std::string_view realm);
    /// Whether the player has gone past the episode.
    static bool isEpisodeAvailable(std::string_view realm, int episodeId);

    /// Fetches the history of a passed episode, unless it is here already.
    static void requestHistory(std::string_view realm, Callback<> onComplete, int episodeId = -1);
    /// Merges a server's plain list or a list of the save's records into the main map's history; no result is lowered.
    static void updateUserHistory(std::string_view realm, const Value& history);
};

} // namespace skyrowan
