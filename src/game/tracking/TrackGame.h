#pragma once

#include "engine/core/ObjectIds.h"
#include "game/session/Context.h"
#include "game/tracking/TrackService_1.h"

namespace skyrowan {

class Context;
class TrackService_2;

/// Tracking's two services and their start. The game reports through the context's services of each topic, which the
/// parts of service one answer themselves (`context().get<LevelReports>().playLevel(…)`), and through `Remarketing`,
/// which service two answers.
class TrackGame : public UnkeyedObject {
public:
    /// Answers what the lower folders report (`Tracking`) and what the game reports (`Reports`, its topics' services
    /// and `Remarketing`) in the context.
    static void answerReports(Context& context);

    TrackService_1& ts1() const;
    TrackService_2& ts2() const;

    void initTrackService1();
    /// Service two sends nothing unless the project configuration names a "trackingHost" under "connection".
    void initTrackService2();

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);
    TrackGame() = default;
};

} // namespace skyrowan
