#include "engine/host/Store.h"

namespace skyrowan {

void Store::set(std::string_view key, Value value) {
    _changedKeys.emplace(key);
    _values.set(key, std::move(value));
}

void Store::erase(std::string_view key) {
    _changedKeys.emplace(key);
    _values.erase(key);
}

void Store::clear() {
    for (const std::string& key : entries().keys()) {
        erase(key);
    }
}

} // namespace skyrowan
