#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

/// Tests rules over the player's properties.
// TODO(player): the rules; only an empty one holds until then.
class ConditionsValidator {
public:
    static int getValidConditionIndex(const Value& rules) {
        for (std::size_t i = 0; i < rules.size(); ++i) {
            if (rules[i].size() == 0) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

} // namespace skyrowan
