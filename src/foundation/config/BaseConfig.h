#pragma once

#include "engine/core/Value.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace skyrowan {

/// One configuration family: the tree merged from its files, which reads as absent while a file is on its way.
class BaseConfig {
public:
    /// Takes the data so far and a new file's tree, and returns the merged data.
    using MergeMethod = std::function<Value(const Value& acceptor, const Value& source)>;

    void dataLoadingStarted() {
        _isAvailable = false;
        ++_revision;
    }
    Value getDataByName(std::string_view configName) const { return getData()[configName]; }
    /// Read in place: the tree itself, or an absent value while it is not available. A caller that holds on to it
    /// past a change of the family copies it.
    const Value& getData() const { return _isAvailable ? _data : absent(); }
    /// Merges a file's tree in, and makes the family available. `mayNameBase` is false only for a tree whose text was
    /// seen to hold no member that names a base (`EventPathHelper::BASE_OBJECT_KEY`).
    void setData(const Value& tree, bool mayNameBase = true);
    /// False while every tree merged in since the last reset is known to name no base, so that a merge of bases would
    /// change nothing.
    bool mayNameBase() const { return _mayNameBase; }
    /// Without one, a later file only adds the entries that are missing.
    void setCustomMergeMethod(MergeMethod method) { _mergeMethod = std::move(method); }
    void reset();
    /// Counts the changes of every family's data, so that what was built from configurations knows when it is old.
    static std::uint64_t revision() { return _revision; }

private:
    static const Value& absent();
    void addEntries(const Value& tree);

    Value _data;
    MergeMethod _mergeMethod;
    bool _isAvailable = false;
    bool _mayNameBase = false;
    static inline std::uint64_t _revision = 0;
};

} // namespace skyrowan
