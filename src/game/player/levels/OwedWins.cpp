/*
 * Keeps the owed wins in the player's stats as a map from level key to moves, where a missing key
 * differs from an entry of 0 moves.
 */
#include "game/player/levels/OwedWins.h"

#include "game/player/PlayerStatData.h"
#include "game/player/PlayerStats.h"
#include "game/player/save/LiveSave.h"
#include "game/session/Context.h"

#include <algorithm>

namespace skyrowan {

void OwedWins::owe(const std::string& levelKey, int moves) {
    // Owing the same level again replaces the moves rather than adding to them, and negative moves
    // become 0.
    context().get<PlayerStats>().changePlayerStats(
        {"owedWins"}, [&](PlayerStatData& stats) { stats.owedWins[levelKey] = std::max(moves, 0); });
}

std::optional<int> OwedWins::owed(const std::string& levelKey) {
    const auto& owed = context().get<PlayerStats>().getPlayerStatsData({"owedWins"})->owedWins;
    const auto found = owed.find(levelKey);
    return found == owed.end() ? std::nullopt : std::optional<int>(found->second);
}

void OwedWins::settle(const std::string& levelKey) {
    // Spares a change of the stats when there is nothing to erase.
    if (isOwed(levelKey)) {
        context().get<PlayerStats>().changePlayerStats({"owedWins"},
                                                       [&](PlayerStatData& stats) { stats.owedWins.erase(levelKey); });
    }
}

} // namespace skyrowan
