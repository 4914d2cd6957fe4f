#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

#include <memory>

namespace skyrowan {

class LevelInfo;

/// One level of a set: its object from a level file, whose record is bound when it is first asked for, so that a set
/// of a thousand levels costs only what its readers use. The id and the episode are read without binding the record.
/// Copies of an entry share its record, as copies of a record's reference would.
class LevelEntry {
public:
    LevelEntry(Ref<LevelInfo> record);
    /// An object of a level file, or a record given as one.
    explicit LevelEntry(const Value& object);
    /// Whether an entry made of the object leaves its record to be bound when it is first asked for.
    static bool bindsLater(const Value& object);

    int id() const { return _id; }
    int episode() const { return _episode; }
    /// Bound once; the same record at every call. Empty only when an empty record was given.
    const Ref<LevelInfo>& record() const;
    /// The object whose record is not bound yet, for readers that need a few of its members; absent once it is bound.
    const Value& unboundObject() const;
    LevelInfo* operator->() const;
    LevelInfo& operator*() const { return *operator->(); }
    operator const Ref<LevelInfo>&() const { return record(); }

    bool operator==(const LevelEntry& other) const;
    bool operator==(const Ref<LevelInfo>& other) const;

private:
    struct Binding;

    int _id = 0;
    int _episode = 0;
    std::shared_ptr<Binding> _binding;
};

} // namespace skyrowan
