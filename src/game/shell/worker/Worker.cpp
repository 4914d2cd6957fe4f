/*
 * Holds a worker's body and the channels it shares with the game, and runs the body once.
 */
#include "game/shell/worker/Worker.h"

#include "game/shell/worker/MessageChannel.h"

namespace skyrowan {

void Worker::construct(Ref<Body> body) {
    EventDispatcher::construct();
    _body = std::move(body);
}

void Worker::setSharedProperty(const std::string& name, Ref<MessageChannel> channel) {
    _sharedProperties[name] = std::move(channel);
}

MessageChannel* Worker::getSharedProperty(const std::string& name) const {
    const auto found = _sharedProperties.find(name);
    return found == _sharedProperties.end() ? nullptr : found->second.get();
}

void Worker::start() {
    // A second start does nothing.
    if (_state != NEW) {
        return;
    }
    // The state changes first, so the body and whoever hears its first message already see the
    // worker running.
    setState(RUNNING);
    _body->start(*this);
}

void Worker::setState(const std::string& state) {
    _state = state;
    dispatch(WORKER_STATE, state);
}

} // namespace skyrowan
