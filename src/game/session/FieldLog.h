#pragma once

#include "engine/core/Value.h"

#include <initializer_list>

namespace skyrowan {

/// The board's log, which the level-wide state writes to as well: to the channel "Field" while `enabled`, and as an
/// error when "error" follows the values.
class FieldLog {
public:
    static inline bool enabled = false;

    FieldLog() = delete;

    static void write(const auto&... values) {
        if (enabled) {
            writeValues({Value(values)...});
        }
    }

private:
    static void writeValues(std::initializer_list<Value> values);
};

} // namespace skyrowan
