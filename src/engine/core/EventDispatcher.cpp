/*
 * Keeps one channel for each event name that has listeners, and sends events through them. Adding
 * and removing go through `Channel::edit`, while `deliver` holds a share of the list it walks, so
 * a change made by a listener lands in a copy. `dispatch` and `bubble` build the event on the
 * stack and hand it to `dispatchEvent`, which serves this object first and then the parents. No
 * channel is ever left with an empty list, which `hasEventListener` relies on.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>
#include <array>

namespace skyrowan {

// A count above one means that a `deliver` further up the stack is walking this list. The channel
// then moves to its own copy, and the send goes on over the old one.
EventDispatcher::Listeners& EventDispatcher::Channel::edit() {
    if (listeners.use_count() > 1) {
        listeners = std::make_shared<Listeners>(*listeners);
    }
    return *listeners;
}

void EventDispatcher::addEventListener(EventName name, Listener listener) {
    if (!listener) {
        return;
    }
    if (Channel* channel = findChannel(name)) {
        if (std::ranges::find(*channel->listeners, listener) == channel->listeners->end()) {
            channel->edit().push_back(std::move(listener));
        }
        return;
    }
    _channels.push_back({name, std::make_shared<Listeners>(1, listener)});
    // Reached only for a name that had no channel; a further listener for the same name returns
    // above without this call.
    onListeningChanged(name);
}

void EventDispatcher::removeEventListener(EventName name, const Listener& listener) {
    Channel* channel = findChannel(name);
    if (!channel) {
        return;
    }
    // Found in the list as it stands, and taken out of the copy that a send in progress leaves to be edited, at the
    // same place.
    const auto found = std::ranges::find(*channel->listeners, listener);
    if (found == channel->listeners->end()) {
        return;
    }
    const auto place = found - channel->listeners->begin();
    Listeners& listeners = channel->edit();
    listeners.erase(listeners.begin() + place);
    // Dropping the channel with its last listener keeps the rule that a channel means a listener,
    // and makes the `onListeningChanged` call.
    if (listeners.empty()) {
        removeEventListeners(name);
    }
}

void EventDispatcher::removeEventListeners(EventName name) {
    if (std::erase_if(_channels, [&](const Channel& channel) { return channel.name == name; }) > 0) {
        onListeningChanged(name);
    }
}

void EventDispatcher::removeEventListeners() {
    // The channels are emptied before the first call, so an override finds no listeners left and
    // may add new ones without disturbing this loop.
    for (const Channel& channel : std::exchange(_channels, {})) {
        onListeningChanged(channel.name);
    }
}

bool EventDispatcher::hasEventListener(EventName name) const {
    return findChannel(name) != nullptr;
}

bool EventDispatcher::hasEventListener(EventName name, const Listener& listener) const {
    const Channel* channel = findChannel(name);
    return channel && std::ranges::find(*channel->listeners, listener) != channel->listeners->end();
}

void EventDispatcher::dispatch(EventName name, Value data) {
    Event event(name, std::move(data));
    dispatchEvent(event);
}

void EventDispatcher::bubble(EventName name, Value data) {
    Event event(name, std::move(data), true);
    dispatchEvent(event);
}

void EventDispatcher::dispatchEvent(Event& event) {
    // The way up is fixed first: a listener may take its object out of the tree. A way up is seldom deeper than the
    // near part, which spares an allocation for each event that bubbles.
    constexpr std::size_t NEAR = 24;
    std::array<EventDispatcher*, NEAR> near;
    std::vector<EventDispatcher*> far;
    std::size_t depth = 0;
    for (auto* parent = event.bubbles() ? eventParent() : nullptr; parent; parent = parent->eventParent()) {
        if (depth < NEAR) {
            near[depth] = parent;
        } else {
            far.push_back(parent);
        }
        ++depth;
    }
    event._target = this;
    deliver(event);
    // Parents are visited nearest first. With 26 of them, `near` holds 0 to 23, and parents 24 and
    // 25 are `far[0]` and `far[1]`.
    for (std::size_t i = 0; i < depth; ++i) {
        if (event._stopped) {
            return;
        }
        (i < NEAR ? near[i] : far[i - NEAR])->deliver(event);
    }
}

// Neither climbs nor looks at `isStopped`: the sender has to check that between its calls.
void EventDispatcher::relay(Event& event, EventDispatcher* target) {
    event._target = target;
    deliver(event);
}

const EventDispatcher::Channel* EventDispatcher::findChannel(EventName name) const {
    for (const Channel& channel : _channels) {
        if (channel.name == name) {
            return &channel;
        }
    }
    return nullptr;
}

EventDispatcher::Channel* EventDispatcher::findChannel(EventName name) {
    return const_cast<Channel*>(std::as_const(*this).findChannel(name));
}

void EventDispatcher::deliver(Event& event) {
    const Channel* channel = findChannel(event.name());
    if (!channel) {
        return;
    }
    // This share raises the use count, which makes `edit` copy, and keeps the list alive if its
    // channel is removed meanwhile. A listener removed during the send is therefore still called
    // by it, and one added is not.
    const std::shared_ptr<const Listeners> listeners = channel->listeners;
    for (const Listener& listener : *listeners) {
        event._currentTarget = this;
        listener(event);
        if (event._stoppedImmediately) {
            return;
        }
    }
}

} // namespace skyrowan
