#pragma once

#include "engine/core/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace skyrowan {

/// Reads and writes by key whatever has keys: maps, lists (by position), records and objects with a `Property`.
class ObjectUtils {
public:
    static void swapObjectsProperties(const Value& a, const Value& b, const std::vector<std::string>& names);
    /// Gives 0, not an absent value, when there is no such key.
    static Value getValueByKey(const Value& object, std::string_view key);
    /// Always a new map, also of a map.
    static Value objectToDictionary(const Value& object);
    static Value dictionaryToObject(const Value& map) { return objectToDictionary(map); }
    /// Deep; records become maps.
    static Value clone(const Value& value);

    /// Absent when there is no such key.
    static Value getValue(const Value& object, std::string_view key);
    /// A list grows up to the position. Throws when the object cannot hold the key.
    static void setValue(const Value& object, std::string_view key, const Value& value);
    /// The keys and values of a map, a list or a record as they are now; empty for anything else.
    static std::vector<ValueMap::Member> entries(const Value& object);
};

} // namespace skyrowan
