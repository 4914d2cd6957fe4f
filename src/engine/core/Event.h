#pragma once

#include "engine/core/Value.h"

#include <cstdint>
#include <string_view>

namespace skyrowan {

class EventDispatcher;

/// The name of an event: `static constexpr auto RUNG = EventName{"OvenTimer::RUNG"};`.
class EventName {
public:
    constexpr EventName() = default;
    consteval explicit EventName(const char* text) : EventName(std::string_view(text), hashOf(text)) {}
    /// For a name that comes from data.
    static EventName of(std::string_view text);

    constexpr std::string_view text() const { return _text; }
    constexpr bool operator==(const EventName& other) const { return _hash == other._hash && _text == other._text; }

private:
    constexpr EventName(std::string_view text, std::uint32_t hash) : _text(text), _hash(hash) {}

    static constexpr std::uint32_t hashOf(std::string_view text) {
        std::uint32_t hash = 0;
        for (const char character : text) {
            hash = hash * 31 + static_cast<unsigned char>(character);
        }
        return hash;
    }

    std::string_view _text;
    std::uint32_t _hash = 0;
};

/// One send of an event. It lives on the sender's stack, so a listener keeps its data, never the event.
class Event {
public:
    static constexpr auto COMPLETE = EventName{"complete"};
    static constexpr auto CHANGE = EventName{"change"};

    explicit Event(EventName name, Value data = {}, bool bubbles = false);
    virtual ~Event() = default;

    EventName name() const { return _name; }
    const Value& data() const { return _data; }
    bool bubbles() const { return _bubbles; }
    /// Where the event was sent.
    EventDispatcher* target() const { return _target; }
    /// Whose listeners are being called.
    EventDispatcher* currentTarget() const { return _currentTarget; }

    /// The current target's other listeners are still called, its parents' are not.
    void stopPropagation() { _stopped = true; }
    void stopImmediatePropagation() { _stopped = _stoppedImmediately = true; }
    bool isStopped() const { return _stopped; }

protected:
    void setData(Value data) { _data = std::move(data); }

private:
    friend class EventDispatcher;

    EventName _name;
    Value _data;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
    bool _bubbles;
    bool _stopped = false;
    bool _stoppedImmediately = false;
};

} // namespace skyrowan
