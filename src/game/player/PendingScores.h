#pragma once

#include "engine/core/Value.h"
#include "game/records/save/SharedList.h"
#include "game/session/Service.h"

#include <string>
#include <string_view>

namespace skyrowan {

class StartGameContract;

/// The scores that wait for the server: the regular map's and the optional levels' in the player's stats, and those of
/// the episodes, each kept until a server's answer lists it. The save answers it (`SavedScores`, given by
/// `assembleContext`); in a context not given its answer, these harmless answers stand: no score waits, and a score
/// queued or acknowledged keeps nothing.
class PendingScores : public Service {
public:
    virtual ~PendingScores() = default;

    virtual void setScoresToSync(int /*level*/, double /*scores*/) {}
    /// Queues a score of 1 for the level that the locker opened last, when it is the newest of the regular map.
    virtual void queueLockerMarker() {}
    /// A map from level to score.
    virtual Value getScoresToSync() { return Value::map(); }
    /// Drops what the server's answer lists, unless it has improved on `sent`, the map that the request carried.
    virtual void onScoresSynced(const Value& /*answer*/, const Value& /*sent*/) {}
    /// The same for an answer that is a save record already.
    virtual void onScoresSynced(const StartGameContract& /*answer*/, const Value& /*sent*/) {}
    /// Queues the won levels of the regular map whose best score `known`, a server's history, lacks: what the device
    /// took while it was its own server goes to the first server that it meets.
    virtual void queueScoresUnknownTo(const History& /*known*/) {}
    virtual void setOptionalScoresToSync(int /*level*/, double /*scores*/) {}
    virtual Value getOptionalScoresToSync() { return Value::map(); }
    virtual void onOptionalScoresSynced(const Value& /*sent*/) {}
    /// The realm's scores with commas between.
    virtual std::string getStoredScores(std::string_view /*realm*/) { return {}; }

    /// Queues the episode's won levels for the server. The test mode is a repair, which claims all its levels.
    virtual void updateExtraEpisodeSyncData(std::string_view /*realm*/, bool /*testMode*/ = false) {}
    /// A map from realm to its map of scores, with "testKey" in a repair; null when there is nothing to send.
    virtual Value getRealmsDataToSync() { return nullptr; }
    /// Drops the story scores that the answer lists, unless they have improved on `sent`, the request's map of realms.
    virtual void onRealmDataSynced(const Value& /*answer*/, const Value& /*sent*/) {}
    /// The same for an answer that is a save record already.
    virtual void onRealmDataSynced(const StartGameContract& /*answer*/, const Value& /*sent*/) {}
    /// Prepares the repair for a server that refused a level.
    virtual void tryToFixExtraEpisodeSyncData() {}
};

} // namespace skyrowan
