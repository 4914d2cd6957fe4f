#pragma once

#include "engine/core/Value.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// Turns JSON text into values and back.
class Json {
public:
    /// Throws an `Error` that says where the text is wrong; also for nesting deeper than any real file's.
    static Value parse(std::string_view text);
    /// Parses a text now and keeps its values, which the first `parse` of the same text then takes instead of parsing
    /// it: a process that forks many short games parses their files once. Throws as `parse` does.
    static void parseAhead(std::string_view text);
    /// The members that an object of the text names more than once, which `parse` keeps only the last of: each as
    /// the path of its object, dot by dot, and its own name (`"shapes.shell"`), in the order of their second mention.
    /// Throws as `parse` does.
    static std::vector<std::string> repeatedKeys(std::string_view text);
    /// Keeps values already parsed from a text, as `parseAhead` would, so that the caller can know them again.
    static void keepAhead(std::string_view text, Value parsed);

    /// Cuts the text of a large object between its members into at most `parts` stretches of about one size, so that
    /// they can be parsed side by side (`parseStretch`, on any thread) and joined (`join`) into what `parse` makes of
    /// the whole. None for a text that is not plainly one object with members, or that was parsed ahead: `parse` it
    /// whole, which also says what is wrong with it.
    static std::optional<std::vector<std::string_view>> memberStretches(std::string_view text, std::size_t parts);
    /// The members of one stretch as an object. Throws as `parse` does, but tells where in the stretch.
    static Value parseStretch(std::string_view stretch);
    /// The parsed stretches in their order, as one object; a member named again takes its first one's place.
    static Value join(const std::vector<Value>& parts);
    /// The same for a large list, cut between its elements: none for a text that is not plainly one list with
    /// elements, or that was parsed ahead.
    static std::optional<std::vector<std::string_view>> elementStretches(std::string_view text, std::size_t parts);
    /// The elements of one stretch as a list. Throws as `parse` does, but tells where in the stretch.
    static Value parseElements(std::string_view stretch);
    /// The parsed stretches' elements in their order, as one list.
    static Value joinElements(const std::vector<Value>& parts);
    /// Tells each member of an object that is to be written as a map, in order, and returns true; false for an object
    /// that is written as null.
    using ObjectMembers =
        std::function<bool(Object& object, const std::function<void(std::string_view key, const Value& member)>& tell)>;

    /// The JSON text that an object keeps of itself, written as it stands; none for one that is not written so.
    using ObjectText = std::function<const std::string*(Object& object)>;

    /// Compact. Absent members and callbacks are left out; objects, NaN and the infinities are written as null.
    static std::string write(const Value& value);
    /// As `write`, but an object that `members` tells of is written as the map of the members that it tells, and one
    /// that `text` gives a text for as that text.
    static std::string write(const Value& value, const ObjectMembers& members, const ObjectText& text = {});
};

} // namespace skyrowan
