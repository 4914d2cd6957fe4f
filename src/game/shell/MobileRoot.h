#pragma once

#include "engine/display/Sprite.h"

#include <string>

namespace skyrowan {

class State;

// TODO(shell): the state machine and the layers.
/// The root of all screens.
class MobileRoot : public Sprite {
public:
    static MobileRoot& instance() {
        static const Ref<MobileRoot> root = make<MobileRoot>();
        return *root;
    }

    static bool hasInstance() { return false; }
    Sprite* loadingLockerContainer() { return this; }
    State* getCurrentState() const { return nullptr; }
    static std::string currentStateID() { return ""; }
    static bool isInGameState() { return false; }
};

} // namespace skyrowan
