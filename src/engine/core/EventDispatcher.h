#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"

#include <memory>
#include <vector>

namespace skyrowan {

/// Its function takes nothing, the `Event` (or a subclass), or the event's data in any type that `Value::to` gives.
using Listener = Callback<Event&>;

/// Delivers events at once, in the order of subscription, to the listeners that it had when the send began.
class EventDispatcher : public Object {
public:
    /// A listener that is added twice counts once.
    void addEventListener(EventName name, Listener listener);
    void removeEventListener(EventName name, const Listener& listener);
    void removeEventListeners(EventName name);
    void removeEventListeners();
    bool hasEventListener(EventName name) const;
    bool hasEventListener(EventName name, const Listener& listener) const;

    void dispatch(EventName name, Value data = {});
    /// Sends the event here and then to each parent.
    void bubble(EventName name, Value data = {});
    virtual void dispatchEvent(Event& event);
    /// Calls only this object's listeners, for a sender that walks the way up from `target` by itself.
    void relay(Event& event, EventDispatcher* target);

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* eventParent() const { return nullptr; }
    /// Called when a name has got its first listener or lost its last.
    virtual void onListeningChanged(EventName) {}

private:
    using Listeners = std::vector<Listener>;

    struct Channel {
        EventName name;
        /// A send shares the list, so a change during one works on a copy.
        std::shared_ptr<Listeners> listeners;

        Listeners& edit();
    };

    const Channel* findChannel(EventName name) const;
    Channel* findChannel(EventName name);
    void deliver(Event& event);

    std::vector<Channel> _channels;
};

} // namespace skyrowan
