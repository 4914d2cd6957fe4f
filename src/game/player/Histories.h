#pragma once

#include "game/records/save/SharedList.h"
#include "game/session/Service.h"

#include <map>
#include <string>
#include <string_view>

namespace skyrowan {

/// The save's level results and unlocks of each realm; an empty realm is the regular map. The save's history answers
/// it (`SavedHistory`, given by `assembleContext`); in a context not given its answer, these harmless answers stand:
/// every realm's history is an empty list that nothing keeps, no level is won, and a change keeps nothing.
class Histories : public Service {
public:
    virtual ~Histories() = default;

    /// Keeps the best result of a level that was reached, queues it for the server and opens the next level.
    virtual void updateHistory(int /*level*/, double /*scores*/, int /*stars*/, std::string_view /*realm*/ = {}) {}
    virtual void updateOptionalHistory(int /*level*/, double /*scores*/, int /*stars*/) {}
    /// Cuts a server episode back to its last checkpoint when its newest level is lost.
    virtual void dropHistoryToCheckPoint(std::string_view /*realm*/, int /*level*/, int /*scores*/ = 0) {}
    /// For the level test mode; level 0 empties the history. Writes nothing.
    virtual void resetHistory(int /*level*/, std::string_view /*realm*/) {}
    /// The save takes this very list.
    virtual void updateHistoryAfterMerge(History /*history*/, std::string_view /*realm*/) {}
    /// An empty list of no consequence when the save has no record of the realm.
    virtual History getHistoryForRealm(std::string_view /*realm*/);

    virtual void updateLevel(double /*level*/) {}
    virtual void updateEpisode(int /*episode*/) {}
    virtual void updateUnlockTimer(double /*time*/) {}
    virtual void updateLastUnlockedLevel(int /*level*/) {}

    /// The last won level of the regular map, or 0.
    virtual int getUserLul() { return 0; }
    /// The number of levels of each enabled episode.
    virtual std::map<std::string, int> getRealmsLevelsAmount() { return {}; }
    /// The levels to play between two map levels, those of story episodes included.
    virtual int getLevelsAmountBetween(int /*fromLevel*/, int /*toLevel*/) { return 0; }
};

} // namespace skyrowan
