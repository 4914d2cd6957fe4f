#pragma once

#include "engine/core/Object.h"

namespace skyrowan {

/// The base of all boosters, and their registry.
// TODO(boosters): everything.
class BoosterMobile : public Object {
public:
    static Ref<BoosterMobile> getBoosterByType(int /*id*/) { return nullptr; }
    static bool isBoosterActivated() { return false; }
    void setIsOnGameStart(bool) {}
    void activate() {}
    void usedRespond() {}
    static void updateUser() {}
    int type() const { return 0; }
};

} // namespace skyrowan
