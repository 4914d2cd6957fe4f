/*
 * Records each listener it adds and each piece of work it is given through weak references, so
 * that `cancel` can end those that still live.
 */
#include "engine/core/Scope.h"

#include <utility>

namespace skyrowan {

void Scope::listen(EventDispatcher* dispatcher, EventName name, Listener listener) {
    listen(*Ref(dispatcher), name, std::move(listener));
}

void Scope::listen(EventDispatcher& dispatcher, EventName name, Listener listener) {
    // A listener already there is not recorded, so `cancel` leaves it to whoever added it.
    if (dispatcher.hasEventListener(name, listener)) {
        return;
    }
    std::erase_if(_subscriptions, [](const Subscription& old) {
        return !old.dispatcher || !old.dispatcher->hasEventListener(old.name, old.listener);
    });
    dispatcher.addEventListener(name, listener);
    _subscriptions.push_back({&dispatcher, name, std::move(listener)});
}

void Scope::holdWork(Weak<Cancellable> work) {
    std::erase_if(_work, [](const Weak<Cancellable>& old) { return !old; });
    _work.push_back(std::move(work));
}

void Scope::cancel() {
    // The list is emptied before the walk, so anything added to the scope meanwhile goes into a
    // fresh one.
    for (const auto& [dispatcher, name, listener] : std::exchange(_subscriptions, {})) {
        if (dispatcher) {
            dispatcher->removeEventListener(name, listener);
        }
    }
    for (const Weak<Cancellable>& work : std::exchange(_work, {})) {
        if (work) {
            work->cancel();
        }
    }
}

} // namespace skyrowan
