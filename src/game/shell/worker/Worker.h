#pragma once

#include "engine/core/EventDispatcher.h"

#include <map>
#include <string>

namespace skyrowan {

class MessageChannel;

/// Code that runs apart from the game and meets it only through the message channels that the two share.
class Worker : public EventDispatcher {
public:
    /// Sent when `state` changes, with the new state.
    static constexpr auto WORKER_STATE = EventName{"workerState"};
    static constexpr auto NEW = "new";
    static constexpr auto RUNNING = "running";

    /// What a worker runs; it holds the channels only weakly, since the worker owns them.
    class Body : public Object {
    public:
        virtual void start(Worker& worker) = 0;
    };

    void construct(Ref<Body> body);

    /// Set before `start`.
    void setSharedProperty(const std::string& name, Ref<MessageChannel> channel);
    /// Null when none has that name.
    MessageChannel* getSharedProperty(const std::string& name) const;
    const std::string& state() const { return _state; }
    void start();

private:
    void setState(const std::string& state);

    Ref<Body> _body;
    std::map<std::string, Ref<MessageChannel>> _sharedProperties;
    std::string _state = NEW;
};

} // namespace skyrowan
