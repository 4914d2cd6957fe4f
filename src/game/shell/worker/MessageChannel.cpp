/*
 * Queues a deep copy of each message and then announces it, so that a listener already finds it
 * when it calls `receive`.
 */
#include "game/shell/worker/MessageChannel.h"

namespace skyrowan {

void MessageChannel::send(const Value& message) {
    _messages.push_back(message.deepCopy());
    dispatch(CHANNEL_MESSAGE);
}

Value MessageChannel::receive() {
    if (_messages.empty()) {
        return {};
    }
    Value message = std::move(_messages.front());
    _messages.pop_front();
    return message;
}

} // namespace skyrowan
