#pragma once

#include "game/tracking/TrackService_1.h"

namespace skyrowan {

class TrackService_2;

/// The game's way into tracking, usable from the first moment: `TrackGame::instance().ts1().playLevel(…)`.
class TrackGame {
public:
    static TrackGame& instance();

    TrackService_1& ts1() const;
    TrackService_2& ts2() const;

    void initTrackService1();
    /// Service two sends nothing unless the project configuration names a "trackingHost" under "connection".
    void initTrackService2();

private:
    TrackGame() = default;
};

} // namespace skyrowan
