#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Value.h"
#include <string>

namespace skyrowan {

/// Runs a grant of unlimited lives.
// TODO(map): everything.
class UnlimitedLivesController {
public:
    std::string trackType() const { return "default"; }
    static UnlimitedLivesController& instance() {
        static UnlimitedLivesController one;
        return one;
    }
    bool isUnlimit() const { return false; }
    void init() {}
    void updateData(const Value& /*reply*/) {}
    std::string timeLeft() const { return ""; }
};

} // namespace skyrowan
