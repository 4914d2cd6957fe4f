/*
 * Keeps the target, duration, flags and completion handlers for the actions derived from it.
 * Subclasses supply start and stop, and report completion through completeHandlerCall.
 */
#pragma once

#include "game/animation/actions/IAction.h"

#include <algorithm>
#include <vector>

namespace skyrowan {

/// The state that every kind of action keeps.
class Action : public Object, public IAction {
public:
    DisplayObject* target() const override { return _target; }
    bool paused() const override { return _paused; }
    double duration() const override { return _duration; }
    bool restartable() const override { return _restartable; }
    // Sticks only while there is a target, so set the target first: with none, passing true still
    // leaves false.
    void setRestartable(bool restartable) override { _restartable = restartable && _target; }

    void setCompleteHandler(Callback<> handler) override {
        if (!handler) {
            _handlers.clear();
        } else if (std::find(_handlers.begin(), _handlers.end(), handler) == _handlers.end()) {
            _handlers.push_back(std::move(handler));
        }
    }

protected:
    /// Calls the handlers that there are now; with `resetHandler` they are dropped first.
    virtual void completeHandlerCall(bool resetHandler = false) {
        // The loop runs over a separate list, so a handler may add or clear handlers without
        // upsetting the iteration.
        const auto handlers = resetHandler ? std::exchange(_handlers, {}) : _handlers;
        for (const Callback<>& handler : handlers) {
            handler();
        }
    }

    Ref<DisplayObject> _target;
    double _duration = ENDLESS;
    bool _paused = true;
    bool _restartable = false;

private:
    std::vector<Callback<>> _handlers;
};

} // namespace skyrowan
