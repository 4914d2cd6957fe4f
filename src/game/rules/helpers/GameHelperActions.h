#pragma once

#include "engine/core/Value.h"

namespace skyrowan {

/// Lets the level's helper act, and knows the helpers' settings.
// TODO(helpers): everything.
class GameHelperActions : public Object {
public:
    struct Task {
        std::string key;
        int count = 0;
    };

    static bool isAvailableHelperById(int /*id*/) { return false; }
    static std::optional<Task> getDefaultTask(int /*id*/) { return std::nullopt; }
    static int getConditionsDiscount(int /*id*/, int /*helperLevel*/) { return 0; }

    void construct(const Value& /*helperBlock*/) {}
    void destroy() {}
};

} // namespace skyrowan
