#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

/// The patch from one configuration entry to another, in the form that the "BASE" merge of a diff file reads back:
/// the changed members, an empty object for a member that the target lacks, and whole what only the target has.
class ConfigDiff {
public:
    ConfigDiff() = delete;

    static Value patch(const Value& base, const Value& target);
    /// Kind and value for plain values; objects and lists member by member, in both directions.
    static bool equal(const Value& first, const Value& second);
};

} // namespace skyrowan
