/*
 * Keeps values by key and puts off costly work until a value is read or the turn's changes are
 * written. A key can have a finished value in _values, a pending maker in _later, or both, and
 * then the maker wins at the next read. Reads go through make, which turns the pending entry into
 * a value; writes record the key in _changedKeys, which prepareChanges walks to collect the JSON
 * texts. The reading methods are const, yet they change the mutable maps.
 */
#include "engine/host/Store.h"

#include "engine/core/Json.h"

namespace skyrowan {

Value Store::get(std::string_view key) const {
    make(key);
    return _values[key];
}

const ValueMap& Store::entries() const {
    makeAll();
    return _values.members();
}

void Store::set(std::string_view key, Value value) {
    set(key, std::move(value), {});
}

void Store::set(std::string_view key, Value value, std::function<std::optional<std::string>()> json) {
    // A maker left pending would overwrite this newer value at the next read.
    if (const auto later = _later.find(key); later != _later.end()) {
        _later.erase(later);
    }
    if (json) {
        _texts.insert_or_assign(std::string(key), std::move(json));
    } else if (const auto text = _texts.find(key); text != _texts.end()) {
        // The old writer describes the value being replaced, so it must not write for the new one.
        _texts.erase(text);
    }
    _changedKeys.emplace(key);
    _values.set(key, std::move(value));
}

void Store::setLater(std::string_view key, std::function<std::optional<Value>()> make) {
    setLater(key, std::move(make), {});
}

void Store::setLater(std::string_view key, std::function<std::optional<Value>()> make,
                     std::function<std::optional<std::string>()> json) {
    if (const auto text = _texts.find(key); text != _texts.end()) {
        _texts.erase(text);
    }
    _changedKeys.emplace(key);
    // The value in _values stays, since it is what the key keeps if the maker returns nothing.
    _later.insert_or_assign(std::string(key), Later{std::move(make), std::move(json)});
}

void Store::erase(std::string_view key) {
    if (const auto later = _later.find(key); later != _later.end()) {
        _later.erase(later);
    }
    if (const auto text = _texts.find(key); text != _texts.end()) {
        _texts.erase(text);
    }
    _changedKeys.emplace(key);
    _values.erase(key);
}

void Store::clear() {
    _later.clear();
    for (const std::string& key : entries().keys()) {
        erase(key);
    }
}

void Store::make(std::string_view key) const {
    const auto later = _later.find(key);
    if (later == _later.end()) {
        return;
    }
    // Taken out first, with its key, which may be the one being erased: what it makes may read this store.
    const std::string name = later->first;
    // With the entry gone, a maker that reads its own key gets the former value instead of calling
    // itself again.
    const std::function<std::optional<Value>()> making = std::move(later->second.make);
    _later.erase(later);
    if (std::optional<Value> made = making()) {
        _values.set(name, std::move(*made));
    }
}

void Store::makeAll() const {
    // Starts from the beginning each time, because a maker that reads other keys removes their
    // entries and would invalidate an iterator.
    while (!_later.empty()) {
        make(_later.begin()->first);
    }
}

std::map<std::string, std::string, std::less<>> Store::prepareChanges() const {
    std::map<std::string, std::string, std::less<>> texts;
    for (const std::string& key : _changedKeys) {
        const auto later = _later.find(key);
        if (later == _later.end()) {
            // A finished value with no writer, or whose writer returns nothing, is left out of the
            // result.
            if (const auto writing = _texts.find(key); writing != _texts.end()) {
                if (std::optional<std::string> text = writing->second()) {
                    texts.emplace(key, std::move(*text));
                }
            }
            continue;
        }
        // Taken out first, as `make` does: what it writes may read this store.
        const std::function<std::optional<std::string>()> writing = std::move(later->second.json);
        // Only the writer is taken and the entry stays, so that make can still fall back on its
        // maker. The iterator is not used after the writer has run, as that may have removed the
        // entry.
        later->second.json = nullptr;
        std::optional<std::string> text = writing ? writing() : std::nullopt;
        if (!text) {
            make(key);
            continue;
        }
        // The value as it was before is of no use any more: a read parses what is written.
        _values.erase(key);
        // The parser keeps a copy of the text, so the original may be moved into the result only
        // afterwards.
        _later.insert_or_assign(key, Later{[text = *text]() -> std::optional<Value> { return Json::parse(text); }, {}});
        texts.emplace(key, std::move(*text));
    }
    return texts;
}

std::size_t Store::size() const {
    std::size_t count = _values.size();
    for (const auto& [key, later] : _later) {
        // A key that has both a value and a maker counts once: values a and b with makers for b
        // and c give 3.
        count += _values.has(key) ? 0 : 1;
    }
    return count;
}

} // namespace skyrowan
