#include "engine/host/Store.h"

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
    if (const auto later = _later.find(key); later != _later.end()) {
        _later.erase(later);
    }
    _changedKeys.emplace(key);
    _values.set(key, std::move(value));
}

void Store::setLater(std::string_view key, std::function<std::optional<Value>()> make) {
    _changedKeys.emplace(key);
    _later.insert_or_assign(std::string(key), std::move(make));
}

void Store::erase(std::string_view key) {
    if (const auto later = _later.find(key); later != _later.end()) {
        _later.erase(later);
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
    const std::function<std::optional<Value>()> making = std::move(later->second);
    _later.erase(later);
    if (std::optional<Value> made = making()) {
        _values.set(name, std::move(*made));
    }
}

void Store::makeAll() const {
    while (!_later.empty()) {
        make(_later.begin()->first);
    }
}

} // namespace skyrowan
