#pragma once

#include "engine/core/Value.h"

#include <set>
#include <string>
#include <string_view>

namespace skyrowan {

/// A named, persistent map of plain values. What is set reaches the disk at the end of the turn, as JSON, together
/// with every other change of that turn.
class Store {
public:
    /// Absent for an unknown key. A list or map that is changed in place is only saved when it is set again.
    Value get(std::string_view key) const { return _values[key]; }
    bool has(std::string_view key) const { return _values.has(key); }
    const ValueMap& entries() const { return _values.members(); }

    void set(std::string_view key, Value value);
    void erase(std::string_view key);
    void clear();

private:
    friend class SaveFile;

    Value _values = Value::map();
    std::set<std::string> _changedKeys;
};

} // namespace skyrowan
