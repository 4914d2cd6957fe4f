#pragma once

#include "engine/core/Value.h"
#include "game/player/Histories.h"
#include "game/records/save/SharedList.h"

#include <map>
#include <string>
#include <string_view>

namespace skyrowan {

class StartGameContract;

/// The save's level results and unlocks: the context's `Histories`, which it answers. An empty realm is the regular
/// map.
class SavedHistory : public Histories {
public:
    void updateHistory(int level, double scores, int stars, std::string_view realm) override;
    void updateOptionalHistory(int level, double scores, int stars) override;
    void dropHistoryToCheckPoint(std::string_view realm, int level, int scores) override;
    void resetHistory(int level, std::string_view realm) override;
    void updateHistoryAfterMerge(History history, std::string_view realm) override;
    History getHistoryForRealm(std::string_view realm) override;
    void updateLevel(double level) override;
    void updateEpisode(int episode) override;
    void updateUnlockTimer(double time) override;
    void updateLastUnlockedLevel(int level) override;
    int getUserLul() override;
    std::map<std::string, int> getRealmsLevelsAmount() override;
    int getLevelsAmountBetween(int fromLevel, int toLevel) override;

    /// The last unlocked level: the highest of the history, and at least 1.
    static int getLulByHistory(const History& history);

private:
    void openNextLevel(std::string_view realm);
};

} // namespace skyrowan
