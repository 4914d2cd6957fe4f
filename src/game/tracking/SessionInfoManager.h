#pragma once

#include "engine/core/ObjectIds.h"

namespace skyrowan {

class PlayerStatData;
class SessionInfoRecord;

/// Keeps a record of each run, and reports long sessions, returns and the first days' retention.
class SessionInfoManager : public UnkeyedObject {
public:
    void onAppStarted();
    void onAppActivated();
    void onAppDeactivated();
    /// The attribution service can take events.
    void onTrackReady();
    void onAppClosed();

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);
    SessionInfoManager() = default;

    SessionInfoRecord* currentRecord(const PlayerStatData& stats) const;
    void trackSessionLength(bool includeCurrentRun);
    void trackActiveAfterInactivity() const;
    static void trackRetention();

    double _startTime = -1;
};

} // namespace skyrowan
