#pragma once

#include "engine/core/Value.h"
#include "game/records/save/SharedList.h"

#include <map>
#include <string>
#include <string_view>

namespace skyrowan {

class StartGameContract;

/// The save's level results and unlocks, and the scores that wait for the server. An empty realm is the regular map.
class SavedHistory {
public:
    /// Keeps the best result of a level that was reached, queues it for the server and opens the next level.
    static void updateHistory(int level, double scores, int stars, std::string_view realm = {});
    static void updateOptionalHistory(int level, double scores, int stars);
    /// Cuts a server episode back to its last checkpoint when its newest level is lost.
    static void dropHistoryToCheckPoint(std::string_view realm, int level, int scores = 0);
    /// For the level test mode; level 0 empties the history. Writes nothing.
    static void resetHistory(int level, std::string_view realm);
    /// The save takes this very list.
    static void updateHistoryAfterMerge(History history, std::string_view realm);
    /// An empty list of no consequence when the save has no record of the realm.
    static History getHistoryForRealm(std::string_view realm);

    static void setScoresToSync(int level, double scores);
    /// A map from level to score.
    static Value getScoresToSync();
    /// Drops what the server's answer lists, unless it has improved on `sent`, the map that the request carried.
    static void onScoresSynced(const Value& answer, const Value& sent);
    /// The same for an answer that is a save record already.
    static void onScoresSynced(const StartGameContract& answer, const Value& sent);
    /// Queues the won levels of the regular map whose best score `known`, a server's history, lacks: what the device
    /// took while it was its own server goes to the first server that it meets.
    static void queueScoresUnknownTo(const History& known);
    static void setOptionalScoresToSync(int level, double scores);
    static Value getOptionalScoresToSync();
    static void onOptionalScoresSynced(const Value& sent);
    /// The realm's scores with commas between.
    static std::string getStoredScores(std::string_view realm);

    static void updateLevel(double level);
    static void updateEpisode(int episode);
    static void updateUnlockTimer(double time);
    static void updateLastUnlockedLevel(int level);

    /// The last unlocked level: the highest of the history, and at least 1.
    static int getLulByHistory(const History& history);
    /// The last won level of the regular map, or 0.
    static int getUserLul();
    /// The number of levels of each enabled episode.
    static std::map<std::string, int> getRealmsLevelsAmount();
    /// The levels to play between two map levels, those of story episodes included.
    static int getLevelsAmountBetween(int fromLevel, int toLevel);

private:
    static void openNextLevel(std::string_view realm);
};

} // namespace skyrowan
