#pragma once

#include "engine/core/Callback.h"
#include "foundation/records/Record.h"

#include <optional>
#include <string>
#include <vector>

namespace skyrowan {

class Event;

/// Events of the global bus that must be seen in order before a step may run, and what then happens.
class EventTrigger : public Record<EventTrigger> {
public:
    static void describe(Members<EventTrigger>& members);

    /// Hears the complete trigger and its step id.
    using Handler = Callback<EventTrigger*, int>;

    bool isBlank() const { return events.empty(); }
    /// Blank, or every entry seen.
    bool isTriggered() const { return isBlank() || _position >= static_cast<int>(events.size()); }
    /// Starts listening, from the first entry; the filters are those of the trigger's step.
    void charge(Handler handler = {}, int levelId = -1, const std::string& realm = "any",
                const std::optional<std::string>& place = {});
    /// Of the last accepted event.
    const Value& data() const { return _data; }
    int position() const { return _position; }

    /// Each entry names one event, or several joined by commas, any of which will do.
    std::vector<std::string> events;
    int stepId = -1;
    std::optional<std::string> showDialog;

private:
    void onEvent(Event& event);
    bool passesFilters() const;
    static std::vector<std::string> namesOf(const std::string& entry);

    int _position = 0;
    Handler _handler;
    int _levelId = -1;
    std::string _realm = "any";
    std::optional<std::string> _place;
    Value _data;
};

} // namespace skyrowan
