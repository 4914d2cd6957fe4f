#include "game/server/connector/ReachableSave.h"

#include "game/player/contracts/StartGameContract.h"
#include "game/player/levels/WinProgress.h"
#include "game/records/save/HistoryItemContract.h"

#include <fmt/format.h>

#include <algorithm>

namespace skyrowan {

std::optional<std::string> ReachableSave::unreachable(const StartGameContract& save) {
    const GameContract& game = *save.game;
    if (game.currency > GameContract::MOST_OF_PLAY || game.soft > GameContract::MOST_OF_PLAY) {
        return fmt::format("a balance past {}: {} coins, {} soft currency", GameContract::MOST_OF_PLAY, game.currency,
                           game.soft);
    }
    // The episodes' ends are known from the settings, before the levels themselves have loaded for the start's
    // answer. The level after the last one stands in a history once the last is won; settings without episodes bound
    // nothing.
    const std::vector<int>& episodeEnds = WinProgress::episodeLevels();
    const int lastLevel = episodeEnds.empty() ? 0 : std::ranges::max(episodeEnds);
    if (lastLevel <= 0) {
        return std::nullopt;
    }
    if (game.level > lastLevel + 1) {
        return fmt::format("the level {} past the campaign's last, {}", game.level, lastLevel);
    }
    for (const HistoryItemContract* entry : save.history() ? save.history()->entries() : LevelHistory::Entries{}) {
        if (entry && (entry->level() < 1 || entry->level() > lastLevel + 1)) {
            return fmt::format("a history of the level {}, outside the campaign's 1 to {}", entry->level(), lastLevel);
        }
    }
    return std::nullopt;
}

} // namespace skyrowan
