/*
 * Merges a family's files one after another: the first tree is taken whole, and later ones go
 * through the merge method or `addEntries`.
 */
#include "foundation/config/BaseConfig.h"

#include "foundation/config/Config.h"

namespace skyrowan {

const Value& BaseConfig::absent() {
    static const Value none;
    return none;
}

void BaseConfig::setData(const Value& tree, bool mayNameBase) {
    // A merge that fails half-way must not leave its result readable.
    _isAvailable = false;
    ++_revision;
    _mayNameBase = _mayNameBase || mayNameBase;
    if (_data.isNull()) {
        _data = tree;
    } else if (_mergeMethod) {
        _data = _mergeMethod(_data, tree);
    } else {
        addEntries(tree);
    }
    _isAvailable = true;
}

void BaseConfig::reset() {
    _isAvailable = false;
    ++_revision;
    _data = {};
    _mayNameBase = false;
}

void BaseConfig::addEntries(const Value& tree) {
    const bool replaces = Config::home().isIntegrationMode;
    for (const auto& [key, entry] : tree.members()) {
        // With {a: 1} held, {a: 2, b: 3} gives {a: 1, b: 3}, or {a: 2, b: 3} when replacing.
        if (replaces || _data[key].isNull()) {
            _data.set(key, entry);
        }
    }
}

} // namespace skyrowan
