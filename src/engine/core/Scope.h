#pragma once

#include "engine/core/EventDispatcher.h"

#include <vector>

namespace skyrowan {

/// Work that goes on until it ends or is cancelled: a tween, a delayed call, a timer, a request.
class Cancellable {
public:
    /// Stops without calling back; repeatable.
    virtual void cancel() = 0;
    virtual bool isPending() const = 0;

protected:
    ~Cancellable() = default;
};

/// Holds the listeners and pending work of one owner, to end them all at its teardown; usable again afterwards.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { cancel(); }

    void listen(EventDispatcher* dispatcher, EventName name, Listener listener);
    void listen(EventDispatcher& dispatcher, EventName name, Listener listener);

    // The work's counted side comes from its own class (or from the `Ref`, which found it once), so that holding
    // it costs no cast across from `Cancellable`.
    template <class Work>
    Ref<Work> hold(Ref<Work> work) {
        holdWork(Weak<Cancellable>(work));
        return work;
    }

    template <std::derived_from<Cancellable> Work>
    Work& hold(Work& work) {
        holdWork(Weak<Cancellable>(Weak<Work>(&work)));
        return work;
    }

    void cancel();

private:
    struct Subscription {
        Weak<EventDispatcher> dispatcher;
        EventName name;
        Listener listener;
    };

    void holdWork(Weak<Cancellable> work);

    std::vector<Subscription> _subscriptions;
    std::vector<Weak<Cancellable>> _work;
};

} // namespace skyrowan
