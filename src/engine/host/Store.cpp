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
    if (const auto later = _later.find(key); later != _later.end()) {
        _later.erase(later);
    }
    _changedKeys.emplace(key);
    _values.set(key, std::move(value));
}

void Store::setLater(std::string_view key, std::function<std::optional<Value>()> make) {
    setLater(key, std::move(make), {});
}

void Store::setLater(std::string_view key, std::function<std::optional<Value>()> make,
                     std::function<std::optional<std::string>()> json) {
    _changedKeys.emplace(key);
    _later.insert_or_assign(std::string(key), Later{std::move(make), std::move(json)});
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
    const std::function<std::optional<Value>()> making = std::move(later->second.make);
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

std::map<std::string, std::string, std::less<>> Store::prepareChanges() const {
    std::map<std::string, std::string, std::less<>> texts;
    for (const std::string& key : _changedKeys) {
        const auto later = _later.find(key);
        if (later == _later.end()) {
            continue;
        }
        // Taken out first, as `make` does: what it writes may read this store.
        const std::function<std::optional<std::string>()> writing = std::move(later->second.json);
        later->second.json = nullptr;
        std::optional<std::string> text = writing ? writing() : std::nullopt;
        if (!text) {
            make(key);
            continue;
        }
        // The value as it was before is of no use any more: a read parses what is written.
        _values.erase(key);
        _later.insert_or_assign(key, Later{[text = *text]() -> std::optional<Value> { return Json::parse(text); }, {}});
        texts.emplace(key, std::move(*text));
    }
    return texts;
}

std::size_t Store::size() const {
    std::size_t count = _values.size();
    for (const auto& [key, later] : _later) {
        count += _values.has(key) ? 0 : 1;
    }
    return count;
}

} // namespace skyrowan
