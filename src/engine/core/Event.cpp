/*
 * Makes event names from runtime text and builds events.
 */
#include "engine/core/Event.h"

#include <set>
#include <string>

namespace skyrowan {

EventName EventName::of(std::string_view text) {
    // An `EventName` only views its text; set nodes never move, so the views stay valid.
    static std::set<std::string, std::less<>> texts;
    return {*texts.emplace(text).first, hashOf(text)};
}

Event::Event(EventName name, Value data, bool bubbles) : _name(name), _data(std::move(data)), _bubbles(bubbles) {}

} // namespace skyrowan
