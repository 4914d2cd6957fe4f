#pragma once

#include "engine/core/Scope.h"
#include "game/board/Timeline.h"

namespace skyrowan {

/// The main clock as a timeline of the board's, for the waits that the game's rules put there rather than on the
/// field's clock. The calls still to come are dropped with `cancelAll`, as the level that set them goes.
class MainTimeline final : public Timeline {
public:
    double now() const override;
    CallId after(double seconds, std::function<void()> call, double passed = 0) override;
    void cancel(CallId call) override;
    void cancelAll() { _pending.cancel(); }

private:
    Scope _pending;
};

} // namespace skyrowan
