#pragma once

#include "game/player/contracts/StartGameContract.h"
#include "game/records/save/HistoryItemContract.h"

#include <functional>

namespace skyrowan {

/// Levels 1 to `nextLevel - 1` won at the score, each with the stars that `starsOf` gives it, and `nextLevel` open.
inline History historyBefore(int nextLevel, double score, const std::function<int(int level)>& starsOf) {
    const History history = makeHistory();
    for (int level = 1; level < nextLevel; ++level) {
        history->add(HistoryItemContract::of(level, score, starsOf(level)));
    }
    history->add(HistoryItemContract::of(nextLevel));
    return history;
}

inline History historyBefore(int nextLevel, double score, int stars) {
    return historyBefore(nextLevel, score, [stars](int) { return stars; });
}

/// The save of a player at `nextLevel` on the main map, who won the levels before with one, two and three stars in
/// turn; `episode` is the one that holds `nextLevel`, and may be left out up to the third.
inline Ref<StartGameContract> saveAt(int nextLevel, int episode = 0) {
    const auto save = make<StartGameContract>();
    save->game->level = nextLevel;
    // The episodes end at levels 6 and 12.
    save->game->episode = episode > 0 ? episode : nextLevel > 12 ? 3 : nextLevel > 6 ? 2 : 1;
    save->setHistory(historyBefore(nextLevel, 90000, [](int level) { return (level - 1) % 3 + 1; }));
    return save;
}

} // namespace skyrowan
