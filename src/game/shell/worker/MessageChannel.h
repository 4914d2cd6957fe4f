#pragma once

#include "engine/core/EventDispatcher.h"
#include "engine/core/Value.h"

#include <deque>

namespace skyrowan {

/// One way for messages between the game and a worker. A message is copied as it is sent, so that the two sides
/// never share a list or a map.
class MessageChannel : public EventDispatcher {
public:
    /// Sent to the receiving side for each message that arrives.
    static constexpr auto CHANNEL_MESSAGE = EventName{"channelMessage"};

    void send(const Value& message);
    bool messageAvailable() const { return !_messages.empty(); }
    /// The oldest message that has not been received; absent when there is none.
    Value receive();

private:
    std::deque<Value> _messages;
};

} // namespace skyrowan
