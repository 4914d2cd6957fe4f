#pragma once

#include "engine/core/Callback.h"

namespace skyrowan {

/// Runs the optional levels.
// TODO(realms): everything.
class OptionalLevelsManager {
public:
    static OptionalLevelsManager& instance() {
        static OptionalLevelsManager one;
        return one;
    }
    void update(const Value&) {}
    void playMandatoryLevel() {}
    bool isMandatoryMode() const { return false; }
};

} // namespace skyrowan
