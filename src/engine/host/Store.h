#pragma once

#include "engine/core/Value.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace skyrowan {

/// A named, persistent map of plain values. What is set reaches the disk at the end of the turn, as JSON, together
/// with every other change of that turn.
class Store {
public:
    /// Absent for an unknown key. A list or map that is changed in place is only saved when it is set again.
    Value get(std::string_view key) const;
    bool has(std::string_view key) const { return _values.has(key) || _later.contains(key); }
    const ValueMap& entries() const;

    void set(std::string_view key, Value value);
    /// As `set` with what `make` returns, made only when the key is next read or the turn's changes are written, so
    /// that a large value set many times in one turn is made once. A `set`, `erase` or another `setLater` of the key
    /// before then replaces it. Where `make` returns nothing, the key keeps the value that it had.
    void setLater(std::string_view key, std::function<std::optional<Value>()> make);
    /// As `setLater`, but the turn's changes write what `json` returns then, the JSON text of what `make` would make,
    /// and nothing is made: a read after that parses the text written. Where `json` returns nothing, `make` is used.
    void setLater(std::string_view key, std::function<std::optional<Value>()> make,
                  std::function<std::optional<std::string>()> json);
    /// As `set`, but the turn's changes write what `json` returns then, the JSON text of the value as it stands, for
    /// a large value that knows which of its parts changed; where it returns nothing, the value is written as `set`'s.
    void set(std::string_view key, Value value, std::function<std::optional<std::string>()> json);
    void erase(std::string_view key);
    void clear();

private:
    friend class SaveFile;

    struct Later {
        std::function<std::optional<Value>()> make;
        std::function<std::optional<std::string>()> json;
    };

    void make(std::string_view key) const;
    void makeAll() const;
    /// The JSON text of each changed key that is to be written as the text given for it; every other changed key
    /// is made. A key written as its text is read later from that text.
    std::map<std::string, std::string, std::less<>> prepareChanges() const;
    /// The keys, without making what is still to be made.
    std::size_t size() const;

    mutable Value _values = Value::map();
    mutable std::map<std::string, Later, std::less<>> _later;
    /// The keys set with the text that they are written as.
    std::map<std::string, std::function<std::optional<std::string>()>, std::less<>> _texts;
    std::set<std::string> _changedKeys;
};

} // namespace skyrowan
