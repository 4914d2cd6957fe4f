#include "game/player/levels/LevelEndRecord.h"

#include "game/player/Ledger.h"
#include "game/player/PlayerStatData.h"
#include "game/player/PlayerStats.h"
#include "game/player/UnlimitedLivesController.h"
#include "game/player/levels/OwedWins.h"
#include "game/player/levels/WinProgress.h"
#include "game/player/save/LiveSave.h"
#include "game/records/levels/LevelInfo.h"
#include "game/session/Context.h"
#include "game/shell/Realms.h"

namespace skyrowan {
namespace {

/// A win that a purchase owed is settled in the turn that books the win, so that a game that ends before the answer
/// neither owes it again nor loses it; the unit that the purchase put in the save goes with it.
void settleOwedWin(int owedWinUnit) {
    const auto key = context().flags().realmLevelKey();
    if (!key || !OwedWins::isOwed(*key)) {
        return;
    }
    OwedWins::settle(*key);
    context().get<Ledger>().spendItems({owedWinUnit}, "use");
}

void setLevelLooseCounts(bool isLost) {
    const std::string& realm = context().flags().effectiveRealm();
    const auto key = context().flags().realmLevelKey();
    const bool isEpisode =
        Realms::isExtraEpisode(realm) || Realms::isStoryEpisode(realm) || Realms::isServerEpisode(realm);
    if (!key || context().flags().isBonusLevel ||
        (isEpisode && context().one<UnlimitedLivesController>().isUnlimit())) {
        return;
    }
    context().get<PlayerStats>().changePlayerStats({"loseLevelCounts"}, [&](PlayerStatData& stats) {
        if (isLost) {
            ++stats.loseLevelCounts[*key];
        } else {
            stats.loseLevelCounts.erase(*key);
        }
    });
}

bool isPlayingLastAvaliableLevel() {
    return context().flags().currentLevel->id() > WinProgress::getLastWinLevelId(context().flags().realm);
}

std::optional<int> countFrontierResult(bool isLost) {
    if (!isPlayingLastAvaliableLevel()) {
        return std::nullopt;
    }
    int inARow = 0;
    context().get<PlayerStats>().changePlayerStats({"looseInARowCount"}, [&](PlayerStatData& stats) {
        stats.looseInARowCount = isLost ? stats.looseInARowCount + 1 : 0;
        inARow = stats.looseInARowCount;
    });
    return inARow;
}

} // namespace

std::optional<int> LevelEndRecord::write(bool isLost, int owedWinUnit) {
    if (!isLost) {
        settleOwedWin(owedWinUnit);
    }
    setLevelLooseCounts(isLost);
    return countFrontierResult(isLost);
}

} // namespace skyrowan
