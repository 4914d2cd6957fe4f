#pragma once

#include "game/tracking/TrackService_1.h"

namespace skyrowan {

/// The entry point of tracking.
// TODO(tracking): everything.
class TrackGame : public Object {
public:
    static TrackGame& instance() {
        static const Ref<TrackGame> tracking = make<TrackGame>();
        return *tracking;
    }

    TrackService_1* ts1() const { return _ts1; }

private:
    Ref<TrackService_1> _ts1 = make<TrackService_1>();
};

} // namespace skyrowan
