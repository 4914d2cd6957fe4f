#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

class DisplayObject;

/// Something that is started and stopped on one display object, such as a tween package.
class IAction {
public:
    /// The duration of an action that never ends by itself.
    static constexpr double ENDLESS = -1;

    virtual void start() = 0;
    virtual void stop(bool callCompleteHandler = false, bool resetTarget = false) = 0;
    /// Lets go of all it holds and leaves the target as it stands, for an action that will never start again.
    virtual void discard() { stop(); }
    /// None once the action has let it go.
    virtual DisplayObject* target() const = 0;
    /// Also before the first start.
    virtual bool paused() const = 0;
    virtual double duration() const = 0;
    /// Whether a stop keeps the target for another start; never without a target.
    virtual bool restartable() const = 0;
    virtual void setRestartable(bool restartable) = 0;
    /// Adds a handler unless it is there; none removes them all.
    virtual void setCompleteHandler(Callback<> handler) = 0;

protected:
    ~IAction() = default;
};

} // namespace skyrowan
