#pragma once

#include "engine/core/Value.h"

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
    /// Compact. Absent members and callbacks are left out; objects, NaN and the infinities are written as null.
    static std::string write(const Value& value);
};

} // namespace skyrowan
