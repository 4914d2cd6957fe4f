#pragma once

#include "engine/core/Object.h"
#include "game/board/Timeline.h"

namespace skyrowan {

class FieldMobile;

/// The board's timeline on the field's animation clock. Each call keeps its receiver alive until it is made.
class FieldTimeline final : public Timeline {
public:
    FieldTimeline(FieldMobile& field, Object& receiver);

    double now() const override;
    CallId after(double seconds, std::function<void()> call, double passed = 0) override;
    /// Nothing once the field has gone.
    void cancel(CallId call) override;

private:
    Weak<FieldMobile> _field;
    Weak<Object> _receiver;
};

} // namespace skyrowan
